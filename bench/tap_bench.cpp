// A tap on level 1's board against a naive flood-fill tap on the same board, and the
// group search alone against a naive flood fill. Run them side by side: the ratios
// are what counts (BM_Tap / BM_NaiveTap, BM_GroupSearch / BM_NaiveGroupSearch).
//
// The game's tap is Board::CellTapped (the group search, the blast: the hit cubes
// fire their bullets and leave their cells) followed by one pass of the fall
// controller (the cubes above relink to the cells they fall into and the top row is
// refilled). The naive tap is the textbook version on a grid of colour numbers:
// flood fill, clear, let the columns fall, refill the top from a random source.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/FallManager.h"
#include "board/Level.h"
#include "board/MatchFinder.h"
#include "board/items/Item.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameMgr.h"

namespace {

constexpr int kSide = 8;
constexpr int kHole = -1;      // no cell
constexpr int kObstacle = -2;  // a cell whose item joins no group

// The board as colour numbers, [x][y], y = 0 at the bottom.
struct NaiveBoard {
    std::array<std::array<int, kSide>, kSide> colour{};
    std::uint32_t random = 12345;

    int NextColour() {
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        return static_cast<int>(random % 5);
    }
};

void NaiveFill(const NaiveBoard& board, int x, int y, int colour,
               std::array<std::array<bool, kSide>, kSide>& seen, std::vector<int>& group) {
    if (x < 0 || x >= kSide || y < 0 || y >= kSide || seen[x][y]) return;
    seen[x][y] = true;
    if (board.colour[x][y] != colour) return;
    group.push_back(x * kSide + y);
    NaiveFill(board, x + 1, y, colour, seen, group);
    NaiveFill(board, x - 1, y, colour, seen, group);
    NaiveFill(board, x, y + 1, colour, seen, group);
    NaiveFill(board, x, y - 1, colour, seen, group);
}

std::vector<int> NaiveGroup(const NaiveBoard& board, int x, int y) {
    std::array<std::array<bool, kSide>, kSide> seen{};
    std::vector<int> group;
    const int colour = board.colour[x][y];
    if (colour >= 0) NaiveFill(board, x, y, colour, seen, group);
    return group;
}

// Search, clear, fall, refill.
void NaiveTap(NaiveBoard& board, int x, int y) {
    const std::vector<int> group = NaiveGroup(board, x, y);
    if (group.size() < 2) return;
    for (int at : group)
        board.colour[at / kSide][at % kSide] = kHole - 10;  // emptied
    for (int cx = 0; cx < kSide; ++cx) {
        int to = 0;
        for (int cy = 0; cy < kSide; ++cy) {
            if (board.colour[cx][cy] == kHole - 10) continue;
            board.colour[cx][to++] = board.colour[cx][cy];
        }
        while (to < kSide)
            board.colour[cx][to++] = board.NextColour();
    }
}

struct LevelBoard {
    std::unique_ptr<app::HeadlessSession> session;
    Board* board = nullptr;
    FallManager* falls = nullptr;
};

bool StartLevel1(LevelBoard& out, benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::DrawListBuilder::SetEnabled(false);
    engine::Engine::Reset();
    app::Options o;
    o.headless = true;
    o.level = 1;
    o.guide = false;
    o.seed = 7;
    o.seconds = 1e6;
    o.dataDir = (std::filesystem::temp_directory_path() / "cs_bench_tap").string();
    std::filesystem::remove_all(o.dataDir);
    out.session = std::make_unique<app::HeadlessSession>(o);
    std::ostringstream err;
    if (!out.session->Start(err)) {
        state.SkipWithError(err.str().c_str());
        return false;
    }
    for (int i = 0; i < 180; ++i)
        out.session->StepFrame();
    GameMgr* gm = GameMgr::getInst();
    Level* level = gm ? gm->level.get() : nullptr;
    out.board = level ? level->board.get() : nullptr;
    out.falls = level ? level->FallManager.get() : nullptr;
    if (!out.board || !out.falls) {
        state.SkipWithError("level 1 has no board");
        return false;
    }
    return true;
}

// A cell whose group has 2 to 5 cubes (a plain blast, no special made), else one of a
// larger group; none when the board has no group.
Cell* PlainGroupCell(Board& board) {
    MatchFinder finder(board);
    Cell* big = nullptr;
    for (int x = 0; x < Board::Cols; ++x) {
        for (int y = 0; y < Board::Rows; ++y) {
            Cell* cell = board.CellAt(x, y);
            const Item* item = cell ? cell->Item() : nullptr;
            if (!item || item->GetItemType() != ItemType::NormalColorCube) continue;
            auto group = finder.FindNormalColorItemMatch(cell);
            if (!group) continue;
            if (group->size() <= 5) return cell;
            if (!big) big = cell;
        }
    }
    return big;
}

bool BoardFull(Board& board) {
    for (int x = 0; x < Board::Cols; ++x) {
        for (int y = 0; y < Board::Rows; ++y) {
            const Cell* cell = board.CellAt(x, y);
            if (cell && !cell->Item()) return false;
        }
    }
    return true;
}

// Steps frames until the board takes a tap again, is full and has a plain group.
Cell* SettledBoard(LevelBoard& level, std::string* why = nullptr) {
    int touchable = 0, full = 0;
    for (int i = 0; i < 600; ++i) {
        const GameMgr* gm = GameMgr::getInst();
        const bool canTouch = gm && gm->isCanTouch;
        const bool isFull = BoardFull(*level.board);
        touchable += canTouch ? 1 : 0;
        full += isFull ? 1 : 0;
        if (canTouch && isFull) {
            if (Cell* cell = PlainGroupCell(*level.board)) return cell;
        }
        level.session->StepFrame();
    }
    if (why) {
        int cubes = 0, grouped = 0;
        MatchFinder finder(*level.board);
        for (int x = 0; x < Board::Cols; ++x) {
            for (int y = 0; y < Board::Rows; ++y) {
                Cell* cell = level.board->CellAt(x, y);
                const Item* item = cell ? cell->Item() : nullptr;
                if (!item || item->GetItemType() != ItemType::NormalColorCube) continue;
                ++cubes;
                if (finder.FindNormalColorItemMatch(cell)) ++grouped;
            }
        }
        *why = "the board never settled with a plain group (frames touchable: " +
               std::to_string(touchable) + ", full: " + std::to_string(full) + " of 600; cubes " +
               std::to_string(cubes) + ", in groups " + std::to_string(grouped) + ")";
    }
    return nullptr;
}

NaiveBoard NaiveCopy(Board& board) {
    NaiveBoard naive;
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            const Cell* cell = board.CellAt(x, y);
            const Item* item = cell ? cell->Item() : nullptr;
            if (!cell) {
                naive.colour[x][y] = kHole;
            } else if (!item || item->GetItemType() != ItemType::NormalColorCube) {
                naive.colour[x][y] = kObstacle;
            } else {
                naive.colour[x][y] = static_cast<int>(item->GetItemColor());
            }
        }
    }
    return naive;
}

}  // namespace

