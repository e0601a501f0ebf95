#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;  // --version: print the version and stop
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
    bool casualBot = false;  // --bot casual: the built-in player plays like a relaxed human
    // False: the level is played without its tutorial script.
    bool guide = true;
    double seconds = -1;  // -1: not given
    bool untilEnd = false;
    std::string dumpPath;
    // Offscreen picture instead of a window.
    std::string screenshotPath;
    // A home screen opened on the start screen before the picture (ScreenOpener).
    std::string openScreen;
    // Window size in points, or the screenshot's size in pixels.
    int width = 540, height = 960;
    bool sizeGiven = false;
    // The clock's start, seconds since 0001-01-01 00:00 (--now); headless and
    // screenshot runs start from kDefaultNow without it.
    std::int64_t now = 0;
    bool nowGiven = false;
    // Info lines on the terminal too, not only in the log file.
    bool verbose = false;
    // The desktop ad network's answer: "reward", "close", "fail" or "panel"; empty:
    // the panel in a window, "reward" otherwise.
    std::string ads;
    // Developer option: the start screen's debug level field.
    bool dev = false;

    // --- Recorded plays and the level editor ---
    // --record FILE: what the player does, written as an input script.
    std::string recordPath;
    // --editor N: the level editor on level N's layout; --level-dir DIR: where it
    // reads and saves LevelN.json (empty: see EditorLevelDir).
    int editorLevel = 0;
    std::string levelDir;
};

// 2025-01-01 00:00:00 as seconds since 0001-01-01 00:00.
inline constexpr std::int64_t kDefaultNow = 63871286400;
// --seconds beyond one game day is a slip, not a run.
inline constexpr double kLongestSeconds = 86400;

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// "cubesiege VERSION", the line --version prints.
std::string VersionText();

// The game's own resource tree: the installed one beside the program
// (PREFIX/share/cubesiege/assets for PREFIX/bin/cubesiege) when there is one, else
// the source tree the program was built from.
std::string GameAssetsDir();

// Checks the paths the options name: --assets an existing folder, --script an
// existing file, --data-dir a folder (made when missing, inside an existing one).
// An empty text when they are fine, else the message naming the option and path.
std::string CheckPaths(const Options& options);

// Reads "YYYY-MM-DDTHH:MM:SS" (years 1 to 9999) as seconds since 0001-01-01 00:00.
std::optional<std::int64_t> ParseInstant(const std::string& text);

}  // namespace app
