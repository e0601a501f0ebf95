/*
 * Checks the game manager on a bare engine, with no configuration, save or screens set up by the
 * tests, so what they see comes from the component itself. A GameMgr is added to a new object,
 * then its starting fields, its registration as the shared instance and its two event counters are
 * read back. Nothing here starts a level.
 */
#include "game/GameMgr.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

// The board's item kinds as the manager sees them: only their values.
enum class ItemType : std::int32_t;

namespace {

class GameMgrTest : public testsupport::EngineFixture {};

TEST_F(GameMgrTest, StartsWithTheDocumentedValues) {
    auto* gm = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    EXPECT_FLOAT_EQ(gm->cellScaleFactor, 3.0f);
    EXPECT_TRUE(gm->isCanTouch);
    EXPECT_FALSE(gm->isStart);
    EXPECT_EQ(gm->curLifeNum, 0);
    EXPECT_EQ(gm->curWaveNum, 0);
    EXPECT_EQ(gm->curLevel, 1);
}

TEST_F(GameMgrTest, RegistersWhenItWakesAndIsGoneWithItsObject) {
    EXPECT_EQ(GameMgr::getInst(), nullptr);
    engine::GameObject* go = engine::GameObject::Create("GameMgr");
    // Deactivating the object before adding the component separates adding from waking, so
    // registration can be pinned to the wake.
    go->SetActive(false);
    auto* gm = go->AddComponent<GameMgr>();
    EXPECT_EQ(GameMgr::getInst(), nullptr);  // not awake while inactive
    go->SetActive(true);
    EXPECT_EQ(GameMgr::getInst(), gm);
    engine::Destroy(go);
    // A frame runs before the check, so nothing is claimed about the instance between the Destroy
    // call and the end of that frame.
    Step();
    EXPECT_EQ(GameMgr::getInst(), nullptr);
}

TEST_F(GameMgrTest, CountsQuestEventsAndDestroyedObstaclesByKind) {
    auto* gm = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    gm->AddQuestActivityGoalNum(AcitvityGoalType::Red);
    gm->AddQuestActivityGoalNum(AcitvityGoalType::Red);
    gm->AddQuestActivityGoalNum(AcitvityGoalType::Bomb);
    // The opaque declaration above fixes the underlying type, so these casts are valid without the
    // enumerator list.
    const auto balloon = static_cast<ItemType>(4);
    const auto cockhorse = static_cast<ItemType>(6);
    gm->AddObstacleNum(balloon);
    gm->AddObstacleNum(cockhorse);
    gm->AddObstacleNum(cockhorse);
    // Comparing whole maps also fails on a stray entry for a kind that was not reported.
    EXPECT_EQ(gm->questGoalCounts, (std::map<AcitvityGoalType, int>{{AcitvityGoalType::Red, 2},
                                                                    {AcitvityGoalType::Bomb, 1}}));
    EXPECT_EQ(gm->obstacleCounts, (std::map<ItemType, int>{{balloon, 1}, {cockhorse, 2}}));
}

}  // namespace
