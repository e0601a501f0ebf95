/*
 * Turns the text of an input script into timed actions and a list of error messages. Lines are
 * split on whitespace and checked one by one; a bad line adds one message and parsing goes on with
 * the next, so actions and errors can both come back from one call. The actions are put in time
 * order only after the last line is read.
 */
#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

namespace {
// The whole word must be the number: from_chars stops at the first character it cannot use, so
// "3x" leaves p before the end and fails. An empty word and a value too large for int fail as
// well.
bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// from_chars also reads "inf" and "nan", hence the isfinite test. A NaN time would break the
// ordering that the sort in ParseInputScript needs.
bool ToSeconds(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= 0;
}
}  // namespace

ScriptParse ParseInputScript(const std::string& text, const std::string& fileName) {
    ScriptParse result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so messages give the line an editor shows.
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string t; words >> t;)
            w.push_back(t);
        if (w.empty() || w[0][0] == '#') continue;
        auto fail = [&](const std::string& msg) {
            result.errors.push_back(fileName + ":" + std::to_string(lineNo) + ": " + msg);
        };
        ScriptAction a;
        a.line = lineNo;
        if (w.size() < 3 || w[0] != "at") {
            fail(
                "expected 'at SECONDS tap X Y', 'at SECONDS card KIND' or 'at SECONDS click PATH'");
            continue;
        }
        if (!ToSeconds(w[1], a.at)) {
            fail("'" + w[1] + "' is not a time in seconds");
            continue;
        }
        if (w[2] == "tap") {
            a.kind = ScriptAction::Kind::Tap;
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
            if (w.size() != 4 || !ToInt(w[3], a.card)) {
                fail("card needs a card kind number");
                continue;
            }
        } else if (w[2] == "click") {
            a.kind = ScriptAction::Kind::Click;
            if (w.size() != 4) {
                fail("click needs one UI path without spaces");
                continue;
            }
            a.path = w[3];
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
