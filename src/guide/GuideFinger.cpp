#include "guide/GuideFinger.h"

#include <cmath>
#include <numbers>

#include "engine/Time.h"
#include "engine/Transform.h"

void GuideFinger::OnEnable() {
    phase_ = 0;
}

void GuideFinger::SetAbove(bool above) {
    above_ = above;
    if (engine::Transform* hand = transform()->Find(kHandPath)) {
        // Mirrored top to bottom: the fingertip then points down at the target.
        hand->localScale = {1, above ? -1.0f : 1.0f, 1};
    }
}

void GuideFinger::Update() {
    engine::Transform* hand = transform()->Find(kHandPath);
    if (!hand) return;
    phase_ = std::fmod(phase_ + engine::Time::unscaledDeltaTime / kPeriod, 1.0f);
    const float press = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase_);
    // The hand rests down and to the right of its target and presses up-left onto it.
    const float d = kTravel * (1 - press);
    hand->localPosition = {d, above_ ? d : -d, hand->localPosition.z};
}
