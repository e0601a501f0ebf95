/*
 * Checks how energy refills while the app is closed and while it runs, and how it is spent. Most
 * tests write a save with a chosen energy and last-refill timestamp, then boot so the game manager
 * settles the time spent away. Two kinds of time are kept apart: clock.now is the device clock and
 * stands still unless a test moves it, while Play runs engine frames and leaves the clock alone.
 * The save has to be written before Boot, because launching reads it.
 */
#include "GameFixture.h"

namespace {

using gametest::GameTest;

constexpr std::int64_t kMinute = 60;
// Has to match the configured cooldown of 30 minutes, which the start-up tests check as
// engryCDTime.
constexpr double kCooldown = 30 * 60;

// One absence and the state expected right after the boot. In a capped case nextRefillIn goes
// unused, since the test returns before reading it.
struct OfflineCase {
    const char* name;
    int energy;
    std::int64_t offline;  // seconds since the last refill; negative: clock set back
    int energyAfter;
    std::int64_t refillMovedBy;  // how far lastFreeFishTime moves on
    double nextRefillIn;         // seconds of play until the next refill
};

class OfflineRefillTest : public GameTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineRefillTest, CreditsWholeIntervalsAndKeepsTheRest) {
    const OfflineCase& c = GetParam();
    // A negative offline value puts the last refill in the future, which is what a save looks like
    // after the clock was set back.
    const std::int64_t lastRefill = clock.now - c.offline;
    Archive save = PlayedSave();
    save.engryNum = c.energy;
    save.lastFreeFishTime = lastRefill;
    WriteSave(save);
    Boot();
    EXPECT_EQ(gm->engryNum, c.energyAfter);
    if (c.offline < 0) {
        // The interval starts again from the clock's new now.
        EXPECT_EQ(gm->lastFreeFishTime, clock.now);
    } else {
        EXPECT_EQ(gm->lastFreeFishTime, lastRefill + c.refillMovedBy);
    }
    // At the cap there is no next refill to wait for, so the play part applies to the cases below
    // it.
    if (c.energyAfter >= gm->engryMaxNum) return;
    EXPECT_FLOAT_EQ(gm->CurResidueEngryCdTime, static_cast<float>(c.nextRefillIn));
    // Stops two seconds short of the refill and then plays three more. The margin absorbs the
    // half-second steps of Play and the few frames Boot has already run.
    Play(c.nextRefillIn - 2);
    EXPECT_EQ(gm->engryNum, c.energyAfter);
    Play(3);
    EXPECT_EQ(gm->engryNum, c.energyAfter + 1);
}

// Refills move the timestamp by whole intervals, so the rest of an interval still counts. From 1
// point, 60 minutes give 2 more, the timestamp moves 3600 seconds and a full cooldown lies ahead.
// Ten hours would be 20 points, but 2 + 20 is cut to 5 and the timestamp stays where it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineRefillTest,
    ::testing::Values(
        // 95 minutes with a 30-minute cooldown: 3 points, 5 minutes of the next kept.
        OfflineCase{"NinetyFiveMinutes", 0, 95 * kMinute, 3, 90 * kMinute, 25 * 60},
        OfflineCase{"LessThanAnInterval", 4, 10 * kMinute, 4, 0, 20 * 60},
        OfflineCase{"ExactlyTwoIntervals", 1, 60 * kMinute, 3, 60 * kMinute, kCooldown},
        OfflineCase{"CappedAtTheMaximum", 2, 10 * 60 * kMinute, 5, 0, 0},
        OfflineCase{"ClockSetBack", 2, -3 * 60 * kMinute, 2, 0, kCooldown}),
    [](const auto& info) { return std::string(info.param.name); });

// The timestamp lies a day ahead. Dividing that gap blindly would give -86400 / 1800 = -48
// intervals and take points away.
TEST_F(GameTest, AClockSetBackNeverLowersEnergy) {
    Archive save = PlayedSave();
    save.engryNum = 5;
    save.lastFreeFishTime = clock.now + 86400;
    WriteSave(save);
    Boot();
    EXPECT_EQ(gm->engryNum, 5);
}

