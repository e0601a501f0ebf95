#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/CellValue.h"

// Reads Office Open XML workbooks (.xlsx): the sheet list and each sheet as rows of
// cell values. Shared and inline strings are texts, "b" cells booleans, numeric cells
// numbers, formula cells their cached result; a cell without a value is empty. Rows
// and cells are placed by their references, so skipped rows come back as empty rows.
class XlsxReader {
public:
    // Reads the whole workbook into memory. None, with `error` set, when the file is
    // missing or is not a readable workbook.
    static std::optional<XlsxReader> Open(const std::filesystem::path& path, std::string& error);

    // The sheet names in workbook order.
    const std::vector<std::string>& SheetNames() const { return sheetNames_; }

    // The rows of the named sheet (row 0 is the sheet's first row); none, with `error`
    // set, when there is no such sheet or its part cannot be read.
    std::optional<std::vector<Row>> ReadSheet(std::string_view name, std::string& error) const;
    std::optional<std::vector<Row>> ReadSheet(std::size_t index, std::string& error) const;

private:
    std::unordered_map<std::string, std::string> parts_;  // zip entry name → contents
    std::vector<std::string> sheetNames_;
    std::vector<std::string> sheetParts_;  // zip entry of each sheet
    std::vector<std::string> sharedStrings_;
};
