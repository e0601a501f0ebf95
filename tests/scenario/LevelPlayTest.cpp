#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include <fstream>
#include "app/HeadlessRun.h"
#include "app/StateDump.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/EditorLevelMgr.h"
#include "board/FallManager.h"
#include "board/Level.h"
#include "board/items/Item.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/BullectSpawner.h"
#include "lane/RunWayPanel.h"
#include "support/LaneInvariants.h"

namespace {

app::Options LevelRun(int level, std::uint64_t seed, double seconds) {
    app::Options o;
    o.headless = true;
    o.level = level;
    o.seed = seed;
    o.seconds = seconds;
    o.autoplay = true;
    // CTest runs tests in parallel processes: each keeps its save apart.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    o.dataDir = (std::filesystem::temp_directory_path() /
                 ("cs_scenario_" + std::to_string(::getpid()) + "_" + info->name()))
                    .string();
    std::filesystem::remove_all(o.dataDir);
    return o;
}

Board* CurrentBoard() {
    GameMgr* mgr = GameMgr::getInst();
    Level* level = mgr ? mgr->level.get() : nullptr;
    return level ? level->board.get() : nullptr;
}

class LevelPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
    }
    void TearDown() override { engine::Engine::Reset(); }
};

// Every item in a cell names that cell, and every board item that names a cell is
// the item of that cell.
void ExpectLinksConsistent(const Board& board, int frame) {
    for (int x = 0; x < Board::Cols; ++x) {
        for (int y = 0; y < Board::Rows; ++y) {
            Cell* cell = board.CellAt(x, y);
            ASSERT_NE(cell, nullptr);
            if (Item* item = cell->Item()) {
                ASSERT_EQ(item->Cell(), cell) << "frame " << frame << " cell " << x << ":" << y;
            }
        }
    }
    for (const auto& go : engine::Engine::Get().objects()) {
        if (!go || go->IsDestroying()) continue;
        for (Item* item : go->GetComponents<Item>()) {
            if (Cell* cell = item->Cell()) {
                ASSERT_EQ(cell->Item(), item) << "frame " << frame << " item " << go->name;
            }
        }
    }
}

TEST_F(LevelPlayTest, AutoplayOnLevelOneKeepsTheBoardConsistentForAMinute) {
    app::HeadlessSession session(LevelRun(1, 11, 60));
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    // Frames each cell has been empty while a cube sat right above it, counted while
    // the falls run (a special item's resolution holds them off on purpose).
    std::array<std::array<int, 8>, 8> starved{};
    int worstStarve = 0;
    int frame = 0;
    while (!session.Finished()) {
        session.StepFrame();
        ++frame;
        Board* board = CurrentBoard();
        ASSERT_NE(board, nullptr);
        ExpectLinksConsistent(*board, frame);
        if (HasFatalFailure()) return;
        const FallManager* falls = GameMgr::getInst()->level->FallManager.get();
        if (!falls || !falls->_isActive) continue;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 7; ++y) {
                Cell* cell = board->CellAt(x, y);
                Item* above = board->CellAt(x, y + 1)->Item();
                bool hole =
                    !cell->Item() && above && above->GetItemType() == ItemType::NormalColorCube;
                starved[x][y] = hole ? starved[x][y] + 1 : 0;
                worstStarve = std::max(worstStarve, starved[x][y]);
            }
        }
    }
    EXPECT_EQ(frame, 3600);
    // The falls close a gap well within a second.
    EXPECT_LT(worstStarve, 60);
    // The player really played: many taps went through the touch entry.
    int taps = 0;
    for (const auto& e : engine::Log::Entries())
        taps += e.text == "ExecuteTouch" ? 1 : 0;
    EXPECT_GT(taps, 20);
}

std::string DumpAfter(const app::Options& o) {
    engine::Engine::Reset();
    engine::Log::Clear();
    // A fresh sprite cache, as in a new process: a missing picture is logged once
    // per cache.
    engine::Sprites::Clear();
    app::HeadlessSession session(o);
    std::ostringstream err;
    EXPECT_TRUE(session.Start(err)) << err.str();
    while (!session.Finished())
        session.StepFrame();
    return app::BuildStateDump({o.seed, o.level}).dump();
}

