/*
 * Keeps named clips and a playback clock: Play() picks a clip and resets the clock, Update() feeds
 * scaled time to Advance(), and FillDrawItem() turns the clock into a sprite plus clip name and
 * time. Listeners may call Play() or Stop() from inside Advance(), which notices by comparing
 * serial_. Clips are looked up by name on use, so replacing one also affects it while it plays.
 */
#include "SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "DrawList.h"
#include "Log.h"
#include "Time.h"
#include "Transform.h"

namespace engine {

const SkeletonAnimation::Clip* SkeletonAnimation::FindClip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

void SkeletonAnimation::AddClip(std::string name, float duration, std::string sprite) {
    std::vector<std::string> frames;
    if (!sprite.empty()) frames.push_back(std::move(sprite));
    AddClip(std::move(name), duration, std::move(frames));
}

void SkeletonAnimation::AddClip(std::string name, float duration, std::vector<std::string> frames) {
    // A nameless frame would draw nothing for its slice of the clip.
    std::erase_if(frames, [](const std::string& f) { return f.empty(); });
    for (auto& c : clips_) {
        if (c.name == name) {
            c.duration = duration;
            c.frames = std::move(frames);
            return;
        }
    }
    clips_.push_back({std::move(name), duration, std::move(frames)});
}

bool SkeletonAnimation::HasClip(std::string_view name) const {
    return FindClip(name) != nullptr;
}

bool SkeletonAnimation::Play(std::string_view name, int playTimes) {
    if (!FindClip(name)) {
        Log::Error("skeletal figure '" + gameObject()->name + "' has no clip \"" +
                   std::string(name) + "\"");
        return false;
    }
    current_ = name;
    time_ = 0;
    playTimes_ = playTimes;
    completed_ = 0;
    playing_ = true;
    // Changes even when the same clip restarts, which the clip name alone would not reveal to
    // Advance().
    ++serial_;
    return true;
}

void SkeletonAnimation::Stop() {
    playing_ = false;
    ++serial_;
}

void SkeletonAnimation::Update() {
    Advance(Time::deltaTime * timeScale);
}

void SkeletonAnimation::Advance(float seconds) {
    // Zero time returns here, so a paused game does not complete zero-length clips.
    if (!playing_ || seconds <= 0) return;
    const Clip* clip = FindClip(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    // Copied out because a listener may call AddClip(), which can move the clips and invalidate
    // the pointer.
    const float duration = clip->duration;
    time_ += seconds;
    // Several play-throughs may end in one long frame; a listener that starts
    // another clip takes over from there.
    while (playing_ && time_ >= duration) {
        const unsigned serial = serial_;
        // A copy, since a listener's Play() overwrites current_ while the event is still passing
        // the name.
        const std::string name = current_;
        ++completed_;
        const bool last = playTimes_ > 0 && completed_ >= playTimes_;
        if (last) {
            // Pins the clock to the end so the last frame stays visible.
            time_ = duration;
            playing_ = false;
        } else {
            // Carries the remainder over: with duration 0.5, a clock at 1.2 drops to 0.7, then
            // 0.2, completing two plays.
            time_ = duration > 0 ? time_ - duration : 0;
        }
        onLoopComplete.Invoke(name);
        // After a Play() or Stop() in the listener, the clock and counters belong to the new
        // state, so onComplete is skipped too.
        if (serial != serial_) return;
        if (last) {
            onComplete.Invoke(name);
            return;
        }
        if (duration <= 0) return;  // a zero-length loop completes once per frame
    }
}

bool SkeletonAnimation::flipX() const {
    return transform()->localScale.x < 0;
}
void SkeletonAnimation::SetFlipX(bool flip) {
    float& x = transform()->localScale.x;
    // Taking the absolute value first keeps the scale's size and makes repeated calls harmless: -2
    // flipped again stays -2.
    x = flip ? -std::fabs(x) : std::fabs(x);
}
bool SkeletonAnimation::flipY() const {
    return transform()->localScale.y < 0;
}
void SkeletonAnimation::SetFlipY(bool flip) {
    float& y = transform()->localScale.y;
    y = flip ? -std::fabs(y) : std::fabs(y);
}

const std::string& SkeletonAnimation::CurrentSprite() const {
    const Clip* clip = FindClip(current_);
    if (!clip || clip->frames.empty()) return skeleton;
    const int count = static_cast<int>(clip->frames.size());
    int frame = 0;
    // With 4 frames over 2 seconds, time 1.2 gives 2.4, so frame 2; time 2 gives 4, clamped to 3.
    if (count > 1 && clip->duration > 0)
        frame =
            std::clamp(static_cast<int>(std::floor(time_ / clip->duration * count)), 0, count - 1);
    return clip->frames[frame];
}

bool SkeletonAnimation::FillDrawItem(DrawItem& item) const {
    const std::string& path = CurrentSprite();
    const SpriteInfo* info = lookup_.Get(path);
    if (!info || color.a <= 0) return false;
    Vector2 s = info->worldSize();
    item.kind = DrawKind::Sprite;
    item.resource = path;
    // Puts the pivot at the local origin: a 2 by 1 sprite with a centered pivot starts at (-1,
    // -0.5).
    item.rect = {-info->pivot.x * s.x, -info->pivot.y * s.y, s.x, s.y};
    item.color = color;
    item.imageType = ImageType::Simple;
    item.animation = current_;
    item.animationTime = time_;
    return true;
}

}  // namespace engine
