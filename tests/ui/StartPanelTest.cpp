/*
 * Takes the start screen from opening to a started level and checks its texts, the level popup and
 * the energy spent. The path runs from the screen's start button to the popup, from the popup's
 * own start button to the loading panel, and on into the game scene, where a bare object takes the
 * level's place. The level table and the game manager are shared by all these steps and so have to
 * outlive the scene load. Without energy the path ends at the popup and no load begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "board/EditorLevelMgr.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "ui/GameConst.h"
#include "ui/LoadingPanel.h"
#include "ui/StartPanel.h"
#include "ui/StartPopups.h"

namespace uitest {
namespace {

// The start screen from its real template, over the game's tables and levels.
class StartPanelTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* levels = engine::GameObject::Create("EditorLevelMgr");
        levels->AddComponent<EditorLevelMgr>();
        // The load into the game scene would otherwise remove the level table, and likewise the
        // manager below, before the level could be started from them.
        engine::DontDestroyOnLoad(levels);
        auto* gmObject = engine::GameObject::Create("GameMgr");
        game = gmObject->AddComponent<GameMgr>();
        engine::DontDestroyOnLoad(gmObject);
        // These values return in the checks: level 3 in the button text and the life count, and
        // energy 5, which drops to 4 after one start.
        game->curLevel = 3;
        game->engryNum = 5;
        // A fresh save's activities, as the start-up gives them to the start screen.
        game->InitActivityInfo();
        // A scene must be registered under its name before it can be loaded; an unknown name is
        // only logged and the start would never run.
        engine::SceneManager::RegisterScene(GameConst::GameScene,
                                            [] { engine::GameObject::Create("Level"); });
        Step();
    }
    ::StartPanel* Open() {
        ui->OpenStartPanel();
        Step();
        return ui->StartPanel();
    }
    void RunUntilLoaded(const char* scene) {
        // The limit ends the wait if the load never completes. The loop does not report that, so
        // the caller has to check the active scene afterwards.
        for (int i = 0; i < 300 && engine::SceneManager::activeSceneName() != scene; ++i)
            Step();
    }
    GameMgr* game = nullptr;
};

TEST_F(StartPanelTest, ShowsTheTitleAndTheLevelOnTheStartButtonFromTheLanguageTable) {
    ::StartPanel* start = Open();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->transform()->parent(), Layer(UILayers::UILT_View)->transform());
    ASSERT_TRUE(start->titleTxt);
    ASSERT_TRUE(start->LevelTxt);
    EXPECT_EQ(start->titleTxt->text, "Cube Siege");
    EXPECT_EQ(start->LevelTxt->text, "Level 3");
    EXPECT_EQ(start->preLanguageId, kEnglish);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(StartPanelTest, ALanguageSwitchRefillsTheTextsAtOnce) {
    ::StartPanel* start = Open();
    ASSERT_NE(start, nullptr);
    language->setLanguageId(kChinese);
    // Read without a Step in between: the refill happens inside setLanguageId and not in the next
    // frame.
    EXPECT_EQ(start->titleTxt->text, "方块围城");
    EXPECT_EQ(start->LevelTxt->text, "第3关");
}

TEST_F(StartPanelTest, ReopeningAfterTheLevelChangedShowsTheNewLevel) {
    ::StartPanel* start = Open();
    ASSERT_NE(start, nullptr);
    start->gameObject()->SetActive(false);
    game->curLevel = 4;
    // The screen was hidden, not closed, so this call re-enables the same object, and its enable
    // step has to read the new level number.
    ui->OpenStartPanel();
    EXPECT_EQ(ui->StartPanel(), start);
    EXPECT_EQ(start->LevelTxt->text, "Level 4");
}

TEST_F(StartPanelTest, TheLevelPopupsStartLoadsTheLevelBehindTheLoadingPanelAndStartsIt) {
    ::StartPanel* start = Open();
    ASSERT_NE(start, nullptr);
    TapObject(start->startBtn->gameObject());
    TapObject(start->startBtn->gameObject());
    Step();
    ::StartPopups* popup = ui->StartPopups();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1) << "pressed twice, opened once";
    TapObject(popup->startBtn->gameObject());
    // Both screens have been closed by the tap, so from here on the start and popup pointers must
    // not be used; the objects go when the frame ends.
    EXPECT_EQ(ui->StartPanel(), nullptr);
    EXPECT_EQ(ui->StartPopups(), nullptr);
    ASSERT_NE(ui->loadingPanel.get(), nullptr);
    EXPECT_TRUE(ui->loadingPanel->gameObject()->activeInHierarchy());
    RunUntilLoaded(GameConst::GameScene);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), GameConst::GameScene);
    // Started before the level scene's first frame: one energy spent, lives set.
    EXPECT_TRUE(game->isStart);
    EXPECT_EQ(game->engryNum, 4);
    ASSERT_NE(EditorLevelMgr::getInst()->getLevelData(3), nullptr);
    // Lives come from the attacker limit of the level being played, looked up under the same
    // number as curLevel.
    EXPECT_EQ(game->curLifeNum, EditorLevelMgr::getInst()->getLevelData(3)->maxAttackers);
    EXPECT_FALSE(ui->loadingPanel->gameObject()->activeInHierarchy());
}

TEST_F(StartPanelTest, WithoutEnergyTheStartOnlyLogsAndShowsWhy) {
    // Set before opening, so the very first fill already shows a plus sign in place of the number.
    game->engryNum = 0;
    ::StartPanel* start = Open();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->residueEngryTxt->text, "+");
    TapObject(start->startBtn->gameObject());
    Step();
    ::StartPopups* popup = ui->StartPopups();
    ASSERT_NE(popup, nullptr);
    TapObject(popup->startBtn->gameObject());
    EXPECT_TRUE(engine::Log::Contains("体力不够"));
    EXPECT_EQ(ui->StartPanel(), start);
    EXPECT_EQ(ui->StartPopups(), popup);
    ASSERT_NE(popup->noEngryTr.get(), nullptr);
    EXPECT_TRUE(popup->noEngryTr->gameObject()->activeSelf());
    EXPECT_GT(start->noEngryLeft(), 0);
    EXPECT_FALSE(ui->loadingPanel);
    // A load begins only after the bar has made its first steps, half a second apart, so checking
    // straight after the tap would prove little. These 120 frames, about two seconds, give a
    // wrongly started load time to show.
    Step(120);
    EXPECT_FALSE(engine::SceneManager::isLoading());
    EXPECT_FALSE(game->isStart);
}

}  // namespace
}  // namespace uitest