TEST_F(LevelPlayTest, TheSameSeedReplaysTheSameRun) {
    std::string first = DumpAfter(LevelRun(1, 42, 20));
    std::string second = DumpAfter(LevelRun(1, 42, 20));
    std::string other = DumpAfter(LevelRun(1, 43, 20));
    // Report where two runs part ways rather than the whole dumps.
    auto mismatch = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    std::size_t at = static_cast<std::size_t>(mismatch.first - first.begin());
    EXPECT_EQ(first.size(), second.size());
    EXPECT_EQ(at, first.size()) << "runs differ at: " << first.substr(at > 200 ? at - 200 : 0, 400)
                                << "\nvs: " << second.substr(at > 200 ? at - 200 : 0, 400);
    EXPECT_NE(first, other);
}

}  // namespace

namespace {

// A test brings its own level asset through --assets: it is found before the game's.
TEST_F(LevelPlayTest, AnAssetsFolderIsSearchedBeforeTheGamesOwn) {
    namespace fs = std::filesystem;
    fs::path overlay = fs::temp_directory_path() / "cs_scenario_overlay";
    fs::remove_all(overlay);
    fs::create_directories(overlay / "Data" / "LevelData");
    std::ofstream(overlay / "Data" / "LevelData" / "Level1.json")
        << R"({"maxAttackers": 9, "waveList": [{"monsterCount": [1, 0, 0, 0, 0, 0]}]})";
    app::Options o = LevelRun(1, 3, 1);
    o.assetsDir = overlay.string();
    app::HeadlessSession session(o);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    EXPECT_EQ(GameMgr::getInst()->curLifeNum, 9);
    // Level 2 still comes from the game's own assets.
    EXPECT_NE(EditorLevelMgr::getInst()->getLevelData(2), nullptr);
    while (!session.Finished())
        session.StepFrame();
    // The empty layout fills with random cubes from the top.
    Board* board = CurrentBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->CellAt(0, 0)->Item(), nullptr);
    fs::remove_all(overlay);
}

}  // namespace

namespace {

// Damaged tables stop the game at once with a message naming the asset, instead of
// a board that cannot work.
TEST_F(LevelPlayTest, ADamagedConfigurationAssetStopsTheStartWithAClearMessage) {
    namespace fs = std::filesystem;
    fs::path overlay = fs::temp_directory_path() / ("cs_bad_tables_" + std::to_string(::getpid()));
    fs::create_directories(overlay / "Data" / "ExcelData");
    std::ofstream(overlay / "Data" / "ExcelData" / "GameExcelInfo.json")
        << R"({"itemPropsData": {"allLst": [{"id": "x"}]}})";
    app::Options o = LevelRun(1, 3, 1);
    o.assetsDir = overlay.string();
    app::HeadlessSession session(o);
    std::ostringstream err;
    EXPECT_FALSE(session.Start(err));
    EXPECT_NE(err.str().find("Data/ExcelData/GameExcelInfo"), std::string::npos) << err.str();
    EXPECT_TRUE(
        engine::Log::Contains("itemPropsData record index 0: field \"id\" must be an integer"));
    fs::remove_all(overlay);
}

}  // namespace

// Level 2's tutorial board makes a rocket with the player's first tap. Seeded
// straight from the run's seed, every odd seed made a row rocket and every even one
// a column rocket.
TEST_F(LevelPlayTest, NeighbouringSeedsDoNotPickTheFirstRocketBySeedParity) {
    int followsParity = 0;
    int rockets = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Engine::Reset();
        app::HeadlessSession session(LevelRun(2, seed, 1));
        std::ostringstream err;
        ASSERT_TRUE(session.Start(err)) << err.str();
        while (!session.Finished())
            session.StepFrame();
        Board* board = CurrentBoard();
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < Board::Cols * Board::Rows; ++i) {
            Item* item = board->CellAt(i % Board::Cols, i / Board::Cols)->Item();
            if (!item) continue;
            ItemSkillType kind = item->GetItemSkillType();
            if (kind != ItemSkillType::RocketRow && kind != ItemSkillType::RocketColum) continue;
            ++rockets;
            bool odd = seed % 2 == 1;
            followsParity += (kind == ItemSkillType::RocketRow) == odd ? 1 : 0;
            break;
        }
    }
    ASSERT_EQ(rockets, 8) << "every run should have made its rocket";
    EXPECT_GT(followsParity, 0);
    EXPECT_LT(followsParity, 8);
}

