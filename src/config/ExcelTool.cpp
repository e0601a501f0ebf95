/*
 * Loads sheets through XlsxReader and turns their data rows into typed containers. The Create
 * functions for single tables go through the Build template, which calls ReadExcel to find where
 * the table ends and then hands each row to the container's ReadData. CreateGameExcelCfg chains
 * these builders over kExcelTables and stops at the first failure. Errors travel back through an
 * optional string pointer, while a table cut short by a blank first cell only causes a log
 * warning.
 */
#include "ExcelTool.h"

#include <algorithm>

#include "config/XlsxReader.h"
#include "engine/Log.h"

namespace {

std::string Where(const std::string& filePath, const std::string& sheet) {
    return filePath + ": sheet \"" + sheet + "\": ";
}

// Callers may pass no error string, so failure messages go through this null check.
void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Rows may differ in length, so the widest one counts. A sheet without rows gives 0.
int ColumnCount(const std::vector<Row>& rows) {
    std::size_t columns = 0;
    for (const Row& row : rows)
        columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

bool RowHasValue(const Row& row) {
    for (const CellValue& cell : row) {
        if (!cell.Text().empty()) return true;
    }
    return false;
}

// Container needs a default constructor and a ReadData that takes one row and returns false to
// stop. On failure the records gathered so far are thrown away with it, so a caller gets a
// complete table or none.
template <class Container>
std::optional<Container> Build(const std::string& filePath, const std::string& tableName,
                               std::string* error) {
    int columnNum = 0;
    int rowNum = 0;
    std::optional<std::vector<Row>> rows =
        ExcelTool::ReadExcel(filePath, tableName, columnNum, rowNum, error);
    if (!rows) return std::nullopt;
    Container data;
    // The limit is rowNum, not the number of rows, because ReadExcel returns the rows below the
    // table's end as well. A sheet with headers only skips the loop and gives an empty container,
    // which counts as success.
    for (int i = ExcelTool::StartRow; i < rowNum; ++i) {
        if (!data.ReadData((*rows)[static_cast<std::size_t>(i)])) {
            std::string message = Where(filePath, tableName) + "row " + std::to_string(i + 1) +
                                  ": a value stops the import";
            // ReadData reports only true or false, while the cell parsers log the reason. The
            // newest log entry is therefore quoted when it is an error; anything logged after the
            // parser's message would take its place.
            const auto& log = engine::Log::Entries();
            if (!log.empty() && log.back().level == engine::LogLevel::Error) {
                message += " (" + log.back().text + ")";
            }
            SetError(error, std::move(message));
            return std::nullopt;
        }
    }
    return data;
}

}  // namespace

std::optional<std::vector<Row>> ExcelTool::ReadExcel(const std::string& filePath,
                                                     const std::string& tableName, int& columnNum,
                                                     int& rowNum, std::string* error) {
    std::string problem;
    std::optional<XlsxReader> workbook = XlsxReader::Open(filePath, problem);
    std::optional<std::vector<Row>> rows;
    // When the workbook does not open, `rows` stays empty and `problem` keeps the reason from
    // Open, so the single check below covers both a bad file and a bad sheet.
    if (workbook) rows = workbook->ReadSheet(tableName, problem);
    if (!rows) {
        SetError(error, Where(filePath, tableName) + problem);
        return std::nullopt;
    }
    // The width is taken over the whole sheet, including headers and rows below the end of the
    // table.
    columnNum = ColumnCount(*rows);
    rowNum = static_cast<int>(rows->size());
    // Example: with 10 rows and an empty first cell at index 6, rowNum becomes 6, the records are
    // indices 3 to 5, and a warning would name row 7.
    for (int index = StartRow; index < rowNum; ++index) {
        if (CellAt((*rows)[static_cast<std::size_t>(index)], 0).Text().empty()) {
            // The search starts at the ending row itself, since that row may hold values in other
            // columns. Rows that are blank throughout end the table without a warning.
            for (std::size_t below = static_cast<std::size_t>(index); below < rows->size();
                 ++below) {
                if (RowHasValue((*rows)[below])) {
                    engine::Log::Warning(Where(filePath, tableName) + "the table ends at row " +
                                         std::to_string(index + 1) +
                                         " (empty first cell); the rows below it are ignored");
                    break;
                }
            }
            // Only the count is lowered; the vector keeps its rows. Callers must stop at rowNum to
            // respect the end of the table.
            rowNum = index;
            break;
        }
    }
    return rows;
}

// Here rowNum is the full row count, headers included, and blank first cells have no effect. A
// caller has to find the end of the data itself.
std::optional<std::vector<Row>> ExcelTool::ReadExcel(const std::string& filePath, int& columnNum,
                                                     int& rowNum, std::string* error) {
    std::string problem;
    std::optional<XlsxReader> workbook = XlsxReader::Open(filePath, problem);
    std::optional<std::vector<Row>> rows;
    if (workbook) rows = workbook->ReadSheet(std::size_t{0}, problem);
    if (!rows) {
        SetError(error, filePath + ": first sheet: " + problem);
        return std::nullopt;
    }
    columnNum = ColumnCount(*rows);
    rowNum = static_cast<int>(rows->size());
    return rows;
}

// This and the builders below only choose the container type for Build. The sheet name is not
// checked against that type, so the caller must pair them correctly.
std::optional<ItemPropsData> ExcelTool::CreateItemData(const std::string& filePath,
                                                       const std::string& tableName,
                                                       std::string* error) {
    return Build<ItemPropsData>(filePath, tableName, error);
}

std::optional<ItemPanelPropsData> ExcelTool::CreateItemPanelData(const std::string& filePath,
                                                                 const std::string& tableName,
                                                                 std::string* error) {
    return Build<ItemPanelPropsData>(filePath, tableName, error);
}

// Serves two tables: CreateGameExcelCfg calls it for both the attackers and the bosses, whose
// sheets share one column layout.
std::optional<MonsterPropsData> ExcelTool::CreateMonsterData(const std::string& filePath,
                                                             const std::string& tableName,
                                                             std::string* error) {
    return Build<MonsterPropsData>(filePath, tableName, error);
}

std::optional<BossSkillCardPropsData> ExcelTool::CreateBossSkillCardData(
    const std::string& filePath, const std::string& tableName, std::string* error) {
    return Build<BossSkillCardPropsData>(filePath, tableName, error);
}

std::optional<BuffPropsData> ExcelTool::CreateBuffData(const std::string& filePath,
                                                       const std::string& tableName,
                                                       std::string* error) {
    return Build<BuffPropsData>(filePath, tableName, error);
}

std::optional<GameDetailPropsData> ExcelTool::CreateGameDetailData(const std::string& filePath,
                                                                   const std::string& tableName,
                                                                   std::string* error) {
    return Build<GameDetailPropsData>(filePath, tableName, error);
}

std::optional<PropItemExcelPropsData> ExcelTool::CreatePropItemPropsData(
    const std::string& filePath, const std::string& tableName, std::string* error) {
    return Build<PropItemExcelPropsData>(filePath, tableName, error);
}

std::optional<ActivityExcelPropsData> ExcelTool::CreateActivityExcelData(
    const std::string& filePath, const std::string& tableName, std::string* error) {
    return Build<ActivityExcelPropsData>(filePath, tableName, error);
}

std::optional<LanguageData> ExcelTool::CreateLanguageInfoData(const std::string& filePath,
                                                              const std::string& tableName,
                                                              std::string* error) {
    return Build<LanguageData>(filePath, tableName, error);
}

std::optional<GuideData> ExcelTool::CreateGuideInfoData(const std::string& filePath,
                                                        const std::string& tableName,
                                                        std::string* error) {
    return Build<GuideData>(filePath, tableName, error);
}

std::unique_ptr<GameExcelCfg> ExcelTool::CreateGameExcelCfg(
    const std::filesystem::path& workbookDir, std::string* error) {
    auto cfg = std::make_unique<GameExcelCfg>();
    // Stores one built container into its asset field; false when it was not built.
    auto put = [](auto built, auto& field) {
        if (!built) return false;
        field = std::move(*built);
        return true;
    };
    auto file = [&](std::size_t i) { return (workbookDir / kExcelTables[i].workbook).string(); };
    auto sheet = [](std::size_t i) { return std::string(kExcelTables[i].sheet); };
    // The && chain stops at the first table that fails, so later workbooks are not opened and
    // cannot overwrite `error`. Each index must match the builder and field beside it, in
    // kExcelTables order.
    bool ok = put(CreateItemData(file(0), sheet(0), error), cfg->itemPropsData) &&
              put(CreateItemPanelData(file(1), sheet(1), error), cfg->itemPanelPropsData) &&
              put(CreateMonsterData(file(2), sheet(2), error), cfg->monsterPropsData) &&
              put(CreateMonsterData(file(3), sheet(3), error), cfg->bossPropsData) &&
              put(CreateBuffData(file(4), sheet(4), error), cfg->buffPropsData) &&
              put(CreateBossSkillCardData(file(5), sheet(5), error), cfg->bossSkillCardPropsData) &&
              put(CreateGameDetailData(file(6), sheet(6), error), cfg->gameDetailPropsData) &&
              put(CreatePropItemPropsData(file(7), sheet(7), error), cfg->propItemExcelPropsData) &&
              put(CreateActivityExcelData(file(8), sheet(8), error), cfg->activityExcelPropsData) &&
              put(CreateLanguageInfoData(file(9), sheet(9), error), cfg->languageData) &&
              put(CreateGuideInfoData(file(10), sheet(10), error), cfg->guideData);
    // Tables already stored are released together with `cfg`, so a partly filled configuration
    // never reaches the caller.
    if (!ok) return nullptr;
    return cfg;
}
