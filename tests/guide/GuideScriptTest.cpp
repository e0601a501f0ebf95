#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "guide/NoviceGuideMgr.h"
#include "guide/NoviceGuideView.h"
#include "ui/UIMgr.h"
#include "ui/ViewBase.h"

namespace {

app::Options GuideRun(int level, const std::string& dataDir) {
    app::Options o;
    o.headless = true;
    o.level = level;
    o.seed = 7;
    o.untilEnd = true;
    o.autoplay = true;
    o.dataDir = dataDir;
    return o;
}

std::string FreshDataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("cs_guide_" + std::to_string(::getpid()) + "_" + name))
                                .string();
    std::filesystem::remove_all(dir);
    return dir;
}

class GuideScriptTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
    }
    void TearDown() override { engine::Engine::Reset(); }
};

bool Finished(int guide) {
    const GameMgr* gm = GameMgr::getInst();
    return gm && std::find(gm->curGuideFinishLevel.begin(), gm->curGuideFinishLevel.end(), guide) !=
                     gm->curGuideFinishLevel.end();
}

// The built-in player taps only what the finger points at while the guide runs; the
// script reaches its end, the level is won, and the guide is counted as done.
TEST_P(GuideScriptTest, FollowingTheFingerFinishesTheGuideAndWinsTheLevel) {
    const int level = GetParam();
    app::HeadlessSession session(GuideRun(level, FreshDataDir()));
    ASSERT_TRUE(session.Start(std::cerr));
    int stepsSeen = 0;
    std::string lastStep;
    bool stuck = false;
    int frozenFrames = 0;
    while (!session.Finished()) {
        session.StepFrame();
        const NoviceGuideMgr* guide = NoviceGuideMgr::getInst();
        ASSERT_NE(guide, nullptr);
        if (!guide->curStepName.empty() && guide->curStepName != lastStep) {
            lastStep = guide->curStepName;
            ++stepsSeen;
        }
        // The game never stays frozen without a step waiting for its tap.
        frozenFrames = engine::Time::timeScale == 0 ? frozenFrames + 1 : 0;
        if (frozenFrames > 120) {
            stuck = true;
            break;
        }
    }
    EXPECT_FALSE(stuck) << "the game stood still at " << lastStep;
    EXPECT_GE(stepsSeen, level == 1 ? 2 : 3) << "last step " << lastStep;
    EXPECT_TRUE(Finished(level)) << "last step " << lastStep;
    ASSERT_NE(GameMgr::getInst(), nullptr);
    EXPECT_EQ(GameMgr::getInst()->levelOutcome, GameMgr::LevelOutcome::Won)
        << "last step " << lastStep;
}

