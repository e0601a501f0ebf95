/*
 * Small workbooks are written to a scratch directory and read back through ExcelTool, to pin down
 * where a table ends, how bad cells are treated and what the error texts say. Workbook puts the
 * three header rows before the data, so the first data row is row 4 in messages and row counts.
 * Faults come in two grades: a malformed list entry is logged and skipped, while an unreadable
 * number or a missing file or sheet gives an empty result and an error text.
 */
#include "config/ExcelTool.h"

#include <fstream>

#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "config/GameExcelCfgJson.h"
#include "config/XlsxWriter.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LogCapture;

// The three header rows every sheet starts with.
std::vector<Row> Headers() {
    // Just two columns are titled, yet tests read values much further to the right, so a record's
    // fields are found by position and not by these names.
    return {{"id", "nameEng"}, {"int", "text"}, {"编号 / Id", "英文名 / English name"}};
}

class ExcelToolTest : public ::testing::Test {
protected:
    // Writes `sheet` (headers first) as the only sheet of `file`; returns its path.
    std::string Workbook(const std::string& file, const std::string& sheet, std::vector<Row> data) {
        std::vector<Row> rows = Headers();
        rows.insert(rows.end(), data.begin(), data.end());
        std::string error;
        fs::path path = dir_.path / file;
        EXPECT_TRUE(XlsxWriter::Write(path, {{sheet, rows, 3}}, error)) << error;
        return path.string();
    }

    ScratchDir dir_;
    LogCapture log_;
};

TEST_F(ExcelToolTest, ASheetOfHeadersOnlyGivesAnEmptyContainer) {
    std::string file = Workbook("Item.xlsx", "Item", {});
    auto items = ExcelTool::CreateItemData(file, "Item");
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->allLst.empty());
    EXPECT_EQ(LogCapture::Errors(), 0u);
}

TEST_F(ExcelToolTest, TheTableEndsAtTheFirstEmptyIdCell) {
    std::string file = Workbook("Monster.xlsx", "Monster",
                                {{1, "Grunt", "小兵", 2, 1.5, 0, "", "Monster1"},
                                 {CellValue(), "Lost", "丢失", 9},
                                 {3, "Tank", "坦克", 8, 0.5, 2, "", "Monster3"}});
    int columnNum = 0;
    int rowNum = 0;
    auto rows = ExcelTool::ReadExcel(file, "Monster", columnNum, rowNum);
    ASSERT_TRUE(rows);
    // Header rows count too: 3 + 1 record = 4, as the row after that has no id. The returned rows
    // still hold all 3 + 3 = 6, so a caller must stop at rowNum and not at the size.
    EXPECT_EQ(rowNum, 4);
    EXPECT_EQ(columnNum, 8);
    EXPECT_EQ(rows->size(), 6u);

    auto monsters = ExcelTool::CreateMonsterData(file, "Monster");
    ASSERT_TRUE(monsters);
    ASSERT_EQ(monsters->allLst.size(), 1u);
    EXPECT_EQ(monsters->allLst[0].nameEng, "Grunt");
    // The rows cut off are named, so a stray blank line does not go unnoticed.
    EXPECT_TRUE(LogCapture::Logged(engine::LogLevel::Warning,
                                   "the table ends at row 5 (empty first cell)"));

    // The first-sheet reading has no end-of-table scan.
    auto all = ExcelTool::ReadExcel(file, columnNum, rowNum);
    ASSERT_TRUE(all);
    EXPECT_EQ(rowNum, 6);
}

TEST_F(ExcelToolTest, ColumnsBeyondARecordsAreIgnored) {
    Row plain = {1, "HitSlow", "受击减速", "slow", 0.3, 1, 2, 1};
    // The copy keeps the eight known cells the same, so any difference in the output could come
    // only from the three added ones.
    Row wide = plain;
    wide.insert(wide.end(), {"extra", 99, "更多"});
    auto a = ExcelTool::CreateBuffData(Workbook("A.xlsx", "Buff", {plain}), "Buff");
    auto b = ExcelTool::CreateBuffData(Workbook("B.xlsx", "Buff", {wide}), "Buff");
    ASSERT_TRUE(a && b);
    GameExcelCfg cfgA, cfgB;
    cfgA.buffPropsData = *a;
    cfgB.buffPropsData = *b;
    // Comparing the JSON text covers the exported fields in one go, without naming them here.
    EXPECT_EQ(GameExcelCfgJson::ToJson(cfgB), GameExcelCfgJson::ToJson(cfgA));
    EXPECT_EQ(a->allLst.at(0).number, 0.3f);
}

