/*
 * Checks that ParseInputScript turns script text into actions sorted by time, and that a bad line
 * becomes a message while a good line after it still gives its action.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"

using app::ParseInputScript;
using app::ScriptAction;

TEST(InputScriptTest, ReadsActionsInTimeOrder) {
    // The card at 1 is written after the tap at 2.5 yet comes out first, while the two actions at
    // 2.5 keep their written order.
    auto r = ParseInputScript(
        "# warm-up\n"
        "at 2.5 tap 3 4\n"
        "\n"
        "at 1 card 2\r\n"
        "at 2.5 click UI/gamePanel/pauseBtn\n",
        "s.txt");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    ASSERT_EQ(r.actions.size(), 3u);
    EXPECT_EQ(r.actions[0].kind, ScriptAction::Kind::Card);
    EXPECT_EQ(r.actions[0].card, 2);
    EXPECT_EQ(r.actions[1].kind, ScriptAction::Kind::Tap);
    EXPECT_EQ(r.actions[1].x, 3);
    EXPECT_EQ(r.actions[1].y, 4);
    EXPECT_DOUBLE_EQ(r.actions[1].at, 2.5);
    EXPECT_EQ(r.actions[2].path, "UI/gamePanel/pauseBtn");
}

TEST(InputScriptTest, ReportsEveryBadLineWithFileAndLine) {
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
    // Messages follow line order, so errors[1] belongs to the tap at column 8, one past the last
    // column.
    ASSERT_EQ(r.errors.size(), 6u);
    EXPECT_EQ(r.errors[0].rfind("bad.txt:1: ", 0), 0u) << r.errors[0];
    EXPECT_NE(r.errors[1].find("outside"), std::string::npos);
    EXPECT_EQ(r.errors[5].rfind("bad.txt:6: ", 0), 0u) << r.errors[5];
}
