/*
 * Keeps a cell's grid position, its links to the cells around it, the areas that special items hit
 * from it, and its ties to the item and panel it holds. Prepare sets the position first, then
 * derives links and areas from the board's grid, so the grid must already be filled: a slot that
 * is still null is left out. The areas depend on position alone and stay valid while items move.
 * Contents change through SetItem and SetItemPanel, which update both ends of the link.
 */
#include "board/Cell.h"
#include "board/FallTargets.h"

#include <cstdint>

#include "board/Board.h"
#include "board/ItemPanel.h"
#include "board/items/Item.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"

namespace {

// Must match Board::Rows and Board::Cols, as it bounds indexes into Board::Cells. At 8, the 64
// grid positions exactly fill the 64-bit mask in AddOnce.
constexpr int kSize = 8;

bool OnBoard(int x, int y) {
    return x >= 0 && x < kSize && y >= 0 && y < kSize;
}

// Appends the cell at [x, y] once, when it is on the board; `added` marks grid
// positions by x * 8 + y.
void AddOnce(std::vector<Cell*>& list, std::uint64_t& added, const Board& board, int x, int y) {
    if (!OnBoard(x, y)) return;
    Cell* cell = board.Cells[x][y];
    if (!cell) return;
    // Cell [2, 3] gets bit 2 * 8 + 3 = 19, and [7, 7] gets bit 63, the highest.
    const std::uint64_t bit = std::uint64_t{1} << (x * kSize + y);
    if (added & bit) return;
    added |= bit;
    list.push_back(cell);
}

}  // namespace

// X and Y must be set before the two update calls, which search outward from them. With scaleCell
// 1.5, cell [2, 3] lands at local (3, 4.5). A null board gives scale 1 and leaves links and areas
// empty.
void Cell::Prepare(int x, int y, ::Board* board) {
    X = x;
    Y = y;
    const float scale = board ? board->scaleCell : 1.0f;
    transform()->localPosition = {scale * static_cast<float>(x), scale * static_cast<float>(y), 0};
    Board = board;
    IsFillingCell = (y == kSize - 1);
    UpdateLabel();
    UpdateNeighbours(board);
    updateList(board);
}

void Cell::UpdateLabel() {
    const std::string text = std::to_string(X) + ":" + std::to_string(Y);
    gameObject()->name = "Cell " + text;
    if (engine::TextMesh* label = LabelText.get()) {
        label->text = text;
        label->SetEnabled(false);
    }
}

// Off-board directions add nothing, so corner cell [0, 0] has two neighbours and a null
// FirstCellBelow.
void Cell::UpdateNeighbours(::Board* board) {
    Neighbours.clear();
    FirstCellBelow = FirstCellUp = nullptr;
    if (!board) return;
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        if (Cell* c = board->GetNeighbourWithDirection(this, d, 1, 1)) Neighbours.push_back(c);
    }
    FirstCellBelow = board->GetNeighbourWithDirection(this, Direction::Down, 1, 1);
    FirstCellUp = board->GetNeighbourWithDirection(this, Direction::Up, 1, 1);
}

