#pragma once

#include "board/ItemPanel.h"

// The pop panel: a bubble tile that pops when a colour cube standing on it is
// destroyed, sending a bubble that slows an attacker.
class PopItemPanel : public ItemPanel {
public:
    static constexpr const char* kShotTemplate = "Bullet/Bullet3";
    static constexpr float kShotScale = 0.8f;

    void EffectPlay() override;
};
