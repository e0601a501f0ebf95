#pragma once

#include "board/ItemPanel.h"

// The pop panel: a bubble tile that pops when a colour cube standing on it is
// destroyed. The pop shot it fires comes with the item bullets; until then a popped
// panel just disappears.
class PopItemPanel : public ItemPanel {
public:
    void EffectPlay() override {}
};
