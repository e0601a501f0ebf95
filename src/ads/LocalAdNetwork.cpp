/*
 * Simulates an ad network with one slot per placement and one ad on screen at a time. Load creates
 * a slot, Tick counts it down to ready, and Show uses it up and ends either at once or when the
 * panel calls Finish. The listener hears of each stage from inside these calls, so state is
 * updated before it is notified.
 */
#include "ads/LocalAdNetwork.h"

#include <utility>

#include "ads/AdPanel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

// The match is exact and case-sensitive; on false, `out` keeps its old value.
bool LocalAdNetwork::ParseAnswer(const std::string& text, Answer& out) {
    static const std::pair<const char*, Answer> kNames[] = {{"reward", Answer::Reward},
                                                            {"close", Answer::Close},
                                                            {"fail", Answer::Fail},
                                                            {"panel", Answer::Panel}};
    for (const auto& [name, value] : kNames) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

LocalAdNetwork::LocalAdNetwork(std::string name, float loadSeconds, float showSeconds)
    : name_(std::move(name)), loadSeconds_(loadSeconds), showSeconds_(showSeconds) {}

LocalAdNetwork::~LocalAdNetwork() {
    if (AdPanel* panel = panel_.get()) {
        // The panel points back at this network, so the link is cut before the panel's object is
        // destroyed.
        panel->network = nullptr;
        engine::Destroy(panel->gameObject());
    }
}

void LocalAdNetwork::Initialize(const std::string& appId, Listener* listener) {
    listener_ = listener;
    initialized_ = true;
    engine::Log::Info(name_ + ": local ad network for app " + appId);
    if (listener_) listener_->OnInitialized();
}

void LocalAdNetwork::Load(const std::string& placement) {
    if (placement.empty()) return;
    // A slot means loading or ready. A failed load and a show both erase it, which is what lets
    // the placement load again.
    if (slots_.contains(placement)) return;
    slots_[placement] = Slot{State::Loading, loadSeconds_};
}

bool LocalAdNetwork::IsReady(const std::string& placement) const {
    auto it = slots_.find(placement);
    return it != slots_.end() && it->second.state == State::Ready;
}

bool LocalAdNetwork::Show(const std::string& placement) {
    if (!IsReady(placement) || !showing_.empty()) return false;
    // Erased before any notification, so a listener that reloads the placement from OnAdFinish
    // gets a new slot.
    slots_.erase(placement);
    showing_ = placement;
    if (listener_) listener_->OnAdStart(placement);
    switch (answer) {
        case Answer::Reward:
            Finish(true);
            return true;
        case Answer::Close:
            Finish(false);
            return true;
        // Reached by an ad that became ready before the answer was switched to Fail.
        case Answer::Fail:
            break;
        case Answer::Panel: {
            engine::GameObject* layer = engine::GameObject::Find("UILT_Loading");
            engine::GameObject* go =
                engine::Resources::HasTemplate(kPanelTemplate)
                    ? engine::Instantiate(kPanelTemplate, layer ? layer->transform() : nullptr,
                                          false)
                    : nullptr;
            AdPanel* panel = go ? go->GetComponent<AdPanel>() : nullptr;
            if (!panel) {
                engine::Log::Error(name_ + ": no ad panel to show the ad in");
                break;
            }
            panel->network = this;
            panel->Begin(showSeconds_);
            panel_ = panel;
            return true;
        }
    }
    // Cleared before notifying, so the listener may start another show. The result is still true:
    // false is kept for shows that never started.
    showing_.clear();
    if (listener_) listener_->OnAdFinish(placement, false, true);
    return true;
}

void LocalAdNetwork::Finish(bool completed) {
    if (showing_.empty()) return;
    // Emptying showing_ first makes a second Finish for the same ad return without a notification.
    const std::string placement = std::exchange(showing_, {});
    panel_.reset();
    if (listener_) listener_->OnAdFinish(placement, completed, false);
}

void LocalAdNetwork::Tick(float seconds) {
    for (auto it = slots_.begin(); it != slots_.end();) {
        Slot& slot = it->second;
        // With 1 second to load and ticks of 0.4, the rest goes 0.6, 0.2, -0.2, so the third tick
        // makes it ready.
        if (slot.state == State::Loading && (slot.left -= seconds) <= 0) {
            // Copied because erasing the slot destroys the key it came from.
            const std::string placement = it->first;
            if (answer == Answer::Fail) {
                it = slots_.erase(it);
                if (listener_) listener_->OnAdError(placement, "no fill");
                continue;
            }
            slot.state = State::Ready;
            if (listener_) listener_->OnAdReady(placement);
        }
        ++it;
    }
}
