/*
 * Taps on a small hand-drawn board are checked from end to end: which cubes leave, which special
 * item and card they yield, which obstacles are hit and when touch comes back. A test usually
 * draws the board with Fill, whose last string is row y = 0, calls CellTapped, then reads the
 * cells, pendingCards and the counters in gm. Some tests also ask MatchFinder directly, which
 * separates finding a group from the effects of the tap. Cards wait in pendingCards unless a hand
 * is registered, and a spawner in the scene delays the return of touch.
 */
#include "BoardFixture.h"
#include "board/MatchFinder.h"
#include "board/items/CockhorseCombineItem.h"
#include "board/items/CombineItem.h"
#include "lane/BullectSpawner.h"
#include "lane/SkillCardHand.h"

namespace boardtest {
namespace {

class TapTest : public BoardTest {
protected:
    // A 2 by 2 rocking horse anchored at [x, y] (covering x..x+1, y-1..y).
    CombineItemBase* PutCockhorse(int x, int y) {
        const ItemInfo info{ItemType::Cockhorse, ItemColor::None, ItemSkillType::None, true};
        std::vector<Item*> parts;
        // The order matters: the anchor must come first, since tests rely on combineItems[0] being
        // the anchor and on combineItems[3] being the part at [x + 1, y - 1].
        for (auto [px, py] : {std::pair{x, y}, {x + 1, y}, {x, y - 1}, {x + 1, y - 1}}) {
            parts.push_back(Put(px, py, info));
        }
        engine::GameObject* go = engine::GameObject::Create("CombineItem_Cockhorse");
        auto* whole = go->AddComponent<CockhorseCombineItem>();
        // This call ties the parts to the whole: afterwards each part knows its index through
        // combineId and its owner through combineItemBase, and the whole lists them in
        // combineItems.
        whole->setCombineItemType(CombineItemType::Cockhorse,
                                  *resources->getItemProps(static_cast<int>(ItemType::Cockhorse)),
                                  parts);
        return whole;
    }

    int Cubes() const { return CountOf(ItemType::NormalColorCube); }
};

TEST_F(TapTest, TwoTouchingCubesBothGoAndLeaveNothing) {
    Fill({"RR.."});
    board->CellTapped(At(0, 0));
    EXPECT_EQ(At(0, 0)->Item(), nullptr);
    EXPECT_EQ(At(1, 0)->Item(), nullptr);
    EXPECT_TRUE(board->pendingCards.empty());
    EXPECT_EQ(gm->questGoalCounts[AcitvityGoalType::Red], 2);
    // No spawner in the scene: the tap ends at once.
    EXPECT_TRUE(gm->isCanTouch);
}

TEST_F(TapTest, ALoneCubeOrAnEmptyCellIsIgnored) {
    // Equal colours meet only at the corners here, so the green at [0, 0] has no partner: diagonal
    // neighbours do not form a group.
    Fill({"RG", "GR"});
    board->CellTapped(At(0, 0));
    board->CellTapped(At(5, 5));
    board->CellTapped(nullptr);
    EXPECT_EQ(Cubes(), 4);
    EXPECT_TRUE(gm->isCanTouch);
    EXPECT_TRUE(gm->questGoalCounts.empty());
}

TEST_F(TapTest, ATapTakesOnlyTheTappedColour) {
    // The red at [3, 1] borders a blue on its left and a green below. It touches the red at [2, 0]
    // only diagonally, so three of the four reds go.
    Fill({"BBBR",  //
          "RRRG"});
    board->CellTapped(At(1, 0));
    EXPECT_EQ(Cubes(), 5);  // the blues, the green and the red at [3, 1]
    EXPECT_NE(At(3, 1)->Item(), nullptr);
    EXPECT_EQ(At(0, 0)->Item(), nullptr);
    EXPECT_EQ(At(2, 0)->Item(), nullptr);
    EXPECT_EQ(gm->questGoalCounts, (std::map<AcitvityGoalType, int>{{AcitvityGoalType::Red, 3}}));
}

struct GroupCase {
    std::vector<std::string> grid;  // a red group with its tapped cube at [0, 0]
    int count;
    std::optional<ItemSkillType> left;  // none: nothing left
    // Compared only when `left` is set; for the small groups the test checks that no card is
    // pending at all.
    SkillCardType card;
};

class GroupSizeTest : public TapTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupSizeTest, BigGroupsLeaveASpecialItemAndDealItsCard) {
    const GroupCase& c = GetParam();
    Fill(c.grid);
    // The group is measured before the tap, because the tap removes it. A grid that does not hold
    // the stated number of cubes then stops the test here instead of failing later with a puzzling
    // item type.
    MatchFinder finder(*board);
    const auto group = finder.FindNormalColorItemMatch(At(0, 0));
    ASSERT_TRUE(group.has_value());
    ASSERT_EQ(static_cast<int>(group->size()), c.count);

