#pragma once

// What may fall through a cell blocked by an item: the `if_pass_through` value of
// the item's table record.
namespace PassThrough {
constexpr int Nothing = 0;
constexpr int NonCubes = 1;
constexpr int CubesAndSpecials = 2;
constexpr int Everything = 3;

// Whether cubes and special items fall through an item with this value.
constexpr bool LetsCubesThrough(int value) {
    return value == CubesAndSpecials || value == Everything;
}
}  // namespace PassThrough
