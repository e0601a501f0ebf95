#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

namespace testsupport {

inline constexpr float kFrame = 1.0f / 60;

// Every test starts from a reset engine (no objects, no templates, no kept log lines,
// the random source as at start-up) with a silent log, and resets it again after.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = testsupport::kFrame;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }

    static void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            engine::Engine::Get().Step(dt);
    }

    static bool Logged(engine::LogLevel level, std::string_view fragment) {
        return LogCapture::Logged(level, fragment);
    }
    static bool Logged(std::string_view fragment) { return LogCapture::Logged(fragment); }
    static std::size_t Errors() { return LogCapture::Errors(); }
};

}  // namespace testsupport
