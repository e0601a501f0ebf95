#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "CommandLine.h"

namespace app {

// Plays the options' run headless (1/60 s frames, script, built-in player; 60
// frames of the level or 240 of the start-up when no stop is given) and draws its
// last frame offscreen with SDL's software renderer at
// options.width x options.height pixels. No window or display is needed. False,
// with the reason on `err`, when the run or the drawing cannot start.
bool RenderOffscreen(const Options& options, std::vector<std::uint8_t>& rgba, std::ostream& err);

// RenderOffscreen, then writes the picture to options.screenshotPath and prints the
// run's summary line. Returns the process exit code.
int RunScreenshot(const Options& options, std::ostream& out);

}  // namespace app
