/*
 * Runs the game headless from scripted input and checks the screens, counters and log lines it
 * ends with. A test fills in the shared options, calls Run to play the session to its last frame,
 * and then reads only the returned state dump. Since the dump shows just the final state, what
 * happened on the way is checked through its log with Logged. Run doesn't reset the engine or
 * clear the save: SetUp does so once per test, and a test that runs more than once must repeat it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// Whole runs from the start screen, driven by clicks on the screens' controls.
class ScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
        options.headless = true;
        // These flows are about the screens around a level; the first level's
        // tutorial (played by the guide tests) would hold it at its steps.
        options.guide = false;
        // The test's name and the process id in the path keep tests from sharing a save, even when
        // they run in parallel processes.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        options.dataDir = (std::filesystem::temp_directory_path() /
                           ("cs_flow_" + std::to_string(::getpid()) + "_" + info->name()))
                              .string();
        std::filesystem::remove_all(options.dataDir);
    }
    // The engine is reset before the save directory is deleted, and the log echo that SetUp turned
    // off is turned on again for later tests.
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(options.dataDir);
    }
    nlohmann::ordered_json Run() {
        app::HeadlessSession session(options);
        std::ostringstream err;
        // EXPECT rather than ASSERT, because gtest's fatal checks can only return from a function
        // that returns void.
        EXPECT_TRUE(session.Start(err)) << err.str();
        while (!session.Finished())
            session.StepFrame();
        // Built while the session is still in scope, as the state it describes belongs to the
        // running game.
        return app::BuildStateDump({options.seed, options.level});
    }
    // Matches a fragment anywhere in a line, so the short "no such control" covers every missed
    // click whatever its path, and a negative check with it proves that all the clicks found their
    // target.
    static bool Logged(const nlohmann::ordered_json& dump, const std::string& fragment) {
        for (const auto& line : dump["log"]) {
            if (line["text"].get<std::string>().find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    app::Options options;
};

TEST_F(ScreenFlowTest, HomeLevelLossAdReviveLossFailureViewAndRestart) {
    options.frames = 16000;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/loss-revive-restart.script";
    const nlohmann::ordered_json dump = Run();
    EXPECT_EQ(dump["screens"], nlohmann::ordered_json::array({"UILT_View/gamePanel"}));
    EXPECT_EQ(dump["result"], "running");
    // A start spends one point: one start leaves 4, as in the pause test below, and the second
    // leaves 3. The ad revive in between costs none.
    EXPECT_EQ(dump["GameMgr"]["engryNum"], 3) << "two starts";
    EXPECT_EQ(dump["GameMgr"]["curTodayAdBuyLifeTime"], 2) << "one ad revive";
    EXPECT_TRUE(Logged(dump, "restart"));
    EXPECT_FALSE(Logged(dump, "no such control"));
}

TEST_F(ScreenFlowTest, AClickOnAMissingControlIsLoggedAndThePauseGoesHome) {
    // Frames are counted at 60 a second, so this is 16 seconds of play.
    options.frames = 60 * 16;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/pause-home.script";
    const nlohmann::ordered_json dump = Run();
    EXPECT_EQ(dump["screens"], nlohmann::ordered_json::array({"UILT_View/startPanel"}));
    EXPECT_EQ(dump["GameMgr"]["engryNum"], 4) << "no energy back";
    EXPECT_TRUE(Logged(dump, "click nowhere/Button: no such control on screen"));
}

TEST_F(ScreenFlowTest, AWinPaysOnNextAndTheStartScreenShowsTheRewardTheWinMadeDue) {
    options.level = 1;
    // Autoplay wins the level while the script handles the screens after it, so the frame count
    // must leave time for both.
    options.autoplay = true;
    options.frames = 1750;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/win-next-home.script";
    const nlohmann::ordered_json dump = Run();
    EXPECT_EQ(dump["result"], "won");
    EXPECT_EQ(dump["screens"], nlohmann::ordered_json::array(
                                   {"UILT_View/startPanel", "UILT_Popout/activityGetPopups"}))
        << "the win streak's first step is due after the win";
    EXPECT_GT(dump["GameMgr"]["CurAllScore"].get<int>(), 0);
    // The save began empty, so the gold held is exactly what this one win paid.
    EXPECT_EQ(dump["GameMgr"]["gold"], dump["GameMgr"]["CurAllScore"]);
    EXPECT_EQ(dump["GameMgr"]["curLevel"], 2);
    EXPECT_TRUE(dump["hud"].is_null());
}

// The script first types 999, which is refused with a log line and changes nothing, and then 3,
// which restarts the game there. That makes two starts, hence an energy of 3.
TEST_F(ScreenFlowTest, TheDeveloperLevelFieldOfThePauseRestartsTheGameInTheLevelTyped) {
    options.frames = 60 * 16;
    options.dev = true;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/pause-change-level.script";
    const nlohmann::ordered_json dump = Run();
    EXPECT_EQ(dump["screens"], nlohmann::ordered_json::array({"UILT_View/gamePanel"}));
    EXPECT_EQ(dump["result"], "running");
    EXPECT_EQ(dump["GameMgr"]["curLevel"], 3);
    EXPECT_EQ(dump["GameMgr"]["isStart"], true);
    EXPECT_EQ(dump["GameMgr"]["engryNum"], 3) << "each start spends a point";
    EXPECT_TRUE(Logged(dump, "PausePopups: no level \"999\" to change to"));
    EXPECT_TRUE(Logged(dump, "debug level change to 3"));
    EXPECT_FALSE(Logged(dump, "no such control"));
    EXPECT_FALSE(Logged(dump, "no such text field"));
}

// Plays the same script as the test above without the developer option. Both the typing and the
// click miss, so the pause popup is still open over level 1 at the end.
TEST_F(ScreenFlowTest, WithoutTheDeveloperOptionThePauseHasNoLevelField) {
    options.frames = 60 * 12;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/pause-change-level.script";
    const nlohmann::ordered_json dump = Run();
    EXPECT_EQ(dump["screens"],
              nlohmann::ordered_json::array({"UILT_View/gamePanel", "UILT_Popout/pausePopups"}));
    EXPECT_EQ(dump["GameMgr"]["curLevel"], 1);
    EXPECT_TRUE(Logged(dump, "type pausePopups/bg/test/InputField: no such text field on screen"));
    EXPECT_TRUE(Logged(dump, "click pausePopups/bg/test/changeLvBtn: no such control on screen"));
}

TEST_F(ScreenFlowTest, APopupClosingTakesNoPressAndLetsThePointerThroughToTheScreenBehind) {
    options.frames = 60 * 12;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/pause-close-twice.script";
    const nlohmann::ordered_json dump = Run();
    EXPECT_EQ(dump["screens"], nlohmann::ordered_json::array({"UILT_View/gamePanel"}));
    EXPECT_EQ(dump["result"], "running");
    EXPECT_TRUE(Logged(dump, "script line 9: click pausePopups/bg/goOnBtn: its popup is closing"));
    EXPECT_FALSE(Logged(dump, "script line 11: click pausePopups/bg/goOnBtn: its popup is closing"))
        << "the new copy, not the closing one, takes the last press";
    EXPECT_FALSE(Logged(dump, "no such control"));
    // Paused from 8 s to about 9 s and for a few frames after 9.1 s: the game runs again.
    EXPECT_GT(dump["gameTime"].get<double>(), 10.5);
}

TEST_F(ScreenFlowTest, TheStartScreensLevelFieldShowsOnlyWithTheDeveloperOption) {
    struct Case {
        bool dev;
        int level;
    };
    for (const Case c : {Case{true, 11}, Case{false, 1}}) {
        SCOPED_TRACE(c.dev ? "--dev" : "without --dev");
        // SetUp covers only the first case. Without a new reset and an empty save, the second
        // would start with the log and progress of the level 11 run.
        engine::Engine::Reset();
        engine::Log::Clear();
        std::filesystem::remove_all(options.dataDir);
        options.frames = 60 * 10;
        options.dev = c.dev;
        options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/start-debug-level.script";
        const nlohmann::ordered_json dump = Run();
        EXPECT_EQ(dump["screens"], nlohmann::ordered_json::array({"UILT_View/gamePanel"}));
        EXPECT_EQ(dump["result"], "running");
        EXPECT_EQ(dump["GameMgr"]["curLevel"], c.level);
        // Level 11 has four waves and four lives, level 1 two waves and five lives.
        EXPECT_EQ(dump["maxWaveCount"], c.dev ? 4 : 2);
        EXPECT_EQ(dump["GameMgr"]["curLifeNum"], c.dev ? 4 : 5);
        // The expected value flips with the option: with it the message must be absent, without it
        // the message must be there, which shows that level 1 started because the typing was
        // refused.
        EXPECT_EQ(Logged(dump, "type startPanel/test/InputField: no such text field on screen"),
                  !c.dev);
        EXPECT_EQ(Logged(dump, "click startPanel/test/Button: no such control on screen"), !c.dev);
    }
}

}  // namespace
