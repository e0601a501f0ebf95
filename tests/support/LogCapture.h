#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace testsupport {

// Starts with an empty, silent log so the lines a test causes can be checked; the
// echo comes back on at the end. For tests that need no engine fixture.
struct LogCapture {
    LogCapture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    ~LogCapture() { engine::Log::SetEcho(true); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Kept lines of `level` that contain `fragment`.
    static std::size_t CountContaining(engine::LogLevel level, std::string_view fragment) {
        std::size_t n = 0;
        for (const auto& e : engine::Log::Entries()) {
            if (e.level == level && e.text.find(fragment) != std::string::npos) ++n;
        }
        return n;
    }
    // Kept lines of `level` that read exactly `text`.
    static std::size_t CountLines(engine::LogLevel level, std::string_view text) {
        std::size_t n = 0;
        for (const auto& e : engine::Log::Entries()) {
            if (e.level == level && e.text == text) ++n;
        }
        return n;
    }
    static bool Logged(engine::LogLevel level, std::string_view fragment) {
        return CountContaining(level, fragment) > 0;
    }
    // Any level.
    static bool Logged(std::string_view fragment) { return engine::Log::Contains(fragment); }
    static std::size_t Errors() { return engine::Log::Count(engine::LogLevel::Error); }
};

}  // namespace testsupport
