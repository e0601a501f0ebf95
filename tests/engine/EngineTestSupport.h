/*
 * Shared base for engine tests: a fixture that resets the global engine around each test, and a
 * component that writes the hooks it receives into a list. A test hands the fixture's list to its
 * Recorders, advances time with Frames and compares the list with the expected order.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 60.0f;

// Every test starts from an empty engine, a silent log and normal time.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Echo goes off before the reset so that teardown messages are not printed, and the log is
        // cleared after it so that Logged finds only this test's entries.
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
        calls.clear();
    }
    // Runs while the call list still exists, because Recorders left alive write to it during the
    // reset. The test body's locals are already gone, so disable and destroy callbacks must not
    // refer to them.
    void TearDown() override { engine::Engine::Reset(); }

    static void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Get().Step(dt);
    }
    // Needs the exact level, but only part of the text.
    static bool Logged(engine::LogLevel level, std::string_view fragment) {
        for (const auto& e : engine::Log::Entries()) {
            if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> calls;
};

// Writes "<label>.<Hook>" into a call list for every hook it receives. The per-frame
// hooks are recorded only when asked for, so whole sequences stay short.
class Recorder : public engine::Component {
public:
    Recorder(std::string label, std::vector<std::string>* out, bool perFrame = false)
        : label_(std::move(label)), out_(out), perFrame_(perFrame) {}

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        // Counted even when recording is off, so tests can check update numbers without longer
        // lists.
        ++updates;
        if (perFrame_) Add("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (perFrame_) Add("FixedUpdate");
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (perFrame_) Add("LateUpdate");
    }
    void OnDisable() override {
        // Written before the callback runs, so hooks the callback triggers appear after this
        // entry.
        Add("OnDisable");
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Add("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationPause(bool paused) override { Add(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Add("Quit"); }

    void Add(std::string_view hook) { out_->push_back(label_ + "." + std::string(hook)); }

    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    std::function<void()> onUpdate, onDisable, onDestroy;

private:
    std::string label_;
    // Not owned; it has to outlive the component.
    std::vector<std::string>* out_;
    bool perFrame_;
};

}  // namespace enginetest
