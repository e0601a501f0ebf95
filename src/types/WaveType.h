#pragma once

#include <cstdint>

// Kind of a level's wave: ordinary attackers or one boss. 0 means "no wave yet".
enum class WaveType : std::int32_t { Normal = 1, Boss = 2 };
