#pragma once

#include <ostream>

#include "CommandLine.h"

namespace app {

// Plays the game in a desktop window until the player quits (Esc or closing the
// window) or the options' stop condition, then prints the run's summary line.
// Without a display it says so and plays headless instead: the built-in player on
// the level (level 1 when none is given) for 60 game seconds unless the options
// give another stop. Returns the
// process exit code (2 when no font for the texts is installed).
int RunWindowed(const Options& options, std::ostream& out);

}  // namespace app