    board->CellTapped(At(0, 0));
    Item* left = At(0, 0)->Item();
    if (!c.left) {
        EXPECT_EQ(left, nullptr);
        EXPECT_TRUE(board->pendingCards.empty());
        return;
    }
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetItemType(), ItemType::SkillItem);
    // A rocket's direction is drawn at random, so RocketColum in a case stands for either
    // direction. The other kinds must match exactly.
    if (*c.left == ItemSkillType::RocketColum) {
        EXPECT_TRUE(left->GetItemSkillType() == ItemSkillType::RocketColum ||
                    left->GetItemSkillType() == ItemSkillType::RocketRow);
    } else {
        EXPECT_EQ(left->GetItemSkillType(), *c.left);
    }
    EXPECT_EQ(left->GetItemColor(), ItemColor::Red);
    EXPECT_EQ(left->transform()->parent(), At(0, 0)->transform());
    EXPECT_EQ(left->transform()->position(), At(0, 0)->transform()->position());
    EXPECT_EQ(left->ToString(), "Cell 0:0 SkillItem");
    ASSERT_EQ(board->pendingCards.size(), 1u);
    EXPECT_EQ(board->pendingCards[0].type, c.card);
    // Only the ball card carries extra data, the colour of the group it came from; rocket and bomb
    // cards must come without it.
    if (c.card == SkillCardType::Ball) {
        ASSERT_TRUE(board->pendingCards[0].info.has_value());
        EXPECT_EQ(board->pendingCards[0].info->ballEffectColor, ItemColor::Red);
    } else {
        EXPECT_FALSE(board->pendingCards[0].info.has_value());
    }
    // Only the special item is left of the group.
    EXPECT_EQ(Cubes(), 0);
}

// The sizes sit on both sides of the limits: 5 leaves nothing, 6 gives a rocket, 7 and 8 a bomb, 9
// and more a ball. In the two-row grids the rows add up, for example 3 + 6 = 9 for the first ball.
INSTANTIATE_TEST_SUITE_P(
    Sizes, GroupSizeTest,
    ::testing::Values(
        GroupCase{{"RR"}, 2, std::nullopt, SkillCardType::None},
        GroupCase{{"RRRRR"}, 5, std::nullopt, SkillCardType::None},
        GroupCase{{"RRRRRR"}, 6, ItemSkillType::RocketColum, SkillCardType::Rocket},
        GroupCase{{"R......", "RRRRRR"}, 7, ItemSkillType::Bomb, SkillCardType::Bomb},
        GroupCase{{"RR.....", "RRRRRR"}, 8, ItemSkillType::Bomb, SkillCardType::Bomb},
        GroupCase{{"RRR....", "RRRRRR"}, 9, ItemSkillType::BallCube, SkillCardType::Ball},
        GroupCase{{"RRRRRRRR", "RRRRRRRR"}, 16, ItemSkillType::BallCube, SkillCardType::Ball}));

