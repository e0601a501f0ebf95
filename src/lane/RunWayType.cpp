/*
 * Checks whether a number is a lane colour and turns a lane colour into its HTML tint string.
 */
#include "lane/RunWayType.h"

// A range test suffices because the enumerators run from Yellow to Green without gaps.
bool IsRunWayType(int value) {
    return value >= static_cast<int>(RunWayType::Yellow) &&
           value <= static_cast<int>(RunWayType::Green);
}

const char* RunWayTint(RunWayType type) {
    switch (type) {
        case RunWayType::Yellow:
            return RunWayColors::yellow;
        case RunWayType::Blue:
            return RunWayColors::blue;
        case RunWayType::Red:
            return RunWayColors::red;
        case RunWayType::Green:
            return RunWayColors::green;
    }
    return "#FFFFFF";
}
