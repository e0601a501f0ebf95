#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

// Keeps a shot's picture flat on the screen whichever way the shot's homing
// flight turns it, and gives it its motion: a steady spin, a sideways sway
// (drifting seeds), a loop of pictures (the bark of a rolling log).
class ShotPicture : public engine::Component {
public:
    // Degrees per second; positive turns anticlockwise.
    float spin = 0;
    // Sway: world units to each side and swings per second.
    float swayWidth = 0;
    float swayRate = 0;
    // Pictures shown in turn, `frameRate` a second (none: the picture stays).
    std::vector<std::string> frames;
    float frameRate = 0;

    void LateUpdate() override;

private:
    float angle_ = 0;
    float phase_ = 0;
    float swayShown_ = 0;
    float frameClock_ = 0;
};
