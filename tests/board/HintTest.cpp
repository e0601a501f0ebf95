#include <algorithm>

#include "BoardFixture.h"
#include "board/HintManager.h"
#include "board/items/CubeItem.h"

namespace boardtest {
namespace {

class HintTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        hints = engine::GameObject::Create("Hints")->AddComponent<HintManager>();
        hints->Board = board;
        gm->isStart = true;
    }
    ItemSpriteState LookAt(int x, int y) {
        auto* cube = dynamic_cast<CubeItem*>(board->CellAt(x, y)->Item());
        EXPECT_NE(cube, nullptr);
        return cube ? cube->itemSpriteState : ItemSpriteState::Common;
    }
    HintManager* hints = nullptr;
};

struct GroupCase {
    int size;
    ItemSpriteState look;
};

class HintGroupTest : public HintTest, public ::testing::WithParamInterface<GroupCase> {};

// n blue cubes along row 0 (the ninth above the first) on a checkerboard of red and
// green, so no other group grows past one.
TEST_P(HintGroupTest, GroupSizeDecidesTheLook) {
    const GroupCase c = GetParam();
    std::vector<std::string> rows = {"RGRGRGRG", "GRGRGRGR", "RGRGRGRG", "GRGRGRGR",
                                     "RGRGRGRG", "GRGRGRGR", "RGRGRGRG", "GRGRGRGR"};
    for (int i = 0; i < c.size && i < 8; ++i)
        rows[7][i] = 'B';
    if (c.size == 9) rows[6][0] = 'B';
    Fill(rows);
    engine::Engine::Get().Step(kFrame);
    EXPECT_EQ(LookAt(0, 0), c.look);
    EXPECT_EQ(LookAt(std::min(c.size, 8) - 1, 0), c.look);
    if (c.size == 9) {
        EXPECT_EQ(LookAt(0, 1), c.look);
    }
    // A lone cube keeps the plain look.
    EXPECT_EQ(LookAt(1, 1), ItemSpriteState::Common);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HintGroupTest,
                         ::testing::Values(GroupCase{5, ItemSpriteState::Common},
                                           GroupCase{6, ItemSpriteState::Six},
                                           GroupCase{7, ItemSpriteState::Seven},
                                           GroupCase{8, ItemSpriteState::Seven},
                                           GroupCase{9, ItemSpriteState::Nine}));

TEST_F(HintTest, LookFollowsTheGroupAndWaitsForTheLevel) {
    gm->isStart = false;
    Fill({"BBBBBB.."});
    engine::Engine::Get().Step(kFrame);
    EXPECT_EQ(LookAt(0, 0), ItemSpriteState::Common) << "no level played yet";
    gm->isStart = true;
    engine::Engine::Get().Step(kFrame);
    EXPECT_EQ(LookAt(5, 0), ItemSpriteState::Six);
    auto* cube = dynamic_cast<CubeItem*>(board->CellAt(5, 0)->Item());
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->spriteRenderer->sprite, cube->sprite5);
    // The group loses a cube: back to the plain look in the next frame.
    board->CellAt(5, 0)->Item()->ReOrderDestory();
    engine::Engine::Get().Step(kFrame);
    EXPECT_EQ(LookAt(0, 0), ItemSpriteState::Common);
    // Frames with nothing changed keep the looks; a new cube of the same colour in
    // the emptied cell (as a refill brings) makes the group six again.
    engine::Engine::Get().Step(kFrame);
    EXPECT_EQ(LookAt(0, 0), ItemSpriteState::Common);
    PutCube(5, 0, ItemColor::Blue);
    engine::Engine::Get().Step(kFrame);
    EXPECT_EQ(LookAt(0, 0), ItemSpriteState::Six);
    EXPECT_EQ(LookAt(5, 0), ItemSpriteState::Six);
}

}  // namespace
}  // namespace boardtest
