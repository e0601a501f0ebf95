/*
 * Drives the level registry and the layout translation over JSON files that the tests write into a
 * temporary resource tree. A test writes files first and then creates the manager, which has its
 * dictionary filled and its complaints logged by the time CreateMgr returns. Some tests call the
 * folder loader directly to see its problem list, and others go on to InitMap and compare the 8 by
 * 8 grid cell by cell. The resource root, the log and the random state are shared by the whole
 * engine, so the fixture swaps the root around each test and the tests that draw colours seed the
 * generator themselves.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include <gtest/gtest.h>

#include "board/EditorLevelMgr.h"
#include "board/LevelData.h"
#include "board/LevelJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A resource tree of its own in a temp dir, with an empty engine and a silent log.
class LevelRegistry : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Saved before the assertion below can leave SetUp early: gtest still runs TearDown then,
        // and it must have the real old root to put back.
        oldRoot_ = engine::Resources::Root();
        // mkdtemp overwrites the trailing X characters in place, so this has to be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/cs_levels_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        fs::create_directories(root_ / "Data" / "LevelData");
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Resources::SetRoot(oldRoot_);
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // loader called next sees the full text.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(root_ / "Data" / "LevelData" / file) << text;
    }
    // Sets a single field, whose value then works as a marker: it tells which file a loaded level
    // came from.
    void WriteLevel(const std::string& file, int lives) {
        Write(file, json{{"maxAttackers", lives}}.dump());
    }

    // Call it after the files are written; the tests read levelDataDic and the log straight after
    // it.
    static EditorLevelMgr* CreateMgr() {
        return engine::GameObject::Create("EditorLevelMgr")->AddComponent<EditorLevelMgr>();
    }

    fs::path root_;
    fs::path oldRoot_;
};

// A map iterates in ascending key order, so expected lists must be written sorted, whatever order
// the files were written in.
std::vector<int> Keys(const std::map<int, std::shared_ptr<const LevelEditorData>>& m) {
    std::vector<int> out;
    for (const auto& [k, v] : m)
        out.push_back(k);
    return out;
}

TEST_F(LevelRegistry, FilesEveryAssetByTheDigitsOfItsName) {
    WriteLevel("Level_007.json", 7);
    WriteLevel("Level12.json", 12);
    WriteLevel("Level3.json", 3);
    Write("README.md", "not a level");

    EditorLevelMgr* mgr = CreateMgr();
    EXPECT_EQ(EditorLevelMgr::getInst(), mgr);
    EXPECT_EQ(Keys(mgr->levelDataDic), (std::vector<int>{3, 7, 12}));
    for (int n : {3, 7, 12}) {
        auto level = mgr->getLevelData(n);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->maxAttackers, n);
    }
    // The editor name is the file name without its extension, zeros and underscore kept, although
    // the key is the plain number 7.
    EXPECT_EQ(mgr->getLevelData(7)->EditorName(), "Level_007");
    // The only complaint is the gap in the numbering; the stray file is not an asset.
    ASSERT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u);
    // Gaps are counted from 1, not from the lowest number found: with 3, 7 and 12 present the list
    // starts 1, 2, 4, 5.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "(folder): no asset for level 1, 2, 4, 5"));

    // A failed lookup logs an error of its own, so it has to come after the error count above.
    EXPECT_EQ(mgr->getLevelData(4), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no level data numbered 4"));
}

TEST_F(LevelRegistry, NamesWithoutDigitsAndTakenNumbersAreSkippedAndReported) {
    WriteLevel("Intro.json", 1);
    WriteLevel("Level03.json", 3);
    WriteLevel("Level3.json", 30);
    WriteLevel("Level1.json", 10);
    WriteLevel("Level2.json", 20);

    LevelFolder folder = LevelJson::LoadFolder(EditorLevelMgr::LevelDataPath);
    // The count takes in the two rejected files as well: five assets, three levels.
    EXPECT_EQ(folder.assetCount, 5);
    EXPECT_EQ(Keys(folder.levels), (std::vector<int>{1, 2, 3}));
    // Names are read in sorted order: the first of a number keeps it.
    EXPECT_EQ(folder.levels.at(3)->maxAttackers, 3);
    EXPECT_EQ(folder.levels.at(1)->maxAttackers, 10);
    // Numbers 1, 2 and 3 leave no gap, so the two name problems stand alone.
    ASSERT_EQ(folder.problems.size(), 2u);
    EXPECT_EQ(folder.problems[0].file, "Intro.json");
    EXPECT_EQ(folder.problems[0].field, "(name)");
    EXPECT_NE(folder.problems[0].message.find("no digits"), std::string::npos);
    EXPECT_EQ(folder.problems[1].file, "Level3.json");
    EXPECT_EQ(folder.problems[1].field, "(name)");
    // The report on the rejected file names the one that already holds the number.
    EXPECT_NE(folder.problems[1].message.find("Level03.json"), std::string::npos);

    EditorLevelMgr* mgr = CreateMgr();
    EXPECT_EQ(Keys(mgr->levelDataDic), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Intro.json: (name): "));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Level3.json: (name): "));
}

TEST_F(LevelRegistry, FolderProblemsAreReported) {
    // The folder exists but holds no files yet, which is a problem in itself.
    LevelFolder empty = LevelJson::LoadFolder(EditorLevelMgr::LevelDataPath);
    ASSERT_EQ(empty.problems.size(), 1u);
    EXPECT_EQ(empty.problems[0].field, "(folder)");

    WriteLevel("Level1.json", 5);
    WriteLevel("Level4.json", 5);
    // A file that does not parse yields no level, so its number counts as missing too: with 1 and
    // 4 loaded, the gap report lists 2 and 3.
    Write("Level2.json", "{ not json");
    LevelFolder gaps = LevelJson::LoadFolder(EditorLevelMgr::LevelDataPath);
    EXPECT_EQ(Keys(gaps.levels), (std::vector<int>{1, 4}));
    ASSERT_EQ(gaps.problems.size(), 2u);
    EXPECT_EQ(gaps.problems[0].file, "Level2.json");
    EXPECT_EQ(gaps.problems[0].field, "(document)");
    EXPECT_EQ(gaps.problems[1].file, "");
    EXPECT_EQ(gaps.problems[1].field, "(folder)");
    EXPECT_NE(gaps.problems[1].message.find("2, 3"), std::string::npos) << gaps.problems[1].message;

    // A folder that does not exist comes back as a problem under the same field, not as an
    // exception.
    LevelFolder missing = LevelJson::LoadFolder("Data/NoSuchFolder");
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0].field, "(folder)");
}

// The x and z of a position become the grid's x and y; the height is fixed at 0. Pieces carry type
// 1, panels type 0.
json Piece(int kind, float x, float z) {
    return json{{"itemPieceType", kind}, {"type", 1}, {"position", {x, 0, z}}};
}
json Panel(int kind, float x, float z) {
    return json{{"itemPanelType", kind}, {"type", 0}, {"position", {x, 0, z}}};
}

TEST_F(LevelRegistry, TranslatesALayoutIntoTheGridDescription) {
    // A coordinate loses 0.5 and is then truncated, so whole numbers are one above their cell: 2
    // gives 1.5 and cell 1, while 3.6 and 5.9 give 3.1 and 5.4, cell [3, 5].
    json level = {{"itemPiece",
                   {Piece(3, 0.2f, 1),        // red cube at [0, 0]: 0.2 - 0.5 truncates to 0
                    Piece(1001, 3.6f, 5.9f),  // random cube at [3, 5]
                    Piece(8, 2, 2),           // a placed ball has no colour
                    Piece(6, 3, 2), Piece(11, 5, 5),  // cockhorse anchor at [4, 4]
                    Piece(18, 6, 6),                  // a pop piece places nothing
                    Piece(33, 7, 7), Piece(44, 8, 8), Piece(1, 2, 8),
                    Piece(4, 2, 8),  // the later piece wins at [1, 7]
                    Piece(0, 3, 3)}},
                  {"itemPanels", {Panel(1, 1, 1), Panel(0, 2, 1), Panel(1, 9, 1)}}};
    Write("Level1.json", level.dump());
    engine::Random::InitState(7);
    EditorLevelMgr* mgr = CreateMgr();
    // The single entry is the panel at x = 9: 9 - 0.5 truncates to 8, one past the last column.
    ASSERT_EQ(engine::Log::Entries().size(), 1u);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Level1.json: itemPanels[2].position: "));

    std::unique_ptr<LevelData> grid = mgr->InitMap(1);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->GridData.size(), 8u);
    ASSERT_EQ(grid->GridItemPanelData.size(), 8u);

    // Cells not set below must equal a default ItemInfo. That covers the pop piece at [5, 5] and
    // the piece of kind 0 at [2, 2], which place nothing.
    std::vector<std::vector<ItemInfo>> expected(8, std::vector<ItemInfo>(8));
    expected[0][0] = {ItemType::NormalColorCube, ItemColor::Red, ItemSkillType::None, false};
    // The drawn colour is taken from the result and checked for range only; the cell comparison
    // further down then tests the other members of that cell.
    const ItemColor drawn = grid->GridData[3][5].itemColor;
    EXPECT_GE(static_cast<int>(drawn), 1);
    EXPECT_LE(static_cast<int>(drawn), 4);
    expected[3][5] = {ItemType::NormalColorCube, drawn, ItemSkillType::None, false};
    expected[1][1] = {ItemType::SkillItem, ItemColor::None, ItemSkillType::BallCube, false};
    expected[2][1] = {ItemType::SkillItem, ItemColor::None, ItemSkillType::RocketColum, false};
    // Just the anchor cell is filled. The neighbouring cells stay default in this grid.
    expected[4][4] = {ItemType::Cockhorse, ItemColor::None, ItemSkillType::None, true};
    expected[6][6] = {ItemType::ColorPlank, ItemColor::Blue, ItemSkillType::None, false};
    expected[7][7] = {ItemType::ColorBalloon, ItemColor::Yellow, ItemSkillType::None, false};
    expected[1][7] = {ItemType::NormalColorCube, ItemColor::Yellow, ItemSkillType::None, false};
    for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(grid->GridData[x].size(), 8u);
        for (int y = 0; y < 8; ++y) {
            EXPECT_EQ(grid->GridData[x][y], expected[x][y]) << "cell " << x << ":" << y;
            // The panel of kind 1 at (1, 1) gives Pop in [0, 0]; the one of kind 0 at (2, 1)
            // leaves [1, 0] at None.
            ItemPanelType panel = (x == 0 && y == 0) ? ItemPanelType::Pop : ItemPanelType::None;
            EXPECT_EQ(grid->GridItemPanelData[x][y], panel) << "cell " << x << ":" << y;
        }
    }
    // The panel outside the board was dropped and reported when the asset was read.
    EXPECT_EQ(mgr->getLevelData(1)->ItemPanels().size(), 2u);
}

TEST_F(LevelRegistry, RandomPiecesDrawAFreshColourOnEveryTranslation) {
    json pieces = json::array();
    for (int x = 0; x < 8; ++x)
        pieces.push_back(Piece(1001, x + 1.0f, 1));
    pieces.push_back(Piece(1002, 1, 2));
    pieces.push_back(Piece(1003, 2, 2));
    Write("Level1.json", json{{"itemPiece", pieces}}.dump());
    EditorLevelMgr* mgr = CreateMgr();

    // Seeds right before translating, so the draws start from a known state. The manager and its
    // loaded level are reused, so colours fixed at load time would come out the same for every
    // seed.
    auto colours = [&](std::uint64_t seed) {
        engine::Random::InitState(seed);
        auto grid = mgr->InitMap(1);
        std::vector<int> out;
        for (int x = 0; x < 8; ++x)
            out.push_back(static_cast<int>(grid->GridData[x][0].itemColor));
        // Kinds 1002 and 1003 fix the item type, a plank and a balloon, and leave just the colour
        // to the draw.
        EXPECT_EQ(grid->GridData[0][1].itemType, ItemType::ColorPlank);
        EXPECT_EQ(grid->GridData[1][1].itemType, ItemType::ColorBalloon);
        for (int x = 0; x < 2; ++x) {
            int c = static_cast<int>(grid->GridData[x][1].itemColor);
            EXPECT_TRUE(c >= 1 && c <= 4) << c;
        }
        return out;
    };
    std::vector<int> first = colours(11);
    for (int c : first)
        EXPECT_TRUE(c >= 1 && c <= 4) << c;
    EXPECT_EQ(colours(11), first);  // the same seed replays the same board
    // Eight draws from four colours: a second seed that gives the same eight in a row
    // would mean the pieces are not drawn at all.
    EXPECT_NE(colours(12), first);
}

// A level built in code has not passed the JSON reader, which drops panels outside the board, so
// InitMap must check positions itself. The cells here are column 9, row -3 and row 40 - 0.5,
// truncated to 39.
TEST_F(LevelRegistry, LevelsBuiltInCodeNeverWriteOutsideTheGrid) {
    LevelEditorData data;
    data.name = "Made";
    data.ItemPieces().emplace_back(LevelEditorData::ItemPiece::RedCube,
                                   LevelItemBehaviour::ItemType::Piece, engine::Vector3(9.5f, 0, 1),
                                   engine::Vector3(), engine::Vector3(1, 1, 1), 0, "");
    data.ItemPieces().emplace_back(LevelEditorData::ItemPiece::BlueCube,
                                   LevelItemBehaviour::ItemType::Piece, engine::Vector3(1, 0, -3),
                                   engine::Vector3(), engine::Vector3(1, 1, 1), 0, "");
    data.ItemPanels().emplace_back(LevelEditorData::ItemPanel::Border,
                                   LevelItemBehaviour::ItemType::Panel, engine::Vector3(1, 0, 40),
                                   engine::Vector3(), engine::Vector3(1, 1, 1), 0, "");
    // This overload is static and takes the level directly, so the test needs neither a manager
    // nor a file.
    auto grid = EditorLevelMgr::InitMap(data);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->GridData.size(), 8u);
    // An untouched grid shows that the bad pieces were dropped, not clamped to the nearest edge
    // cell.
    for (const auto& column : grid->GridData) {
        ASSERT_EQ(column.size(), 8u);
        for (const ItemInfo& info : column)
            EXPECT_EQ(info, ItemInfo{});
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "piece outside the board"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "panel outside the board"));
}

TEST_F(LevelRegistry, AMissingNumberHasNoLayout) {
    WriteLevel("Level1.json", 5);
    EditorLevelMgr* mgr = CreateMgr();
    // The failed lookup passes through InitMap as a null layout, so callers have to test the
    // pointer.
    EXPECT_EQ(mgr->InitMap(2), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no level data numbered 2"));
}

TEST(LevelStandePos, TruncatesTowardZero) {
    struct Case {
        engine::Vector3 pos;
        engine::Vector2 cell;
        bool onBoard;
    };
    // Truncation and rounding down differ below zero: 0.2 - 0.5 is -0.3 and gives 0, not -1, so it
    // is still on the board, and -0.6 gives -1.1 and then -1, not -2. At the far edge 8.4 gives 7,
    // while 8.5 gives 8 and is off. The height of 4 has no effect.
    const std::vector<Case> cases = {
        {{3.6f, 0, 5.9f}, {3, 5}, true}, {{0.2f, 4, 1}, {0, 0}, true},
        {{-0.6f, 0, 1}, {-1, 0}, false}, {{8.4f, 0, 8.4f}, {7, 7}, true},
        {{8.5f, 0, 1}, {8, 0}, false},   {{1, 0, -2}, {0, -2}, false},
    };
    for (const Case& c : cases) {
        engine::Vector2 cell = EditorLevelMgr::getStandePos(c.pos);
        EXPECT_EQ(cell, c.cell) << c.pos.x << "," << c.pos.z;
        EXPECT_EQ(EditorLevelMgr::IsOnBoard(cell), c.onBoard) << c.pos.x << "," << c.pos.z;
    }
}

}  // namespace
