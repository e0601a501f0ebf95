#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "types/ItemEnums.h"
#include "types/SkillCardType.h"

class Board;
class Cell;

// A short-lived search over a copy of the board's grid. Every search examines each
// cell at most once. Searches that may find nothing return none.
class MatchFinder {
public:
    using CellList = std::vector<Cell*>;

    explicit MatchFinder(const Board& board);

    // The group of same-colour cubes around the cube in `cell`; none below 2.
    std::optional<CellList> FindNormalColorItemMatch(Cell* cell);
    // The cells a blast from `cell` hits: a cube group with the obstacles it
    // touches, or a single special item's area.
    std::optional<CellList> FindMatch(Cell* cell, ItemType itemType);
    // Every cube of the colour of the item in `cell`: the cell's own Colors list.
    CellList* FindBallItemColorMatch(Cell* cell);
    // The special items touching each other, starting from `cell`.
    CellList FindCellCombinSkillsMatch(Cell* cell);
    // The area of a combination fired from `cell`; none when empty.
    std::optional<CellList> FindMatchCombineSkill(Cell* cell, SkillCardType skillType);
    // Lists each multi-cell obstacle once, through its anchor part; edits `cells`.
    CellList& CheckList(CellList& cells) const;

private:
    void Clear();
    bool TakeVisit(const Cell* cell);
    void FindNormalColorItemMatches(Cell* cell, ItemColor color, CellList& result);
    void FindNormalColorMatches(Cell* cell, ItemColor itemColor, CellList& resultCells);
    void FindSkillItemMatches(Cell* cell, ItemColor itemColor, CellList& resultCells);
    void FindCombinSkills(Cell* cell, CellList& result);
    static void AddCollectable(const CellList& area, CellList& result, std::uint64_t& inResult);

    std::array<std::array<Cell*, 8>, 8> _cells{};
    std::array<std::array<bool, 8>, 8> _visitedCells{};
};
