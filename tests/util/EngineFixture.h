#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

// A fresh engine and an empty, silent log for each test; frames of 1/60 s.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine::Engine::Get().Step(kFrame);
    }
    static std::size_t Errors() { return engine::Log::Count(engine::LogLevel::Error); }
};
