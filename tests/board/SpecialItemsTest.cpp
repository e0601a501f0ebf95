#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BoardFixture.h"
#include "board/BallEffect.h"
#include "board/FallManager.h"
#include "board/Level.h"
#include "board/LevelData.h"
#include "board/MatchFinder.h"
#include "board/SkillEffects.h"
#include "board/items/BallCubeItem.h"
#include "board/items/BombItem.h"
#include "board/items/RockerItem.h"
#include "engine/Sprite.h"

namespace boardtest {
namespace {

using Coord = std::pair<int, int>;
using CoordSet = std::set<Coord>;

// A game time reached on the frame clock: within one frame of the wanted moment.
constexpr double kOneFrame = 1.0 / 60 + 1e-4;

// Cells are X, Y pairs, with Y 0 the bottom row. A set drops repeats, so lines that cross can be
// joined without counting the shared cell twice.
CoordSet Column(int x) {
    CoordSet s;
    for (int y = 0; y < 8; ++y)
        s.insert({x, y});
    return s;
}
CoordSet Row(int y) {
    CoordSet s;
    for (int x = 0; x < 8; ++x)
        s.insert({x, y});
    return s;
}
// The square of side 2r+1 around (cx, cy), clipped to the board.
CoordSet Square(int cx, int cy, int r) {
    CoordSet s;
    // The loops may leave the board and the test inside drops those cells. Radius 1 around 0:0
    // keeps four cells of nine; radius 7 around 3:3 spans -4 to 10 on both axes and so yields all
    // 64.
    for (int x = cx - r; x <= cx + r; ++x) {
        for (int y = cy - r; y <= cy + r; ++y) {
            if (x >= 0 && x < 8 && y >= 0 && y < 8) s.insert({x, y});
        }
    }
    return s;
}
// Overlaps collapse: joining Column(3) and Row(3) gives 8 + 8 - 1 = 15 cells.
CoordSet Union(std::initializer_list<CoordSet> sets) {
    CoordSet s;
    for (const CoordSet& part : sets)
        s.insert(part.begin(), part.end());
    return s;
}
// Works on its own copy of the first set. A cell to remove that the set does not hold is simply
// ignored.
CoordSet Without(CoordSet s, const CoordSet& gone) {
    for (const Coord& c : gone)
        s.erase(c);
    return s;
}

// A board with a fall controller reached the way the game reaches it (through the
// level controller registered with the game manager), the special-item looks
// registered, and letters for the special items.
class SpecialItemsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        if (HasFatalFailure()) return;
        levelData = std::make_unique<LevelData_Load>();
        falls = engine::GameObject::Create("FallManager")->AddComponent<FallManager>();
        falls->Init(board, levelData.get());
        // Inactive, so that it never builds a level of its own.
        engine::GameObject* levelObject = engine::GameObject::Create("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<Level>();
        level->board = board;
        level->FallManager = falls;
        gm->level = level;
        falls->_isActive = true;
    }

    // The fixture's letters, plus: | column rocket, - row rocket, * bomb, @ red ball,
    // % blue ball, 0 ball without a colour (as level layouts place them), c crate.
    Item* PutChar(int x, int y, char c) {
        // Colour matters for the balls, where it picks the cubes to take or convert. Rockets,
        // bombs and the '0' ball keep None.
        auto special = [&](ItemSkillType kind, ItemColor color = ItemColor::None) {
            return Put(x, y, {ItemType::SkillItem, color, kind, false});
        };
        switch (c) {
            case '|':
                return special(ItemSkillType::RocketColum);
            case '-':
                return special(ItemSkillType::RocketRow);
            case '*':
                return special(ItemSkillType::Bomb);
            case '@':
                return special(ItemSkillType::BallCube, ItemColor::Red);
            case '%':
                return special(ItemSkillType::BallCube, ItemColor::Blue);
            case '0':
                return special(ItemSkillType::BallCube);
            case 'c':
                return Put(x, y, {ItemType::Plank, ItemColor::None, ItemSkillType::None, false});
            default:
                // Letters not listed here, such as the cubes and the hole 'k', get their meaning
                // from the fixture's InfoOf.
                return Put(x, y, InfoOf(c));
        }
    }
    // The whole board from a picture; the first string is the top row (Y 7).
    void Picture(const std::vector<std::string>& rows) {
        // The ASSERT macros return from the enclosing function without a value, so this helper has
        // to return void.
        ASSERT_EQ(rows.size(), 8u);
        for (int row = 0; row < 8; ++row) {
            ASSERT_EQ(rows[row].size(), 8u);
            for (int x = 0; x < 8; ++x) {
                // A dot skips the cell and leaves there whatever it already holds.
                if (rows[row][x] == '.') continue;
                // String index and Y run in opposite directions: the string at index 0 is Y 7 and
                // the one at index 3 is Y 4.
                ASSERT_NE(PutChar(x, 7 - row, rows[row][x]), nullptr) << rows[row][x];
            }
        }
    }

    // What every cell holds before a tap: the item and its hits still needed.
    struct Snapshot {
        // Holds a Ref rather than a bare pointer, because the item may be destroyed before
        // HitSince looks at it again. The number is clean_time at the moment of the snapshot.
        std::map<Coord, std::pair<engine::Ref<Item>, int>> items;
    };
    Snapshot Take() const {
        Snapshot s;
        for (Cell* c : board->GetAllCellList()) {
            // An empty cell gets no entry, so an item that arrives there later cannot be reported
            // as hit.
            if (Item* item = c->Item()) s.items[{c->X, c->Y}] = {item, item->clean_time};
        }
        return s;
    }
    // The cells whose item has been hit since the snapshot (destroyed or worn down).
    static CoordSet HitSince(const Snapshot& before) {
        CoordSet hit;
        for (const auto& [at, entry] : before.items) {
            const Item* item = entry.first.get();
            // An item counts as hit in three cases: it is gone, it is on its way out, or it
            // survives with fewer hits left. The last case covers a crate, which stays in its
            // cell. Results carry the cell from the snapshot, so an item that has moved since is
            // still reported at its old place.
            if (!item || item->gameObject()->IsDestroying() || item->clean_time < entry.second) {
                hit.insert(at);
            }
        }
        return hit;
    }
    // Leaving kind at None asks for every item of the type, whatever its kind.
    CoordSet CellsOf(ItemType type, ItemSkillType kind = ItemSkillType::None) const {
        CoordSet s;
        for (Cell* c : board->GetAllCellList()) {
            const Item* item = c->Item();
            if (item && item->GetItemType() == type &&
                (kind == ItemSkillType::None || item->GetItemSkillType() == kind)) {
                s.insert({c->X, c->Y});
            }
        }
        return s;
    }
    CoordSet CubesOf(ItemColor color) const {
        CoordSet s;
        for (Cell* c : board->GetAllCellList()) {
            const Item* item = c->Item();
            if (item && item->GetItemType() == ItemType::NormalColorCube &&
                item->GetItemColor() == color) {
                s.insert({c->X, c->Y});
            }
        }
        return s;
    }

