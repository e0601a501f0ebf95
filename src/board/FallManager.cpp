/*
 * Keeps the board full and playable by running rises, falls, refills and reshuffles in turn each
 * active frame. Init must supply the board and level data first. Moves change cell links
 * immediately through FallAnimation, so a later step in the same frame already sees the cells an
 * earlier one freed or took. A rise clears the three step flags, and a delayed call sets them
 * again. FallTargets decides where items go; ItemFactory makes the new ones.
 */
#include "board/FallManager.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/FallAnimation.h"
#include "board/FallTargets.h"
#include "board/ItemFactory.h"
#include "board/LevelData.h"
#include "board/items/CombineItemBase.h"
#include "board/items/Item.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "types/PassThrough.h"

namespace {

// Key of the delayed restart; Invoke, IsInvoking and CancelInvoke have to use the same one to find
// it.
constexpr const char* kResumeCall = "InvoStartFalls";
constexpr int kTopRow = Board::Rows - 1;

int PassThroughOf(const Item* item) {
    return item ? item->GetItemProps().if_pass_through : 0;
}

}  // namespace

void FallManager::CreateFillingCells() {
    _fillingCells.clear();
    const Board* board = _board.get();
    if (!board) return;
    for (int x = 0; x < Board::Cols; ++x) {
        for (int y = 0; y < Board::Rows; ++y) {
            Cell* cell = board->Cells[x][y];
            if (cell && cell->IsFillingCell) _fillingCells.push_back(cell);
        }
    }
}

void FallManager::Init(::Board* board, LevelData* levelData) {
    _board = board;
    _levelData = levelData;
    CreateFillingCells();
}

void FallManager::StartFalls() {
    CancelInvoke(kResumeCall);
    isFall = isFill = isReOrder = true;
}

void FallManager::StopFalls() {
    // Without this, a restart still pending from a rise would switch the falls back on after they
    // were stopped.
    CancelInvoke(kResumeCall);
    isFall = isFill = isReOrder = false;
}

void FallManager::Update() {
    if (!_isActive || engine::Time::deltaTime <= 0) return;
    // Rises come first because one that starts here clears the flags, holding back the other three
    // steps in this same frame. Falls precede fills so that a top cell just vacated is refilled at
    // once.
    DoUps();
    DoFalls();
    DoFills();
    ReOrder();
}

void FallManager::DoUps() {
    const Board* board = _board.get();
    if (!board) return;
    // From the top down, an upper obstacle leaves before the one under it is looked at. With
    // obstacles in rows 3 and 4 and row 5 empty, row 4 climbs first and row 3 can follow in the
    // same pass.
    for (int y = Board::Rows - 1; y >= 0; --y) {
        for (int x = 0; x < Board::Cols; ++x) {
            Cell* cell = board->Cells[x][y];
            Item* item = cell ? cell->Item() : nullptr;
            if (!item || !item->IsUpable()) continue;
            const Cell* up = cell->FirstCellUp;
            if (up && !up->HasItem()) UpItem(item);
        }
    }
}

void FallManager::DoFalls() {
    if (!isFall) {
        engine::Log::Info("00000000000000");
        return;
    }
    const Board* board = _board.get();
    if (!board) return;
    // From the bottom up, a whole stack shifts in one pass: with row 0 empty, fallable items in
    // rows 1, 2 and 3 move to rows 0, 1 and 2.
    for (int y = 0; y < Board::Rows; ++y) {
        for (int x = 0; x < Board::Cols; ++x) {
            Cell* cell = board->Cells[x][y];
            Item* item = cell ? cell->Item() : nullptr;
            if (!item || !cell->FirstCellBelow) continue;
            const Item* under = cell->FirstCellBelow->Item();
            if (!under) {
                FallItem(item);
            } else if (FallTargets::LetsThrough(PassThroughOf(under), item) &&
                       !FallTargets::GetFallTarget(cell)->HasItem()) {
                FallItem(item);
            }
        }
    }
}

void FallManager::DoFills() {
    if (!isFill || !_board) return;
    for (Cell* cell : _fillingCells) {
        if (!cell) continue;
        const Item* top = cell->Item();
        if (!top) {
            FillCell(cell, false);
            continue;
        }
        const int pass = PassThroughOf(top);
        if (!PassThrough::LetsCubesThrough(pass)) continue;
        // New cubes enter under the pass-through items that hang from the top row,
        // but never lower than row 1.
        for (Cell* below = cell->FirstCellBelow; below && below->Y >= 1;
             below = below->FirstCellBelow) {
            const Item* item = below->Item();
            if (!item) {
                FillCell(below, true);
                break;
            }
            const int p = PassThroughOf(item);
            if (p != 2 && p != 3) break;
        }
    }
}