TEST_F(TapTest, RocketsComeInBothKindsAtEvenOdds) {
    int column = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        const ItemSkillType kind = board->GetItemTypeRocket();
        ASSERT_TRUE(kind == ItemSkillType::RocketColum || kind == ItemSkillType::RocketRow);
        if (kind == ItemSkillType::RocketColum) ++column;
    }
    // With 2000 draws the count must lie strictly between 900 and 1100. A fair draw has a standard
    // deviation of about 22, so a false alarm needs a deviation of more than four times that.
    EXPECT_GT(column, draws * 45 / 100);
    EXPECT_LT(column, draws * 55 / 100);
}

TEST_F(TapTest, CardKindsOfSpecialItems) {
    EXPECT_EQ(Board::GetSkillCardTypeByItemType(ItemSkillType::BallCube), SkillCardType::Ball);
    EXPECT_EQ(Board::GetSkillCardTypeByItemType(ItemSkillType::Bomb), SkillCardType::Bomb);
    EXPECT_EQ(Board::GetSkillCardTypeByItemType(ItemSkillType::RocketColum), SkillCardType::Rocket);
    EXPECT_EQ(Board::GetSkillCardTypeByItemType(ItemSkillType::RocketRow), SkillCardType::Rocket);
    EXPECT_EQ(Board::GetSkillCardTypeByItemType(ItemSkillType::None), SkillCardType::None);
}

// A hand that records what it is dealt.
class RecordingHand : public SkillCardHand {
public:
    // Registering in the constructor makes this object the one getInst() returns, so it has to
    // exist before the tap that deals the card.
    RecordingHand() { RegisterHand(); }
    void CreatSkillCareItem(SkillCardType type, std::optional<BallCombineInfo> info) override {
        dealt.push_back(DealtCard{type, info});
    }
    void RemoveUseCard(SkillCardType, std::optional<BallCombineInfo>) override {}
    bool haveSkillCard() const override { return !dealt.empty(); }
    int GetCurSkillCardScore() const override { return 0; }
    std::vector<DealtCard> dealt;
};

TEST_F(TapTest, WithAHandOnScreenTheCardGoesToTheHand) {
    RecordingHand hand;
    // Checked first, because without a registered hand the card would land in pendingCards and the
    // failure would point at the wrong place.
    ASSERT_EQ(SkillCardHand::getInst(), &hand);
    Fill({"RRR....", "RRRRRR"});
    board->CellTapped(At(0, 0));
    EXPECT_TRUE(board->pendingCards.empty());
    ASSERT_EQ(hand.dealt.size(), 1u);
    EXPECT_EQ(hand.dealt[0].type, SkillCardType::Ball);
}

TEST_F(TapTest, WithASpawnerInTheSceneTouchComesBackThroughIt) {
    // The spawner has to be in the scene before the tap: its presence decides whether touch is
    // given back within the tap or in a later step.
    engine::GameObject::Create("BullectSpawner")->AddComponent<BullectSpawner>();
    Fill({"GG"});
    board->CellTapped(At(1, 0));
    EXPECT_EQ(Cubes(), 0);
    // No lane to fire up: touch comes back at the first physics step.
    EXPECT_FALSE(gm->isCanTouch);
    Step(2);
    EXPECT_TRUE(gm->isCanTouch);
}

TEST_F(TapTest, ObstaclesTouchingTheGroupTakeAHitButDoNotCount) {
    // Five reds touching three balloons (any colour blast reaches them).
    Fill({"ooo..",  //
          "RRRRR"});
    // If the balloons counted, 5 + 3 = 8 would be a bomb-sized group, so the absence of a special
    // item below proves that they are left out.
    board->CellTapped(At(0, 0));
    EXPECT_EQ(Cubes(), 0);
    EXPECT_EQ(CountOf(ItemType::Balloon), 0);
    EXPECT_EQ(gm->obstacleCounts[ItemType::Balloon], 3);
    // The count stayed 5: nothing is left.
    EXPECT_EQ(CountOf(ItemType::SkillItem), 0);
    EXPECT_TRUE(board->pendingCards.empty());
}

