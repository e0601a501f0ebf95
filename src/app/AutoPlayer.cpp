/*
 * Decides which cell an automatic player taps and which skill card it plays, by scoring the
 * current board and lanes. The choosers only return a cell or card kind and note the time;
 * carrying out the move is left to the caller. The default play compares the best cube group,
 * valued by cells hit and useful bullets, with the best special item, while the Casual bot waits
 * out a random reaction time and picks among the larger moves. The `now` values must all come from
 * one clock, since intervals are measured between calls.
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
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/Points.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"
#include "lane/SkillCardHand.h"

namespace app {

namespace {

using Mask = std::uint64_t;

// Gives each cell its own bit, column by column: cell (2, 3) gets bit 2 * Rows + 3. The board must
// not have more than 64 cells, as a larger shift is undefined.
Mask BitOf(const Cell* cell) {
    return Mask{1} << (cell->X * Board::Rows + cell->Y);
}

bool Collectable(const Cell* cell) {
    const Item* item = cell ? cell->Item() : nullptr;
    return item && item->GetItemProps().clean_type != 0;
}

// Unlike CoverOf, this keeps cells that are not collectable. Null entries are skipped and
// duplicates collapse into one bit.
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
    // Without matching cubes the conversion adds nothing, and SpecialHitCount is left with the
    // combined items alone.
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
    // The smaller cover is taken, so the estimate does not exceed what either direction would
    // reach: 20 cells by columns and 14 by rows count as 14.
    return Count(columns) <= Count(rows) ? columns : rows;
}

// What one bullet up each lane is worth now: the hit points left in the lane (a
// bullet beyond them is wasted) and how near its front attacker is to the barrier.
struct LaneNeed {
    // Stays 0 for a lane without living attackers, which makes bullets up that lane worth nothing.
    int hits = 0;
    float urgency = 0;
};

// All needs stay zero when the panel or points are missing or a boss wave runs; groups are then
// ranked by the cells they hit alone.
std::array<LaneNeed, Board::Cols> LaneNeeds() {
    std::array<LaneNeed, Board::Cols> needs{};
    const RunWayPanel* panel = RunWayPanel::getInst();
    const GameMgr* mgr = GameMgr::getInst();
    const Points* points = mgr ? mgr->points.get() : nullptr;
    // No bullets fly in a boss wave.
    if (!panel || !points || panel->CurWaveTyp() == LevelEditorData::WaveType::Boss) return needs;
    // The lower bound keeps the division below valid when both ends of the lane coincide.
    const float height = std::max(0.01f, points->runWayUpy - points->runWayDowny);
    for (const RunWayItem* lane : panel->runWayList) {
        // The lane id indexes an array with one entry per board column, so ids outside it are
        // skipped.
        if (!lane || lane->runWayId < 0 || lane->runWayId >= Board::Cols) continue;
        const AttackerSpawner* spawner = lane->attackerSpawner.get();
        if (!spawner || spawner->attackList.empty()) continue;
        LaneNeed& need = needs[lane->runWayId];
        float lowest = 1;
        for (const Attacker* a : spawner->attackList) {
            if (!a || a->hp <= 0) continue;
            // Adding 0.999 before the cast rounds a fraction up: 2.5 hit points and 1 defense need
            // 4 bullets, while a whole 3 stays 3.
            need.hits += static_cast<int>(a->hp + a->defense + 0.999f);
            const float up = (a->transform()->position().y - points->runWayDowny) / height;
            // Tracks the attacker closest to the barrier, from 0 at the barrier to 1 at the top. A
            // front attacker a quarter of the way up gives an urgency of 1 + 0.75 = 1.75.
            lowest = std::min(lowest, std::clamp(up, 0.0f, 1.0f));
        }
        // Twice as urgent at the barrier as at the top of the lane.
        need.urgency = 1 + (1 - lowest);
    }
    return needs;
}

// The bullets of a group that would strike something, weighed by urgency.
float LaneValue(const std::vector<Cell*>& group, const std::array<LaneNeed, Board::Cols>& needs) {
    std::array<int, Board::Cols> perColumn{};
    for (const Cell* c : group) {
        const Item* item = c ? c->Item() : nullptr;
        if (item && item->GetItemType() == ItemType::NormalColorCube) ++perColumn[c->X];
    }
    float value = 0;
    // Bullets are capped by what the lane can absorb: 3 cubes in a column whose lane needs 2 hits
    // at urgency 1.5 are worth 2 * 1.5 = 3.
    for (int x = 0; x < Board::Cols; ++x)
        value += static_cast<float>(std::min(perColumn[x], needs[x].hits)) * needs[x].urgency;
    return value;
}

}  // namespace

// Marks a found group's cells as seen so that it is measured once. The size to beat starts at 1,
// so a lone cube is not returned, and on a tie the group met first, from row 0 upward, stays.
// Returns null and size 0 when there is no group.
Cell* AutoPlayer::BestGroupCell(const Board& board, int* groupSize) {
    std::array<std::array<bool, Board::Rows>, Board::Cols> seen{};
    Cell* best = nullptr;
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
    // Acts as a gate: a cube without a colour match counts 0, whatever FindMatch would give for
    // it.
    if (!finder.FindNormalColorItemMatch(cell)) return 0;
    auto hit = finder.FindMatch(cell, ItemType::NormalColorCube);
    return hit ? static_cast<int>(hit->size()) : 0;
}

// Values a tap on a skill item. If its neighbours form a combination, the combined effect is
// counted instead of the item's own area.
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
        // group[0] is used as the ball, so this relies on the finder putting the ball first for
        // these two kinds.
        return Count(members | ConversionCover(board, group[0], kind));
    }
    auto area = finder.FindMatchCombineSkill(cell, kind);
    // Merging as masks counts each cell once: 2 combined items inside an area of 9 cells give 9,
    // not 11.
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
            // Starting from 0 means an item that would hit nothing is not chosen; the result is
            // then null.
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
                // An empty cell counts as unsettled only when it is one that gets refilled; other
                // gaps may stay empty.
                if (cell->IsFillingCell) return false;
                continue;
            }
            const FallAnimation* mover = item->FallAnimation.get();
            if (mover && (mover->_isFalling || mover->_isUping)) return false;
            // Catches an item that has an open cell to drop into although its fall animation has
            // not begun.
            if (item->IsFallable()) {
                const Cell* target = FallTargets::GetFallTarget(cell);
                if (target && target != cell && !target->HasItem()) return false;
            }
        }
    }
    return true;
}

// Works like BestGroupCell, but scores cells hit plus lane value: 5 cells hit and 3 useful bullets
// at urgency 1.5 give 5 + 4.5 = 9.5. Lane needs are read once, so all groups are compared against
// the same state.
Cell* AutoPlayer::BestFightingGroupCell(const Board& board, float* score) {
    const std::array<LaneNeed, Board::Cols> needs = LaneNeeds();
    std::array<std::array<bool, Board::Rows>, Board::Cols> seen{};
    Cell* best = nullptr;
    float bestScore = 0;
    for (int y = 0; y < Board::Rows; ++y) {
        for (int x = 0; x < Board::Cols; ++x) {
            if (seen[x][y]) continue;
            Cell* cell = board.CellAt(x, y);
            const Item* item = cell ? cell->Item() : nullptr;
            if (!item || item->GetItemType() != ItemType::NormalColorCube) continue;
            MatchFinder finder(board);
            auto group = finder.FindNormalColorItemMatch(cell);
            if (!group) continue;
            for (Cell* c : *group)
                seen[c->X][c->Y] = true;
            const float value =
                static_cast<float>(GroupHitCount(board, cell)) + LaneValue(*group, needs);
            if (value > bestScore) {
                bestScore = value;
                best = cell;
            }
        }
    }
    if (score) *score = bestScore;
    return best;
}

Cell* AutoPlayer::ChooseTap(const Board& board, float now) {
    if (bot_ == Bot::Casual) return ChooseCasualTap(board, now);
    GameMgr* mgr = GameMgr::getInst();
    if (!mgr || !mgr->isCanTouch || now - lastTap_ < kTapInterval) return nullptr;
    float groupScore = 0;
    Cell* cell = BestFightingGroupCell(board, &groupScore);
    int specialHits = 0;
    Cell* special = BestSpecialCell(board, &specialHits);
    // A tie goes to the group. While a better special waits for the board to settle, no group is
    // tapped either, and lastTap_ stays unchanged so the next call can try again at once.
    if (special && static_cast<float>(specialHits) > groupScore) {
        // Worth waiting for: tapped while the board still moves, it would freeze the
        // falls with cells unfilled.
        if (!BoardSettled(board)) return nullptr;
        cell = special;
    }
    if (cell) lastTap_ = now;
    return cell;
}

// A boss, a crowd of at least kCrowd attackers, or one attacker within kNearBarrier of the lane's
// lower end is enough. Without points only the position test is dropped.
bool AutoPlayer::FieldNeedsCard() {
    const RunWayPanel* field = RunWayPanel::getInst();
    const GameMgr* mgr = GameMgr::getInst();
    const Points* points = mgr ? mgr->points.get() : nullptr;
    if (!field) return false;
    if (!field->allBosss.empty()) return true;
    if (static_cast<int>(field->allAttackers.size()) >= kCrowd) return true;
    if (!points) return false;
    return std::any_of(field->allAttackers.begin(), field->allAttackers.end(), [&](Attacker* a) {
        return a && a->transform()->position().y < points->runWayDowny + kNearBarrier;
    });
}

Cell* AutoPlayer::ChooseCasualTap(const Board& board, float now) {
    GameMgr* mgr = GameMgr::getInst();
    if (!mgr || !mgr->isCanTouch) {
        // A negative tapAt_ means no reaction is pending. Losing touch discards the old one, so a
        // fresh delay is drawn once touch returns.
        tapAt_ = -1;
        return nullptr;
    }
    if (now - lastTap_ < kTapInterval) return nullptr;
    if (tapAt_ < 0) {
        // This call only schedules the tap; the move is chosen from the board as it stands when
        // the delay has passed.
        tapAt_ = now + engine::Random::Range(kReactionMin, kReactionMax);
        return nullptr;
    }
    if (now < tapAt_) return nullptr;

    struct Move {
        Cell* cell;
        int hits;
    };
    std::vector<Move> moves;
    std::array<std::array<bool, Board::Rows>, Board::Cols> seen{};
    const bool settled = BoardSettled(board);
    for (int y = 0; y < Board::Rows; ++y) {
        for (int x = 0; x < Board::Cols; ++x) {
            Cell* cell = board.CellAt(x, y);
            if (seen[x][y] || !cell) continue;
            if (IsSkillItem(cell)) {
                // Specials are offered only on a settled board, while groups may be tapped during
                // falls.
                if (settled) moves.push_back({cell, SpecialHitCount(board, cell)});
                continue;
            }
            const Item* item = cell->Item();
            if (!item || item->GetItemType() != ItemType::NormalColorCube) continue;
            MatchFinder finder(board);
            auto group = finder.FindNormalColorItemMatch(cell);
            if (!group) continue;
            for (Cell* c : *group)
                seen[c->X][c->Y] = true;
            moves.push_back({cell, GroupHitCount(board, cell)});
        }
    }
    int best = 0;
    for (const Move& m : moves)
        best = std::max(best, m.hits);
    // tapAt_ is kept, so once a move appears it can be taken without another reaction delay.
    if (best == 0) return nullptr;
    // With a share of 0.5 and a best move of 10, for instance, moves hitting 5 or more remain. The
    // share must not exceed 1, or the best move would be erased too and the pick below would index
    // an empty list.
    const float floor = kLargeShare * static_cast<float>(best);
    std::erase_if(moves, [&](const Move& m) { return static_cast<float>(m.hits) < floor; });
    // Valid only because the list is not empty here and as long as the integer Range excludes its
    // upper bound.
    const Move& pick = moves[engine::Random::Range(0, static_cast<int>(moves.size()))];
    tapAt_ = -1;
    lastTap_ = now;
    return pick.cell;
}

// Call it through ChooseCard, which has checked the GameMgr instance that is used here unchecked.
// It plays the first card held, whatever its worth, once a boss has waited long enough or an
// attacker is close to the barrier.
SkillCardType AutoPlayer::ChooseCasualCard(const std::vector<HeldStack>& hand, float now) {
    const RunWayPanel* field = RunWayPanel::getInst();
    const Points* points = GameMgr::getInst()->points.get();
    if (!field) return SkillCardType::None;
    // Updated before the interval check, so a boss's waiting time also runs while cards are held
    // back. It is reset when no boss is left.
    if (field->allBosss.empty()) {
        bossSince_ = -1;
    } else if (bossSince_ < 0) {
        bossSince_ = now;
    }
    if (now - lastCard_ < kCasualCardInterval) return SkillCardType::None;
    const bool bossWaited = bossSince_ >= 0 && now - bossSince_ >= kBossPatience;
    const bool late =
        points &&
        std::any_of(field->allAttackers.begin(), field->allAttackers.end(), [&](Attacker* a) {
            return a && a->transform()->position().y < points->runWayDowny + kLateBarrier;
        });
    if (!bossWaited && !late) return SkillCardType::None;
    for (const HeldStack& stack : hand) {
        if (stack.count > 0) {
            lastCard_ = now;
            return stack.kind;
        }
    }
    return SkillCardType::None;
}

// Plays nothing before the game starts or while time is stopped. The interval restarts only when a
// card is actually returned.
SkillCardType AutoPlayer::ChooseCard(const std::vector<HeldStack>& hand, float now) {
    const GameMgr* mgr = GameMgr::getInst();
    if (!mgr || !mgr->isStart || engine::Time::timeScale == 0) return SkillCardType::None;
    if (bot_ == Bot::Casual) return ChooseCasualCard(hand, now);
    if (now - lastCard_ < kCardInterval || !FieldNeedsCard()) return SkillCardType::None;
    SkillCardType best = SkillCardType::None;
    int bestWorth = 0;
    for (const HeldStack& stack : hand) {
        if (stack.count <= 0) continue;
        // Scores a single card, so a larger stack gains no advantage. On equal worth the earlier
        // stack wins, and a card worth 0 or less is not played.
        const int worth = SkillCardScore(stack.kind, 1);
        if (worth > bestWorth) {
            best = stack.kind;
            bestWorth = worth;
        }
    }
    if (best != SkillCardType::None) lastCard_ = now;
    return best;
}

}  // namespace app