// Expects an empty cell. The new item is linked to it before falling, because FallItem looks for
// the destination from the item's own cell.
void FallManager::FillCell(Cell* cell, bool referenceIsTarget) {
    if (!_levelData) {
        engine::Log::Warning("+++++");
        return;
    }
    Item* item =
        ItemFactory::CreateItem(_levelData->GetNextFillItemType(), _board->ItemsParent.get());
    if (!item) return;
    cell->SetItem(item);
    // The fall target can be the cell itself, which now holds the new item; the under != item test
    // keeps the item from being stacked on its own picture.
    const Cell* reference =
        referenceIsTarget ? FallTargets::GetFallTarget(cell) : cell->FirstCellBelow;
    const engine::Vector3 at = cell->transform()->position();
    float height = at.y + 1;
    // Above the picture of an item still falling into the cell below.
    if (const Item* under = reference ? reference->Item() : nullptr; under && under != item) {
        // For a cell at height 7 the item starts at 8, but if the picture below is still at 7.6 it
        // starts at 8.6, so the two don't overlap.
        height = std::max(height, under->transform()->position().y + 1);
    }
    item->transform()->SetPosition({at.x, height, at.z});
    FallItem(item);
}

// Stops at the first move found. A board with no items also yields true; ReOrder then ends at
// NoColourTwice, since there is nothing to deal.
bool FallManager::CheckIsReOrder() {
    Board* board = _board.get();
    if (!board) return false;
    for (int y = 0; y < Board::Rows; ++y) {
        for (int x = 0; x < Board::Cols; ++x) {
            Cell* cell = board->Cells[x][y];
            const Item* item = cell ? cell->Item() : nullptr;
            if (!item) continue;
            if (item->GetItemType() == ItemType::SkillItem) return false;
            if (item->GetItemType() == ItemType::NormalColorCube &&
                board->NormalColorItemCheckIsHaSame(cell)) {
                return false;
            }
        }
    }
    return true;
}

void FallManager::ReOrder() {
    if (!isReOrder || !_board) return;
    if (_reOrderGaveUp || _reOrderTries > 0) {
        // The picture holds the board as the last attempt left it. Any item added, removed or
        // moved since then makes this a new arrangement with a fresh count of tries.
        if (!SameBoard(_reOrderBoard)) {
            _reOrderGaveUp = false;
            _reOrderTries = 0;
        } else if (_reOrderGaveUp) {
            return;
        }
    }
    if (!CheckIsReOrder()) {
        // A move exists, so the next dead arrangement gets its full number of tries.
        _reOrderTries = 0;
        return;
    }

    const Board* board = _board.get();
    _reOrderCells.clear();
    _reOrderInfos.clear();
    for (int y = 0; y < Board::Rows; ++y) {
        for (int x = 0; x < Board::Cols; ++x) {
            Cell* cell = board->Cells[x][y];
            const Item* item = cell ? cell->Item() : nullptr;
            if (!item || item->GetItemType() != ItemType::NormalColorCube) continue;
            _reOrderCells.push_back(cell);
            // The infos are copied before the deal because ReOrderCells disposes of the items they
            // come from.
            _reOrderInfos.push_back(item->GetItemInfo());
        }
    }

    const bool hopeless = NoColourTwice();
    // Tries 0 to 9 each deal once; when the count has reached 10 and there is still no move, the
    // warning is logged instead.
    if (hopeless || _reOrderTries >= kReOrderTriesPerBoard) {
        engine::Log::Warning(
            hopeless ? std::string("ReOrder: no two cubes of one colour on the board; "
                                   "waiting for the board to change")
                     : "ReOrder: still no move after " + std::to_string(kReOrderTriesPerBoard) +
                           " reshuffles; waiting for the board to change");
        _reOrderGaveUp = true;
        TakePicture(_reOrderBoard);
        return;
    }

    _isActive = false;
    ReOrderCells();
    _isActive = true;
    ++_reOrderTries;
    // Has to follow the deal: a picture of the old cubes would differ on the next frame and reset
    // the count, so the limit would never be reached.
    TakePicture(_reOrderBoard);
}

// Draws without replacement from a pool that starts with one info per collected cell, so the
// colours keep their numbers. New cubes appear directly at their cells, without a fall.
void FallManager::ReOrderCells() {
    engine::Transform* parent = _board->ItemsParent.get();
    for (Cell* cell : _reOrderCells) {
        if (Item* old = cell->Item()) old->ReOrderDestory();
        const int drawn = engine::Random::Range(0, static_cast<int>(_reOrderInfos.size()));
        const ItemInfo info = _reOrderInfos[static_cast<std::size_t>(drawn)];
        if (Item* cube = ItemFactory::CreateItem(info, parent)) {
            cell->SetItem(cube);
            cube->transform()->SetPosition(cell->transform()->position());
        }
        // Removes the first entry equal to the drawn one, perhaps not the same slot. From {1, 2,
        // 1}, drawing the last leaves {2, 1}, the same pool either way.
        _reOrderInfos.erase(std::find(_reOrderInfos.begin(), _reOrderInfos.end(), info));
    }
}

