/*
 * Checks how activity rewards become due, are queued, shown and claimed. Progress comes from wins,
 * levels or board events; CheckActivityIsCanGet compares it with the goal and sets isCanGet,
 * GetAcivityAward pays and moves the record on, and dequeueQueueActivityInfo hands a queued record
 * to the popup. The tests pick a record by its place in activityInfos: 0 stage, 1 win streak, 2
 * quest, 3 daily, so they depend on that order. Time passes only where a test moves the clock.
 */
#include <algorithm>

#include "GameFixture.h"

namespace {

using gametest::GameTest;

TEST_F(GameTest, WinsInARowMakeTheStreakRewardsDueOneAfterTheOther) {
    Boot();
    auto streak = gm->activityInfos[1];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(gm->StartGame({}));
        gm->Win();
    }
    EXPECT_EQ(streak->winningNum, 3);
    gm->CheckActivityIsCanGet(ActivityType::WinActivity);
    gm->CheckActivityIsCanGet(ActivityType::WinActivity);
    // Found due twice, queued once (beside the first quest, two wins, also due).
    EXPECT_EQ(std::count(gm->curActivityInfoQueue.begin(), gm->curActivityInfoQueue.end(), streak),
              1);
    // Starts from the gold held now, so whatever the three wins themselves did to it doesn't
    // matter.
    int expectedGold = gm->gold;
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(streak->activityExcelProps.goalNum, step);
        // The reward has to be read before the claim, because the claim replaces these props with
        // those of the next step.
        expectedGold += streak->activityExcelProps.rewardGold;
        // The claim in the previous round cleared the due flag, so the next goal needs a check of
        // its own. Three wins cover the goals 1, 2 and 3 in turn without another game.
        gm->CheckActivityIsCanGet(ActivityType::WinActivity);
        gm->GetAcivityAward(streak);
        // Claimed once: a second claim before it is due again pays nothing.
        gm->GetAcivityAward(streak);
        EXPECT_EQ(streak->FinishNum, step);
        EXPECT_EQ(gm->gold, expectedGold);
    }
    EXPECT_EQ(streak->activityExcelProps.goalNum, 4);
    // Three wins fall short of the goal of 4, so the chain of claims stops here.
    gm->CheckActivityIsCanGet(ActivityType::WinActivity);
    EXPECT_FALSE(streak->isCanGet);
}

TEST_F(GameTest, AClaimPaysGoldAndProps) {
    Boot();
    auto streak = gm->activityInfos[1];
    // Rewards set by hand make the expected amounts independent of the activity table.
    streak->activityExcelProps.rewardGold = 60;
    streak->activityExcelProps.propLists = {std::make_shared<PropItemInfo>(PropItemInfo{1, 2}),
                                            std::make_shared<PropItemInfo>(PropItemInfo{5, 1})};
    streak->winningNum = 1;
    // Setting the flag directly stands for a check that found the reward due; a claim without it
    // would pay nothing.
    streak->isCanGet = true;
    // Starts low so that the effect of prop 5 can be seen: it goes into the energy, from 1 to 5,
    // while prop 1 goes into the prop count.
    gm->engryNum = 1;
    gm->GetAcivityAward(streak);
    EXPECT_EQ(gm->gold, 60);
    EXPECT_EQ(gm->PropCount(1), 2);
    EXPECT_EQ(gm->engryNum, 5);  // the energy pack
    EXPECT_EQ(streak->activityExcelProps.goalNum, 2);
}

TEST_F(GameTest, ALossRestartsTheStreak) {
    Boot();
    auto streak = gm->activityInfos[1];
    streak->winningNum = 2;
    streak->FinishNum = 1;
    ASSERT_TRUE(gm->StartGame({}));
    // Taking the whole remaining life count at once ends the running game as a loss.
    gm->ReduceLifeNum(gm->curLifeNum);
    EXPECT_EQ(streak->winningNum, 0);
    EXPECT_EQ(streak->FinishNum, 0);
    EXPECT_EQ(streak->activityExcelProps.goalNum, 1);
}

