/*
 * Drives the level, win, revive, failure, pause, rating and buy popups by taps and direct handler
 * calls, and checks what they do to the shared GameMgr: gold, lives, energy, props and flags.
 * SetUp makes the managers and waits for an ad; the tests then change GameMgr fields, open a
 * screen through ui, step frames and read back labels and state. Popup finds an open popup by
 * type, Lose takes a running level's last life, and RunUntilLoaded waits for a started level's
 * scene. The ad answer and the time scale are static, so TearDown puts them back for the next
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "ads/AdManager.h"
#include "ads/LocalAdNetwork.h"
#include "board/EditorLevelMgr.h"
#include "board/LevelEditorData.h"
#include "config/ResourcesMgr.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/ArchiveMgr.h"
#include "game/BinarySaver.h"
#include "game/GameMgr.h"
#include "support/TestDir.h"
#include "ui/ActivityPopups.h"
#include "ui/BuyPopus.h"
#include "ui/EvaluatePopups.h"
#include "ui/GameConst.h"
#include "ui/PausePopups.h"
#include "ui/RevivePopups.h"
#include "ui/SettingPopups.h"
#include "ui/ShopPanel.h"
#include "ui/SkillCardBtnItem.h"
#include "ui/StartPanel.h"
#include "ui/StartPopups.h"
#include "ui/UiParts.h"
#include "ui/WinPopups.h"

namespace uitest {
namespace {

// The screens around a level from their real templates, over the game's tables and
// levels, with the ad manager on the desktop ad network (ads ready at once).
class AroundTheLevelTest : public UiFixture {
protected:
    // Managers are made before the lines that need them: getLevelData(1) is reached through
    // EditorLevelMgr's instance, and the last wait uses the ad manager's own config.
    // DontDestroyOnLoad keeps the three manager objects when a started level loads its scene, so
    // the tests can still read game afterwards.
    void SetUp() override {
        UiFixture::SetUp();
        LocalAdNetwork::answer = LocalAdNetwork::Answer::Reward;
        auto* levels = engine::GameObject::Create("EditorLevelMgr");
        levels->AddComponent<EditorLevelMgr>();
        engine::DontDestroyOnLoad(levels);
        auto* gmObject = engine::GameObject::Create("GameMgr");
        game = gmObject->AddComponent<GameMgr>();
        engine::DontDestroyOnLoad(gmObject);
        auto* adObject = engine::GameObject::Create("AdManager");
        ads = adObject->AddComponent<AdManager>();
        engine::DontDestroyOnLoad(adObject);
        game->curLevel = 1;
        game->engryNum = 5;
        game->gold = 1000;
        game->curlevelEditorData = EditorLevelMgr::getInst()->getLevelData(1);
        engine::SceneManager::RegisterScene(GameConst::GameScene,
                                            [] { engine::GameObject::Create("Level"); });
        Step();
        // The network takes localLoadSeconds to load an ad; 0.2 s more lets the tests begin with
        // one ready.
        StepSeconds(ads->config.localLoadSeconds + 0.2f);
    }
    void TearDown() override {
        LocalAdNetwork::answer = LocalAdNetwork::Answer::Reward;
        engine::Time::timeScale = 1;
        UiFixture::TearDown();
    }
    // Gives up after 300 frames without failing the test itself, so a scene that never loads shows
    // in the checks after the call.
    void RunUntilLoaded(const char* scene) {
        for (int i = 0; i < 300 && engine::SceneManager::activeSceneName() != scene; ++i)
            Step();
    }
    // The open popup of type T; one playing its close animation is on its way out.
    template <class T>
    T* Popup() {
        // Children are tried in layer order and the first match wins. A popup marked for
        // destruction can still be listed as a child, so the child list alone does not tell what
        // is open.
        for (engine::Transform* t : Layer(UILayers::UILT_Popout)->transform()->children()) {
            if (T* p = t->gameObject()->GetComponent<T>();
                p && !t->gameObject()->IsDestroying() && !p->IsClosing())
                return p;
        }
        return nullptr;
    }
    engine::GameObject* Part(engine::Component* screen, const char* path) {
        engine::Transform* t = screen->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    // A level lost: no lives, the game stopped, as the lane's last break-through leaves it.
    void Lose() {
        // The running state is set again because a test can lose several times, and the one life
        // left makes the single ReduceLifeNum(1) reach 0 whatever the level's life count.
        game->isStart = true;
        game->levelOutcome = GameMgr::LevelOutcome::Running;
        game->curLifeNum = 1;
        game->ReduceLifeNum(1);
        // The offer's pop-in plays out (on real time: the game is stopped).
        StepSeconds(0.4f);
    }

    GameMgr* game = nullptr;
    AdManager* ads = nullptr;
};

// Covers picking, unpicking and spending in one go: the bag holds two of prop 1, one of prop 2 and
// none of prop 3, so the three buttons start in different states.
TEST_F(AroundTheLevelTest, TheLevelPopupListsTheWavesAndPicksPropsOnlyFromTheBag) {
    // The first level whose board places props (a tutorial board places none).
    game->curLevel = 7;
    game->curlevelEditorData = EditorLevelMgr::getInst()->getLevelData(7);
    game->propDic[1] = PropItemInfo{1, 2};
    game->propDic[2] = PropItemInfo{2, 1};
    ::StartPopups* popup = ui->OpenStartPopUps();
    Step();
    ASSERT_NE(popup, nullptr);
    int icons = 0;
    for (engine::Transform* c : popup->WaveShowTr->children())
        icons += c->gameObject()->name == "waveIcon" && !c->gameObject()->IsDestroying();
    EXPECT_EQ(icons, static_cast<int>(game->curlevelEditorData->waveList.size()));
    ASSERT_EQ(popup->SkillList.size(), 3u);
    SkillCardBtnItem* rocket = popup->SkillList[0].get();
    SkillCardBtnItem* bomb = popup->SkillList[1].get();
    SkillCardBtnItem* ball = popup->SkillList[2].get();
    EXPECT_EQ(rocket->SkillNumTxt->text, "2");
    EXPECT_TRUE(ball->isBuyBtn);
    EXPECT_EQ(ball->StateImg->sprite, ball->img_Plus);
    TapObject(rocket->selfBtn->gameObject());
    TapObject(bomb->selfBtn->gameObject());
    TapObject(bomb->selfBtn->gameObject());  // unpicked again
    EXPECT_EQ(popup->useProp, std::vector<int>{1});
    EXPECT_EQ(rocket->StateImg->sprite, rocket->img_Gou);
    TapObject(popup->startBtn->gameObject());
    RunUntilLoaded(GameConst::GameScene);
    // The start spends one energy, 5 to 4, and one of each picked prop: the rocket goes from 2 to
    // 1 while the unpicked bomb stays at 1.
    EXPECT_TRUE(game->isStart);
    EXPECT_EQ(game->engryNum, 4);
    EXPECT_EQ(game->PropCount(1), 1);
    EXPECT_EQ(game->PropCount(2), 1);
}

// The level popup has to step aside for the shop, which opens in the layer below it. The checks
// follow tempCanvas, which lifts the start screen's bar over the popup: set while the popup shows,
// null while the shop is open, set again after.
TEST_F(AroundTheLevelTest, TheShopOpenedFromTheLevelPopupStandsInFrontAndGivesThePopupBack) {
    game->propDic[1] = PropItemInfo{1, 2};
    ui->OpenStartPanel();
    ::StartPopups* popup = ui->OpenStartPopUps();
    Step();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(ui->StartPanel(), nullptr);
    EXPECT_NE(popup->tempCanvas.get(), nullptr) << "the top bar stands in front of the popup";
    TapObject(popup->SkillList[0]->selfBtn->gameObject());
    TapObject(ui->StartPanel()->shopBtn->gameObject());
    Step();
    ASSERT_NE(ui->ShopPanel(), nullptr);
    // A screen of the view layer would sit behind the popup and its dimmer.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->tempCanvas.get(), nullptr)
        << "the start screen's bar must not cover the shop's";
    TapObject(ui->ShopPanel()->closeBtn->gameObject());
    Step();
    EXPECT_EQ(ui->ShopPanel(), nullptr);
    ASSERT_EQ(ui->StartPopups(), popup);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_NE(popup->tempCanvas.get(), nullptr);
    EXPECT_EQ(popup->useProp, std::vector<int>{1}) << "the picks stay while the popup lives";
}

TEST_F(AroundTheLevelTest, WinPaysTheScoreOrAfterAWatchedAdOnePointThreeTimesRoundedUp) {
    struct Case {
        int score;
        bool ad;
        LocalAdNetwork::Answer answer;
        int paid;
        bool closed;
    };
    // The columns are score, ad button, ad answer, gold paid and popup closed. 179 × 1.3 = 232.7,
    // which rounds up to 233; 100 × 1.3 is exactly 130 and must not become 131 through a float's
    // rounding error. A closed ad pays 0 and leaves the popup open.
    const Case cases[] = {{179, false, LocalAdNetwork::Answer::Reward, 179, true},
                          {179, true, LocalAdNetwork::Answer::Reward, 233, true},
                          {100, true, LocalAdNetwork::Answer::Reward, 130, true},
                          {100, true, LocalAdNetwork::Answer::Close, 0, false}};
    for (const Case& c : cases) {
        LocalAdNetwork::answer = c.answer;
        // The previous pass may have used the loaded ad, so time for a new load goes by before the
        // next popup opens.
        StepSeconds(ads->config.localLoadSeconds + ads->m_WaitLoadTime + 7);
        // Starting from 0 makes the gold afterwards equal to the payment. The score is set before
        // the popup opens, since the popup's label shows it.
        game->gold = 0;
        game->CurAllScore = c.score;
        ui->OpenWinPopUps();
        Step();
        WinPopups* win = Popup<WinPopups>();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->goldNumTxt->text, std::to_string(c.score));
        // Pressed twice in one frame: paid once.
        for (int press = 0; press < 2; ++press) {
            // The handlers are called directly: no frame passes between the presses, and the
            // button's own interactable state cannot swallow the second one, so the handler itself
            // has to refuse it.
            if (c.ad) {
                win->AdBtnOnclick();
            } else {
                win->NextBtnOnclick();
            }
        }
        Step(2);
        EXPECT_EQ(game->gold, c.paid) << c.score << (c.ad ? " ad" : " next");
        EXPECT_EQ(Popup<WinPopups>() == nullptr, c.closed);
        if (!c.closed) {
            TapObject(win->closeBtn->gameObject());  // the close button pays the score
            Step();
            EXPECT_EQ(game->gold, c.score);
        }
        EXPECT_NE(ui->StartPanel(), nullptr);
    }
}

// Three losses in a row: the first is bought back with gold, the second with an ad, the third is
// declined and leads to the failure view. State carries over between them, so their order matters:
// the price is 300 at the first offer and 600 at the second, after one revive.
TEST_F(AroundTheLevelTest, ALossOffersARevivePricedByGoldThenByAdAndTheFailureViewAfter) {
    const int lives = game->curlevelEditorData->maxAttackers;
    Lose();
    EXPECT_EQ(engine::Time::timeScale, 0);
    RevivePopups* revive = Popup<RevivePopups>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->Price(), 300);
    TapObject(revive->goldBtn->gameObject());
    Step();
    EXPECT_EQ(game->gold, 700);
    EXPECT_EQ(game->curLifeNum, lives);
    EXPECT_TRUE(game->isStart);
    EXPECT_EQ(engine::Time::timeScale, 1);

    Lose();
    revive = Popup<RevivePopups>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->Price(), 600);
    const int adsLeft = game->curTodayAdBuyLifeTime;
    TapObject(revive->adBtn->gameObject());
    Step(2);
    EXPECT_EQ(game->curLifeNum, RevivePopups::kAdLives);
    EXPECT_EQ(game->curTodayAdBuyLifeTime, adsLeft - 1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(Popup<RevivePopups>(), nullptr);

    // Set before the loss because the failure view shows the wave reached: wave 1 of the level's 2
    // fills half the bar.
    game->curWaveNum = 1;
    Lose();
    TapObject(Popup<RevivePopups>()->closeBtn->gameObject());
    Step();
    ::StartPopups* failure = Popup<::StartPopups>();
    ASSERT_NE(failure, nullptr);
    // StartPopups serves both as the level popup and as the failure view; isStartPopups tells them
    // apart, and just one of the two start buttons is shown.
    EXPECT_FALSE(failure->isStartPopups);
    EXPECT_FALSE(failure->startBtnTr->gameObject()->activeSelf());
    EXPECT_TRUE(failure->reStartBtnTr->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(failure->WaveFill(), 0.5f);  // wave 1 of 2
    EXPECT_EQ(failure->LevelTxt->text, "Level Failed");
    auto* reached = Part(failure, "bg/centrebg/progress/Text")->GetComponent<engine::Text>();
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->text, "Wave 1/ 2");

    // The restart takes no props, spends one energy and runs the game's time again.
    game->propDic[1] = PropItemInfo{1, 3};
    TapObject(failure->reStartBtn->gameObject());
    RunUntilLoaded(GameConst::GameScene);
    EXPECT_TRUE(game->isStart);
    EXPECT_EQ(game->engryNum, 4);
    EXPECT_EQ(game->PropCount(1), 3);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(game->curReliveAdTimeMultiply, 1);
}

// Two ways to get nothing: with no ad revives left today the button is hidden, and with 3 left a
// video closed early gives no lives and uses none of the 3.
TEST_F(AroundTheLevelTest, WithoutTodaysAdRevivesOrAReadyAdTheAdGrantsNothing) {
    game->curTodayAdBuyLifeTime = 0;
    Lose();
    RevivePopups* revive = Popup<RevivePopups>();
    ASSERT_NE(revive, nullptr);
    EXPECT_FALSE(revive->adBtn->gameObject()->activeSelf());
    revive->CloseBtnOnclick();
    Step();

    game->curTodayAdBuyLifeTime = 3;
    LocalAdNetwork::answer = LocalAdNetwork::Answer::Close;
    Lose();
    revive = Popup<RevivePopups>();
    ASSERT_NE(revive, nullptr);
    revive->AdBtnOnclick();
    Step(2);
    EXPECT_EQ(game->curLifeNum, 0);
    EXPECT_EQ(game->curTodayAdBuyLifeTime, 3);
    EXPECT_EQ(Popup<RevivePopups>(), revive) << "a closed ad leaves the offer open";
}

TEST_F(AroundTheLevelTest, PauseFreezesTheGameAndItsSwitchesChangeTheFlags) {
    // The HUD's pause button stops the time; this test opens the popup directly, so it has to stop
    // the time itself for the later checks to mean anything.
    engine::Time::timeScale = 0;
    ui->OpenPausePopups();
    Step();
    PausePopups* pause = Popup<PausePopups>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->musicOnTr->gameObject()->activeSelf());
    EXPECT_FALSE(pause->musicOffTr->gameObject()->activeSelf());
    TapObject(pause->musicOnBtn->gameObject());
    EXPECT_FALSE(game->isMusic);
    EXPECT_TRUE(pause->musicOffTr->gameObject()->activeSelf());
    TapObject(pause->soundOnBtn->gameObject());
    EXPECT_FALSE(game->isSound);
    TapObject(pause->soundOffBtn->gameObject());
    EXPECT_TRUE(game->isSound);
    EXPECT_EQ(engine::Time::timeScale, 0);
    TapObject(pause->goOnBtn->gameObject());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(Popup<PausePopups>(), nullptr);
}

TEST_F(AroundTheLevelTest, RatingByStarsSetsWhetherThePromptMayComeBack) {
    struct Case {
        int star;
        bool again;
    };
    for (const Case c : {Case{2, false}, Case{3, true}, Case{5, false}}) {
        // The flag starts at the opposite of the expected value, so the check fails if the tap
        // does not write it.
        game->isCanAgainEvaluate = !c.again;
        ui->OpenEvaluatePopups();
        Step();
        EvaluatePopups* rating = Popup<EvaluatePopups>();
        ASSERT_NE(rating, nullptr);
        ASSERT_EQ(rating->evaluateStarDic.size(), 5u);
        TapObject(rating->evaluateStarDic[c.star]->gameObject());
        // A tap lights the picked star and those below it: 3 stars light 1, 2 and 3 and leave 4
        // and 5 dark.
        for (auto& [n, s] : rating->evaluateStarDic)
            EXPECT_EQ(s->isLight, n <= c.star);
        EXPECT_EQ(game->isCanAgainEvaluate, c.again);
        // The popup stays for kCloseDelay after the tap before it begins to close; 0.1 s more is
        // enough because Popup already ignores a closing one.
        StepSeconds(EvaluatePopups::kCloseDelay + 0.1f);
        EXPECT_EQ(Popup<EvaluatePopups>(), nullptr);
    }
}

// Every popup that pops in also closes with its animation: with the game paused the
// whole popup fades out and grows on real time, takes no press meanwhile, reads as
// closed at once, and is destroyed when the animation ends.
TEST_F(AroundTheLevelTest, EveryPopUpPopupClosesWithItsAnimationOnRealTime) {
    // open brings the popup up and returns its component; closePath leads from its root to the
    // button that closes it. std::function lets the openers capture the fixture, which some need
    // to step a frame or to lose a level first.
    struct Case {
        const char* name;
        std::function<engine::Component*()> open;
        const char* closePath;
    };
    auto prop = ResourcesMgr::getInst()->getPropItemProps(1);
    ASSERT_TRUE(prop.has_value());
    const Case cases[] = {
        {"win",
         [&]() -> engine::Component* {
             ui->OpenWinPopUps();
             Step();
             return Popup<WinPopups>();
         },
         "bg/CloseBtn"},
        {"revive",
         [&]() -> engine::Component* {
             Lose();
             return Popup<RevivePopups>();
         },
         "bg/btn_Close"},
        {"pause",
         [&]() -> engine::Component* {
             ui->OpenPausePopups();
             Step();
             return Popup<PausePopups>();
         },
         "bg/goOnBtn"},
        {"level popup", [&]() -> engine::Component* { return ui->OpenStartPopUps(); },
         "bg/CloseBtn"},
        {"failure view", [&]() -> engine::Component* { return ui->OpenGameOverPopUps(); },
         "bg/CloseBtn"},
        {"settings", [&]() -> engine::Component* { return ui->OpenSettingPopups(); },
         "bg/closeButton"},
        {"buy", [&]() -> engine::Component* { return ui->OpenBuyPopus(*prop, nullptr); },
         "bg/closeButton"},
        {"activity", [&]() -> engine::Component* { return ui->OpenActivityPopups(); },
         "bg/CloseBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Component* popup = c.open();
        ASSERT_NE(popup, nullptr);
        engine::GameObject* go = popup->gameObject();
        // A Ref reads as null once its object is destroyed, so alive can be asked after the
        // animation, when go must no longer be used.
        engine::Ref<engine::GameObject> alive(go);
        StepSeconds(0.4f);  // the pop-in has played
        engine::Time::timeScale = 0;
        auto* button = Part(popup, c.closePath)->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        TapObject(button->gameObject());
        // Continue sets the time scale back to 1; the close must not need it.
        engine::Time::timeScale = 0;
        auto* self = go->GetComponent<UIBase>();
        ASSERT_TRUE(self->IsClosing());
        EXPECT_FALSE(button->IsInteractable()) << "a closing popup takes no second press";
        for (const std::string& open : ui->OpenScreenNames())
            EXPECT_EQ(open.find(go->name), std::string::npos) << open;
        // Three frames land inside the animation, where the alpha is strictly between 0 and 1 and
        // the scale between 1 and kDialogScale. A popup that vanished at once, or did not move
        // with the time stopped, would fail here.
        Step(3);  // part way
        auto* group = go->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_GT(group->alpha, 0.0f);
        EXPECT_LT(group->alpha, 1.0f);
        EXPECT_GT(go->transform()->localScale.x, 1.0f);
        EXPECT_LT(go->transform()->localScale.x, UIBase::kDialogScale);
        EXPECT_FALSE(go->IsDestroying());
        StepSeconds(UIBase::kDialogCloseSeconds);
        Step();
        EXPECT_EQ(alive.get(), nullptr) << "gone once the animation ends";
        EXPECT_EQ(engine::Time::timeScale, 0);
        // Whatever the close opened (the failure view after the revive offer) goes too.
        for (engine::Transform* t : Layer(UILayers::UILT_Popout)->transform()->children())
            engine::Destroy(t->gameObject());
        // The next case starts with an empty popup layer and running time, so a leftover cannot be
        // taken for its popup.
        Step();
        engine::Time::timeScale = 1;
    }
}

// The player buys a missing prop through the level popup's plus sign, picks it and
// starts: the count shows the purchase and the start spends one of them.
TEST_F(AroundTheLevelTest, APropBoughtThroughThePlusSignIsPickedAndSpentAtTheStart) {
    // A level whose board places props (a tutorial board leaves them in the bag).
    game->curLevel = 7;
    game->curlevelEditorData = EditorLevelMgr::getInst()->getLevelData(7);
    game->propDic.clear();
    game->gold = 1000;
    const int price = BuyPopus::GoldPrice(3);
    ASSERT_GT(price, 0);
    ::StartPopups* popup = ui->OpenStartPopUps();
    Step();
    ASSERT_NE(popup, nullptr);
    SkillCardBtnItem* ball = popup->SkillList[2].get();
    ASSERT_EQ(ball->propID, 3);
    ASSERT_TRUE(ball->isBuyBtn);
    EXPECT_FALSE(ball->SkillNumTxt->gameObject()->activeSelf());
    EXPECT_EQ(ball->StateImg->sprite, ball->img_Plus);

    TapObject(ball->selfBtn->gameObject());
    BuyPopus* buy = Popup<BuyPopus>();
    ASSERT_NE(buy, nullptr) << "the plus sign opens the buy popup";
    EXPECT_EQ(buy->curProp->id, 3);
    EXPECT_TRUE(popup->useProp.empty()) << "opening the buy popup picks nothing";
    TapObject(buy->goldBtn->gameObject());
    EXPECT_EQ(game->gold, 1000 - price);
    // One purchase adds 3, and the same button turns from buying to picking: the plus goes, the
    // count 3 appears.
    EXPECT_EQ(game->PropCount(3), 3);
    EXPECT_EQ(Popup<BuyPopus>(), nullptr);
    EXPECT_FALSE(ball->isBuyBtn);
    EXPECT_TRUE(ball->SkillNumTxt->gameObject()->activeSelf());
    EXPECT_EQ(ball->SkillNumTxt->text, "3");
    EXPECT_FALSE(ball->StateImg->gameObject()->activeSelf());

    // The level popup behind the closing buy popup takes the next tap.
    TapObject(ball->selfBtn->gameObject());
    EXPECT_EQ(popup->useProp, std::vector<int>{3});
    EXPECT_EQ(ball->StateImg->sprite, ball->img_Gou);
    TapObject(popup->startBtn->gameObject());
    RunUntilLoaded(GameConst::GameScene);
    EXPECT_TRUE(game->isStart);
    EXPECT_EQ(game->PropCount(3), 2);
    EXPECT_EQ(game->engryNum, 4);
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 0)
        << "both popups have closed across the scene load";
}

// The pause popup's switches reach the save file at once: read back from disk after
// each press.
TEST_F(AroundTheLevelTest, ThePauseSwitchesAreWrittenToTheSave) {
    // The current data path is kept to be restored at the end. The test folder is set before
    // loadSave, so that this test's reads and writes of the save go there.
    const std::filesystem::path previous = engine::Application::persistentDataPath();
    const std::filesystem::path dir = testsupport::FreshTestDir("cs_pause_save");
    engine::Application::SetPersistentDataPath(dir);
    auto* saveObject = engine::GameObject::Create("ArchiveMgr");
    saveObject->AddComponent<ArchiveMgr>();
    engine::DontDestroyOnLoad(saveObject);
    game->loadSave();  // a fresh save, as at the game's start-up
    engine::Time::timeScale = 0;
    ui->OpenPausePopups();
    Step();
    PausePopups* pause = Popup<PausePopups>();
    ASSERT_NE(pause, nullptr);
    struct Case {
        engine::Button* button;
        bool music;
        bool sound;
    };
    // The presses build on each other, so their order counts: music off, sound off, music on,
    // sound on. Each row gives both flags, which also shows that a press leaves the other one
    // alone.
    const Case cases[] = {{pause->musicOnBtn.get(), false, true},
                          {pause->soundOnBtn.get(), false, false},
                          {pause->musicOffBtn.get(), true, false},
                          {pause->soundOffBtn.get(), true, true}};
    for (const Case& c : cases) {
        TapObject(c.button->gameObject());
        // A new BinarySaver reads the file itself, so a flag changed just in GameMgr's memory
        // would not pass.
        BinarySaver reader;
        std::string problem;
        std::unique_ptr<Archive> saved =
            reader.DeserializeObject(ArchiveMgr::ArchivePath(), &problem);
        ASSERT_NE(saved, nullptr) << problem;
        EXPECT_EQ(saved->isMusic, c.music);
        EXPECT_EQ(saved->isSound, c.sound);
    }
    // The save object is gone before the path changes back, and the folder is removed last, when
    // this test has no more use for it.
    engine::Destroy(saveObject);
    Step();
    engine::Application::SetPersistentDataPath(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace uitest