bool FallManager::NoColourTwice() const {
    std::array<bool, 8> seen{};
    for (const ItemInfo& info : _reOrderInfos) {
        const auto colour = static_cast<std::size_t>(info.itemColor);
        // Colours outside the table are skipped; a negative value turns into a huge index in the
        // cast and is caught here too.
        if (colour >= seen.size()) continue;
        if (seen[colour]) return false;
        seen[colour] = true;
    }
    return true;
}

void FallManager::TakePicture(BoardPicture& picture) const {
    picture.fill(0);
    const Board* board = _board.get();
    if (!board) return;
    for (int x = 0; x < Board::Cols; ++x) {
        for (int y = 0; y < Board::Rows; ++y) {
            const Cell* cell = board->Cells[x][y];
            const Item* item = cell ? cell->Item() : nullptr;
            // Column 2, row 3 goes to slot 2 * 8 + 3 = 19. Instance ids are stored rather than
            // colours, so replacing a cube by another of the same colour still counts as a change.
            picture[static_cast<std::size_t>(x * Board::Rows + y)] =
                item ? item->GetInstanceID() : 0;
        }
    }
}

bool FallManager::SameBoard(const BoardPicture& picture) const {
    BoardPicture now;
    TakePicture(now);
    return now == picture;
}

void FallManager::FallItem(Item* item) {
    if (!item || !item->IsFallable()) return;
    Cell* cell = item->Cell();
    ::FallAnimation* mover = item->FallAnimation.get();
    if (!cell || !mover) return;
    // When nothing below is free the target is the item's own cell. A new item's mover has no
    // target yet and accepts it, which brings the picture down from its starting height; a mover
    // already aimed at that row ignores it.
    mover->FallTo(FallTargets::GetFallTarget(cell));
}

void FallManager::UpItem(Item* item) {
    if (!item || !item->IsUpable()) return;
    if (item->GetisCombineItem()) {
        // DoUps may reach several parts of one obstacle, but only part 0 passes the move on, so
        // the whole isn't moved once per part.
        if (item->combineId == 0) UpCombineItem(item->combineItemBase.get());
        return;
    }
    Cell* cell = item->Cell();
    if (!cell) return;
    Cell* target = FallTargets::GetUpTarget(cell);
    // Returning before PauseForRise keeps a blocked obstacle from holding up the falls.
    if (target == cell) return;
    if (target->Y == kTopRow && item->GetItemType() == ItemType::RollingLog) {
        item->UpDestory = true;
    }
    PauseForRise(target->Y - cell->Y);
    if (::FallAnimation* mover = item->FallAnimation.get()) mover->UpTo(target);
}

void FallManager::TryUpItem(Item* item, int Y) {
    if (!item || !item->IsUpable()) return;
    const Cell* cell = item->Cell();
    if (!cell || !cell->Board || Y < 0 || Y >= Board::Rows) return;
    Cell* target = cell->Board->Cells[cell->X][Y];
    if (::FallAnimation* mover = item->FallAnimation.get()) mover->UpTo(target);
}

void FallManager::UpCombineItem(CombineItemBase* combineItem) {
    if (!combineItem || !combineItem->IsUpable()) return;
    const CombineItemType kind = combineItem->GetCombineItemType();
    if (kind != CombineItemType::RollingLogCombine2 &&
        kind != CombineItemType::RollingLogCombine3) {
        return;
    }
    const Item* anchor =
        combineItem->combineItems.empty() ? nullptr : combineItem->combineItems[0].get();
    Cell* anchorCell = anchor ? anchor->Cell() : nullptr;
    if (!anchorCell) return;
    // The parts share one destination row so that they stay together: if one could reach row 7 and
    // another row 5, both go to row 5.
    const int row = FallTargets::GetCombineRollingLogTarget(anchorCell)->Y;
    if (row <= anchorCell->Y) return;
    if (row == kTopRow) combineItem->UpDestory = true;
    PauseForRise(row - anchorCell->Y);
    for (const auto& part : combineItem->combineItems)
        TryUpItem(part.get(), row);
}

void FallManager::PauseForRise(int rows) {
    // The flags are cleared directly because StopFalls would also cancel the pending restart,
    // whose due time is compared below.
    isFall = isFill = isReOrder = false;
    const float delay = static_cast<float>(rows) * kRisePausePerRow;
    const double due = static_cast<double>(engine::Time::time) + delay;
    // The later due time wins. A 4-row rise at time 10 is due at 10.6; a 1-row rise at 10.1, due
    // at 10.25, leaves that restart in place, while a longer one replaces it.
    if (IsInvoking(kResumeCall) && due <= _resumeAt) return;
    CancelInvoke(kResumeCall);
    _resumeAt = due;
    Invoke(kResumeCall, delay, [this] { isFall = isFill = isReOrder = true; });
}
