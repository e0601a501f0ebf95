/*
 * Drives attackers down the lanes of a started level and checks what damage, slows, the barrier, a
 * lost life and a rolling log do to them. A test calls StartLevel, puts attackers in with Spawn or
 * Runner, advances the engine with Frames or Seconds, then reads the attacker, its lane and the
 * shared gm, panel and screens. Nothing moves unless the engine is stepped, so checks made in a
 * row see the same moment. Tests that count lost lives or zombie blocks fill the board first,
 * because a breakthrough turns a cube of the column.
 */
#include <algorithm>
#include <cmath>

#include "LaneFixture.h"
#include "lane/BaseBar.h"
#include "util/EventManager.h"

namespace lanetest {
namespace {

using AttackerTest = LaneTest;

// Counts all children of the particle parent, so an expected 1 holds only while no other effect is
// alive there.
int HurtParticles(const RunWayPanel* panel) {
    return panel->ParticlesParent->childCount();
}

// The first row holds the inputs and the second the state expected after one hit; barAfter is
// hpAfter plus defenseAfter.
struct DamageCase {
    int hp, defense, damage;
    float hpAfter, defenseAfter, barAfter;
    bool particle;
};

class ReduceHpTest : public LaneTest, public ::testing::WithParamInterface<DamageCase> {};

// The attacker has speed 0, so the single hit is all that changes it.
TEST_P(ReduceHpTest, ShieldGoesFirstThenHitPoints) {
    const DamageCase& c = GetParam();
    StartLevel({});
    Attacker* a = Spawn(0, Monster(c.hp, c.defense, 0), 5);
    ASSERT_NE(a->getEntityHp(), nullptr);
    // Taken before the hit: the shield's share of the bar is measured against this starting total,
    // not against what is left.
    const float full = static_cast<float>(c.hp + c.defense);
    EXPECT_FLOAT_EQ(a->getEntityHp()->maxVal, full);
    // The shield is the lighter end of the bar.
    EXPECT_FLOAT_EQ(a->getEntityHp()->ShieldFill(), static_cast<float>(c.defense) / full);
    a->ReduceHp(c.damage);
    // With 4 hit points and a shield of 3, damage 1 leaves a shield of 2, so its share is 2/7.
    EXPECT_FLOAT_EQ(a->getEntityHp()->ShieldFill(), c.defenseAfter / full);
    EXPECT_FLOAT_EQ(a->hp, c.hpAfter);
    EXPECT_FLOAT_EQ(a->defense, c.defenseAfter);
    EXPECT_FLOAT_EQ(a->getEntityHp()->curVal, c.barAfter);
    EXPECT_EQ(HurtParticles(panel), c.particle ? 1 : 0);
}

// The rows cover damage beyond the shield (3 - 2 = 1 off the hit points, 10 to 9), damage equal to
// it, a blow larger than the hit points that stops at 0, and damage the shield takes alone. Only
// the killing blow expects no particle.
INSTANTIATE_TEST_SUITE_P(Table, ReduceHpTest,
                         ::testing::Values(DamageCase{10, 2, 3, 9, 0, 9, true},
                                           DamageCase{10, 2, 2, 10, 0, 10, true},
                                           DamageCase{4, 0, 5, 0, 0, 0, false},
                                           DamageCase{4, 3, 1, 4, 2, 6, true}));

TEST_F(AttackerTest, ReduceHpAllEmptiesTheBarAndADeadAttackerLeavesOnlyWhenTwoSecondsOld) {
    StartLevel({});
    Attacker* a = Spawn(0, Monster(4, 3, 0), 5);
    a->ReduceHpAll();
    EXPECT_FLOAT_EQ(a->getEntityHp()->curVal, 0);
    EXPECT_EQ(a->hp, 0);
    EXPECT_EQ(a->defense, 0);
    // The attacker dies right after it spawns, so 1.9 s and then 2.1 s fall on either side of the
    // two-second age. Until then it stays in the panel's list even though it is dead.
    Seconds(1.9);
    EXPECT_EQ(panel->allAttackers.size(), 1u);
    Seconds(0.2);
    EXPECT_TRUE(panel->allAttackers.empty());
    EXPECT_TRUE(Lane(0)->attackList.empty());
}

TEST_F(AttackerTest, WalksDownItsLaneAtSpeedTimesFactorAndHitsSlowAndPushBack) {
    StartLevel({});
    // Speed 20 with factor 5: one unit per second.
    Attacker* a = Spawn(3, Monster(10, 0, 20), 5);
    EXPECT_FLOAT_EQ(a->moveSpeed, 1.0f);
    const float y0 = a->transform()->position().y;
    Seconds(1);
    // The tolerance is a little more than the distance walked in one frame, 1/60 of a unit at this
    // speed.
    EXPECT_NEAR(y0 - a->transform()->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(a->transform()->position().x, Lane(3)->transform()->position().x, 1e-4f);
    // The push back is read on local x although the walk was read on world y; the barrier test
    // further down sees the same kind of hit raise world y.
    const float before = a->transform()->localPosition.x;
    a->Hurt(1);
    EXPECT_NEAR(a->transform()->localPosition.x - before, 0.3f, 1e-4f);
    // The hit slow of the table: 30 % off for a second.
    EXPECT_NEAR(a->moveSpeed, 0.7f, 1e-4f);
    EXPECT_TRUE(a->selectTr->gameObject()->activeSelf());
    Seconds(1.1);
    EXPECT_FLOAT_EQ(a->moveSpeed, 1.0f);
}

// Overlaps two kinds of slow with a full hold. The top speed is sampled every frame, so a short
// burst above the base speed as one effect ends would show even if the final speed were right.
TEST_F(AttackerTest, SlowsAndHoldsInAnyOrderEndAtExactlyTheBaseSpeed) {
    StartLevel({});
    Attacker* a = Spawn(2, Monster(50, 0, 20), 5);
    const float base = a->BaseSpeed();
    float fastest = 0;
    a->SetSlowly();                 // 1 s
    for (int i = 0; i < 30; ++i) {  // 0.5 s
        Frames(1);
        fastest = std::max(fastest, a->moveSpeed);
    }
    a->SetDandelionEffect();  // held for 3 s
    EXPECT_EQ(a->moveSpeed, 0);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        fastest = std::max(fastest, a->moveSpeed);
    }
    // Both slows begin inside the hold. The one-second slow runs out while the attacker is still
    // held, the three-second one about 30 frames after the hold ends.
    a->SetPopSlowly();  // 50 % off for 3 s
    a->SetSlowly();
    // The hold began 30 frames ago and lasts 180.
    for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        fastest = std::max(fastest, a->moveSpeed);
        // While held it stands still, whatever slow ends meanwhile.
        if (i < 145) {
            // The hold has 180 - 30 = 150 frames left here; stopping at 145 leaves a few frames of
            // slack for its exact end.
            EXPECT_EQ(a->moveSpeed, 0) << "frame " << i;
        }
    }
    EXPECT_LE(fastest, base + 1e-6f);
    EXPECT_FLOAT_EQ(a->moveSpeed, base);
}

// The attacker arrives at the foot of lane 0 quickly (the tutorial's factor).
Attacker* Runner(LaneTest* t, AttackerSpawner* lane, MonsterProps props) {
    (void)t;
    // Calls the lane directly with factor 200, where Spawn is given 5 in the other tests, so the
    // walk is over before the first check at two seconds.
    return lane->createAttackEvent(props, 200);
}

TEST_F(AttackerTest, TwoAttackersBringTheBarrierDownThenWaitASecondALaterOneGoesStraightThrough) {
    StartLevel({});
    FillBoard();
    AttackerSpawner* lane = Lane(0);
    Attacker* a = Runner(this, lane, Monster(9, 0));
    Attacker* b = Runner(this, lane, Monster(9, 0));
    // The attackers are removed during the loop, so the refs are tested before each read; the raw
    // pointers could not tell that their object is gone.
    engine::Ref<Attacker> aRef(a), bRef(b);
    Attacker* c = nullptr;
    engine::Ref<Attacker> cRef;
    std::vector<int> langanHp;
    // -1 marks an event that has not happened yet, and each time is written once only.
    float fallAt = -1, aThrough = -1, bThrough = -1, cThrough = -1, cFirstCheck = -1;
    const float start = engine::Time::time;
    for (int i = 0; i < 60 * 9; ++i) {
        Frames(1);
        const float t = engine::Time::time - start;
        // Keeps a value only when it differs from the last one, so the list holds the barrier's
        // states in order and not one entry a frame.
        if (langanHp.empty() || langanHp.back() != lane->CurLanganHp())
            langanHp.push_back(lane->CurLanganHp());
        // The third attacker is sent only once the barrier is down, so it never has one to strike.
        if (fallAt < 0 && lane->CurLanganHp() == 0) {
            fallAt = t;
            c = Runner(this, lane, Monster(9, 0));
            cRef = c;
        }
        // A vanished attacker counts as through as well, in case it turned its cube and was
        // removed between two samples.
        if (aThrough < 0 && (!aRef || aRef->isChangedCube)) aThrough = t;
        if (bThrough < 0 && (!bRef || bRef->isChangedCube)) bThrough = t;
        if (c && cFirstCheck < 0 && cRef && cRef->delayTime >= 2) cFirstCheck = t;
        if (c && cThrough < 0 && (!cRef || cRef->isChangedCube)) cThrough = t;
    }
    // Both attackers strike in the same frame, so 3 drops to 1 and 2 is never seen; the next pair
    // of blows stops at 0, not -1.
    EXPECT_EQ(langanHp, (std::vector<int>{3, 1, 0}));
    EXPECT_FALSE(lane->spriteRenderer_langan->enabled());
    // Each struck once a second from the first check at 2 s: the fall at 4 s.
    EXPECT_NEAR(fallAt, 4.0f, 0.05f);
    // Attackers present at the fall wait one more second; the upper bound allows about six frames
    // on top.
    EXPECT_GT(aThrough - fallAt, 1.0f);
    EXPECT_LT(aThrough - fallAt, 1.1f);
    EXPECT_NEAR(bThrough, aThrough, 0.05f);
    EXPECT_GE(cThrough, 0);
    // The late attacker passes at its own first check, within about a frame, without that extra
    // second.
    EXPECT_NEAR(cThrough, cFirstCheck, 0.02f);
    // Five lives less one for each of the three attackers.
    EXPECT_EQ(gm->curLifeNum, 2);
    EXPECT_TRUE(panel->allAttackers.empty());
    // Each one turned a cube of column 0 into a zombie block, announced to the guide.
    int zombies = 0;
    for (int y = 0; y < 8; ++y) {
        const Item* item = CurrentBoard()->Cells[0][y]->Item();
        zombies += item && item->GetItemType() == ItemType::Zombied ? 1 : 0;
    }
    EXPECT_EQ(zombies, 3);
}

TEST_F(AttackerTest, TheBarrierShowsItsThreeStates) {
    StartLevel({});
    AttackerSpawner* lane = Lane(4);
    EXPECT_EQ(lane->spriteRenderer_langan->sprite, "Textures/langan/langan1");
    lane->reduceLanganHp(1);
    EXPECT_EQ(lane->spriteRenderer_langan->sprite, "Textures/langan/langan2");
    lane->reduceLanganHp(1);
    EXPECT_EQ(lane->spriteRenderer_langan->sprite, "Textures/langan/langan3");
    lane->reduceLanganHp(1);
    EXPECT_FALSE(lane->spriteRenderer_langan->enabled());
    // A fourth blow on a fallen barrier leaves it at 0, so a test for exactly 0 keeps working.
    lane->reduceLanganHp(1);
    EXPECT_EQ(lane->CurLanganHp(), 0);
}

// The barrier is down from the start, so only the check at two seconds stands between the attacker
// and a breakthrough. It is killed at 1.5 s and watched until 2.5 s, past that check.
TEST_F(AttackerTest, AnAttackerKilledEarlyNeverBreaksThroughAFallenBarrier) {
    StartLevel({});
    FillBoard();
    Lane(1)->reduceLanganHp(3);
    Attacker* a = Runner(this, Lane(1), Monster(2, 0));
    Seconds(1.5);
    // At the foot already, and dead before its first check.
    EXPECT_LE(a->transform()->position().y, gm->points->runWayDowny + 0.3f);
    a->ReduceHpAll();
    Seconds(1);
    EXPECT_EQ(gm->curLifeNum, 5);
    EXPECT_TRUE(panel->allAttackers.empty());
    for (int y = 0; y < 8; ++y) {
        const Item* item = CurrentBoard()->Cells[1][y]->Item();
        EXPECT_FALSE(item && item->GetItemType() == ItemType::Zombied);
    }
}

TEST_F(AttackerTest, AnAttackerKilledWhileWaitingAtTheFallenBarrierCostsNoLife) {
    StartLevel({});
    FillBoard();
    Attacker* a = Runner(this, Lane(2), Monster(9, 0));
    Attacker* b = Runner(this, Lane(2), Monster(9, 0));
    engine::Ref<Attacker> bRef(b);
    while (Lane(2)->CurLanganHp() > 0)
        Frames(1);
    // Half of the one-second wait after the fall, so neither attacker has gone through yet.
    Seconds(0.5);
    EXPECT_FALSE(a->isChangedCube);
    a->ReduceHpAll();
    Seconds(2);
    // The second attacker still breaks through and costs one life, 5 to 4; the killed one adds
    // nothing.
    EXPECT_EQ(gm->curLifeNum, 4);
    EXPECT_FALSE(bRef && !bRef->isChangedCube);
    EXPECT_TRUE(panel->allAttackers.empty());
}

TEST_F(AttackerTest, AnAttackerPushedBackFromTheBarrierWalksBackAndStrikesAgain) {
    StartLevel({});
    // One unit a second: it reaches the barrier after its first 2 seconds.
    Attacker* a = Spawn(6, Monster(20, 0, 20), 5);
    while (Lane(6)->CurLanganHp() == 3)
        Frames(1);
    // Once back from its lunge, hit five times: pushed up above the foot.
    Seconds(0.85);
    // Five hits at 0.3 each push it back about 1.5 units, and 20 hit points are enough to survive
    // them.
    const float y0 = a->transform()->position().y;
    for (int i = 0; i < 5; ++i)
        a->Hurt(1);
    Frames(2);
    EXPECT_GT(a->transform()->position().y, y0);
    EXPECT_TRUE(a->isMove);
    Seconds(3);
    // A lone attacker takes one point a strike, so the first left 2; anything lower proves that it
    // came back and struck again.
    EXPECT_LT(Lane(6)->CurLanganHp(), 2);
}

// The level starts with a single life, so one breakthrough takes it to 0 and ends the level.
TEST_F(AttackerTest, TheLastLifeLostEndsTheLevelAndTheFlightFreezes) {
    StartLevel({}, 1);
    FillBoard();
    Lane(5)->reduceLanganHp(3);
    Attacker* a = Runner(this, Lane(5), Monster(9, 0));
    while (!a->isChangedCube)
        Frames(1);
    EXPECT_EQ(gm->curLifeNum, 0);
    EXPECT_FALSE(gm->isStart);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(screens.gameOverPopups, 1);
    const engine::Vector3 p = a->transform()->position();
    // Frames are still stepped, but at time scale 0 no game time passes; the height is therefore
    // compared exactly and the flight stays unfinished.
    Frames(30);
    EXPECT_EQ(a->transform()->position().y, p.y);
    EXPECT_TRUE(a->isfly);
}

TEST_F(AttackerTest, TheBarsOfALaneShowTheFrontAttackerOnly) {
    // An empty wave starts the lanes' ordering passes.
    StartLevel({QuickWave(0, 0)});
    Attacker* front = Spawn(7, Monster(3, 0, 0), 5);
    // The lower attacker is nearer the barrier and so heads the lane's list.
    Park(front, 3);
    Attacker* back = Spawn(7, Monster(3, 0, 0), 5);
    Park(back, 4.5f);
    Seconds(0.6);
    ASSERT_EQ(Lane(7)->attackList.front(), front);
    EXPECT_TRUE(front->getEntityHp()->imgBarForward->enabled());
    EXPECT_FALSE(back->getEntityHp()->imgBarForward->enabled());
    // The bar follows its anchor.
    EXPECT_NEAR(back->getEntityHp()->transform()->position().y, back->hpRoot->position().y, 1e-4f);
    front->ReduceHpAll();
    // Gives the dead attacker time to pass two seconds of age and leave, and the lane time to move
    // the other to the head of its list.
    Seconds(2.6);
    ASSERT_EQ(Lane(7)->attackList.front(), back);
    EXPECT_TRUE(back->getEntityHp()->imgBarForward->enabled());
}

}  // namespace
}  // namespace lanetest

