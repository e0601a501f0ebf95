#pragma once

class Board;
class Cell;

namespace app {

// The built-in player of headless runs: whenever touch is enabled it taps the
// largest group of same-colour cubes (the first one in row order on a tie), at
// most one tap every `tapInterval` game seconds, like a quick human player.
class AutoPlayer {
public:
    static constexpr float kTapInterval = 0.3f;

    // The cell to tap now, or none.
    Cell* ChooseTap(const Board& board, float now);

    // The largest group's tapped cell on this board, or none when no group of two exists.
    static Cell* BestGroupCell(const Board& board, int* groupSize = nullptr);

private:
    float lastTap_ = -1e9f;
};

}  // namespace app
