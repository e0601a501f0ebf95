/*
 * Checks that a save record survives the trip to text and file and back, and that a failed write
 * leaves the previous file intact. The first cases work on ArchiveJson alone, comparing records
 * field by field and feeding it broken text. The rest boot the game, often on a save file written
 * or damaged beforehand, save through the pause and quit broadcasts or a direct call, and then
 * read the file or boot again. Shutdown comes before a second Boot in the same test.
 */
#include "GameFixture.h"

namespace {

using gametest::GameTest;

// A record with every field away from its new-record value, shared queue entries
// included.
Archive RichArchive() {
    // Built by hand, so a field added to Archive has to be set here and compared in
    // ExpectSameArchive, or its loss on the way through the text goes unnoticed.
    Archive a;
    a.loginNum = 12;
    a.curMaxLevel = 8;
    a.curLevel = 9;
    a.engryNum = 2;
    a.gold = 1234;
    // Too large for 32 bits, which end at about 4.29 billion, so a time narrowed on the way would
    // come back changed.
    a.lastOffLineTime = 63849000000;
    a.lastFreeFishTime = 63848999000;
    a.isMusic = false;
    a.isSound = false;
    a.isFirstEvaluate = true;
    a.isCanAgainEvaluate = false;
    a.isTodayEvaluate = true;
    a.lastEvaluateDate = "20240304";
    a.curTodayAdBuyEngryTime = 4;
    a.curTodayAdBuyLifeTime = 1;
    a.curTodayAdBuyPropsTime = 0;
    a.propDic = {{1, {1, 3}}, {3, {3, 1}}};
    auto stage = std::make_shared<ActivityInfo>();
    stage->type = ActivityType::StageActivity;
    stage->activityExcelProps.id = 902;
    stage->activityExcelProps.type = ActivityType::StageActivity;
    stage->activityExcelProps.rewardGold = 300;
    stage->activityExcelProps.propLists = {std::make_shared<PropItemInfo>(PropItemInfo{2, 2}),
                                           std::make_shared<PropItemInfo>(PropItemInfo{3, 1})};
    auto streak = std::make_shared<ActivityInfo>();
    streak->type = ActivityType::WinActivity;
    streak->FinishNum = 2;
    streak->winningNum = 4;
    streak->isCanGet = true;
    streak->activityExcelProps.id = 103;
    streak->activityExcelProps.goalNum = 3;
    auto quest = std::make_shared<ActivityInfo>();
    quest->type = ActivityType::QuestActivity;
    quest->lastActivityId = 204;
    quest->openAcitvityTime = 63848990000;
    quest->goalTypeNum = 17;
    quest->activityExcelProps.id = 204;
    quest->activityExcelProps.goalTime = 30;
    quest->activityExcelProps.goalType = AcitvityGoalType::Yellow;
    quest->activityExcelProps.goalNum = 80;
    quest->activityExcelProps.titleNameId = 234;
    quest->activityExcelProps.acivityDesId = 244;
    auto daily = std::make_shared<ActivityInfo>();
    daily->type = ActivityType::ActivityReward;
    daily->isTodayGet = true;
    a.activityInfos = {stage, streak, quest, daily};
    PropItemExcelProps boost;
    boost.id = 11;
    boost.type = 5;
    boost.useType = 1;
    // 0.1 and 0.3 have no exact binary form and are later compared with plain equality, so the
    // text must carry enough digits to restore the same float.
    boost.price = 0.1f;
    boost.propLists = {std::make_shared<PropItemInfo>(PropItemInfo{1, 1}),
                       std::make_shared<PropItemInfo>(PropItemInfo{2, 1})};
    boost.rewardStageNum = 1.5f;
    boost.rewardTime = 0.3f;
    boost.prop_num = 2;
    boost.imageId = 11;
    boost.nameId = 111;
    a.useStagePropInfoList = {UseStagePropInfo{11, boost, 63848995000}};
    // The first and third entries are one object. All three also stand in activityInfos, at
    // positions 1, 2 and 1, and the round trip has to preserve that.
    a.curActivityInfoQueue = {streak, quest, streak};
    a.curGuideFinishLevel = {1, 2, 4};
    a.languageId = 1;
    return a;
}

// A failed ASSERT leaves only this helper, and the caller carries on with its next comparison. The
// size check comes first because the loop indexes both lists by the length of a.
void ExpectSameProps(const PropItemList& a, const PropItemList& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_TRUE(a[i] && b[i]);
        EXPECT_EQ(a[i]->id, b[i]->id);
        EXPECT_EQ(a[i]->num, b[i]->num);
    }
}

