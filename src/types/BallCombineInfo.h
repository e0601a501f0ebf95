#pragma once

#include "types/ItemEnums.h"

// The colour record dealt with ball cards.
struct BallCombineInfo {
    // Cubes of the colour taken by the ball combination that dealt the card.
    int effectNum = 0;
    // Colour of the ball; selects the ball's picture.
    ItemColor ballEffectColor{};

    bool operator==(const BallCombineInfo&) const = default;
};
