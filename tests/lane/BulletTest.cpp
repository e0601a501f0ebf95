/*
 * Fires bullets from board cubes through BullectSpawner and follows them up the lanes, with one
 * physics step to a frame. The tests pin the lock on touch, which the caller sets and the
 * spawner's bullets give back, and what a bullet strikes or passes. The second half drives
 * ItemBulletBase directly through ProbeShot, checking the flight to a point and the choice of a
 * random target.
 */
#include <algorithm>
#include <map>

#include "LaneFixture.h"
#include "lane/ItemBulletBase.h"
#include "lane/NormalBullet.h"

namespace lanetest {
namespace {

// One physics step per frame, so "the next step" is "the next frame".
constexpr float kStep = 0.02f;

class BulletTest : public LaneTest {
protected:
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Get().Step(kStep);
    }
    BullectSpawner* Spawner() const { return BullectSpawner::getInst(); }
};

TEST_F(BulletTest, ABossWaveFiresNothingAndGivesTouchBackInTheSameCall) {
    StartLevel({});
    FillBoard();
    panel->curWaveType = LevelEditorData::WaveType::Boss;
    gm->isCanTouch = false;
    Spawner()->CreatBullet({CubeIn(2), CubeIn(3)});
    EXPECT_TRUE(gm->isCanTouch);
    EXPECT_TRUE(Spawner()->curBulletList.empty());
}

TEST_F(BulletTest, OneBulletPerCubeUpItsColumnAndTouchReturnsAtTheStepAfterTheLast) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    gm->isCanTouch = false;
    // CubeIn(2, 1) skips one cube and gives the second of column 2, so that lane gets two bullets.
    // A bullet's lane id is the column of its cube.
    Spawner()->CreatBullet({CubeIn(2), CubeIn(2, 1), CubeIn(3), CubeIn(5)});
    std::map<int, int> perLane;
    for (NormalBullet* b : Spawner()->curBulletList)
        ++perLane[b->targetRunWay->runWayId];
    EXPECT_EQ(perLane, (std::map<int, int>{{2, 2}, {3, 1}, {5, 1}}));
    int goneAt = -1, touchAt = -1;
    for (int step = 1; step <= 200 && touchAt < 0; ++step) {
        Steps(1);
        for (NormalBullet* b : Spawner()->curBulletList) {
            // Straight up its column.
            EXPECT_NEAR(b->transform()->position().x,
                        b->targetRunWay->attackerSpawner->transform()->position().x, 1e-3f);
        }
        if (goneAt < 0 && Spawner()->curBulletList.empty()) goneAt = step;
        if (gm->isCanTouch) touchAt = step;
        if (goneAt < 0) {
            EXPECT_FALSE(gm->isCanTouch) << "step " << step;
        }
    }
    ASSERT_GT(goneAt, 0);
    // Touch comes back neither in the step that removes the last bullet nor later than the next
    // one.
    EXPECT_EQ(touchAt, goneAt + 1);
    EXPECT_TRUE(gm->level->FallManager->_isActive);
}

TEST_F(BulletTest, ABlastWithoutCubesStillUnlocksTheBoard) {
    StartLevel({});
    gm->isCanTouch = false;
    // No bullet will ever finish here, so the release cannot hang on the last one leaving the
    // list.
    Spawner()->CreatBullet({});
    Steps(1);
    EXPECT_TRUE(gm->isCanTouch);
}

TEST_F(BulletTest, ABulletFliesThroughAnAttackerOfTheNextLaneAndHitsTheFrontOfItsOwn) {
    StartLevel({});
    FillBoard();
    // Lane 5's attacker stands half over lane 4; lane 4's further up.
    Attacker* neighbour = Spawn(5, Monster(5, 0, 0), 5);
    Park(neighbour, 3.0f);
    engine::Vector3 p = neighbour->transform()->position();
    neighbour->transform()->SetPosition({p.x - 0.6f, p.y, p.z});
    Attacker* target = Spawn(4, Monster(5, 0, 0), 5);
    Park(target, 4.5f);
    const float targetX = target->transform()->localPosition.x;
    gm->isCanTouch = false;
    Spawner()->CreatBullet({CubeIn(4)});
    ASSERT_EQ(Spawner()->curBulletList.size(), 1u);
    // Turns false once the bullet is destroyed, so the loop can stop without reading a dead
    // object. It is asked again after each step, which may be the bullet's last.
    engine::Ref<NormalBullet> bullet(Spawner()->curBulletList.front());
    float highest = -100;
    for (int i = 0; i < 100 && bullet; ++i) {
        Steps(1);
        if (bullet) highest = std::max(highest, bullet->transform()->position().y);
    }
    EXPECT_FALSE(bullet);
    // Above the neighbour's 3.0, so the bullet passed it before it struck the target at 4.5.
    EXPECT_GT(highest, 3.5f);
    EXPECT_EQ(neighbour->hp, 5);
    EXPECT_EQ(target->hp, 4);
    EXPECT_GT(target->transform()->localPosition.x, targetX);
}