// Compares values only. Two equal copies pass, so sharing has to be checked by pointer in the
// tests.
void ExpectSameActivity(const ActivityInfo& a, const ActivityInfo& b) {
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.FinishNum, b.FinishNum);
    EXPECT_EQ(a.winningNum, b.winningNum);
    EXPECT_EQ(a.isCanGet, b.isCanGet);
    EXPECT_EQ(a.lastActivityId, b.lastActivityId);
    EXPECT_EQ(a.openAcitvityTime, b.openAcitvityTime);
    EXPECT_EQ(a.goalTypeNum, b.goalTypeNum);
    EXPECT_EQ(a.isTodayGet, b.isTodayGet);
    const ActivityExcelProps& p = a.activityExcelProps;
    const ActivityExcelProps& q = b.activityExcelProps;
    EXPECT_EQ(p.id, q.id);
    EXPECT_EQ(p.type, q.type);
    EXPECT_EQ(p.goalTime, q.goalTime);
    EXPECT_EQ(p.goalType, q.goalType);
    EXPECT_EQ(p.goalNum, q.goalNum);
    EXPECT_EQ(p.rewardGold, q.rewardGold);
    EXPECT_EQ(p.titleNameId, q.titleNameId);
    EXPECT_EQ(p.acivityDesId, q.acivityDesId);
    ExpectSameProps(p.propLists, q.propLists);
}

void ExpectSameArchive(const Archive& a, const Archive& b) {
    EXPECT_EQ(a.loginNum, b.loginNum);
    EXPECT_EQ(a.curMaxLevel, b.curMaxLevel);
    EXPECT_EQ(a.curLevel, b.curLevel);
    EXPECT_EQ(a.engryNum, b.engryNum);
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.lastOffLineTime, b.lastOffLineTime);
    EXPECT_EQ(a.lastFreeFishTime, b.lastFreeFishTime);
    EXPECT_EQ(a.isMusic, b.isMusic);
    EXPECT_EQ(a.isSound, b.isSound);
    EXPECT_EQ(a.isFirstEvaluate, b.isFirstEvaluate);
    EXPECT_EQ(a.isCanAgainEvaluate, b.isCanAgainEvaluate);
    EXPECT_EQ(a.isTodayEvaluate, b.isTodayEvaluate);
    EXPECT_EQ(a.lastEvaluateDate, b.lastEvaluateDate);
    EXPECT_EQ(a.curTodayAdBuyEngryTime, b.curTodayAdBuyEngryTime);
    EXPECT_EQ(a.curTodayAdBuyLifeTime, b.curTodayAdBuyLifeTime);
    EXPECT_EQ(a.curTodayAdBuyPropsTime, b.curTodayAdBuyPropsTime);
    // Equal sizes plus every key of a found in b mean that the key sets match, so no reverse loop
    // is needed. The count check also keeps at() from throwing.
    ASSERT_EQ(a.propDic.size(), b.propDic.size());
    for (const auto& [id, info] : a.propDic) {
        ASSERT_EQ(b.propDic.count(id), 1u) << id;
        EXPECT_EQ(b.propDic.at(id).id, info.id);
        EXPECT_EQ(b.propDic.at(id).num, info.num);
    }
    ASSERT_EQ(a.activityInfos.size(), b.activityInfos.size());
    for (std::size_t i = 0; i < a.activityInfos.size(); ++i)
        ExpectSameActivity(*a.activityInfos[i], *b.activityInfos[i]);
    ASSERT_EQ(a.useStagePropInfoList.size(), b.useStagePropInfoList.size());
    for (std::size_t i = 0; i < a.useStagePropInfoList.size(); ++i) {
        const UseStagePropInfo& x = a.useStagePropInfoList[i];
        const UseStagePropInfo& y = b.useStagePropInfoList[i];
        EXPECT_EQ(x.propId, y.propId);
        EXPECT_EQ(x.openBuffTime, y.openBuffTime);
        const PropItemExcelProps& p = x.propItemExcelProps;
        const PropItemExcelProps& q = y.propItemExcelProps;
        EXPECT_EQ(p.id, q.id);
        EXPECT_EQ(p.type, q.type);
        EXPECT_EQ(p.useType, q.useType);
        EXPECT_EQ(p.price, q.price);
        EXPECT_EQ(p.rewardStageNum, q.rewardStageNum);
        EXPECT_EQ(p.rewardTime, q.rewardTime);
        EXPECT_EQ(p.prop_num, q.prop_num);
        EXPECT_EQ(p.imageId, q.imageId);
        EXPECT_EQ(p.nameId, q.nameId);
        ExpectSameProps(p.propLists, q.propLists);
    }
    ASSERT_EQ(a.curActivityInfoQueue.size(), b.curActivityInfoQueue.size());
    for (std::size_t i = 0; i < a.curActivityInfoQueue.size(); ++i)
        ExpectSameActivity(*a.curActivityInfoQueue[i], *b.curActivityInfoQueue[i]);
    EXPECT_EQ(a.curGuideFinishLevel, b.curGuideFinishLevel);
    EXPECT_EQ(a.languageId, b.languageId);
}

