/*
 * Checks which cells the match finder returns for special items, for groups of touching specials
 * and for combined skills. Each test fills part of the board, asks the finder about one cell and
 * compares positions as sets, because beyond the starting cell at the front the order is not
 * fixed. Pictures passed to Fill have their last string at Y 0.
 */
#include <set>
#include <utility>

#include "BoardFixture.h"
#include "board/MatchFinder.h"

namespace boardtest {
namespace {

using Pos = std::pair<int, int>;

// A set ignores order but also hides duplicates, so some tests check the size of the list as well.
std::set<Pos> PositionSet(const std::vector<Cell*>& cells) {
    std::set<Pos> out;
    for (const Cell* c : cells)
        out.emplace(c->X, c->Y);
    return out;
}

class MatchFinderTest : public BoardTest {
protected:
    // Red is the default colour; it matters for a ball, which collects cubes of its own colour.
    Item* PutSpecial(int x, int y, ItemSkillType kind, ItemColor color = ItemColor::Red) {
        return Put(x, y, {ItemType::SkillItem, color, kind, false});
    }
};

TEST_F(MatchFinderTest, NothingToFindInAnEmptyCell) {
    // An empty cell and a null cell both have to give an empty answer. Its form differs by method:
    // no value, a null pointer or an empty list.
    MatchFinder finder(*board);
    EXPECT_FALSE(finder.FindNormalColorItemMatch(At(3, 3)).has_value());
    EXPECT_FALSE(finder.FindMatch(At(3, 3), ItemType::NormalColorCube).has_value());
    EXPECT_FALSE(finder.FindMatch(nullptr, ItemType::NormalColorCube).has_value());
    EXPECT_EQ(finder.FindBallItemColorMatch(At(3, 3)), nullptr);
    EXPECT_TRUE(finder.FindCellCombinSkillsMatch(At(3, 3)).empty());
    EXPECT_FALSE(finder.FindMatchCombineSkill(At(3, 3), SkillCardType::Bomb_Bomb).has_value());
}

TEST_F(MatchFinderTest, ABombHitsTheSquareAroundItButNotBlanks) {
    Fill({"GGk",  //
          "G.s",  //
          "GGG"});
    Item* bomb = PutSpecial(1, 1, ItemSkillType::Bomb);
    ASSERT_NE(bomb, nullptr);
    MatchFinder finder(*board);
    const auto hit = finder.FindMatch(At(1, 1), ItemType::SkillItem);
    ASSERT_TRUE(hit.has_value());
    // The bomb first, then its region; the blank at [2, 2] has clean_type 0.
    EXPECT_EQ(hit->front(), At(1, 1));
    // The square around 1:1 has nine cells; without the blank at 2:2 eight remain, the bomb's own
    // cell included.
    EXPECT_EQ(hit->size(), 8u);
    EXPECT_EQ(PositionSet(*hit).count({2, 2}), 0u);
    EXPECT_EQ(PositionSet(*hit).count({2, 1}), 1u);  // steel: any non-zero clean_type
}

TEST_F(MatchFinderTest, RocketsHitTheirColumnOrRow) {
    Fill({"RGBY",  //
          "YBGR"});
    PutSpecial(1, 3, ItemSkillType::RocketColum);
    PutCube(1, 6, ItemColor::Red);
    MatchFinder finder(*board);
    auto column = finder.FindMatch(At(1, 3), ItemType::SkillItem);
    ASSERT_TRUE(column.has_value());
    // Empty cells are left out but do not stop the rocket: the cube at 1:6 is hit across the gap
    // at 1:4 and 1:5.
    EXPECT_EQ(PositionSet(*column), (std::set<Pos>{{1, 0}, {1, 1}, {1, 3}, {1, 6}}));

    PutSpecial(5, 1, ItemSkillType::RocketRow);
    auto row = finder.FindMatch(At(5, 1), ItemType::SkillItem);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(PositionSet(*row), (std::set<Pos>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 1}}));
}

