/*
 * Checks how an item's picture travels to its cell frame by frame: the growing speed and its cap,
 * the exact landing, a new target on the way and the standstill at time scale 0. Linking and
 * moving are separate things: FallTo and UpTo link the item to the target cell at once, and the
 * picture catches up during the Step calls that follow. The tests therefore read the cell right
 * after the call and the position after stepping.
 */
#include "BoardFixture.h"

namespace boardtest {
namespace {

class FallAnimationTest : public BoardTest {
protected:
    void TearDown() override {
        // The time scale is global, so a test that ends while paused would otherwise freeze the
        // tests that run after it.
        engine::Time::timeScale = 1;
        BoardTest::TearDown();
    }

    // A red cube linked to [x, y] whose picture stands `lift` units above the cell.
    Item* LiftedCube(int x, int y, float lift) {
        Item* cube = PutCube(x, y, ItemColor::Red);
        engine::Vector3 p = At(x, y)->transform()->position();
        p.y += lift;
        cube->transform()->SetPosition(p);
        return cube;
    }
    Item* PutLog(int x, int y) {
        return Put(x, y, {ItemType::RollingLog, ItemColor::None, ItemSkillType::None, false});
    }
    float Y(const Item* item) const { return item->transform()->position().y; }
    // Distance covered in the first n frames of a move from rest at 60 frames a second.
    static float Covered(int n) {
        float vel = 0, distance = 0;
        for (int i = 0; i < n; ++i) {
            // Speed is raised before the distance is added, so the first frame already moves 0.4 /
            // 60 of a unit. Fifty frames add up to 0.4 * 1275 / 60 = 8.5 units, and each later
            // frame adds a third of a unit.
            vel = std::min(vel + FallAnimation::_acc, FallAnimation::_maxSpeed);
            distance += vel * kFrame;
        }
        return distance;
    }
};

TEST_F(FallAnimationTest, SpeedGrowsEveryFrameUpToTheCapAfterFiftyFrames) {
    // 80 frames cover 18.5 units, so from a height of 100 the cube cannot land while its speed is
    // still being measured.
    Item* cube = LiftedCube(0, 0, 100);
    FallAnimation* mover = cube->FallAnimation.get();
    ASSERT_NE(mover, nullptr);
    const float start = Y(cube);
    mover->FallTo(At(0, 0));

    int done = 0;
    for (int n : {1, 10, 49, 50, 51, 80}) {
        // The listed counts are totals since the start, so only the difference is run: 1, 9, 39,
        // 1, 1 and 29 frames.
        Step(n - done);
        done = n;
        EXPECT_NEAR(mover->_vel, std::min(0.4f * static_cast<float>(n), 20.0f), 1e-4f) << n;
        EXPECT_NEAR(start - Y(cube), Covered(n), 1e-3f) << n;
    }
    // Capped: 20 units a second, a third of a unit per frame.
    EXPECT_FLOAT_EQ(mover->_vel, FallAnimation::_maxSpeed);
    EXPECT_NEAR(Covered(51) - Covered(50), 20.0f / 60, 1e-5f);
}

TEST_F(FallAnimationTest, AMoveStopsExactlyOnTheTargetAndOnlyYChanges) {
    // 7.3 units do not fit a whole number of frames: 46 frames cover about 7.21 and the 47th would
    // overshoot by about 0.22. The exact comparison below passes only if the last step is cut
    // short at the target.
    Item* cube = LiftedCube(2, 1, 7.3f);
    const engine::Vector3 target = At(2, 1)->transform()->position();
    cube->FallAnimation->FallTo(At(2, 1));
    Step(120);
    EXPECT_EQ(cube->transform()->position(), target);
    EXPECT_FALSE(cube->FallAnimation->_isFalling);
    EXPECT_EQ(cube->FallAnimation->_vel, FallAnimation::_startVel);
}

TEST_F(FallAnimationTest, FallToLinksTheItemAtOnce) {
    Item* cube = PutCube(3, 6, ItemColor::Blue);
    cube->FallAnimation->FallTo(At(3, 2));
    // No frame has run yet. The old cell has to be free already, so that other items can be moved
    // into it while this picture is still on its way.
    EXPECT_EQ(cube->Cell(), At(3, 2));
    EXPECT_EQ(At(3, 2)->Item(), cube);
    EXPECT_EQ(At(3, 6)->Item(), nullptr);
    EXPECT_EQ(cube->FallAnimation->TargetCell.get(), At(3, 2));
    EXPECT_TRUE(cube->FallAnimation->_isFalling);
}

struct OfferCase {
    const char* name;
    int offered;  // row offered while the item is on its way to row 3
    bool taken;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class FallOfferTest : public FallAnimationTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(FallOfferTest, AFallingItemTakesOnlyALowerTarget) {
    const OfferCase& c = GetParam();
    Item* cube = PutCube(0, 6, ItemColor::Green);
    FallAnimation* mover = cube->FallAnimation.get();
    mover->FallTo(At(0, 3));
    // Five frames give a speed of 2 and a drop of 0.1 units, so the second offer arrives in
    // mid-fall with a speed that could be lost.
    Step(5);
    const float vel = mover->_vel;
    ASSERT_GT(vel, 0);

    mover->FallTo(At(0, c.offered));
    // A refused offer leaves row 3 as the target. For SameRow both outcomes name the same cell, so
    // what that case really checks is the speed and the final landing.
    const int expected = c.taken ? c.offered : 3;
    EXPECT_EQ(cube->Cell(), At(0, expected));
    EXPECT_EQ(mover->TargetCell.get(), At(0, expected));
    EXPECT_FLOAT_EQ(mover->_vel, vel) << "the move keeps its speed";
    Step(240);
    EXPECT_EQ(cube->transform()->position(), At(0, expected)->transform()->position());
}

INSTANTIATE_TEST_SUITE_P(Cases, FallOfferTest,
                         ::testing::Values(OfferCase{"Higher", 5, false},
                                           OfferCase{"SameRow", 3, false},
                                           OfferCase{"Lower", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class UpOfferTest : public FallAnimationTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(UpOfferTest, ARisingItemTakesOnlyAHigherTarget) {
    const OfferCase& c = GetParam();
    Item* log = PutLog(0, 0);
    ASSERT_NE(log, nullptr);
    FallAnimation* mover = log->FallAnimation.get();
    mover->UpTo(At(0, 3));
    EXPECT_TRUE(mover->_isUping);
    Step(2);

    mover->UpTo(At(0, c.offered));
    const int expected = c.taken ? c.offered : 3;
    EXPECT_EQ(log->Cell(), At(0, expected));
    Step(240);
    EXPECT_EQ(log->transform()->position(), At(0, expected)->transform()->position());
    EXPECT_FALSE(mover->_isUping);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpOfferTest,
                         ::testing::Values(OfferCase{"Lower", 1, false},
                                           OfferCase{"SameRow", 3, false},
                                           OfferCase{"Higher", 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallAnimationTest, APausedMoveStandsStillAndGainsNoSpeed) {
    Item* cube = LiftedCube(1, 0, 50);
    FallAnimation* mover = cube->FallAnimation.get();
    mover->FallTo(At(1, 0));
    Step(3);
    const float y = Y(cube);
    const float vel = mover->_vel;

    engine::Time::timeScale = 0;
    // Frames still run here, but each one lasts no game time. Position and speed are compared
    // exactly, because even a tiny gain per frame would add up over a long pause.
    Step(120);
    EXPECT_EQ(Y(cube), y);
    EXPECT_EQ(mover->_vel, vel);

    engine::Time::timeScale = 1;
    Step(1);
    // The move resumes where it stopped: three frames had given a speed of 1.2, so this one runs
    // at 1.6 and covers 1.6 / 60 of a unit.
    EXPECT_NEAR(mover->_vel, vel + FallAnimation::_acc, 1e-5f);
    EXPECT_NEAR(y - Y(cube), (vel + FallAnimation::_acc) * kFrame, 1e-4f);
}

}  // namespace
}  // namespace boardtest
