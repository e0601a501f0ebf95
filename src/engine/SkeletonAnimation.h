#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "Math.h"
#include "Renderer.h"
#include "Sprite.h"

namespace engine {

// A skeletal figure (an attacker, the boss): named clips with durations, played
// by name a number of times or looping, on scaled game time times `timeScale`.
// It is drawn as a sprite: the playing clip's sprite, or `skeleton` when the clip
// has none, with the clip name and time in the draw item so the platform can
// animate the picture. A clip may also cycle frames: frame i of n shows during the
// i-th n-th of its duration.
//
// Events, both called with the clip name:
// - onLoopComplete after every completed play-through (the last one too);
// - onComplete once, when the last of the N requested plays has ended. A clip
//   played in a loop (playTimes 0) never completes.
// A listener may start another clip; the new clip then runs from its start.
class SkeletonAnimation : public Renderer {
public:
    std::string skeleton;  // sprite shown when the playing clip names none
    Color color = Color::white();
    float timeScale = 1;

    Event<const std::string&> onComplete;
    Event<const std::string&> onLoopComplete;

    // Adds or replaces a clip.
    void AddClip(std::string name, float duration, std::string sprite = {});
    // Adds or replaces a clip that shows `frames` in equal slices of its duration.
    void AddClip(std::string name, float duration, std::vector<std::string> frames);
    // Lets a braced list of frame names pick the frame overload.
    void AddClip(std::string name, float duration, std::initializer_list<std::string> frames) {
        AddClip(std::move(name), duration, std::vector<std::string>(frames));
    }
    bool HasClip(std::string_view name) const;
    // Plays `name` playTimes times (0 or less: loop until stopped), from its start.
    // An unknown clip logs an error, returns false and leaves the figure as it was.
    bool Play(std::string_view name, int playTimes = 0);
    // Stops without completing; the figure keeps showing the clip where it stopped.
    void Stop();

    bool isPlaying() const { return playing_; }
    const std::string& currentClip() const { return current_; }
    float currentTime() const { return time_; }
    int completedPlays() const { return completed_; }

    // Mirrors the figure by the sign of the transform's x (or y) scale.
    bool flipX() const;
    void SetFlipX(bool flip);
    bool flipY() const;
    void SetFlipY(bool flip);

    void Update() override;
    // Advances the playing clip by `seconds` (the frame loop passes scaled time).
    void Advance(float seconds);
    bool FillDrawItem(DrawItem& item) const override;

private:
    struct Clip {
        std::string name;
        float duration;
        std::vector<std::string> frames;  // empty: the figure shows `skeleton`
    };
    const Clip* FindClip(std::string_view name) const;
    // The sprite the clip shows at the current time.
    const std::string& CurrentSprite() const;

    std::vector<Clip> clips_;
    std::string current_;
    float time_ = 0;
    int playTimes_ = 0;
    int completed_ = 0;
    bool playing_ = false;
    unsigned serial_ = 0;  // changes on every Play and Stop
    detail::SpriteLookup lookup_;
};

}  // namespace engine