INSTANTIATE_TEST_SUITE_P(Layouts, GuideScriptTest, ::testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace

namespace {

class GuideEdgeTest : public GuideScriptTest {};

// Runs frames until `done` or the level has run `frames` frames.
template <class Done>
void RunUntil(app::HeadlessSession& session, int frames, Done done) {
    for (int i = 0; i < frames && !session.Finished() && !done(); ++i)
        session.StepFrame();
}

TEST_F(GuideEdgeTest, ALayoutWithoutAScriptStartsNoStepAndKeepsTheOverlayClosed) {
    app::HeadlessSession session(GuideRun(7, FreshDataDir()));
    ASSERT_TRUE(session.Start(std::cerr));
    RunUntil(session, 120, [] { return false; });
    const NoviceGuideMgr* guide = NoviceGuideMgr::getInst();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->runningGuide, 0);
    EXPECT_TRUE(guide->curStepName.empty());
    const NoviceGuideView* view = guide->noviceGuideView.get();
    ASSERT_NE(view, nullptr) << "the overlay is made for every level";
    EXPECT_FALSE(view->IsMaskShown());
    EXPECT_FALSE(view->fingerAnim->activeSelf());
    EXPECT_FALSE(view->tr_DialogMessage->gameObject()->activeSelf());
}

TEST_F(GuideEdgeTest, AFinishedGuideDoesNotRunOnReplay) {
    const std::string dir = FreshDataDir();
    {
        app::HeadlessSession session(GuideRun(1, dir));
        ASSERT_TRUE(session.Start(std::cerr));
        RunUntil(session, 60 * 120, [] { return Finished(1); });
        ASSERT_TRUE(Finished(1));
        // The app goes to the background: the save is written.
        engine::Engine::Get().BroadcastApplicationQuit();
    }
    engine::Engine::Reset();
    engine::Log::Clear();
    app::HeadlessSession replay(GuideRun(1, dir));
    ASSERT_TRUE(replay.Start(std::cerr));
    RunUntil(replay, 60, [] { return false; });
    EXPECT_TRUE(engine::Log::Contains(">>>>>>>>>>>>>> 1 已经完成引导"));
    ASSERT_NE(NoviceGuideMgr::getInst(), nullptr);
    EXPECT_TRUE(NoviceGuideMgr::getInst()->curStepName.empty());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// Script 6 sends one attacker down the first lane; the board stays locked from the
// first step until the life icon is tapped.
TEST_F(GuideEdgeTest, ScriptSixBlocksTheBoardUntilTheLifeIconIsTapped) {
    app::HeadlessSession session(GuideRun(6, FreshDataDir()));
    ASSERT_TRUE(session.Start(std::cerr));
    const NoviceGuideMgr* guide = nullptr;
    RunUntil(session, 600, [&] {
        guide = NoviceGuideMgr::getInst();
        return guide && guide->curStepName == "LevelGuide_6_1";
    });
    ASSERT_EQ(guide->curStepName, "LevelGuide_6_1");
    int lockedFrames = 0;
    bool lifeIconShown = false;
    RunUntil(session, 60 * 120, [&] {
        // The life icon's tap schedules the last step.
        if (lifeIconShown && guide->curStepName != "LevelGuide_6_2") return true;
        lifeIconShown = guide->curStepName == "LevelGuide_6_2";
        EXPECT_FALSE(GameMgr::getInst()->isCanTouch) << "at " << guide->curStepName;
        ++lockedFrames;
        return false;
    });
    EXPECT_TRUE(lifeIconShown);
    EXPECT_TRUE(GameMgr::getInst()->isCanTouch);
    EXPECT_GT(lockedFrames, 60);
    EXPECT_TRUE(engine::Log::Contains(">>>>>>>>>>>>>>>Guide 6_2"));
}

// The card step comes 10 seconds of game time after the special item's tap: a pause in
// between lengthens the wait by as long as it lasts.
TEST_F(GuideEdgeTest, TheCardStepWaitsTenSecondsOfGameTime) {
    for (int pauseFrames : {0, 180}) {
        SCOPED_TRACE(pauseFrames);
        engine::Engine::Reset();
        app::HeadlessSession session(GuideRun(2, FreshDataDir() + std::to_string(pauseFrames)));
        ASSERT_TRUE(session.Start(std::cerr));
        NoviceGuideMgr* guide = nullptr;
        RunUntil(session, 60 * 60, [&] {
            guide = NoviceGuideMgr::getInst();
            return guide && guide->curStepName == "LevelGuide_2_2";
        });
        ASSERT_EQ(guide->curStepName, "LevelGuide_2_2");
        // Wait for the step's tap to be done (the step name is cleared as the next is
        // scheduled).
        RunUntil(session, 60 * 60, [&] { return guide->curStepName.empty(); });
        ASSERT_TRUE(guide->curStepName.empty());
        const double start = engine::Time::time;
        int frames = 0;
        RunUntil(session, 60 * 60, [&] {
            if (frames == 60 && pauseFrames > 0) engine::Time::timeScale = 0;
            if (frames == 60 + pauseFrames) engine::Time::timeScale = 1;
            ++frames;
            return guide->curStepName == "LevelGudie_2_3";
        });
        EXPECT_EQ(guide->curStepName, "LevelGudie_2_3");
        EXPECT_NEAR(engine::Time::time - start, NoviceGuideMgr::kBeforeCardDelay, 0.05);
        EXPECT_NEAR(frames, 600 + pauseFrames, 3);
    }
}

}  // namespace

namespace {

// A script taps the guided cube, then the rocket it leaves, then plays the card the
// step points at: each lands on the overlay's target and the guide is done.
TEST_F(GuideEdgeTest, AScriptTapsTheGuidedTargetsThroughTheOverlay) {
    app::Options o = GuideRun(2, FreshDataDir());
    o.autoplay = false;
    o.untilEnd = false;
    o.seconds = 16;
    o.scriptPath = std::string(CS_TESTS_DIR) + "/guide/level2-guide.script";
    app::HeadlessSession session(o);
    ASSERT_TRUE(session.Start(std::cerr));
    bool sawRocketLook = false;
    while (!session.Finished()) {
        session.StepFrame();
        const NoviceGuideMgr* guide = NoviceGuideMgr::getInst();
        if (guide && guide->curStepName == "LevelGuide_2_1" && guide->IsWaitingClick()) {
            // The dump shows the step and the six guided cubes in their rocket look.
            const auto dump = app::BuildStateDump({o.seed, o.level});
            EXPECT_EQ(dump["GameMgr"]["guideStep"], "LevelGuide_2_1");
            int rocketLooks = 0;
            for (const auto& cell : dump["cells"]) {
                if (cell["item"].is_object() && cell["item"].value("hint", "") == "Six")
                    ++rocketLooks;
            }
            sawRocketLook = rocketLooks >= 6;
        }
    }
    EXPECT_TRUE(sawRocketLook);
    EXPECT_TRUE(engine::Log::Contains("script line 3: card Rocket pressed (1 held)"));
    EXPECT_TRUE(Finished(2));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace

namespace {

// The game runs on and can be touched, with no overlay up and no tap awaited.
void ExpectGameFree(const NoviceGuideMgr& guide) {
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    ASSERT_NE(GameMgr::getInst(), nullptr);
    EXPECT_TRUE(GameMgr::getInst()->isCanTouch);
    EXPECT_FALSE(guide.IsStepShown());
    EXPECT_FALSE(guide.IsWaitingClick());
    const NoviceGuideView* view = guide.noviceGuideView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->fingerAnim->activeSelf());
}

// The player plays the rocket card during the ten seconds before the card step: the
// step finds no card, lets the game run on, closes the overlay, and the guide is done.
TEST_F(GuideEdgeTest, ACardStepWithNoMatchingCardLetsTheGameRunAndClosesTheOverlay) {
    app::Options o = GuideRun(2, FreshDataDir());
    o.autoplay = false;
    o.untilEnd = false;
    o.seconds = 20;
    o.scriptPath = std::string(CS_TESTS_DIR) + "/guide/level2-card-early.script";
    app::HeadlessSession session(o);
    ASSERT_TRUE(session.Start(std::cerr));
    NoviceGuideMgr* guide = nullptr;
    RunUntil(session, 60, [&] { return (guide = NoviceGuideMgr::getInst()) != nullptr; });
    ASSERT_NE(guide, nullptr);
    // The step ends the guide as it runs: its name is in the log, no longer shown.
    RunUntil(session, 60 * 20,
             [] { return engine::Log::Contains("NoviceGuideMgr: LevelGudie_2_3"); });
    ASSERT_TRUE(engine::Log::Contains("NoviceGuideMgr: LevelGudie_2_3")) << "the card step came";
    ASSERT_TRUE(engine::Log::Contains("script line 3: card Rocket pressed"));
    EXPECT_TRUE(engine::Log::Contains("木有卡牌元素拉！！！！Rocket"));
    ExpectGameFree(*guide);
    EXPECT_TRUE(Finished(2));
    EXPECT_EQ(guide->runningGuide, 0);
    // And it stays so.
    RunUntil(session, 60, [] { return false; });
    ExpectGameFree(*guide);
}

// Steps whose target is not there, on layout 7 (a hole at 3:3 and 4:3, where the first
// steps of scripts 1 and 2 point): the step is passed over or the guide ends, and the
// game is never left frozen or untouchable.
struct MissingTarget {
    int guide;
    bool boardLocked;  // as script 6 leaves it from its first step to the life icon's tap
    const char* step;
    const char* logged;
    const char* nextStep;  // the step that follows, or "" when the guide has ended
};

TEST_F(GuideEdgeTest, AStepWhoseTargetIsMissingLeavesTheGameRunning) {
    const MissingTarget cases[] = {
        {1, false, "LevelGuide_1_1", "LevelGuide_1_1 finds no item to tap; skipped",
         "LevelGuide_1_2"},
        {2, false, "LevelGuide_2_2", "LevelGuide_2_2 finds no item to tap; skipped",
         "LevelGudie_2_3"},
        {6, true, "LevelGuide_6_2", "LevelGuide_6_2 ends: no UI target to tap", ""},
        {6, false, "LevelGuide_6_3", "NoviceGuideMgr: guide 6 finished", ""},
    };
    for (const MissingTarget& c : cases) {
        SCOPED_TRACE(c.step);
        engine::Engine::Reset();
        engine::Log::Clear();
        app::Options o = GuideRun(7, FreshDataDir() + c.step);
        o.autoplay = false;
        o.untilEnd = false;
        o.seconds = 30;
        app::HeadlessSession session(o);
        ASSERT_TRUE(session.Start(std::cerr));
        RunUntil(session, 120, [] { return false; });
        NoviceGuideMgr* guide = NoviceGuideMgr::getInst();
        GameMgr* gm = GameMgr::getInst();
        ASSERT_TRUE(guide && gm);
        // The script's own state at that step: running, the board locked where script
        // 6 locks it; for the life icon's step, the icon gone from the HUD.
        guide->runningGuide = c.guide;
        gm->isCanTouch = !c.boardLocked;
        if (c.boardLocked) {
            UIMgr* ui = UIMgr::getInst();
            ViewBase* hud = ui ? ui->GamePanel() : nullptr;
            ASSERT_NE(hud, nullptr);
            engine::Transform* icon = hud->transform()->Find("bg/up/lifeIcon");
            ASSERT_NE(icon, nullptr);
            engine::DestroyImmediate(icon->gameObject());
        }
        ASSERT_TRUE(guide->RunStep(c.step));
        EXPECT_TRUE(engine::Log::Contains(c.logged));
        ExpectGameFree(*guide);
        if (*c.nextStep) {
            const std::string next = std::string("NoviceGuideMgr: ") + c.nextStep;
            RunUntil(session, 60 * 15, [&] { return engine::Log::Contains(next); });
            EXPECT_TRUE(engine::Log::Contains(next)) << "the guide moved on";
        } else {
            EXPECT_EQ(guide->runningGuide, 0);
            EXPECT_TRUE(guide->curStepName.empty());
            RunUntil(session, 60, [] { return false; });
            ExpectGameFree(*guide);
        }
    }
}

}  // namespace