TEST(ArchiveJsonTest, EveryFieldRoundTripsAndSharedRecordsStayShared) {
    const Archive original = RichArchive();
    std::string problem;
    std::unique_ptr<Archive> back = ArchiveJson::FromText(ArchiveJson::ToText(original), &problem);
    ASSERT_NE(back, nullptr) << problem;
    ExpectSameArchive(original, *back);
    // The queued records are the listed ones, not copies.
    EXPECT_EQ(back->curActivityInfoQueue[0].get(), back->activityInfos[1].get());
    EXPECT_EQ(back->curActivityInfoQueue[1].get(), back->activityInfos[2].get());
    EXPECT_EQ(back->curActivityInfoQueue[2].get(), back->activityInfos[1].get());
}

TEST(ArchiveJsonTest, AQueuedRecordNoLongerListedIsKept) {
    Archive a;
    auto old = std::make_shared<ActivityInfo>();
    old->type = ActivityType::QuestActivity;
    old->goalTypeNum = 5;
    // The record is queued twice but never put in activityInfos, so there is no listed activity to
    // refer to. It still has to come back, and as one object for both entries.
    a.curActivityInfoQueue = {old, old};
    std::unique_ptr<Archive> back = ArchiveJson::FromText(ArchiveJson::ToText(a), nullptr);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->curActivityInfoQueue.size(), 2u);
    EXPECT_EQ(back->curActivityInfoQueue[0]->goalTypeNum, 5);
    EXPECT_EQ(back->curActivityInfoQueue[0].get(), back->curActivityInfoQueue[1].get());
}

TEST(ArchiveJsonTest, AMissingFieldKeepsTheNewRecordsValue) {
    // Everything else, the version included, is absent, and the record is accepted with its
    // starting values, such as level 1 and music on.
    std::unique_ptr<Archive> back = ArchiveJson::FromText(R"({"loginNum": 4, "gold": 7})", nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->loginNum, 4);
    EXPECT_EQ(back->gold, 7);
    EXPECT_EQ(back->curLevel, 1);
    EXPECT_TRUE(back->isMusic);
}

struct BadRecordCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* text;
    const char* problem;  // part of the reported problem
};

class BadRecordTest : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(BadRecordTest, IsRejectedWithTheFieldNamed) {
    std::string problem;
    EXPECT_EQ(ArchiveJson::FromText(GetParam().text, &problem), nullptr);
    EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
}

