// Every shipped level can be won: the greedy built-in player wins it with at least
// one of a few fixed seeds, so no level of the campaign is impossible.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "board/EditorLevelMgr.h"
#include "board/LevelJson.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/GameMgr.h"

namespace {

// Tried in this order until one wins, so a level won with seed 1 costs one run and a level that is
// never won costs six.
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6};

class LevelsWinnableTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
    }
    void TearDown() override { engine::Engine::Reset(); }
};

app::Options Greedy(int level, std::uint64_t seed) {
    app::Options o;
    o.headless = true;
    o.level = level;
    o.seed = seed;
    o.untilEnd = true;
    o.autoplay = true;
    // The path holds the process id and the level but not the seed. The seeds of one level
    // therefore share a directory, and clearing it here gives each of them a fresh save.
    o.dataDir = (std::filesystem::temp_directory_path() /
                 ("cs_winnable_" + std::to_string(::getpid()) + "_" + std::to_string(level)))
                    .string();
    std::filesystem::remove_all(o.dataDir);
    return o;
}

// Plays the level once; the outcome it ended with.
GameMgr::LevelOutcome Play(int level, std::uint64_t seed, std::string& error) {
    engine::Engine::Reset();
    engine::Log::Clear();
    const app::Options o = Greedy(level, seed);
    // Stays None when the session fails to start, so a failed start can't pass for a win.
    GameMgr::LevelOutcome outcome = GameMgr::LevelOutcome::None;
    {
        // The inner block ends the session before the engine is reset and its data directory
        // removed; the outcome has to be read inside it.
        app::HeadlessSession session(o);
        std::ostringstream err;
        if (!session.Start(err)) {
            error = err.str();
        } else {
            while (!session.Finished())
                session.StepFrame();
            if (const GameMgr* gm = GameMgr::getInst()) outcome = gm->levelOutcome;
        }
    }
    engine::Engine::Reset();
    std::filesystem::remove_all(o.dataDir);
    return outcome;
}

TEST_F(LevelsWinnableTest, EveryShippedLevelLoadsValidatesAndIsWonByTheGreedyPlayer) {
    auto old = engine::Resources::Root();
    // The assets root is switched only while the level folder is read, then put back before any
    // level is played.
    engine::Resources::SetRoot(CS_ASSETS_DIR);
    const LevelFolder folder = LevelJson::LoadFolder(EditorLevelMgr::LevelDataPath);
    engine::Resources::SetRoot(old);
    for (const LevelProblem& p : folder.problems)
        ADD_FAILURE() << p.ToString();
    // Stops here on a short or empty folder, since the loop below would pass without playing
    // anything.
    ASSERT_GE(folder.levels.size(), 30u);

    for (const auto& [level, data] : folder.levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        bool won = false;
        std::string error;
        for (std::uint64_t seed : kSeeds) {
            if (Play(level, seed, error) == GameMgr::LevelOutcome::Won) {
                won = true;
                break;
            }
            // Only a failed start fills the error. A plain loss leaves it empty and the next seed
            // gets its turn.
            ASSERT_TRUE(error.empty()) << error;
        }
        EXPECT_TRUE(won) << "the greedy player lost level " << level << " with every seed";
    }
}

}  // namespace
