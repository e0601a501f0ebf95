/*
 * Plays the guides of levels 1, 2 and 6 in headless sessions fed by script files and checks that
 * their steps come in order and end. SetUp prepares the shared options, and a test must add its
 * level, length and script before it calls Play. Play steps the session, samples the state dump as
 * it goes and returns the steps it saw with the final dump. The tests then compare these, the
 * engine's time scale and the log, which SetUp cleared so that its lines belong to this run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

// The tutorial driven by script lines only (no built-in player): every step is
// reached, shown waiting for its tap, and passed by the line aimed at its target.
class GuideClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        options.headless = true;
        options.seed = 3;
        // The process id and the test name keep tests that run side by side out of each other's
        // folder. Removing what is there makes the run begin without a save.
        options.dataDir = (std::filesystem::temp_directory_path() /
                           ("cs_guideclick_" + std::to_string(::getpid()) + "_" + info->name()))
                              .string();
        std::filesystem::remove_all(options.dataDir);
    }
    void TearDown() override {
        engine::Engine::Reset();
        // Echo is a global setting, so it is turned on again for the tests that follow.
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(options.dataDir);
    }

    // One stretch of samples showing the same step. sawWaiting stays true once a single sample
    // found the guide waiting for a click.
    struct Step {
        std::string name;
        bool sawWaiting = false;
    };

    // Plays the run, reading the dump every tenth of a second; returns the guide steps
    // in the order the dump showed them, and the last dump.
    std::vector<Step> Play(nlohmann::ordered_json& last) {
        app::HeadlessSession session(options);
        std::ostringstream err;
        EXPECT_TRUE(session.Start(err)) << err.str();
        std::vector<Step> steps;
        int frame = 0;
        while (!session.Finished()) {
            session.StepFrame();
            // Samples fall on frames 6, 12, 18 and so on. A step shown only on frames 7 to 11
            // would not be recorded.
            if (++frame % 6 != 0) continue;
            const auto dump = app::BuildStateDump({options.seed, options.level});
            const std::string step = dump["GameMgr"]["guideStep"].get<std::string>();
            // An empty name means no step is showing and adds nothing. Samples A, A, empty, A give
            // one entry, while A, B, A give three.
            if (!step.empty() && (steps.empty() || steps.back().name != step))
                steps.push_back({step});
            // The lines above have made the last entry the current step, so back() is valid and is
            // the right one to mark.
            if (!step.empty() && dump["GameMgr"]["guideWaitingClick"].get<bool>())
                steps.back().sawWaiting = true;
        }
        // The last frame need not be a sampled one, so the end state is read again while the
        // session still exists.
        last = app::BuildStateDump({options.seed, options.level});
        return steps;
    }

    static std::vector<std::string> Names(const std::vector<Step>& steps) {
        std::vector<std::string> names;
        for (const Step& s : steps)
            names.push_back(s.name);
        return names;
    }
    // The finished guides are listed by number, and the tests pass the number of their level.
    static bool Finished(const nlohmann::ordered_json& dump, int guide) {
        const auto& done = dump["GameMgr"]["curGuideFinishLevel"];
        return std::find(done.begin(), done.end(), guide) != done.end();
    }

    app::Options options;
};

TEST_F(GuideClickTest, GuideOneByATapOnTheCubeAndAClickOnTheDialoguesCloseButton) {
    options.level = 1;
    options.seconds = 6;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/guide1-click.script";
    nlohmann::ordered_json dump;
    const std::vector<Step> steps = Play(dump);
    EXPECT_EQ(Names(steps), (std::vector<std::string>{"LevelGuide_1_1", "LevelGuide_1_2"}));
    for (const Step& s : steps)
        EXPECT_TRUE(s.sawWaiting) << s.name << " never waited for its tap";
    EXPECT_TRUE(Finished(dump, 1));
    EXPECT_EQ(dump["GameMgr"]["guideStep"], "");
    EXPECT_FALSE(dump["GameMgr"]["guideWaitingClick"].get<bool>());
    // The engine is reset only in TearDown, so this still reads the scale the run ended with.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The pause button lay under the dimming: the press was made and caught there.
    EXPECT_TRUE(engine::Log::Contains("script line 4: click gamePanel/bg/up/PauseButton"));
    for (const auto& screen : dump["screens"])
        EXPECT_EQ(screen.get<std::string>().find("pausePopups"), std::string::npos) << screen;
    EXPECT_TRUE(engine::Log::Contains(
        "script line 6: click NoviceGuidePanel/Go_Tips/Tr_TextTip/Btn_Close"));
    // The six seconds end before the level is won or lost.
    EXPECT_EQ(dump["result"], "running");
}

TEST_F(GuideClickTest, GuideTwoThroughTheOverlaysButtonOverTheRocketAndTheCard) {
    options.level = 2;
    options.seconds = 18;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/guide2-click.script";
    nlohmann::ordered_json dump;
    const std::vector<Step> steps = Play(dump);
    // The third name is spelled differently from the others. The comparison is exact, so it has to
    // stay as the dump gives it.
    EXPECT_EQ(Names(steps),
              (std::vector<std::string>{"LevelGuide_2_1", "LevelGuide_2_2", "LevelGudie_2_3"}));
    for (const Step& s : steps)
        EXPECT_TRUE(s.sawWaiting) << s.name << " never waited for its tap";
    EXPECT_TRUE(Finished(dump, 2));
    EXPECT_EQ(dump["GameMgr"]["guideStep"], "");
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The card step pressed the card: the Rocket card was played and its stack spent.
    EXPECT_TRUE(engine::Log::Contains("script line 6: click NoviceGuidePanel/Btn_Guide"));
    // An empty array means no stack of any kind is left in the hand.
    EXPECT_EQ(dump["hud"]["hand"], nlohmann::ordered_json::array());
}

TEST_F(GuideClickTest, GuideSixByAClickOnTheLifeIconAndATapOnTheTurnedCell) {
    options.level = 6;
    options.seconds = 13;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/guide6-click.script";
    nlohmann::ordered_json dump;
    const std::vector<Step> steps = Play(dump);
    EXPECT_EQ(Names(steps),
              (std::vector<std::string>{"LevelGuide_6_1", "LevelGuide_6_2", "LevelGuide_6_3"}));
    // A failed comparison of names does not stop the test, so the size is checked before indexing.
    // The first step is not required to have waited.
    EXPECT_TRUE(steps.size() > 1 && steps[1].sawWaiting);
    EXPECT_TRUE(steps.size() > 2 && steps[2].sawWaiting);
    EXPECT_TRUE(Finished(dump, 6));
    // Once the guide is over, the board has to accept touches again.
    EXPECT_TRUE(dump["GameMgr"]["isCanTouch"].get<bool>());
    EXPECT_TRUE(engine::Log::Contains("script line 3: click gamePanel/bg/up/lifeIcon"));
}

}  // namespace
