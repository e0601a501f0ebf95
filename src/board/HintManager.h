#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "types/ItemEnums.h"

class Board;
class Cell;

// Shows on every colour cube what a tap on its group would leave behind: the plain
// look for small groups, the rocket, bomb and ball looks for groups of 6, 7-8 and 9+.
// Recomputed for the whole board every frame while a level is played.
class HintManager : public engine::Component {
public:
    engine::Ref<::Board> Board;
    bool lockChange = false;

    void Update() override;
    // One pass over the board, as every frame runs it.
    void UpdateHints();
    // The group of `cell` for that colour; empty when the cell holds no matching cube.
    std::vector<Cell*> FindMatch(Cell* cell, ItemColor itemColor);
    void FindMatches(Cell* cell, ItemColor itemColor, std::vector<Cell*>& resultCells);

    // The look of a group of `size` cubes.
    static ItemSpriteState StateForGroup(int size);

private:
    bool _visitedCells[8][8] = {};
    std::vector<Cell*> _group;  // kept between passes: no allocation per frame
};
