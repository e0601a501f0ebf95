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
#include "game/GameMgr.h"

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
