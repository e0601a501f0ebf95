#pragma once

#include <cstdint>

// The colour of a lane. Decoration only: no rule of the game depends on it.
enum class RunWayType : std::int32_t {
    Yellow = 0,
    Blue = 1,
    Red = 2,
    Green = 3,
};

// The game's colour constants (HTML colour strings).
struct RunWayColors {
    static constexpr const char* yellow = "#F4FF12";
    static constexpr const char* blue = "#12FFE6";
    static constexpr const char* red = "#FF5012";
    static constexpr const char* green = "#12FF19";
    // Tints an attacker while it is slowed.
    static constexpr const char* slowlyBlue = "#0087FF";
};

// True for the four values above.
bool IsRunWayType(int value);

// The tint of a lane of that colour; "#FFFFFF" for an undefined value.
const char* RunWayTint(RunWayType type);
