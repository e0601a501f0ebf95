// The clock and date half of GameDataUtils.
#include <cstdio>
#include <ctime>

#include "GameDataUtils.h"
#include "engine/PlayerPrefs.h"

namespace {

using namespace std::chrono;

// A function-local static is built on first use, so it is ready even if another file's static
// initialiser asks for the time. It stays empty until SetClockSource is called.
GameDataUtils::ClockSource& Source() {
    static GameDataUtils::ClockSource source;
    return source;
}

// The moment and the offset both come from one reading of the system clock, so they cannot
// straddle a change of offset.
GameDataUtils::ClockReading DeviceClock() {
    GameDataUtils::ClockReading r;
    auto now = system_clock::now();
    r.now = floor<GameDataUtils::Ticks>(now);
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, daylight saving included, as in force at that moment: 28800 for UTC+8.
    r.utcOffset = seconds(local.tm_gmtoff);
    return r;
}

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719162;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Local wall-clock time as a duration since 1970-01-01 00:00 local.
GameDataUtils::Ticks LocalSinceEpoch(const GameDataUtils::ClockReading& r) {
    return r.now.time_since_epoch() + r.utcOffset;
}

// Pads single digits and prints larger values in full: 5 gives "05", 100 gives "100".
void AppendTwoDigits(std::string& out, long long value) {
    if (value < 10) out.push_back('0');
    out += std::to_string(value);
}

}  // namespace

void GameDataUtils::SetClockSource(ClockSource source) {
    Source() = std::move(source);
}

GameDataUtils::ClockReading GameDataUtils::ReadClock() {
    // An empty source selects the device clock, so setting an empty one undoes an override.
    return Source() ? Source()() : DeviceClock();
}

// Counts whole local seconds since 0001-01-01, not since midnight: 1970-01-01 00:00:00 local gives
// 719162 * 86400 = 62135596800.
std::int64_t GameDataUtils::getCurDayTotalSeconds() {
    auto local = floor<seconds>(LocalSinceEpoch(ReadClock()));
    return local.count() + kDaysBeforeUnixEpoch * 86400;
}

std::int64_t GameDataUtils::getCurTicks() {
    // The same local count in units of 100 ns; the 1970 offset is about 6.2e17 and fits in 64
    // bits.
    return LocalSinceEpoch(ReadClock()).count() + kDaysBeforeUnixEpoch * 86400 * kTicksPerSecond;
}

// UTC seconds with their fraction; unlike the other readings here, the local offset is not added.
double GameDataUtils::getTimeStampUnix() {
    return duration<double>(ReadClock().now.time_since_epoch()).count();
}

std::string GameDataUtils::getCurDayString() {
    // sys_time is just a carrier that lets the calendar types work on local time. The day
    // therefore changes at local midnight, and 5 March 2024 gives "20240305".
    auto localDays = floor<days>(sys_time<Ticks>(LocalSinceEpoch(ReadClock())));
    year_month_day ymd{localDays};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02u%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return buf;
}

bool GameDataUtils::isNewDay222(std::string_view day) {
    return day != getCurDayString();
}

// Asking also records the answer: the first call on a local day stores the date and returns true,
// later calls that day return false. Use isNewDay222 to compare without storing.
bool GameDataUtils::isNewDay() {
    std::string today = getCurDayString();
    if (engine::PlayerPrefs::GetString("lastLoginDate") == today) return false;
    engine::PlayerPrefs::SetString("lastLoginDate", today);
    return true;
}

bool GameDataUtils::havaSign() {
    return engine::PlayerPrefs::GetString("signDate") == getCurDayString();
}

bool GameDataUtils::havaDoubleSign() {
    // The date is part of the key, as in "doubleState20240305", so a new day starts on a fresh key
    // with no reset.
    return engine::PlayerPrefs::GetInt("doubleState" + getCurDayString()) != 0;
}

bool GameDataUtils::isNeedBallStoreAds() {
    return engine::PlayerPrefs::GetString("ballStoreAdsDate") != getCurDayString();
}

void GameDataUtils::getDownTimeStr(int seconds, std::string& timeStr) {
    timeStr.clear();
    if (seconds <= 0) {
        timeStr = "00:00";
        return;
    }
    // Hours are not capped at a day: 90000 gives "25:00:00". Below one hour the field is left out,
    // so 65 gives "01:05".
    int hours = seconds / 3600;
    int minutes = seconds % 3600 / 60;
    int secs = seconds % 60;
    if (hours > 0) {
        AppendTwoDigits(timeStr, hours);
        timeStr += ':';
    }
    AppendTwoDigits(timeStr, minutes);
    timeStr += ':';
    AppendTwoDigits(timeStr, secs);
}

std::string GameDataUtils::getDownTimeStr(int seconds) {
    std::string s;
    getDownTimeStr(seconds, s);
    return s;
}

void GameDataUtils::getDownTimeDayStr(int seconds, std::string& timeStr) {
    timeStr.clear();
    if (seconds <= 0) {
        timeStr = "00:00";
        return;
    }
    // 90061 gives "01:01:01:01". Hours stay even when zero, so 65 gives "00:01:05", while zero or
    // less gives the shorter "00:00".
    int dayCount = seconds / 86400;
    int hours = seconds % 86400 / 3600;
    int minutes = seconds % 3600 / 60;
    int secs = seconds % 60;
    if (dayCount > 0) {
        AppendTwoDigits(timeStr, dayCount);
        timeStr += ':';
    }
    AppendTwoDigits(timeStr, hours);
    timeStr += ':';
    AppendTwoDigits(timeStr, minutes);
    timeStr += ':';
    AppendTwoDigits(timeStr, secs);
}

std::string GameDataUtils::getDownTimeDayStr(int seconds) {
    std::string s;
    getDownTimeDayStr(seconds, s);
    return s;
}

void GameDataUtils::getTimeStr(int seconds, std::string& t) {
    int dayCount = seconds / 86400;
    int hours = seconds % 86400 / 3600;
    int minutes = seconds % 3600 / 60;
    int secs = seconds % 60;
    auto n = [](int v) { return std::to_string(v); };
    // Units below the largest one shown are kept even when zero and nothing is padded: 86400 gives
    // "1d 0h 0m 0s", 0 gives "0m 0s".
    if (dayCount > 0) {
        t = n(dayCount) + "d " + n(hours) + "h " + n(minutes) + "m " + n(secs) + "s";
    } else if (hours <= 0) {
        t = n(minutes) + "m " + n(secs) + "s";
    } else {
        t = n(hours) + "h " + n(minutes) + "m " + n(secs) + "s";
    }
}

std::string GameDataUtils::getTimeStr(int seconds) {
    std::string s;
    getTimeStr(seconds, s);
    return s;
}
