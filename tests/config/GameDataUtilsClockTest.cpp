/*
 * Checks tick counts, day strings and once-a-day markers under a pinned clock, and the countdown
 * labels made from plain seconds. FixedClock sets the clock source in its constructor and clears
 * it in its destructor, so a pin lasts for one block. The marker tests also need a preference
 * store of their own, which DayPrefsTest keeps in a temporary directory. What one block stores
 * there, the next block of the same test still sees.
 */
#include <chrono>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "config/GameDataUtils.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

namespace {

using namespace std::chrono;

// Pins the clock to a UTC instant and a local offset for one test.
class FixedClock {
public:
    FixedClock(sys_time<milliseconds> utc, hours offset) {
        GameDataUtils::SetClockSource([utc, offset] {
            return GameDataUtils::ClockReading{time_point_cast<GameDataUtils::Ticks>(utc),
                                               duration_cast<seconds>(offset)};
        });
    }
    // Clears the source rather than bringing back an earlier one, so two pins must not overlap.
    ~FixedClock() { GameDataUtils::SetClockSource({}); }
};

sys_time<milliseconds> Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} +
           milliseconds{ms};
}

TEST(GameClock, TimestampCountsLocalSecondsFromYearOne) {
    {
        FixedClock clock(Utc(1970, 1, 1, 0, 0, 0), hours{0});
        // 719,162 days lie between the start of year 1 and 1970, times 86,400 seconds. A tick is
        // 100 nanoseconds, so the tick count is ten million times that.
        EXPECT_EQ(GameDataUtils::getCurDayTotalSeconds(), 62135596800LL);
        EXPECT_EQ(GameDataUtils::getCurTicks(), 621355968000000000LL);
    }
    {
        FixedClock clock(Utc(1, 1, 1, 0, 0, 0), hours{0});
        EXPECT_EQ(GameDataUtils::getCurDayTotalSeconds(), 0);
    }
    {
        // 2024-03-05 12:34:56.750 UTC seen from UTC+8: local 20:34:56, fraction dropped.
        FixedClock clock(Utc(2024, 3, 5, 12, 34, 56, 750), hours{8});
        // The expected value reads the local wall clock as if it were UTC: 12:34:56 plus 8 hours
        // is 20:34:56.
        std::int64_t localUnix =
            duration_cast<seconds>(Utc(2024, 3, 5, 20, 34, 56).time_since_epoch()).count();
        EXPECT_EQ(GameDataUtils::getCurDayTotalSeconds(), localUnix + 62135596800LL);
        // The ticks keep the fraction that the seconds drop: 750 ms are 7,500,000 ticks.
        EXPECT_EQ(GameDataUtils::getCurTicks(),
                  (localUnix + 62135596800LL) * 10'000'000 + 7'500'000);
        // The Unix stamp is UTC and keeps the fraction.
        EXPECT_DOUBLE_EQ(
            GameDataUtils::getTimeStampUnix(),
            duration<double>(Utc(2024, 3, 5, 12, 34, 56, 750).time_since_epoch()).count());
    }
}

TEST(GameClock, DayStringFollowsTheLocalDate) {
    {
        FixedClock clock(Utc(2024, 3, 5, 12, 0, 0), hours{8});
        EXPECT_EQ(GameDataUtils::getCurDayString(), "20240305");
        EXPECT_FALSE(GameDataUtils::isNewDay222("20240305"));
        EXPECT_TRUE(GameDataUtils::isNewDay222("20240304"));
    }
    {
        // Noon plus 12 hours is exactly midnight, which already belongs to the next day.
        FixedClock clock(Utc(2024, 3, 5, 12, 0, 0), hours{12});
        EXPECT_EQ(GameDataUtils::getCurDayString(), "20240306");
    }
    {
        // Five hours back from 03:00 is 22:00 of the day before, across the year's end.
        FixedClock clock(Utc(2024, 1, 1, 3, 0, 0), hours{-5});
        EXPECT_EQ(GameDataUtils::getCurDayString(), "20231231");
    }
    {
        FixedClock clock(Utc(987, 7, 9, 0, 0, 0), hours{0});
        EXPECT_EQ(GameDataUtils::getCurDayString(), "09870709");
    }
}

struct LabelCase {
    int seconds;
    const char* downTime;
    const char* downTimeDay;
    const char* timeStr;
};

class CountdownLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(CountdownLabelTest, Formats) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(GameDataUtils::getDownTimeStr(c.seconds), c.downTime);
    EXPECT_EQ(GameDataUtils::getDownTimeDayStr(c.seconds), c.downTimeDay);
    EXPECT_EQ(GameDataUtils::getTimeStr(c.seconds), c.timeStr);
    // Old text shows that the overload replaces the string and does not append.
    std::string out = "stale";
    GameDataUtils::getDownTimeStr(c.seconds, out);
    EXPECT_EQ(out, c.downTime);
}

// Below zero the two countdown forms stop at "00:00", while getTimeStr prints the negative
// seconds. getDownTimeStr lets the hours run on and getDownTimeDayStr splits off days: 90061 =
// 86400 + 3600 + 60 + 1 is 25:01:01 in one and 01:01:01:01 in the other. The day form has hours
// even for 59 seconds, but zero gives the short "00:00".
INSTANTIATE_TEST_SUITE_P(
    Seconds, CountdownLabelTest,
    ::testing::Values(LabelCase{0, "00:00", "00:00", "0m 0s"},
                      LabelCase{-3, "00:00", "00:00", "0m -3s"},
                      LabelCase{-5, "00:00", "00:00", "0m -5s"},
                      LabelCase{59, "00:59", "00:00:59", "0m 59s"},
                      LabelCase{61, "01:01", "00:01:01", "1m 1s"},
                      LabelCase{3600, "01:00:00", "01:00:00", "1h 0m 0s"},
                      LabelCase{3661, "01:01:01", "01:01:01", "1h 1m 1s"},
                      LabelCase{90061, "25:01:01", "01:01:01:01", "1d 1h 1m 1s"},
                      LabelCase{360000, "100:00:00", "04:04:00:00", "4d 4h 0m 0s"},
                      LabelCase{864000, "240:00:00", "10:00:00:00", "10d 0h 0m 0s"}));

}  // namespace

namespace {

// Gives each test its own empty preference store.
class DayPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Application::persistentDataPath();
        dir_ = std::filesystem::temp_directory_path() /
               ("cs_config_prefs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left files behind, and a process id can come up again.
        std::filesystem::remove_all(dir_);
        engine::Application::SetPersistentDataPath(dir_);
        // The reload has to follow the change of path, or the old store's values would stay in
        // use.
        engine::PlayerPrefs::Reload();
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath(previous_);
        engine::PlayerPrefs::Reload();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

TEST_F(DayPrefsTest, NewDayOnlyOnTheFirstCallOfEachDay) {
    {
        FixedClock clock(Utc(2024, 3, 5, 9, 0, 0), hours{0});
        EXPECT_TRUE(GameDataUtils::isNewDay());
        // The first call has stored today's date, so asking changes the answer.
        EXPECT_FALSE(GameDataUtils::isNewDay());
        EXPECT_EQ(engine::PlayerPrefs::GetString("lastLoginDate"), "20240305");
    }
    {
        FixedClock clock(Utc(2024, 3, 5, 23, 59, 59), hours{0});
        EXPECT_FALSE(GameDataUtils::isNewDay());
    }
    {
        FixedClock clock(Utc(2024, 3, 6, 0, 0, 1), hours{0});
        EXPECT_TRUE(GameDataUtils::isNewDay());
        EXPECT_FALSE(GameDataUtils::isNewDay());
    }
}

TEST_F(DayPrefsTest, SignAndAdMarkersCompareWithToday) {
    FixedClock clock(Utc(2024, 3, 5, 9, 0, 0), hours{0});
    EXPECT_FALSE(GameDataUtils::havaSign());
    EXPECT_FALSE(GameDataUtils::havaDoubleSign());
    EXPECT_TRUE(GameDataUtils::isNeedBallStoreAds());

    engine::PlayerPrefs::SetString("signDate", "20240305");
    // The day is part of the key here, not of the value, and 0 under that key means no.
    engine::PlayerPrefs::SetInt("doubleState20240305", 1);
    engine::PlayerPrefs::SetString("ballStoreAdsDate", "20240305");
    EXPECT_TRUE(GameDataUtils::havaSign());
    EXPECT_TRUE(GameDataUtils::havaDoubleSign());
    EXPECT_FALSE(GameDataUtils::isNeedBallStoreAds());

    engine::PlayerPrefs::SetInt("doubleState20240305", 0);
    engine::PlayerPrefs::SetString("signDate", "20240304");
    EXPECT_FALSE(GameDataUtils::havaDoubleSign());
    EXPECT_FALSE(GameDataUtils::havaSign());
}

}  // namespace
