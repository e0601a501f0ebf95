/*
 * Checks how the built-in player chooses its taps on a real board: how it values special items,
 * when it waits for falling cubes and how the casual kind differs. Boards are drawn as text, and
 * the expected values follow from counting cells in the drawing. Most choices are asked for
 * without being carried out, so the board stays as drawn. The long test does tap and lets the
 * falls refill the board, to find out whether a game can get stuck.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "app/AutoPlayer.h"
#include "board/FallManager.h"
#include "board/Level.h"
#include "board/LevelData.h"

namespace {

using boardtest::BoardTest;

// The built-in player on a board with its fall controller (reached through an
// inactive level controller, as the game reaches it) and refills of random cubes.
class AutoPlayerTest : public BoardTest {
protected:
    // A fatal failure in the base SetUp only leaves that function, so it is checked here before
    // the board is used. The level is made inactive before Level is added and gets its board and
    // falls before the game manager sees it.
    void SetUp() override {
        BoardTest::SetUp();
        if (HasFatalFailure()) return;
        levelData = std::make_unique<LevelData_Load>();
        falls = engine::GameObject::Create("FallManager")->AddComponent<FallManager>();
        falls->Init(board, levelData.get());
        engine::GameObject* levelObject = engine::GameObject::Create("Level");
        levelObject->SetActive(false);
        Level* level = levelObject->AddComponent<Level>();
        level->board = board;
        level->FallManager = falls;
        gm->level = level;
        falls->_isActive = true;
    }

    // The fixture's letters plus | column rocket, - row rocket, * bomb, @ red ball.
    void Picture(const std::vector<std::string>& rows) {
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                // The first string is the top row while y counts from the bottom, so with 8 rows
                // the first one becomes y = 7.
                const int y = static_cast<int>(rows.size()) - 1 - row;
                const char c = rows[row][x];
                ItemInfo info = InfoOf(c);
                if (c == '|')
                    info = {ItemType::SkillItem, ItemColor::None, ItemSkillType::RocketColum,
                            false};
                if (c == '-')
                    info = {ItemType::SkillItem, ItemColor::None, ItemSkillType::RocketRow, false};
                if (c == '*')
                    info = {ItemType::SkillItem, ItemColor::None, ItemSkillType::Bomb, false};
                if (c == '@')
                    info = {ItemType::SkillItem, ItemColor::Red, ItemSkillType::BallCube, false};
                // A dot leaves the cell empty; it does not clear an item that is already there.
                if (c == '.') continue;
                ASSERT_NE(Put(x, y, info), nullptr) << c;
            }
        }
    }

    std::unique_ptr<LevelData_Load> levelData;
    FallManager* falls = nullptr;
};

// Green, blue and yellow with no two of a colour touching: no group anywhere.
const std::vector<std::string> kNoGroups = {"GBYGBYGB", "YGBYGBYG", "BYGBYGBY", "GBYGBYGB",
                                            "YGBYGBYG", "BYGBYGBY", "GBYGBYGB", "YGBYGBYG"};

// Takes the rows by value, so kNoGroups stays unchanged and calls can be nested. Uses the same
// upward y as the board and expects 8 rows: y = 0 changes the last string.
std::vector<std::string> With(std::vector<std::string> rows, int x, int y, char c) {
    rows[7 - y][x] = c;
    return rows;
}

TEST_F(AutoPlayerTest, WeighsWhatEachSpecialTapWouldHit) {
    struct Case {
        std::vector<std::string> grid;
        int x, y;
        int hits;
    };
    // A bomb covers 3 by 3 cells, but in the corner only 2 by 2 are left, which gives 4. For a
    // bomb beside a rocket the tapped member is the centre: the corner gives 28, the cell next to
    // it 34.
    const std::vector<Case> cases = {
        {With(kNoGroups, 3, 4, '|'), 3, 4, 8},
        {With(kNoGroups, 0, 0, '*'), 0, 0, 4},
        {With(With(kNoGroups, 4, 4, '*'), 4, 5, '*'), 4, 4, 51},
        // Bomb and rocket: three rows and three columns around the tapped cell, clipped
        // at the edge.
        {With(With(kNoGroups, 0, 0, '*'), 1, 0, '-'), 0, 0, 2 * 8 + 2 * 8 - 4},
        {With(With(kNoGroups, 0, 0, '*'), 1, 0, '-'), 1, 0, 3 * 8 + 2 * 8 - 6},
        // Ball and bomb with three red cubes apart: three bomb areas plus the pair.
        {With(With(With(With(With(kNoGroups, 3, 3, '@'), 4, 3, '*'), 0, 0, 'R'), 7, 7, 'R'), 0, 7,
              'R'),
         4, 3, 4 + 4 + 4 + 2},
        {kNoGroups, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Removes what the previous case left behind, as Picture only adds items.
        for (Cell* cell : board->GetAllCellList()) {
            if (Item* item = cell->Item()) item->ReOrderDestory();
        }
        Picture(c.grid);
        EXPECT_EQ(app::AutoPlayer::SpecialHitCount(*board, At(c.x, c.y)), c.hits)
            << c.x << ":" << c.y;
    }
}

TEST_F(AutoPlayerTest, TapsASpecialOnlyWhenItHitsMoreThanTheBestGroup) {
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        int x, y;  // the expected tap
    };
    // Three reds make a group that hits 3; a lone corner bomb hits 4.
    const auto threeReds = With(With(With(kNoGroups, 5, 7, 'R'), 6, 7, 'R'), 7, 7, 'R');
    // Five reds make a group that hits 5: more than the bomb.
    const auto fiveReds = With(With(threeReds, 4, 7, 'R'), 3, 7, 'R');
    // A group is tapped at its leftmost cell here. In the tie four reds stand against a corner
    // bomb that also hits 4, and the group wins. In the combination both members hit more than the
    // three reds, and (1, 0) is taken for its 34 against 28.
    const std::vector<Case> cases = {
        {"BombBeatsASmallerGroup", With(threeReds, 0, 0, '*'), 0, 0},
        {"BiggerGroupBeatsTheBomb", With(fiveReds, 0, 0, '*'), 3, 7},
        {"GroupWinsATie", With(With(threeReds, 4, 7, 'R'), 0, 0, '*'), 4, 7},
        {"ALoneSpecialWhenNoGroupIsLeft", With(kNoGroups, 2, 2, '-'), 2, 2},
        {"TheBetterMemberOfACombination", With(With(threeReds, 0, 0, '*'), 1, 0, '-'), 1, 0},
    };
    float now = 0;
    for (const Case& c : cases) {
        for (Cell* cell : board->GetAllCellList()) {
            if (Item* item = cell->Item()) item->ReOrderDestory();
        }
        Picture(c.grid);
        // A new player for each case, so no pause after an earlier tap holds back the choice.
        app::AutoPlayer player;
        now += 1;
        Cell* tap = player.ChooseTap(*board, now);
        ASSERT_NE(tap, nullptr) << c.name;
        EXPECT_EQ(tap, At(c.x, c.y)) << c.name << ": tapped " << tap->ToString();
    }
}

// The pair of reds hits 2 and the bomb 4, so the bomb is preferred. While a cube is still falling
// the player returns no tap at all rather than settle for the pair.
TEST_F(AutoPlayerTest, WaitsForTheBoardToSettleBeforeFiringASpecial) {
    auto grid = With(With(With(kNoGroups, 5, 7, 'R'), 6, 7, 'R'), 0, 0, '*');
    grid = With(grid, 7, 2, '.');  // the cube above it has yet to fall
    Picture(grid);
    app::AutoPlayer player;
    ASSERT_FALSE(app::AutoPlayer::BoardSettled(*board));
    EXPECT_EQ(player.ChooseTap(*board, 1), nullptr) << "the bomb is worth waiting for";
    // A negative value means not settled yet; the loop gives up after 120 frames.
    float settledAt = -1;
    for (int frame = 0; frame < 120 && settledAt < 0; ++frame) {
        Step(1);
        if (app::AutoPlayer::BoardSettled(*board)) settledAt = engine::Time::time;
    }
    ASSERT_GE(settledAt, 0);
    EXPECT_EQ(player.ChooseTap(*board, 2), At(0, 0));
}

// Six reds beat the 4 hits of the bomb, so there is no special to wait for and the unsettled board
// does not matter.
TEST_F(AutoPlayerTest, ABetterGroupIsTappedWhileTheBoardStillMoves) {
    auto grid = With(kNoGroups, 0, 0, '*');
    for (int x = 2; x < 8; ++x)
        grid = With(grid, x, 7, 'R');
    grid = With(grid, 7, 2, '.');
    Picture(grid);
    app::AutoPlayer player;
    ASSERT_FALSE(app::AutoPlayer::BoardSettled(*board));
    EXPECT_EQ(player.ChooseTap(*board, 1), At(2, 7));
}

TEST_F(AutoPlayerTest, AMinuteOfAutoplayFiresSpecialItemsAndAlwaysGetsTouchBack) {
    // The falls fill an empty board with random cubes; then the player plays.
    app::AutoPlayer player;
    int taps = 0;
    int specialTaps = 0;
    // The start of the current stretch without touch, or negative while touch is on.
    float touchOffSince = -1;
    float longestOff = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (Cell* cell = player.ChooseTap(*board, engine::Time::time)) {
            ++taps;
            // Looked at before the tap, which may use up the item.
            if (cell->Item() && cell->Item()->GetItemType() == ItemType::SkillItem) ++specialTaps;
            board->CellTapped(cell);
        }
        Step(1);
        if (!gm->isCanTouch) {
            if (touchOffSince < 0) touchOffSince = engine::Time::time;
            // Updated in each frame without touch, so a stretch that never ends is measured too.
            longestOff = std::max(longestOff, engine::Time::time - touchOffSince);
        } else {
            touchOffSince = -1;
            EXPECT_TRUE(falls->_isActive) << "touch is back but the falls are off";
        }
        for (Cell* c : board->GetAllCellList()) {
            Item* item = c->Item();
            if (item) {
                // The link between cell and item must hold in both directions after each frame,
                // including while items fall.
                ASSERT_EQ(item->Cell(), c);
            }
        }
    }
    // Guards against a player that stalls: without taps the checks above would pass on an idle
    // board.
    EXPECT_GT(taps, 20);
    EXPECT_GT(specialTaps, 0);
    // A conversion of a whole colour is the longest resolution: well under 5 s.
    EXPECT_LT(longestOff, 5.0f);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

}  // namespace

namespace {

TEST_F(AutoPlayerTest, TheCasualPlayerReactsLateAndPicksAmongTheLargerGroupsBySeed) {
    // The largest group has 6 cubes and 60 % of that is 3.6, so the four reds qualify and the pair
    // does not.
    auto grid = kNoGroups;
    for (int x = 0; x < 6; ++x)
        grid = With(grid, x, 7, 'R');  // six reds, taps as (0, 7)
    for (int x = 0; x < 4; ++x)
        grid = With(grid, x, 0, 'R');               // four reds, taps as (0, 0)
    grid = With(With(grid, 3, 3, 'R'), 4, 3, 'R');  // a pair: below 60 % of six
    Picture(grid);

    // Seeds the generator before the player is created and collects 12 choices. The taps are not
    // carried out, so both runs see the same board and differ only if the random choices do. The
    // loop has no other end than the twelfth tap.
    auto play = [&](std::uint64_t seed) {
        engine::Random::InitState(seed);
        app::AutoPlayer player(app::AutoPlayer::Bot::Casual);
        std::vector<Cell*> taps;
        float now = 10, seen = now;
        while (taps.size() < 12) {
            Cell* tap = player.ChooseTap(*board, now);
            if (tap) {
                // Time since the previous choice. The board does not change, so the player could
                // react from that moment on.
                const float reaction = now - seen;
                EXPECT_GE(reaction, app::AutoPlayer::kTapInterval);
                EXPECT_GE(reaction, app::AutoPlayer::kReactionMin - 1e-4f);
                // The extra 0.1 s allows for time moving in steps of 0.05 s, which can find the
                // tap slightly late.
                EXPECT_LE(reaction,
                          app::AutoPlayer::kReactionMax + app::AutoPlayer::kTapInterval + 0.1f);
                taps.push_back(tap);
                seen = now;
            }
            now += 0.05f;
        }
        return taps;
    };
    const std::vector<Cell*> taps = play(11);
    EXPECT_EQ(taps, play(11)) << "the seed replays the casual player";
    EXPECT_NE(std::find(taps.begin(), taps.end(), At(0, 7)), taps.end());
    EXPECT_NE(std::find(taps.begin(), taps.end(), At(0, 0)), taps.end());
    EXPECT_EQ(std::find(taps.begin(), taps.end(), At(3, 3)), taps.end()) << "never the pair";
}

}  // namespace
