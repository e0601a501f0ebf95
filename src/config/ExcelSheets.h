#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/GameExcelCfg.h"
#include "config/XlsxWriter.h"

// Writes the configuration tables as the designers' workbooks (ExcelTool reads them
// back): one workbook per table (kExcelTables), three header rows per sheet (field
// names, types, descriptions in Chinese and English), then one row per record in the
// columns its table reads. Prop lists are written "id-num|id-num", int lists "a#b#c".
class ExcelSheets {
public:
    // The sheet of every table in kExcelTables order; none, with `error` set, when a
    // field has no description or a value cannot be written so that it reads back.
    static std::optional<std::vector<XlsxSheet>> Sheets(const GameExcelCfg& cfg,
                                                        std::string& error);

    // Writes every workbook into `dir` (created when missing), then reads them back
    // and checks that they give the same asset. False, with `error` set, on any
    // failure.
    static bool WriteWorkbooks(const GameExcelCfg& cfg, const std::filesystem::path& dir,
                               std::string& error);
};
