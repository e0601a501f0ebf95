#pragma once

class Cell;
class Item;

// Where the item of a cell may fall or rise next. Pass-through is read from the
// table record of the item that blocks a cell (`if_pass_through`): 0 lets nothing
// through, 1 everything but colour cubes and special items, 2 only colour cubes and
// special items, 3 everything.
class FallTargets {
public:
    // The next cell down when it is empty; else, through a run of items that let
    // the falling item pass, the first empty cell under them; else `cell` itself.
    // Never more than one gap at a time.
    static Cell* GetFallTarget(Cell* cell);
    // The highest empty cell of the unbroken run of empty cells above `cell`, or
    // `cell` itself when the cell above is off the board or holds an item.
    static Cell* GetUpTarget(Cell* cell);
    // For the multi-cell obstacle in `cell`: the lowest of the rise targets of its
    // parts, when it is above `cell`; else `cell` itself.
    static Cell* GetCombineRollingLogTarget(Cell* cell);

    // Whether an item that blocks a cell with this `if_pass_through` value lets
    // `faller` through.
    static bool LetsThrough(int passThrough, const Item* faller);
};
