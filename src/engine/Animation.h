#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"

namespace engine {

enum class WrapMode : std::uint8_t {
    Default,       // the clip's own mode (Once when the clip says Default too)
    Once,          // stops at the end
    Loop,          // starts over
    PingPong,      // runs back and forth
    ClampForever,  // stays on the last frame, still playing
};

// A named clip: its length in seconds and, optionally, what it does to the object
// at a given time (scene builders write the curves as code).
struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    std::function<void(GameObject& target, float time)> sample;
};

struct AnimationState {
    std::string name;
    float length = 0;
    float time = 0;  // seconds into the clip
    float speed = 1;
    WrapMode wrapMode = WrapMode::Once;
    bool playing = false;
    float normalizedTime() const { return length > 0 ? time / length : 0; }
};

// Legacy clip player: clips by name, one playing at a time, time advancing on
// scaled game time (or real time with useUnscaledTime). Each frame the playing
// clip's sample function runs with the clip time. A Once clip samples its last
// frame and stops.
class Animation : public Component {
public:
    std::string clip;  // the default clip, played on enable with playAutomatically
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // overrides the clips' modes unless Default
    bool useUnscaledTime = false;

    void AddClip(AnimationClip c);
    void AddClip(std::string name, float length, WrapMode mode = WrapMode::Default,
                 std::function<void(GameObject&, float)> sample = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // Plays the default clip.
    bool Play();
    // Stops the other clips and plays this one; a clip already playing goes on
    // from where it is. An unknown clip logs an error and returns false.
    bool Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    // None when there is no such clip.
    AnimationState* GetState(std::string_view name);

    // Advances the playing clip by `seconds` and samples it (the frame loop does
    // this every Update).
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Entry {
        AnimationState state;
        WrapMode clipMode;
        std::function<void(GameObject&, float)> sample;
    };
    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;
    void Sample(Entry& e);

    std::vector<Entry> states_;
};

}  // namespace engine
