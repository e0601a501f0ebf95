/*
 * Plays named clips by moving a clock forward for the current one and passing its sample function
 * a time folded by the wrap mode. Update calls Advance, which calls Sample. Play clears the other
 * clips' playing flags, and Advance relies on that when it returns after the first playing entry.
 * Disabling the component stops and rewinds every clip.
 */
#include "Animation.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"
#include "Log.h"
#include "Time.h"

namespace engine {

Animation::Entry* Animation::Find(std::string_view name) {
    for (auto& e : states_) {
        if (e.state.name == name) return &e;
    }
    return nullptr;
}

const Animation::Entry* Animation::Find(std::string_view name) const {
    for (const auto& e : states_) {
        if (e.state.name == name) return &e;
    }
    return nullptr;
}

void Animation::AddClip(AnimationClip c) {
    Entry e;
    e.state.name = c.name;
    e.state.length = c.length;
    e.clipMode = c.wrapMode;
    e.sample = std::move(c.sample);
    // Replacing a clip swaps the whole entry, so one that was playing ends up stopped, at time 0
    // and speed 1.
    if (Entry* old = Find(c.name)) {
        *old = std::move(e);
        return;
    }
    // Growing the vector can move the entries, so a pointer from GetState must not be kept across
    // adding or removing clips.
    states_.push_back(std::move(e));
}

void Animation::AddClip(std::string name, float length, WrapMode mode,
                        std::function<void(GameObject&, float)> sample) {
    AddClip(AnimationClip{std::move(name), length, mode, std::move(sample)});
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const Entry& e) { return e.state.name == name; });
}

bool Animation::Play() {
    if (clip.empty()) {
        Log::Error("Animation on '" + gameObject()->name + "' has no default clip");
        return false;
    }
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    Entry* target = Find(name);
    if (!target) {
        Log::Error("Animation on '" + gameObject()->name + "' has no clip \"" + std::string(name) +
                   "\"");
        return false;
    }
    for (auto& e : states_) {
        if (&e != target) e.state.playing = false;
    }
    AnimationState& s = target->state;
    // The component's mode wins, then the clip's, then Once: Default on the component with Loop on
    // the clip gives Loop, and Default on both gives Once. This is worked out even for a clip
    // already playing, so a changed mode takes effect without a restart.
    WrapMode mode = wrapMode != WrapMode::Default ? wrapMode : target->clipMode;
    s.wrapMode = mode == WrapMode::Default ? WrapMode::Once : mode;
    if (!s.playing) {
        s.time = 0;
        s.playing = true;
        // Shows the first frame right away instead of waiting for the next Update.
        Sample(*target);
    }
    return true;
}

bool Animation::IsPlaying(std::string_view name) const {
    const Entry* e = Find(name);
    return e && e->state.playing;
}

bool Animation::isPlaying() const {
    for (const auto& e : states_) {
        if (e.state.playing) return true;
    }
    return false;
}

// Times go back to 0 without sampling, so the object keeps the pose it last had.
void Animation::Stop() {
    for (auto& e : states_) {
        e.state.playing = false;
        e.state.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (Entry* e = Find(name)) {
        e->state.playing = false;
        e->state.time = 0;
    }
}

void Animation::Rewind(std::string_view name) {
    if (Entry* e = Find(name)) {
        e->state.time = 0;
        if (e->state.playing) Sample(*e);
    }
}

AnimationState* Animation::GetState(std::string_view name) {
    Entry* e = Find(name);
    return e ? &e->state : nullptr;
}

void Animation::Sample(Entry& e) {
    if (!e.sample) return;
    const AnimationState& s = e.state;
    float t = s.time;
    if (s.length > 0) {
        switch (s.wrapMode) {
            case WrapMode::Loop:
                t = std::fmod(t, s.length);
                break;
            case WrapMode::PingPong: {
                // One cycle is there and back. With length 2 and time 3, cycle is 3 and the result
                // is 4 - 3 = 1, on the way back.
                float cycle = std::fmod(t, 2 * s.length);
                t = cycle <= s.length ? cycle : 2 * s.length - cycle;
                break;
            }
            default:
                // Once and ClampForever hold the end: length 1 and time 1.3 sample at 1.
                t = std::min(t, s.length);
                break;
        }
    }
    e.sample(*gameObject(), t);
}

void Animation::Advance(float seconds) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = states_[i].state;
        if (!s.playing) continue;
        s.time += seconds * s.speed;
        // Only Loop folds the stored time, so length 2 at 2.5 becomes 0.5. PingPong time keeps
        // growing and is folded in Sample.
        if (s.wrapMode == WrapMode::Loop && s.length > 0) s.time = std::fmod(s.time, s.length);
        // Decided before sampling, since the callback may add clips and leave s dangling;
        // afterwards the entry is looked up by index again.
        const bool ended = s.wrapMode == WrapMode::Once && s.time >= s.length;
        Sample(states_[i]);
        // The sample may have played, stopped or added clips.
        if (ended && i < states_.size() && states_[i].state.playing) {
            states_[i].state.playing = false;
            states_[i].state.time = 0;
        }
        return;  // one clip plays at a time
    }
}

void Animation::OnEnable() {
    // The Find test keeps a default clip that has not been added from logging an error on enable.
    if (playAutomatically && !clip.empty() && Find(clip)) Play(clip);
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Update() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace engine
