/*
 * Draws a beam between two points as one stretched sprite, driven by its age since Init. Update
 * advances the age, Change sets the strip's position, length and angle, and ApplyLook sets its
 * opacity and the end sparkle. GrowAt and OpacityAt depend on nothing but their arguments, so both
 * steps read the same timeline.
 */
#include "board/BallEffect.h"

#include <cmath>

#include "board/EffectMotion.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void BallEffect::Init(engine::Vector3 startPos, engine::Vector3 endPos, bool card) {
    effect_motion::PlaceAtWorld(StartTr.get(), startPos);
    effect_motion::PlaceAtWorld(EndTr.get(), endPos);
    isCard = card;
    age_ = 0;
    engine::Transform* strip = effect.get();
    const auto* picture = strip ? strip->GetComponent<engine::SpriteRenderer>() : nullptr;
    // The fade multiplies this stored alpha rather than the current one, so it does not compound
    // from frame to frame.
    baseAlpha_ = picture ? picture->color.a : 1.0f;
    Change();
    ApplyLook();
}

float BallEffect::GrowAt(float age, float hit) {
    // The cap keeps short beams in proportion: a hit at 0.5 s grows for 0.18 s, one at 0.2 s for
    // 0.08 s.
    const float grow = std::fmin(kGrowSeconds, hit * 0.4f);
    if (grow <= 0) return 1;
    return std::fmax(0.0f, std::fmin(1.0f, age / grow));
}

float BallEffect::OpacityAt(float age, float hit) {
    const float fade = std::fmin(kFadeSeconds, hit * 0.3f);
    if (age >= hit) return 0;
    if (fade <= 0 || age <= hit - fade) return 1;
    return (hit - age) / fade;
}

void BallEffect::ApplyLook() {
    if (engine::Transform* strip = effect.get()) {
        if (auto* picture = strip->GetComponent<engine::SpriteRenderer>())
            picture->color.a = baseAlpha_ * OpacityAt(age_, hitSeconds);
    }
    // The end sparkle lights as the beam reaches it and goes with the beam.
    if (engine::Transform* end = EndTr.get()) {
        const bool lit = GrowAt(age_, hitSeconds) >= 1 && age_ < hitSeconds;
        if (end->gameObject()->activeSelf() != lit) end->gameObject()->SetActive(lit);
    }
}

void BallEffect::Change() {
    engine::Transform* strip = effect.get();
    const engine::Transform* from = StartTr.get();
    const engine::Transform* to = EndTr.get();
    if (!strip || !from || !to) return;
    const engine::Vector3 start = from->position();
    const engine::Vector3 end = to->position();
    effect_motion::PlaceAtWorld(strip, start);

    const engine::Vector2 delta{end.x - start.x, end.y - start.y};
    const float distance = delta.magnitude();
    const engine::Transform* parent = strip->parent();
    const float unit = parent ? std::fabs(parent->lossyScale().y) : 1.0f;
    const float length =
        unit > engine::Mathf::Epsilon ? distance / unit * GrowAt(age_, hitSeconds) : 0.0f;
    strip->localScale = {1, length, 1};
    if (distance <= engine::Mathf::Epsilon) return;
    const engine::Vector2 dir = delta / distance;
    // acos gives the unsigned angle from straight up, and the sign comes from dir.x: a target
    // directly to the right gives 90, negated to -90.
    float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, dir.y))) * engine::Mathf::Rad2Deg;
    if (dir.x >= 0) angle = -angle;
    strip->localRotation = engine::Quaternion::Euler(0, 0, angle);
}

void BallEffect::Update() {
    // Read before the age advances, so the frame that completes the growth still calls Change and
    // sets the full length.
    const bool growing = GrowAt(age_, hitSeconds) < 1;
    age_ += engine::Time::deltaTime;
    if (isChange || growing) Change();
    ApplyLook();
}
