#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/CellValue.h"
#include "config/TableData.h"

// The layout and guide assignment of one level number; every playable level has one.
struct GuideInfo {
    int curLevel = 0;                  // level number, the lookup key
    int targetLevel = 0;               // level data whose board layout (and guide script) is used
    std::vector<int> dialogMsgIdList;  // text ids of the guide's dialogue lines

    // The dialogue texts, built on the first call from the text service and kept, so
    // they stay in the language current at that first call. Every table lookup hands
    // out a fresh copy, which follows a later language change.
    const std::vector<std::string>& getDialogeMsgLanguageLst();

    // Every stored field; the copy builds its own dialogue texts.
    GuideInfo getCopyInfo() const;

    // The text service: the text of an id in the current language (the empty string
    // for an unknown id). The language manager installs it when it starts; config
    // sits below the UI layer and cannot reach the manager itself. Without a service
    // the dialogue texts come out empty and are not kept, so a later call, once the
    // service is there, builds the real texts.
    using LanguageTxtSource = std::function<std::string(int id)>;
    static void SetLanguageTxtSource(LanguageTxtSource source);
    static bool HasLanguageTxtSource();

private:
    std::optional<std::vector<std::string>> dialogMsgLanguageLst;
    std::vector<std::string> unbuiltTexts_;
};

inline int GuideInfoKey(const GuideInfo& r) {
    return r.curLevel;
}

class GuideData : public TableData<GuideInfo, GuideInfoKey> {
public:
    // Appends one sheet row (columns 0, 1 and 4); always succeeds.
    bool ReadData(const Row& row);
    // A copy of the first record for this level number.
    std::optional<GuideInfo> getData(int curLevel) const;
    std::vector<GuideInfo> getDataLst() const;
};