TEST_F(TapTest, AnObstacleEndsTheSpreadThere) {
    // The second balloon touches only the first one.
    Fill({"o..",  //
          "o..",  //
          "RR."});
    board->CellTapped(At(0, 0));
    // The blast clears the balloon at [0, 1] as a neighbour of the red at [0, 0], but does not go
    // on from it to the one above.
    EXPECT_EQ(At(0, 1)->Item(), nullptr);
    ASSERT_NE(At(0, 2)->Item(), nullptr);
    EXPECT_EQ(At(0, 2)->Item()->GetItemType(), ItemType::Balloon);
}

TEST_F(TapTest, ColourBalloonsJoinOnlyAGroupOfTheirColour) {
    Fill({"br.",  //
          "RR."});
    board->CellTapped(At(0, 0));
    ASSERT_NE(At(0, 1)->Item(), nullptr);
    EXPECT_EQ(At(0, 1)->Item()->GetItemColor(), ItemColor::Blue);
    EXPECT_EQ(At(1, 1)->Item(), nullptr);
    // Comparing the whole map also rules out an entry for any other obstacle type, and the count
    // of 1 shows that the blue balloon was not added.
    EXPECT_EQ(gm->obstacleCounts, (std::map<ItemType, int>{{ItemType::ColorBalloon, 1}}));
}

TEST_F(TapTest, CubeBlastsNeverReachItemsWithOtherCleanTypes) {
    // Steel (clean_type 1) and blank (clean_type 0) beside the group stay.
    Fill({"sk.",  //
          "RR."});
    board->CellTapped(At(0, 0));
    EXPECT_EQ(Cubes(), 0);
    EXPECT_NE(At(0, 1)->Item(), nullptr);
    EXPECT_NE(At(1, 1)->Item(), nullptr);
    EXPECT_TRUE(gm->obstacleCounts.empty());
}

TEST_F(TapTest, AGroupSearchStopsAtACubeThatIsNotMatchable) {
    Fill({"RRRRRR"});
    // The third cube may join but not pass the search on.
    Item* stopper = At(2, 0)->Item();
    ItemProps props = stopper->GetItemProps();
    // The flag reads the other way round from its name: 1 keeps a cube from starting a match,
    // while 0 makes IsMatchable() true, as a later test sets it.
    props.isMatchable = 1;
    stopper->setItemType(stopper->GetItemInfo(), props);
    MatchFinder finder(*board);
    const auto group = finder.FindNormalColorItemMatch(At(0, 0));
    ASSERT_TRUE(group.has_value());
    // Cubes 0, 1 and 2 are found. The search takes in the stopper but never looks at cube 3 from
    // it, although that one is red too.
    EXPECT_EQ(group->size(), 3u);
    // A tap on the stopper itself is ignored.
    board->CellTapped(At(2, 0));
    EXPECT_EQ(Cubes(), 6);
    // From the left the group ends with it: three cubes, no rocket.
    board->CellTapped(At(0, 0));
    EXPECT_EQ(Cubes(), 3);
    EXPECT_EQ(At(2, 0)->Item(), nullptr);
    EXPECT_NE(At(3, 0)->Item(), nullptr);
    EXPECT_EQ(CountOf(ItemType::SkillItem), 0);
}