TEST_F(BulletTest, TwoBulletsAtAOneHitPointAttackerBothStrikeItWhileItIsLeaving) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    Attacker* front = Spawn(1, Monster(1, 0, 0), 5);
    Park(front, 3.0f);
    Attacker* next = Spawn(1, Monster(3, 0, 0), 5);
    Park(next, 4.8f);
    Seconds(2.1);
    gm->isCanTouch = false;
    // The second bullet follows the first a moment later.
    Spawner()->CreatBullet({CubeIn(1)});
    Steps(1);
    Spawner()->CreatBullet({CubeIn(1, 1)});
    engine::Ref<Attacker> leaving(front);
    Steps(100);
    // Killed by the first bullet and gone 0.3 s later; the second was spent on it.
    EXPECT_FALSE(leaving);
    // Full hit points show that the second bullet did not fly on to the attacker behind.
    EXPECT_EQ(next->hp, 3);
    EXPECT_TRUE(gm->isCanTouch);
}

}  // namespace
}  // namespace lanetest

namespace lanetest {
namespace {

// Counts MoveFinish calls in place of acting on a target.
class ProbeShot : public ItemBulletBase {
public:
    void MoveFinish() override { ++arrivals; }
    int arrivals = 0;
};

TEST_F(BulletTest, TheHomingFlightReachesItsPointAndReportsTheArrivalOnce) {
    StartLevel({});
    engine::GameObject* go = engine::GameObject::Create("Shot");
    go->transform()->localPosition = {-2, -3, 0};
    auto* shot = go->AddComponent<ProbeShot>();
    shot->targetToPos = {2, 4, 0};
    shot->isMove = true;
    shot->InitStart();
    // About 8 units at 10 a second.
    Steps(35);
    // At 10 a second 35 steps cover 7 units, short of the 8.06 between the points. The 65 steps in
    // all would cover 13, which leaves time for a second arrival to show.
    EXPECT_EQ(shot->arrivals, 0);
    Steps(30);
    EXPECT_EQ(shot->arrivals, 1);
    EXPECT_FALSE(shot->isMove);
    EXPECT_LT(engine::Vector3::Distance(go->transform()->position(), {2, 4, 0}), 0.1f);
}

TEST_F(BulletTest, ARandomTargetIsAnAttackerOfSomeLaneOrTheBossOrNone) {
    StartLevel({QuickWave(0, 0)});
    auto* shot = engine::GameObject::Create("Shot")->AddComponent<ProbeShot>();
    // No attacker on the field: none, and the shot goes.
    EXPECT_EQ(shot->GetCurRandomTargetAttack(), nullptr);
    // A failed search destroys the shot's own object, so the next search below needs a new one.
    EXPECT_TRUE(shot->gameObject()->IsDestroying());
    // With every lane holding attackers the first lane drawn serves.
    for (int lane = 0; lane < 8; ++lane)
        Spawn(lane, Monster(3, 0, 0), 5);
    auto* other = engine::GameObject::Create("Shot")->AddComponent<ProbeShot>();
    AttackerBase* target = other->GetCurRandomTargetAttack();
    ASSERT_NE(target, nullptr);
    // The lane is drawn at random, so the check is membership in the panel's list and not a
    // certain attacker.
    EXPECT_EQ(std::count(panel->allAttackers.begin(), panel->allAttackers.end(), target), 1);
    // In a boss wave the first boss is the target.
    panel->curWaveType = LevelEditorData::WaveType::Boss;
    // The lanes still hold attackers, but a boss wave looks at bosses alone and this level has
    // none.
    EXPECT_EQ(other->GetCurRandomTargetAttack(), nullptr);
}

}  // namespace
}  // namespace lanetest