// 99999999999 is above the 32-bit limit of 2147483647, and x cannot be read as a numeric prop id.
// The queue holds positions in activityRecords, so 0 points nowhere when that list is empty. An
// error deep inside is reported with its whole path, list positions included.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordTest,
    ::testing::Values(
        BadRecordCase{"NotJson", "{\"gold\": 12", "not valid JSON"},
        BadRecordCase{"NotAnObject", "[1, 2]", "does not hold a save record"},
        BadRecordCase{"WrongType", R"({"gold": "lots"})", "\"gold\": must be an integer"},
        BadRecordCase{"OutOfRange", R"({"engryNum": 99999999999})",
                      "\"engryNum\": is out of range"},
        BadRecordCase{"BadPropId", R"({"propDic": {"x": {"id": 1, "num": 1}}})", "propDic.x"},
        BadRecordCase{"DanglingQueueEntry",
                      R"({"activityRecords": [], "curActivityInfoQueue": [0]})",
                      "curActivityInfoQueue[0]"},
        BadRecordCase{
            "NestedBadField",
            R"({"activityRecords": [{"activityExcelProps": {"propLists": [{"id": "a"}]}}]})",
            "activityRecords[0].activityExcelProps.propLists[0].id"},
        BadRecordCase{"NewerVersion", R"({"version": 99})", "\"version\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, TheGamesProgressSurvivesARestart) {
    Boot();
    gm->AddGold(321);
    gm->AddProp(2, 2);
    gm->AddProp(7, 1);
    gm->curLevel = 5;
    gm->curMaxLevel = 4;
    gm->isMusic = false;
    auto streak = gm->activityInfos[1];
    streak->winningNum = 2;
    gm->CheckActivityIsCanGet(ActivityType::WinActivity);
    ASSERT_EQ(gm->curActivityInfoQueue.size(), 1u);
    // Copied by value, because gm and its activities belong to the first run and the comparison
    // comes after Shutdown.
    const ActivityExcelProps offered = streak->activityExcelProps;
    const PropItemExcelProps boost = gm->useStagePropInfoList.at(0).propItemExcelProps;
    // Moves time on, so that lastOffLineTime can only match if it is taken at the pause and not at
    // boot.
    clock.now += 600;
    // Sent to the background: the file is written.
    engine::Engine::Get().BroadcastApplicationPause(true);
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(archives->curArchive->lastOffLineTime, clock.now);
    Shutdown();

    Boot();
    EXPECT_EQ(gm->gold, 321);
    EXPECT_EQ(gm->PropCount(2), 2);
    EXPECT_EQ(gm->curLevel, 5);
    EXPECT_EQ(gm->curMaxLevel, 4);
    EXPECT_FALSE(gm->isMusic);
    // A new game stands at 2 after its first boot, as the damaged-save case shows, and this second
    // boot makes it 3.
    EXPECT_EQ(gm->loginNum, 3);
    ASSERT_EQ(gm->useStagePropInfoList.size(), 1u);
    EXPECT_EQ(gm->useStagePropInfoList[0].propItemExcelProps.rewardStageNum, boost.rewardStageNum);
    EXPECT_EQ(gm->useStagePropInfoList[0].propItemExcelProps.rewardTime, boost.rewardTime);
    ASSERT_EQ(gm->activityInfos.size(), 4u);
    EXPECT_EQ(gm->activityInfos[1]->winningNum, 2);
    EXPECT_EQ(gm->activityInfos[1]->activityExcelProps.id, offered.id);
    EXPECT_EQ(gm->activityInfos[1]->activityExcelProps.rewardGold, offered.rewardGold);
    ASSERT_EQ(gm->curActivityInfoQueue.size(), 1u);
    // Pointer equality: after loading, the queued entry is again the listed streak itself.
    EXPECT_EQ(gm->curActivityInfoQueue[0], gm->activityInfos[1]);
}

TEST_F(GameTest, ReturningFromTheBackgroundWritesNothing) {
    Boot();
    // Booting a new game writes no file either, so the next check covers both; the file appears
    // only at the quit.
    engine::Engine::Get().BroadcastApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(Logged(">>>>>>>>>>>>>>>Archive Pause:false"));
    engine::Engine::Get().BroadcastApplicationQuit();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(Logged(">>>>>>>>>>>>>>>Archive Quit:"));
}

struct DamagedCase {
    const char* name;
    // A std::string and not a C string, since the contents may include zero bytes.
    std::string bytes;
};

// GameTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DamagedSaveTest : public GameTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, IsKeptAsideAndANewGameStarts) {
    const std::string bytes = GetParam().bytes;
    WriteBytes(SavePath(), bytes);
    engine::PlayerPrefs::SetString("signDate", "20240305");
    Boot();
    EXPECT_TRUE(Logged("error archive."));
    // True even though the file could not be used, so this call does not tell a loaded save from a
    // fresh start.
    EXPECT_TRUE(gm->HasLoadedSave());
    EXPECT_EQ(gm->loginNum, 2);
    EXPECT_EQ(gm->engryNum, 5);
    EXPECT_EQ(gm->curLevel, 1);
    // The damaged bytes are kept beside the save, unchanged.
    const std::filesystem::path kept = dataDir / "AAAA.damaged-20240305-090000";
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(ReadBytes(kept), bytes);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    // As on a first launch, the preference store starts empty.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("signDate"));
    // The new game is saved as usual.
    ASSERT_TRUE(archives->SaveGame());
    std::unique_ptr<Archive> written = BinarySaver().DeserializeObject(SavePath());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->loginNum, 2);
}

std::string TruncatedSave() {
    // Half of a valid record: the text starts well and breaks off before its closing brace.
    std::string full = ArchiveJson::ToText(RichArchive());
    return full.substr(0, full.size() / 2);
}

