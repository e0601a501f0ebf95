/*
 * Feeds hand-written rows to the configuration tables and checks which field each value lands in,
 * then what a lookup by key hands back. Rows go in through ReadData and the stored records are
 * inspected through the public lists, so a test can change what a lookup returned and see whether
 * the table changed with it. Depending on the table, the caller gets a copy, a copy that shares
 * parts with the table, or the stored record itself. The guide tests also depend on a text source
 * set statically on GuideInfo, which their fixture installs before a test and clears after it.
 */
#include <gtest/gtest.h>

#include "config/ActivityExcelProps.h"
#include "config/BossSkillCardProps.h"
#include "config/BuffProps.h"
#include "config/GameDetailProps.h"
#include "config/GuideInfo.h"
#include "config/ItemPanelProps.h"
#include "config/ItemProps.h"
#include "config/LanguageInfo.h"
#include "config/MonsterProps.h"
#include "config/PropItemExcelProps.h"
#include "support/LogCapture.h"

namespace {

// The id goes to column 0 and cleanTime to column 8. The item table reads columns 0 to 11, so the
// thirteenth cell is surplus there, while the panel table has a use for it.
Row ItemRow(int id, int cleanTime) {
    return {id, "Name", "名字", 1, "des", 1, 3, 0, cleanTime, 2, 1, 0, "extra column"};
}

TEST(ItemPropsData, ReadsColumnsInOrderAndIgnoresExtraOnes) {
    ItemPropsData data;
    EXPECT_TRUE(data.ReadData(
        {"501", "Plank", "木板", "2", "d", "1", "6", "1", "3", "2", "1", "1", "ignored"}));
    ASSERT_EQ(data.allLst.size(), 1u);
    const ItemProps& p = data.allLst[0];
    EXPECT_EQ(p.id, 501);
    EXPECT_EQ(p.nameEng, "Plank");
    EXPECT_EQ(p.nameChs, "木板");
    EXPECT_EQ(p.space, 2);
    EXPECT_EQ(p.des, "d");
    EXPECT_EQ(p.if_down, 1);
    EXPECT_EQ(p.clean_type, 6);
    EXPECT_EQ(p.if_superpose, 1);
    EXPECT_EQ(p.clean_time, 3);
    EXPECT_EQ(p.if_pass_through, 2);
    EXPECT_EQ(p.if_destory, 1);
    EXPECT_EQ(p.isMatchable, 1);
}

TEST(ItemPropsData, ShortRowReadsMissingCellsAsEmpty) {
    ItemPropsData data;
    // Two cells fill columns 0 and 1. The row is still stored, with "" for the absent text and 0
    // for the absent number.
    data.ReadData({"7", "Cube"});
    ASSERT_EQ(data.allLst.size(), 1u);
    EXPECT_EQ(data.allLst[0].id, 7);
    EXPECT_EQ(data.allLst[0].des, "");
    EXPECT_EQ(data.allLst[0].clean_time, 0);
}

TEST(ItemPropsData, FirstOfDuplicateKeysWinsAndMissLogsTheKey) {
    testsupport::LogCapture log;
    ItemPropsData data;
    data.ReadData(ItemRow(5, 1));
    // Both records carry key 5. The lookup must return the first one, with clean_time 1 and not 9,
    // and the duplicate must not be logged as an error.
    data.ReadData(ItemRow(5, 9));
    auto found = data.getData(5);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->clean_time, 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);

    EXPECT_FALSE(data.getData(42));
    EXPECT_EQ(
        testsupport::LogCapture::CountContaining(engine::LogLevel::Error, "错误日志》》》》42"),
        1u);
}

TEST(ItemPropsData, LookupsHandOutCopies) {
    ItemPropsData data;
    data.ReadData(ItemRow(5, 1));
    auto copy = data.getData(5);
    // Changes made through either kind of lookup must stay with the caller: the table keeps
    // clean_time 1 and if_down 1.
    copy->clean_time = 99;
    std::vector<ItemProps> all = data.getDataLst();
    all[0].if_down = 7;
    EXPECT_EQ(data.allLst[0].clean_time, 1);
    EXPECT_EQ(data.allLst[0].if_down, 1);
}

TEST(ItemPanelPropsData, CopiesShareTheirItemProps) {
    ItemPanelPropsData data;
    Row row = ItemRow(2001, 2);
    // Column 12 is isAffectItemDown in this table, so the surplus text from ItemRow has to be
    // replaced by a number.
    row[12] = 1;
    data.ReadData(row);
    ASSERT_EQ(data.allLst.size(), 1u);
    EXPECT_EQ(data.allLst[0].isAffectItemDown, 1);

    auto copy = data.getData(2001);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->itemProps->clean_time, 2);
    copy->isAffectItemDown = 0;
    // Copying a panel record copies the pointer to its item, not the item. The 8 written here
    // therefore shows up in the table, while the plain field changed just above stays 1 there.
    copy->itemProps->clean_time = 8;
    EXPECT_EQ(data.allLst[0].isAffectItemDown, 1);
    EXPECT_EQ(data.allLst[0].itemProps->clean_time, 8);
    EXPECT_EQ(copy->itemProps.get(), data.allLst[0].itemProps.get());
}