namespace lanetest {
namespace {

// A log rising up lane x at the rolling logs' pace (0.02 a physics step).
class RisingLog : public engine::Component {
public:
    void FixedUpdate() override { transform()->localPosition.y += 0.02f; }
};

// The object carries only the mover, so a test has to put the attacker on it by calling
// SetRollingLogEffect itself.
engine::Transform* Log(float x, float y) {
    engine::GameObject* go = engine::GameObject::Create("RollingLog");
    go->transform()->localPosition = {x, y, 0};
    go->AddComponent<RisingLog>();
    return go->transform();
}

TEST_F(AttackerTest, ARollingLogCarriesAnAttackerToTheTopAndItWalksDownAgain) {
    StartLevel({});
    Attacker* a = Spawn(3, Monster(5, 0, 20), 5);
    Park(a, 2.5f);
    // Set walking first, so that the false read during the ride comes from the log.
    a->isMove = true;
    const float x = a->transform()->position().x;
    engine::Transform* log = Log(x, 2.0f);
    a->SetRollingLogEffect(log);
    a->SetRollingLogEffect(log);  // already riding: no second blow
    EXPECT_EQ(a->hp, 4);
    Seconds(1);
    EXPECT_TRUE(a->isRolling);
    EXPECT_FALSE(a->isMove);
    // The rider keeps half a unit above the log; the tolerance covers one physics step of 0.02.
    EXPECT_NEAR(a->transform()->position().y, log->position().y + 0.5f, 0.03f);
    while (a->isRolling)
        Frames(1);
    // The ride ends at the top of the runway, where walking resumes without a further call.
    EXPECT_GE(a->transform()->position().y, gm->points->runWayUpy);
    EXPECT_TRUE(a->isMove);
    const float top = a->transform()->position().y;
    Seconds(0.5);
    EXPECT_LT(a->transform()->position().y, top);
}

TEST_F(AttackerTest, AnAttackerRidingAWideLogStaysInItsOwnLane) {
    StartLevel({});
    Attacker* a = Spawn(3, Monster(5, 0, 20), 5);
    Park(a, 2.5f);
    a->isMove = true;
    const float x = a->transform()->position().x;
    // A three-cell log whose position is two lanes to the left.
    engine::Transform* log = Log(x - 2.0f, 2.0f);
    a->SetRollingLogEffect(log);
    Seconds(1);
    ASSERT_TRUE(a->isRolling);
    // Only the height follows the log: x stays at the lane's own value although the log lies 2
    // units to the left.
    EXPECT_FLOAT_EQ(a->transform()->position().x, x);
    EXPECT_NEAR(a->transform()->position().y, log->position().y + 0.5f, 0.03f);
}

}  // namespace
}  // namespace lanetest
