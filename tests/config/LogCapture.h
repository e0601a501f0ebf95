#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Log.h"

// Starts each test with an empty, silent log so its lines can be checked.
struct LogCapture {
    LogCapture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    ~LogCapture() { engine::Log::SetEcho(true); }

    static std::size_t CountContaining(engine::LogLevel level, std::string_view fragment) {
        std::size_t n = 0;
        for (const auto& e : engine::Log::Entries()) {
            if (e.level == level && e.text.find(fragment) != std::string::npos) ++n;
        }
        return n;
    }
};