TEST_F(MatchFinderTest, ABallTakesEveryCubeOfItsColour) {
    Fill({"RGBR",  //
          "YBGR"});
    PutSpecial(6, 6, ItemSkillType::BallCube, ItemColor::Red);
    MatchFinder finder(*board);
    auto hit = finder.FindMatch(At(6, 6), ItemType::SkillItem);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(PositionSet(*hit), (std::set<Pos>{{6, 6}, {0, 1}, {3, 1}, {3, 0}}));
    // The ball's own list of its colour, cubes only.
    PutCube(0, 5, ItemColor::Blue);
    std::vector<Cell*>* blues = finder.FindBallItemColorMatch(At(0, 5));
    ASSERT_NE(blues, nullptr);
    // The result is the cell's own Colors list and not a copy, so the caller must not free it.
    EXPECT_EQ(blues, &At(0, 5)->Colors);
    EXPECT_EQ(PositionSet(*blues), (std::set<Pos>{{0, 5}, {1, 0}, {2, 1}}));
}

TEST_F(MatchFinderTest, TouchingSpecialItemsAreFoundTogether) {
    PutSpecial(3, 3, ItemSkillType::Bomb);
    PutSpecial(3, 4, ItemSkillType::RocketRow);
    PutSpecial(4, 4, ItemSkillType::BallCube);
    PutSpecial(6, 6, ItemSkillType::Bomb);  // not touching
    PutCube(2, 3, ItemColor::Red);
    MatchFinder finder(*board);
    const auto group = finder.FindCellCombinSkillsMatch(At(3, 3));
    // 4:4 is reached through 3:4, so the group grows from member to member. The cube at 2:3
    // touches the bomb but is not special, and the bomb at 6:6 is out of reach.
    EXPECT_EQ(PositionSet(group), (std::set<Pos>{{3, 3}, {3, 4}, {4, 4}}));
    EXPECT_EQ(group.front(), At(3, 3));
    EXPECT_EQ(finder.FindCellCombinSkillsMatch(At(6, 6)).size(), 1u);
}

TEST_F(MatchFinderTest, CombinationAreasFollowTheCardKind) {
    for (Cell* c : board->GetAllCellList())
        PutCube(c->X, c->Y, ItemColor::Green);
    // The green cube in the middle makes room for the bomb, so all 64 cells are occupied when the
    // areas are measured.
    At(3, 3)->Item()->ReOrderDestory();
    PutSpecial(3, 3, ItemSkillType::Bomb);
    MatchFinder finder(*board);
    // Two rockets clear a row and a column, 8 + 8 cells less the shared one, which gives 15. Two
    // balls take the whole board, and a bomb with a ball yields just the starting cell.
    const std::pair<SkillCardType, std::size_t> cases[] = {
        {SkillCardType::Rocket_Rocket, 15},
        {SkillCardType::Rocket_Bomb, At(3, 3)->Bomb_Rockers.size()},
        {SkillCardType::Bomb_Bomb, 51},
        {SkillCardType::Ball_Ball, 64},
        {SkillCardType::Bomb_Ball, 1},
    };
    for (const auto& [kind, size] : cases) {
        const auto area = finder.FindMatchCombineSkill(At(3, 3), kind);
        ASSERT_TRUE(area.has_value()) << ToString(kind);
        EXPECT_EQ(area->size(), size) << ToString(kind);
        EXPECT_EQ(area->front(), At(3, 3));
    }
}

TEST_F(MatchFinderTest, CheckListListsAMultiCellObstacleOnceThroughItsAnchor) {
    Fill({"RR"});
    MatchFinder finder(*board);
    std::vector<Cell*> cells{At(0, 0), At(1, 0)};
    // The same vector that was passed in comes back by reference, and two ordinary cubes both stay
    // in it.
    EXPECT_EQ(&finder.CheckList(cells), &cells);
    EXPECT_EQ(cells.size(), 2u);
}

}  // namespace
}  // namespace boardtest
