#pragma once

#include <string>
#include <vector>

#include "board/Direction.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "types/ItemEnums.h"

namespace engine {
class TextMesh;
}
class Board;
class Item;
class ItemPanel;

// One square of the board. It holds at most one item and at most one cell panel,
// and precomputes, from its position alone, the areas the special items reach.
class Cell : public engine::Component {
public:
    engine::Ref<engine::TextMesh> LabelText;
    int X = 0;
    int Y = 0;
    ::Board* Board = nullptr;
    bool IsFillingCell = false;
    Cell* FirstCellBelow = nullptr;
    Cell* FirstCellUp = nullptr;

    // Side neighbours: Up, Down, Left, Right (those that exist).
    std::vector<Cell*> Neighbours;
    // Surrounding cells: Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight.
    std::vector<Cell*> Regions;
    // Column X, rows 0 to 7.
    std::vector<Cell*> Comulns;
    // Row Y, columns 0 to 7.
    std::vector<Cell*> Rows;
    // Cubes of one colour, recomputed by updateColor.
    std::vector<Cell*> Colors;
    // The full cross through the cell (15 cells).
    std::vector<Cell*> Rocker_Rockers;
    // The cross plus the 7 by 7 square centred on the cell.
    std::vector<Cell*> Bomb_Bombs;
    // The three columns X-1..X+1 and the three rows Y-1..Y+1.
    std::vector<Cell*> Bomb_Rockers;
    // The whole board, X outer, Y inner.
    std::vector<Cell*> Ball_Balls;
    // Three steps away that way, or as far as the board goes; none at that edge.
    Cell* bomb_RockerUpCell = nullptr;
    Cell* bomb_RockerDownCell = nullptr;
    Cell* bomb_RockerLeftpCell = nullptr;
    Cell* bomb_RockerRightCell = nullptr;

    void Prepare(int x, int y, ::Board* board);
    void UpdateLabel();
    void UpdateNeighbours(::Board* board);
    void updateList(::Board* board);
    void updateColor(ItemColor color);

    // The item in the cell, or none. Setting it keeps both sides of the link in
    // step: the old item lets go of this cell, the new one leaves its old cell.
    ::Item* Item() const;
    void SetItem(::Item* item);
    ::ItemPanel* ItemPanel() const;
    void SetItemPanel(::ItemPanel* panel);
    bool HasItem() const;
    bool HasItemPanel() const;

    Cell* GetNeighbourWithDirection(Direction direction, int xNum = 1, int yNum = 1) const;
    // The neighbour one step away is off the board or holds a Blank.
    bool isEmptyType(Direction direction) const;
    // For the four side directions: the next position that way is off the board.
    bool isNullType(Direction direction) const;

    // "Cell X:Y".
    std::string ToString() const;

    // Destinations of the falls: where this cell's item falls or rises next, and
    // where a multi-cell log anchored here rises (the cell itself when it stays).
    Cell* GetFallTarget();
    Cell* GetUpTarget();
    Cell* GetCombineRollingLogTarget();

private:
    friend class ::Item;
    friend class ::ItemPanel;

    engine::Ref<::Item> item_;
    engine::Ref<::ItemPanel> itemPanel_;
};
