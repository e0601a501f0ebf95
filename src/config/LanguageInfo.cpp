/*
 * Stores each text row as an id with its two languages and finds it again by linear search.
 */
#include "LanguageInfo.h"

#include "config/GameDataUtils.h"

bool LanguageData::ReadData(const Row& row) {
    LanguageInfo info;
    info.Id = GameDataUtils::ReadInt(CellAt(row, 0));
    info.languageLst.push_back(CellAt(row, 1).Text());
    info.languageLst.push_back(CellAt(row, 2).Text());
    languageAllData.push_back(std::move(info));
    return true;
}

// Use the pointer before any further ReadData: growing the vector can move the records.
const LanguageInfo* LanguageData::getConfigByID(int id) const {
    for (const LanguageInfo& info : languageAllData) {
        if (info.Id == id) return &info;
    }
    return nullptr;
}
