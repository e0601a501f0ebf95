#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CellValue.h"
#include "config/PropItemInfo.h"
#include "engine/Math.h"

// Stateless helpers: turning sheet cells into typed values while tables are
// imported, and reading the device clock for day changes, timestamps and
// countdown labels.
//
// Cell formats: prop lists are "id-num|id-num", int lists "3#5#8", float lists and
// vector lists use "|" between entries and "-" inside a pair (so pairs cannot hold
// negative numbers), vectors written as "(x,y,z)" use ",". Numbers use "." as the
// decimal point and "," as the thousands separator.
//
// The parsers whose formats have no fallback (a non-integer inside a well-formed
// prop-list pair, the vector formats) report a bad value by logging an error and
// setting `*ok` to false; the import stops on that.
class GameDataUtils {
public:
    // --- Cell parsers ---

    // Empty → 0. A number is rounded to the nearest integer, halves to even; a text
    // must be a decimal integer (optional sign, surrounding white space); a boolean
    // gives 1 or 0. Anything else, or a value outside the 32-bit range, gives 0.
    static int ReadInt(const CellValue& data);
    // Empty → 0. The cell's text as a decimal floating-point number (sign, digits,
    // "." and exponent, "," between integer digits); text that does not parse, or a
    // value beyond the float range, gives 0.
    static float ReadFloat(const CellValue& data);
    // True for a text "1" or "true" (lower case only) and for a true boolean cell.
    static bool ReadBool(const CellValue& data);
    // Split at "|", empty pieces dropped, pieces kept as they are.
    static std::vector<std::string> ReadStringList(const CellValue& data);
    // The prop-list format "id-num|id-num". A piece that is not exactly two non-empty
    // parts is logged ("shop表格id - num 填写有错") and skipped; a part that is not an
    // integer stops reading (`*ok` = false).
    static PropItemList ReadStringDic(const CellValue& data, bool* ok = nullptr);
    // Split at "#", empty pieces dropped, each piece by ReadInt (bad pieces become 0).
    static std::vector<int> ReadIntList(const CellValue& data);
    // As ReadIntList, split at every character of `separators`.
    static std::vector<int> ReadIntListY(const CellValue& data, std::string_view separators);
    // Split at "|", empty pieces dropped, each piece by ReadFloat.
    static std::vector<float> ReadFloatList(const CellValue& data);
    // "x-y|x-y": a piece without two parseable parts stops reading (`*ok` = false).
    static std::vector<engine::Vector2> ReadVector2List(const CellValue& data, bool* ok = nullptr);
    // "x-y"; empty or a single part → (0, 0); an unparseable part → `*ok` = false.
    static engine::Vector2 ReadVector2(const CellValue& data, bool* ok = nullptr);
    // "(x,y,z)": brackets removed, split at ","; fewer than three parts or an
    // unparseable part → `*ok` = false.
    static engine::Vector3 ParseVec3(std::string_view str, bool* ok = nullptr);
    // "(x,y)" or "x,y", as ParseVec3 with two parts.
    static engine::Vector2 ParseVec2(std::string_view str, bool* ok = nullptr);

    // A new list with the same elements in the same order.
    template <class T>
    static std::vector<T> getCopyList(const std::vector<T>& list) {
        return std::vector<T>(list.begin(), list.end());
    }

    // Logs the error "错误日志》》》》" followed by `str`.
    static void DebugErrorMessage(std::string_view str);

    // --- Clock and dates ---

    // 100-nanosecond units, the resolution of the game's ticks; reaches year 1.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // What the device clock says: the instant (UTC), and the local offset from UTC at it.
    struct ClockReading {
        std::chrono::sys_time<Ticks> now;
        std::chrono::seconds utcOffset{0};
    };
    using ClockSource = std::function<ClockReading()>;
    // Replaces the device clock (tests, replays); an empty source restores it.
    static void SetClockSource(ClockSource source);
    static ClockReading ReadClock();

    // The game's timestamp: local date and time in whole seconds since
    // 0001-01-01 00:00:00 (proleptic Gregorian).
    static std::int64_t getCurDayTotalSeconds();
    // 9999-12-31 23:59:59 as a game timestamp: the last one the calendar shows.
    static constexpr std::int64_t kLatestTimestamp = 315537897599;
    // True for a game timestamp from 0001-01-01 00:00:00 to kLatestTimestamp.
    static constexpr bool IsTimestamp(std::int64_t t) { return t >= 0 && t <= kLatestTimestamp; }
    // Local date and time in 100-nanosecond units since the same epoch.
    static std::int64_t getCurTicks();
    // Seconds (with fraction) since 1970-01-01 00:00:00 UTC.
    static double getTimeStampUnix();
    // Today's local date as "yyyyMMdd".
    static std::string getCurDayString();
    // True on the first call of each calendar day: compares today's "yyyyMMdd" with
    // the preference "lastLoginDate" and, when they differ, stores today under it.
    static bool isNewDay();
    // True when `day` differs from today's "yyyyMMdd"; stores nothing.
    static bool isNewDay222(std::string_view day);
    // The preference "signDate" is today.
    static bool havaSign();
    // The preference integer "doubleState" + today's "yyyyMMdd" is not 0.
    static bool havaDoubleSign();
    // The preference "ballStoreAdsDate" is not today.
    static bool isNeedBallStoreAds();

    // Countdown "mm:ss", with "hh:" in front when there are hours; "00:00" for ≤ 0.
    static void getDownTimeStr(int seconds, std::string& timeStr);
    static std::string getDownTimeStr(int seconds);
    // Countdown "hh:mm:ss", with "dd:" in front when there are days; "00:00" for ≤ 0.
    static void getDownTimeDayStr(int seconds, std::string& timeStr);
    static std::string getDownTimeDayStr(int seconds);
    // Duration with unit letters: "1d 1h 1m 1s", "1h 1m 1s" or "1m 1s".
    static void getTimeStr(int seconds, std::string& t);
    static std::string getTimeStr(int seconds);
};
