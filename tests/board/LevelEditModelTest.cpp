// The level editor's model: painting, erasing, undo and redo over a layout, the
// refusals of multi-cell pieces, and saving in the shipped levels' own format.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "board/LevelEditModel.h"
#include "board/LevelJson.h"

namespace {

namespace fs = std::filesystem;
using Piece = LevelEditorData::ItemPiece;

// value() throws on an unknown name, so a misspelt brush fails the test instead of painting
// something else.
LevelBrush Brush(const char* name) {
    return LevelEditModel::BrushOfName(name).value();
}

// Binary mode keeps the line ends as they are on disk, which the newline counts below rely on. A
// file that cannot be opened reads as an empty string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

LevelEditorData Shipped(int level) {
    const fs::path file = fs::path(CS_ASSETS_DIR) / "Data" / "LevelData" /
                          ("Level" + std::to_string(level) + ".json");
    std::vector<LevelProblem> problems;
    auto data = LevelJson::FromText(Read(file), file.filename().string(), problems);
    // ASSERT macros need a function returning void, so this one records the failure and goes on;
    // the caller then gets a default level.
    EXPECT_TRUE(data && problems.empty()) << file;
    return data.value_or(LevelEditorData{});
}

TEST(LevelEditModelTest, EveryPaletteKindHasItsAssetNameAndTheNamesReadBack) {
    const auto& kinds = LevelEditModel::PaletteKinds();
    // Every piece value of the asset but Empty and Pop (the pop panel is painted as
    // the panel), and the panel.
    EXPECT_EQ(kinds.size(), 34u);
    for (const LevelBrush& b : kinds)
        EXPECT_EQ(LevelEditModel::BrushOfName(LevelEditModel::NameOf(b)), b);
    // The name Pop resolves to the panel, although the asset format has a piece of that name too.
    EXPECT_TRUE(Brush("Pop").panel);
    EXPECT_EQ(Brush("RollingLog3").piece, Piece::RollingLog3);
    // Names are matched with their exact case, and Empty is no brush: clearing a cell is done with
    // Erase.
    EXPECT_FALSE(LevelEditModel::BrushOfName("Rollinglog3"));
    EXPECT_FALSE(LevelEditModel::BrushOfName("Empty"));
}

TEST(LevelEditModelTest, PaintEraseUndoAndRedoRoundTrip) {
    LevelEditModel m(LevelEditModel::EmptyLevel(4), 4);
    // A copy, taken before the first step, to compare with after everything is undone.
    const LevelEditorData empty = m.data();
    ASSERT_TRUE(m.Paint(1, 2, Brush("RedCube")).done);
    ASSERT_TRUE(m.Paint(1, 2, Brush("Bomb")).done);  // replaces in place
    ASSERT_EQ(m.data().itemPiece.size(), 1u);
    EXPECT_EQ(m.At(1, 2).piece, Piece::Bomb);
    // Painting stores cell + 1 on each axis, so (1, 2) becomes (2, 0, 3). Reading takes off 0.5
    // and truncates, which leads back to the same cell.
    EXPECT_EQ(m.data().itemPiece[0].position(), (engine::Vector3{2, 0, 3}));
    ASSERT_TRUE(m.Paint(1, 2, Brush("Pop")).done);  // the panel goes under the bomb
    EXPECT_TRUE(m.At(1, 2).panel);
    EXPECT_FALSE(m.Paint(1, 2, Brush("Bomb")).done) << "the same piece twice is no step";
    ASSERT_TRUE(m.Erase(1, 2).done);  // the piece first
    EXPECT_EQ(m.At(1, 2).piece, Piece::Empty);
    EXPECT_TRUE(m.At(1, 2).panel);
    ASSERT_TRUE(m.Erase(1, 2).done);  // then the panel
    EXPECT_FALSE(m.Erase(1, 2).done);
    // Three paints and two erases. The repeated bomb and the erase of an empty cell changed
    // nothing and left no entry.
    EXPECT_EQ(m.undoDepth(), 5u);

    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(m.Undo());
    EXPECT_FALSE(m.Undo());
    EXPECT_EQ(LevelJson::ToShippedText(m.data()), LevelJson::ToShippedText(empty));
    // Two redos replay the red cube and then the bomb that replaced it, leaving three steps that
    // the next paint discards.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(m.Redo());
    EXPECT_EQ(m.At(1, 2).piece, Piece::Bomb);
    // A new step drops what could have been redone.
    ASSERT_TRUE(m.Paint(0, 0, Brush("GreenCube")).done);
    EXPECT_FALSE(m.Redo());
}

TEST(LevelEditModelTest, AMultiCellPieceCoversItsPartsAndIsRefusedAtTheEdgeOrOnAnother) {
    LevelEditorData start = Shipped(3);  // every cell holds a piece
    LevelEditModel m(start, 3);
    const std::size_t pieces = start.itemPiece.size();
    ASSERT_TRUE(m.Paint(5, 4, Brush("RollingLog3")).done);
    // The pieces under its two parts give way, as the game drops them.
    EXPECT_EQ(m.data().itemPiece.size(), pieces - 2);
    // A covered cell reports the piece lying over it and the column of its anchor; the anchor flag
    // is set at x = 5 alone.
    for (int x = 5; x <= 7; ++x) {
        const LevelEditModel::CellView v = m.At(x, 4);
        EXPECT_EQ(v.piece, Piece::RollingLog3);
        EXPECT_EQ(v.anchor, x == 5);
        EXPECT_EQ(v.anchorX, 5);
    }
    // Each refusal says why, in English and in Chinese.
    struct Refused {
        int x, y;
        const char* kind;
        const char* reason;
        const char* reasonZh;
    };
    // Columns and rows in the messages count from 0, so column 8 is the first one outside. A
    // RollingLog3 at 6 needs 6 to 8, and one at 3 needs 3 to 5 and meets the log's anchor. A
    // Cockhorse also takes the row below its anchor's number, so row 0 fails and (4, 5) runs into
    // the log in row 4. A single cube on a covered cell is refused too; it does not replace the
    // log.
    for (const Refused& r : {
             Refused{6, 2, "RollingLog3", "outside the board", "伸到棋盘外的第8列第2行"},
             Refused{7, 6, "RollingLog2", "outside the board", "伸到棋盘外"},
             Refused{3, 0, "Cockhorse", "outside the board", "伸到棋盘外"},
             Refused{4, 5, "Cockhorse", "would overlap the RollingLog3 anchored at column 5, row 4",
                     "会与锚定在第5列第4行的RollingLog3重叠"},
             Refused{3, 4, "RollingLog3", "would overlap the RollingLog3", "重叠"},
             Refused{6, 4, "RedCube", "covered by the RollingLog3 anchored at column 5, row 4",
                     "第6列第4行被锚定在第5列第4行的RollingLog3占据"},
         }) {
        const LevelEditModel::Outcome o = m.Paint(r.x, r.y, Brush(r.kind));
        EXPECT_FALSE(o.done) << r.kind << " at " << r.x << "," << r.y;
        EXPECT_NE(o.reason.find(r.reason), std::string::npos) << o.reason;
        EXPECT_NE(o.reasonZh.find(r.reasonZh), std::string::npos) << o.reasonZh;
    }
    EXPECT_EQ(m.undoDepth(), 1u) << "a refused piece is no step";
    // Erasing a part erases the whole piece; undo brings it back, redo takes it away.
    ASSERT_TRUE(m.Erase(7, 4).done);
    EXPECT_EQ(m.At(5, 4).piece, Piece::Empty);
    ASSERT_TRUE(m.Undo());
    EXPECT_EQ(m.At(7, 4).piece, Piece::RollingLog3);
    // The second undo takes back the painting itself and must also restore the three pieces that
    // gave way, or the text would differ from the start.
    ASSERT_TRUE(m.Undo());
    EXPECT_EQ(LevelJson::ToShippedText(m.data()), LevelJson::ToShippedText(start));
    ASSERT_TRUE(m.Redo());
    EXPECT_EQ(m.At(6, 4).piece, Piece::RollingLog3);
}

class LevelEditSaveTest : public ::testing::Test {
protected:
    // The process id and the test name keep parallel runs apart. The directory is removed but not
    // created, so Save has to make it.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("cs_edit_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(LevelEditSaveTest, EveryShippedLevelIsSavedFieldForFieldWhenNothingWasPainted) {
    // Every level the game ships: Level1.json, Level2.json, ... as long as they go.
    int level = 1;
    // Runs until a number has no file, so level ends one past the last one found. Without the
    // check after the loop, a wrong assets path would compare nothing and still pass.
    for (;; ++level) {
        const fs::path original = fs::path(CS_ASSETS_DIR) / "Data" / "LevelData" /
                                  ("Level" + std::to_string(level) + ".json");
        if (!fs::exists(original)) break;
        SCOPED_TRACE("level " + std::to_string(level));
        LevelEditModel m(Shipped(level), level);
        std::string error;
        ASSERT_TRUE(m.Save(dir_, false, error)) << error;
        // Field for field (a hand-written "5" may come back as "5.0"), laid out as
        // shipped: one wave, panel or piece a line.
        const std::string savedText = Read(dir_ / original.filename());
        const std::string originalText = Read(original);
        // Compared as parsed values, 5 equals 5.0 and the order of keys does not count. Parsing
        // also loses the layout, hence the separate count of line ends.
        EXPECT_TRUE(nlohmann::json::parse(savedText) == nlohmann::json::parse(originalText));
        EXPECT_EQ(std::count(savedText.begin(), savedText.end(), '\n'),
                  std::count(originalText.begin(), originalText.end(), '\n'));
    }
    EXPECT_GT(level, 30) << "the game ships thirty levels";
}

TEST_F(LevelEditSaveTest, APaintedLevelReadsBackAsPainted) {
    LevelEditModel m(LevelEditModel::EmptyLevel(12), 12);
    ASSERT_TRUE(m.Paint(0, 0, Brush("YellowCube")).done);
    ASSERT_TRUE(m.Paint(2, 5, Brush("Cockhorse")).done);
    ASSERT_TRUE(m.Paint(7, 7, Brush("Pop")).done);
    ASSERT_TRUE(m.Paint(4, 1, Brush("Plank2")).done);
    // Edit hands the level's data to the function to change in place, for fields that no brush
    // reaches. EmptyLevel already supplies the first wave written to here.
    m.Edit([](LevelEditorData& d) {
        d.maxAttackers = 7;
        d.levelDifficulty = LevelEditorData::LevelDifficulty::Hard;
        d.waveList[0].monsterCount = {3, 0, 2, 0, 0, 1};
        d.waveList[0].moveSpeedFactor = 6.5f;
    });
    std::string error;
    ASSERT_TRUE(m.Save(dir_, false, error)) << error;
    std::vector<LevelProblem> problems;
    auto back = LevelJson::FromText(Read(dir_ / "Level12.json"), "Level12.json", problems);
    ASSERT_TRUE(back);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front().ToString();
    // The comparison goes through a second model because At also resolves the cells a large piece
    // covers, which the raw piece list does not show.
    LevelEditModel read(*back, 12);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(read.At(x, y).piece, m.At(x, y).piece) << x << "," << y;
            EXPECT_EQ(read.At(x, y).panel, m.At(x, y).panel) << x << "," << y;
        }
    }
    // A covered cell, not the anchor: the Cockhorse painted at (2, 5) also reaches one column up
    // and one row down in number.
    EXPECT_EQ(read.At(3, 4).piece, Piece::Cockhorse);
    EXPECT_EQ(back->maxAttackers, 7);
    EXPECT_EQ(back->levelDifficulty, LevelEditorData::LevelDifficulty::Hard);
    EXPECT_EQ(back->waveList[0].monsterCount[2], 2);
    EXPECT_FLOAT_EQ(back->waveList[0].moveSpeedFactor, 6.5f);
}

