// The committed workbooks (assets/sheets) and the committed configuration asset are
// two forms of the same tables; these tests keep them from drifting apart.

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "SampleConfig.h"
#include "ScratchDir.h"
#include "config/ExcelSheets.h"
#include "config/ExcelTool.h"
#include "config/GameExcelCfgJson.h"
#include "config/XlsxReader.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

const fs::path kAssets = CS_ASSETS_DIR;
// Must stay below kAssets: globals in one source file are initialised in the order of their
// definitions.
const fs::path kAssetFile = kAssets / "Data/ExcelData/GameExcelInfo.json";

// Binary mode keeps line endings as they are, which byte comparisons need. A file that cannot be
// opened comes back as an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The asset as the game loads it, from the resource tree at `root`.
std::unique_ptr<GameExcelCfg> LoadAsGame(const fs::path& root) {
    // The resource root is shared by the whole process, so it is put back before returning, or
    // later tests would load from this folder.
    fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    std::vector<std::string> problems;
    auto cfg = GameExcelCfgJson::Load(GameExcelCfg::kAssetPath, &problems);
    engine::Resources::SetRoot(previous);
    // Problems fail the test but do not stop it, and the config may still be null, so callers
    // check the result themselves.
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
    return cfg;
}

// Record by record, naming the table and record of the first differences.
void ExpectSameTables(const GameExcelCfg& got, const GameExcelCfg& want) {
    ordered_json a = GameExcelCfgJson::ToJson(got);
    ordered_json b = GameExcelCfgJson::ToJson(want);
    for (const ExcelTable& t : kExcelTables) {
        // In the JSON form a table's records sit in the first element of its field, hence the
        // front() call.
        const ordered_json& x = a[t.field].front();
        const ordered_json& y = b[t.field].front();
        EXPECT_EQ(x.size(), y.size()) << t.field;
        // Stops at the shorter table. A difference in length is already reported above, and going
        // further would index past the end.
        for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
            // The printed row counts from one and allows for the heading rows, so that it can be
            // looked up directly in the spreadsheet.
            EXPECT_EQ(x[i], y[i]) << t.field << " record " << i << " (sheet " << t.sheet << " row "
                                  << ExcelTool::StartRow + i + 1 << ")";
        }
    }
}

TEST(WorkbookAsset, CommittedWorkbooksImportToTheCommittedAsset) {
    testsupport::LogCapture log;
    std::string error;
    auto imported = ExcelTool::CreateGameExcelCfg(kAssets / "sheets", &error);
    ASSERT_NE(imported, nullptr) << error;
    auto committed = LoadAsGame(kAssets);
    ASSERT_NE(committed, nullptr);
    // Runs before the byte comparison because it names the table and record that differ. The byte
    // comparison then also catches differences in formatting or field order.
    ExpectSameTables(*imported, *committed);
    // And the file the import writes is the committed file, byte for byte.
    EXPECT_EQ(GameExcelCfgJson::ToText(*imported), Bytes(kAssetFile));
    EXPECT_EQ(testsupport::LogCapture::Errors(), 0u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0u);
}

TEST(WorkbookAsset, TheImportedFileReloadsAsTheSameTables) {
    testsupport::LogCapture log;
    ScratchDir dir;
    std::string error;
    auto imported = ExcelTool::CreateGameExcelCfg(kAssets / "sheets", &error);
    ASSERT_NE(imported, nullptr) << error;
    fs::create_directories(dir.path / "Data/ExcelData");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadAsGame reads it. The folders repeat the asset's place below the root.
    std::ofstream(dir.path / "Data/ExcelData/GameExcelInfo.json", std::ios::binary)
        << GameExcelCfgJson::ToText(*imported);
    auto reloaded = LoadAsGame(dir.path);
    ASSERT_NE(reloaded, nullptr);
    ExpectSameTables(*reloaded, *imported);
}

TEST(WorkbookAsset, EverySheetStartsWithNamesTypesAndDescriptions) {
    std::string error;
    for (const ExcelTable& t : kExcelTables) {
        auto book = XlsxReader::Open(kAssets / "sheets" / t.workbook, error);
        ASSERT_TRUE(book) << t.workbook << ": " << error;
        EXPECT_EQ(book->SheetNames(), std::vector<std::string>{t.sheet});
        auto rows = book->ReadSheet(t.sheet, error);
        ASSERT_TRUE(rows && rows->size() >= 3u) << t.workbook;
        // Rows 0, 1 and 2 hold the field names, the types and the descriptions.
        const Row& names = (*rows)[0];
        for (std::size_t c = 0; c < names.size(); ++c) {
            if (names[c].Text().empty()) continue;  // a column no field reads
            // CellAt is used instead of an index because these rows may end before the row of
            // names does.
            EXPECT_FALSE(CellAt((*rows)[1], c).Text().empty()) << t.sheet << " column " << c;
            // "中文 / English"
            EXPECT_NE(CellAt((*rows)[2], c).Text().find(" / "), std::string::npos)
                << t.sheet << " column " << c;
        }
    }
}

TEST(WorkbookAsset, WritingTheWorkbooksAgainGivesTheCommittedContent) {
    testsupport::LogCapture log;
    auto committed = LoadAsGame(kAssets);
    ASSERT_NE(committed, nullptr);
    ScratchDir dir;
    std::string error;
    // Two fresh writes are compared with each other byte for byte. The committed tables come in
    // below, where folder "a" is imported again and compared by record, so the committed workbook
    // files themselves are not compared as bytes.
    ASSERT_TRUE(ExcelSheets::WriteWorkbooks(*committed, dir.path / "a", error)) << error;
    ASSERT_TRUE(ExcelSheets::WriteWorkbooks(*committed, dir.path / "b", error)) << error;
    for (const ExcelTable& t : kExcelTables) {
        EXPECT_EQ(Bytes(dir.path / "a" / t.workbook), Bytes(dir.path / "b" / t.workbook))
            << t.workbook;
    }
    auto back = ExcelTool::CreateGameExcelCfg(dir.path / "a", &error);
    ASSERT_NE(back, nullptr) << error;
    ExpectSameTables(*back, *committed);
}

TEST(WorkbookAsset, ValuesTheSheetFormatCannotHoldAreRefused) {
    testsupport::LogCapture log;
    auto cfg = MakeSampleConfig();
    // The minus sign is also the separator between id and num: -1 with num 2 would be written as
    // "-1-2", which no longer splits into two numbers. The first record is changed, and it sits
    // below three heading rows, so the message names row 4.
    cfg->activityExcelPropsData.allLst.at(0).propLists.at(0)->id = -1;
    ScratchDir dir;
    std::string error;
    EXPECT_FALSE(ExcelSheets::WriteWorkbooks(*cfg, dir.path, error));
    EXPECT_EQ(error,
              "sheet \"Activity\" row 4: field \"propLists\" holds a negative number, which the "
              "\"id-num\" format cannot hold");
}

}  // namespace
