/*
 * Runs whole levels through the wave loop: splitting a wave over the eight lanes, releasing its
 * monsters, moving on to the next wave and ending in a win or a loss. Two numbers steer the tests:
 * curWaveAttackerSpawnerNum, the monsters still to be released, and allAttackers, those on the
 * field. A wave is finished when both are used up, but the loop only notices at its periodic pass,
 * about 5 s after the start. The waits are therefore chosen to fall just before or after that
 * pass.
 */
#include <array>

#include "LaneFixture.h"

namespace lanetest {
namespace {

using WaveLoopTest = LaneTest;

// Kills every attacker and boss on the field.
void KillAll(RunWayPanel* panel) {
    // Walks the live list, so ReduceHpAll must not remove an attacker on the spot. A killed one
    // stays listed until its later removal, and may be hit again in the next frame.
    for (Attacker* a : panel->allAttackers)
        a->ReduceHpAll();
    for (Boss* b : panel->allBosss)
        b->ReduceHpAll();
}

TEST_F(WaveLoopTest, LanesAreLaidOutOverTheBoardColumns) {
    StartLevel({});
    Board* board = CurrentBoard();
    ASSERT_NE(board, nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(panel->runWayList[i]->runWayId, i);
        EXPECT_EQ(Lane(i)->runWayItem.get(), panel->runWayList[i]);
        const float columnX = board->Cells[i][0]->transform()->position().x;
        EXPECT_NEAR(Lane(i)->transform()->position().x, columnX, 1e-4f) << "lane " << i;
    }
    EXPECT_NEAR(panel->GetrunWayInterval(), 1.0f, 1e-4f);
    // Own -x of a spawner points down the lane.
    const engine::Vector3 down = Lane(0)->transform()->TransformDirection({-1, 0, 0});
    EXPECT_NEAR(down.y, -1, 1e-4f);
    // The barrier stands at the foot of the lane, above the board.
    const float langanY = Lane(0)->spriteRenderer_langan->transform()->position().y;
    EXPECT_GT(langanY, gm->points->runWayDowny);
    EXPECT_LT(langanY, gm->points->runWayDowny + 0.3f);
}

struct SplitCase {
    int monsters;
    std::array<int, 8> perLane;
};

class WaveSplitTest : public LaneTest, public ::testing::WithParamInterface<SplitCase> {};

// Each lane gets the whole quotient and the first lanes one more. For 19 monsters, 19 / 8 is 2
// with 3 left over, so lanes 0 to 2 take 3 and the others 2. With 5 the quotient is 0 and only
// lanes 0 to 4 get one.
TEST_P(WaveSplitTest, TheLeftmostLanesTakeTheRemainder) {
    const SplitCase& c = GetParam();
    StartLevel({QuickWave(c.monsters, 0)});
    // Some monsters may already be out when StartLevel returns, so the sum is checked rather than
    // either number alone.
    EXPECT_EQ(panel->curWaveAttackerSpawnerNum + static_cast<int>(panel->allAttackers.size()),
              c.monsters);
    Seconds(2);
    EXPECT_EQ(panel->curWaveAttackerSpawnerNum, 0);
    EXPECT_EQ(static_cast<int>(panel->allAttackers.size()), c.monsters);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<int>(Lane(i)->attackList.size()), c.perLane[i]) << "lane " << i;
}

INSTANTIATE_TEST_SUITE_P(Tables, WaveSplitTest,
                         ::testing::Values(SplitCase{19, {3, 3, 3, 2, 2, 2, 2, 2}},
                                           SplitCase{5, {1, 1, 1, 1, 1, 0, 0, 0}},
                                           SplitCase{16, {2, 2, 2, 2, 2, 2, 2, 2}}));

TEST_F(WaveLoopTest, AWaveClearedSoonAfterItsLastSpawnIsFollowedAtTheNextPass) {
    StartLevel({QuickWave(1, 0), QuickWave(1, 0)});
    EXPECT_EQ(gm->curWaveNum, 1);
    Frames(2);
    ASSERT_EQ(panel->allAttackers.size(), 1u);
    Seconds(0.5);
    KillAll(panel);
    // It leaves the lists once 2 seconds old; the next wave waits for the pass.
    Seconds(2);
    EXPECT_TRUE(panel->allAttackers.empty());
    // About 4.7 s have passed here, just short of the pass, so an empty field alone must not start
    // wave 2. The next 0.4 s cross the 5 s mark.
    Seconds(2.2);
    EXPECT_EQ(gm->curWaveNum, 1);
    Seconds(0.4);
    EXPECT_EQ(gm->curWaveNum, 2);
    EXPECT_EQ(panel->allAttackers.size(), 1u);
}

TEST_F(WaveLoopTest, ThreeWavesShowOneTwoThreeOfThreeAndThenWin) {
    StartLevel({QuickWave(2, 0), QuickWave(3, 0), QuickWave(1, 0)});
    // Killing in every frame clears each wave as soon as it appears; the frame cap stops the loop
    // if the level never ends.
    for (int i = 0; i < 60 * 40 && gm->isStart; ++i) {
        Frames(1);
        KillAll(panel);
    }
    EXPECT_FALSE(gm->isStart);
    EXPECT_EQ(screens.winPopups, 1);
    EXPECT_EQ(screens.gameOverPopups, 0);
    const std::vector<std::pair<int, int>> expected{{1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(screens.waves, expected);
    // The counter moves one past the last of the three waves when the level is won, without a
    // fourth wave being shown.
    EXPECT_EQ(gm->curWaveNum, 4);
    // Nothing more happens after the win.
    Seconds(12);
    EXPECT_EQ(screens.waves, expected);
    EXPECT_EQ(screens.winPopups, 1);
    EXPECT_TRUE(panel->allAttackers.empty());
}

// A level with no waves at all differs from one with an empty wave, which is won at a pass: here
// the counter stays at 0 and no win may follow.
TEST_F(WaveLoopTest, ALevelWithoutWavesIsNeverWonByTheLoop) {
    StartLevel({});
    Seconds(30);
    EXPECT_TRUE(gm->isStart);
    EXPECT_EQ(screens.winPopups, 0);
    EXPECT_EQ(gm->curWaveNum, 0);
    EXPECT_TRUE(screens.waves.empty());
}

TEST_F(WaveLoopTest, ALostLevelStartsNoWaveAndReleasesNoAttackerEvenWhenTimeRunsOn) {
    // 16 monsters are two per lane, 1 s apart. The first eight are out after two frames, and the
    // other eight are still waiting when the level is lost.
    WaveInfo slow = QuickWave(16, 0);
    slow.minSpawnDelay = 1;
    slow.maxSpawnDelay = 1;
    StartLevel({slow, QuickWave(8, 0)});
    Frames(2);
    ASSERT_EQ(panel->allAttackers.size(), 8u);
    gm->openRevive();
    EXPECT_EQ(screens.gameOverPopups, 1);
    // Closing the HUD behind the failure view sets the time scale back to 1.
    engine::Time::timeScale = 1;
    // Emptying the field takes away what could otherwise hold back the next wave, so only the loss
    // itself keeps it from starting.
    KillAll(panel);
    Seconds(20);
    EXPECT_TRUE(panel->allAttackers.empty());
    EXPECT_EQ(panel->curWaveAttackerSpawnerNum, 8);
    EXPECT_EQ(gm->curWaveNum, 1);
    EXPECT_EQ(screens.winPopups, 0);
}

TEST_F(WaveLoopTest, AnAttackerMadeOutsideTheWaveLeavesTheWaveCountAlone) {
    StartLevel({QuickWave(0, 0)});
    panel->curWaveAttackerSpawnerNum = 3;
    std::optional<MonsterProps> props = ResourcesMgr::getInst()->getMonsterProps(1);
    ASSERT_TRUE(props.has_value());
    ASSERT_NE(Lane(2)->createAttackEvent(*props, 1), nullptr);
    // The count was set to 3 by hand; creating an attacker directly must not use up a place that
    // belongs to the wave.
    EXPECT_EQ(panel->curWaveAttackerSpawnerNum, 3);
    EXPECT_EQ(panel->allAttackers.size(), 1u);
}

TEST_F(WaveLoopTest, AMonsterTheTableLacksStillCountsSoTheWaveEnds) {
    StartLevel({QuickWave(0, 0)});
    EXPECT_EQ(gm->curWaveNum, 1);
    panel->curWaveAttackerSpawnerNum = 1;
    Lane(0)->StartEditorSpawner({999}, LevelEditorData::WaveType::Normal, 0, 0, 0, 0);
    Seconds(1);
    // The count drops from 1 to 0 though no attacker was made. If an unknown id left it at 1, the
    // wave would never be over and the win below would not come.
    EXPECT_EQ(panel->curWaveAttackerSpawnerNum, 0);
    EXPECT_TRUE(Lane(0)->attackList.empty());
    Seconds(5);
    EXPECT_EQ(screens.winPopups, 1);
}

}  // namespace
}  // namespace lanetest

namespace lanetest {
namespace {

// Wave 1 has one monster per lane and wave 2 has two, with 6 s after each. Wave 2 releases its
// first eight at about 5 s, wave 1's sequences run out at about 6 s, and the second eight are due
// at about 11 s. If the late end of wave 1 stopped the lanes, the field would stay at 8.
TEST_F(WaveLoopTest, ANewWaveKeepsSpawningWhenTheLastWavesSequenceEndsLate) {
    WaveInfo slow = QuickWave(8, 0);
    slow.minSpawnDelay = 6;
    slow.maxSpawnDelay = 6;
    WaveInfo second = slow;
    second.monsterCount = {16, 0, 0, 0, 0, 0};
    StartLevel({slow, second});
    Frames(2);
    ASSERT_EQ(panel->allAttackers.size(), 8u);
    for (Attacker* a : panel->allAttackers)
        a->ReduceHpAll();
    // Wave 2 begins at the 5 s pass, while wave 1's lanes still wait out their last delay.
    Seconds(5.2);
    EXPECT_EQ(gm->curWaveNum, 2);
    EXPECT_EQ(panel->allAttackers.size(), 8u);
    // Brings the clock to about 12.2 s, past the second release.
    Seconds(7);
    EXPECT_EQ(panel->curWaveAttackerSpawnerNum, 0);
    EXPECT_EQ(panel->allAttackers.size(), 16u);
}

}  // namespace
}  // namespace lanetest
