/*
 * Deals cards into the hand of the opened HUD, presses the stacks and checks counts, score,
 * effects and removal. Cards of one kind share a stack, and Step or StepSeconds moves time on
 * between presses. A press spends a card only with an attacker on the field, so tests that need a
 * card used up call FieldHoldsAnAttacker first. A stack that reaches zero stays for about a second
 * before it leaves, and several checks are timed around that delay.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HudFixture.h"
#include "engine/Text.h"
#include "lane/SkillCard.h"

namespace uitest {
namespace {

using SkillCardHandTest = HudFixture;

// The effect number is fixed, so the colour is all that tells two balls apart.
BallCombineInfo BallOf(ItemColor color) {
    BallCombineInfo info;
    info.effectNum = 9;
    info.ballEffectColor = color;
    return info;
}

// Reads the object's own flag, so a hidden parent makes no difference. An empty reference counts
// as not shown.
bool Shown(const engine::Ref<engine::Transform>& t) {
    return t && t->gameObject()->activeSelf();
}

TEST_F(SkillCardHandTest, StacksCountPerKindInDealingOrderAndScoreOneOrTwoPerCard) {
    ASSERT_NE(OpenHud(), nullptr);
    SkillCardPanel* hand = Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(SkillCardHand::getInst(), hand);
    EXPECT_FALSE(hand->haveSkillCard());
    // The board deals through the hand it finds.
    SkillCardHand::getInst()->CreatSkillCareItem(SkillCardType::Bomb, std::nullopt);
    hand->CreatSkillCareItem(SkillCardType::Bomb, std::nullopt);
    hand->CreatSkillCareItem(SkillCardType::Rocket_Ball, BallOf(ItemColor::Green));
    Step();
    const auto stacks = hand->Stacks();
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0]->getSkillCardType(), SkillCardType::Bomb);
    EXPECT_EQ(stacks[0]->cardNumTxt->text, "2");
    EXPECT_EQ(stacks[0]->skillImage->sprite, "Textures/cards/Bomb");
    EXPECT_EQ(stacks[1]->getSkillCardType(), SkillCardType::Rocket_Ball);
    EXPECT_EQ(stacks[1]->cardNumTxt->text, "1");
    EXPECT_EQ(stacks[1]->skillImage->sprite, "Textures/cards/Rocket_Ball");
    // The stack dealt first lies further left, so the order on screen matches the order of Stacks.
    EXPECT_LT(stacks[0]->transform()->localPosition.x, stacks[1]->transform()->localPosition.x);
    EXPECT_TRUE(hand->haveSkillCard());
    // A bomb scores 1 and a ball rocket 2, so two bombs and one rocket give 2 + 2 = 4, the same
    // total that GameScreens reports for the hand.
    EXPECT_EQ(hand->GetCurSkillCardScore(), 2 * 1 + 1 * 2);
    EXPECT_EQ(GameScreens::Get().GetCurSkillCardScore(), 4);
    EXPECT_FALSE(Shown(stacks[0]->tr_Mask));
    EXPECT_FALSE(Shown(stacks[0]->tr_Xing));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SkillCardHandTest, ABallStackFiresItsOldestColourFirstAndLeavesASecondAfterItsLast) {
    ASSERT_NE(OpenHud(), nullptr);
    FieldHoldsAnAttacker();
    SkillCardPanel* hand = Hand();
    hand->CreatSkillCareItem(SkillCardType::Ball, BallOf(ItemColor::Red));
    hand->CreatSkillCareItem(SkillCardType::Ball, BallOf(ItemColor::Blue));
    Step();
    SkillCardItem* stack = hand->GetStack(SkillCardType::Ball);
    ASSERT_NE(stack, nullptr);
    ASSERT_NE(stack->Card(), nullptr);
    EXPECT_EQ(stack->cardNumTxt->text, "2");

    Press(stack);
    // The press puts the oldest ball's info on the card and takes it off the waiting list, so the
    // count and the list go down together, here to 1 with blue left.
    EXPECT_EQ(stack->Card()->info->ballEffectColor, ItemColor::Red);
    EXPECT_EQ(stack->cardNum, 1);
    ASSERT_EQ(stack->ballCombineInfos.size(), 1u);
    EXPECT_EQ(stack->ballCombineInfos[0].ballEffectColor, ItemColor::Blue);
    // Longer than the second that a press's effects last, so the next press does not overlap the
    // first.
    StepSeconds(1.2f);
    Press(stack);
    EXPECT_EQ(stack->Card()->info->ballEffectColor, ItemColor::Blue);
    EXPECT_EQ(stack->cardNum, 0);
    EXPECT_TRUE(stack->ballCombineInfos.empty());
    // An emptied stack is still in the hand, yet neither haveSkillCard nor the score counts it.
    EXPECT_FALSE(hand->haveSkillCard());
    EXPECT_EQ(hand->GetCurSkillCardScore(), 0);

    // The two waits put the checks at 0.8 s and 1.2 s after the last press, on either side of the
    // removal at about one second. The dictionary entry has to go with the stack.
    StepSeconds(0.8f);
    EXPECT_EQ(hand->Stacks().size(), 1u) << "still on screen for a second";
    StepSeconds(0.4f);
    EXPECT_TRUE(hand->Stacks().empty());
    EXPECT_TRUE(hand->skillCardDic.empty());
}

TEST_F(SkillCardHandTest, APressOnAnEmptyFieldPlaysTheEffectsButKeepsTheCount) {
    ASSERT_NE(OpenHud(), nullptr);
    SkillCardPanel* hand = Hand();
    hand->CreatSkillCareItem(SkillCardType::Rocket, std::nullopt);
    Step();
    SkillCardItem* stack = hand->GetStack(SkillCardType::Rocket);
    ASSERT_NE(stack, nullptr);
    Press(stack);
    EXPECT_EQ(stack->cardNum, 1);
    EXPECT_EQ(stack->cardNumTxt->text, "1");
    EXPECT_TRUE(Shown(stack->tr_Mask));
    EXPECT_TRUE(Shown(stack->tr_Light));
}

// Presses that do nothing: the game paused, the level over.
TEST_F(SkillCardHandTest, APressWhilePausedOrAfterTheLevelEndedDoesNothing) {
    ASSERT_NE(OpenHud(), nullptr);
    // With an attacker present, an unchanged count can only come from the pause or the ended
    // level, not from an empty field.
    FieldHoldsAnAttacker();
    SkillCardPanel* hand = Hand();
    hand->CreatSkillCareItem(SkillCardType::Bomb, std::nullopt);
    Step();
    SkillCardItem* stack = hand->GetStack(SkillCardType::Bomb);
    ASSERT_NE(stack, nullptr);
    // Round 0 stops time while the level runs; round 1 lets time run with the level over. Each
    // round sets just one of the two conditions, so each is shown to block a press by itself.
    for (int c = 0; c < 2; ++c) {
        engine::Time::timeScale = c == 0 ? 0.0f : 1.0f;
        game->isStart = c != 0 ? false : true;
        Press(stack);
        EXPECT_EQ(stack->cardNum, 1) << (c == 0 ? "paused" : "level over");
        EXPECT_FALSE(Shown(stack->tr_Mask));
        EXPECT_TRUE(stack->Card()->gameObject()->activeSelf());
        // The tutorial's press takes the same path.
        stack->OnPointerDownEvent();
        EXPECT_EQ(stack->cardNum, 1);
    }
    // With both conditions lifted the same press spends the card, which shows that nothing else
    // was holding it back.
    engine::Time::timeScale = 1;
    game->isStart = true;
    Press(stack);
    EXPECT_EQ(stack->cardNum, 0);
}

TEST_F(SkillCardHandTest, TwoPressesWithinASecondRestartTheMaskTimer) {
    ASSERT_NE(OpenHud(), nullptr);
    SkillCardPanel* hand = Hand();
    hand->CreatSkillCareItem(SkillCardType::Bomb, std::nullopt);
    Step();
    SkillCardItem* stack = hand->GetStack(SkillCardType::Bomb);
    ASSERT_NE(stack, nullptr);
    Press(stack);
    ASSERT_TRUE(Shown(stack->tr_Mask));
    StepSeconds(0.5f);
    // The field is empty, so the first press left the count at 1 and there is still a card to
    // press. If the first timer kept running, it would hide the mask 1 s after the first press,
    // before the check at 1.3 s.
    Press(stack);
    StepSeconds(0.8f);
    EXPECT_TRUE(Shown(stack->tr_Mask)) << "1.3 s after the first press, 0.8 s after the second";
    EXPECT_TRUE(Shown(stack->tr_Xing));
    // Now 1.1 s after the second press, so the restarted timer has run out.
    StepSeconds(0.3f);
    EXPECT_FALSE(Shown(stack->tr_Mask));
    EXPECT_FALSE(Shown(stack->tr_Xing));
    EXPECT_FALSE(Shown(stack->tr_Light));
}

TEST_F(SkillCardHandTest, ACardDealtToAStackWaitingToLeaveKeepsThatStack) {
    ASSERT_NE(OpenHud(), nullptr);
    FieldHoldsAnAttacker();
    SkillCardPanel* hand = Hand();
    // The rocket goes first so that the bombs take the second place, which later shows whether
    // their stack kept its position.
    hand->CreatSkillCareItem(SkillCardType::Rocket, std::nullopt);
    hand->CreatSkillCareItem(SkillCardType::Bomb, std::nullopt);
    Step();
    SkillCardItem* bombs = hand->GetStack(SkillCardType::Bomb);
    ASSERT_NE(bombs, nullptr);
    Press(bombs);
    ASSERT_EQ(bombs->cardNum, 0);
    // Half a second falls inside the removal delay, so the new card arrives while the stack is
    // waiting to leave and has to call that off. The two seconds after it would expose a removal
    // that still went through.
    StepSeconds(0.5f);
    hand->CreatSkillCareItem(SkillCardType::Bomb, std::nullopt);
    StepSeconds(2);
    const auto stacks = hand->Stacks();
    ASSERT_EQ(stacks.size(), 2u) << "neither lost nor doubled";
    EXPECT_EQ(stacks[1], bombs) << "the same stack, in its place";
    EXPECT_EQ(bombs->cardNum, 1);
    EXPECT_EQ(bombs->cardNumTxt->text, "1");
    EXPECT_EQ(hand->GetStack(SkillCardType::Bomb), bombs);
    EXPECT_EQ(hand->GetCurSkillCardScore(), 2);
    // Its card object fires again.
    StepSeconds(1);
    Press(bombs);
    EXPECT_EQ(bombs->cardNum, 0);
}

}  // namespace
}  // namespace uitest
