/*
 * Fills number marks in language texts; TimeStr takes its pattern through Txt and falls back to
 * GameDataUtils when that comes back empty.
 */
#include "ui/UiParts.h"

#include "config/GameDataUtils.h"
#include "ui/LanguageMgr.h"

namespace uiparts {

std::string ReplaceNumber(std::string text, int number) {
    const std::string mark = "d%";
    const std::string value = std::to_string(number);
    // The search resumes behind the inserted digits, so text already filled in is not scanned
    // again.
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

std::string Txt(int id) {
    LanguageMgr* language = LanguageMgr::getInst();
    return language ? language->getLanguageTxt(id) : std::string();
}

std::string TimeStr(int seconds) {
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 3600 / 60;
    const int secs = seconds % 60;
    // The largest unit present picks the pattern: 90061 seconds split into 1, 1, 1 and 1 and take
    // the days pattern, 3599 take the minutes pattern with 59 and 59.
    const int id = days > 0 ? kTimeDaysId : hours > 0 ? kTimeHoursId : kTimeMinutesId;
    std::string text = Txt(id);
    if (text.empty()) return GameDataUtils::getTimeStr(seconds);
    const std::pair<const char*, int> fields[] = {
        {"{d}", days}, {"{h}", hours}, {"{m}", minutes}, {"{s}", secs}};
    for (const auto& [mark, value] : fields) {
        const std::string number = std::to_string(value);
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + number.size()))
            text.replace(at, 3, number);
    }
    return text;
}

}  // namespace uiparts
