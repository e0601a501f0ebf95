#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "ui/ObstacleItem.h"

namespace uitest {
namespace {

class GamePanelTest : public HudFixture {
protected:
    static void StepOnce() { Step(); }
};

TEST_F(GamePanelTest, TheTopBarShowsLivesAndWavesAndFollowsEveryLifeChange) {
    ::GamePanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->transform()->parent(), Layer(UILayers::UILT_View)->transform());
    ASSERT_TRUE(hud->lifeNumTxt && hud->waveNumTxt);
    EXPECT_EQ(hud->lifeNumTxt->text, "4");
    // Before the first wave of a five-wave level.
    EXPECT_EQ(hud->waveNumTxt->text, "0/ 5");
    EXPECT_EQ(hud->lifeLabelTxt->text, "Lives");
    EXPECT_EQ(hud->waveLabelTxt->text, "Wave");

    game->ReduceLifeNum(1);
    EXPECT_EQ(hud->lifeNumTxt->text, "3") << "a life change refreshes at once";
    GameScreens::Get().UpdateWave(2, 5);
    EXPECT_EQ(hud->waveNumTxt->text, "2/ 5");
    // The refresh each second shows the game manager's wave number.
    game->curWaveNum = 3;
    StepSeconds(1.1f);
    EXPECT_EQ(hud->waveNumTxt->text, "3/ 5");
    // At the win the wave runner counts one past the last wave: the counter stays
    // at the last one, on the refresh and on a direct update alike.
    game->curWaveNum = 6;
    StepSeconds(1.1f);
    EXPECT_EQ(hud->waveNumTxt->text, "5/ 5");
    GameScreens::Get().UpdateWave(6, 5);
    EXPECT_EQ(hud->waveNumTxt->text, "5/ 5");
    language->setLanguageId(kChinese);
    EXPECT_EQ(hud->lifeLabelTxt->text, "生命");
}

TEST_F(GamePanelTest, ObstacleCountersStandInFirstDestroyedOrderAndSumToTheScore) {
    ::GamePanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(GameScreens::Get().GetObstacleScore(), 0);
    EXPECT_EQ(hud->obstacleTr->childCount(), 0) << "no obstacle destroyed, no counter";

    for (ItemType t : {ItemType::Plank, ItemType::Basket, ItemType::Plank, ItemType::Plank})
        game->AddObstacleNum(t);
    ASSERT_EQ(hud->obstacleTr->childCount(), 2);
    auto counter = [&](int i) {
        return hud->obstacleTr->GetChild(i)->gameObject()->GetComponent<ObstacleItem>();
    };
    EXPECT_EQ(counter(0)->itemType, ItemType::Plank);
    EXPECT_EQ(counter(0)->obstacleNumTxt->text, "3");
    EXPECT_EQ(counter(1)->itemType, ItemType::Basket);
    EXPECT_EQ(counter(1)->obstacleNumTxt->text, "1");
    EXPECT_FALSE(counter(1)->obstacleImage->sprite.empty());
    EXPECT_EQ(GameScreens::Get().GetObstacleScore(), 4);

    // A restart clears them before the new level's first obstacle.
    GameScreens::Get().UpdateClearObstacleShow();
    Step();
    EXPECT_EQ(hud->obstacleTr->childCount(), 0);
    EXPECT_EQ(GameScreens::Get().GetObstacleScore(), 0);
    game->AddObstacleNum(ItemType::Basket);
    EXPECT_EQ(GameScreens::Get().GetObstacleScore(), 1);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(GamePanelTest, PauseStopsTimeAndClosingTheHudGivesItBack) {
    ::GamePanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->pauseBtn);
    TapObject(hud->pauseBtn->gameObject());
    EXPECT_EQ(engine::Time::timeScale, 0);
    ui->CloseGamePanel();
    Step();
    EXPECT_EQ(ui->GamePanel(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// Seconds of game time until the banner next starts, or -1 within `limit`.
float NextBanner(::GamePanel* hud, float limit, void (*step)()) {
    float t = 0;
    const bool wasShowing = hud->isShowTipsAnim;
    bool ended = !wasShowing;
    for (; t < limit; t += 1.0f / 60) {
        step();
        if (!hud->isShowTipsAnim) ended = true;
        if (ended && hud->isShowTipsAnim) return t;
    }
    return -1;
}

TEST_F(GamePanelTest, TheHintBannerShowsOnlyWhileCardsAreHeldAndNeverOverItself) {
    ::GamePanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->tr_Tips->gameObject()->activeSelf());
    EXPECT_EQ(hud->cg_TrArrow->alpha, 0);
    EXPECT_LT(NextBanner(hud, 30, StepOnce), 0) << "no cards, no banner";

    for (int run = 0; run < 3; ++run) {
        ui->CloseGamePanel();
        Step();
        hud = OpenHud();
        Hand()->CreatSkillCareItem(SkillCardType::Bomb, std::nullopt);
        const float first = NextBanner(hud, 12, StepOnce);
        EXPECT_GE(first, 5 - 0.05f);
        EXPECT_LE(first, 9 + 0.05f);
        EXPECT_TRUE(hud->tr_Tips->gameObject()->activeSelf());
        EXPECT_EQ(hud->txt_Tips->text, "Tap a skill card to strike!");
        // The arrow fades in over a second and is gone 4 s after the banner began.
        StepSeconds(1.05f);
        EXPECT_NEAR(hud->cg_TrArrow->alpha, 1, 0.02f);
        ASSERT_FALSE(Hand()->Stacks().empty());
        EXPECT_NEAR(hud->cg_TrArrow->transform()->position().x,
                    Hand()->Stacks().front()->transform()->position().x, 1e-3f)
            << "the arrow points at the one stack, at the left of the hand";
        StepSeconds(3.0f);
        EXPECT_EQ(hud->cg_TrArrow->alpha, 0);
        // It plays 9 s; the check waits in 2 s steps for its end, then 5 to 9 s more.
        const float next = NextBanner(hud, 40, StepOnce) + 4.05f;
        EXPECT_GE(next, 10 + 5 - 0.1f);
        EXPECT_LE(next, 10 + 9 + 0.1f);
    }
}

}  // namespace
}  // namespace uitest
