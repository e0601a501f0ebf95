/*
 * Pins the layout of the eight-by-eight board and the lists of cells that each cell holds once the
 * board is prepared. Lists are turned into coordinates before they are compared: as a vector where
 * the order counts, as a set where only the covered cells do. Two parameterised tests walk tables
 * of start cells, one for steps in a direction and one for the cells up to three steps away.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "BoardFixture.h"

namespace boardtest {
namespace {

using Pos = std::pair<int, int>;

// Keeps order and repeats, so comparing two results checks both. A null entry isn't expected.
std::vector<Pos> Positions(const std::vector<Cell*>& cells) {
    std::vector<Pos> out;
    for (const Cell* c : cells)
        out.emplace_back(c->X, c->Y);
    return out;
}

std::set<Pos> PositionSet(const std::vector<Cell*>& cells) {
    std::set<Pos> out;
    for (const Cell* c : cells)
        out.emplace(c->X, c->Y);
    return out;
}

bool HasDuplicates(const std::vector<Cell*>& cells) {
    // The set keeps each position once, so a repeated cell makes it smaller than the list.
    return PositionSet(cells).size() != cells.size();
}

TEST_F(BoardTest, PrepareBuildsSixtyFourNamedCellsSpacedByTheCellScale) {
    EXPECT_FLOAT_EQ(board->scaleCell, 3.0f);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            Cell* c = At(x, y);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->X, x);
            EXPECT_EQ(c->Y, y);
            EXPECT_EQ(c->Board, board);
            // Only the top row is marked as filling cells.
            EXPECT_EQ(c->IsFillingCell, y == 7);
            EXPECT_EQ(c->ToString(), "Cell " + std::to_string(x) + ":" + std::to_string(y));
            // Cells are one scale apart, so with scale 3 cell 2:5 sits at (6, 15).
            EXPECT_EQ(c->transform()->localPosition, engine::Vector3(3.0f * x, 3.0f * y, 0));
            EXPECT_EQ(c->transform()->localScale, engine::Vector3(3, 3, 3));
            EXPECT_EQ(c->transform()->parent(), board->CellsParent.get());
            ASSERT_NE(c->LabelText.get(), nullptr);
            EXPECT_EQ(c->LabelText->text, std::to_string(x) + ":" + std::to_string(y));
            // The label already has its text but stays switched off.
            EXPECT_FALSE(c->LabelText->enabled());
        }
    }
}

TEST_F(BoardTest, PrepareSizesTheFrameAndLogsTheCells) {
    engine::Log::Clear();
    // SetUp cleared the log after making its own board, so a second one is built to see what
    // Prepare writes.
    Board* other = MakeBoard();
    // The frame is 24.2 wide and 24.4 high. Its centre moves up by 0.1, half of the extra height.
    const float w = 3.0f * 8 + 0.2f;
    EXPECT_FLOAT_EQ(other->borderSpr->size.x, w);
    EXPECT_FLOAT_EQ(other->borderSpr->size.y, w + 0.2f);
    EXPECT_FLOAT_EQ(other->borderSpr->transform()->localPosition.y, 0.1f);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "celllllllll"));
}

TEST_F(BoardTest, WithoutAGameManagerCellsKeepScaleOne) {
    engine::Destroy(gm->gameObject());
    // Lets a frame pass so that the destruction takes effect; the check below confirms it before
    // the new board is made.
    Step(1);
    ASSERT_EQ(GameMgr::getInst(), nullptr);
    Board* other = MakeBoard();
    EXPECT_FLOAT_EQ(other->scaleCell, 1.0f);
    EXPECT_EQ(other->Cells[2][5]->transform()->localPosition, engine::Vector3(2, 5, 0));
}

TEST_F(BoardTest, WithoutACellTemplateTheBoardStaysEmptyAndSaysSo) {
    // Built by hand, because MakeBoard would give it a template. Prepare must then log an error
    // and leave the cells null.
    engine::GameObject* go = engine::GameObject::Create("Board2");
    auto* b = go->AddComponent<Board>();
    b->Prepare();
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "CellTemplate"));
    EXPECT_EQ(b->Cells[0][0], nullptr);
    EXPECT_TRUE(b->GetAllCellList().empty());
}

struct NeighbourCase {
    Pos from;
    Direction direction;
    // Steps along each axis. A straight direction uses only the number for its own axis.
    int xNum, yNum;
    bool exists;
    // Not read when exists is false.
    Pos to;
};

class NeighbourTest : public BoardTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourTest, FollowsTheDirectionTable) {
    const NeighbourCase& c = GetParam();
    Cell* got = board->GetNeighbourWithDirection(At(c.from.first, c.from.second), c.direction,
                                                 c.xNum, c.yNum);
    if (!c.exists) {
        EXPECT_EQ(got, nullptr);
        return;
    }
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(Pos(got->X, got->Y), c.to);
    // The cell forwards to its board.
    EXPECT_EQ(
        At(c.from.first, c.from.second)->GetNeighbourWithDirection(c.direction, c.xNum, c.yNum),
        got);
}

// The 9s sit where the number must be ignored: Up with 9 and 2 goes from 4:4 to 4:6. Diagonals use
// both, so DownRight with 1 and 2 gives 5:2, and None stays on the cell whatever the numbers. Up
// by 4 from row 4 would be row 8, so there is no cell.
INSTANTIATE_TEST_SUITE_P(
    Directions, NeighbourTest,
    ::testing::Values(NeighbourCase{{0, 0}, Direction::Left, 1, 1, false, {}},
                      NeighbourCase{{0, 0}, Direction::UpRight, 2, 3, true, {2, 3}},
                      NeighbourCase{{4, 4}, Direction::None, 5, 5, true, {4, 4}},
                      NeighbourCase{{4, 4}, Direction::Up, 9, 2, true, {4, 6}},
                      NeighbourCase{{4, 4}, Direction::Right, 3, 9, true, {7, 4}},
                      NeighbourCase{{4, 4}, Direction::DownRight, 1, 2, true, {5, 2}},
                      NeighbourCase{{4, 4}, Direction::Down, 9, 4, true, {4, 0}},
                      NeighbourCase{{4, 4}, Direction::DownLeft, 4, 4, true, {0, 0}},
                      NeighbourCase{{4, 4}, Direction::Left, 2, 9, true, {2, 4}},
                      NeighbourCase{{4, 4}, Direction::UpLeft, 1, 3, true, {3, 7}},
                      NeighbourCase{{4, 4}, Direction::Up, 1, 4, false, {}},
                      NeighbourCase{{7, 7}, Direction::UpRight, 1, 1, false, {}},
                      NeighbourCase{{7, 0}, Direction::DownRight, 0, 1, false, {}}));

TEST_F(BoardTest, ADirectionOutsideTheRangeIsAnErrorNamingDirection) {
    for (int bad : {-2, 8, 100}) {
        // Cleared on each pass, so every bad value has to log an error of its own.
        engine::Log::Clear();
        EXPECT_EQ(board->GetNeighbourWithDirection(At(3, 3), static_cast<Direction>(bad), 1, 1),
                  nullptr);
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "direction")) << bad;
    }
}

// The order is up, down, left, right, and Regions goes on with up-left, up-right, down-left,
// down-right. Cells off the board are left out, not stored as null, so the corner keeps only up,
// right and up-right.
TEST_F(BoardTest, CornerCellListsItsNeighboursAndRegionsInOrder) {
    EXPECT_EQ(Positions(At(0, 0)->Neighbours), (std::vector<Pos>{{0, 1}, {1, 0}}));
    EXPECT_EQ(Positions(At(0, 0)->Regions), (std::vector<Pos>{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(At(0, 0)->FirstCellBelow, nullptr);
    EXPECT_EQ(At(0, 0)->FirstCellUp, At(0, 1));
    EXPECT_EQ(At(7, 7)->FirstCellUp, nullptr);
    EXPECT_EQ(Positions(At(3, 3)->Neighbours), (std::vector<Pos>{{3, 4}, {3, 2}, {2, 3}, {4, 3}}));
    EXPECT_EQ(Positions(At(3, 3)->Regions),
              (std::vector<Pos>{{3, 4}, {3, 2}, {2, 3}, {4, 3}, {2, 4}, {4, 4}, {2, 2}, {4, 2}}));
}

TEST_F(BoardTest, ColumnRowAndBallListsCoverTheirCellsInOrder) {
    // The column runs from the bottom up and the row from left to right, and both include the cell
    // itself.
    Cell* c = At(2, 5);
    EXPECT_EQ(Positions(c->Comulns),
              (std::vector<Pos>{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}));
    EXPECT_EQ(Positions(c->Rows),
              (std::vector<Pos>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}));
    EXPECT_EQ(Positions(board->GetColumnCellList(c)), Positions(c->Comulns));
    EXPECT_EQ(Positions(board->GetRowCellList(c)), Positions(c->Rows));
    ASSERT_EQ(c->Ball_Balls.size(), 64u);
    // All cells are listed column by column, so cell x:y is at index x * 8 + y: index 1 is 0:1 and
    // index 8 is 1:0.
    EXPECT_EQ(Pos(c->Ball_Balls[1]->X, c->Ball_Balls[1]->Y), Pos(0, 1));
    EXPECT_EQ(Pos(c->Ball_Balls[8]->X, c->Ball_Balls[8]->Y), Pos(1, 0));
    EXPECT_EQ(Positions(board->GetAllCellList()), Positions(c->Ball_Balls));
}

TEST_F(BoardTest, EveryCellHasAFullCrossWithoutRepeats) {
    for (Cell* c : board->GetAllCellList()) {
        // Eight cells of the column and eight of the row, less the one they share, make 15. The
        // column comes first.
        ASSERT_EQ(c->Rocker_Rockers.size(), 15u) << c->ToString();
        EXPECT_FALSE(HasDuplicates(c->Rocker_Rockers));
        EXPECT_EQ(
            Positions(std::vector<Cell*>(c->Rocker_Rockers.begin(), c->Rocker_Rockers.begin() + 8)),
            Positions(c->Comulns));
        for (Cell* d : c->Rocker_Rockers)
            EXPECT_TRUE(d->X == c->X || d->Y == c->Y);
        EXPECT_FALSE(HasDuplicates(c->Bomb_Bombs));
        EXPECT_FALSE(HasDuplicates(c->Bomb_Rockers));
    }
}

TEST_F(BoardTest, BombBombsIsTheCrossPlusTheSevenSquare) {
    const std::vector<Cell*>& list = At(3, 3)->Bomb_Bombs;
    // The square reaches three cells each way from 3:3, which is columns and rows 0 to 6, or 49
    // cells. The cross adds only its two ends outside that, 7:3 and 3:7.
    EXPECT_EQ(list.size(), 51u);
    std::set<Pos> expected;
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 6; ++y)
            expected.emplace(x, y);
    expected.emplace(7, 3);
    expected.emplace(3, 7);
    EXPECT_EQ(PositionSet(list), expected);
    // The cross comes first.
    EXPECT_EQ(Positions(std::vector<Cell*>(list.begin(), list.begin() + 15)),
              Positions(At(3, 3)->Rocker_Rockers));
    // A corner keeps only the part of the square on the board: 15 + 3 * 3.
    EXPECT_EQ(At(0, 0)->Bomb_Bombs.size(), 24u);
}

TEST_F(BoardTest, BombRockersCoversThreeColumnsAndThreeRows) {
    // In the corner only two columns and two rows are on the board: 16 + 16 less the 4 cells where
    // they meet is 28.
    std::set<Pos> corner;
    for (int i = 0; i < 8; ++i) {
        corner.emplace(0, i);
        corner.emplace(1, i);
        corner.emplace(i, 0);
        corner.emplace(i, 1);
    }
    EXPECT_EQ(At(0, 0)->Bomb_Rockers.size(), 28u);
    EXPECT_EQ(PositionSet(At(0, 0)->Bomb_Rockers), corner);
    // Inside: three full columns and three full rows, 24 + 24 - 9.
    EXPECT_EQ(At(4, 3)->Bomb_Rockers.size(), 39u);
}

struct FarCellCase {
    Pos from;
    Pos up, down, left, right;  // (-1, -1) for none
};

class FarCellTest : public BoardTest, public ::testing::WithParamInterface<FarCellCase> {};

TEST_P(FarCellTest, TakesThreeStepsOrAsFarAsTheBoardGoes) {
    const FarCellCase& c = GetParam();
    const Cell* cell = At(c.from.first, c.from.second);
    // No cell has negative coordinates, so (-1, -1) can stand for null in the table.
    auto pos = [](const Cell* d) { return d ? Pos(d->X, d->Y) : Pos(-1, -1); };
    EXPECT_EQ(pos(cell->bomb_RockerUpCell), c.up);
    EXPECT_EQ(pos(cell->bomb_RockerDownCell), c.down);
    EXPECT_EQ(pos(cell->bomb_RockerLeftpCell), c.left);
    EXPECT_EQ(pos(cell->bomb_RockerRightCell), c.right);
}

// From 4:6 there is one step up to row 7, and the cell is that last one, not null. Null comes only
// when not even one step is possible, as upwards from 4:7. Downwards from 6:2 the walk ends at row
// 0 after two steps.
INSTANTIATE_TEST_SUITE_P(Edges, FarCellTest,
                         ::testing::Values(FarCellCase{{4, 6}, {4, 7}, {4, 3}, {1, 6}, {7, 6}},
                                           FarCellCase{{4, 7}, {-1, -1}, {4, 4}, {1, 7}, {7, 7}},
                                           FarCellCase{{0, 0}, {0, 3}, {-1, -1}, {-1, -1}, {3, 0}},
                                           FarCellCase{{6, 2}, {6, 5}, {6, 0}, {3, 2}, {7, 2}},
                                           FarCellCase{{3, 3}, {3, 6}, {3, 0}, {0, 3}, {6, 3}}));

TEST_F(BoardTest, EdgeQueriesSeeTheBoardRimAndBlanks) {
    // The first string is the upper row, so k lands above 0:0 and every other cell stays without
    // an item.
    Fill({"k.", ".."});  // a blank at [0, 1]
    EXPECT_TRUE(At(0, 0)->isEmptyType(Direction::Left));
    EXPECT_TRUE(At(0, 0)->isEmptyType(Direction::Up));
    // A neighbour that merely has no item doesn't count here; a blank or the edge of the board
    // does.
    EXPECT_FALSE(At(0, 0)->isEmptyType(Direction::Right));
    EXPECT_TRUE(At(0, 0)->isNullType(Direction::Left));
    EXPECT_TRUE(At(0, 0)->isNullType(Direction::Down));
    EXPECT_FALSE(At(0, 0)->isNullType(Direction::Up));
    // Down-left of the corner is off the board too, yet the answer for this diagonal is false.
    EXPECT_FALSE(At(0, 0)->isNullType(Direction::DownLeft));
    EXPECT_TRUE(At(7, 7)->isNullType(Direction::Right));
}

TEST_F(BoardTest, ColorListHoldsOnlyCubesOfThatColour) {
    // The lower-case r at 2:1 is a red balloon, so it must not be listed among the red cubes. The
    // start cell itself is listed, and the result runs column by column.
    Fill({"RBr.", "RRGR"});
    const std::vector<Cell*> reds = board->GetColorsCellList(At(0, 0), ItemColor::Red);
    EXPECT_EQ(Positions(reds), (std::vector<Pos>{{0, 0}, {0, 1}, {1, 0}, {3, 0}}));
    // Nothing from an empty cell.
    EXPECT_TRUE(board->GetColorsCellList(At(5, 5), ItemColor::Red).empty());
    // Fills the cell's own Colors list for the colour passed in, not for that of its cube: 0:0
    // holds a red cube, but only the green one at 2:0 is listed.
    At(0, 0)->updateColor(ItemColor::Green);
    EXPECT_EQ(Positions(At(0, 0)->Colors), (std::vector<Pos>{{2, 0}}));
}

}  // namespace
}  // namespace boardtest
