/*
 * Turns the text of an input script into a list of actions sorted by time and a list of error
 * messages. ParseInputScript takes one line at a time: it cuts the comment, splits the rest into
 * words, reads the time, and lets the third word pick the branch that checks the arguments. A line
 * that fails adds one message and no action, and parsing goes on, so a single pass reports the bad
 * lines together. The small helpers above it do the strict conversions and supply the names used
 * in the messages.
 */
#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "board/LevelEditModel.h"

namespace app {

namespace {
// The whole string must be the number: "3x", "+3", an empty string and a value too big for int are
// all refused. "-1" does convert, so callers check the range themselves.
bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The card kinds a script may name.
constexpr SkillCardType kCardKinds[] = {
    SkillCardType::Rocket,        SkillCardType::Ball,        SkillCardType::Bomb,
    SkillCardType::Rocket_Rocket, SkillCardType::Rocket_Ball, SkillCardType::Rocket_Bomb,
    SkillCardType::Bomb_Ball,     SkillCardType::Bomb_Bomb,   SkillCardType::Ball_Ball,
};

// Compares with the exact, case-sensitive name from ToString. `out` is left as it was when nothing
// matches.
bool ToCardKind(const std::string& s, SkillCardType& out) {
    for (SkillCardType kind : kCardKinds) {
        if (s == ToString(kind)) {
            out = kind;
            return true;
        }
    }
    return false;
}

// Built from the table that ToCardKind searches, so the error message lists exactly the kinds that
// are accepted.
std::string CardKindNames() {
    std::string names;
    for (SkillCardType kind : kCardKinds)
        names += (names.empty() ? "" : ", ") + std::string(ToString(kind));
    return names;
}

// A step dump's name becomes part of a file name: no folders, no dots, no spaces.
bool IsDumpName(const std::string& s) {
    // The empty name is refused here because the loop below would let it through.
    if (s.empty() || s.size() > 64) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// from_chars also reads "inf" and "nan", so the finite check is needed: a NaN time would break the
// ordering the final sort relies on. Exponents are fine, "1e3" is 1000 seconds.
bool ToSeconds(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= 0;
}
}  // namespace

// The list is kept by hand: a new editor kind that is not added here counts as an ordinary game
// action.
bool IsEditorAction(ScriptAction::Kind kind) {
    return kind == ScriptAction::Kind::Paint || kind == ScriptAction::Kind::Erase ||
           kind == ScriptAction::Kind::Undo || kind == ScriptAction::Kind::Redo ||
           kind == ScriptAction::Kind::Save;
}

ScriptParse ParseInputScript(const std::string& text, const std::string& fileName) {
    ScriptParse result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before any line is skipped, so messages and ScriptAction::line match the file
        // even after blank and comment lines.
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // '#' starts a comment, at the start of a line or after an action.
        if (std::size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string t; words >> t;)
            w.push_back(t);
        if (w.empty()) continue;
        // Only records the message; each caller must follow it with `continue`, or the half-filled
        // action would reach the list.
        auto fail = [&](const std::string& msg) {
            result.errors.push_back(fileName + ":" + std::to_string(lineNo) + ": " + msg);
        };
        // A fresh action for each line, so nothing carries over from the line before.
        ScriptAction a;
        a.line = lineNo;
        // Three words is the shortest valid line ("at 2 undo"). The size test comes first because
        // w[0] to w[2] are read without further checks from here on.
        if (w.size() < 3 || w[0] != "at") {
            fail(
                "expected 'at SECONDS tap X Y', 'at SECONDS card KIND', 'at SECONDS click PATH' or "
                "'at SECONDS dump NAME', 'at SECONDS type PATH TEXT' (the editor: paint X Y KIND, "
                "erase X Y, undo, redo, save)");
            continue;
        }
        if (!ToSeconds(w[1], a.at)) {
            fail("'" + w[1] + "' is not a time in seconds");
            continue;
        }
        if (w[2] == "tap") {
            a.kind = ScriptAction::Kind::Tap;
            // The count is tested before w[3] and w[4] are touched; the same order is kept in the
            // branches below.
            if (w.size() != 5 || !ToInt(w[3], a.x) || !ToInt(w[4], a.y)) {
                fail("tap needs two whole numbers: X Y");
                continue;
            }
            if (a.x < 0 || a.x > 7 || a.y < 0 || a.y > 7) {
                fail("tap " + w[3] + " " + w[4] + " is outside the 8x8 board");
                continue;
            }
        } else if (w[2] == "card") {
            a.kind = ScriptAction::Kind::Card;
            if (w.size() != 4 || !ToCardKind(w[3], a.card)) {
                fail("card needs one card kind: " + CardKindNames());
                continue;
            }
        } else if (w[2] == "click") {
            a.kind = ScriptAction::Kind::Click;
            if (w.size() < 4) {
                fail("click needs a UI path");
                continue;
            }
            // Object names may hold spaces ("Dropdown List/Item 1"): the path is the rest
            // of the line, its words one space apart.
            a.path = w[3];
            // "click Dropdown List/Item 1" arrives as three words after the action and is joined
            // again to "Dropdown List/Item 1". Several spaces in a row become one.
            for (std::size_t i = 4; i < w.size(); ++i)
                a.path += " " + w[i];
        } else if (w[2] == "dump") {
            a.kind = ScriptAction::Kind::Dump;
            if (w.size() != 4 || !IsDumpName(w[3])) {
                fail("dump needs one name of letters, digits, '-' and '_' (at most 64)");
                continue;
            }
            a.path = w[3];
        } else if (w[2] == "type") {
            a.kind = ScriptAction::Kind::Type;
            // Unlike click, the path here is a single word, because the word after it is the text:
            // a path with a space gives six words and is refused.
            if (w.size() != 5) {
                fail("type needs a UI path and one word of text, without spaces");
                continue;
            }
            a.path = w[3];
            a.text = w[4];
        } else if (w[2] == "paint") {  // the level editor's lines from here
            a.kind = ScriptAction::Kind::Paint;
            if (w.size() != 6 || !ToInt(w[3], a.x) || !ToInt(w[4], a.y)) {
                fail("paint needs a cell and a kind: X Y KIND");
                continue;
            }
            // The name is only checked here; the action keeps it as text in `path`. This comes
            // before the range check, so a line with both mistakes reports the kind alone.
            if (!LevelEditModel::BrushOfName(w[5])) {
                fail("'" + w[5] +
                     "' is not a piece or panel of a level: " + LevelEditModel::KindNames());
                continue;
            }
            a.path = w[5];
            if (a.x < 0 || a.x > 7 || a.y < 0 || a.y > 7) {
                fail("paint " + w[3] + " " + w[4] + " is outside the 8x8 board");
                continue;
            }
        } else if (w[2] == "erase") {
            a.kind = ScriptAction::Kind::Erase;
            if (w.size() != 5 || !ToInt(w[3], a.x) || !ToInt(w[4], a.y)) {
                fail("erase needs two whole numbers: X Y");
                continue;
            }
            if (a.x < 0 || a.x > 7 || a.y < 0 || a.y > 7) {
                fail("erase " + w[3] + " " + w[4] + " is outside the 8x8 board");
                continue;
            }
        } else if (w[2] == "undo" || w[2] == "redo") {
            a.kind = w[2] == "undo" ? ScriptAction::Kind::Undo : ScriptAction::Kind::Redo;
            if (w.size() != 3) {
                fail(w[2] + " takes nothing more");
                continue;
            }
        } else if (w[2] == "save") {
            a.kind = ScriptAction::Kind::Save;
            // A fourth word is accepted only when it is "confirm", so the word count alone decides
            // the flag below.
            if (w.size() > 4 || (w.size() == 4 && w[3] != "confirm")) {
                fail("save takes nothing more, or 'confirm' to save a level with problems");
                continue;
            }
            a.confirm = w.size() == 4;
        } else {
            fail("unknown action '" + w[2] + "'");
            continue;
        }
        result.actions.push_back(a);
    }
    std::stable_sort(result.actions.begin(), result.actions.end(),
                     [](const ScriptAction& l, const ScriptAction& r) { return l.at < r.at; });
    return result;
}

}  // namespace app
