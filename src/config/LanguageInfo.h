#pragma once

#include <string>
#include <vector>

#include "config/CellValue.h"

// One text in every language: languageLst[0] is Chinese (CN), languageLst[1]
// English (EN); the index is the language id.
struct LanguageInfo {
    int Id = 0;
    std::vector<std::string> languageLst;
};

// The language table.
class LanguageData {
public:
    std::vector<LanguageInfo> languageAllData;

    // Appends one sheet row: the id from column 0, the texts of columns 1 and 2.
    // Always succeeds.
    bool ReadData(const Row& row);
    // The stored record itself (not a copy) of the first text with this id; none, and
    // no log, when there is none.
    const LanguageInfo* getConfigByID(int id) const;
};
