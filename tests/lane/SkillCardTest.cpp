/*
 * Plays skill cards against attackers or a boss placed at known points, and checks where the card
 * aims, what it launches and who is struck. Card() prepares a card object, UseSkill() launches the
 * shots and reports to the registered hand, and the tests then step time to just before and just
 * after the expected strike. Shots live under the SelectObjManager container, which is how they
 * are counted. Some tests skip the card and start a bomb or rocket directly to look at its area
 * alone. Attackers are held through Ref, since a struck one may be destroyed before it is checked.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "LaneFixture.h"
#include "lane/BallBullet.h"
#include "lane/BombBullet.h"
#include "lane/RocketBullet.h"
#include "lane/SelectObjManager.h"
#include "lane/SkillCard.h"
#include "lane/SkillCardHand.h"

namespace lanetest {
namespace {

// A hand that records the cards spent from it.
class SpendingHand : public SkillCardHand {
public:
    // Registering makes this the hand that UseSkill takes the card from, so a successful use ends
    // up in `spent` and a refused one leaves no trace there.
    SpendingHand() { RegisterHand(); }
    void CreatSkillCareItem(SkillCardType, std::optional<BallCombineInfo>) override {}
    void RemoveUseCard(SkillCardType type, std::optional<BallCombineInfo> info) override {
        spent.push_back(DealtCard{type, info});
    }
    bool haveSkillCard() const override { return false; }
    int GetCurSkillCardScore() const override { return 0; }
    std::vector<DealtCard> spent;
};

class SkillCardTest : public LaneTest {
protected:
    void SetUp() override {
        LaneTest::SetUp();
        // The waves hold no monsters, so only attackers placed by the test stand on the field.
        // Several waves put off the win that a single empty one would soon bring.
        StartLevel({QuickWave(0), QuickWave(0), QuickWave(0)});
    }
    // The card object of a stack of this kind.
    SkillCard* Card(SkillCardType type) {
        auto* card = engine::GameObject::Create("card")->AddComponent<SkillCard>();
        card->Prepare(type);
        return card;
    }
    // A standing attacker at a world point of lane `lane` (its x is the lane's).
    Attacker* At(int lane, float y, float dx = 0) {
        Attacker* a = Spawn(lane, Monster(5, 0, 0), 5);
        Park(a, y);
        engine::Vector3 p = a->transform()->position();
        // Only the position moves sideways by dx; the attacker still belongs to the lane it was
        // spawned in.
        a->transform()->SetPosition({p.x + dx, y, p.z});
        return a;
    }
    // Shots (rockets, bombs, balls; not their beams) under the shots' container.
    // Whether the attacker has been struck dead: no hit points left (it leaves the
    // field once it is old enough for its removal checks, and then reads as none).
    static bool Dead(const engine::Ref<Attacker>& a) { return !a || a->IsDead() || a->hp <= 0; }
    float LaneX(int lane) const { return Lane(lane)->transform()->position().x; }
    int Shots() const {
        engine::Transform* parent = SelectObjManager::Instance()->skillDragParent.get();
        int n = 0;
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* go = parent->GetChild(i)->gameObject();
            // A shot marked for destruction can still be a child of the container, so it is left
            // out, as are children that are not bullets, such as beams.
            n += !go->IsDestroying() && go->GetComponent<SpecialBulletBase>() ? 1 : 0;
        }
        return n;
    }
    static BallCombineInfo Ball(ItemColor color) { return BallCombineInfo{9, color}; }

    SpendingHand hand;
};

TEST_F(SkillCardTest, TheFrontTargetIsTheLowestFrontAttackerAnEarlierLaneWinningTies) {
    struct Case {
        float lane2, lane5;
        int front;
    };
    // Lane 5 wins at 2.6 against 3.0, lane 2 wins the tie at 2.6, and lane 2 wins at 2.2 against
    // 2.6.
    for (const Case& c : {Case{3.0f, 2.6f, 5}, Case{2.6f, 2.6f, 2}, Case{2.2f, 2.6f, 2}}) {
        // The field is emptied between cases, and a frame passes, so that attackers of the last
        // case cannot be chosen as the front.
        panel->DestoryAllAttacker();
        Frames(1);
        Attacker* a2 = At(2, c.lane2);
        Attacker* a5 = At(5, c.lane5);
        // A second attacker higher up in lane 5 must not be taken for that lane's front.
        At(5, 4.5f);
        Frames(1);
        SkillCard* card = Card(SkillCardType::Rocket);
        EXPECT_EQ(card->GetTheFrontRunWay(), c.front) << c.lane2 << " vs " << c.lane5;
        const Attacker* expected = c.front == 2 ? a2 : a5;
        EXPECT_EQ(card->GetTheFrontTarget().y, expected->transform()->position().y);
        EXPECT_EQ(card->GetTheFrontTarget().x, expected->transform()->position().x);
    }
}

// A lane scores the attackers in itself and its two neighbours, and a neighbour replaces the front
// lane only with a strictly higher score. In the last case lane 6 scores 3 + 1 + 1 = 5 against 1 +
// 1 = 2 for lane 7, so the aim moves; in the second case 5 against 5 leaves it where it was.
TEST_F(SkillCardTest, RocketBombTakesTheBestOfThreeNeighbouringLanesAStrictGainMoving) {
    struct Case {
        int front;
        std::vector<int> counts;  // attackers per lane 0..7, the front one included
        int chosen;
    };
    const Case cases[] = {
        // Front lane 0: lane -1 is no candidate; lane 1 scores 1 + 1 + 2.
        {0, {1, 1, 2, 0, 0, 0, 0, 0}, 1},
        // Front lane 3, counts 2, 0, 1, 4, 0 in lanes 1 to 5: 5 against 5 and 3.
        {3, {0, 2, 0, 1, 4, 0, 0, 0}, 3},
        // Lane 2 scores more than lane 3 and lane 4.
        {3, {0, 3, 1, 1, 0, 0, 0, 0}, 2},
        // Front lane 7: no lane 8.
        {7, {0, 0, 0, 0, 0, 3, 1, 1}, 6},
    };
    for (const Case& c : cases) {
        panel->DestoryAllAttacker();
        Frames(1);
        for (int lane = 0; lane < 8; ++lane) {
            // The first attacker of the front lane stands at 2.0 and the others at 3.0, 3.5, 4.0
            // and so on, which fixes the front lane whatever the counts are.
            for (int k = 0; k < c.counts[static_cast<std::size_t>(lane)]; ++k)
                At(lane, lane == c.front && k == 0 ? 2.0f : 3.0f + 0.5f * static_cast<float>(k));
        }
        Frames(1);
        SkillCard* card = Card(SkillCardType::Rocket_Bomb);
        ASSERT_EQ(card->GetTheFrontRunWay(), c.front);
        EXPECT_EQ(card->RocketBombLane(), c.chosen) << "front lane " << c.front;
        EXPECT_FLOAT_EQ(card->RocketBombPoint().x, LaneX(c.chosen));
    }
}

TEST_F(SkillCardTest, RocketBombFiresTwelveRocketsAcrossThreeColumnsAndThreeRows) {
    At(3, 2.0f);
    At(4, 3.0f);
    Frames(1);
    SkillCard* card = Card(SkillCardType::Rocket_Bomb);
    ASSERT_TRUE(card->UseSkill({}, std::nullopt));
    // Counted before any time passes, so all the rockets must be made inside UseSkill. Three
    // columns and three rows are six lines, at two rockets each.
    EXPECT_EQ(Shots(), 12);
    ASSERT_EQ(hand.spent.size(), 1u);
    EXPECT_EQ(hand.spent[0].type, SkillCardType::Rocket_Bomb);
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "the card object hides after use";
}

// Lane 4 has two attackers within reach against one in lane 3, so the aim shifts one lane to the
// right but keeps the front attacker's height. The one at 5.2 is 3.2 above the front and falls
// outside the 3 units, while the one at 4.0 is only 2.0 above.
TEST_F(SkillCardTest, BombBombGoesToTheNeighbourColumnHoldingMoreAndStrikesExactlyThose) {
    engine::Ref<Attacker> front = At(3, 2.0f);
    engine::Ref<Attacker> right1 = At(4, 2.5f);
    engine::Ref<Attacker> right2 = At(4, 4.0f);
    engine::Ref<Attacker> farAbove = At(4, 5.2f);  // more than 3 units above the front
    Frames(1);
    SkillCard* card = Card(SkillCardType::Bomb_Bomb);
    std::vector<Attacker*> victims;
    const engine::Vector3 p = card->BombBombPoint(&victims);
    EXPECT_FLOAT_EQ(p.x, front->transform()->position().x + card->runWayInterval);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_EQ(victims, (std::vector<Attacker*>{right1.get(), right2.get()}));

    ASSERT_TRUE(card->UseSkill({}, std::nullopt));
    // Looking at 0.45 s and again at 0.55 s pins the strike between the two.
    Seconds(0.45);
    EXPECT_FALSE(Dead(right1)) << "the blast strikes when its growth ends";
    Seconds(0.1);
    EXPECT_TRUE(Dead(right1));
    EXPECT_TRUE(Dead(right2));
    // The front attacker decides the height of the aim but is not a victim itself once the
    // neighbouring column has been chosen.
    EXPECT_FALSE(Dead(front));
    EXPECT_FALSE(Dead(farAbove));
}

TEST_F(SkillCardTest, ABombStrikesItsCrossAreaAndNothingLevelWithIt) {
    const engine::Vector3 centre{LaneX(3), 3.0f, 0};
    struct Case {
        float dx, dy;
        bool struck;
    };
    // Offsets from the centre. At dy 0.7 the hit at dx 0.3 and the miss at 0.4 bracket the half
    // width of the upright arm. The points (0.7, 0.3) and (0.7, 0.0) differ only in height, so the
    // second is missed because it stands level with the centre, not because it is too far out.
    const Case cases[] = {{0.3f, 0.7f, true},  {0.4f, 0.7f, false},  {0.7f, 0.3f, true},
                          {0.7f, 0.0f, false}, {-0.3f, -0.7f, true}, {0.0f, 0.8f, false}};
    std::vector<engine::Ref<Attacker>> attackers;
    for (const Case& c : cases) {
        Attacker* a = At(3, centre.y + c.dy, c.dx);
        attackers.emplace_back(a);
    }
    engine::GameObject* go = resources->getPrefab(BombBullet::kTemplatePath);
    ASSERT_NE(go, nullptr);
    go->transform()->SetPosition(centre);
    go->GetComponent<BombBullet>()->InitStart(SkillCardType::Bomb,
                                              LevelEditorData::WaveType::Normal, std::nullopt,
                                              std::nullopt, nullptr);
    Seconds(0.6);
    for (std::size_t i = 0; i < attackers.size(); ++i) {
        EXPECT_EQ(Dead(attackers[i]), cases[i].struck)
            << "dx " << cases[i].dx << " dy " << cases[i].dy;
    }
}

// The left rocket starts in lane 5 at height 3.0 and must strike lane 2 on the same height, but
// neither the attacker 0.8 higher nor the one in lane 6, on its other side. The up rocket accounts
// for the attacker at 4.6 in lane 5.
TEST_F(SkillCardTest, ARocketSweepsItsLineToTheEdgeOfTheField) {
    engine::Ref<Attacker> start = At(5, 3.0f);
    engine::Ref<Attacker> onLine = At(2, 3.0f);
    engine::Ref<Attacker> offLine = At(2, 3.8f);
    engine::Ref<Attacker> behind = At(6, 3.0f);
    engine::Ref<Attacker> above = At(5, 4.6f);
    Frames(1);
    // Held as Ref so that they turn empty when the rockets are removed; a raw pointer could not be
    // tested after that.
    engine::Ref<RocketBullet> left, up;
    for (Direction d : {Direction::Left, Direction::Up}) {
        engine::GameObject* go = resources->getPrefab(RocketBullet::kTemplatePath,
                                                      SelectObjManager::Instance()->transform());
        go->transform()->SetPosition(start->transform()->position());
        go->GetComponent<RocketBullet>()->Init(SkillCardType::Rocket, d,
                                               LevelEditorData::WaveType::Normal, std::nullopt);
        (d == Direction::Left ? left : up) = go->GetComponent<RocketBullet>();
    }
    Seconds(3);
    EXPECT_TRUE(Dead(start));
    EXPECT_TRUE(Dead(onLine));
    EXPECT_TRUE(Dead(above));
    EXPECT_FALSE(Dead(offLine));
    EXPECT_FALSE(Dead(behind));
    EXPECT_FALSE(left) << "gone at the field's edge";
    EXPECT_FALSE(up);
}

TEST_F(SkillCardTest, ABallWithOneBusyLaneStrikesAllItsAttackers) {
    std::vector<engine::Ref<Attacker>> lane2 = {At(2, 2.0f), At(2, 3.0f), At(2, 4.0f)};
    Frames(1);
    SkillCard* card = Card(SkillCardType::Ball);
    ASSERT_TRUE(card->UseSkill({}, Ball(ItemColor::Red)));
    ASSERT_EQ(Shots(), 1);
    BallBullet* ball = SelectObjManager::Instance()
                           ->transform()
                           ->GetChild(0)
                           ->gameObject()
                           ->GetComponent<BallBullet>();
    ASSERT_NE(ball, nullptr);
    // The targets can already be read right after use, long before the ball strikes them.
    EXPECT_EQ(ball->GetColorAttackerList().size(), 3u);
    Seconds(3.1);
    for (const auto& a : lane2)
        EXPECT_TRUE(Dead(a));
    EXPECT_EQ(Shots(), 0) << "the ball goes after its last strike";
}

// The attackers are spread over lanes 0, 3 and 7 and over several heights, so neither lane nor
// distance may limit the strike. The checks at 2.9 s and 3.1 s bracket the 3 s mark.
TEST_F(SkillCardTest, BallBallStrikesEveryAttackerThreeSecondsAfterUse) {
    std::vector<engine::Ref<Attacker>> all = {At(0, 2.0f), At(3, 4.0f), At(7, 3.0f), At(7, 5.0f)};
    Frames(1);
    SkillCard* card = Card(SkillCardType::Ball_Ball);
    ASSERT_TRUE(card->UseSkill({}, Ball(ItemColor::Blue)));
    Seconds(2.9);
    for (const auto& a : all)
        EXPECT_FALSE(Dead(a)) << "2 s pulse, then 1 s beams";
    Seconds(0.2);
    for (const auto& a : all)
        EXPECT_TRUE(Dead(a));
}

// Targets chosen at the end of the pulse may be gone a second later, when the beams
// strike: the others are struck and the ball still goes.
TEST_F(SkillCardTest, ABallTargetGoneBeforeItsStrikeIsSkipped) {
    engine::Ref<Attacker> stays = At(1, 3.0f);
    engine::Ref<Attacker> leaves = At(6, 3.0f);
    Frames(1);
    ASSERT_TRUE(Card(SkillCardType::Ball_Ball)->UseSkill({}, Ball(ItemColor::Red)));
    // At 2.5 s the pulse has ended at 2 s and the strike at 3 s is still to come, so the attacker
    // destroyed now has already been chosen. Another 0.7 s leads past the strike.
    Seconds(2.5);
    ASSERT_EQ(Shots(), 1);
    engine::Destroy(leaves->gameObject());
    Seconds(0.7);
    EXPECT_FALSE(leaves);
    EXPECT_TRUE(Dead(stays));
    EXPECT_EQ(Shots(), 0);
}

// A refused card returns false, launches no shot and leaves the hand alone. The three causes are
// tried one at a time, each undone before the next, so that a refusal can have only one reason.
TEST_F(SkillCardTest, ACardOnAnEmptyFieldOrAPausedGameIsNotSpent) {
    SkillCard* card = Card(SkillCardType::Bomb);
    EXPECT_FALSE(card->UseSkill({}, std::nullopt)) << "empty field";
    At(3, 3.0f);
    engine::Time::timeScale = 0;
    EXPECT_FALSE(card->UseSkill({}, std::nullopt)) << "paused";
    // The time scale is global to the engine; left at 0 it would also be the cause of the next
    // refusal.
    engine::Time::timeScale = 1;
    gm->isStart = false;
    EXPECT_FALSE(card->UseSkill({}, std::nullopt)) << "level over";
    EXPECT_TRUE(hand.spent.empty());
    EXPECT_EQ(Shots(), 0);
    gm->isStart = true;
    // The same card object now works, so the refusals before it must not have hidden it or used it
    // up.
    EXPECT_TRUE(card->UseSkill({}, std::nullopt));
    EXPECT_EQ(hand.spent.size(), 1u);
}

class BossCardTest : public SkillCardTest {
protected:
    // Calls LaneTest::SetUp directly rather than SkillCardTest::SetUp, which would start its own
    // level of empty waves before the boss level.
    void SetUp() override {
        LaneTest::SetUp();
        StartLevel({BossWave(1, 2000, 0)});
        // The boss is not expected on the field at once. The frame cap turns a boss that never
        // comes into a failed assertion instead of an endless loop.
        for (int i = 0; i < 120 && panel->allBosss.empty(); ++i)
            Frames(1);
        ASSERT_FALSE(panel->allBosss.empty());
        boss = panel->allBosss.front();
    }
    // Damage may come off defense or off hp, so only the sum shows all that a strike has dealt.
    float Health() const { return boss->hp + boss->defense; }
    int Ad(SkillCardType type) const {
        return resources->getBossSkillCardProps(static_cast<int>(type))->Ad;
    }
    Boss* boss = nullptr;
};

TEST_F(BossCardTest, ABossNearTheTopIsAlwaysShotFromBelowByAVerticalRocket) {
    const Points* field = gm->points.get();
    // The case under test needs less than one unit between the boss's top and the top of the
    // lanes. With more room, a spot above the boss could be a valid answer.
    ASSERT_LT(field->runWayUpy, boss->BossUpY() + 1.0f) << "no room above the boss";
    SkillCard* card = Card(SkillCardType::Rocket);
    card->boss = boss;
    // Lane 3 and lane 4 are both accepted as the column, so the call is repeated to cover either
    // answer. Argument 0 gives the point for the vertical rocket, below the boss; argument 1 gives
    // one level with its body.
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 p = card->GetBossTargetPos(0);
        EXPECT_LT(p.y, boss->BossDownY());
        EXPECT_TRUE(p.x == LaneX(3) || p.x == LaneX(4));
        const engine::Vector3 side = card->GetBossTargetPos(1);
        EXPECT_LT(side.y, boss->BossUpY());
        EXPECT_GT(side.y, boss->BossDownY());
    }
}

TEST_F(BossCardTest, ABombCardDealsItsRecordsDamageToTheBoss) {
    const float before = Health();
    ASSERT_TRUE(Card(SkillCardType::Bomb)->UseSkill({}, std::nullopt));
    Seconds(0.6);
    EXPECT_FLOAT_EQ(before - Health(), static_cast<float>(Ad(SkillCardType::Bomb)));
}

TEST_F(BossCardTest, ADroppedBombStrikesTheBossOnlyWhenItsAreaHoldsIt) {
    const float before = Health();
    const engine::Vector3 onBoss = boss->transform()->position();
    const engine::Vector3 farAway{LaneX(0), gm->points->runWayDowny + 1, onBoss.z};
    BossSkillCardProps props = *resources->getBossSkillCardProps(7);
    // Both bombs get the same record and the same boss pointer and differ only in position, so a
    // total loss of exactly one Ad shows that the distant bomb dealt nothing.
    for (const engine::Vector3& p : {onBoss, farAway}) {
        engine::GameObject* go = resources->getPrefab(BombBullet::kTemplatePath);
        go->transform()->SetPosition(p);
        auto* bomb = go->GetComponent<BombBullet>();
        // Set before InitStart, so the restriction is in place when the bomb begins.
        bomb->bossInAreaOnly = true;
        bomb->InitStart(SkillCardType::Bomb, LevelEditorData::WaveType::Boss, props, std::nullopt,
                        boss);
    }
    Seconds(0.6);
    EXPECT_FLOAT_EQ(before - Health(), static_cast<float>(props.Ad)) << "one strike, not two";
}

TEST_F(BossCardTest, ARocketBallCardLaunchesEightRocketPairs) {
    ASSERT_TRUE(Card(SkillCardType::Rocket_Ball)->UseSkill({}, Ball(ItemColor::Green)));
    Seconds(2.95);
    EXPECT_EQ(Shots(), 1);
    Seconds(0.1);
    // Rockets are counted by their own type, because Shots() would include the ball if it were
    // still there. Eight pairs make 16.
    int rockets = 0;
    engine::Transform* parent = SelectObjManager::Instance()->transform();
    for (int i = 0; i < parent->childCount(); ++i)
        rockets += parent->GetChild(i)->gameObject()->GetComponent<RocketBullet>() ? 1 : 0;
    EXPECT_EQ(rockets, 16);
}

}  // namespace
}  // namespace lanetest
