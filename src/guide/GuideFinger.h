#pragma once

#include "engine/Component.h"

// The tutorial finger's tap motion: its child "Hand" presses towards the target and
// back, on real time, so it moves while the game stands still. The hand rests below
// and to the right of its target, or above and to the right of it (SetAbove).
class GuideFinger : public engine::Component {
public:
    static constexpr const char* kHandPath = "Hand";
    static constexpr float kPeriod = 0.9f;
    static constexpr float kTravel = 26;
    // Near the bottom of the screen the hand comes from above instead, mirrored, so it
    // stays on screen: true puts it there.
    void SetAbove(bool above);

    void OnEnable() override;
    void Update() override;

private:
    float phase_ = 0;
    bool above_ = false;
};