void Cell::updateList(::Board* board) {
    Regions.clear();
    Comulns.clear();
    Rows.clear();
    Rocker_Rockers.clear();
    Bomb_Bombs.clear();
    Bomb_Rockers.clear();
    Ball_Balls.clear();
    bomb_RockerUpCell = bomb_RockerDownCell = bomb_RockerLeftpCell = bomb_RockerRightCell = nullptr;
    if (!board) return;

    auto at = [board](int x, int y) { return OnBoard(x, y) ? board->Cells[x][y] : nullptr; };
    auto add = [board](std::vector<Cell*>& list, std::uint64_t& added, int x, int y) {
        AddOnce(list, added, *board, x, y);
    };

    for (Direction d :
         {Direction::Up, Direction::Down, Direction::Left, Direction::Right, Direction::UpLeft,
          Direction::UpRight, Direction::DownLeft, Direction::DownRight}) {
        if (Cell* c = board->GetNeighbourWithDirection(this, d, 1, 1)) Regions.push_back(c);
    }
    FirstCellBelow = board->GetNeighbourWithDirection(this, Direction::Down, 1, 1);
    FirstCellUp = board->GetNeighbourWithDirection(this, Direction::Up, 1, 1);

    Comulns = board->GetColumnCellList(this);
    Rows = board->GetRowCellList(this);

    // The other cells' coordinates may not be set yet: work on grid positions.
    std::uint64_t added = 0;
    // Column and row cross at this cell, which the mask lets in once: 8 + 8 - 1 = 15 cells.
    Rocker_Rockers.reserve(2 * kSize - 1);
    for (int y = 0; y < kSize; ++y)
        add(Rocker_Rockers, added, X, y);
    for (int x = 0; x < kSize; ++x)
        add(Rocker_Rockers, added, x, Y);

    // Both wider areas start from the cross, so its mask is kept for the second one.
    const std::uint64_t cross = added;
    Bomb_Bombs = Rocker_Rockers;
    // Four 3 by 3 corners fill the cross out to a 7 by 7 square, clipped at the edges. From [3, 3]
    // that adds 36 cells to the 15, 51 in all.
    for (int xNum = 1; xNum <= 3; ++xNum) {
        for (int yNum = 1; yNum <= 3; ++yNum) {
            add(Bomb_Bombs, added, X - xNum, Y + yNum);  // UpLeft
            add(Bomb_Bombs, added, X + xNum, Y + yNum);  // UpRight
            add(Bomb_Bombs, added, X - xNum, Y - yNum);  // DownLeft
            add(Bomb_Bombs, added, X + xNum, Y - yNum);  // DownRight
        }
    }

    // Without this reset, diagonal cells already marked for Bomb_Bombs would be missing from
    // Bomb_Rockers.
    added = cross;
    Bomb_Rockers = Rocker_Rockers;
    // Together the two loops widen the cross to three columns and three rows: 24 + 24 - 9 = 39
    // cells from [3, 3].
    for (int yNum = 1; yNum < kSize; ++yNum) {
        add(Bomb_Rockers, added, X - 1, Y + yNum);
        add(Bomb_Rockers, added, X + 1, Y + yNum);
        add(Bomb_Rockers, added, X - 1, Y - yNum);
        add(Bomb_Rockers, added, X + 1, Y - yNum);
    }
    for (int xNum = 1; xNum < kSize; ++xNum) {
        add(Bomb_Rockers, added, X - xNum, Y + 1);
        add(Bomb_Rockers, added, X + xNum, Y + 1);
        add(Bomb_Rockers, added, X - xNum, Y - 1);
        add(Bomb_Rockers, added, X + xNum, Y - 1);
    }

    Ball_Balls = board->GetAllCellList();

    // Distances run from 3 down to 1, so each direction keeps its farthest cell on the board. At Y
    // = 6, 9 and 8 are off the board and the up cell is [X, 7]; at Y = 7 it stays null.
    for (int d = 3; d >= 1; --d) {
        if (bomb_RockerUpCell && bomb_RockerDownCell && bomb_RockerLeftpCell &&
            bomb_RockerRightCell) {
            break;
        }
        if (!bomb_RockerUpCell) bomb_RockerUpCell = at(X, Y + d);
        if (!bomb_RockerDownCell) bomb_RockerDownCell = at(X, Y - d);
        if (!bomb_RockerRightCell) bomb_RockerRightCell = at(X + d, Y);
        if (!bomb_RockerLeftpCell) bomb_RockerLeftpCell = at(X - d, Y);
    }
}

// Colors is a snapshot of the cubes at this moment, so call this again after items change.
void Cell::updateColor(ItemColor color) {
    Colors = Board ? Board->GetColorsCellList(this, color) : std::vector<Cell*>{};
}

::Item* Cell::Item() const {
    return item_.get();
}

::ItemPanel* Cell::ItemPanel() const {
    return itemPanel_.get();
}

bool Cell::HasItem() const {
    return item_.get() != nullptr;
}

bool Cell::HasItemPanel() const {
    return itemPanel_.get() != nullptr;
}

// Null empties the cell. The old item's link is cleared only if it still points here, so an item
// already moved elsewhere keeps its new cell. item_ is stored before SetCell, so a call back into
// this method with the same item returns at once.
void Cell::SetItem(::Item* item) {
    ::Item* old = item_.get();
    if (old == item) return;
    item_ = item;
    if (old && old->_cell.get() == this) old->_cell.reset();
    if (item) item->SetCell(this);
}

void Cell::SetItemPanel(::ItemPanel* panel) {
    ::ItemPanel* old = itemPanel_.get();
    if (old == panel) return;
    itemPanel_ = panel;
    if (old && old->_cell.get() == this) old->_cell.reset();
    if (panel) panel->SetCell(this);
}

Cell* Cell::GetNeighbourWithDirection(Direction direction, int xNum, int yNum) const {
    return Board ? Board->GetNeighbourWithDirection(this, direction, xNum, yNum) : nullptr;
}

// True beyond the edge or next to a Blank item; a neighbour holding no item at all gives false.
bool Cell::isEmptyType(Direction direction) const {
    Cell* next = GetNeighbourWithDirection(direction, 1, 1);
    if (!next) return true;
    const ::Item* item = next->Item();
    return item && item->GetItemType() == ItemType::Blank;
}

// Tests coordinates only, so it needs no board: [0, 5] is true for Left. Diagonals and None give
// false.
bool Cell::isNullType(Direction direction) const {
    switch (direction) {
        case Direction::Up:
            return !OnBoard(X, Y + 1);
        case Direction::Right:
            return !OnBoard(X + 1, Y);
        case Direction::Down:
            return !OnBoard(X, Y - 1);
        case Direction::Left:
            return !OnBoard(X - 1, Y);
        default:
            return false;
    }
}

// Returns the name UpdateLabel set, such as "Cell 2:3".
std::string Cell::ToString() const {
    return gameObject()->name;
}

Cell* Cell::GetFallTarget() {
    return FallTargets::GetFallTarget(this);
}
Cell* Cell::GetUpTarget() {
    return FallTargets::GetUpTarget(this);
}
Cell* Cell::GetCombineRollingLogTarget() {
    return FallTargets::GetCombineRollingLogTarget(this);
}
