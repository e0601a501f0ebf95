#pragma once

#include <cstdint>

// Neighbour directions on the grid; Up is towards row 7.
enum class Direction : std::int32_t {
    None = -1,
    Up = 0,
    UpRight = 1,
    Right = 2,
    DownRight = 3,
    Down = 4,
    DownLeft = 5,
    Left = 6,
    UpLeft = 7,
};