static void BM_Tap(benchmark::State& state) {
    LevelBoard level;
    if (!StartLevel1(level, state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        std::string why;
        Cell* cell = SettledBoard(level, &why);
        if (!cell) {
            state.SkipWithError(why.c_str());
            break;
        }
        const bool wasActive = level.falls->_isActive;
        state.ResumeTiming();
        level.board->CellTapped(cell);
        level.falls->_isActive = true;
        level.falls->Update();
        level.falls->_isActive = wasActive;
    }
    engine::DrawListBuilder::SetEnabled(true);
}
BENCHMARK(BM_Tap)->Unit(benchmark::kMicrosecond)->Iterations(300);

static void BM_NaiveTap(benchmark::State& state) {
    LevelBoard level;
    if (!StartLevel1(level, state)) return;
    Cell* cell = SettledBoard(level);
    if (!cell) {
        state.SkipWithError("the board never settled with a plain group");
        return;
    }
    const NaiveBoard start = NaiveCopy(*level.board);
    const int x = cell->X, y = cell->Y;
    NaiveBoard board = start;
    for (auto _ : state) {
        // Each tap on the same board as the game's tap above.
        board.colour = start.colour;
        NaiveTap(board, x, y);
        benchmark::DoNotOptimize(board.colour);
    }
    engine::DrawListBuilder::SetEnabled(true);
}
BENCHMARK(BM_NaiveTap)->Unit(benchmark::kMicrosecond);

static void BM_GroupSearch(benchmark::State& state) {
    LevelBoard level;
    if (!StartLevel1(level, state)) return;
    Cell* cell = SettledBoard(level);
    if (!cell) {
        state.SkipWithError("the board never settled with a plain group");
        return;
    }
    for (auto _ : state) {
        MatchFinder finder(*level.board);
        auto group = finder.FindNormalColorItemMatch(cell);
        benchmark::DoNotOptimize(group);
    }
    engine::DrawListBuilder::SetEnabled(true);
}
BENCHMARK(BM_GroupSearch)->Unit(benchmark::kMicrosecond);

static void BM_NaiveGroupSearch(benchmark::State& state) {
    LevelBoard level;
    if (!StartLevel1(level, state)) return;
    Cell* cell = SettledBoard(level);
    if (!cell) {
        state.SkipWithError("the board never settled with a plain group");
        return;
    }
    const NaiveBoard board = NaiveCopy(*level.board);
    for (auto _ : state) {
        auto group = NaiveGroup(board, cell->X, cell->Y);
        benchmark::DoNotOptimize(group);
    }
    engine::DrawListBuilder::SetEnabled(true);
}
BENCHMARK(BM_NaiveGroupSearch)->Unit(benchmark::kMicrosecond);
