#pragma once

#include <string>
#include <vector>

namespace app {

// One line of a headless input script: "at SECONDS tap X Y", "at SECONDS card KIND"
// or "at SECONDS click UI/PATH". Blank lines and lines starting with '#' are skipped.
struct ScriptAction {
    enum class Kind { Tap, Card, Click };
    double at = 0;  // game seconds since the level started
    Kind kind = Kind::Tap;
    int x = 0, y = 0;  // board cell for a tap
    int card = 0;      // card kind
    std::string path;  // UI path for a click
    int line = 0;      // line number in the file, for messages
};

struct ScriptParse {
    std::vector<ScriptAction> actions;  // sorted by time, file order among equal times
    std::vector<std::string> errors;    // "FILE:LINE: message"
};

ScriptParse ParseInputScript(const std::string& text, const std::string& fileName);

}  // namespace app
