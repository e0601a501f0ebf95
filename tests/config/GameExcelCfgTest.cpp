/*
 * Checks the in-memory config: splitting the activities by type, the cached full lists and the
 * lookups by id. InitData has to run before the split lists hold anything, whereas the lookups and
 * full lists work on the tables directly. The tests also settle what is shared and what is copied,
 * which decides whether a caller's change reaches the tables.
 */
#include "config/GameExcelCfg.h"

#include <gtest/gtest.h>

#include "SampleConfig.h"
#include "support/LogCapture.h"

namespace {

// Keeps the list order, so comparing ids checks both which records arrived and their sequence.
std::vector<int> Ids(const std::vector<ActivityExcelProps>& list) {
    std::vector<int> ids;
    for (const auto& a : list)
        ids.push_back(a.id);
    return ids;
}

TEST(GameExcelCfg, InitDataSplitsActivitiesByTypeAndDropsOthers) {
    auto cfg = MakeSampleConfig();
    EXPECT_TRUE(cfg->QuestActivityPropsList.empty());
    cfg->InitData();
    // The sample has six activities and five of them land in the four lists; the sixth has a type
    // that none of them takes.
    EXPECT_EQ(Ids(cfg->WinActivityPropsList), (std::vector<int>{1}));
    EXPECT_EQ(Ids(cfg->QuestActivityPropsList), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(cfg->ActivityRewardPropsList), (std::vector<int>{4}));
    EXPECT_EQ(Ids(cfg->StageActivityPropsList), (std::vector<int>{5}));

    // The split lists hold copies: their prop entries are shared, the records are not.
    cfg->StageActivityPropsList[0].rewardGold = 1;
    EXPECT_EQ(cfg->activityExcelPropsData.allLst[4].rewardGold, 200);
    EXPECT_EQ(cfg->StageActivityPropsList[0].propLists[0].get(),
              cfg->activityExcelPropsData.allLst[4].propLists[0].get());
}

// The result is the address of the config's own list, not a copy, so a change made through it
// alters what later callers see. An unknown type such as 7 gives null and logs one error.
TEST(GameExcelCfg, ActivityListByTypeIsTheSharedList) {
    testsupport::LogCapture log;
    auto cfg = MakeSampleConfig();
    cfg->InitData();
    EXPECT_EQ(cfg->GetActivityListByType(ActivityType::QuestActivity),
              &cfg->QuestActivityPropsList);
    EXPECT_EQ(cfg->GetActivityListByType(ActivityType::StageActivity),
              &cfg->StageActivityPropsList);
    EXPECT_EQ(cfg->GetActivityListByType(ActivityType::WinActivity), &cfg->WinActivityPropsList);
    EXPECT_EQ(cfg->GetActivityListByType(ActivityType::ActivityReward),
              &cfg->ActivityRewardPropsList);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(cfg->GetActivityListByType(static_cast<ActivityType>(7)), nullptr);
    EXPECT_EQ(testsupport::LogCapture::CountContaining(engine::LogLevel::Error, "没有这个活动列表"),
              1u);
}

TEST(GameExcelCfg, FullListsAreBuiltOnceAndKept) {
    auto cfg = MakeSampleConfig();
    const auto& items = cfg->ItemPropsInfoLst();
    ASSERT_EQ(items.size(), 2u);
    // Adds a third item after the list was first asked for. The list keeps its address and its two
    // entries, so records read in after the first call don't appear in it.
    cfg->itemPropsData.ReadData({9, "", "", 0, "", 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(&cfg->ItemPropsInfoLst(), &items);
    EXPECT_EQ(cfg->ItemPropsInfoLst().size(), 2u);

    EXPECT_EQ(cfg->BossPropsInfoLst().at(0).id, 101);
    EXPECT_EQ(cfg->MonsterPropsInfoLst().at(0).id, 1);
    EXPECT_EQ(cfg->BuffCfgPropsLst().at(0).buffID, 1001);
    EXPECT_EQ(cfg->ItemPanelPropsInfoLst().at(0).itemProps->id, 2001);
    EXPECT_EQ(cfg->BossSkillCardPropsLst().at(0).Ad, 20);
    EXPECT_EQ(cfg->GameDetailPropsLst().size(), 2u);
    EXPECT_EQ(cfg->PropItemExcelPropsLst().size(), 2u);
    EXPECT_EQ(cfg->ActivityExcelPropsLst().size(), 6u);
}

TEST(GameExcelCfg, LookupsForwardToTheirTables) {
    testsupport::LogCapture log;
    auto cfg = MakeSampleConfig();
    EXPECT_EQ(cfg->getObstacleProps(501)->clean_time, 2);
    EXPECT_EQ(cfg->getItemPanelProps(2001)->itemProps->clean_type, 5);
    EXPECT_EQ(cfg->getMonsterProps(1)->hp, 100);
    EXPECT_EQ(cfg->getBossProps(101)->hp, 5000);
    EXPECT_FALSE(cfg->getBossProps(1));  // the boss sheet is separate
    EXPECT_FLOAT_EQ(cfg->getBuffCfgProps(1001)->maxLimit, 3);
    EXPECT_EQ(cfg->GetBossSkillCardProps(1)->Ad, 20);
    EXPECT_FLOAT_EQ(cfg->GetGameDetailProps(2)->number, 30);
    EXPECT_EQ(cfg->GetPropItemProps(6)->propLists.size(), 2u);
    EXPECT_EQ(cfg->GetActivityExcelPropsbyId(3)->goalType, AcitvityGoalType::Bomb);
    EXPECT_EQ(cfg->getGuideInfo(2)->targetLevel, 7);
    EXPECT_EQ(cfg->getLanguageInfo(1)->languageLst.at(1), "Start d%");
    EXPECT_EQ(cfg->getLanguageInfo(77), nullptr);
    // The one error comes from asking for boss 1, and its text ends with that id. The unknown
    // language id 77 gives null without logging an error, otherwise the count would be two.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(engine::Log::Contains("错误日志》》》》1"));
}

// Unlike the cached full lists, this getter returns by value: setting targetLevel to 40 in the
// first result changes neither the table nor the next result.
TEST(GameExcelCfg, GuideListIsFreshCopiesEveryCall) {
    auto cfg = MakeSampleConfig();
    auto first = cfg->getGuideInfoLst();
    ASSERT_EQ(first.size(), 2u);
    first[0].targetLevel = 40;
    EXPECT_EQ(cfg->getGuideInfoLst()[0].targetLevel, 1);
}

}  // namespace