TEST(PropItemExcelPropsData, CopyHasItsOwnListOfSharedEntries) {
    PropItemExcelPropsData data;
    // Column 4 is split at "|" into entries and at "-" into id and num, so "1-3|2-5" gives two
    // entries: id 1 with num 3, and id 2 with num 5.
    ASSERT_TRUE(data.ReadData({1, 0, 0, 1.5, "1-3|2-5", 2, 24, 0, 11, 12}));
    const PropItemExcelProps& stored = data.allLst[0];
    EXPECT_FLOAT_EQ(stored.price, 1.5f);
    EXPECT_FLOAT_EQ(stored.rewardTime, 24);
    EXPECT_EQ(stored.imageId, 11);
    EXPECT_EQ(stored.nameId, 12);

    auto copy = data.getData(1);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->propLists.size(), 2u);
    // The copied list holds pointers to the same entries. Adding a third one leaves the stored
    // list at two, but num 30 set on the first entry is seen through the table too. A change to
    // rewardStageNum stays in the copy.
    copy->propLists.push_back(std::make_shared<PropItemInfo>());
    copy->propLists[0]->num = 30;
    copy->rewardStageNum = 9;
    EXPECT_EQ(stored.propLists.size(), 2u);
    EXPECT_EQ(stored.propLists[0]->num, 30);
    EXPECT_FLOAT_EQ(stored.rewardStageNum, 2);
}

TEST(PropItemExcelPropsData, NonIntegerInPropListStopsTheRow) {
    testsupport::LogCapture log;
    PropItemExcelPropsData data;
    // The "x" cannot become a num, so ReadData returns false and no half-filled record is left in
    // the list.
    EXPECT_FALSE(data.ReadData({1, 0, 0, 0, "1-x", 0, 0, 0, 0, 0}));
    EXPECT_TRUE(data.allLst.empty());
}

TEST(ActivityExcelPropsData, ReadsEveryColumn) {
    ActivityExcelPropsData data;
    // The cells are text throughout, so this also covers turning "2" and "6" into the enum values
    // for type and goalType.
    ASSERT_TRUE(data.ReadData({"4", "2", "30", "6", "50", "100", "1-2", "201", "202"}));
    const ActivityExcelProps& a = data.allLst[0];
    EXPECT_EQ(a.id, 4);
    EXPECT_EQ(a.type, ActivityType::QuestActivity);
    EXPECT_EQ(a.goalTime, 30);
    EXPECT_EQ(a.goalType, AcitvityGoalType::Red);
    EXPECT_EQ(a.goalNum, 50);
    EXPECT_EQ(a.rewardGold, 100);
    ASSERT_EQ(a.propLists.size(), 1u);
    EXPECT_EQ(a.propLists[0]->id, 1);
    EXPECT_EQ(a.titleNameId, 201);
    EXPECT_EQ(a.acivityDesId, 202);
}

TEST(MonsterPropsData, ReadsColumnsAndCopies) {
    MonsterPropsData data;
    data.ReadData({3, "Orc", "兽人", 120, 1.5, 10, "d", "orc"});
    auto m = data.getData(3);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nameChs, "兽人");
    EXPECT_EQ(m->hp, 120);
    EXPECT_FLOAT_EQ(m->speed, 1.5f);
    EXPECT_EQ(m->defense, 10);
    EXPECT_EQ(m->iconPath, "orc");
    m->hp = 5000;  // what the boss spawner does with its copy
    EXPECT_EQ(data.allLst[0].hp, 120);
}

TEST(BossSkillCardPropsData, ReadsColumns) {
    BossSkillCardPropsData data;
    data.ReadData({2, "Bomb", 35, "d", "lane"});
    auto c = data.getData(2);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Ad, 35);
    EXPECT_EQ(c->release_position, "lane");
}

TEST(BuffPropsData, LookupsBuildABuffCfg) {
    testsupport::LogCapture log;
    BuffPropsData data;
    // The lookup does not return the stored record type but a config built from it, in which the
    // row's last two numbers have become enum values.
    data.ReadData({1003, "Slow", "减速", "slow", 0.5, 3, 2, 1});
    auto cfg = data.getData(1003);
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->buffID, 1003);
    EXPECT_FLOAT_EQ(cfg->numData, 0.5f);
    EXPECT_FLOAT_EQ(cfg->maxLimit, 3);
    EXPECT_EQ(cfg->buffOverlap, BuffOverlap::ResterTime);
    EXPECT_EQ(cfg->buffCalculate, BuffCalculateType::Once);
    // No cell of this row holds a zero, so these four show what a lookup leaves in fields the row
    // does not fill.
    EXPECT_EQ(cfg->buffType, BuffType::Null);
    EXPECT_EQ(cfg->frequencyTime, 0);
    EXPECT_EQ(cfg->maxLayer, 0);
    EXPECT_EQ(cfg->layerPercent, 0);
    ASSERT_EQ(data.getDataLst().size(), 1u);
    EXPECT_EQ(data.getDataLst()[0].buffID, 1003);
    EXPECT_FALSE(data.getData(1));
    EXPECT_TRUE(engine::Log::Contains("错误日志》》》》1"));
}

