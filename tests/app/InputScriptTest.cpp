/*
 * Feeds short scripts to ParseInputScript as text and checks the actions and errors that come back
 * together. Each bad line gives one error that begins with the file name and line number, while
 * the good lines around it still become actions. The second argument is the name used in those
 * errors; the parser gets the script itself as a string.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/InputScript.h"

using app::ParseInputScript;
using app::ScriptAction;

TEST(InputScriptTest, ReadsActionsInTimeOrder) {
    // The card line is written later but is due at 1, so it comes first. The tap and the click are
    // both due at 2.5 and must keep their written order. The card line also ends in \r\n, and the
    // \r must not become part of the card's name.
    auto r = ParseInputScript(
        "# warm-up\n"
        "at 2.5 tap 3 4\n"
        "\n"
        "at 1 card Rocket_Bomb\r\n"
        "at 2.5 click UI/gamePanel/pauseBtn\n",
        "s.txt");
    // The message is built only when the check fails, and then errors[0] exists.
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    ASSERT_EQ(r.actions.size(), 3u);
    EXPECT_EQ(r.actions[0].kind, ScriptAction::Kind::Card);
    EXPECT_EQ(r.actions[0].card, SkillCardType::Rocket_Bomb);
    EXPECT_EQ(r.actions[1].kind, ScriptAction::Kind::Tap);
    EXPECT_EQ(r.actions[1].x, 3);
    EXPECT_EQ(r.actions[1].y, 4);
    EXPECT_DOUBLE_EQ(r.actions[1].at, 2.5);
    EXPECT_EQ(r.actions[2].path, "UI/gamePanel/pauseBtn");
}

TEST(InputScriptTest, ReportsEveryBadLineWithFileAndLine) {
    // One fault per line: a time that isn't a number, column 8 when the last is 7, a missing y, a
    // negative time, an unknown action and a missing "at". The seventh line is good and must
    // survive them.
    auto r = ParseInputScript(
        "at x tap 1 1\n"
        "at 1 tap 8 0\n"
        "at 1 tap 1\n"
        "at -1 tap 1 1\n"
        "at 1 jump\n"
        "tap 1 1\n"
        "at 1 tap 2 2\n",
        "bad.txt");
    EXPECT_EQ(r.actions.size(), 1u);
    ASSERT_EQ(r.errors.size(), 6u);
    EXPECT_EQ(r.errors[0].rfind("bad.txt:1: ", 0), 0u) << r.errors[0];
    EXPECT_NE(r.errors[1].find("outside"), std::string::npos);
    EXPECT_EQ(r.errors[5].rfind("bad.txt:6: ", 0), 0u) << r.errors[5];
}

TEST(InputScriptTest, ACardLineNamesOneCardKind) {
    // Only the first line names a card kind. A number, two unaccepted names and a second word are
    // refused.
    auto r = ParseInputScript(
        "at 1 card Ball_Ball\n"
        "at 1 card 2\n"
        "at 1 card Rockets\n"
        "at 1 card MutilplySkill\n"
        "at 1 card Bomb Bomb\n",
        "cards.txt");
    ASSERT_EQ(r.actions.size(), 1u);
    EXPECT_EQ(r.actions[0].card, SkillCardType::Ball_Ball);
    ASSERT_EQ(r.errors.size(), 4u);
    EXPECT_EQ(r.errors[0].rfind("cards.txt:2: ", 0), 0u) << r.errors[0];
    EXPECT_NE(r.errors[1].find("Rocket_Bomb"), std::string::npos) << "the message lists the kinds";
}

TEST(InputScriptTest, ATypeLineNamesAFieldAndOneWord) {
    auto r = ParseInputScript(
        "at 2 type pausePopups/bg/test/InputField 12\n"
        "at 3 type pausePopups/bg/test/InputField\n"
        "at 4 type pausePopups/bg/test/InputField 1 2\n",
        "type.txt");
    ASSERT_EQ(r.actions.size(), 1u);
    EXPECT_EQ(r.actions[0].kind, ScriptAction::Kind::Type);
    EXPECT_EQ(r.actions[0].path, "pausePopups/bg/test/InputField");
    // The typed word stays text, even when it looks like a number.
    EXPECT_EQ(r.actions[0].text, "12");
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].rfind("type.txt:2: type needs", 0), 0u) << r.errors[0];
    EXPECT_EQ(r.errors[1].rfind("type.txt:3: ", 0), 0u) << r.errors[1];
}

TEST(InputScriptTest, ACommentMayFollowAnAction) {
    auto r = ParseInputScript(
        "at 1.5 tap 3 4     # finger down\n"
        "at 2 tap 1 1#no space\n"
        "   # indented comment\n"
        "at 3 tap 9 9 # still checked\n",
        "c.txt");
    ASSERT_EQ(r.actions.size(), 2u);
    EXPECT_EQ(r.actions[0].x, 3);
    EXPECT_EQ(r.actions[1].y, 1);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].rfind("c.txt:4: ", 0), 0u) << r.errors[0];
}

// The README's script lines (indented, starting "at ") parse as printed.
TEST(InputScriptTest, TheReadmesScriptLinesParse) {
    std::ifstream in(std::string(CS_TESTS_DIR) + "/../README.md");
    ASSERT_TRUE(in);
    std::string script, line;
    while (std::getline(in, line)) {
        // Matches only lines indented by exactly four spaces. They are collected with their
        // indentation, so the parser must accept leading spaces. Line numbers in an error count
        // the collected lines, not those of the README.
        if (line.rfind("    at ", 0) == 0) script += line + "\n";
    }
    // An empty script has no errors, so without this check the test would say nothing once the
    // README's indentation changed.
    ASSERT_FALSE(script.empty()) << "the README shows no script line";
    auto r = ParseInputScript(script, "README.md");
    EXPECT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_FALSE(r.actions.empty());
}

// A dump line names a file beside the run's dump, so its name holds no folder, dot or
// space; a click path may hold spaces (object names do).
TEST(InputScriptTest, DumpNamesAreFileSafeAndClickPathsMayHoldSpaces) {
    auto r = ParseInputScript(
        "at 5 dump won-1_a\n"
        "at 6 click Canvas/Dropdown List/Item 1\n"
        "at 7 dump ../up\n"
        "at 7 dump a.b\n"
        "at 7 dump\n"
        "at 7 dump two words\n"
        "at 7 click\n",
        "d.txt");
    ASSERT_EQ(r.actions.size(), 2u);
    // A dump's name is kept in path, the same field that holds a click's target.
    EXPECT_EQ(r.actions[0].kind, ScriptAction::Kind::Dump);
    EXPECT_EQ(r.actions[0].path, "won-1_a");
    EXPECT_EQ(r.actions[1].path, "Canvas/Dropdown List/Item 1");
    ASSERT_EQ(r.errors.size(), 5u);
    EXPECT_EQ(r.errors[0].rfind("d.txt:3: ", 0), 0u) << r.errors[0];
    EXPECT_EQ(r.errors[4].rfind("d.txt:7: ", 0), 0u) << r.errors[4];
}