TEST_F(LevelEditSaveTest, ALevelWithoutWavesShowsItsProblemAndIsSavedOnlyWhenConfirmed) {
    LevelEditModel m(LevelEditModel::EmptyLevel(5), 5);
    ASSERT_TRUE(m.Paint(1, 1, Brush("RedCube")).done);
    m.Edit([](LevelEditorData& d) { d.waveList.clear(); });
    const std::vector<LevelProblem> problems = m.Validate();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "Level5.json");
    EXPECT_EQ(problems[0].field, "waveList");
    EXPECT_FALSE(m.CellOfProblem(problems[0])) << "a problem of the waves names no cell";
    std::string error;
    // The second argument is the confirmation. Without it a level with problems is refused, the
    // error names the field and no file appears; with it the same level is written as it stands.
    EXPECT_FALSE(m.Save(dir_, false, error));
    EXPECT_NE(error.find("waveList"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir_ / "Level5.json"));
    EXPECT_TRUE(m.Save(dir_, true, error)) << error;
    EXPECT_TRUE(fs::exists(dir_ / "Level5.json"));
}

TEST(LevelEditModelTest, AProblemOfAPieceNamesItsCell) {
    LevelEditorData d = LevelEditModel::EmptyLevel(2);
    d.itemPiece.emplace_back(Piece::RedCube, LevelItemBehaviour::ItemType::Piece,
                             engine::Vector3{4, 0, 6}, engine::Vector3{}, engine::Vector3{1, 1, 1},
                             0, "");
    LevelEditModel m(d, 2);
    // The index in the field name picks the piece, and its position gives the cell: 4 and 6 become
    // 3.5 and 5.5, so (3, 5).
    EXPECT_EQ(m.CellOfProblem({"Level2.json", "itemPiece[0].position", "x"}),
              (std::pair<int, int>{3, 5}));
    // The level holds a single piece, so index 3 is past the end and must give no cell instead of
    // reading beyond the list.
    EXPECT_FALSE(m.CellOfProblem({"Level2.json", "itemPiece[3].position", "x"}));
}

}  // namespace
