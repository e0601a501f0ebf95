#pragma once

#include <cstdint>
#include <vector>

class Board;
class Cell;
class Item;

// How the cells a special item hits show their hit. The hits themselves land at the
// times the board gives them; these looks only follow the flying pieces, so that a
// cell bursts the moment a rocket passes it rather than with every other cell later.
namespace hit_looks {

// The flight effect: a flash on the cell's item and, for an item the hit will
// remove, its burst now and its picture shrinking away. The item stays on the board
// until its hit; an item shown burst leaves no second burst then.
void BurstOnPass(Item& item);

// The cells of board lines swept by one flying piece. `column` lines run along y
// (index = x), row lines along x (index = y). Each cell bursts once.
class LineSweep {
public:
    void Reset() { done_ = 0; }
    // The piece flew from `origin` to `reached` along the lines' axis (world
    // coordinates); every cell of lines [first, last] between the two bursts.
    // `self` (the firing item) is passed over.
    void Advance(const Board& board, bool column, int first, int last, float origin, float reached,
                 const Item* self);

private:
    std::uint64_t done_ = 0;
};

// A brief light over each cell of `cells` that holds a real cell of the board (holes
// get none), made as children of `owner`, so they go with it. They fade out
// over `seconds`, the time left to the hit they show.
void FlashCells(Item& owner, const std::vector<Cell*>& cells, float seconds);

}  // namespace hit_looks