TEST_F(GameTest, AnExpiredQuestMakesWayForTheNextWithNothingDue) {
    Boot();
    auto quest = gm->activityInfos[2];
    const int first = quest->lastActivityId;
    // The count stands at the goal, but no check has marked it due yet. The clock then moves by
    // exactly goalTime minutes, and at that very second the quest already counts as run out. The
    // time limit wins over the reached goal, so nothing is queued.
    quest->goalTypeNum = quest->activityExcelProps.goalNum;
    clock.now += static_cast<std::int64_t>(quest->activityExcelProps.goalTime) * 60;
    gm->CheckActivityIsCanGet(ActivityType::QuestActivity);
    EXPECT_EQ(quest->lastActivityId, first + 1);
    EXPECT_EQ(quest->goalTypeNum, 0);
    EXPECT_EQ(quest->openAcitvityTime, clock.now);
    EXPECT_TRUE(gm->curActivityInfoQueue.empty());
}

TEST_F(GameTest, AQueuedRewardWaitsUntilAPopupCanShowIt) {
    Boot();
    auto streak = gm->activityInfos[1];
    streak->winningNum = 1;
    gm->CheckActivityIsCanGet(ActivityType::WinActivity);
    // Without a popup the call returns null and must leave the record in the queue, or the reward
    // would be lost.
    EXPECT_EQ(gm->dequeueQueueActivityInfo(), nullptr);
    ASSERT_EQ(gm->curActivityInfoQueue.size(), 1u);
    screens.rewardPopup = gm;  // any component stands in for the popup
    EXPECT_EQ(gm->dequeueQueueActivityInfo(), gm);
    EXPECT_TRUE(gm->curActivityInfoQueue.empty());
    EXPECT_EQ(screens.shownRewards.back(), streak);
    // The popup is still set, so null now means an empty queue, which is also logged.
    EXPECT_EQ(gm->dequeueQueueActivityInfo(), nullptr);
    EXPECT_TRUE(Logged(">>>>>>>>>>> 木有活动了"));
}

TEST_F(GameTest, ARewardNoLongerDueIsNotShown) {
    Boot();
    auto daily = gm->activityInfos[3];
    daily->isCanGet = true;
    gm->enqueueQueueActivityInfo(daily);
    daily->isCanGet = false;  // the daily reset voided it
    screens.rewardPopup = gm;
    // A popup is available, yet the stale entry is dropped instead of shown or kept for later.
    EXPECT_EQ(gm->dequeueQueueActivityInfo(), nullptr);
    EXPECT_TRUE(screens.shownRewards.empty());
    EXPECT_TRUE(gm->curActivityInfoQueue.empty());
}

TEST_F(GameTest, TheStageRewardIsDueEveryTenLevels) {
    Boot();
    auto stage = gm->activityInfos[0];
    gm->curMaxLevel = 9;
    gm->CheckActivityIsCanGet(ActivityType::StageActivity);
    EXPECT_FALSE(stage->isCanGet);
    gm->curMaxLevel = 10;
    gm->CheckActivityIsCanGet(ActivityType::StageActivity);
    EXPECT_TRUE(stage->isCanGet);
    gm->GetAcivityAward(stage);
    // The level is still 10, but one claim moves the next threshold to 20, so the same level can't
    // pay twice.
    gm->CheckActivityIsCanGet(ActivityType::StageActivity);
    EXPECT_FALSE(stage->isCanGet);
    EXPECT_EQ(stage->FinishNum, 1);
    // Claimed once: claiming again before 20 pays nothing.
    const int gold = gm->gold;
    gm->GetAcivityAward(stage);
    EXPECT_EQ(gm->gold, gold);
    EXPECT_EQ(stage->FinishNum, 1);
    gm->curMaxLevel = 20;
    gm->CheckActivityIsCanGet(ActivityType::StageActivity);
    EXPECT_TRUE(stage->isCanGet);
}

