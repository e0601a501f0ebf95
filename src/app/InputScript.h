#pragma once

#include <string>
#include <vector>

#include "types/SkillCardType.h"

namespace app {

// One line of a headless input script: "at SECONDS tap X Y", "at SECONDS card KIND"
// (KIND the card's name, e.g. Rocket_Bomb), "at SECONDS click UI/PATH" or
// "at SECONDS dump NAME" (the state at that moment, written beside the run's --dump
// file; NAME of letters, digits, '-' and '_'), "at SECONDS type UI/PATH TEXT" (TEXT
// one word, written into a text field). '#' starts a comment (a whole line or after
// an action); blank lines are skipped.
struct ScriptAction {
    // Paint, Erase, Undo, Redo and Save are the level editor's (--editor).
    enum class Kind { Tap, Card, Click, Dump, Type, Paint, Erase, Undo, Redo, Save };
    double at = 0;  // game seconds since the level started
    Kind kind = Kind::Tap;
    int x = 0, y = 0;                          // board cell for a tap
    SkillCardType card = SkillCardType::None;  // card kind
    std::string path;      // UI path for a click or type, name for a dump, piece for a paint
    std::string text;      // what a type writes
    bool confirm = false;  // "save confirm": save in spite of problems
    int line = 0;          // line number in the file, for messages
};

// True for the level editor's lines.
bool IsEditorAction(ScriptAction::Kind kind);

struct ScriptParse {
    std::vector<ScriptAction> actions;  // sorted by time, file order among equal times
    std::vector<std::string> errors;    // "FILE:LINE: message"
};

ScriptParse ParseInputScript(const std::string& text, const std::string& fileName);

}  // namespace app