TEST_F(GameTest, TheFirstCooldownAfterSpendingFromTheCapLastsAWholeInterval) {
    Archive save = PlayedSave();
    save.engryNum = 5;
    save.lastFreeFishTime = clock.now - 10 * 86400;
    WriteSave(save);
    Boot();
    gm->ReduceEngry(1);
    EXPECT_EQ(gm->engryNum, 4);
    // Spending from the cap restarts the interval now. With the ten-day-old timestamp left in
    // place, the spent point would count as long since refilled.
    EXPECT_EQ(gm->lastFreeFishTime, clock.now);
    Play(kCooldown - 2);
    EXPECT_EQ(gm->engryNum, 4);
    // About two seconds remain here. The check takes a range because time advances in half-second
    // steps.
    EXPECT_GT(gm->EngryCdTimeLeft(), 0.0f);
    EXPECT_LE(gm->EngryCdTimeLeft(), 3.0f);
    Play(3);
    EXPECT_EQ(gm->engryNum, 5);
    // At the cap no further cooldown runs.
    Play(kCooldown + 5);
    EXPECT_EQ(gm->engryNum, 5);
    EXPECT_FLOAT_EQ(gm->EngryCdTimeLeft(), 0.0f);
}

TEST_F(GameTest, TheCooldownGoesOnThroughSceneLoads) {
    engine::SceneManager::RegisterScene("game", [] { engine::GameObject::Create("Board"); });
    Archive save = PlayedSave();
    save.engryNum = 3;
    save.lastFreeFishTime = clock.now;
    WriteSave(save);
    Boot();
    Play(1000);
    ASSERT_TRUE(gm->engryCdTimer);
    // Every load takes the timers under "TimerRoot" with it.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("game"));
    // The handle has to read as empty once its timer went with the scene, so that the manager can
    // tell it needs a new one.
    EXPECT_FALSE(gm->engryCdTimer);
    Play(400);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("game"));
    // 1000 and 400 seconds have been played, so this reaches 1798 of 1800. A cooldown restarted by
    // either load would not be due three seconds later.
    Play(kCooldown - 1400 - 2);
    EXPECT_EQ(gm->engryNum, 3);
    Play(3);
    EXPECT_EQ(gm->engryNum, 4);
    // The next interval runs in full.
    Play(kCooldown - 3);
    // Play now totals 1798 + 3 + 1797 = 3598 seconds, two short of the second refill at 3600.
    EXPECT_EQ(gm->engryNum, 4);
    Play(4);
    EXPECT_EQ(gm->engryNum, 5);
}

TEST_F(GameTest, ThePauseStopsTheCooldown) {
    Archive save = PlayedSave();
    save.engryNum = 4;
    save.lastFreeFishTime = clock.now;
    WriteSave(save);
    Boot();
    engine::Time::timeScale = 0;
    // Frames worth two cooldowns run at time scale 0 and must add nothing, neither now nor as a
    // debt paid once the scale is back at 1.
    Play(kCooldown * 2);
    EXPECT_EQ(gm->engryNum, 4);
    engine::Time::timeScale = 1;
    Play(kCooldown + 2);
    EXPECT_EQ(gm->engryNum, 5);
}

TEST_F(GameTest, EnergyStaysBetweenZeroAndTheCap) {
    Boot();
    // A fresh game has 5 points, so taking 9 must stop at 0 rather than reach -4.
    gm->ReduceEngry(9);
    EXPECT_EQ(gm->engryNum, 0);
    gm->AddEngry(3);
    EXPECT_EQ(gm->engryNum, 3);
    gm->AddEngry(10);
    EXPECT_EQ(gm->engryNum, 5);
    // An energy pack (prop 5: 5 points each) is capped too.
    gm->ReduceEngry(4);
    gm->AddProp(5, 2);
    EXPECT_EQ(gm->engryNum, 5);
}

TEST_F(GameTest, WithAnEnergyBoostStartingALevelCostsNoEnergy) {
    Boot();
    PropItemExcelProps boost;
    boost.id = 8;
    boost.type = 4;
    boost.useType = 1;
    // Counted in hours: 0.5 is 1800 seconds, which is how far the clock moves below.
    boost.rewardTime = 0.5f;
    gm->engryNum = 0;
    EXPECT_FALSE(gm->CanStartLevel());
    gm->NowUsePropToArchive(boost);
    EXPECT_TRUE(gm->CanStartLevel());
    ASSERT_TRUE(gm->StartGame({}));
    EXPECT_EQ(gm->engryNum, 0);
    // Starting at 0 cannot tell a free start from a spend clamped at 0, so the start is repeated
    // with 3 points.
    gm->engryNum = 3;
    ASSERT_TRUE(gm->StartGame({}));
    EXPECT_EQ(gm->engryNum, 3);
    // Half an hour later the boost is over.
    clock.now += 30 * 60;
    ASSERT_TRUE(gm->StartGame({}));
    EXPECT_EQ(gm->engryNum, 2);
    EXPECT_TRUE(gm->useStagePropInfoList.empty());
}

}  // namespace
