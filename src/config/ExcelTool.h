#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/CellValue.h"
#include "config/GameExcelCfg.h"

// One stored container of the configuration asset and the workbook it is authored in.
struct ExcelTable {
    const char* field;     // the container's field (and JSON key) in GameExcelCfg
    const char* workbook;  // file name in the workbook folder
    const char* sheet;     // sheet name in that workbook
};

// The designers' workbooks (assets/sheets/): one workbook per table, holding one sheet
// of the same name, in the asset's stored order.
inline constexpr std::array<ExcelTable, 11> kExcelTables{{
    {"itemPropsData", "Item.xlsx", "Item"},
    {"itemPanelPropsData", "ItemPanel.xlsx", "ItemPanel"},
    {"monsterPropsData", "Monster.xlsx", "Monster"},
    {"bossPropsData", "Boss.xlsx", "Boss"},
    {"buffPropsData", "Buff.xlsx", "Buff"},
    {"bossSkillCardPropsData", "BossSkillCard.xlsx", "BossSkillCard"},
    {"gameDetailPropsData", "GameDetail.xlsx", "GameDetail"},
    {"propItemExcelPropsData", "PropItem.xlsx", "PropItem"},
    {"activityExcelPropsData", "Activity.xlsx", "Activity"},
    {"languageData", "Language.xlsx", "Language"},
    {"guideData", "Guide.xlsx", "Guide"},
}};

// Turns the designers' workbooks into the table containers; used when the asset is
// authored, never by the running game. Rows 0 to 2 of every sheet are headers; a table
// ends at the first data row whose column 0 is empty, and rows below it are ignored.
//
// Errors name the workbook and the sheet: `FILE: sheet "NAME": MESSAGE`, with the
// sheet row (counted from 1, as spreadsheet programs show it) when one row is at fault.
class ExcelTool {
public:
    // Index (from 0) of the first data row of every sheet.
    static constexpr int StartRow = 3;

    // The rows of sheet `tableName`. `columnNum` is the sheet's column count, `rowNum`
    // the index of the first data row with an empty column 0 (the sheet's row count when
    // there is none). None, with `error` set, when the file or the sheet is missing or
    // the workbook is unreadable.
    static std::optional<std::vector<Row>> ReadExcel(const std::string& filePath,
                                                     const std::string& tableName, int& columnNum,
                                                     int& rowNum, std::string* error = nullptr);
    // The rows of the workbook's first sheet with its column and row counts; no
    // end-of-table scan.
    static std::optional<std::vector<Row>> ReadExcel(const std::string& filePath, int& columnNum,
                                                     int& rowNum, std::string* error = nullptr);

    // One builder per container: the records of the sheet's data rows in order. None,
    // with `error` set, when the sheet cannot be read or a value stops the import (a
    // non-integer inside a well-formed prop-list pair).
    static std::optional<ItemPropsData> CreateItemData(const std::string& filePath,
                                                       const std::string& tableName,
                                                       std::string* error = nullptr);
    static std::optional<ItemPanelPropsData> CreateItemPanelData(const std::string& filePath,
                                                                 const std::string& tableName,
                                                                 std::string* error = nullptr);
    static std::optional<MonsterPropsData> CreateMonsterData(const std::string& filePath,
                                                             const std::string& tableName,
                                                             std::string* error = nullptr);
    static std::optional<BossSkillCardPropsData> CreateBossSkillCardData(
        const std::string& filePath, const std::string& tableName, std::string* error = nullptr);
    static std::optional<BuffPropsData> CreateBuffData(const std::string& filePath,
                                                       const std::string& tableName,
                                                       std::string* error = nullptr);
    static std::optional<GameDetailPropsData> CreateGameDetailData(const std::string& filePath,
                                                                   const std::string& tableName,
                                                                   std::string* error = nullptr);
    static std::optional<PropItemExcelPropsData> CreatePropItemPropsData(
        const std::string& filePath, const std::string& tableName, std::string* error = nullptr);
    static std::optional<ActivityExcelPropsData> CreateActivityExcelData(
        const std::string& filePath, const std::string& tableName, std::string* error = nullptr);
    static std::optional<LanguageData> CreateLanguageInfoData(const std::string& filePath,
                                                              const std::string& tableName,
                                                              std::string* error = nullptr);
    static std::optional<GuideData> CreateGuideInfoData(const std::string& filePath,
                                                        const std::string& tableName,
                                                        std::string* error = nullptr);

    // The authoring step: every container from its workbook in `workbookDir`
    // (kExcelTables), the boss table through CreateMonsterData like the attackers.
    // None, with `error` set, at the first table that cannot be built.
    static std::unique_ptr<GameExcelCfg> CreateGameExcelCfg(
        const std::filesystem::path& workbookDir, std::string* error = nullptr);
};