TEST_F(ExcelToolTest, AMalformedPropListEntryIsSkipped) {
    std::string file =
        Workbook("Prop.xlsx", "PropItem", {{11, 5, 1, 0, "1-3|2|2-5", 0, 1, 0, 11, 111}});
    auto props = ExcelTool::CreatePropItemPropsData(file, "PropItem");
    ASSERT_TRUE(props);
    const PropItemList& list = props->allLst.at(0).propLists;
    ASSERT_EQ(list.size(), 2u);
    // Packs a pair into one number for the comparison: id 1 and num 3 give 13, id 2 and num 5 give
    // 25.
    EXPECT_EQ(list[0]->id * 10 + list[0]->num, 13);
    EXPECT_EQ(list[1]->id * 10 + list[1]->num, 25);
    EXPECT_EQ(LogCapture::CountContaining(engine::LogLevel::Error, "shop表格id - num 填写有错"),
              1u);
}

TEST_F(ExcelToolTest, ANonIntegerInAWellFormedPairStopsTheImport) {
    std::string file =
        Workbook("Activity.xlsx", "Activity",
                 {{1, 1, 0, 0, 1, 50, "1-1", 101, 102}, {2, 1, 0, 0, 2, 50, "1-x", 101, 102}});
    std::string error;
    EXPECT_FALSE(ExcelTool::CreateActivityExcelData(file, "Activity", &error));
    EXPECT_EQ(error, file +
                         ": sheet \"Activity\": row 5: a value stops the import "
                         "(ReadStringDic: cannot read \"1-x\")");
}

TEST_F(ExcelToolTest, MissingFilesSheetsAndUnreadableWorkbooksNameFileAndSheet) {
    std::string good = Workbook("Guide.xlsx", "Guide", {{1, 1, "", "", "311#312"}});
    std::string text = (dir_.path / "Text.xlsx").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // import opens the file.
    std::ofstream(text) << "not a zip";
    std::string missing = (dir_.path / "None.xlsx").string();
    struct Case {
        std::string file, sheet, expected;
    } cases[] = {
        {missing, "Guide", missing + ": sheet \"Guide\": file not found"},
        {good, "Guides", good + ": sheet \"Guides\": no sheet named \"Guides\""},
        {text, "Guide", text + ": sheet \"Guide\": not a readable workbook"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ExcelTool::CreateGuideInfoData(c.file, c.sheet, &error));
        // Only the start is compared, so a message may go on with further detail after the
        // expected part.
        EXPECT_EQ(error.substr(0, c.expected.size()), c.expected);
    }
    auto guide = ExcelTool::CreateGuideInfoData(good, "Guide");
    ASSERT_TRUE(guide);
    // The cell "311#312" is split at "#" into two numbers, in the order written.
    EXPECT_EQ(guide->allLst.at(0).dialogMsgIdList, (std::vector<int>{311, 312}));
}

TEST_F(ExcelToolTest, TheAuthoringStepStopsAtAMissingWorkbook) {
    // Every workbook but the guide's, each with headers only.
    for (const ExcelTable& t : kExcelTables) {
        if (std::string(t.sheet) != "Guide") Workbook(t.workbook, t.sheet, {});
    }
    std::string error;
    EXPECT_EQ(ExcelTool::CreateGameExcelCfg(dir_.path, &error), nullptr);
    EXPECT_EQ(error, (dir_.path / "Guide.xlsx").string() + ": sheet \"Guide\": file not found");

    // Adding the one absent workbook is enough for the same directory to load. The others hold
    // headers only, which counts as an empty table and not as an error.
    Workbook("Guide.xlsx", "Guide", {{1, 1, "", "", "311"}});
    auto cfg = ExcelTool::CreateGameExcelCfg(dir_.path, &error);
    ASSERT_NE(cfg, nullptr) << error;
    EXPECT_EQ(cfg->guideData.allLst.size(), 1u);
    EXPECT_TRUE(cfg->bossPropsData.allLst.empty());
}

}  // namespace
