/*
 * Checks the way from launch to a finished start-up: reading the save, daily renewal, loading the
 * start scene and opening the start panel. Launch creates the managers and the save is read at
 * once, while the game manager takes its values over in later frames. Several tests stop between
 * those stages to pin down what has happened by then. Preferences, save file and clock must be in
 * place before Boot.
 */
#include "GameFixture.h"

namespace {

using gametest::DayStart;
using gametest::GameTest;

TEST_F(GameTest, AFreshInstallStartsANewGame) {
    // A leftover preference without a save file; the boot below has to wipe it.
    engine::PlayerPrefs::SetString("signDate", "20240101");
    Boot();
    ASSERT_TRUE(gm->HasLoadedSave());
    EXPECT_TRUE(gm->IsStartUpDone());
    EXPECT_EQ(gm->engryNum, 5);
    EXPECT_EQ(gm->curLevel, 1);
    EXPECT_EQ(gm->curMaxLevel, 0);
    EXPECT_EQ(gm->gold, 0);
    EXPECT_EQ(gm->curTodayAdBuyLifeTime, 3);
    EXPECT_EQ(gm->curTodayAdBuyPropsTime, 2);
    EXPECT_TRUE(gm->propDic.empty());
    // A fresh record comes out as 2 after its first launch, and the next launch from a save makes
    // it 3.
    EXPECT_EQ(gm->loginNum, 2);
    // The language follows the device's.
    EXPECT_EQ(screens.languageId, -1);
    // The game details are read.
    EXPECT_EQ(gm->engryMaxNum, 5);
    EXPECT_EQ(gm->engryCDTime, 30);
    ASSERT_EQ(gm->activityInfos.size(), 4u);
    EXPECT_EQ(gm->activityInfos[0]->type, ActivityType::StageActivity);
    EXPECT_EQ(gm->activityInfos[1]->type, ActivityType::WinActivity);
    EXPECT_EQ(gm->activityInfos[2]->type, ActivityType::QuestActivity);
    EXPECT_EQ(gm->activityInfos[3]->type, ActivityType::ActivityReward);
    // A quest has been picked and its opening time set to now, so a new game starts with one
    // running.
    EXPECT_NE(gm->activityInfos[2]->lastActivityId, 0);
    EXPECT_EQ(gm->activityInfos[2]->openAcitvityTime, clock.now);
    // No save file: the preference store starts empty (then the day marker is set).
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("signDate"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("lastLoginDate"), "20240305");
    EXPECT_EQ(screens.startPanels, 1);
    EXPECT_EQ(gm->curlevelEditorData, EditorLevelMgr::getInst()->getLevelData(1));
}

TEST_F(GameTest, TheFirstSaveOfAFreshGameCountsTheLaunch) {
    Boot();
    // Saved explicitly, since Shutdown resets the engine and the second boot has just the files to
    // go by.
    ASSERT_TRUE(archives->SaveGame());
    Shutdown();
    Boot();
    EXPECT_EQ(gm->loginNum, 3);
    EXPECT_EQ(gm->engryNum, 5);
    EXPECT_EQ(gm->activityInfos.size(), 4u);
}

struct DailyCase {
    const char* name;
    std::int64_t launch;  // game timestamp of the second launch
    bool reset;
};

class DailyResetTest : public GameTest, public ::testing::WithParamInterface<DailyCase> {};

// Both outcomes start from one save with used-up counters and a claimed reward, so the launch time
// alone decides between them.
TEST_P(DailyResetTest, RenewsTheDailyCountersOnlyOnANewDay) {
    const DailyCase& c = GetParam();
    Archive save = PlayedSave();
    save.isTodayEvaluate = true;
    save.lastEvaluateDate = "20240305";
    save.curTodayAdBuyEngryTime = 0;
    save.curTodayAdBuyLifeTime = 0;
    save.curTodayAdBuyPropsTime = 1;
    auto daily = std::make_shared<ActivityInfo>();
    daily->type = ActivityType::ActivityReward;
    daily->isCanGet = true;
    daily->isTodayGet = true;
    // A marker id: if it survives, the record was kept; if it changes, a new reward was chosen.
    daily->activityExcelProps.id = 12345;
    save.activityInfos = {daily};
    WriteSave(save);
    // The day of the previous launch. The renewal compares days, not elapsed hours.
    engine::PlayerPrefs::SetString("lastLoginDate", "20240305");
    clock.now = c.launch;
    Boot();
    const auto& record = gm->activityInfos.at(0);
    if (c.reset) {
        EXPECT_FALSE(gm->isTodayEvaluate);
        EXPECT_EQ(gm->curTodayAdBuyEngryTime, 5);  // game detail 6
        EXPECT_EQ(gm->curTodayAdBuyLifeTime, 3);
        EXPECT_EQ(gm->curTodayAdBuyPropsTime, 2);
        EXPECT_FALSE(record->isCanGet);
        EXPECT_FALSE(record->isTodayGet);
        EXPECT_NE(record->activityExcelProps.id, 12345);
        EXPECT_EQ(record->activityExcelProps.type, ActivityType::ActivityReward);
    } else {
        EXPECT_TRUE(gm->isTodayEvaluate);
        EXPECT_EQ(gm->curTodayAdBuyEngryTime, 0);
        EXPECT_EQ(gm->curTodayAdBuyLifeTime, 0);
        EXPECT_EQ(gm->curTodayAdBuyPropsTime, 1);
        EXPECT_TRUE(record->isCanGet);
        EXPECT_TRUE(record->isTodayGet);
        EXPECT_EQ(record->activityExcelProps.id, 12345);
    }
    // These hold in both cases: the launch is counted, while level and gold are untouched by a new
    // day.
    EXPECT_EQ(gm->loginNum, 7);
    EXPECT_EQ(gm->curLevel, 4);
    EXPECT_EQ(gm->gold, 250);
}

// The first launch is at 23:59:59 of the same day and the second one second past the next
// midnight, so two seconds separate keeping from renewing. The week shows that a longer gap renews
// as well.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyResetTest,
    ::testing::Values(DailyCase{"LaterTheSameDay", DayStart(2024, 3, 5) + 23 * 3600 + 3599, false},
                      DailyCase{"JustAfterMidnight", DayStart(2024, 3, 6) + 1, true},
                      DailyCase{"AWeekLater", DayStart(2024, 3, 12) + 12 * 3600, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, TheStartUpFinishesOnceTheScreensHaveLoadedTheStartScene) {
    screens.loadsScenes = true;
    Archive save = PlayedSave();
    save.engryNum = 1;
    // Three intervals of 1800 seconds have passed, worth 3 points: 1 becomes 4, but not before the
    // load is finished.
    save.lastFreeFishTime = clock.now - 3 * 1800;
    WriteSave(save);
    Boot();
    ASSERT_EQ(screens.loadedScenes, std::vector<std::string>{"Start"});
    EXPECT_FALSE(gm->IsStartUpDone());
    EXPECT_EQ(gm->engryNum, 1);  // the refill waits for the start scene
    EXPECT_EQ(screens.startPanels, 0);
    screens.FinishLoad();
    EXPECT_TRUE(gm->IsStartUpDone());
    EXPECT_EQ(gm->engryNum, 4);
    EXPECT_EQ(screens.startPanels, 1);
}

TEST_F(GameTest, WithoutAScreenManagerTheEngineLoadsTheStartScene) {
    Launch();
    Step();
    EXPECT_FALSE(gm->IsStartUpDone());  // the scene takes a few frames to load
    WaitForStartUp();
    EXPECT_TRUE(gm->IsStartUpDone());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
    EXPECT_NE(engine::GameObject::Find("StartScene"), nullptr);
    // The managers came through the load.
    EXPECT_EQ(GameMgr::getInst(), gm);
    EXPECT_EQ(ArchiveMgr::getInst(), archives);
    EXPECT_EQ(screens.startPanels, 1);
}

TEST_F(GameTest, TheManagerBringsTheSaveManagerIntoTheFirstScene) {
    WriteSave(PlayedSave());
    // This scene holds just a game manager, so a save manager found afterwards was added by it, on
    // the same object.
    engine::SceneManager::RegisterScene("Loading", [] {
        engine::GameObject* go = engine::GameObject::Create("GameMgr");
        go->AddComponent<GameMgr>();
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Loading"));
    ArchiveMgr* saves = ArchiveMgr::getInst();
    ASSERT_NE(saves, nullptr);
    ASSERT_NE(saves->curArchive, nullptr);
    EXPECT_EQ(saves->curArchive->curLevel, 4);  // read before the first frame
    EXPECT_EQ(saves->gameObject(), GameMgr::getInst()->gameObject());
}

TEST_F(GameTest, AManagerOutsideTheAppStartsNothing) {
    // Tools and board tests make a bare manager: no save is read or written.
    gm = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    // A frame is run so that start-up work would have had its chance to happen.
    Step();
    EXPECT_EQ(ArchiveMgr::getInst(), nullptr);
    EXPECT_FALSE(gm->HasLoadedSave());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastLoginDate"));
    EXPECT_TRUE(gm->activityInfos.empty());
}

TEST_F(GameTest, ASaveBeforeTheFirstFrameKeepsTheRecordAsRead) {
    WriteSave(PlayedSave());
    Launch();
    // Sent to the background before the game manager's first frame.
    engine::Engine::Get().BroadcastApplicationPause(true);
    Shutdown();
    Boot();
    EXPECT_EQ(gm->curLevel, 4);
    EXPECT_EQ(gm->gold, 250);
}

TEST_F(GameTest, TheSavedLanguageIsRestored) {
    Archive save = PlayedSave();
    save.languageId = 1;
    WriteSave(save);
    Boot();
    EXPECT_EQ(screens.languageId, 1);
    // The language is changed on the screens alone, so the save must ask them for it rather than
    // write back the value it read.
    screens.languageId = 0;
    ASSERT_TRUE(archives->SaveGame());
    EXPECT_EQ(archives->curArchive->languageId, 0);
}

TEST_F(GameTest, ASavedLevelThatNoLongerExistsIsReplacedAtStartUp) {
    Archive save = PlayedSave();
    save.curLevel = 999;
    save.curMaxLevel = 998;
    WriteSave(save);
    Boot();
    // Level 999 has no data, so play resumes at 7, the same level that follows the last authored
    // one.
    EXPECT_EQ(gm->curLevel, 7);
    ASSERT_NE(gm->curlevelEditorData, nullptr);
}

}  // namespace