    // Taps and notes the game time of the tap.
    void Tap(int x, int y) {
        tapTime = engine::Time::time;
        board->CellTapped(At(x, y));
    }
    double Since() const { return engine::Time::time - tapTime; }
    // Runs frames until `done` holds; the seconds since the tap then, or none.
    std::optional<double> RunUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            Step(1);
            if (done()) return Since();
        }
        return std::nullopt;
    }
    bool ResolutionOver() const { return gm->isCanTouch && falls->_isActive; }
    bool ResolutionOff() const { return !gm->isCanTouch && !falls->_isActive; }
    // Runs until the resolution is over, checking that touch and falls stay off on the
    // way; the seconds since the tap.
    std::optional<double> RunToEnd(int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!ResolutionOff()) {
                ADD_FAILURE() << "touch or falls came back early, at " << Since() << " s";
                return std::nullopt;
            }
            Step(1);
            if (ResolutionOver()) return Since();
        }
        return std::nullopt;
    }

    // Empties the board, with the falls off so that nothing refills it.
    void ClearBoard() {
        falls->_isActive = false;
        for (Cell* cell : board->GetAllCellList()) {
            if (Item* item = cell->Item()) item->ReOrderDestory();
        }
        Step(1);
    }

    // Counts live objects by exact name, skipping empty slots, objects being destroyed and
    // inactive ones. An effect that exists but is still switched off therefore counts as zero.
    static int Named(std::string_view name) {
        int n = 0;
        for (const auto& go : engine::Engine::Get().objects()) {
            if (go && !go->IsDestroying() && go->activeInHierarchy() && go->name == name) ++n;
        }
        return n;
    }

    std::unique_ptr<LevelData_Load> levelData;
    FallManager* falls = nullptr;
    Level* level = nullptr;
    float tapTime = 0;
};

// A board full of green, blue and yellow cubes, no two of a colour touching along a
// row; pieces are written over it.
std::vector<std::string> Background() {
    // Each row is the one above it shifted by one place, so equal colours meet on diagonals but
    // not along a row or a column. There is no red, so a test that needs red cubes places them and
    // knows their exact number.
    return {"GBYGBYGB", "YGBYGBYG", "BYGBYGBY", "GBYGBYGB",
            "YGBYGBYG", "BYGBYGBY", "GBYGBYGB", "YGBYGBYG"};
}
std::vector<std::string> With(std::vector<std::string> rows,
                              std::initializer_list<std::pair<Coord, char>> pieces) {
    // Later pieces overwrite earlier ones on the same cell. The cell 3:4 is character 3 of string
    // 7 - 4 = 3.
    for (const auto& [at, c] : pieces)
        rows[7 - at.second][at.first] = c;
    return rows;
}

// The combination a group makes, on real items.
class SpecialCombineKindTest : public SpecialItemsTest {};

// Fixes both the card type and the order behind it: balls come before bombs, bombs before rockets,
// and column rockets before row rockets. For "*-@*" the sorted group is "@**-", its first two are
// a ball and a bomb, and the result is Bomb_Ball, with the rest having no say. A lone item gives
// None.
TEST_F(SpecialCombineKindTest, TheFirstTwoKindsAfterSortingDecide) {
    struct Case {
        std::string kinds;  // letters placed along row 0 from X 0
        SkillCardType kind;
        std::string sorted;  // the letters in sorted order
    };
    const std::vector<Case> cases = {
        {"@%", SkillCardType::Ball_Ball, "@%"},
        {"*@", SkillCardType::Bomb_Ball, "@*"},
        {"-@", SkillCardType::Rocket_Ball, "@-"},
        {"@|", SkillCardType::Rocket_Ball, "@|"},
        {"**", SkillCardType::Bomb_Bomb, "**"},
        {"|*", SkillCardType::Rocket_Bomb, "*|"},
        {"|-", SkillCardType::Rocket_Rocket, "|-"},
        {"-|", SkillCardType::Rocket_Rocket, "|-"},
        {"|*-", SkillCardType::Rocket_Bomb, "*|-"},
        {"*-@*", SkillCardType::Bomb_Ball, "@**-"},
        {"*", SkillCardType::None, "*"},
    };
    auto letter = [](const Cell* c) {
        switch (c->Item()->GetItemSkillType()) {
            case ItemSkillType::RocketColum:
                return '|';
            case ItemSkillType::RocketRow:
                return '-';
            case ItemSkillType::Bomb:
                return '*';
            default:
                // What remains is a ball; red is '@' and any other colour reads as '%', which is
                // enough for the letters used in the table.
                return c->Item()->GetItemColor() == ItemColor::Red ? '@' : '%';
        }
    };
    for (const Case& c : cases) {
        // The previous case is cleared without running a frame, so the falls get no chance to
        // refill cells between cases.
        for (Cell* cell : board->GetAllCellList()) {
            if (Item* item = cell->Item()) item->ReOrderDestory();
        }
        std::vector<Cell*> group;
        for (int x = 0; x < static_cast<int>(c.kinds.size()); ++x) {
            ASSERT_NE(PutChar(x, 0, c.kinds[x]), nullptr);
            group.push_back(At(x, 0));
        }
        // The call also sorts the vector it is given. The loop below reads the same group
        // afterwards, so this line has to come first.
        EXPECT_EQ(Board::GetCombineSkillType(group), c.kind) << c.kinds;
        std::string sorted;
        for (const Cell* cell : group)
            sorted += letter(cell);
        EXPECT_EQ(sorted, c.sorted) << c.kinds;
    }
}

