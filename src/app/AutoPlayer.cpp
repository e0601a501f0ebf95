/*
 * Picks the next cell to tap by counting how many board cells each possible move would hit.
 * ChooseTap is the entry point: it compares the largest cube group with the best special item and
 * returns one cell or null. Hits of combined blasts are gathered as 64-bit masks with one bit per
 * cell, so overlapping areas count once. The scoring functions keep no state; the only thing the
 * player remembers between calls is lastTap_.
 */
#include "AutoPlayer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/FallAnimation.h"
#include "board/FallTargets.h"
#include "board/MatchFinder.h"
#include "board/items/Item.h"
#include "game/GameMgr.h"

namespace app {

namespace {

using Mask = std::uint64_t;

// Columns lie one after another, Rows bits each: with 8 rows, cell (2, 3) is bit 2 * 8 + 3 = 19.
// The board must have at most 64 cells, or the shift would leave the mask.
Mask BitOf(const Cell* cell) {
    return Mask{1} << (cell->X * Board::Rows + cell->Y);
}

bool Collectable(const Cell* cell) {
    const Item* item = cell ? cell->Item() : nullptr;
    return item && item->GetItemProps().clean_type != 0;
}

// Unlike CoverOf, this takes every non-null cell, whatever it holds.
Mask MaskOf(const std::vector<Cell*>& cells) {
    Mask mask = 0;
    for (const Cell* c : cells) {
        if (c) mask |= BitOf(c);
    }
    return mask;
}

// The collectable cells of `area`, with `self` when it is collectable.
Mask CoverOf(const Cell* self, const std::vector<Cell*>& area) {
    Mask mask = Collectable(self) ? BitOf(self) : 0;
    for (const Cell* c : area) {
        if (Collectable(c)) mask |= BitOf(c);
    }
    return mask;
}

int Count(Mask mask) {
    return std::popcount(mask);
}

bool IsSkillItem(const Cell* cell) {
    const Item* item = cell ? cell->Item() : nullptr;
    return item && item->GetItemType() == ItemType::SkillItem;
}

// What the bombs or rockets of a ball conversion would hit: the cubes of the ball's
// colour each become one.
Mask ConversionCover(const Board& board, Cell* ballCell, SkillCardType kind) {
    MatchFinder finder(board);
    const std::vector<Cell*>* cubes = finder.FindBallItemColorMatch(ballCell);
    if (!cubes) return 0;
    if (kind == SkillCardType::Bomb_Ball) {
        Mask mask = 0;
        for (const Cell* c : *cubes)
            mask |= CoverOf(c, c->Regions);
        return mask;
    }
    Mask columns = 0;
    Mask rows = 0;
    for (const Cell* c : *cubes) {
        columns |= CoverOf(c, c->Comulns);
        rows |= CoverOf(c, c->Rows);
    }
    return Count(columns) <= Count(rows) ? columns : rows;
}

}  // namespace

Cell* AutoPlayer::BestGroupCell(const Board& board, int* groupSize) {
    std::array<std::array<bool, Board::Rows>, Board::Cols> seen{};
    Cell* best = nullptr;
    // Starts at 1 so that a group must have two cells to win; the strict comparison below keeps
    // the first of equal groups.
    std::size_t bestSize = 1;
    for (int y = 0; y < Board::Rows; ++y) {
        for (int x = 0; x < Board::Cols; ++x) {
            if (seen[x][y]) continue;
            Cell* cell = board.CellAt(x, y);
            const Item* item = cell ? cell->Item() : nullptr;
            if (!item || item->GetItemType() != ItemType::NormalColorCube) continue;
            MatchFinder finder(board);
            auto group = finder.FindNormalColorItemMatch(cell);
            if (!group) continue;
            // Members share one group, so one search serves them all and the scan skips the rest.
            for (Cell* c : *group)
                seen[c->X][c->Y] = true;
            if (group->size() > bestSize) {
                bestSize = group->size();
                best = cell;
            }
        }
    }
    if (groupSize) *groupSize = best ? static_cast<int>(bestSize) : 0;
    return best;
}

int AutoPlayer::GroupHitCount(const Board& board, Cell* cell) {
    if (!cell) return 0;
    MatchFinder finder(board);
    // This check comes first so that a cell without a group scores 0 whatever FindMatch would
    // return.
    if (!finder.FindNormalColorItemMatch(cell)) return 0;
    auto hit = finder.FindMatch(cell, ItemType::NormalColorCube);
    return hit ? static_cast<int>(hit->size()) : 0;
}

int AutoPlayer::SpecialHitCount(const Board& board, Cell* cell) {
    if (!IsSkillItem(cell)) return 0;
    MatchFinder finder(board);
    std::vector<Cell*> group = finder.FindCellCombinSkillsMatch(cell);
    const SkillCardType kind = Board::GetCombineSkillType(group);
    if (kind == SkillCardType::None) {
        auto area = finder.FindMatch(cell, ItemType::SkillItem);
        return area ? static_cast<int>(area->size()) : 0;
    }
    const Mask members = MaskOf(group);
    if (kind == SkillCardType::Bomb_Ball || kind == SkillCardType::Rocket_Ball) {
        // group[0] is passed as the ball, so this depends on the finder putting the ball first.
        return Count(members | ConversionCover(board, group[0], kind));
    }
    auto area = finder.FindMatchCombineSkill(cell, kind);
    // A member inside the area is counted once: two members, one of them among 9 area cells, make
    // 10.
    return Count(members | (area ? MaskOf(*area) : 0));
}

Cell* AutoPlayer::BestSpecialCell(const Board& board, int* hitCount) {
    Cell* best = nullptr;
    int bestCount = 0;
    for (int y = 0; y < Board::Rows; ++y) {
        for (int x = 0; x < Board::Cols; ++x) {
            Cell* cell = board.CellAt(x, y);
            if (!IsSkillItem(cell)) continue;
            const int count = SpecialHitCount(board, cell);
            if (count > bestCount) {
                bestCount = count;
                best = cell;
            }
        }
    }
    if (hitCount) *hitCount = bestCount;
    return best;
}

bool AutoPlayer::BoardSettled(const Board& board) {
    for (int x = 0; x < Board::Cols; ++x) {
        for (int y = 0; y < Board::Rows; ++y) {
            Cell* cell = board.CellAt(x, y);
            if (!cell) continue;
            const Item* item = cell->Item();
            if (!item) {
                if (cell->IsFillingCell) return false;
                continue;
            }
            const FallAnimation* mover = item->FallAnimation.get();
            if (mover && (mover->_isFalling || mover->_isUping)) return false;
            if (item->IsFallable()) {
                const Cell* target = FallTargets::GetFallTarget(cell);
                // A resting item still counts as unsettled when its fall target is another, empty
                // cell: it is about to drop.
                if (target && target != cell && !target->HasItem()) return false;
            }
        }
    }
    return true;
}

Cell* AutoPlayer::ChooseTap(const Board& board, float now) {
    GameMgr* mgr = GameMgr::getInst();
    if (!mgr || !mgr->isCanTouch || now - lastTap_ < kTapInterval) return nullptr;
    Cell* cell = BestGroupCell(board);
    int specialHits = 0;
    Cell* special = BestSpecialCell(board, &specialHits);
    // Without a group, cell is null and scores 0, so any special item that hits something wins.
    // Against a group hitting 5, a special item needs at least 6.
    if (special && specialHits > GroupHitCount(board, cell)) {
        // Worth waiting for: tapped while the board still moves, it would freeze the
        // falls with cells unfilled.
        if (!BoardSettled(board)) return nullptr;
        cell = special;
    }
    // Only a returned cell restarts the interval; while waiting for the board to settle, the
    // choice is made afresh on each call.
    if (cell) lastTap_ = now;
    return cell;
}

}  // namespace app
