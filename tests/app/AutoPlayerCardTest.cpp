/*
 * Checks when the built-in player fires a skill card and which one it picks, for the greedy and
 * the casual kind. Attackers are parked at chosen heights to set the pressure, and the time is
 * passed in as a number, so the limits between cards are tested without running frames.
 */
#include <vector>

#include "../lane/LaneFixture.h"
#include "app/AutoPlayer.h"

namespace {

using app::AutoPlayer;
using Hand = std::vector<AutoPlayer::HeldStack>;

class AutoPlayerCardTest : public lanetest::LaneTest {
protected:
    void SetUp() override {
        LaneTest::SetUp();
        StartLevel({lanetest::QuickWave(0), lanetest::QuickWave(0)});
    }
    // Parking keeps the attacker at height y, so the danger does not change between two choices.
    Attacker* Standing(int lane, float y) {
        Attacker* a = Spawn(lane, Monster(5, 0, 0), 5);
        Park(a, y);
        return a;
    }
    AutoPlayer player;
};

TEST_F(AutoPlayerCardTest, ItHoldsItsCardsWhileTheFieldIsCalm) {
    const Hand hand{{SkillCardType::Bomb, 3}};
    EXPECT_EQ(player.ChooseCard(hand, 10), SkillCardType::None) << "an empty field";
    // One short of a crowd, and too high to count as near.
    for (int lane = 0; lane < AutoPlayer::kCrowd - 1; ++lane)
        Standing(lane, 4.5f);
    EXPECT_EQ(player.ChooseCard(hand, 10), SkillCardType::None) << "a few, far up their lanes";
}

TEST_F(AutoPlayerCardTest, ItFiresTheCardThatCountsMostWhenTheFieldPressesAtMostOnceASecond) {
    const float foot = gm->points->runWayDowny;
    // Just inside the near limit: one attacker there is enough pressure without a crowd.
    Standing(4, foot + AutoPlayer::kNearBarrier - 0.2f);
    const Hand hand{{SkillCardType::Bomb, 2},
                    {SkillCardType::Rocket_Ball, 0},
                    {SkillCardType::Bomb_Bomb, 1},
                    {SkillCardType::Ball_Ball, 1}};
    EXPECT_EQ(player.ChooseCard(hand, 10), SkillCardType::Bomb_Bomb)
        << "a combined card before a single one; an empty stack is skipped";
    // Half a second after the last card is too soon; exactly one second is enough.
    EXPECT_EQ(player.ChooseCard(hand, 10.5f), SkillCardType::None);
    EXPECT_EQ(player.ChooseCard(hand, 11.0f), SkillCardType::Bomb_Bomb);
    engine::Time::timeScale = 0;
    EXPECT_EQ(player.ChooseCard(hand, 13.0f), SkillCardType::None) << "paused";
    engine::Time::timeScale = 1;
    EXPECT_EQ(player.ChooseCard({}, 14.0f), SkillCardType::None);
}

TEST_F(AutoPlayerCardTest, ACrowdedFieldCallsForACard) {
    for (int lane = 0; lane < AutoPlayer::kCrowd; ++lane)
        Standing(lane, 4.5f);
    EXPECT_EQ(player.ChooseCard({{SkillCardType::Rocket, 1}}, 5), SkillCardType::Rocket);
}

}  // namespace

namespace {

TEST_F(AutoPlayerCardTest, TheCasualPlayerFiresItsFirstCardOnlyWhenAnAttackerIsAtTheBarrier) {
    AutoPlayer casual(AutoPlayer::Bot::Casual);
    const float foot = gm->points->runWayDowny;
    Attacker* a = Standing(4, foot + AutoPlayer::kNearBarrier - 0.2f);
    const Hand hand{
        {SkillCardType::Bomb, 0}, {SkillCardType::Rocket, 1}, {SkillCardType::Bomb_Bomb, 1}};
    EXPECT_EQ(casual.ChooseCard(hand, 10), SkillCardType::None)
        << "near enough for the greedy player, not yet for the casual one";
    // The late limit is closer to the barrier than the near one, so the same attacker is moved
    // further down.
    Park(a, foot + AutoPlayer::kLateBarrier - 0.2f);
    EXPECT_EQ(casual.ChooseCard(hand, 11), SkillCardType::Rocket)
        << "the first stack it holds, not the best";
    EXPECT_EQ(casual.ChooseCard(hand, 12), SkillCardType::None) << "one every two seconds";
    EXPECT_EQ(casual.ChooseCard(hand, 13), SkillCardType::Rocket);
}

}  // namespace
