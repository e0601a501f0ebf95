#pragma once

class Board;
class Cell;

namespace app {

// The built-in player of headless runs: whenever touch is enabled it makes the best
// move, at most one tap every `tapInterval` game seconds, like a quick human player.
//
// The best move is the one that hits the most board items:
//  - a cube group hits its cubes and the obstacles it touches;
//  - a special item fired alone hits its area;
//  - a combined blast (two rockets, rocket and bomb, two bombs, two balls) hits the
//    combination's area around the tapped cell plus the members gathered into it;
//  - a ball conversion hits the areas of all the bombs it makes, or, for rockets,
//    whose direction is drawn at random, the smaller of the all-columns and all-rows
//    cover; plus the members.
// A special item (or combination) is tapped when it would hit more than the best
// group; the player then waits for the board to settle (nothing falling, no cell
// waiting to be filled) before tapping it, since firing stops the falls until it is
// over and its area is fixed when it is tapped. Every member of a touching group of
// special items is weighed as the tapped cell. Ties go to the first candidate in row
// order (rows from the bottom, X from the left); a group wins ties against special
// items.
class AutoPlayer {
public:
    static constexpr float kTapInterval = 0.3f;

    // The cell to tap now, or none.
    Cell* ChooseTap(const Board& board, float now);

    // The largest group's tapped cell on this board, or none when no group of two exists.
    static Cell* BestGroupCell(const Board& board, int* groupSize = nullptr);
    // The items a tap on this group's cell hits (the group and the obstacles it
    // touches); 0 when it is not a group.
    static int GroupHitCount(const Board& board, Cell* cell);
    // The special item whose tap hits the most items, or none when there is none.
    static Cell* BestSpecialCell(const Board& board, int* hitCount = nullptr);
    // The items a tap on the special item in `cell` hits, as weighed above; 0 when the
    // cell holds no special item.
    static int SpecialHitCount(const Board& board, Cell* cell);
    // Nothing is falling or rising and no cell is waiting to be filled.
    static bool BoardSettled(const Board& board);

private:
    float lastTap_ = -1e9f;
};

}  // namespace app