TEST_F(GameTest, BoardEventsCountForTheQuestOfThatKind) {
    Boot();
    auto quest = gm->activityInfos[2];
    quest->activityExcelProps.goalType = AcitvityGoalType::Red;
    quest->goalTypeNum = 0;
    gm->AddQuestActivityGoalNum(AcitvityGoalType::Red);
    gm->AddQuestActivityGoalNum(AcitvityGoalType::Blue);
    gm->AddQuestActivityGoalNum(AcitvityGoalType::Red);
    // The two Red events count towards the quest and the Blue one doesn't, though questGoalCounts
    // still records it.
    EXPECT_EQ(quest->goalTypeNum, 2);
    EXPECT_EQ(gm->questGoalCounts[AcitvityGoalType::Blue], 1);
}

// Twenty red cubes in thirty minutes: reached in time it is due (and stays due past
// the end of its time); run out first, the next quest starts from 0, also when the
// time ran out while the game was closed and the next event comes before any check.
TEST_F(GameTest, AQuestReachedInTimeIsDueAndOneThatRunsOutStartsAfresh) {
    Boot();
    auto quest = gm->activityInfos[2];
    quest->activityExcelProps.goalType = AcitvityGoalType::Red;
    quest->activityExcelProps.goalNum = 20;
    quest->activityExcelProps.goalTime = 30;
    const int first = quest->lastActivityId;
    // The twentieth event marks the quest due and queues it by itself, with no separate check.
    for (int i = 0; i < 20; ++i)
        gm->AddQuestActivityGoalNum(AcitvityGoalType::Red);
    EXPECT_TRUE(quest->isCanGet);
    ASSERT_EQ(gm->curActivityInfoQueue.size(), 1u);
    clock.now += 31 * 60;
    gm->CheckActivityIsCanGet(ActivityType::QuestActivity);
    EXPECT_TRUE(quest->isCanGet);
    EXPECT_EQ(quest->lastActivityId, first);
    gm->GetAcivityAward(quest);
    EXPECT_EQ(quest->lastActivityId, first + 1);

    // The next quest: 5 events, then its time runs out while the game is closed.
    const AcitvityGoalType kind = quest->activityExcelProps.goalType;
    for (int i = 0; i < 5; ++i)
        gm->AddQuestActivityGoalNum(kind);
    EXPECT_EQ(quest->goalTypeNum, 5);
    clock.now += static_cast<std::int64_t>(quest->activityExcelProps.goalTime) * 60 + 1;
    // This event finds the time already over. The quest is replaced before the event is counted,
    // so the old 5 are gone and the event counts only if the new quest happens to want Level.
    gm->AddQuestActivityGoalNum(AcitvityGoalType::Level);
    EXPECT_EQ(quest->lastActivityId, first + 2);
    EXPECT_EQ(quest->openAcitvityTime, clock.now);
    EXPECT_EQ(quest->goalTypeNum,
              quest->activityExcelProps.goalType == AcitvityGoalType::Level ? 1 : 0);
    EXPECT_FALSE(quest->isCanGet);
}

// The daily reward: due after the first win of a day, claimed once, due again only
// after a win on a later day.
TEST_F(GameTest, TheDailyRewardIsClaimedOncePerDayAfterAWin) {
    Boot();
    auto daily = gm->activityInfos[3];
    EXPECT_FALSE(daily->isCanGet);
    ASSERT_TRUE(gm->StartGame({}));
    gm->Win();
    EXPECT_TRUE(daily->isCanGet);
    const int gold = gm->gold;
    gm->GetAcivityAward(daily);
    // Measured from after the win, so the difference is the claim alone.
    const int paid = gm->gold - gold;
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(daily->isTodayGet);
    // Filled up so that starting the second game doesn't depend on the energy the first one left.
    gm->engryNum = gm->engryMaxNum;
    ASSERT_TRUE(gm->StartGame({}));
    gm->Win();
    // The clock hasn't moved, so this is a second win on the same day and isTodayGet holds the
    // reward back.
    EXPECT_FALSE(daily->isCanGet);
    const int before = gm->gold;
    gm->GetAcivityAward(daily);
    EXPECT_EQ(gm->gold, before);
}

}  // namespace
