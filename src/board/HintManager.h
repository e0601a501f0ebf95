#pragma once

#include <array>
#include <cstdint>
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

    // What the groups depend on, cell by cell: which item, its colour and kind and
    // whether it matches. While none of it changes the looks stay as they are, so
    // the pass is skipped.
    struct CellKey {
        std::uint64_t item = 0;  // instance id, 0 for none
        int color = 0, type = 0;
        bool matchable = false;
        bool operator==(const CellKey&) const = default;
    };
    bool BoardUnchanged(::Board& board);
    std::array<CellKey, 64> _lastKeys{};
    bool _haveKeys = false;
};
