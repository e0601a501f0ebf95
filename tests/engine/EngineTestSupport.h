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
#include "support/EngineFixture.h"

namespace enginetest {

using testsupport::kFrame;

// The shared engine fixture, plus a list the recorders write their calls into.
class EngineTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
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
