/*
 * Starts levels made of boss waves and checks the boss's hit points, walk, pictures, bar name,
 * arrival at the board and ride on a rolling log. Each test starts a level, lets WaitForBoss step
 * the engine until the wave has put its boss in the panel's list, then works on that boss
 * directly. A boss that arrives ends the level whatever lives are left, unlike an attacker, which
 * costs one.
 */
#include "LaneFixture.h"
#include "engine/SpriteRenderer.h"
#include "lane/BaseBar.h"

namespace lanetest {
namespace {

using BossTest = LaneTest;

// Returns as soon as the list holds a boss, without a step if one is already there, or nullptr
// when the time runs out. To wait for a later boss, the earlier one must have left the list first.
Boss* WaitForBoss(RunWayPanel* panel, double seconds) {
    for (int i = 0; i < seconds * 60 && panel->allBosss.empty(); ++i)
        engine::Engine::Get().Step(kFrame);
    return panel->allBosss.empty() ? nullptr : panel->allBosss.front();
}

TEST_F(BossTest, EachBossTakesTheHitPointsOfItsOwnWave) {
    StartLevel({BossWave(1, 300, 0), BossWave(2, 500, 0)});
    Boss* first = WaitForBoss(panel, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(panel->CurWaveTyp(), LevelEditorData::WaveType::Boss);
    EXPECT_EQ(first->hp, 300);
    EXPECT_FLOAT_EQ(first->getEntityHp()->maxVal, 300);
    first->ReduceHpAll();
    // Long enough for the dead boss to leave the list; otherwise the next wait would hand back the
    // first boss again.
    Seconds(2.5);
    EXPECT_TRUE(panel->allBosss.empty());
    Boss* second = WaitForBoss(panel, 6);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(gm->curWaveNum, 2);
    EXPECT_EQ(second->hp, 500);
    EXPECT_EQ(second->defense, 80);
    // The bar's full value is hit points plus shield.
    EXPECT_FLOAT_EQ(second->getEntityHp()->maxVal, 580);
}

TEST_F(BossTest, ItWalksDownTheMiddleWithItsMarkersAroundIt) {
    StartLevel({BossWave(1, 300, 5)});
    Boss* boss = WaitForBoss(panel, 1);
    ASSERT_NE(boss, nullptr);
    EXPECT_NEAR(boss->transform()->position().x, 0, 1e-4f);
    EXPECT_GT(boss->BossUpY(), boss->transform()->position().y);
    EXPECT_LT(boss->BossDownY(), boss->transform()->position().y);
    EXPECT_LT(boss->BossLeftX(), -1);
    EXPECT_GT(boss->BossRightX(), 1);
    const float y = boss->transform()->position().y;
    Seconds(2);
    EXPECT_NEAR(y - boss->transform()->position().y, 2 * boss->BaseSpeed(), 0.01f);
    EXPECT_EQ(boss->getEntityHp()->barNameText->text, "石魔像");
}

TEST_F(BossTest, AHitFlashesItsHitPictureAndTheWalkComesBack) {
    StartLevel({BossWave(1, 300, 0)});
    Boss* boss = WaitForBoss(panel, 1);
    ASSERT_NE(boss, nullptr);
    auto* sprite = boss->transform()->Find("Image")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->sprite.find("Hit"), std::string::npos);
    boss->Hurt(10);
    EXPECT_NE(sprite->sprite.find("Boss1Hit"), std::string::npos) << sprite->sprite;
    Seconds(0.5);
    // The hit picture's name contains "Boss1" too, so the absence of "Hit" is what proves the
    // normal picture is back.
    EXPECT_EQ(sprite->sprite.find("Hit"), std::string::npos) << sprite->sprite;
    EXPECT_NE(sprite->sprite.find("Boss1"), std::string::npos) << sprite->sprite;
}

TEST_F(BossTest, ItsBarIsNamedInEnglishWhenThePlayerChoseEnglish) {
    // Chosen before the level starts, so it is in place when the bar gets its name.
    screens.languageId = 1;
    StartLevel({BossWave(1, 300, 0)});
    Boss* boss = WaitForBoss(panel, 1);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getEntityHp()->barNameText->text, "Stone Golem");
}

TEST_F(BossTest, ABossReachingTheBoardLosesTheLevelWithLivesLeftAndOnlyOnce) {
    StartLevel({BossWave(3, 300, 200)});
    Boss* boss = WaitForBoss(panel, 1);
    ASSERT_NE(boss, nullptr);
    // Ends as soon as the level is lost, with ten seconds as the limit.
    for (int i = 0; i < 60 * 10 && gm->isStart; ++i)
        Frames(1);
    EXPECT_FALSE(gm->isStart);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(screens.gameOverPopups, 1);
    EXPECT_EQ(gm->curLifeNum, 5);
    // Arrival is judged by the boss's lower marker, not by its position, which is higher up.
    EXPECT_LE(boss->BossDownY(), gm->points->runWayDowny);
    EXPECT_TRUE(panel->allBosss.empty());
    // A revive plays on: the boss that arrived does not end the level again.
    gm->isStart = true;
    // The loss left the time scale at 0; without this the two seconds below would pass no game
    // time.
    engine::Time::timeScale = 1;
    Seconds(2);
    EXPECT_EQ(screens.gameOverPopups, 1);
    EXPECT_TRUE(gm->isStart);
}

}  // namespace
}  // namespace lanetest

namespace lanetest {
namespace {

TEST_F(BossTest, ARollingLogStrikesABossForFiftyAndLiftsItAWholeUnitAboveIt) {
    StartLevel({BossWave(1, 300, 0)});
    Boss* boss = WaitForBoss(panel, 1);
    ASSERT_NE(boss, nullptr);
    Seconds(0.1);
    engine::GameObject* log = engine::GameObject::Create("RollingLog");
    log->transform()->localPosition = {0.5f, 3.0f, 0};
    boss->SetRollingLogEffect(log->transform());
    EXPECT_EQ(boss->hp, 250);
    Seconds(0.5);
    // This log does not move, so the boss rests at 3 + 1 = 4, and it keeps x at 0 although the log
    // is at 0.5.
    EXPECT_NEAR(boss->transform()->position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(boss->transform()->position().x, 0, 1e-4f);
    // The log gone, the boss walks again.
    engine::Destroy(log);
    // Nothing tells the boss that the ride is over; it finds the log gone within these few frames.
    Seconds(0.1);
    EXPECT_FALSE(boss->isRolling);
    EXPECT_TRUE(boss->isMove);
}

}  // namespace
}  // namespace lanetest
