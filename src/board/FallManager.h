#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/items/ItemInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"

class Board;
class Cell;
class CombineItemBase;
class Item;
class LevelData;

// Closes the gaps of the board every frame: rising obstacles climb into empty cells
// above them, items fall into empty cells below (through items that let them
// pass), new colour cubes enter at the top row, and the colour cubes are reshuffled
// when no move is left. An item is linked to its destination cell the moment it
// starts moving; its mover (FallAnimation) carries the picture after it.
class FallManager : public engine::Component {
public:
    // Seconds the falls, refills and reshuffles wait per row an obstacle rises.
    static constexpr float kRisePausePerRow = 0.15f;
    // Reshuffles tried on one arrangement that keeps giving no move, before the
    // controller gives up on it until the board changes.
    static constexpr int kReOrderTriesPerBoard = 10;

    // Master switch: while false nothing here runs.
    bool _isActive = false;
    engine::Ref<::Board> _board;
    // The source of new items; owned by the level.
    LevelData* _levelData = nullptr;
    // The top-row cells, X from 0 to 7.
    std::vector<Cell*> _fillingCells;
    bool isFall = true;
    bool isFill = true;
    bool isReOrder = true;
    // Not read.
    bool isUp = false;

    // Set _isActive; the bullet spawner switches the falls on when a blast's last
    // bullet is gone.
    void StartAllFalls() { _isActive = true; }
    void StopAllFalls() { _isActive = false; }
    void CreateFillingCells();
    void Init(::Board* board, LevelData* levelData);
    // All three flags on / off. Either cancels the restart pending after a rise.
    void StartFalls();
    void StopFalls();

    // Every frame while active: DoUps, DoFalls, DoFills, ReOrder. A frame in which
    // no game time passes (the pause) changes nothing.
    void Update() override;
    void DoUps();
    void DoFalls();
    void DoFills();
    // True when the board has no move: no special item, and no colour cube in a
    // same-colour group of two or more.
    bool CheckIsReOrder();
    // With no move left, deals the same colour cubes at random over the same cells.
    // An arrangement that still gives no move is tried again on the next frames, up
    // to kReOrderTriesPerBoard times; then a warning is logged once and nothing is
    // tried until the board changes. Cubes of which no colour occurs twice are
    // given up on at once.
    void ReOrder();

    // The item moves of the falls, for the item classes to forward to.
    // A fallable item takes the fall target of its cell.
    static void FallItem(Item* item);
    // A rising item climbs as far as it can and pauses the falls meanwhile; a part
    // of a multi-cell obstacle moves the whole obstacle (through its anchor only).
    void UpItem(Item* item);
    // A rising item goes to row `Y` of its column.
    static void TryUpItem(Item* item, int Y);
    // A rising multi-cell log climbs, all parts to the row the lowest of them can
    // reach, and pauses the falls meanwhile.
    void UpCombineItem(CombineItemBase* combineItem);
    // Clears isFall, isFill and isReOrder and sets them again after `rows` ×
    // kRisePausePerRow seconds of game time; overlapping rises keep them cleared
    // until the last one is due.
    void PauseForRise(int rows);

private:
    using BoardPicture = std::array<std::uint64_t, 64>;

    // Creates a new item from the level data into `cell` and places it at the
    // cell's x, at least one unit above the cell and above the picture of the item
    // in `reference` (when there is one); then lets it fall.
    void FillCell(Cell* cell, bool referenceIsBelow);
    // Which item is in which cell.
    void TakePicture(BoardPicture& picture) const;
    bool SameBoard(const BoardPicture& picture) const;
    // The collected cubes share no colour, so no arrangement of them is a move.
    bool NoColourTwice() const;
    void ReOrderCells();

    double _resumeAt = 0;
    int _reOrderTries = 0;
    bool _reOrderGaveUp = false;
    BoardPicture _reOrderBoard{};
    std::vector<Cell*> _reOrderCells;
    std::vector<ItemInfo> _reOrderInfos;
};
