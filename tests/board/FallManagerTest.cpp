/*
 * Checks the controller that keeps the board full: items rise, fall and are refilled, and a board
 * without a move is reshuffled. Tests draw a board from letters, then either call one step (DoUps,
 * DoFalls, DoFills, ReOrder) and look at the links between items and cells, or set _isActive and
 * run frames until the board rests. The steps affect each other through the flags isFall, isFill
 * and isReOrder, which a rise clears for a while. Because an idle board without a move gets
 * reshuffled, most pictures include a pair or a special item when frames are to run.
 */
#include <map>
#include <memory>
#include <optional>

#include "BoardFixture.h"
#include "board/FallManager.h"
#include "board/FallTargets.h"
#include "board/LevelData.h"
#include "board/items/CombineItemBase.h"
#include "support/LogCapture.h"

namespace boardtest {
namespace {

// A board with a fall controller fed by a level's refill source. The controller is
// switched on only by tests that run frames; the others call its steps directly.
class FallTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the controller would be set up on a board that may not exist.
        if (HasFatalFailure()) return;
        levelData = std::make_unique<LevelData_Load>();
        falls = engine::GameObject::Create("FallManager")->AddComponent<FallManager>();
        // The board must exist before this call. The controller stays inactive, so frames run by a
        // test do nothing to the board until _isActive is set.
        falls->Init(board, levelData.get());
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        BoardTest::TearDown();
    }

    // Puts one item by its picture letter: the fixture's letters, plus L a rising
    // log, p a steel block whose record lets only non-cubes through (pass 1) and
    // X a bomb.
    Item* PutChar(int x, int y, char c) {
        switch (c) {
            case 'L':
                return Put(x, y,
                           {ItemType::RollingLog, ItemColor::None, ItemSkillType::None, false});
            case 'X':
                return Put(x, y,
                           {ItemType::SkillItem, ItemColor::None, ItemSkillType::Bomb, false});
            case 'p': {
                Item* item = Put(x, y, InfoOf('s'));
                if (!item) return nullptr;
                // The record is read, changed in one field and written back with the item's own
                // info, so 'p' differs from an ordinary steel block only in what it lets through.
                ItemProps props = item->GetItemProps();
                props.if_pass_through = 1;
                item->setItemType(item->GetItemInfo(), props);
                return item;
            }
            default:
                return Put(x, y, InfoOf(c));
        }
    }
    // The whole board from a picture; the first string is the top row (Y 7).
    void Picture(const std::vector<std::string>& rows) {
        // ASSERT macros need a function returning void, which is why the picture helpers return
        // nothing. A failure leaves only the helper and is recorded against the test.
        ASSERT_EQ(rows.size(), 8u);
        for (int row = 0; row < 8; ++row) {
            ASSERT_EQ(rows[row].size(), 8u);
            // Rows are written from the top and Y counts from the bottom, so rows[0] is Y 7 and
            // rows[7] is Y 0. Tests that edit a picture before placing it use the same 7 - y.
            const int y = 7 - row;
            for (int x = 0; x < 8; ++x) {
                const char c = rows[row][x];
                if (c == '.') continue;
                ASSERT_NE(PutChar(x, y, c), nullptr) << "cannot place '" << c << "'";
            }
        }
    }
    // Balloons everywhere but for a pair of green cubes at the foot of columns 6 and
    // 7 (so that the board has a move), then column 0 from the bottom up ('.' leaves
    // a cell empty).
    void ColumnOnBalloons(const std::string& bottomUp) {
        for (int x = 1; x < 8; ++x) {
            for (int y = 0; y < 8; ++y)
                ASSERT_NE(PutChar(x, y, y == 0 && x >= 6 ? 'G' : 'o'), nullptr);
        }
        // A string shorter than the column leaves the rows above it empty: "..R" puts a red cube
        // in row 2 and nothing anywhere else in column 0.
        for (int y = 0; y < static_cast<int>(bottomUp.size()); ++y) {
            if (bottomUp[y] == '.') continue;
            ASSERT_NE(PutChar(0, y, bottomUp[y]), nullptr);
        }
    }
    static std::vector<std::string> Checkerboard(char even, char odd) {
        std::vector<std::string> rows(8, std::string(8, even));
        for (int row = 0; row < 8; ++row) {
            for (int x = 0; x < 8; ++x) {
                // 7 - row is the cell's Y, so a cell gets the odd letter when X + Y is odd, and
                // [0, 0] always gets the even one. Cells that share a side differ in parity, so
                // equal letters never touch along a side.
                if ((x + 7 - row) % 2) rows[row][x] = odd;
            }
        }
        return rows;
    }

