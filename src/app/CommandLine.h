#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    int frames = -1;  // -1: run until quit
    std::string dataDir;
    std::string assetsDir;
    // Level runs.
    int level = 0;  // 0: no level, the start-up flow (the start screen)
    std::vector<int> props;
    std::string scriptPath;
    bool autoplay = false;
    double seconds = -1;  // -1: not given
    bool untilEnd = false;
    std::string dumpPath;
    // Offscreen picture instead of a window.
    std::string screenshotPath;
    // Window size in points, or the screenshot's size in pixels.
    int width = 540, height = 960;
    bool sizeGiven = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
