/*
 * Works out destination cells for falls and rises by following the FirstCellBelow and FirstCellUp
 * links. It only reads the board; the callers do the moving. A result equal to the starting cell
 * means the item stays, and null comes back only for a null cell.
 */
#include "board/FallTargets.h"

#include "board/Cell.h"
#include "board/items/CombineItemBase.h"
#include "board/items/Item.h"
#include "types/PassThrough.h"

namespace {

int PassThroughOf(const Cell* cell) {
    const Item* item = cell->Item();
    return item ? item->GetItemProps().if_pass_through : 0;
}

}  // namespace

bool FallTargets::LetsThrough(int passThrough, const Item* faller) {
    // Colour cubes and special items follow one rule, everything else the other; a missing faller
    // counts as everything else.
    const ItemType type = faller ? faller->GetItemType() : ItemType::None;
    if (type == ItemType::NormalColorCube || type == ItemType::SkillItem) {
        return PassThrough::LetsCubesThrough(passThrough);
    }
    return passThrough == PassThrough::NonCubes || passThrough == PassThrough::Everything;
}

Cell* FallTargets::GetFallTarget(Cell* cell) {
    if (!cell) return nullptr;
    Cell* below = cell->FirstCellBelow;
    if (!below) return cell;
    // Open space is crossed one cell per call, while a run of pass-through items is crossed in one
    // go: from row 5 over such items in rows 4 and 3 to an empty row 2. If row 3 blocks, the item
    // stays in row 5.
    if (!below->HasItem()) return below;
    const Item* faller = cell->Item();
    if (!LetsThrough(PassThroughOf(below), faller)) return cell;
    for (Cell* next = below->FirstCellBelow; next; next = next->FirstCellBelow) {
        if (!next->HasItem()) return next;
        if (!LetsThrough(PassThroughOf(next), faller)) break;
    }
    return cell;
}

Cell* FallTargets::GetUpTarget(Cell* cell) {
    if (!cell) return nullptr;
    Cell* top = cell->FirstCellUp;
    if (!top || top->HasItem()) return cell;
    // Unlike a fall, a rise takes the whole gap at once: from row 2, with rows 3 to 5 empty and
    // row 6 occupied, the result is row 5.
    while (top->FirstCellUp && !top->FirstCellUp->HasItem())
        top = top->FirstCellUp;
    return top;
}

Cell* FallTargets::GetCombineRollingLogTarget(Cell* cell) {
    if (!cell) return nullptr;
    const Item* item = cell->Item();
    const CombineItemBase* whole = item ? item->combineItemBase.get() : nullptr;
    if (!whole) return cell;
    Cell* lowest = nullptr;
    for (const auto& ref : whole->combineItems) {
        const Item* part = ref.get();
        Cell* partCell = part ? part->Cell() : nullptr;
        if (!partCell) continue;
        Cell* target = GetUpTarget(partCell);
        if (!lowest || target->Y < lowest->Y) lowest = target;
    }
    // The lowest target belongs to whichever part is most blocked, so it may lie in another
    // column; callers should rely on its row.
    return lowest && lowest->Y > cell->Y ? lowest : cell;
}
