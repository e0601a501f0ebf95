#pragma once

#include <ostream>

#include "CommandLine.h"

namespace app {

// Sets the engine up from the options (resource root, data directory, seed),
// registers the scenes and loads "Loading".
void Boot(const Options& options);

// Runs the game without a window for options.frames frames and prints one
// summary line. Returns the process exit code.
int RunHeadless(const Options& options, std::ostream& out);

}  // namespace app