// The garbage is 3 + 7 + 1 = 11 bytes and starts with a zero byte, so without the explicit length
// the string would come out empty. A file of no bytes counts as damaged too, not as a missing
// save. WrongShape is valid JSON whose gold has the wrong type.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         ::testing::Values(DamagedCase{"Truncated", TruncatedSave()},
                                           DamagedCase{"Garbage",
                                                       std::string("\x00\xff\x13garbage\x7f", 11)},
                                           DamagedCase{"Empty", ""},
                                           DamagedCase{"WrongShape", R"({"gold": [1, 2, 3]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, ASecondDamagedSaveTheSameSecondGetsItsOwnName) {
    // Takes the name the boot would choose first; the new copy then gets the suffix -2 and the
    // older file keeps its bytes.
    WriteBytes(dataDir / "AAAA.damaged-20240305-090000", "older");
    WriteBytes(SavePath(), "{broken");
    Boot();
    EXPECT_EQ(ReadBytes(dataDir / "AAAA.damaged-20240305-090000"), "older");
    EXPECT_EQ(ReadBytes(dataDir / "AAAA.damaged-20240305-090000-2"), "{broken");
}

TEST_F(GameTest, AnInterruptedWriteKeepsThePreviousSave) {
    WriteSave(PlayedSave());
    const std::string before = ReadBytes(SavePath());
    Boot();
    gm->AddGold(1000);
    // The new bytes reach the temporary file, then the write stops short of the rename.
    BinarySaver::SetFileWriter([](const std::filesystem::path& target, std::string_view text) {
        // Leaves a third of the text in the .tmp file and returns false to report failure, without
        // touching the save itself.
        std::filesystem::path tmp = target;
        tmp += ".tmp";
        std::ofstream(tmp, std::ios::binary) << text.substr(0, text.size() / 3);
        return false;
    });
    EXPECT_FALSE(archives->SaveGame());
    EXPECT_TRUE(Logged("was not written"));
    EXPECT_EQ(ReadBytes(SavePath()), before);
    // The writer is set on the class, not on one object, so it is cleared here before the game is
    // booted again.
    BinarySaver::SetFileWriter({});
    Shutdown();
    Boot();
    // The partial .tmp file left behind is not mistaken for a save: the second boot loads the old
    // one, with 250 gold and not 1250.
    EXPECT_FALSE(Logged("error archive."));
    EXPECT_EQ(gm->gold, 250);
    EXPECT_EQ(gm->curLevel, 4);
}

TEST_F(GameTest, ARealWriteReplacesTheSaveAndLeavesNoTemporaryFile) {
    WriteSave(PlayedSave());
    Boot();
    gm->AddGold(5);
    ASSERT_TRUE(archives->SaveGame());
    std::unique_ptr<Archive> written = BinarySaver().DeserializeObject(SavePath());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->gold, 255);
    // Looks at each name in the folder, so a leftover is found whatever stands in front of .tmp.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

struct FlagCase {
    const char* name;
    bool isTest;
    bool clearSave;
    // An expected outcome, not an input: whether the boot clears the preference store.
    bool prefsEmptied;
};

class DebugFlagTest : public GameTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(DebugFlagTest, StartsANewGameAndNeverOverwritesTheSave) {
    const FlagCase& c = GetParam();
    WriteSave(PlayedSave());
    const std::string before = ReadBytes(SavePath());
    engine::PlayerPrefs::SetString("signDate", "20240305");
    Boot(c.isTest, c.clearSave);
    // The played save stands at level 4, so level 1 shows that it was ignored in favour of a new
    // game.
    EXPECT_EQ(gm->curLevel, 1);
    EXPECT_EQ(gm->loginNum, 2);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("signDate"), !c.prefsEmptied);
    gm->AddGold(99);
    engine::Engine::Get().BroadcastApplicationPause(true);
    engine::Engine::Get().BroadcastApplicationQuit();
    // Both broadcasts write the file in a normal run, so unchanged bytes after a change of gold
    // show that saving is blocked under either flag.
    EXPECT_EQ(ReadBytes(SavePath()), before);
}

// Only clearSave empties the preferences; isTest leaves signDate in place.
INSTANTIATE_TEST_SUITE_P(Flags, DebugFlagTest,
                         ::testing::Values(FlagCase{"IsTest", true, false, false},
                                           FlagCase{"ClearSave", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, ASecondSaveManagerStaysIdle) {
    WriteSave(PlayedSave());
    Boot();
    engine::GameObject* other = MakePersistent("ArchiveMgr2");
    ArchiveMgr* second = other->AddComponent<ArchiveMgr>();
    EXPECT_EQ(ArchiveMgr::getInst(), archives);
    // The first manager stays the instance and the second never receives a record, so its
    // SaveArchive has nothing to write and returns false.
    EXPECT_EQ(second->curArchive, nullptr);
    EXPECT_FALSE(second->SaveArchive());
}

}  // namespace
