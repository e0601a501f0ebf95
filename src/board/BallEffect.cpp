/*
 * Stretches and turns a strip so that it spans two points, once on Init and again on each Update
 * while isChange is set.
 */
#include "board/BallEffect.h"

#include <cmath>

#include "board/EffectMotion.h"
#include "engine/Transform.h"

void BallEffect::Init(engine::Vector3 startPos, engine::Vector3 endPos, bool card) {
    effect_motion::PlaceAtWorld(StartTr.get(), startPos);
    effect_motion::PlaceAtWorld(EndTr.get(), endPos);
    isCard = card;
    Change();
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
    // World distance turned into parent units: 6 units under a parent scaled by 2 give a length of
    // 3. A parent scale of zero gives 0 instead of a division by zero.
    const float length = unit > engine::Mathf::Epsilon ? distance / unit : 0.0f;
    strip->localScale = {1, length, 1};
    if (distance <= engine::Mathf::Epsilon) return;
    const engine::Vector2 dir = delta / distance;
    float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, dir.y))) * engine::Mathf::Rad2Deg;
    // acos gives 0 to 180 degrees without a side. For an end straight to the right it gives 90,
    // and -90 turns the upright strip clockwise onto it.
    if (dir.x >= 0) angle = -angle;
    strip->localRotation = engine::Quaternion::Euler(0, 0, angle);
}

void BallEffect::Update() {
    if (isChange) Change();
}