namespace {

using testsupport::ExpectAttackerListsConsistent;

// What a level played to its end on autoplay showed, with the lane invariants
// checked every frame.
struct PlayedLevel {
    int frames = 0;
    int shots = 0;
    std::size_t mostBosses = 0;
    float worstLockedIdle = 0;
};

// Seconds the board may stay locked with no bullet left in flight (a special item's
// or combination's resolution holds it that long).
constexpr float kLongestLockWithoutBullets = 3;

void PlayToTheEnd(const app::Options& o, PlayedLevel& played) {
    app::HeadlessSession session(o);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    float lockedIdle = 0;
    while (!session.Finished()) {
        session.StepFrame();
        const int frame = ++played.frames;
        GameMgr* gm = GameMgr::getInst();
        RunWayPanel* panel = RunWayPanel::getInst();
        const BullectSpawner* bullets = BullectSpawner::getInst();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(bullets, nullptr);
        ASSERT_GE(gm->curLifeNum, 0) << "frame " << frame;
        ExpectAttackerListsConsistent(*panel, frame);
        if (::testing::Test::HasFatalFailure()) return;
        played.shots += static_cast<int>(bullets->curBulletList.size());
        played.mostBosses = std::max(played.mostBosses, panel->allBosss.size());
        // The clock stops at a loss; only running time counts.
        if (gm->isStart && !gm->isCanTouch && bullets->curBulletList.empty()) {
            lockedIdle += engine::Time::deltaTime;
            played.worstLockedIdle = std::max(played.worstLockedIdle, lockedIdle);
        } else {
            lockedIdle = 0;
        }
    }
}

TEST_F(LevelPlayTest, LevelOneOnAutoplayIsWonWithTheLanesConsistentEveryFrame) {
    app::Options o = LevelRun(1, 5, -1);
    o.untilEnd = true;
    PlayedLevel played;
    PlayToTheEnd(o, played);
    if (HasFatalFailure()) return;
    GameMgr* gm = GameMgr::getInst();
    const int waves = static_cast<int>(gm->curlevelEditorData->waveList.size());
    EXPECT_EQ(gm->levelOutcome, GameMgr::LevelOutcome::Won);
    EXPECT_EQ(gm->curWaveNum, waves + 1);
    EXPECT_EQ(gm->curLevel, 2) << "the win moves on to level 2";
    EXPECT_GT(gm->curLifeNum, 0);
    EXPECT_TRUE(engine::Log::Contains("curWaveNum: " + std::to_string(waves + 1)));
    EXPECT_GT(played.shots, 0);
    EXPECT_LE(played.worstLockedIdle, kLongestLockWithoutBullets);
}

// Level 10 ends with the first boss; nothing on the board can hurt it, but the
// skill cards autoplay fires at it can.
TEST_F(LevelPlayTest, LevelTenOnAutoplayMeetsItsBossWithTheLanesConsistentEveryFrame) {
    app::Options o = LevelRun(10, 3, -1);
    o.untilEnd = true;
    PlayedLevel played;
    PlayToTheEnd(o, played);
    if (HasFatalFailure()) return;
    GameMgr* gm = GameMgr::getInst();
    EXPECT_EQ(gm->levelOutcome, GameMgr::LevelOutcome::Won);
    EXPECT_EQ(played.mostBosses, 1u) << "the boss wave brought its boss";
    EXPECT_EQ(gm->curWaveNum, 5) << "the fourth wave, the boss's, was passed";
    EXPECT_GT(played.shots, 0);
    EXPECT_LE(played.worstLockedIdle, kLongestLockWithoutBullets);
}

// One life and a wave too many and too fast for the board: the level is lost, the
// summary says so, and nothing wins it afterwards.
TEST_F(LevelPlayTest, ALevelWhoseAttackersOutnumberItsLivesIsLost) {
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() /
        ("cs_scenario_assets_" + std::to_string(::getpid()) + "_lost");
    std::filesystem::create_directories(assets / "Data" / "LevelData");
    {
        std::ifstream in(std::string(CS_ASSETS_DIR) + "/Data/LevelData/Level1.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string level = text.str();
        const std::string fiveLives = "\"maxAttackers\": 5";
        const std::size_t lives = level.find(fiveLives);
        ASSERT_NE(lives, std::string::npos);
        level.replace(lives, fiveLives.size(), "\"maxAttackers\": 1");
        const std::size_t from = level.find("\"waveList\"");
        const std::size_t to = level.find("\"levelDifficulty\"");
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
        level.replace(from, to - from,
                      "\"waveList\": [{\"moveSpeedFactor\": 80, \"minSpawnDelay\": 0.2, "
                      "\"maxSpawnDelay\": 0.3, \"maxRandomRoadTime\": 0.5, \"waveType\": 1, "
                      "\"monsterCount\": [0, 0, 0, 0, 24, 0]}],\n  ");
        std::ofstream(assets / "Data" / "LevelData" / "Level1.json") << level;
    }
    app::Options o = LevelRun(1, 2, -1);
    o.untilEnd = true;
    o.assetsDir = assets.string();
    o.guide = false;
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(o, out), 0);
    EXPECT_NE(out.str().find("result=lost"), std::string::npos) << out.str();
    GameMgr* gm = GameMgr::getInst();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->curLifeNum, 0);
    EXPECT_EQ(std::string(app::LevelResultName()), "lost");

