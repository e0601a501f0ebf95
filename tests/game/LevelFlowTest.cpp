#include "GameFixture.h"

#include "board/LevelEditorData.h"

namespace {

using gametest::GameTest;

// Builds a timed boost without the configuration tables. The reward time is in hours, and for type
// 3 the stage number is the factor the score is multiplied by; other types can leave it at 0.
PropItemExcelProps Boost(int id, int type, float rewardTime, float rewardStageNum = 0) {
    PropItemExcelProps p;
    p.id = id;
    p.type = type;
    p.useType = 1;
    p.rewardTime = rewardTime;
    p.rewardStageNum = rewardStageNum;
    return p;
}

TEST_F(GameTest, StartingALevelSpendsEnergyAndTheChosenPropsAndSetsTheLives) {
    Boot();
    gm->AddProp(1, 2);
    gm->AddProp(2, 1);
    // Level 10 lies past the tutorial boards, where chosen props do leave the bag.
    gm->curLevel = 10;
    // Prop 1 goes from 2 to 1 and the first 2 uses up its only copy, so its entry disappears. The
    // second 2 and the 3 then find nothing in the bag, are logged and are left out of the level.
    ASSERT_TRUE(gm->StartGame({1, 2, 2, 3}));
    // A prop the bag does not hold is not taken into the level.
    EXPECT_EQ(gm->curLvUseProp, (std::vector<int>{1, 2}));
    EXPECT_EQ(gm->PropCount(1), 1);
    EXPECT_EQ(gm->PropCount(2), 0);
    EXPECT_EQ(gm->propDic.count(2), 0u);
    EXPECT_TRUE(Logged("背包没有这个道具"));
    // A fresh save holds 5 energy and a start costs 1.
    EXPECT_EQ(gm->engryNum, 4);
    EXPECT_EQ(gm->curLifeNum, EditorLevelMgr::getInst()->getLevelData(10)->maxAttackers);
    EXPECT_TRUE(gm->isStart);
    EXPECT_TRUE(gm->isCanTouch);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(screens.gamePanels, 1);
    EXPECT_EQ(gm->curlevelEditorData, EditorLevelMgr::getInst()->getLevelData(10));
}

// A tutorial board places no props, so none leaves the bag: on the first play with
// the guide and on a replay after it, the first layout and the last.
TEST_F(GameTest, PropsChosenForATutorialBoardStayInTheBag) {
    Boot();
    gm->AddProp(1, 3);
    gm->AddProp(2, 1);
    for (const auto& [level, replay] :
         {std::pair{1, false}, std::pair{6, false}, std::pair{1, true}, std::pair{6, true}}) {
        SCOPED_TRACE("level " + std::to_string(level) + (replay ? ", replay" : ""));
        gm->curLevel = level;
        // The list of finished guides is what tells a replay from a first play, so it is rebuilt
        // for each pass and holds the level only in the replay passes.
        gm->curGuideFinishLevel.clear();
        if (replay) gm->curGuideFinishLevel.push_back(level);
        // Energy is refilled because each pass spends one; without this the check for 4 below
        // would fail from the second pass on.
        gm->engryNum = 5;
        // Clearing the log matters for the replays: they expect the same message as the first play
        // of that level, which would otherwise still be there to match.
        engine::Log::Clear();
        ASSERT_TRUE(gm->StartGame({1, 2}));
        EXPECT_TRUE(gm->curLvUseProp.empty());
        EXPECT_EQ(gm->PropCount(1), 3);
        EXPECT_EQ(gm->PropCount(2), 1);
        EXPECT_EQ(gm->engryNum, 4);
        EXPECT_TRUE(gm->isStart);
        EXPECT_TRUE(Logged("GameMgr: level " + std::to_string(level) +
                           " is played on a tutorial board; the chosen props stay in the bag"));
    }
}

TEST_F(GameTest, ALevelWithoutDataDoesNotStartAndSpendsNothing) {
    Boot();
    gm->AddProp(1, 1);
    gm->curLevel = 500;
    // The refusal has to come before anything is paid, so a missing level costs neither energy nor
    // the chosen prop.
    EXPECT_FALSE(gm->StartGame({1}));
    EXPECT_FALSE(gm->isStart);
    EXPECT_EQ(gm->engryNum, 5);
    EXPECT_EQ(gm->PropCount(1), 1);
}

TEST_F(GameTest, LosingTheLastLifeEndsTheLevelOnce) {
    Boot();
    ASSERT_TRUE(gm->StartGame({}));
    // A running streak of 3 is planted so that its reset to 0 on the loss can be seen.
    gm->activityInfos[1]->winningNum = 3;
    gm->curLifeNum = 3;
    gm->ReduceLifeNum(2);
    EXPECT_EQ(gm->curLifeNum, 1);
    EXPECT_TRUE(gm->isStart);
    EXPECT_EQ(screens.gameOverPopups, 0);
    // Two lives lost with one left still ends at 0.
    gm->ReduceLifeNum(2);
    EXPECT_EQ(gm->curLifeNum, 0);
    EXPECT_FALSE(gm->isStart);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(screens.gameOverPopups, 1);
    EXPECT_EQ(gm->activityInfos[1]->winningNum, 0);  // the streak ends
    // Another attacker breaking through in the same frame loses nothing more.
    gm->ReduceLifeNum(1);
    EXPECT_EQ(gm->curLifeNum, 0);
    EXPECT_EQ(screens.gameOverPopups, 1);
}

TEST_F(GameTest, ABossReachingTheBoardEndsTheLevelWithLivesLeft) {
    Boot();
    ASSERT_TRUE(gm->StartGame({}));
    // This path ends the level without touching the life count, so code that reacts to a loss
    // cannot rely on the lives being 0.
    gm->openRevive();
    EXPECT_GT(gm->curLifeNum, 0);
    EXPECT_FALSE(gm->isStart);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(screens.gameOverPopups, 1);
}

// One win: the level played and the highest level won before it, then both values expected
// afterwards. Replaying 7 with a highest of 10 moves on to 8 and leaves the 10 alone, so the
// maximum never drops.
struct WinCase {
    const char* name;
    int curLevel, curMaxLevel;
    int levelAfter, maxAfter;
};

class WinTest : public GameTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTest, AdvancesTheLevel) {
    const WinCase& c = GetParam();
    Boot();
    // The level must be chosen before StartGame, which loads the data for whatever curLevel holds
    // at that moment.
    gm->curLevel = c.curLevel;
    gm->curMaxLevel = c.curMaxLevel;
    ASSERT_TRUE(gm->StartGame({}));
    gm->Win();
    EXPECT_EQ(gm->curLevel, c.levelAfter);
    EXPECT_EQ(gm->curMaxLevel, c.maxAfter);
    EXPECT_FALSE(gm->isStart);
    EXPECT_EQ(screens.winPopups, 1);
    EXPECT_EQ(gm->activityInfos[1]->winningNum, 1);
    EXPECT_GT(gm->CurAllScore, 0);
    // Wherever the win leads, that level must have data, or the next StartGame would refuse. This
    // matters most for the step from 30 back to 7.
    EXPECT_NE(EditorLevelMgr::getInst()->getLevelData(gm->curLevel), nullptr);
    // A second report of the same win changes nothing.
    gm->Win();
    EXPECT_EQ(gm->curLevel, c.levelAfter);
    EXPECT_EQ(screens.winPopups, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinTest,
                         ::testing::Values(WinCase{"TheNextNewLevel", 3, 2, 4, 3},
                                           WinCase{"AReplayedLevel", 7, 10, 8, 10},
                                           WinCase{"TheFirstLevel", 1, 0, 2, 1},
                                           // After the last authored level play goes on from the
                                           // first level past the tutorial boards.
                                           WinCase{"TheLastLevel", 30, 29, 7, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, AWinCountsTowardsTheQuestAndMakesTheDailyRewardDue) {
    Boot();
    auto quest = gm->activityInfos[2];
    // The quest's goal is forced to level wins and its count zeroed, so the outcome does not
    // depend on which goal the configuration gave it.
    quest->activityExcelProps.goalType = AcitvityGoalType::Level;
    quest->goalTypeNum = 0;
    ASSERT_TRUE(gm->StartGame({}));
    gm->Win();
    EXPECT_EQ(quest->goalTypeNum, 1);
    EXPECT_TRUE(gm->activityInfos[3]->isCanGet);
}

struct ScoreCase {
    const char* name;
    bool hud;
    std::vector<float> scoreBoosts;
    int expected;
};

class ScoreTest : public GameTest, public ::testing::WithParamInterface<ScoreCase> {};

// The sum is built first and the boosts are applied to it afterwards. With the HUD it is 100 for a
// hard level + 12 obstacles + 4 for cards + 3 lives = 119, and 119 * 1.5 = 178.5 rounds up to 179.
// Without the HUD it is 100 + 3 = 103, and 154.5 rounds up to 155. Rounding once at the end would
// give 357 for two boosts, not 358.
TEST_P(ScoreTest, AddsTheLevelsPartsAndMultipliesByTheScoreBoosts) {
    const ScoreCase& c = GetParam();
    Boot();
    // A hard level, 12 obstacles destroyed, two single cards and one combined card in
    // hand, 3 lives left.
    auto hard = std::make_shared<LevelEditorData>();
    hard->levelDifficulty = LevelEditorData::LevelDifficulty::Hard;
    // The level data is planted directly instead of starting a level, which keeps the difficulty
    // independent of the level assets.
    gm->curlevelEditorData = hard;
    screens.hud = c.hud;
    screens.obstacleScore = 12;
    screens.cardScore = 1 + 1 + 2;
    gm->curLifeNum = 3;
    for (std::size_t i = 0; i < c.scoreBoosts.size(); ++i)
        gm->NowUsePropToArchive(Boost(6 + static_cast<int>(i), 3, 1, c.scoreBoosts[i]));
    // Boosts of other kinds leave the score alone.
    gm->NowUsePropToArchive(Boost(8, 4, 1));
    EXPECT_EQ(gm->getCurLevelAllScore(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTest,
    ::testing::Values(ScoreCase{"OneBoostOfOneAndAHalf", true, {1.5f}, 179},
                      ScoreCase{"NoBoost", true, {}, 119},
                      // Each boost is applied and rounded up in turn: 179, then 358.
                      ScoreCase{"TwoBoosts", true, {1.5f, 2.0f}, 358},
                      // Without the HUD only the level and the lives count.
                      ScoreCase{"NoHud", false, {1.5f}, 155}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, TheBaseScoreFollowsTheDifficulty) {
    Boot();
    const std::pair<LevelEditorData::LevelDifficulty, int> cases[] = {
        {LevelEditorData::LevelDifficulty::Easy, 50},
        {LevelEditorData::LevelDifficulty::Normal, 80},
        {LevelEditorData::LevelDifficulty::Hard, 100},
        {LevelEditorData::LevelDifficulty::SuperHard, 150},
        {static_cast<LevelEditorData::LevelDifficulty>(9), 0}};
    // With no lives, no HUD and no boosts the other parts vanish, so the total is the base score
    // alone. The value 9 matches no difficulty and must give 0 instead of failing.
    gm->curLifeNum = 0;
    for (const auto& [difficulty, base] : cases) {
        auto data = std::make_shared<LevelEditorData>();
        data->levelDifficulty = difficulty;
        gm->curlevelEditorData = data;
        EXPECT_EQ(gm->getCurLevelAllScore(), base) << static_cast<int>(difficulty);
    }
}

TEST_F(GameTest, ABoostEndsExactlyAfterItsHours) {
    Boot();
    const std::int64_t received = clock.now;
    gm->NowUsePropToArchive(Boost(6, 3, 2, 2));
    ASSERT_EQ(gm->useStagePropInfoList.size(), 1u);
    EXPECT_EQ(gm->useStagePropInfoList[0].openBuffTime, received);
    // Two hours are 7200 seconds and the end is exclusive: the boost still counts at 7199 and is
    // over at 7200. Asking about it then also removes the expired entry from the list, so
    // HasActiveBuff is not a pure query.
    clock.now = received + 7199;
    EXPECT_TRUE(gm->HasActiveBuff(3));
    clock.now = received + 7200;
    EXPECT_FALSE(gm->HasActiveBuff(3));
    EXPECT_TRUE(gm->useStagePropInfoList.empty());
}

// The configuration decides which way a prop goes: 3 is stored and its counts add up, while 7 is a
// timed boost that starts immediately and brings its factor of 1.5 from its table row.
TEST_F(GameTest, PropsGoToTheBagOrActAtOnce) {
    Boot();
    gm->AddProp(3, 2);
    gm->AddProp(3, 1);
    EXPECT_EQ(gm->PropCount(3), 3);
    // A timed boost starts once whatever the count.
    gm->AddProp(7, 4);
    ASSERT_EQ(gm->useStagePropInfoList.size(), 1u);
    EXPECT_EQ(gm->useStagePropInfoList[0].propId, 7);
    EXPECT_FLOAT_EQ(gm->useStagePropInfoList[0].propItemExcelProps.rewardStageNum, 1.5f);
    // Taking more than the bag holds empties the entry rather than going negative.
    EXPECT_TRUE(gm->ReduceProp(3, 5));
    EXPECT_EQ(gm->propDic.count(3), 0u);
    EXPECT_FALSE(gm->ReduceProp(3, 1));
}

TEST_F(GameTest, GoldIsSpentOnlyWhenThereIsEnough) {
    Boot();
    gm->AddGold(120);
    // A refused purchase must leave the gold untouched, and spending the exact balance is allowed.
    EXPECT_FALSE(gm->ReduceGold(121));
    EXPECT_EQ(gm->gold, 120);
    EXPECT_TRUE(gm->ReduceGold(120));
    EXPECT_EQ(gm->gold, 0);
}

TEST_F(GameTest, TheRatingPromptFollowsItsRule) {
    Boot();
    ASSERT_EQ(gm->evaluateFirstLV, 5);
    ASSERT_EQ(gm->evaluateAgainTimes, 5);
    auto streak = gm->activityInfos[1];
    // The first prompt needs a highest level strictly above evaluateFirstLV, so 5 is not enough
    // and 6 is.
    gm->curMaxLevel = 5;
    gm->IsShowEvaluate();
    EXPECT_EQ(screens.evaluatePopups, 0);
    gm->curMaxLevel = 6;
    gm->IsShowEvaluate();
    EXPECT_EQ(screens.evaluatePopups, 1);
    EXPECT_TRUE(gm->isFirstEvaluate);
    EXPECT_EQ(gm->lastEvaluateDate, "20240305");
    // Once a day at most, and only after enough wins in a row.
    streak->winningNum = 9;
    gm->IsShowEvaluate();
    EXPECT_EQ(screens.evaluatePopups, 1);
    // Moving to the next day lifts the daily limit, leaving the streak as the only thing that
    // decides: 4 wins are too few, 5 suffice.
    clock.now += 86400;
    streak->winningNum = 4;
    gm->IsShowEvaluate();
    EXPECT_EQ(screens.evaluatePopups, 1);
    streak->winningNum = 5;
    gm->IsShowEvaluate();
    EXPECT_EQ(screens.evaluatePopups, 2);
    // A player who declined is never asked again.
    gm->isCanAgainEvaluate = false;
    // Another new day with the streak still at 5 would allow a prompt, so only the declined flag
    // can be holding it back.
    clock.now += 86400;
    gm->IsShowEvaluate();
    EXPECT_EQ(screens.evaluatePopups, 2);
}

}  // namespace