    float WorldY(int x, int y) const { return At(x, y)->transform()->position().y; }
    // Instance ids tell a replaced item from one that stayed, even when type and colour are the
    // same. An empty cell gives 0.
    std::uint64_t IdAt(int x, int y) const {
        const Item* item = At(x, y)->Item();
        return item ? item->GetInstanceID() : 0;
    }
    // Runs frames with the controller on until the board and every picture rest.
    void Settle(int maxFrames = 600) {
        // The controller is left on afterwards. At least one frame runs before the first check,
        // since a board whose items have not started to move yet would already pass as resting.
        falls->_isActive = true;
        for (int i = 0; i < maxFrames; ++i) {
            Step(1);
            if (AllAtRest()) return;
        }
        ADD_FAILURE() << "the board did not settle";
    }
    bool AllAtRest() const {
        for (Cell* c : board->GetAllCellList()) {
            const Item* item = c->Item();
            // Empty cells are skipped, so a board with gaps, or with no items at all, can count as
            // resting. A test that needs a full board has to count the items as well.
            if (!item) continue;
            const FallAnimation* mover = item->FallAnimation.get();
            if (mover && (mover->_isFalling || mover->_isUping)) return false;
            // Both checks are needed: the flags catch a move in progress, and the exact comparison
            // catches a picture that was left away from its cell with no move running.
            if (item->transform()->position() != c->transform()->position()) return false;
        }
        return true;
    }
    static std::size_t Warnings(std::string_view fragment) {
        return testsupport::LogCapture::CountContaining(engine::LogLevel::Warning, fragment);
    }

    std::unique_ptr<LevelData_Load> levelData;
    FallManager* falls = nullptr;
};

// ---- fall and rise targets -------------------------------------------------

struct TargetCase {
    const char* name;
    std::string column;  // column 0 from the bottom up
    int from;            // row of the item asked
    // Equal to from when the item has nowhere to go: the target is then its own cell, not null.
    int expected;        // row of its target
    friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class FallTargetTest : public FallTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(FallTargetTest, FallTargetFollowsThePassThroughRules) {
    const TargetCase& c = GetParam();
    ColumnOnBalloons(c.column);
    // Only the question is asked here and nothing moves, so the result depends on the column as
    // drawn.
    Cell* target = FallTargets::GetFallTarget(At(0, c.from));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->X, 0);
    EXPECT_EQ(target->Y, c.expected);
}

