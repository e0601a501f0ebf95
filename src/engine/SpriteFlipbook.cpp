/*
 * Cycles the SpriteRenderer's sprite on a wrapping clock, which stands still while a ShowFor()
 * sprite is held.
 */
#include "SpriteFlipbook.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"
#include "SpriteRenderer.h"
#include "Time.h"

namespace engine {

void SpriteFlipbook::ShowFor(const std::string& sprite, float seconds) {
    auto* renderer = gameObject()->GetComponent<SpriteRenderer>();
    if (!renderer || seconds <= 0 || sprite.empty()) return;
    // Saved only when no hold is running, so a second call during a hold still restores the sprite
    // from before the first.
    if (holdLeft_ <= 0) beforeHold_ = renderer->sprite;
    holdLeft_ = seconds;
    renderer->sprite = sprite;
}

void SpriteFlipbook::Update() {
    if (holdLeft_ <= 0 && (frames.size() < 2 || frameSeconds <= 0)) return;
    auto* renderer = gameObject()->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    if (holdLeft_ > 0) {
        holdLeft_ -= Time::deltaTime;
        if (holdLeft_ > 0) return;
        renderer->sprite = beforeHold_;
    }
    if (frames.size() < 2 || frameSeconds <= 0) return;
    const float cycle = frameSeconds * static_cast<float>(frames.size());
    time_ = std::fmod(time_ + Time::deltaTime, cycle);
    // With three 0.3 second frames, time 0.7 gives index 2; the cap guards against rounding past
    // the last frame.
    current_ =
        std::min(static_cast<int>(time_ / frameSeconds), static_cast<int>(frames.size()) - 1);
    renderer->sprite = frames[static_cast<std::size_t>(current_)];
}

}  // namespace engine
