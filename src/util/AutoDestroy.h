#pragma once

#include "engine/Component.h"

// Removes a short-lived effect object 2 seconds of game time after it first runs;
// the wait stands still while the time scale is 0.
class AutoDestroy : public engine::Component {
public:
    static constexpr float kLifetime = 2.0f;

    void Start() override;
};
