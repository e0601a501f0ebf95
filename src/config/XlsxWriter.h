#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "config/CellValue.h"

// One sheet to write: its name (at most 31 characters, none of []:*?/\), its rows,
// and how many rows at the top are headers (drawn bold and frozen while scrolling).
struct XlsxSheet {
    std::string name;
    std::vector<Row> rows;
    std::size_t headerRows = 0;
};

// Writes minimal Office Open XML workbooks (.xlsx) that spreadsheet programs open:
// numbers, texts, booleans and empty cells. The output depends on nothing but the
// sheets: entries are stored uncompressed with a fixed timestamp, so writing the same
// sheets again gives the same bytes.
class XlsxWriter {
public:
    enum class Strings { Shared, Inline };

    // Replaces `path` with a workbook of `sheets` in order. False, with `error` set,
    // when a sheet name is not allowed or the file cannot be written.
    static bool Write(const std::filesystem::path& path, const std::vector<XlsxSheet>& sheets,
                      std::string& error, Strings strings = Strings::Shared);
};
