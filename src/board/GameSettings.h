#pragma once

#include "engine/Component.h"

// Fixes the frame rate at 60 per second when the game scene is created: several
// board motions move by a fixed amount per frame, so this rate sets their speed.
class GameSettings : public engine::Component {
public:
    void Awake() override;
};
