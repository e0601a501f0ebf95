/*
 * Checks that finished bullets and cube bursts go back to a pool and come out again
 * indistinguishable from new ones. The bullet tests set isCanTouch to false, call CreatBullet on a
 * cube and step the engine by a fixed 0.02 s until the shot ends. They then fire again and compare
 * object identity, live object count and flight path. The burst test follows the children of the
 * board's ParticlesParent instead, where a played-out burst stays as an inactive child.
 * SettledBoard has to run before a cube is picked, so that the cubes have landed in their cells.
 */
#include <vector>

#include "LaneFixture.h"
#include "board/items/CubeItem.h"
#include "engine/ParticleSystem.h"
#include "lane/NormalBullet.h"

namespace lanetest {
namespace {

// One physics step per frame.
constexpr float kStep = 0.02f;

class PoolTest : public LaneTest {
protected:
    // Stepping with a fixed delta makes two flights comparable position by position.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Get().Step(kStep);
    }
    BullectSpawner* Spawner() const { return BullectSpawner::getInst(); }

    // Fires one bullet from the cube and steps until it is gone; the positions it
    // flew through, one per step.
    std::vector<engine::Vector3> FlyFrom(Cell* cube) {
        gm->isCanTouch = false;
        Spawner()->CreatBullet({cube});
        std::vector<engine::Vector3> path;
        // The position is taken before the step, so the first entry is the starting point. The cap
        // of 300 steps is 6 seconds of flight; a bullet that never leaves the list fails the
        // expectation below instead of hanging the run.
        for (int i = 0; i < 300 && !Spawner()->curBulletList.empty(); ++i) {
            path.push_back(Spawner()->curBulletList.front()->transform()->position());
            Steps(1);
        }
        EXPECT_TRUE(Spawner()->curBulletList.empty()) << "the bullet never finished";
        return path;
    }

    static CubeItem* Cube(Cell* cell) { return dynamic_cast<CubeItem*>(cell->Item()); }

