/*
 * Turns guide rows into records and resolves their dialogue ids into texts on demand. Rows are
 * appended in order and lookups go through getCopyInfo, which leaves built texts behind, so each
 * copy asks the shared text service itself on its first getDialogeMsgLanguageLst call.
 */
#include "GuideInfo.h"

#include "config/GameDataUtils.h"
#include "engine/Log.h"

namespace {
// The function-local static is constructed on first use, so a service can be installed whatever
// the start-up order of other files.
GuideInfo::LanguageTxtSource& Source() {
    static GuideInfo::LanguageTxtSource source;
    return source;
}
}  // namespace

void GuideInfo::SetLanguageTxtSource(LanguageTxtSource source) {
    Source() = std::move(source);
}

bool GuideInfo::HasLanguageTxtSource() {
    return static_cast<bool>(Source());
}

const std::vector<std::string>& GuideInfo::getDialogeMsgLanguageLst() {
    if (dialogMsgLanguageLst) return *dialogMsgLanguageLst;
    if (!Source()) {
        engine::Log::Error("GuideInfo: no text service installed, level " +
                           std::to_string(curLevel) + " shows empty dialogue");
        // One empty string per id keeps the list as long as dialogMsgIdList, so three ids give
        // three empty lines and indexing by line still works.
        unbuiltTexts_.assign(dialogMsgIdList.size(), std::string());
        return unbuiltTexts_;
    }
    std::vector<std::string> texts;
    texts.reserve(dialogMsgIdList.size());
    for (int id : dialogMsgIdList)
        texts.push_back(Source()(id));
    dialogMsgLanguageLst = std::move(texts);
    return *dialogMsgLanguageLst;
}

// Fields are copied by hand: a new stored field must be added here too, or lookups return its
// default.
GuideInfo GuideInfo::getCopyInfo() const {
    GuideInfo g;
    g.curLevel = curLevel;
    g.targetLevel = targetLevel;
    g.dialogMsgIdList = GameDataUtils::getCopyList(dialogMsgIdList);
    return g;
}

bool GuideData::ReadData(const Row& row) {
    GuideInfo g;
    g.curLevel = GameDataUtils::ReadInt(CellAt(row, 0));
    g.targetLevel = GameDataUtils::ReadInt(CellAt(row, 1));
    g.dialogMsgIdList = GameDataUtils::ReadIntList(CellAt(row, 4));
    allLst.push_back(std::move(g));
    return true;
}

std::optional<GuideInfo> GuideData::getData(int curLevel) const {
    if (const GuideInfo* r = FindFirst(curLevel)) return r->getCopyInfo();
    return std::nullopt;
}

std::vector<GuideInfo> GuideData::getDataLst() const {
    std::vector<GuideInfo> list;
    list.reserve(allLst.size());
    for (const GuideInfo& r : allLst)
        list.push_back(r.getCopyInfo());
    return list;
}
