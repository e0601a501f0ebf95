/*
 * Runs the shop, buy popup, settings, reward popups, boost countdowns and language switching over
 * the game's own tables, and checks that a click changes GameMgr and that the open screens then
 * show it. Tests set GameMgr fields directly, call UpdateEngryShow where energy labels must catch
 * up, and fire handlers through Click, which also steps a frame. Rewarded ads are answered by the
 * callback SetUp installs, with adResult as the outcome and adsShown as the count. Popups close
 * with an animation, so StepPastClose comes before a check that one is gone or that the next has
 * come.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "UiFixture.h"
#include "board/EditorLevelMgr.h"
#include "config/GameDataUtils.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "game/PlayerprefsMg.h"
#include "ui/ActivityPanel.h"
#include "ui/ActivityPopups.h"
#include "ui/BuyPopus.h"
#include "ui/LanguageBase.h"
#include "ui/RewardedAd.h"
#include "ui/SettingPopups.h"
#include "ui/ShopPanel.h"
#include "ui/SkillCardBtnItem.h"
#include "ui/StartPanel.h"
#include "ui/StartPopups.h"
#include "ui/UiParts.h"

namespace uitest {
namespace {

// The home screens from their real templates, over the game's tables, with a game
// manager on a fresh save and a stand-in ad network that answers with `adResult`.
class HomeScreensTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* levels = engine::GameObject::Create("EditorLevelMgr");
        levels->AddComponent<EditorLevelMgr>();
        engine::DontDestroyOnLoad(levels);
        auto* gmObject = engine::GameObject::Create("GameMgr");
        game = gmObject->AddComponent<GameMgr>();
        engine::DontDestroyOnLoad(gmObject);
        game->InitActivityInfo();
        game->engryNum = game->engryMaxNum;
        // Reports Play and then adResult before the callback returns, so a reward is booked within
        // the click. adResult is read at that moment, which lets a test change it between videos.
        // The callback captures this and therefore must not outlive the fixture.
        RewardedAd::Install([this](RewardedAd::Callback done) {
            ++adsShown;
            done(RewardedAdResult::Play);
            done(adResult);
        });
        Step();
    }
    // The ad callback points at this fixture, so it is removed first; a stored preference left
    // behind could otherwise reach the next test in the same process.
    void TearDown() override {
        RewardedAd::Install({});
        PlayerprefsMg::Clear();
        UiFixture::TearDown();
    }
    ShopPanel* OpenShop() {
        ui->OpenShopPanel();
        Step();
        return ui->ShopPanel();
    }
    BuyPopus* OpenBuy(int propId) {
        auto prop = ResourcesMgr::getInst()->getPropItemProps(propId);
        EXPECT_TRUE(prop.has_value());
        BuyPopus* popup = ui->OpenBuyPopus(*prop, game);
        Step();
        return popup;
    }
    // Fires onClick directly, without asking whether the button is covered or interactable, so a
    // test of a switched-off button has to check interactable itself. A failed ASSERT leaves just
    // this helper, not the test that called it.
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        Step();
    }
    // A popup playing its close animation still counts here, so callers step past the close before
    // they expect null.
    BuyPopus* FindBuyPopup() {
        for (engine::Transform* t : Layer(UILayers::UILT_Popout)->transform()->children()) {
            auto* popup = t->gameObject()->GetComponent<BuyPopus>();
            if (popup && !t->gameObject()->IsDestroying()) return popup;
        }
        return nullptr;
    }

    GameMgr* game = nullptr;
    RewardedAdResult adResult = RewardedAdResult::Reward;
    int adsShown = 0;
};

TEST_F(HomeScreensTest, TheShopSellsTheMissingEnergyAtItsPricePerPoint) {
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Price = missing points × price per point: with a cap of 5 and 2 in hand, 3 × 10 = 30, which
    // leaves 70 of the 100 gold.
    shop->shop_buyEngry_goldNum = 10;
    game->engryNum = 2;
    game->gold = 100;
    game->UpdateEngryShow();
    EXPECT_EQ(shop->buyTxt->text, "30");
    EXPECT_EQ(shop->residueEngryTxt->text, "2");
    Click(shop->buyBtn.get());
    EXPECT_EQ(game->gold, 70);
    EXPECT_EQ(game->engryNum, 5);
    EXPECT_EQ(shop->goldTxt->text, "70");
    // Full: the price is 0 and the button is off; a click changes nothing.
    EXPECT_EQ(shop->buyTxt->text, "0");
    EXPECT_FALSE(shop->buyBtn->interactable);
    shop->BuyEngryonClick();
    EXPECT_EQ(game->gold, 70);
}

TEST_F(HomeScreensTest, WithoutAPricePerPointTheShopGivesNoEnergyAway) {
    ShopPanel* shop = OpenShop();
    // At 0 per point the 4 missing points would cost 4 × 0 = 0 gold, which any purse could pay;
    // both the button and the handler have to treat that as no offer.
    shop->shop_buyEngry_goldNum = 0;
    game->engryNum = 1;
    game->UpdateEngryShow();
    EXPECT_FALSE(shop->buyBtn->interactable);
    shop->BuyEngryonClick();
    EXPECT_EQ(game->engryNum, 1);
}

// The refill is tried with ads left, with a failed video, at full energy and with the day's ads
// used up. A grant adds one point and uses one ad; a refused or failed try must change neither.
TEST_F(HomeScreensTest, AdRefillsAddOnePointNeverAboveTheCapAndOnlyWhileTheDaysAdsLast) {
    ShopPanel* shop = OpenShop();
    game->engryNum = 3;
    game->curTodayAdBuyEngryTime = 2;
    game->UpdateEngryShow();
    EXPECT_EQ(shop->adTimeTxt->text, "Watch ad +1 (2 left)");
    Click(shop->adBtn.get());
    EXPECT_EQ(game->engryNum, 4);
    EXPECT_EQ(game->curTodayAdBuyEngryTime, 1);
    EXPECT_EQ(shop->adTimeTxt->text, "Watch ad +1 (1 left)");
    // A failed video pays nothing and keeps the count.
    adResult = RewardedAdResult::Failed;
    shop->AdBuyEngryonClick();
    EXPECT_EQ(game->engryNum, 4);
    EXPECT_EQ(game->curTodayAdBuyEngryTime, 1);
    adResult = RewardedAdResult::Reward;
    game->engryNum = 5;
    // The number of videos is compared across the call because unchanged energy alone could not
    // tell a refusal from a video whose point was cut off at the cap.
    const int shown = adsShown;
    shop->AdBuyEngryonClick();
    EXPECT_EQ(adsShown, shown);  // full: no video
    EXPECT_EQ(game->engryNum, 5);
    game->engryNum = 4;
    shop->AdBuyEngryonClick();
    shop->AdBuyEngryonClick();
    EXPECT_EQ(game->engryNum, 5);
    EXPECT_EQ(game->curTodayAdBuyEngryTime, 0);
    // Energy drops to 1 so that the cap is no longer the reason; now the spent ads alone stop the
    // refill.
    game->engryNum = 1;
    shop->AdBuyEngryonClick();
    EXPECT_EQ(game->engryNum, 1);
}

TEST_F(HomeScreensTest, AShopOpenedForARevivePaysTheWayBackOnceAndThenClosesPlainly) {
    int reopened = 0;
    // std::any keeps the exact type put in, so the lambda is wrapped in a std::function, a type
    // the reader can name. The entry is set before the shop opens and is good for one close: the
    // second shop closes without calling it.
    PlayerprefsMg::Set(PlayerprefsStr::RevivePopupsToShopInfo,
                       std::map<std::string, std::any>{
                           {"CloseCB", std::function<void()>([&reopened] { ++reopened; })}});
    ShopPanel* shop = OpenShop();
    Click(shop->closeBtn.get());
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(ui->ShopPanel(), nullptr);
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Click(shop->closeBtn.get());
    EXPECT_EQ(reopened, 1);
}

TEST_F(HomeScreensTest, ALanguageSwitchRefillsTheOpenShopAtOnce) {
    ShopPanel* shop = OpenShop();
    game->curTodayAdBuyEngryTime = 4;
    game->UpdateEngryShow();
    EXPECT_EQ(shop->titleTxt->text, "Shop");
    // No frame is stepped after the switch: the texts are read straight away, so the refill has to
    // happen inside setLanguageId. The energy is full from SetUp, which is why the countdown label
    // reads as full.
    language->setLanguageId(kChinese);
    EXPECT_EQ(shop->titleTxt->text, "商店");
    EXPECT_EQ(shop->adTimeTxt->text, "看广告+1（剩余4次）");
    EXPECT_EQ(shop->engryCdTxt->text, "已满");
}

// What the level popup's prop button shows: "+" while the bag holds none, else the count.
std::string ButtonShows(const SkillCardBtnItem& item) {
    // The same picture marks a picked prop with another sprite, so being active is not enough: the
    // sprite must be the plus.
    const bool plus = item.StateImg->gameObject()->activeSelf() &&
                      item.StateImg->sprite == std::string(item.img_Plus);
    const bool count = item.SkillNumTxt->gameObject()->activeSelf();
    // Exactly one of the two should show. Otherwise the text returned matches neither a plus nor a
    // number, and the failed check prints it as the reason.
    if (plus == count) return "plus and count both " + std::string(plus ? "shown" : "hidden");
    return plus ? "+" : item.SkillNumTxt->text;
}

// The first buy from the level popup's plus button, the second from the shop opened
// over the popup: the bag holds 3, then 6, and the rocket button says so.
TEST_F(HomeScreensTest, BuyingRocketsTwiceGivesThreeThenSix) {
    game->gold = 1000;
    const int price = BuyPopus::GoldPrice(1);
    ASSERT_GT(price, 0);
    ui->OpenStartPanel();
    ::StartPopups* levelPopup = ui->OpenStartPopUps();
    Step();
    ASSERT_NE(levelPopup, nullptr);
    ASSERT_FALSE(levelPopup->SkillList.empty());
    SkillCardBtnItem* rocket = levelPopup->SkillList[0].get();
    ASSERT_EQ(rocket->propID, 1);
    EXPECT_EQ(ButtonShows(*rocket), "+");
    Click(rocket->selfBtn.get());
    BuyPopus* popup = FindBuyPopup();
    ASSERT_NE(popup, nullptr) << "the plus button opens the buy popup";
    EXPECT_EQ(popup->numTxt->text, "×3");
    EXPECT_EQ(popup->goldTxt->text, std::to_string(price));
    Click(popup->goldBtn.get());
    EXPECT_EQ(game->PropCount(1), 3);
    EXPECT_EQ(game->gold, 1000 - price);
    StepPastClose();
    EXPECT_EQ(FindBuyPopup(), nullptr);
    EXPECT_EQ(ButtonShows(*rocket), "3");
    EXPECT_TRUE(levelPopup->useProp.empty()) << "buying does not pick the prop";

    // The second purchase is paid with an ad instead of gold: it adds 3 to the 3 in the bag and
    // uses one of the day's prop ads, which have a count apart from the energy ads.
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->propTiles[0].propId, 1);
    Click(shop->propTiles[0].btn.get());
    popup = FindBuyPopup();
    ASSERT_NE(popup, nullptr);
    adResult = RewardedAdResult::Reward;
    const int adsLeft = game->curTodayAdBuyPropsTime;
    Click(popup->adBtn.get());
    EXPECT_EQ(game->PropCount(1), 6);
    EXPECT_EQ(game->curTodayAdBuyPropsTime, adsLeft - 1);
    Click(shop->closeBtn.get());
    ASSERT_EQ(ui->StartPopups(), levelPopup);
    ASSERT_TRUE(levelPopup->gameObject()->activeSelf());
    EXPECT_EQ(ButtonShows(*rocket), "6");
}

TEST_F(HomeScreensTest, ShortOfGoldTheBuyPopupStaysAndGivesNothing) {
    game->gold = 0;
    BuyPopus* popup = OpenBuy(2);
    Click(popup->goldBtn.get());
    EXPECT_EQ(game->PropCount(2), 0);
    // The log line shows that the click was refused for lack of gold and not just lost; the count
    // of 1 shows that the offer is still open.
    EXPECT_TRUE(engine::Log::Contains("金币不够啦啦啦！！！！"));
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1);
}

TEST_F(HomeScreensTest, APropWithoutAGoldPriceIsNeverSoldForNothing) {
    game->gold = 1000;
    // Prop 6 has no gold price, so the label stays empty and the button is off. It is a timed
    // boost kept in useStagePropInfoList, so that list is where a wrongly given one would appear.
    BuyPopus* popup = OpenBuy(6);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->goldTxt->text, "");
    EXPECT_FALSE(popup->goldBtn->interactable);
    popup->onGoldBtnClick();
    EXPECT_TRUE(engine::Log::Contains("购买金币数量错误！！！！！！！"));
    EXPECT_EQ(game->gold, 1000);
    EXPECT_TRUE(game->useStagePropInfoList.empty());
}

TEST_F(HomeScreensTest, WithNoPropAdsLeftOnlyTheGoldButtonShowsAtTheBottomCentre) {
    // Set before the popup opens, so that it is laid out for 0 ads: the ad button is hidden, and
    // the gold button is anchored at half the width on the bottom edge, kLoneGoldButtonY from
    // there.
    game->curTodayAdBuyPropsTime = 0;
    BuyPopus* popup = OpenBuy(1);
    EXPECT_FALSE(popup->adBtn->gameObject()->activeSelf());
    auto* rt = popup->goldBtn->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rt->anchorMin(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{0, BuyPopus::kLoneGoldButtonY}));
}

TEST_F(HomeScreensTest, TheSettingsSwitchMusicSoundAndLanguage) {
    SettingPopups* settings = ui->OpenSettingPopups();
    ASSERT_NE(settings, nullptr);
    Step();
    EXPECT_TRUE(settings->musicOnTr->gameObject()->activeSelf());
    EXPECT_FALSE(settings->musicOffTr->gameObject()->activeSelf());
    Click(settings->musicOnBtn.get());
    EXPECT_FALSE(game->isMusic);
    EXPECT_TRUE(settings->musicOffTr->gameObject()->activeSelf());
    Click(settings->soundOnBtn.get());
    EXPECT_FALSE(game->isSound);
    Click(settings->soundOffBtn.get());
    EXPECT_TRUE(game->isSound);
    EXPECT_EQ(settings->dropdownItem->value(), kEnglish);
    ASSERT_EQ(settings->dropdownItem->options.size(), 2u);
    EXPECT_EQ(settings->titleTxt->text, "Settings");
    settings->dropdownItem->SetValue(kChinese);
    EXPECT_EQ(language->languageId, kChinese);
    EXPECT_EQ(settings->titleTxt->text, "设置");
    // A template caption follows too.
    auto* caption = settings->transform()->Find("bg/musicOff/caption")->gameObject();
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text, "音乐");
}

// The stage reward pops up on the start screen; one claim pays once, the popup then
// lists the props of the reward claimed, and closing it brings up the next due reward.
TEST_F(HomeScreensTest, RewardsPopUpOneAfterTheOtherAndEachIsClaimedOnce) {
    // Two rewards become due together: level 10 reached for the stage reward, one win for the
    // streak. Even so, a single popup may show at a time.
    game->curMaxLevel = 10;
    game->activityInfos[1]->winningNum = 1;
    ui->OpenStartPanel();
    Step(2);
    ASSERT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1);
    auto* popup = Layer(UILayers::UILT_Popout)
                      ->transform()
                      ->GetChild(0)
                      ->gameObject()
                      ->GetComponent<ActivityGetPopups>();
    ASSERT_NE(popup, nullptr);
    auto stage = game->activityInfos[0];
    EXPECT_EQ(popup->activityInfo, stage);
    EXPECT_FALSE(popup->closeBtnTr->gameObject()->activeSelf());
    // A copy keeps the amounts as they were before the claim, whatever the claim does to the
    // activity's own record.
    const ActivityExcelProps claimed = stage->activityExcelProps;
    const int gold = game->gold;
    Click(popup->getBtn.get());
    // A second tap, or a stale claim, pays nothing more.
    popup->GetActivityAward();
    // The claim is also tried past the popup, straight on the manager: the gold must still have
    // risen by a single rewardGold, and FinishNum stays 1.
    game->GetAcivityAward(stage);
    EXPECT_EQ(game->gold, gold + claimed.rewardGold);
    EXPECT_EQ(stage->FinishNum, 1);
    EXPECT_TRUE(popup->closeBtnTr->gameObject()->activeSelf());
    EXPECT_EQ(popup->awardShowTr->childCount(), static_cast<int>(claimed.propLists.size()));
    auto* first =
        popup->awardShowTr->GetChild(0)->gameObject()->GetComponent<ActivityAwardPropItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->propItemInfo.id, claimed.propLists[0]->id);
    EXPECT_EQ(first->numTxt->text, "×" + std::to_string(claimed.propLists[0]->num));
    EXPECT_EQ(popup->titleTxt->text, "Rewards");

    Click(popup->closeBtn.get());
    // The next reward pops up once this one has played its close animation.
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1);
    // The single child is still the claimed popup on its way out; after StepPastClose the single
    // child is the next one, which is why its activity is compared.
    EXPECT_TRUE(popup->IsClosing());
    StepPastClose();
    ASSERT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1);
    auto* next = Layer(UILayers::UILT_Popout)
                     ->transform()
                     ->GetChild(0)
                     ->gameObject()
                     ->GetComponent<ActivityGetPopups>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->activityInfo, game->activityInfos[1]);
    EXPECT_EQ(next->titleTxt->text, "Win Streak");
}

// A boost of one hour counts down from 60 minutes and leaves the panel when it ends.
TEST_F(HomeScreensTest, ABoostItemCountsDownAndVanishesWhenItEnds) {
    ui->OpenStartPanel();
    Step(2);
    ActivityPanel* panel = ActivityPanel::getInst();
    ASSERT_NE(panel, nullptr);
    game->AddProp(6, 1);  // double gold, one hour
    Step();
    ASSERT_EQ(panel->buffShowTr->childCount(), 1);
    auto* item = panel->buffShowTr->GetChild(0)->gameObject()->GetComponent<ShortTimeActiveItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->timeTxt->text, GameDataUtils::getTimeStr(3600));
    EXPECT_EQ(item->titileText->text, "Double Gold");

    // Two seconds left: the item goes when they have passed.
    game->useStagePropInfoList[0].openBuffTime -= 3598;
    // The start time was moved back by 3598 of the boost's 3600 seconds, so 2 remain; the panel is
    // told to refresh because the list was edited directly.
    panel->UpdateBuffShow();
    Step();
    ASSERT_EQ(panel->buffShowTr->childCount(), 1);
    // The device clock moves on with the game's time.
    const GameDataUtils::ClockReading at = GameDataUtils::ReadClock();
    // The source returns a fixed reading 3 s ahead, more than the 2 s left, so the boost is over
    // by the clock while the steps move the game's time on by 2.5 s. Only the now field is
    // shifted; the rest of the reading stays as it was.
    GameDataUtils::SetClockSource([at] {
        GameDataUtils::ClockReading later = at;
        later.now += std::chrono::seconds(3);
        return later;
    });
    StepSeconds(2.5f);
    Step();
    GameDataUtils::SetClockSource({});
    EXPECT_EQ(panel->buffShowTr->childCount(), 0);
    EXPECT_TRUE(game->useStagePropInfoList.empty());
}

// Countdowns read in the player's language: unit letters in English, the Chinese
// units in Chinese; an open item follows a switch at once.
TEST_F(HomeScreensTest, CountdownsAreWrittenInTheLanguagesOwnFormat) {
    // Days and hours are left out while there are none, minutes and seconds are kept: 59 gives 0m
    // 59s and 3600 gives 1h 0m 0s. The last row has one of each unit: 86400 + 3600 + 60 + 1 =
    // 90061.
    struct Case {
        int seconds;
        const char* english;
        const char* chinese;
    } cases[] = {
        {0, "0m 0s", "0分0秒"},
        {59, "0m 59s", "0分59秒"},
        {3600, "1h 0m 0s", "1小时0分0秒"},
        {3661, "1h 1m 1s", "1小时1分1秒"},
        {90061, "1d 1h 1m 1s", "1天1小时1分1秒"},
    };
    for (const Case& c : cases) {
        language->setLanguageId(kEnglish);
        EXPECT_EQ(uiparts::TimeStr(c.seconds), c.english);
        // The English pattern is the unit letters' format.
        EXPECT_EQ(uiparts::TimeStr(c.seconds), GameDataUtils::getTimeStr(c.seconds));
        language->setLanguageId(kChinese);
        EXPECT_EQ(uiparts::TimeStr(c.seconds), c.chinese);
    }

    language->setLanguageId(kEnglish);
    ui->OpenStartPanel();
    Step(2);
    ActivityPanel* panel = ActivityPanel::getInst();
    ASSERT_NE(panel, nullptr);
    game->AddProp(6, 1);  // double gold, one hour
    Step();
    ASSERT_EQ(panel->buffShowTr->childCount(), 1);
    auto* item = panel->buffShowTr->GetChild(0)->gameObject()->GetComponent<ShortTimeActiveItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->timeTxt->text, "1h 0m 0s");
    language->setLanguageId(kChinese);
    Step();
    EXPECT_EQ(item->timeTxt->text, "1小时0分0秒");
    EXPECT_EQ(item->titileText->text, "双倍金币");
}

// The settings show the current language's flag; a switch swaps the picture.
TEST_F(HomeScreensTest, TheLanguagesFlagSwapsWithTheLanguage) {
    SettingPopups* settings = ui->OpenSettingPopups();
    ASSERT_NE(settings, nullptr);
    Step();
    engine::Transform* flagTr = settings->transform()->Find("bg/flag");
    ASSERT_NE(flagTr, nullptr);
    auto* flag = flagTr->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(flag, nullptr);
    // The picture follows the language through a LanguageImage on the same object, so the
    // component is checked before the switches that depend on it.
    ASSERT_NE(flagTr->gameObject()->GetComponent<LanguageImage>(), nullptr);
    EXPECT_EQ(flag->sprite, "Textures/UI/FlagEN");
    settings->dropdownItem->SetValue(kChinese);
    EXPECT_EQ(flag->sprite, "Textures/UI/FlagCN");
    settings->dropdownItem->SetValue(kEnglish);
    EXPECT_EQ(flag->sprite, "Textures/UI/FlagEN");
}

// A sprite name the resources do not hold leaves the picture as it was, with a
// message naming it.
TEST_F(HomeScreensTest, ALanguageImageWithAMissingSpriteKeepsItsPicture) {
    auto* go = engine::GameObject::Create("pic");
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = "Textures/UI/Panel";
    go->SetActive(false);
    LocaliseImage(image, 2);  // "Shop": a text, not a sprite
    go->SetActive(true);
    EXPECT_EQ(image->sprite, "Textures/UI/Panel");
    EXPECT_TRUE(engine::Log::Contains("LanguageImage: no sprite Shop"));
}

// The shop's prop tiles show the bag's counts and prices and open the buy popup;
// a purchase there refreshes the tile.
TEST_F(HomeScreensTest, TheShopsPropTilesOpenTheBuyPopupAndFollowTheBag) {
    game->gold = 1000;
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A reference into the shop's own tiles, so the later reads see the labels after the purchase
    // and the language switch; it is good while the shop stays open.
    const ShopPanel::PropTile& rockets = shop->propTiles[0];
    ASSERT_EQ(rockets.propId, 1);
    ASSERT_NE(rockets.btn.get(), nullptr);
    EXPECT_EQ(rockets.numTxt->text, "0");
    EXPECT_EQ(rockets.priceTxt->text, std::to_string(BuyPopus::GoldPrice(1)));
    EXPECT_EQ(rockets.nameTxt->text, "Rocket");
    EXPECT_EQ(shop->propTiles[2].nameTxt->text, "Colour Ball");
    Click(rockets.btn.get());
    Step();
    ASSERT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1);
    auto* popup = Layer(UILayers::UILT_Popout)
                      ->transform()
                      ->GetChild(0)
                      ->gameObject()
                      ->GetComponent<BuyPopus>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->curProp.has_value());
    EXPECT_EQ(popup->curProp->id, 1);
    Click(popup->goldBtn.get());
    EXPECT_EQ(game->PropCount(1), 3);
    EXPECT_EQ(rockets.numTxt->text, "3");
    EXPECT_EQ(shop->goldTxt->text, std::to_string(1000 - BuyPopus::GoldPrice(1)));
    language->setLanguageId(kChinese);
    EXPECT_EQ(rockets.nameTxt->text, "火箭");
}

// From a fresh save: ten wins make the stage reward and the streak rewards due;
// they pop up on the start screen one after the other and are claimed; a rocket is
// bought; the settings switch to Chinese and back, refilling the start screen.
TEST_F(HomeScreensTest, AFreshSaveWinsClaimsBuysAndSwitchesLanguage) {
    for (int level = 0; level < 10; ++level) {
        // A start costs one energy and the cap is 5, so without the refill the sixth of the ten
        // starts would find none left and the assert would stop the test.
        game->engryNum = game->engryMaxNum;
        ASSERT_TRUE(game->StartGame({}));
        game->Win();
    }
    EXPECT_GE(game->curMaxLevel, 10);
    ui->OpenStartPanel();
    Step(2);
    std::vector<ActivityType> claimed;
    // The reward popups queue up beside whatever else the wins opened.
    auto nextReward = [this]() -> ActivityGetPopups* {
        // Other popups can share the layer, so the reward is found by its type instead of by
        // position 0, and one that is closing is passed over so that it is not claimed twice.
        for (engine::Transform* child : Layer(UILayers::UILT_Popout)->transform()->children()) {
            auto* popup = child->gameObject()->GetComponent<ActivityGetPopups>();
            if (popup && !child->gameObject()->IsDestroying() && !popup->IsClosing()) return popup;
        }
        return nullptr;
    };
    // The streak can pay several times, so the loop runs until no reward is left; the limit of 10
    // keeps a reward that never runs out from hanging the test.
    for (int guard = 0; guard < 10 && nextReward(); ++guard) {
        ActivityGetPopups* popup = nextReward();
        Click(popup->getBtn.get());
        claimed.push_back(popup->activityInfo->type);
        Click(popup->closeBtn.get());
        StepPastClose();
    }
    auto count = [&claimed](ActivityType t) {
        return std::count(claimed.begin(), claimed.end(), t);
    };
    EXPECT_EQ(count(ActivityType::StageActivity), 1);
    // One claim per popup: the streak pays again while wins remain unclaimed.
    EXPECT_GE(count(ActivityType::WinActivity), 1);
    EXPECT_EQ(count(ActivityType::ActivityReward), 1);
    EXPECT_EQ(game->activityInfos[0]->FinishNum, 1);

    game->gold = 1000;
    BuyPopus* buy = OpenBuy(1);
    // The rewards claimed above may have put rockets in the bag, so the purchase of 3 is measured
    // from the present count.
    const int before = game->PropCount(1);
    Click(buy->goldBtn.get());
    EXPECT_EQ(game->PropCount(1), before + 3);

    SettingPopups* settings = ui->OpenSettingPopups();
    Step();
    settings->dropdownItem->SetValue(kChinese);
    // The start screen behind the settings is read straight after each switch, without a step in
    // between, so its label has to be refilled by the switch itself.
    EXPECT_EQ(ui->StartPanel()->LevelTxt->text, "第" + std::to_string(game->curLevel) + "关");
    settings->dropdownItem->SetValue(kEnglish);
    EXPECT_EQ(ui->StartPanel()->LevelTxt->text, "Level " + std::to_string(game->curLevel));
}

}  // namespace
}  // namespace uitest