    // A full board whose items have landed in their cells.
    void SettledBoard() {
        FillBoard();
        Seconds(3);
    }
};

TEST_F(PoolTest, TheNextTapFiresTheFinishedBulletAgainAndItHitsLikeANewOne) {
    StartLevel({QuickWave(0, 0)});
    SettledBoard();
    Attacker* target = Spawn(4, Monster(5, 0, 0), 5);
    Park(target, 4.5f);
    Cell* cube = CubeIn(4);
    ASSERT_NE(cube, nullptr);
    gm->isCanTouch = false;
    Spawner()->CreatBullet({cube});
    ASSERT_EQ(Spawner()->curBulletList.size(), 1u);
    NormalBullet* first = Spawner()->curBulletList.front();
    engine::GameObject* go = first->gameObject();
    // The Ref and the raw object pointer are kept side by side because they must part ways: the
    // Ref reads as empty once the bullet has finished, while the game object lives on in the pool.
    engine::Ref<NormalBullet> stale(first);
    for (int i = 0; i < 200 && !gm->isCanTouch; ++i)
        Steps(1);
    ASSERT_TRUE(gm->isCanTouch);
    EXPECT_EQ(target->hp, 4);
    // Finished: switched off in the pool, and gone for whoever held on to it.
    EXPECT_FALSE(stale);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(Spawner()->bulletPool.idleCount(), 1u);

    // Counted with the first bullet already pooled, so an equal count after the next shot proves
    // that no object was created for it.
    const std::size_t live = engine::Engine::Get().liveObjectCount();
    gm->isCanTouch = false;
    Spawner()->CreatBullet({cube});
    ASSERT_EQ(Spawner()->curBulletList.size(), 1u);
    NormalBullet* again = Spawner()->curBulletList.front();
    EXPECT_EQ(again->gameObject(), go);
    EXPECT_EQ(engine::Engine::Get().liveObjectCount(), live);
    EXPECT_EQ(Spawner()->bulletPool.builtCount(), 1u);
    // The same object is flying again, yet a holder from the first shot must not see its old
    // reference come back to life.
    EXPECT_FALSE(stale);
    // It starts as a new bullet: at the cube, unturned, no target, default speeds.
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(again->targetRunWay.get(), target->runWayItem.get());
    EXPECT_TRUE(again->isMove);
    EXPECT_FALSE(again->targetTr);
    EXPECT_EQ(again->distanceToTarget, 0.0f);
    EXPECT_EQ(again->moveSpeed, ItemBulletBase::kDefaultMoveSpeed);
    EXPECT_EQ(again->rotationAngle, ItemBulletBase::kDefaultRotationAngle);
    EXPECT_LT(engine::Vector3::Distance(go->transform()->position(),
                                        cube->Item()->transform()->position()),
              1e-4f);
    EXPECT_EQ(go->transform()->localScale.x, BullectSpawner::kBulletScale);
    for (int i = 0; i < 200 && !gm->isCanTouch; ++i)
        Steps(1);
    EXPECT_TRUE(gm->isCanTouch);
    EXPECT_EQ(target->hp, 3);
}

TEST_F(PoolTest, AReusedBulletFliesTheSamePathAsTheNewOneDid) {
    StartLevel({QuickWave(0, 0)});
    SettledBoard();
    Cell* cube = CubeIn(3);
    ASSERT_NE(cube, nullptr);
    const std::vector<engine::Vector3> fresh = FlyFrom(cube);
    ASSERT_GT(fresh.size(), 10u);
    const std::vector<engine::Vector3> reused = FlyFrom(cube);
    EXPECT_EQ(Spawner()->bulletPool.builtCount(), 1u);
    // Exact equality covers the number of steps as well as the positions, so speed, angle or
    // target left over from the first flight would show up here.
    EXPECT_EQ(reused, fresh);
}

TEST_F(PoolTest, ABurstThatHasPlayedOutIsUsedByTheNextBlast) {
    StartLevel({QuickWave(0, 0)});
    SettledBoard();
    CubeItem* a = Cube(CubeIn(1));
    CubeItem* b = Cube(CubeIn(6));
    ASSERT_TRUE(a && b);
    const std::string path = a->_particleSystem;
    ASSERT_FALSE(path.empty());
    // With the same path on both cubes, both blasts draw on one pool, the one BurstPool(path)
    // returns below.
    b->SetParticle(path);
    engine::Transform* particles = CurrentBoard()->ParticlesParent.get();
    ASSERT_NE(particles, nullptr);
    const int before = particles->childCount();

    a->PlayBurst();
    ASSERT_EQ(particles->childCount(), before + 1);
    // The old child count is the index of the child just added: with 4 children before, the new
    // one is child 4.
    engine::GameObject* burst = particles->GetChild(before)->gameObject();
    auto* system = burst->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    const std::uint32_t firstSeed = system->seed();
    // Past the burst and past the two seconds a burst used to live.
    Seconds(2.5);
    EXPECT_FALSE(burst->IsDestroying());
    EXPECT_FALSE(burst->activeSelf());

    b->PlayBurst();
    EXPECT_EQ(particles->childCount(), before + 1);
    EXPECT_TRUE(burst->activeInHierarchy());
    EXPECT_LT(engine::Vector3::Distance(burst->transform()->position(), b->transform()->position()),
              1e-4f);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->time(), 0.0f);
    EXPECT_EQ(system->burstsStarted(), 1);
    // A reused system restarts at time zero but with a fresh seed, so the second blast does not
    // repeat the first one's random pattern.
    EXPECT_NE(system->seed(), firstSeed);
    // A second blast while that one plays takes a copy of its own.
    a->PlayBurst();
    EXPECT_EQ(particles->childCount(), before + 2);
    ASSERT_NE(CurrentBoard()->BurstPool(path), nullptr);
    EXPECT_EQ(CurrentBoard()->BurstPool(path)->builtCount(), 2u);
}

}  // namespace
}  // namespace lanetest