// One special item fired alone.
struct SingleCase {
    // Becomes part of the test's name, so it may hold letters, digits and underscores only and
    // must be unique within the suite.
    const char* name;
    std::vector<std::string> grid;
    Coord tap;
    CoordSet hit;
};
// GoogleTest finds this by argument type, which is why it stands in the namespace of the struct. A
// failing case then prints its name instead of raw bytes.
void PrintTo(const SingleCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialSingleTest : public SpecialItemsTest,
                          public ::testing::WithParamInterface<SingleCase> {};

// Runs one row of the table below: nothing may be hit by the tap itself, and the whole area must
// be hit in one and the same frame.
TEST_P(SpecialSingleTest, HitsItsAreaHalfASecondAfterTheTap) {
    const SingleCase& c = GetParam();
    Picture(c.grid);
    const Snapshot before = Take();
    Tap(c.tap.first, c.tap.second);
    EXPECT_TRUE(ResolutionOff());
    EXPECT_TRUE(HitSince(before).empty());

    // Stops at the first frame with any hit. Comparing the full area right there proves that the
    // hits come together and leaves the falls no frame in which to refill.
    const auto hitAt = RunUntil([&] { return !HitSince(before).empty(); });
    ASSERT_TRUE(hitAt.has_value());
    EXPECT_NEAR(*hitAt, Board::kSpecialHitDelay, kOneFrame);
    EXPECT_EQ(HitSince(before), c.hit);
    EXPECT_TRUE(ResolutionOver());
    // The card was dealt when the special item was made.
    EXPECT_TRUE(board->pendingCards.empty());
}

// The expected sets also state what is spared: the hole 'k' in the rocket's column, and the piece
// 'r' at 6:1, which the red ball must leave alone although the cubes written 'R' go. A special
// item belongs to its own area, so the tapped cell is in every set.
INSTANTIATE_TEST_SUITE_P(
    Areas, SpecialSingleTest,
    ::testing::Values(
        SingleCase{"ColumnRocketTakesItsWholeColumn",
                   With(Background(), {{{3, 4}, '|'}}),
                   {3, 4},
                   Column(3)},
        SingleCase{"ColumnRocketSparesAHole",
                   With(Background(), {{{3, 4}, '|'}, {{3, 1}, 'k'}}),
                   {3, 4},
                   Without(Column(3), {{3, 1}})},
        SingleCase{
            "RowRocketTakesItsWholeRow", With(Background(), {{{5, 2}, '-'}}), {5, 2}, Row(2)},
        SingleCase{
            "BombInACornerTakesFour", With(Background(), {{{0, 0}, '*'}}), {0, 0}, Square(0, 0, 1)},
        SingleCase{"BombInTheMiddleTakesNine",
                   With(Background(), {{{4, 4}, '*'}}),
                   {4, 4},
                   Square(4, 4, 1)},
        SingleCase{
            "RedBallTakesEveryRedCube",
            With(Background(),
                 {{{2, 2}, '@'}, {{0, 7}, 'R'}, {{5, 5}, 'R'}, {{7, 0}, 'R'}, {{6, 1}, 'r'}}),
            {2, 2},
            CoordSet{{2, 2}, {0, 7}, {5, 5}, {7, 0}}},
        SingleCase{"BallWithoutColourTakesItselfOnly",
                   With(Background(), {{{2, 2}, '0'}}),
                   {2, 2},
                   CoordSet{{2, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two or more touching special items fired as one blast.
struct CombinationCase {
    const char* name;
    std::vector<std::string> grid;
    Coord tap;
    SkillCardType card;
    CoordSet hit;
};
void PrintTo(const CombinationCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialCombinationTest : public SpecialItemsTest,
                               public ::testing::WithParamInterface<CombinationCase> {};

// The card is due during the tap, while the hits wait for two delays in a row: first the combined
// look, then the same hit delay a single item has.
TEST_P(SpecialCombinationTest, DealsTheCardAtOnceAndHitsTheAreaAfterTheLook) {
    const CombinationCase& c = GetParam();
    Picture(c.grid);
    const Snapshot before = Take();
    Tap(c.tap.first, c.tap.second);
    ASSERT_EQ(board->pendingCards.size(), 1u);
    EXPECT_EQ(board->pendingCards[0].type, c.card);
    // A plain blast carries no extra card data; the conversion tests further down expect it to be
    // filled.
    EXPECT_FALSE(board->pendingCards[0].info.has_value());
    // The other members start gathering into the tapped cell at once.
    MatchFinder finder(*board);
    // Asks the finder again for the group the tap used. This works right after the tap because the
    // members are still assigned to their cells and no frame has run.
    for (Cell* member : finder.FindCellCombinSkillsMatch(At(c.tap.first, c.tap.second))) {
        if (member == At(c.tap.first, c.tap.second)) continue;
        EXPECT_TRUE(member->Item()->isMove) << member->ToString();
    }

    // Waiting for any hit, as the single-item test does, would stop too early here.
    const auto blastAt = RunUntil([&] {
        // Members reaching the tapped item are consumed on the way; the blast is the
        // moment the tapped item itself is hit.
        return At(c.tap.first, c.tap.second)->Item() == nullptr;
    });
    ASSERT_TRUE(blastAt.has_value());
    EXPECT_NEAR(*blastAt, Board::kCombineLookDelay + Board::kSpecialHitDelay, kOneFrame);
    EXPECT_EQ(HitSince(before), c.hit);
    EXPECT_TRUE(ResolutionOver());
    EXPECT_EQ(CountOf(ItemType::SkillItem), 0);
}

// The areas grow with the kinds. Two rockets take 15 cells. A rocket and a bomb take three columns
// and three rows, 24 + 24 - 9 = 39. Two bombs take a 7 by 7 square over X and Y 0 to 6, plus 3:7
// and 7:3 from the cross, which makes 51. Two balls take 64 less the hole, 63, with the crate at
// 1:1 counted because it loses a hit.
INSTANTIATE_TEST_SUITE_P(
    Areas, SpecialCombinationTest,
    ::testing::Values(
        CombinationCase{"TwoRocketsTakeTheCross",
                        With(Background(), {{{3, 3}, '|'}, {{4, 3}, '-'}}),
                        {3, 3},
                        SkillCardType::Rocket_Rocket,
                        Union({Column(3), Row(3)})},
        CombinationCase{"RocketAndBombTakeThreeRowsAndThreeColumns",
                        With(Background(), {{{3, 3}, '*'}, {{3, 4}, '-'}}),
                        {3, 3},
                        SkillCardType::Rocket_Bomb,
                        Union({Column(2), Column(3), Column(4), Row(2), Row(3), Row(4)})},
        CombinationCase{"TwoBombsTakeTheBigSquareAndTheCross",
                        With(Background(), {{{3, 3}, '*'}, {{4, 3}, '*'}}),
                        {3, 3},
                        SkillCardType::Bomb_Bomb,
                        Union({Square(3, 3, 3), Column(3), Row(3)})},
        CombinationCase{
            "TwoBallsTakeTheWholeBoardButHoles",
            With(Background(), {{{3, 3}, '@'}, {{3, 4}, '%'}, {{6, 6}, 'k'}, {{1, 1}, 'c'}}),
            {3, 3},
            SkillCardType::Ball_Ball,
            Without(Union({Square(3, 3, 7)}), {{6, 6}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialItemsTest, AGroupOfThreeIsResolvedByItsTwoLowestKindsAndWhollyConsumed) {
    // Tapped on a rocket: sorted the group is bomb, rocket, rocket.
    Picture(With(Background(), {{{2, 5}, '-'}, {{3, 5}, '|'}, {{3, 4}, '*'}}));
    // The tap lands on a rocket although the bomb sorts first, so the test can tell the tapped
    // cell from the leading member of the group.
    Tap(2, 5);
    ASSERT_EQ(board->pendingCards.size(), 1u);
    EXPECT_EQ(board->pendingCards[0].type, SkillCardType::Rocket_Bomb);
    // Taken after the tap but before any frame, so all three members are still on their cells and
    // are recorded.
    const Snapshot before = Take();
    ASSERT_TRUE(RunToEnd().has_value());
    EXPECT_EQ(CountOf(ItemType::SkillItem), 0);
    // Quest counts cover the consumed members too: one bomb and both rockets.
    EXPECT_EQ(gm->questGoalCounts[AcitvityGoalType::Bomb], 1);
    EXPECT_EQ(gm->questGoalCounts[AcitvityGoalType::Rocker], 2);
    // The area lies around the tapped cell, not around the bomb.
    EXPECT_EQ(HitSince(before), Union({Column(1), Column(2), Column(3), Row(4), Row(5), Row(6)}));
}

TEST_F(SpecialItemsTest, ASpecialItemInsideAnotherOnesAreaIsDestroyedWithoutFiring) {
    // The rocket takes column 3; the bomb at 3:6 does not touch it and is only hit.
    Picture(With(Background(), {{{3, 1}, '|'}, {{3, 6}, '*'}}));
    auto* bomb = dynamic_cast<BombItem*>(At(3, 6)->Item());
    ASSERT_NE(bomb, nullptr);
    engine::Ref<engine::GameObject> blast = bomb->bombEffect;
    const Snapshot before = Take();
    Tap(3, 1);
    bool bombFired = false;
    const auto end = RunUntil([&] {
        if (blast && blast->activeSelf()) bombFired = true;
        return ResolutionOver();
    });
    ASSERT_TRUE(end.has_value());
    EXPECT_FALSE(bombFired);
    EXPECT_EQ(HitSince(before), Column(3));
    EXPECT_EQ(gm->questGoalCounts[AcitvityGoalType::Bomb], 1);
    // Nothing fires later either: no hits are left to come (the falls are kept off so
    // that nothing refills or reshuffles the board meanwhile).
    falls->_isActive = false;
    Step(60);
    EXPECT_EQ(HitSince(before), Column(3));
}

// A colour ball with a bomb or a rocket: the cubes of the ball's colour are converted.
struct ConversionCase {
    const char* name;
    char other;  // the special item touching the ball
    // Chooses which of the two touching items is tapped. The card and the conversion must be the
    // same either way, but the quest count of the ball differs.
    bool tapBall;
    SkillCardType card;
};
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialConversionTest : public SpecialItemsTest,
                              public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(SpecialConversionTest, TurnsTheBallsColourIntoOneKindAndFiresThemInTurn) {
    const ConversionCase& c = GetParam();
    // Five red cubes in five rows and five columns, none next to another: no converted
    // item's area reaches another one.
    const CoordSet reds{{0, 0}, {2, 5}, {5, 1}, {6, 6}, {7, 3}};
    std::vector<std::string> grid = With(Background(), {{{3, 3}, '@'}, {{4, 3}, c.other}});
    for (const Coord& r : reds)
        grid = With(grid, {{r, 'R'}});
    Picture(grid);
    const Coord tap = c.tapBall ? Coord{3, 3} : Coord{4, 3};
    engine::Ref<engine::GameObject> tapped = At(tap.first, tap.second)->Item()->gameObject();
    Tap(tap.first, tap.second);

    ASSERT_EQ(board->pendingCards.size(), 1u);
    EXPECT_EQ(board->pendingCards[0].type, c.card);
    ASSERT_TRUE(board->pendingCards[0].info.has_value());
    EXPECT_EQ(board->pendingCards[0].info->effectNum, 5);
    EXPECT_EQ(board->pendingCards[0].info->ballEffectColor, ItemColor::Red);

    // Beams from the tapped cell to every red cube.
    const auto beamsAt = RunUntil([&] { return Named("BallEffect") > 0; });
    ASSERT_TRUE(beamsAt.has_value());
    EXPECT_NEAR(*beamsAt, Board::kCombineLookDelay, kOneFrame);
    EXPECT_EQ(Named("BallEffect"), 5);

    const auto convertedAt = RunUntil([&] { return CubesOf(ItemColor::Red).empty(); });
    ASSERT_TRUE(convertedAt.has_value());
    EXPECT_NEAR(*convertedAt, Board::kCombineLookDelay + Board::kConversionDelay, kOneFrame);
    EXPECT_FALSE(tapped) << "the tapped item goes when the cubes turn";
    const CoordSet converted = CellsOf(ItemType::SkillItem);
    EXPECT_EQ(converted, reds);
    std::set<ItemSkillType> kinds;
    for (const Coord& r : reds)
        kinds.insert(At(r.first, r.second)->Item()->GetItemSkillType());
    ASSERT_EQ(kinds.size(), 1u) << "all converted items are of one kind";
    if (c.card == SkillCardType::Bomb_Ball) {
        EXPECT_EQ(*kinds.begin(), ItemSkillType::Bomb);
    } else {
        EXPECT_TRUE(*kinds.begin() == ItemSkillType::RocketColum ||
                    *kinds.begin() == ItemSkillType::RocketRow);
    }

    // Each converted item fires in list order (X outer, Y inner) 0.02 s after the one
    // before, and each hits 0.5 s after it fired.
    std::vector<Coord> order(reds.begin(), reds.end());
    std::map<Coord, engine::Ref<Item>> items;
    for (const Coord& r : order)
        items[r] = At(r.first, r.second)->Item();
    auto firedNow = [&](const Coord& r) {
        Item* item = items[r].get();
        if (!item || item->gameObject()->IsDestroying()) return false;
        if (auto* bomb = dynamic_cast<BombItem*>(item)) {
            return bomb->bombEffect && bomb->bombEffect->activeSelf();
        }
        return dynamic_cast<RockerItem*>(item)->isMove;
    };
    std::map<Coord, double> firedAt;
    std::map<Coord, double> hitAt;
    for (const Coord& r : order) {
        if (firedNow(r)) firedAt[r] = Since();
    }
    for (int frame = 0; frame < 120 && hitAt.size() < order.size(); ++frame) {
        EXPECT_TRUE(ResolutionOff()) << "touch or falls back before the last hit, at " << Since();
        Step(1);
        for (const Coord& r : order) {
            if (!firedAt.count(r) && firedNow(r)) firedAt[r] = Since();
            if (!hitAt.count(r) && !At(r.first, r.second)->HasItem()) hitAt[r] = Since();
        }
    }
    ASSERT_EQ(firedAt.size(), order.size());
    ASSERT_EQ(hitAt.size(), order.size());
    const double conversion = Board::kCombineLookDelay + Board::kConversionDelay;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Coord& r = order[k];
        EXPECT_NEAR(firedAt[r], conversion + Board::kConvertedFireInterval * k, kOneFrame) << k;
        EXPECT_NEAR(hitAt[r] - firedAt[r], Board::kSpecialHitDelay, kOneFrame) << k;
    }
    // Touch and the falls come back with the last hit.
    EXPECT_TRUE(ResolutionOver());
    EXPECT_EQ(CountOf(ItemType::SkillItem), 0);
    // The tapped item goes uncounted; a gathered ball counts as any destroyed ball.
    EXPECT_EQ(gm->questGoalCounts[AcitvityGoalType::Ball], c.tapBall ? 0 : 1);
    EXPECT_EQ(gm->questGoalCounts[AcitvityGoalType::Red], 0) << "converted cubes are not counted";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialConversionTest,
    ::testing::Values(
        ConversionCase{"BombTappedOnTheBall", '*', true, SkillCardType::Bomb_Ball},
        ConversionCase{"BombTappedOnTheBomb", '*', false, SkillCardType::Bomb_Ball},
        ConversionCase{"RocketTappedOnTheBall", '-', true, SkillCardType::Rocket_Ball},
        ConversionCase{"RocketTappedOnTheRocket", '-', false, SkillCardType::Rocket_Ball}),
    [](const auto& info) { return std::string(info.param.name); });

// One draw serves the whole group. Each round must show a single direction, while all rounds
// together must show both.
TEST_F(SpecialItemsTest, ConvertedRocketsShareOneDirectionDrawnAtRandom) {
    std::set<ItemSkillType> seen;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (bool tapBall : {true, false}) {
            ClearBoard();
            // ClearBoard left the falls off. No Frames call stands between this line and the tap,
            // so the board is drawn before they can act.
            falls->_isActive = true;
            // Seeded after the clearing, so what earlier rounds drew does not carry over and each
            // round depends on its own seed.
            engine::Random::InitState(seed);
            Picture(
                With(Background(),
                     {{{3, 3}, '@'}, {{4, 3}, '|'}, {{0, 0}, 'R'}, {{5, 6}, 'R'}, {{7, 1}, 'R'}}));
            Tap(tapBall ? 3 : 4, 3);
            ASSERT_TRUE(RunUntil([&] { return CubesOf(ItemColor::Red).empty(); }).has_value());
            std::set<ItemSkillType> kinds;
            for (Coord r : {Coord{0, 0}, Coord{5, 6}, Coord{7, 1}}) {
                kinds.insert(At(r.first, r.second)->Item()->GetItemSkillType());
            }
            EXPECT_EQ(kinds.size(), 1u) << "seed " << seed;
            seen.insert(kinds.begin(), kinds.end());
            // Lets the resolution finish, so that touch and falls are both back before the next
            // round clears the board.
            ASSERT_TRUE(RunToEnd().has_value());
        }
    }
    // Sixteen rounds, eight seeds with two taps each, must have produced both directions.
    EXPECT_EQ(seen,
              (std::set<ItemSkillType>{ItemSkillType::RocketColum, ItemSkillType::RocketRow}));
}

// A conversion that finds no cube of the ball's colour converts nothing, still
// consumes the group and deals the card, and ends with touch and the falls back.
struct EmptyConversionCase {
    const char* name;
    char ball;
    ItemColor color;
};
void PrintTo(const EmptyConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialEmptyConversionTest : public SpecialItemsTest,
                                   public ::testing::WithParamInterface<EmptyConversionCase> {};

// Covers the case with nothing to fire. The card data is still present but reports zero cubes,
// with the ball's own colour, which is None for a layout ball.
TEST_P(SpecialEmptyConversionTest, ConsumesTheGroupAndGivesTouchBack) {
    const EmptyConversionCase& c = GetParam();
    // No red cube on the background; the ball touches a bomb.
    Picture(With(Background(), {{{3, 3}, c.ball}, {{4, 3}, '*'}}));
    const Snapshot before = Take();
    Tap(4, 3);
    ASSERT_EQ(board->pendingCards.size(), 1u);
    EXPECT_EQ(board->pendingCards[0].type, SkillCardType::Bomb_Ball);
    ASSERT_TRUE(board->pendingCards[0].info.has_value());
    EXPECT_EQ(board->pendingCards[0].info->effectNum, 0);
    EXPECT_EQ(board->pendingCards[0].info->ballEffectColor, c.color);

    const auto end = RunToEnd();
    ASSERT_TRUE(end.has_value());
    // With no converted item there is no last hit to end the resolution, so touch and falls are
    // expected after the falls delay, counted from the moment of conversion.
    EXPECT_NEAR(*end,
                Board::kCombineLookDelay + Board::kConversionDelay + Board::kConversionFallsDelay,
                kOneFrame);
    EXPECT_EQ(CountOf(ItemType::SkillItem), 0);
    EXPECT_EQ(HitSince(before), (CoordSet{{3, 3}, {4, 3}})) << "only the group itself goes";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(Named("BallEffect"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Balls, SpecialEmptyConversionTest,
    ::testing::Values(EmptyConversionCase{"RedBallWithoutRedCubes", '@', ItemColor::Red},
                      EmptyConversionCase{"LayoutBallWithoutColour", '0', ItemColor::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards against a timer left over from one resolution ending the next one early.
TEST_F(SpecialItemsTest, ASpecialTappedRightAfterAConversionKeepsTheFallsOffUntilItEnds) {
    Picture(With(Background(), {{{3, 3}, '@'},
                                {{4, 3}, '*'},
                                {{0, 0}, 'R'},
                                {{7, 0}, 'R'},
                                {{6, 7}, '|'},
                                {{7, 7}, '-'}}));
    Tap(3, 3);
    const auto back = RunToEnd();
    ASSERT_TRUE(back.has_value());
    // The conversion's own fall restart (a second after its last firing) is still due.
    const double conversionFalls = Board::kCombineLookDelay + Board::kConversionDelay +
                                   2 * Board::kConvertedFireInterval + Board::kConversionFallsDelay;
    // Makes sure the case is really being tested. Counted from the conversion, two bombs finish
    // with a hit at 0.02 + 0.5 = 0.52 s, before the restart at 0.04 s plus the falls delay. If the
    // restart had already happened, the second tap would prove nothing.
    ASSERT_LT(*back, conversionFalls);
    // Follows without a frame in between, so the two rockets are still where they were drawn. They
    // stand in the top row, out of reach of the bombs made at 0:0 and 7:0.
    Tap(6, 7);
    const auto end = RunToEnd();
    ASSERT_TRUE(end.has_value()) << "the falls came back in the middle of the second resolution";
    EXPECT_NEAR(*end, Board::kCombineLookDelay + Board::kSpecialHitDelay, kOneFrame);
}

TEST_F(SpecialItemsTest, AFiredRocketSplitsAndItsHalvesFlyApart) {
    Picture(With(Background(), {{{3, 4}, '|'}}));
    auto* rocket = dynamic_cast<RockerItem*>(At(3, 4)->Item());
    ASSERT_NE(rocket, nullptr);
    Tap(3, 4);
    ASSERT_TRUE(rocket->isMove);
    ASSERT_NE(rocket->Effect1.get(), nullptr);
    EXPECT_TRUE(rocket->Effect1->activeInHierarchy());
    ASSERT_NE(rocket->spr.get(), nullptr);
    EXPECT_TRUE(rocket->spr->enabled());
    EXPECT_TRUE(rocket->spr->sprite.empty());
    EXPECT_TRUE(rocket->Picture->sprite.empty());
    engine::Transform* second = rocket->spr->transform();
    ASSERT_GT(second->childCount(), 0);
    EXPECT_TRUE(second->GetChild(0)->gameObject()->activeSelf());

    const engine::Vector3 start = rocket->transform()->position();
    Step(10);
    const engine::Vector3 up = rocket->Picture->transform()->position();
    const engine::Vector3 down = second->position();
    EXPECT_NEAR(up.y - start.y, 10 * RockerItem::kHalfStep, 1e-3);
    EXPECT_NEAR(start.y - down.y, 10 * RockerItem::kHalfStep, 1e-3);
    EXPECT_NEAR(up.x, start.x, 1e-4);
    // The flight effect points the way its half flies.
    EXPECT_NEAR(rocket->Effect1->transform()->up().y, 1, 1e-4);
    EXPECT_NEAR(second->GetChild(0)->up().y, -1, 1e-4);
}

TEST_F(SpecialItemsTest, ARowRocketsHalvesLeaveTheBoardAndAreCounted) {
    Picture(With(Background(), {{{6, 2}, '-'}}));
    auto* rocket = dynamic_cast<RockerItem*>(At(6, 2)->Item());
    ASSERT_NE(rocket, nullptr);
    Tap(6, 2);
    // The right half is out past the board's edge first (the board ends 1.5 cells to
    // the right, 3 units a cell here).
    Step(24);
    EXPECT_EQ(rocket->disNum, 1);
    EXPECT_FALSE(rocket->spr->gameObject()->activeSelf());
    EXPECT_TRUE(rocket->Picture->gameObject()->activeSelf());
    EXPECT_NEAR(rocket->Effect1->transform()->up().x, -1, 1e-4) << "the left half points left";
}

TEST_F(SpecialItemsTest, AFiredBombSwellsItsBlast) {
    Picture(With(Background(), {{{4, 4}, '*'}}));
    auto* bomb = dynamic_cast<BombItem*>(At(4, 4)->Item());
    ASSERT_NE(bomb, nullptr);
    engine::GameObject* blast = bomb->bombEffect.get();
    ASSERT_NE(blast, nullptr);
    Tap(4, 4);
    EXPECT_TRUE(blast->activeSelf());
    Step(15);
    const float half = blast->transform()->localScale.x;
    EXPECT_GT(half, 1.2f);
    EXPECT_LT(half, BombItem::kSwellScale);
    Step(14);
    EXPECT_GT(blast->transform()->localScale.x, half);
    // The bomb's hit leaves sparks on the board that outlive it.
    Step(2);
    EXPECT_EQ(Named("BombBlastParticle"), 1);
    engine::Transform* sparks = board->ParticlesParent.get();
    bool underBoard = false;
    for (engine::Transform* child : sparks->children())
        underBoard |= child->gameObject()->name == "BombBlastParticle";
    EXPECT_TRUE(underBoard);
}

// A lone ball sends its beams during the tap, so they are looked up without running a frame. In a
// conversion they wait for the look delay.
TEST_F(SpecialItemsTest, ALoneBallBeamsToEveryCubeOfItsColour) {
    Picture(With(Background(), {{{2, 2}, '@'}, {{0, 7}, 'R'}, {{5, 5}, 'R'}}));
    Item* ball = At(2, 2)->Item();
    Tap(2, 2);
    std::vector<BallEffect*> beams;
    for (const auto& go : engine::Engine::Get().objects()) {
        if (go && go->name == "BallEffect") beams.push_back(go->GetComponent<BallEffect>());
    }
    ASSERT_EQ(beams.size(), 2u);
    std::set<Coord> ends;
    for (BallEffect* beam : beams) {
        ASSERT_NE(beam, nullptr);
        // Being a child of the ball ties the beam to the ball's life and also to its scale, so the
        // end points below are compared in world coordinates.
        EXPECT_EQ(beam->transform()->parent(), ball->transform());
        EXPECT_NEAR(beam->transform()->localScale.x, BallCubeItem::kBeamScale, 1e-5);
        const engine::Vector3 end = beam->EndTr->position();
        for (Coord r : {Coord{0, 7}, Coord{5, 5}}) {
            // Each beam's end is matched to a cube by distance. Gathering the matches in a set
            // shows that the two beams go to different cubes.
            if (engine::Vector3::Distance(end, At(r.first, r.second)->transform()->position()) <
                1e-3) {
                ends.insert(r);
            }
        }
        EXPECT_NEAR(
            engine::Vector3::Distance(beam->StartTr->position(), ball->transform()->position()), 0,
            1e-3);
        const auto* strip = beam->effect->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->color, EffectColorOf(ItemColor::Red));
    }
    EXPECT_EQ(ends, (std::set<Coord>{{0, 7}, {5, 5}}));
}

// The combined look is due one look delay after the tap for each pair of kinds, and each case
// recognises it by what that pair adds to the tapped item.
TEST_F(SpecialItemsTest, CombinationLooksStartWithTheBlastsDelay) {
    struct Case {
        std::vector<std::pair<Coord, char>> pieces;
        std::function<bool(Item*)> shown;  // the look has started on the tapped item
    };
    const std::vector<Case> cases = {
        {{{{3, 3}, '|'}, {{4, 3}, '|'}},
         [](Item* item) {
             return item->Effect1 && item->Effect2 && item->Effect3 && item->Effect4 &&
                    item->isRocker_RockerMove && item->Picture->sprite.empty();
         }},
        {{{{3, 3}, '*'}, {{3, 4}, '|'}},
         [](Item* item) {
             return item->upRocker && item->downRocker && item->leftRocker && item->rightRocker &&
                    item->upRocker->transform()->localScale.x == 2 && item->isRockerBombMove;
         }},
        {{{{3, 3}, '*'}, {{4, 3}, '*'}},
         [](Item* item) {
             // The tapped bomb also has a blast effect of its own, so counting the active ones
             // tells the single large blast from effects that are merely present.
             int blasts = 0;
             for (engine::Transform* child : item->transform()->children()) {
                 if (child->gameObject()->name == "BombEffect" &&
                     child->gameObject()->activeSelf()) {
                     ++blasts;
                 }
             }
             return blasts == 1;
         }},
    };
    for (const Case& c : cases) {
        ClearBoard();
        std::vector<std::string> grid = Background();
        // Adds one piece at a time to the same drawing. Each case puts one at 3:3, the cell tapped
        // below.
        for (const auto& piece : c.pieces)
            grid = With(grid, {piece});
        Picture(grid);
        falls->_isActive = true;
        // Fetched again for each case, since ClearBoard destroyed the previous one.
        Item* tapped = At(3, 3)->Item();
        Tap(3, 3);
        const auto lookAt = RunUntil([&] { return c.shown(tapped); });
        ASSERT_TRUE(lookAt.has_value());
        EXPECT_NEAR(*lookAt, Board::kCombineLookDelay, kOneFrame);
        ASSERT_TRUE(RunToEnd().has_value());
    }
}

TEST_F(SpecialItemsTest, TwoRocketsFlyOutAlongTheCross) {
    Picture(With(Background(), {{{3, 3}, '|'}, {{4, 3}, '-'}}));
    Item* tapped = At(3, 3)->Item();
    Tap(3, 3);
    // A rocket's Effect1 is its own exhaust until the look replaces it.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped->Effect4); }).has_value());
    const engine::Vector3 centre = tapped->transform()->position();
    Step(6);  // five physics steps of 0.02 s
    EXPECT_NEAR(tapped->Effect1->transform()->position().y - centre.y, 1.0f, 1e-3);
    EXPECT_NEAR(centre.y - tapped->Effect2->transform()->position().y, 1.0f, 1e-3);
    EXPECT_NEAR(centre.x - tapped->Effect3->transform()->position().x, 1.0f, 1e-3);
    EXPECT_NEAR(tapped->Effect4->transform()->position().x - centre.x, 1.0f, 1e-3);
}

// Stops on the first frame with fire, so the burning items can still be traced to their cells.
TEST_F(SpecialItemsTest, TwoBallsSetFireToEveryItemTheirBlastDestroys) {
    Picture(With(Background(), {{{3, 3}, '@'}, {{3, 4}, '%'}, {{6, 6}, 'k'}, {{1, 1}, 'c'}}));
    Tap(3, 3);
    ASSERT_TRUE(RunUntil([&] { return Named("HuoYanEffect") > 0; }).has_value());
    std::set<Coord> burning;
    for (const auto& go : engine::Engine::Get().objects()) {
        if (!go || go->name != "HuoYanEffect") continue;
        const Item* item = go->transform()->parent()->GetComponent<Item>();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->Cell(), nullptr);
        // Stored by cell, so two fires on one item would count once. Of 64 cells, 62 are expected,
        // both balls among them.
        burning.insert({item->Cell()->X, item->Cell()->Y});
    }
    // Everything but the hole (never destroyed) and the crate (more than one hit left).
    EXPECT_EQ(burning, Without(Square(3, 3, 7), {{6, 6}, {1, 1}}));
}

TEST_F(SpecialItemsTest, TheBeamReachesItsEndUnderAFlatScaledParent) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->localPosition = {1, 2, 0};
    holder->transform()->localScale = {0.8f, 0.8f, 0};
    engine::GameObject* go = engine::Instantiate(BallEffect::kTemplatePath, holder->transform());
    ASSERT_NE(go, nullptr);
    go->transform()->localScale = {2.25f, 2.25f, 2.25f};
    auto* beam = go->GetComponent<BallEffect>();
    ASSERT_NE(beam, nullptr);
    beam->Init({1, 2, 0}, {4, 6, 0}, false);
    EXPECT_NEAR(engine::Vector3::Distance(beam->StartTr->position(), {1, 2, 0}), 0, 1e-4);
    EXPECT_NEAR(engine::Vector3::Distance(beam->EndTr->position(), {4, 6, 0}), 0, 1e-4);
    // A unit strip from the start, pointing at (0.6, 0.8); it grows to 5 units long.
    engine::Transform* strip = beam->effect.get();
    EXPECT_NEAR(strip->lossyScale().y, 0, 1e-3);
    Step(static_cast<int>(BallEffect::kGrowSeconds * 60) + 1);
    EXPECT_NEAR(strip->lossyScale().y, 5, 1e-3);
    EXPECT_NEAR(strip->up().x, 0.6f, 1e-4);
    EXPECT_NEAR(strip->up().y, 0.8f, 1e-4);
    EXPECT_NEAR(engine::Vector3::Distance(strip->position(), {1, 2, 0}), 0, 1e-4);
    // The strip's picture grows from its foot.
    const engine::SpriteInfo* picture = engine::Sprites::Get("Textures/Effects/BallBeam");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pivot, (engine::Vector2{0.5f, 0}));
    EXPECT_NEAR(picture->worldSize().y, 1, 1e-5);
}

// The hits land together at the blast's time; the cells burst on the way, as the
// halves reach them, and the hit then leaves no second burst.
TEST_F(SpecialItemsTest, ARocketsCellsBurstAsItsHalvesPassThem) {
    Picture(With(Background(), {{{3, 4}, '|'}}));
    Tap(3, 4);
    engine::Ref<Item> next = At(3, 5)->Item();
    engine::Ref<Item> below = At(3, 3)->Item();
    engine::Ref<Item> far = At(3, 7)->Item();
    const float spacing = At(3, 5)->transform()->position().y - At(3, 4)->transform()->position().y;
    Step(static_cast<int>(spacing / RockerItem::kHalfStep) + 1);
    ASSERT_TRUE(next && below && far);
    EXPECT_TRUE(next->burstShown);
    EXPECT_TRUE(below->burstShown);
    EXPECT_FALSE(far->burstShown);
    // Still on the board: only the look went ahead.
    EXPECT_EQ(At(3, 5)->Item(), next.get());
    EXPECT_EQ(Named("PassFlash"), 2);
    const auto gone = RunUntil([&] { return !next && !below; });
    ASSERT_TRUE(gone.has_value());
    EXPECT_NEAR(*gone, Board::kSpecialHitDelay, kOneFrame);
}

// A lone bomb lights the cells of its area, as many as the board holds around it, and
// the light is out when its hit lands.
TEST_F(SpecialItemsTest, ABombLightsItsAreaUntilItsHit) {
    for (const auto& [at, lit] : std::vector<std::pair<Coord, int>>{{{4, 4}, 9}, {{0, 0}, 4}}) {
        SCOPED_TRACE(lit);
        ClearBoard();
        Picture(With(Background(), {{at, '*'}}));
        Item* bomb = At(at.first, at.second)->Item();
        Tap(at.first, at.second);
        std::vector<engine::SpriteRenderer*> lights;
        for (engine::Transform* child : bomb->transform()->children()) {
            if (child->gameObject()->name == "AreaFlash")
                lights.push_back(child->gameObject()->GetComponent<engine::SpriteRenderer>());
        }
        EXPECT_EQ(static_cast<int>(lights.size()), lit);
        ASSERT_FALSE(lights.empty());
        EXPECT_GT(lights.front()->color.a, 0.5f);
        Step(static_cast<int>(Board::kSpecialHitDelay * 60) - 2);
        EXPECT_LT(lights.front()->color.a, 0.1f);
        ASSERT_TRUE(RunToEnd().has_value());
    }
}

// The beam is out by its hit: fully grown early, gone when the hit lands.
TEST(BallBeamLookTest, GrowsThenFadesByItsHit) {
    const float hit = 0.5f;
    EXPECT_FLOAT_EQ(BallEffect::GrowAt(0, hit), 0);
    EXPECT_FLOAT_EQ(BallEffect::GrowAt(BallEffect::kGrowSeconds, hit), 1);
    EXPECT_FLOAT_EQ(BallEffect::OpacityAt(0, hit), 1);
    EXPECT_FLOAT_EQ(BallEffect::OpacityAt(hit - BallEffect::kFadeSeconds, hit), 1);
    EXPECT_GT(BallEffect::OpacityAt(hit - BallEffect::kFadeSeconds / 2, hit), 0);
    EXPECT_LT(BallEffect::OpacityAt(hit - BallEffect::kFadeSeconds / 2, hit), 1);
    EXPECT_FLOAT_EQ(BallEffect::OpacityAt(hit, hit), 0);
    // A short hit time still grows before it fades.
    EXPECT_FLOAT_EQ(BallEffect::GrowAt(0.1f, 0.2f), 1);
    EXPECT_FLOAT_EQ(BallEffect::OpacityAt(0.1f, 0.2f), 1);
}

TEST_F(SpecialItemsTest, EffectTemplatesShowTheirPicturesAndGoWithinTwoSeconds) {
    for (const char* path :
         {"Prefabs/Effect/RockerEffect", "Prefabs/Effect/BombEffect", "Prefabs/Effect/BallEffect",
          "Prefabs/Effect/HuoYanEffect", "Prefabs/Effect/BombBlastParticle"}) {
        engine::GameObject* go = engine::Instantiate(path);
        ASSERT_NE(go, nullptr) << path;
        for (auto* sprite : go->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            EXPECT_NE(engine::Sprites::Get(sprite->sprite), nullptr)
                << path << " " << sprite->sprite;
        }
        for (auto* particles : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            EXPECT_NE(engine::Sprites::Get(particles->effect), nullptr)
                << path << " " << particles->effect;
        }
    }
    // Those that are not carried by an item remove themselves.
    Step(static_cast<int>(2.0f / kFrame) + 2);
    EXPECT_EQ(Named("BallEffect"), 0);
    EXPECT_EQ(Named("HuoYanEffect"), 0);
    EXPECT_EQ(Named("BombBlastParticle"), 0);
}

}  // namespace
}  // namespace boardtest
