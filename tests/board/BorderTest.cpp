/*
 * Checks which border pieces a cell shows for a given set of neighbours, and how those neighbours
 * are read from a real board. The table cases draw a neighbourhood as text, Parse turns it into
 * the flags that ComputeBorderPieces takes, and the result is compared with bit masks built by
 * Bits. The last test skips the drawing and asks NeighbourhoodOf about cells of a filled board,
 * which covers the step that supplies those flags.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "board/GameBorder.h"

namespace boardtest {
namespace {

using CBT = CornerBorderType;
using IBT = InteriorBorderType;
using LBT = LineBorderType;
using OCBT = OutCornerBorderType;
using OLBT = OutLineBorderType;

template <class E>
std::uint32_t Bits(std::initializer_list<E> values) {
    // An enumerator of value n becomes bit n, so values 0 and 2 give 5. Values have to stay below
    // 32, the width of the mask.
    std::uint32_t bits = 0;
    for (E v : values)
        bits |= 1u << static_cast<std::uint32_t>(v);
    return bits;
}

struct BorderCase {
    const char* name;
    // The 3x3 neighbourhood, top row first: '#' a real cell, 'o' a hole, ' ' off the board.
    const char* rows[3];
    // The table fills this by position: line, corner, interior, outLine, outCorner. Bits returns a
    // plain integer whatever the enum, so entries in the wrong order would still compile.
    BorderPieces expected;
};

BorderNeighbourhood Parse(const BorderCase& c) {
    // A hole and a place off the board both count as open; only hole, top and bottom tell the two
    // apart.
    auto open = [&](int row, int col) { return c.rows[row][col] != '#'; };
    BorderNeighbourhood n;
    n.hole = c.rows[1][1] == 'o';
    n.UL = open(0, 0);
    n.U = open(0, 1);
    n.UR = open(0, 2);
    n.L = open(1, 0);
    n.R = open(1, 2);
    n.DL = open(2, 0);
    n.D = open(2, 1);
    n.DR = open(2, 2);
    // Set only when the whole row is off the board. In the top-left corner case the first row is
    // blank and sets top, while the blank left column merely opens UL, L and DL.
    n.top = std::string(c.rows[0]) == "   ";
    n.bottom = std::string(c.rows[2]) == "   ";
    return n;
}

class BorderRuleTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BorderRuleTest, ShowsThePiecesOfTheNeighbourhood) {
    const BorderCase& c = GetParam();
    const BorderPieces got = ComputeBorderPieces(Parse(c));
    EXPECT_EQ(got.line, c.expected.line) << c.name;
    EXPECT_EQ(got.corner, c.expected.corner) << c.name;
    EXPECT_EQ(got.interior, c.expected.interior) << c.name;
    EXPECT_EQ(got.outLine, c.expected.outLine) << c.name;
    EXPECT_EQ(got.outCorner, c.expected.outCorner) << c.name;
}

const std::uint32_t kAllInterior =
    Bits({IBT::IBT_LeftTop, IBT::IBT_LeftBottom, IBT::IBT_RightTop, IBT::IBT_RightBottom});

// In these cases a hole shows a corner piece only where both sides next to that corner are real
// cells: all four in mid-board, but just the lower two in the top row, which has nothing above it.
INSTANTIATE_TEST_SUITE_P(
    Neighbourhoods, BorderRuleTest,
    ::testing::Values(
        BorderCase{"middle of a full board", {"###", "###", "###"}, {0, 0, kAllInterior, 0, 0}},
        BorderCase{
            "top-left corner of the board",
            {"   ", " ##", " ##"},
            {Bits({LBT::LBT_TopRight, LBT::LBT_LeftBottom}), Bits({CBT::CBT_LeftTop}),
             Bits({IBT::IBT_LeftBottom, IBT::IBT_RightTop, IBT::IBT_RightBottom}),
             Bits({OLBT::OLBT_TopRight_W, OLBT::OLBT_LeftBottom}), Bits({OCBT::OCBT_LeftTop_W})}},
        BorderCase{
            "hole surrounded by real cells",
            {"###", "#o#", "###"},
            {0,
             Bits({CBT::CBT_LeftTop, CBT::CBT_LeftBottom, CBT::CBT_RightTop, CBT::CBT_RightBottom}),
             kAllInterior, 0,
             Bits({OCBT::OCBT_LeftTop_N, OCBT::OCBT_LeftBottom_N, OCBT::OCBT_RightTop_N,
                   OCBT::OCBT_RightBottom_N})}},
        BorderCase{"hole in the top row",
                   {"   ", "#o#", "###"},
                   {0, Bits({CBT::CBT_LeftBottom, CBT::CBT_RightBottom}), 0, 0,
                    Bits({OCBT::OCBT_LeftBottom_N, OCBT::OCBT_RightBottom_N})}},
        BorderCase{"real cell right of a hole",
                   {"###", "o##", "###"},
                   {0, 0, kAllInterior, Bits({OLBT::OLBT_LeftBottom}), 0}},
        BorderCase{"real cell below a hole, on the bottom row",
                   {"#o#", "###", "   "},
                   {Bits({LBT::LBT_BottomLeft, LBT::LBT_BottomRight}), 0, kAllInterior,
                    Bits({OLBT::OLBT_TopLeft_W, OLBT::OLBT_TopRight_W, OLBT::OLBT_BottomLeft_W,
                          OLBT::OLBT_BottomRight_W}),
                    0}}));

// The level start outlines the board one frame after the fill, with holes read from
// the Blank items.
TEST_F(BoardTest, NeighbourhoodReadsHolesAndTheBoardEdge) {
    Fill({"k.......", "........", "........", "........", "........", "........", "........",
          "........"});
    // The hole is 'k' at [0, 7]. Its neighbours above and to the left, DL included, are off the
    // board and read as open; the empty cells at R, D and DR read as closed.
    const BorderNeighbourhood corner = NeighbourhoodOf(*board->CellAt(0, 7));
    EXPECT_TRUE(corner.hole);
    EXPECT_TRUE(corner.top);
    EXPECT_TRUE(corner.U && corner.L && corner.UL && corner.DL);
    EXPECT_FALSE(corner.R || corner.D || corner.DR);
    const BorderNeighbourhood next = NeighbourhoodOf(*board->CellAt(1, 6));
    EXPECT_FALSE(next.hole) << "an empty cell is not a hole";
    EXPECT_TRUE(next.UL);
    EXPECT_FALSE(next.U || next.L || next.D);
}

}  // namespace
}  // namespace boardtest
