/*
 * Each late update sets the picture's absolute rotation, then moves its frame loop and its
 * sideways sway on by the same time step.
 */
#include "lane/ShotPicture.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void ShotPicture::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    angle_ = std::fmod(angle_ + spin * dt, 360.0f);
    engine::Transform* t = transform();
    t->SetRotation(engine::Quaternion::Euler(0, 0, angle_));
    if (!frames.empty() && frameRate > 0) {
        frameClock_ += dt * frameRate;
        const auto count = static_cast<float>(frames.size());
        frameClock_ = std::fmod(frameClock_, count);
        if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
            renderer->sprite = frames[static_cast<std::size_t>(frameClock_)];
    }
    if (swayWidth == 0 || swayRate == 0) return;
    phase_ += swayRate * dt * 2 * engine::Mathf::PI;
    const float sway = swayWidth * std::sin(phase_);
    // Adds only the change since the last update, so movement from elsewhere is kept: a sway going
    // from 0.2 to 0.3 shifts the shot by 0.1.
    t->SetPosition(t->position() + engine::Vector3{sway - swayShown_, 0, 0});
    swayShown_ = sway;
}