TEST(GameDetailPropsData, NumberComesFromColumnThreeAndEffectStaysEmpty) {
    GameDetailPropsData data;
    data.ReadData({"1", "engry_MaxNum", "体力上限", "5", "max energy", "ignored"});
    ASSERT_EQ(data.allLst.size(), 1u);
    EXPECT_FLOAT_EQ(data.allLst[0].number, 5);
    EXPECT_EQ(data.allLst[0].des, "max energy");
    EXPECT_EQ(data.allLst[0].effect, "");

    // Reading leaves effect empty, so a value is planted by hand. Without it, a lookup that
    // wrongly copied the field would still return "" and go unnoticed.
    data.allLst[0].effect = "should never travel";
    // The enumerator doubles as the row key, so its number has to match the id 1 in the sheet.
    auto copy = data.getData(static_cast<int>(GameDetailData::engry_MaxNum));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->effect, "");
    EXPECT_EQ(copy->nameChs, "体力上限");
    for (const auto& p : data.getDataLst())
        EXPECT_EQ(p.effect, "");
}

TEST(LanguageData, HandsOutTheStoredRecordAndMissesSilently) {
    testsupport::LogCapture log;
    LanguageData data;
    data.ReadData({1, "开始 d%", "Start d%", "third language ignored"});
    const LanguageInfo* info = data.getConfigByID(1);
    ASSERT_NE(info, nullptr);
    // The pointer is the address of the table's own record, not of a copy, so it is good only as
    // long as the table keeps that record in place.
    EXPECT_EQ(info, &data.languageAllData[0]);
    EXPECT_EQ(info->languageLst, (std::vector<std::string>{"开始 d%", "Start d%"}));
    // Unlike the tables above, a miss here gives a null pointer and leaves no log entry of any
    // level.
    EXPECT_EQ(data.getConfigByID(2), nullptr);
    EXPECT_EQ(engine::Log::Entries().size(), 0u);
}

class GuideInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads language at the time of the call, so a test switches language by
        // assigning to that member.
        GuideInfo::SetLanguageTxtSource(
            [this](int id) { return (language == 0 ? "中" : "en") + std::to_string(id); });
        // "11#12" is split at "#" into the ids 11 and 12.
        data.ReadData({3, 1, "not read", "not read", "11#12"});
    }
    // The installed lambda holds a pointer to this fixture and would outlive it if it were not
    // cleared here.
    void TearDown() override { GuideInfo::SetLanguageTxtSource({}); }

    int language = 0;
    GuideData data;
};

TEST_F(GuideInfoTest, ReadsColumnsZeroOneAndFour) {
    ASSERT_EQ(data.allLst.size(), 1u);
    EXPECT_EQ(data.allLst[0].curLevel, 3);
    EXPECT_EQ(data.allLst[0].targetLevel, 1);
    EXPECT_EQ(data.allLst[0].dialogMsgIdList, (std::vector<int>{11, 12}));
}

TEST_F(GuideInfoTest, DialogueTextsStayInTheFirstLanguageWhileNewLookupsFollow) {
    auto guide = data.getData(3);
    ASSERT_TRUE(guide);
    // The first call turns the ids into texts and keeps them in this guide, which is why the later
    // switch to language 1 does not reach it. The table's own record has not been resolved, so a
    // fresh lookup starts without texts and gets "en11" and "en12".
    EXPECT_EQ(guide->getDialogeMsgLanguageLst(), (std::vector<std::string>{"中11", "中12"}));
    language = 1;
    EXPECT_EQ(guide->getDialogeMsgLanguageLst(), (std::vector<std::string>{"中11", "中12"}));
    auto fresh = data.getData(3);
    EXPECT_EQ(fresh->getDialogeMsgLanguageLst(), (std::vector<std::string>{"en11", "en12"}));
}

TEST_F(GuideInfoTest, WithoutTextServiceTextsAreEmptyAndNotKept) {
    testsupport::LogCapture log;
    // Takes away the source that SetUp installed. Two ids then give two empty texts but a single
    // error.
    GuideInfo::SetLanguageTxtSource({});
    auto guide = data.getData(3);
    EXPECT_EQ(guide->getDialogeMsgLanguageLst(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u);
    // The same guide object is asked again. Had it kept the empty texts, they would be returned
    // here instead of "11" and "12".
    GuideInfo::SetLanguageTxtSource([](int id) { return std::to_string(id); });
    EXPECT_EQ(guide->getDialogeMsgLanguageLst(), (std::vector<std::string>{"11", "12"}));
}

TEST_F(GuideInfoTest, CopiesOwnTheirIdList) {
    auto copy = data.getData(3);
    copy->dialogMsgIdList.push_back(99);
    EXPECT_EQ(data.allLst[0].dialogMsgIdList.size(), 2u);
    testsupport::LogCapture log;
    EXPECT_FALSE(data.getData(4));
    EXPECT_TRUE(engine::Log::Contains("错误日志》》》》4"));
}

}  // namespace