    // Asked for more game time than the level lasts: the game stands still at the
    // revive offer and the run ends instead of waiting for ever.
    o.untilEnd = false;
    o.seconds = 3600;
    std::ostringstream past;
    EXPECT_EQ(app::RunHeadless(o, past), 0);
    EXPECT_NE(past.str().find("result=lost"), std::string::npos) << past.str();
    std::filesystem::remove_all(assets);
}

}  // namespace

// Mid-wave, the dump shows the eight lanes front first, with what tools read.
TEST_F(LevelPlayTest, TheDumpShowsTheLanesTheirAttackersAndTheBulletsInFlight) {
    app::Options options = LevelRun(5, 4, 20);
    // Free play: the tutorial of layout 5 would stand the lanes still.
    options.guide = false;
    app::HeadlessSession session(options);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    bool sawBullets = false;
    while (!session.Finished()) {
        session.StepFrame();
        const BullectSpawner* bullets = BullectSpawner::getInst();
        if (!sawBullets && bullets && !bullets->curBulletList.empty()) {
            const auto dump = app::BuildStateDump({4, 5});
            ASSERT_FALSE(dump["bullets"].empty());
            for (const auto& b : dump["bullets"]) {
                EXPECT_EQ(b["kind"], "NormalBullet");
                EXPECT_GE(b["lane"].get<int>(), 0);
            }
            sawBullets = true;
        }
    }
    EXPECT_TRUE(sawBullets);
    const auto dump = app::BuildStateDump({4, 5});
    EXPECT_EQ(dump["result"], "running");
    EXPECT_EQ(dump["curWaveType"], 1);
    EXPECT_EQ(dump["maxWaveCount"], 3);
    EXPECT_GE(dump["curWaveNum"].get<int>(), 1);
    ASSERT_EQ(dump["lanes"].size(), 8u);
    int spawned = 0, standing = 0;
    for (int i = 0; i < 8; ++i) {
        const auto& lane = dump["lanes"][i];
        EXPECT_EQ(lane["runWayId"], i);
        spawned += lane["spawned"].get<int>();
        float previous = -1e9f;
        for (const auto& a : lane["attackers"]) {
            ++standing;
            // Front first: the lowest attacker of the lane leads.
            EXPECT_GE(a["y"].get<float>(), previous);
            previous = a["y"].get<float>();
            EXPECT_GT(a["hp"].get<float>(), 0);
            EXPECT_TRUE(a.contains("defense") && a.contains("moveSpeed") && a.contains("buffs"));
        }
    }
    EXPECT_GE(spawned, standing);
    EXPECT_GT(spawned, 0);
}