// A fall target is the first empty cell below, looking through items that let the faller pass.
// ".s.sR" from row 4 goes through the steel in row 3 and ends in row 2, without looking on to row
// 0. Cubes pass 'k' and 's', balloons pass 'k' and 'p', and 'o' stops both. If a blocker or the
// bottom comes before an empty cell, the item stays: in ".osR" the steel lets the cube through but
// the balloon under it does not.
INSTANTIATE_TEST_SUITE_P(Cases, FallTargetTest,
                         ::testing::Values(TargetCase{"EmptyBelow", "..R", 2, 1},
                                           TargetCase{"BottomRow", "R", 0, 0},
                                           TargetCase{"BlockedByACube", "GR", 1, 1},
                                           TargetCase{"CubeThroughSteel", ".sR", 2, 0},
                                           TargetCase{"CubeThroughBlankAndSteel", ".ksR", 3, 0},
                                           TargetCase{"OneGapAtATime", ".s.sR", 4, 2},
                                           TargetCase{"CubeStoppedByPassOne", ".pR", 2, 2},
                                           TargetCase{"RunEndsAtPassZero", ".osR", 3, 3},
                                           TargetCase{"RunWithoutGap", "GssR", 3, 3},
                                           TargetCase{"BalloonThroughBlank", ".ko", 2, 0},
                                           TargetCase{"BalloonThroughPassOne", ".po", 2, 0},
                                           TargetCase{"BalloonStoppedBySteel", ".so", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class UpTargetTest : public FallTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(UpTargetTest, UpTargetIsTheTopOfTheFreeRunAbove) {
    const TargetCase& c = GetParam();
    ColumnOnBalloons(c.column);
    Cell* target = FallTargets::GetUpTarget(At(0, c.from));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->X, 0);
    EXPECT_EQ(target->Y, c.expected);
}

// A rise takes the whole free run in one go, unlike a fall, which takes one gap at a time: "L...R"
// goes from row 0 straight to row 3, below the cube in row 4. The target depends on the cells
// above and not on the item asked, so a balloon in row 5 gets an answer too.
INSTANTIATE_TEST_SUITE_P(Cases, UpTargetTest,
                         ::testing::Values(TargetCase{"RunOfThree", "L...R", 0, 3},
                                           TargetCase{"ToTheTopRow", "sL......", 1, 7},
                                           TargetCase{"OneBelowTheTop", "oooooo.o", 5, 6},
                                           TargetCase{"Blocked", "LR", 0, 0},
                                           TargetCase{"TopRowItself", "sssssssL", 7, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- falls -----------------------------------------------------------------

TEST_F(FallTest, CubesAboveABlastedCellDropOneCellAndTheTopGetsANewCube) {
    ColumnOnBalloons("GGG.RBYG");
    std::vector<Item*> above;
    for (int y = 4; y < 8; ++y)
        above.push_back(At(0, y)->Item());
    const float topY = WorldY(0, 7);

    // One call has to move all four cubes. Row 4 drops into the gap at row 3 and thereby frees row
    // 4 for the cube in row 5, and so on up, which leaves the gap in row 7.
    falls->DoFalls();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(At(0, 3 + i)->Item(), above[i]) << "row " << 3 + i;
    EXPECT_EQ(At(0, 7)->Item(), nullptr);

    falls->DoFills();
    Item* fresh = At(0, 7)->Item();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetItemType(), ItemType::NormalColorCube);
    EXPECT_NE(fresh->GetItemColor(), ItemColor::None);
    // The cube now linked to row 6 still has its picture at the height of row 7, because no frame
    // has run. The new cube must start at least one unit above that, or the two pictures would
    // overlap.
    EXPECT_GE(fresh->transform()->position().y, topY + 1);

    Settle();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(At(0, 3 + i)->Item(), above[i]);
    EXPECT_EQ(At(0, 7)->Item(), fresh);
}

struct PassCase {
    const char* name;
    std::string column;
    int from;
    int landsAt;
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class PassThroughFallTest : public FallTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassThroughFallTest, AnItemFallsThroughWhatLetsItPassAndNoFurther) {
    const PassCase& c = GetParam();
    ColumnOnBalloons(c.column);
    Item* faller = At(0, c.from)->Item();
    // The item directly below the faller, which is either passed or blocks the fall. It must keep
    // its cell in both cases, since passing through does not swap the two.
    Item* blocker = At(0, c.from - 1)->Item();
    Settle();
    EXPECT_EQ(faller->Cell(), At(0, c.landsAt));
    EXPECT_EQ(faller->transform()->position(), At(0, c.landsAt)->transform()->position());
    EXPECT_EQ(blocker->Cell(), At(0, c.from - 1)) << "what it passes stays put";
}

INSTANTIATE_TEST_SUITE_P(Cases, PassThroughFallTest,
                         ::testing::Values(PassCase{"CubeThroughSteel", ".sRooooo", 2, 0},
                                           PassCase{"CubeThroughTwo", ".ksRoooo", 3, 0},
                                           PassCase{"CubeStaysOnPassOne", ".pRooooo", 2, 2},
                                           PassCase{"BalloonThroughBlank", ".kooooo", 2, 0},
                                           PassCase{"BalloonStaysOnSteel", ".sooooo", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refills ---------------------------------------------------------------

struct FillCase {
    const char* name;
    std::string column;     // column 0 from the bottom up
    // Empty when no cube may be made. The test then checks only the item count, and madeIn and
    // lift have no effect on the result.
    std::optional<int> at;  // row of the new cube's cell once it has been let fall
    int madeIn;             // row the new cube is made in
    float lift;             // its height above that row's cell
    float belowPictureY;    // when > 0: the picture of the item in row 6 stands this high
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class RefillTest : public FallTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RefillTest, NewCubesStartAboveTheirCellAndAboveThePictureBelow) {
    const FillCase& c = GetParam();
    ColumnOnBalloons(c.column);
    // Only the picture is moved; the item stays linked to row 6. This is the state of a cube that
    // has been given its cell but is still falling towards it.
    if (c.belowPictureY > 0) {
        Item* below = At(0, 6)->Item();
        ASSERT_NE(below, nullptr);
        below->transform()->SetPosition({0, c.belowPictureY, 0});
    }
    // New items are children of ItemsParent, so the growth in its child count is the number made,
    // wherever they ended up.
    const int before = static_cast<int>(board->ItemsParent->childCount());
    const float cellY = WorldY(0, c.madeIn);

    falls->DoFills();

    const int made = static_cast<int>(board->ItemsParent->childCount()) - before;
    if (!c.at) {
        EXPECT_EQ(made, 0);
        return;
    }
    ASSERT_EQ(made, 1) << "one new cube per top cell and frame";
    // The cell is looked up by at and the height by madeIn, because the two can differ: over a gap
    // the cube is made in row 7 and linked to row 6 within the same call, while its picture still
    // starts above row 7.
    Item* fresh = At(0, *c.at)->Item();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetItemType(), ItemType::NormalColorCube);
    const engine::Vector3 p = fresh->transform()->position();
    EXPECT_FLOAT_EQ(p.x, At(0, 0)->transform()->position().x);
    EXPECT_FLOAT_EQ(p.y, cellY + c.lift);
}

// Lift is measured from the cell in row madeIn. Row 7 stands at 21, so the falling case expects 21
// + (30 + 1 - 21) = 31, one unit above the picture at 30. The cases with a steel block on top
// start a walk downwards: "GGGGG.ks" passes 's' in row 7 and 'k' in row 6 and makes the cube in
// row 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefillTest,
    ::testing::Values(
        // An empty top cell over a resting cube: one unit above the top cell.
        FillCase{"OverARestingCube", "GGGGGGG.", 7, 7, 1, 0},
        // The cube below is still falling from high up: one unit above its picture.
        FillCase{"OverAFallingCube", "GGGGGGG.", 7, 7, 30 + 1 - 21, 30},
        // Nothing below: the new cube is let fall into row 6 at once.
        FillCase{"OverAGap", "GGGGGG..", 6, 7, 1, 0},
        // Under a top row that lets cubes pass, in the first free cell of the walk.
        FillCase{"UnderPassThrough", "GGGGGG.s", 6, 6, 1, 0},
        FillCase{"UnderTwoPassThrough", "GGGGG.ks", 5, 5, 1, 0},
        // The walk stops at anything else and never reaches row 0.
        FillCase{"WalkStopsAtABalloon", "GGGGG.os", std::nullopt, 5, 0, 0},
        FillCase{"WalkStopsAboveRowZero", ".sssssss", std::nullopt, 0, 0, 0},
        // A top item that lets nothing pass is left alone.
        FillCase{"TopHoldsABalloon", "GGGGGG.o", std::nullopt, 6, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallTest, WithoutLevelDataNothingIsMadeAndItIsLogged) {
    // Cleared after Init, which had set it. The refill has to notice this itself, leave the cell
    // empty and report it.
    falls->_levelData = nullptr;
    ColumnOnBalloons("GGGGGGG.");
    falls->DoFills();
    EXPECT_EQ(At(0, 7)->Item(), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "+++++"));
}

TEST_F(FallTest, AnEmptyBoardFillsUpAndComesToRest) {
    falls->_isActive = true;
    int frames = 0;
    // Both conditions are needed: an empty board counts as resting from the start, and 64 cubes
    // can all be linked while the last ones are still falling.
    while (frames < 2000 && !(CountOf(ItemType::NormalColorCube) == 64 && AllAtRest())) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(CountOf(ItemType::NormalColorCube), 64);
    EXPECT_TRUE(AllAtRest());
}

// ---- reshuffle -------------------------------------------------------------

std::map<ItemColor, int> ColourCounts(Board* board) {
    std::map<ItemColor, int> counts;
    for (Cell* c : board->GetAllCellList()) {
        if (c->Item() && c->Item()->GetItemType() == ItemType::NormalColorCube)
            ++counts[c->Item()->GetItemColor()];
    }
    return counts;
}

TEST_F(FallTest, ReshuffleDealsTheSameColoursOverTheSameCells) {
    std::vector<std::string> rows = Checkerboard('R', 'B');
    // The picture's first index is the row from the top, so these obstacles stand at [0, 7], [3,
    // 3] and [6, 1]. They leave 31 red and 30 blue cubes without a touching pair.
    rows[0][0] = 's';  // obstacles stay where they are
    rows[4][3] = 's';
    rows[6][6] = 'o';
    Picture(rows);
    ASSERT_TRUE(falls->CheckIsReOrder());
    const auto colours = ColourCounts(board);
    std::map<Cell*, std::uint64_t> before;
    // Ids are taken before the frame runs, because a reshuffle replaces the cubes and the old
    // pointers could not be used to compare afterwards.
    for (Cell* c : board->GetAllCellList())
        before[c] = IdAt(c->X, c->Y);

    falls->_isActive = true;
    // One frame has to be enough. With about thirty cubes of each colour, a random deal without
    // any touching pair is next to impossible.
    Step(1);

    EXPECT_EQ(ColourCounts(board), colours);
    for (Cell* c : board->GetAllCellList()) {
        const Item* item = c->Item();
        ASSERT_NE(item, nullptr) << c->ToString();
        // Reads the starting picture back to know what the cell held: cube cells must hold a new
        // cube already in place, other cells the very same item.
        const char was = rows[7 - c->Y][c->X];
        if (was == 'R' || was == 'B') {
            EXPECT_EQ(item->GetItemType(), ItemType::NormalColorCube);
            EXPECT_NE(item->GetInstanceID(), before[c]) << "each cube is dealt anew";
            EXPECT_EQ(item->transform()->position(), c->transform()->position()) << "no fall";
        } else {
            EXPECT_EQ(item->GetInstanceID(), before[c]) << "obstacle moved: " << c->ToString();
        }
    }
    EXPECT_FALSE(falls->CheckIsReOrder()) << "the new arrangement has a move";
    EXPECT_TRUE(falls->_isActive);
}

TEST_F(FallTest, ReshuffleDrawsFromTheGameRandomSource) {
    Picture(Checkerboard('G', 'Y'));
    // Colours are listed in the order of GetAllCellList. Each cell must hold an item, which is
    // true here because a reshuffle refills every cell it empties.
    auto arrangement = [this] {
        std::vector<ItemColor> out;
        for (Cell* c : board->GetAllCellList())
            out.push_back(c->Item()->GetItemColor());
        return out;
    };
    const std::vector<ItemColor> original = arrangement();

    engine::Random::InitState(99);
    falls->ReOrder();
    const std::vector<ItemColor> first = arrangement();
    // If the deal had left the colours as they were, the comparison at the end would hold even for
    // a reshuffle that does nothing.
    ASSERT_NE(first, original);

    // Deal the original board again and replay the same seed.
    for (Cell* c : board->GetAllCellList()) {
        c->Item()->ReOrderDestory();
        // The index assumes that GetAllCellList runs column by column from the bottom up: [2, 3]
        // is entry 2 * 8 + 3 = 19. The old cube is removed first because the new one needs a free
        // cell.
        PutCube(c->X, c->Y, original[static_cast<std::size_t>(c->X * 8 + c->Y)]);
    }
    // Seeded again only after the rebuild, so both deals start from the same random state and the
    // same board. Equal results then show that the deal draws from this source alone.
    engine::Random::InitState(99);
    falls->ReOrder();
    EXPECT_EQ(arrangement(), first);
}

struct NoReshuffleCase {
    const char* name;
    int x, y;
    char put;
    friend void PrintTo(const NoReshuffleCase& c, std::ostream* os) { *os << c.name; }
};

class NoReshuffleTest : public FallTest, public ::testing::WithParamInterface<NoReshuffleCase> {};

TEST_P(NoReshuffleTest, ABoardWithAMoveIsLeftAlone) {
    const NoReshuffleCase& c = GetParam();
    std::vector<std::string> rows = Checkerboard('R', 'B');
    // Both cases replace a blue cube, since X + Y is odd there. The red at [1, 0] then touches red
    // cubes at its sides, while the bomb counts as a move without any pair.
    rows[7 - c.y][c.x] = c.put;
    Picture(rows);
    std::vector<std::uint64_t> before;
    for (Cell* cell : board->GetAllCellList())
        before.push_back(IdAt(cell->X, cell->Y));

    EXPECT_FALSE(falls->CheckIsReOrder());
    falls->_isActive = true;
    // The board is full, so falls and refills have nothing to do, and a changed id could only come
    // from a reshuffle.
    Step(10);

    std::vector<std::uint64_t> after;
    for (Cell* cell : board->GetAllCellList())
        after.push_back(IdAt(cell->X, cell->Y));
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoReshuffleTest,
                         // [1, 0] red next to the red [0, 0]; a bomb anywhere.
                         ::testing::Values(NoReshuffleCase{"OnePair", 1, 0, 'R'},
                                           NoReshuffleCase{"OneSpecialItem", 4, 5, 'X'}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- reshuffle bound on boards that can never give a move -----------------

struct HopelessCase {
    const char* name;
    std::vector<std::string> rows;
    friend void PrintTo(const HopelessCase& c, std::ostream* os) { *os << c.name; }
};

class HopelessBoardTest : public FallTest, public ::testing::WithParamInterface<HopelessCase> {};

TEST_P(HopelessBoardTest, NoColourTwiceIsGivenUpAtOnceWithOneWarning) {
    Picture(GetParam().rows);
    std::vector<std::uint64_t> before;
    for (Cell* cell : board->GetAllCellList())
        before.push_back(IdAt(cell->X, cell->Y));

    falls->_isActive = true;
    Step(60);

    std::vector<std::uint64_t> after;
    for (Cell* cell : board->GetAllCellList())
        after.push_back(IdAt(cell->X, cell->Y));
    EXPECT_EQ(after, before) << "nothing was dealt";
    // Exactly one warning over 60 frames: the controller must remember that it gave up on this
    // board instead of checking and logging again each frame.
    EXPECT_EQ(Warnings("ReOrder"), 1u);
}

// A move needs two cubes of one colour side by side. With no cubes, or four cubes of four colours,
// no deal can ever give that, so not even one try is worthwhile.
INSTANTIATE_TEST_SUITE_P(
    Cases, HopelessBoardTest,
    ::testing::Values(HopelessCase{"OnlyObstacles",
                                   {"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo",
                                    "oooooooo", "oooooooo", "oooooooo"}},
                      HopelessCase{"FourCubesOfFourColours",
                                   {"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo",
                                    "oooooooo", "oooooooo", "RoGoBoYo"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallTest, AnArrangementThatNeverGivesAMoveIsTriedABoundedNumberOfTimes) {
    // Red cubes on every other cell, steel between: no two cubes can ever touch.
    Picture(Checkerboard('R', 's'));
    falls->_isActive = true;

    auto reshufflesOver = [this](int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            // [0, 0] holds a red cube and cubes are dealt anew each time, so its id changes with
            // each reshuffle. Frames are counted, so two deals within one frame would count as
            // one.
            const std::uint64_t was = IdAt(0, 0);
            Step(1);
            if (IdAt(0, 0) != was) ++n;
        }
        return n;
    };

    // This board has 32 cubes of one colour, so it is not given up at once like the boards above,
    // and only the limit on tries ends it.
    EXPECT_EQ(reshufflesOver(120), FallManager::kReOrderTriesPerBoard);
    EXPECT_EQ(Warnings("ReOrder"), 1u);
    EXPECT_EQ(CountOf(ItemType::NormalColorCube), 32);

    // A change of the board earns it another round of tries.
    At(1, 0)->Item()->ReOrderDestory();
    // A balloon in place of the steel block makes the board a different one but still keeps the
    // cubes apart, so the new round of tries must fail in the same way.
    PutChar(1, 0, 'o');
    EXPECT_EQ(reshufflesOver(120), FallManager::kReOrderTriesPerBoard);
    // The log is not cleared between the rounds, so the count is a total: one warning for each
    // time the controller gave up.
    EXPECT_EQ(Warnings("ReOrder"), 2u);
}

// ---- rises -----------------------------------------------------------------

struct RiseCase {
    const char* name;
    std::vector<std::pair<int, std::string>> columns;  // column x from the bottom up
    float pause;                                       // seconds of game time
    float timeScale;
    friend void PrintTo(const RiseCase& c, std::ostream* os) { *os << c.name; }
};

class RisePauseTest : public FallTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(RisePauseTest, ARisePausesFallsAndRefillsForRowsTimesAPerRowDelay) {
    const RiseCase& c = GetParam();
    // Balloons everywhere, a gap at the foot of column 7 to watch, and the logs.
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            char ch = 'o';
            for (const auto& [cx, column] : c.columns) {
                // A listed column is drawn from its string, with balloons above the end of it.
                // "oL..." puts the log in row 1 with rows 2 to 4 free, so it rises three rows and
                // stops under the balloon in row 5.
                if (cx == x) ch = y < static_cast<int>(column.size()) ? column[y] : 'o';
            }
            // Set last so that the gap wins over anything listed. The balloon in row 1 above it
            // can drop in only once falls are allowed, which makes [7, 0] the sign that the pause
            // is over.
            if (x == 7 && y == 0) ch = '.';
            if (ch == '.') continue;
            ASSERT_NE(PutChar(x, y, ch), nullptr);
        }
    }
    std::vector<Item*> logs;
    for (Cell* cell : board->GetAllCellList()) {
        if (cell->Item() && cell->Item()->GetItemType() == ItemType::RollingLog)
            logs.push_back(cell->Item());
    }
    ASSERT_FALSE(logs.empty());
    std::vector<Cell*> from;
    for (Item* log : logs)
        from.push_back(log->Cell());

    engine::Time::timeScale = c.timeScale;
    falls->_isActive = true;
    // The rise must switch the falls off within the frame it starts in. Otherwise the balloon
    // would drop into [7, 0] at once and the lower bound further down would fail.
    Step(1);
    const float risen = engine::Time::time;
    for (std::size_t i = 0; i < logs.size(); ++i)
        ASSERT_NE(logs[i]->Cell(), from[i]) << "log " << i << " did not rise";
    EXPECT_FALSE(falls->isFall);
    EXPECT_FALSE(falls->isFill);
    EXPECT_FALSE(falls->isReOrder);

    // The length of one frame in game time, 1/120 of a second at half speed. The pause is counted
    // in game time too, so 0.45 seconds take 27 frames at full speed and 54 at half speed.
    const float frame = kFrame * c.timeScale;
    // Negative means not seen yet; game time never is. The loop ends at the first frame in which
    // [7, 0] holds an item.
    float refilled = -1;
    for (int i = 0; i < 600 && refilled < 0; ++i) {
        Step(1);
        if (At(7, 0)->HasItem()) refilled = engine::Time::time;
    }
    ASSERT_GE(refilled, 0) << "the falls never resumed";
    EXPECT_GE(refilled - risen, c.pause - 1e-4f);
    // The pause must not end early, and may end up to two frames late because the controller can
    // act only when a frame runs. At 0.15 seconds a row, three rows give 0.45.
    EXPECT_LE(refilled - risen, c.pause + 2 * frame + 1e-4f);
    EXPECT_TRUE(falls->isFall && falls->isFill && falls->isReOrder);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "00000000000000"));
}

// With overlapping rises the one-row log is done after 0.15 seconds. If its end switched the falls
// back on, the balloon would drop 0.3 seconds too soon.
INSTANTIATE_TEST_SUITE_P(
    Cases, RisePauseTest,
    ::testing::Values(RiseCase{"OneRow", {{0, "L."}}, 0.15f, 1},
                      RiseCase{"ThreeRows", {{0, "oL..."}}, 0.45f, 1},
                      RiseCase{"ThreeRowsAtHalfSpeed", {{0, "oL..."}}, 0.45f, 0.5f},
                      // Two rises at once: the falls wait for the longer one.
                      RiseCase{"OverlappingRises", {{0, "L."}, {2, "oL..."}}, 0.45f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallTest, ALogRisingIntoTheTopRowIsMarkedToLeave) {
    ColumnOnBalloons("oooL....");
    Item* log = At(0, 3)->Item();
    falls->DoUps();
    EXPECT_EQ(log->Cell(), At(0, 7));
    EXPECT_TRUE(log->UpDestory);

    // Two cells are cleared, one for the log and one for it to rise into. The balloon in row 2
    // stops it there, so it comes to rest below the top row and must not be marked.
    At(2, 0)->Item()->ReOrderDestory();
    At(2, 1)->Item()->ReOrderDestory();
    Item* low = Put(2, 0, {ItemType::RollingLog, ItemColor::None, ItemSkillType::None, false});
    falls->DoUps();
    EXPECT_EQ(low->Cell(), At(2, 1));
    EXPECT_FALSE(low->UpDestory);
}

TEST_F(FallTest, AMultiCellLogRisesAsOneToTheRowItsLowestPartReaches) {
    ColumnOnBalloons("oooooooo");
    // Free above [2, 4] up to the top, above [3, 4] up to row 6.
    for (int y = 5; y < 8; ++y)
        At(2, y)->Item()->ReOrderDestory();
    for (int y = 5; y < 7; ++y)
        At(3, y)->Item()->ReOrderDestory();
    const ItemInfo info{ItemType::RollingLog2, ItemColor::None, ItemSkillType::None, true};
    for (int x : {2, 3})
        At(x, 4)->Item()->ReOrderDestory();
    Item* anchor = Put(2, 4, info);
    Item* part = Put(3, 4, info);
    ASSERT_NE(anchor, nullptr);
    ASSERT_NE(part, nullptr);
    // The two parts become one item, anchor first. The mark for leaving is then read from the
    // whole and not from its parts.
    CombineItemBase* whole = ItemFactory::CreateCombineItem(info, board->ItemsParent.get(),
                                                            std::vector<Item*>{anchor, part});
    ASSERT_NE(whole, nullptr);

    falls->DoUps();
    // The part in column 2 could reach row 7 and the one in column 3 only row 6. The smaller of
    // the two applies to both, or the log would be torn apart.
    EXPECT_EQ(anchor->Cell(), At(2, 6));
    EXPECT_EQ(part->Cell(), At(3, 6));
    EXPECT_FALSE(whole->UpDestory);
    EXPECT_FALSE(falls->isFall);

    // With the cell above its second part cleared it goes on to the top row.
    At(3, 7)->Item()->ReOrderDestory();
    // The first rise has switched the falls off, yet a rise called directly still works: the pause
    // holds back falls, refills and reshuffles, not rises.
    falls->DoUps();
    EXPECT_EQ(anchor->Cell(), At(2, 7));
    EXPECT_EQ(part->Cell(), At(3, 7));
    EXPECT_TRUE(whole->UpDestory);
}

// ---- pause -----------------------------------------------------------------

TEST_F(FallTest, NothingMovesWhileTheGameIsPaused) {
    ColumnOnBalloons("..R.....");
    Item* cube = At(0, 2)->Item();
    const engine::Vector3 at = cube->transform()->position();
    falls->_isActive = true;
    engine::Time::timeScale = 0;
    // The controller is on and has work to do, a cube above two empty cells and an empty top row,
    // so only the stopped time keeps the board still.
    Step(120);
    EXPECT_EQ(cube->Cell(), At(0, 2));
    EXPECT_EQ(cube->transform()->position(), at);
    EXPECT_EQ(At(0, 7)->Item(), nullptr) << "no refill while paused";

    engine::Time::timeScale = 1;
    Settle();
    // The cube falls one gap at a time, from row 2 to 1 and then to 0, so reaching the bottom
    // shows that the controller went on giving targets after the pause.
    EXPECT_EQ(cube->Cell(), At(0, 0));
}

}  // namespace
}  // namespace boardtest