TEST_F(TapTest, AMultiCellObstacleTouchedAtTwoPartsTakesOneHit) {
    CombineItemBase* horse = PutCockhorse(0, 2);  // covers [0..1, 1..2]
    Fill({"RR"});
    ASSERT_EQ(horse->clean_time, 3);
    MatchFinder finder(*board);
    // Unlike the search for cubes alone, this one also returns the obstacles that the group
    // touches.
    const auto hit = finder.FindMatch(At(0, 0), ItemType::NormalColorCube);
    ASSERT_TRUE(hit.has_value());
    // The two cubes and the horse once, through its anchor.
    ASSERT_EQ(hit->size(), 3u);
    // The horse touches the cubes with its lower parts at [0, 1] and [1, 1], yet it is listed by
    // its anchor cell, which touches neither cube.
    EXPECT_EQ(hit->back(), At(0, 2));

    board->CellTapped(At(0, 0));
    // One hit takes the counter from 3 to 2; a hit for each touching part would leave 1. The parts
    // carry the same counter as the whole, so both must go down together.
    EXPECT_EQ(horse->clean_time, 2);
    for (const auto& part : horse->combineItems) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->clean_time, 2);
    }
    EXPECT_TRUE(gm->obstacleCounts.empty());
}

TEST_F(TapTest, TheLastHitOnAMultiCellObstacleTakesEveryPart) {
    CombineItemBase* horse = PutCockhorse(4, 4);
    horse->clean_time = 1;
    // The parts are set along with the whole because the two counters are kept equal; lowering
    // just one would set up a state that ordinary hits do not produce.
    for (const auto& part : horse->combineItems)
        part->clean_time = 1;
    // The hit goes to the part at [5, 3], not to the anchor, to show that any corner can finish
    // off the whole.
    horse->combineItems[3]->TryExecute();
    for (auto [x, y] : {std::pair{4, 4}, {5, 4}, {4, 3}, {5, 3}})
        EXPECT_EQ(At(x, y)->Item(), nullptr);
    // Clearing adds one count per part, so a single horse gives 4.
    EXPECT_EQ(gm->obstacleCounts[ItemType::Cockhorse], 4);
}

TEST_F(TapTest, OnlyTheAnchorShowsTheMultiCellPicture) {
    CombineItemBase* horse = PutCockhorse(2, 5);
    ASSERT_EQ(horse->combineItems.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        Item* part = horse->combineItems[k].get();
        EXPECT_EQ(part->combineId, k);
        EXPECT_EQ(part->combineItemBase.get(), horse);
        EXPECT_TRUE(part->GetisCombineItem());
        EXPECT_EQ(part->Picture->sprite.empty(), k != 0);
    }
    // The offset moves the picture half a unit right and down from the anchor, which is the top
    // left part, towards the middle of the block.
    EXPECT_EQ(horse->combineItems[0]->Picture->transform()->localPosition,
              engine::Vector3(0.5f, -0.5f, 0));
}

TEST_F(TapTest, ATapOnAMultiCellPartIsIgnoredEvenWhenItIsMatchable) {
    CombineItemBase* horse = PutCockhorse(2, 5);
    Item* part = horse->combineItems[1].get();
    ItemProps props = part->GetItemProps();
    // Zero makes the part matchable, so that being part of a larger item is what is left to stop
    // the tap.
    props.isMatchable = 0;
    part->setItemType(part->GetItemInfo(), props);
    ASSERT_TRUE(part->IsMatchable());
    board->CellTapped(part->Cell());
    EXPECT_EQ(horse->clean_time, 3);
    EXPECT_EQ(part->clean_time, 3);
}

TEST_F(TapTest, ACellWithHolesInItsGroupIsFoundThroughEveryPath) {
    Fill({"RRR",  //
          "R.R",  //
          "RRR"});
    MatchFinder finder(*board);
    // From the top middle the search can run both ways round the hole and meet again at the
    // bottom. A size of 8 shows that the meeting cube is counted once.
    const auto group = finder.FindNormalColorItemMatch(At(1, 2));
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->size(), 8u);
    EXPECT_TRUE(board->NormalColorItemCheckIsHaSame(At(0, 0)));
    // The empty middle has red on four sides, but with no cube of its own it has no colour to
    // share.
    EXPECT_FALSE(board->NormalColorItemCheckIsHaSame(At(1, 1)));
}

}  // namespace
}  // namespace boardtest
