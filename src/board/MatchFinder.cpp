/*
 * Works out which cells go together when one is fired, either by flood fill across `Neighbours` or
 * by reading the area lists a cell already holds. A search first clears the visited flags shared
 * by the walks, then collects cell pointers from its start cell and passes them through CheckList
 * before any size test. The grid pointers are copied at construction, so a finder kept while the
 * board replaces cells would still compare against the old ones.
 */
#include "board/MatchFinder.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/items/CombineItemBase.h"
#include "board/items/Item.h"

namespace {

// Packs a position into one bit of 64: X 2, Y 3 gives bit 19, and X 7, Y 7 gives bit 63. Both must
// lie in 0 to 7, since a shift of 64 or more is undefined and a smaller slip would land on another
// cell's bit.
std::uint64_t BitOf(const Cell* cell) {
    return std::uint64_t{1} << (cell->X * 8 + cell->Y);
}

std::uint64_t MaskOf(const MatchFinder::CellList& cells) {
    std::uint64_t mask = 0;
    for (const Cell* c : cells) {
        if (c) mask |= BitOf(c);
    }
    return mask;
}

// Fewer than 2 cells is no group, except that a special item stands on its own.
bool TooSmall(std::size_t count, bool skillItem) {
    return skillItem ? count < 1 : count < 2;
}

bool IsItemOfType(const Cell* cell, ItemType type) {
    const Item* item = cell ? cell->Item() : nullptr;
    return item && item->GetItemType() == type;
}

}  // namespace

MatchFinder::MatchFinder(const Board& board) : _cells(board.Cells) {}

void MatchFinder::Clear() {
    for (auto& column : _visitedCells)
        column.fill(false);
}

// Marks the cell visited; false when it is none, not of this grid or was visited
// already.
bool MatchFinder::TakeVisit(const Cell* cell) {
    // The range test must come first because the coordinates index the grid on the next line.
    // Comparing pointers there turns away a cell of another board that has the same coordinates.
    if (!cell || cell->X < 0 || cell->X >= 8 || cell->Y < 0 || cell->Y >= 8) return false;
    if (_cells[cell->X][cell->Y] != cell) return false;
    bool& visited = _visitedCells[cell->X][cell->Y];
    if (visited) return false;
    visited = true;
    return true;
}

std::optional<MatchFinder::CellList> MatchFinder::FindNormalColorItemMatch(Cell* cell) {
    Clear();
    const Item* item = cell ? cell->Item() : nullptr;
    if (!item) return std::nullopt;
    CellList result;
    result.reserve(Board::Cols * 2);  // most groups: one allocation, no regrowth
    FindNormalColorItemMatches(cell, item->GetItemColor(), result);
    CheckList(result);
    // A start that is not a NormalColorCube leaves the list empty, which fails even the looser
    // limit of 1.
    if (TooSmall(result.size(), item->GetItemType() == ItemType::SkillItem)) return std::nullopt;
    return result;
}

void MatchFinder::FindNormalColorItemMatches(Cell* cell, ItemColor color, CellList& result) {
    // Marking before the tests loses nothing: the colour is fixed for the whole search, so a cell
    // refused once would be refused from any other side. It also bounds the recursion by the 64
    // cells.
    if (!TakeVisit(cell)) return;
    const Item* item = cell->Item();
    if (!item || item->GetItemType() != ItemType::NormalColorCube ||
        item->GetItemColor() != color) {
        return;
    }
    result.push_back(cell);
    // A matching cube that is not matchable is still collected, but the group does not spread
    // through it.
    if (!item->IsMatchable()) return;
    for (Cell* next : cell->Neighbours)
        FindNormalColorItemMatches(next, color, result);
}

// The caller's `itemType`, not the item's own type, picks the search; a value other than the two
// handled leaves the list empty and gives none.
std::optional<MatchFinder::CellList> MatchFinder::FindMatch(Cell* cell, ItemType itemType) {
    Clear();
    const Item* item = cell ? cell->Item() : nullptr;
    if (!item) return std::nullopt;
    const ItemColor color = item->GetItemColor();
    CellList result;
    if (itemType == ItemType::SkillItem) {
        // Has to run before the search, which reads a ball's area from `cell->Colors`.
        if (item->GetItemSkillType() == ItemSkillType::BallCube) cell->updateColor(color);
        FindSkillItemMatches(cell, ItemColor::None, result);
    } else if (itemType == ItemType::NormalColorCube) {
        FindNormalColorMatches(cell, color, result);
    }
    CheckList(result);
    if (TooSmall(result.size(), itemType == ItemType::SkillItem)) return std::nullopt;
    return result;
}

void MatchFinder::FindNormalColorMatches(Cell* cell, ItemColor itemColor, CellList& resultCells) {
    if (!TakeVisit(cell)) return;
    const Item* item = cell->Item();
    if (!item) return;
    const int cleanType = item->GetItemProps().clean_type;
    // A clean_type of 3 joins a group of any colour, 6 only one of its own colour: beside a red
    // group, a red 6 and a blue 3 join, a blue 6 does not.
    const bool joins = cleanType == 3 || (cleanType == 6 && item->GetItemColor() == itemColor);
    if (!joins) return;
    resultCells.push_back(cell);
    if (!item->IsMatchable()) return;
    for (Cell* next : cell->Neighbours)
        FindNormalColorMatches(next, itemColor, resultCells);
}

// Takes one area and does not recurse, so another special item inside it is listed without its own
// area being followed. A skill type without an area leaves just the firing cell.
void MatchFinder::FindSkillItemMatches(Cell* cell, ItemColor itemColor, CellList& resultCells) {
    (void)itemColor;
    if (!TakeVisit(cell)) return;
    const Item* item = cell->Item();
    if (!item || item->GetItemProps().clean_type == 0) return;
    resultCells.push_back(cell);
    if (!item->IsMatchable()) return;
    const CellList* area = nullptr;
    switch (item->GetItemSkillType()) {
        case ItemSkillType::BallCube:
            area = &cell->Colors;
            break;
        case ItemSkillType::Bomb:
            area = &cell->Regions;
            break;
        case ItemSkillType::RocketColum:
            area = &cell->Comulns;
            break;
        case ItemSkillType::RocketRow:
            area = &cell->Rows;
            break;
        case ItemSkillType::None:
            break;
    }
    if (!area) return;
    // Seeding the mask with the firing cell keeps it from being listed twice when its area
    // contains it.
    std::uint64_t inResult = MaskOf(resultCells);
    AddCollectable(*area, resultCells, inResult);
}

// Adds each cell of the area whose item a special blast collects, once.
void MatchFinder::AddCollectable(const CellList& area, CellList& result, std::uint64_t& inResult) {
    for (Cell* c : area) {
        const Item* item = c ? c->Item() : nullptr;
        if (!item || item->GetItemProps().clean_type == 0) continue;
        const std::uint64_t bit = BitOf(c);
        // The mask grows along with the list, so repeats within the area are dropped too, without
        // searching the list.
        if (inResult & bit) continue;
        inResult |= bit;
        result.push_back(c);
    }
}

// Returns the cell's own list, not a copy: CheckList edits it in place, even when the outcome is
// then too small, and later changes to `Colors` show through the pointer.
MatchFinder::CellList* MatchFinder::FindBallItemColorMatch(Cell* cell) {
    Clear();
    const Item* item = cell ? cell->Item() : nullptr;
    if (!item) return nullptr;
    cell->updateColor(item->GetItemColor());
    CheckList(cell->Colors);
    if (TooSmall(cell->Colors.size(), item->GetItemType() == ItemType::SkillItem)) return nullptr;
    return &cell->Colors;
}

// Finding nothing gives an empty list here, and a lone special item is not refused, so the caller
// has to judge the count.
MatchFinder::CellList MatchFinder::FindCellCombinSkillsMatch(Cell* cell) {
    Clear();
    CellList result;
    FindCombinSkills(cell, result);
    CheckList(result);
    return result;
}

void MatchFinder::FindCombinSkills(Cell* cell, CellList& result) {
    if (!TakeVisit(cell)) return;
    if (!IsItemOfType(cell, ItemType::SkillItem)) return;
    result.push_back(cell);
    if (!cell->Item()->IsMatchable()) return;
    for (Cell* next : cell->Neighbours)
        FindCombinSkills(next, result);
}

std::optional<MatchFinder::CellList> MatchFinder::FindMatchCombineSkill(Cell* cell,
                                                                        SkillCardType skillType) {
    Clear();
    CellList result;
    const Item* item = cell ? cell->Item() : nullptr;
    if (item && item->GetItemProps().clean_type != 0) {
        result.push_back(cell);
        // An item that is not matchable, or a kind without an area below, contributes just its own
        // cell.
        if (item->IsMatchable()) {
            const CellList* area = nullptr;
            switch (skillType) {
                case SkillCardType::Rocket_Rocket:
                    area = &cell->Rocker_Rockers;
                    break;
                case SkillCardType::Rocket_Bomb:
                    area = &cell->Bomb_Rockers;
                    break;
                case SkillCardType::Bomb_Bomb:
                    area = &cell->Bomb_Bombs;
                    break;
                case SkillCardType::Ball_Ball:
                    area = &cell->Ball_Balls;
                    break;
                default:
                    break;
            }
            if (area) {
                std::uint64_t inResult = MaskOf(result);
                AddCollectable(*area, result, inResult);
            }
        }
    }
    CheckList(result);
    if (result.empty()) return std::nullopt;
    return result;
}

MatchFinder::CellList& MatchFinder::CheckList(CellList& cells) const {
    std::uint64_t listed = MaskOf(cells);
    std::uint64_t removed = 0;
    CellList anchors;
    // Replacements wait in `anchors` because growing `cells` inside this loop would invalidate its
    // iterators.
    for (Cell* c : cells) {
        const Item* item = c ? c->Item() : nullptr;
        if (!item || !item->GetisCombineItem() || item->combineId == 0) continue;
        const CombineItemBase* whole = item->combineItemBase.get();
        if (!whole) continue;
        removed |= BitOf(c);
        const Item* anchor = whole->combineItems.empty() ? nullptr : whole->combineItems[0].get();
        Cell* anchorCell = anchor ? anchor->Cell() : nullptr;
        if (!anchorCell) continue;
        const std::uint64_t bit = BitOf(anchorCell);
        if (listed & bit) continue;
        listed |= bit;
        anchors.push_back(anchorCell);
    }
    if (removed == 0) return cells;
    // Null entries stay in the list, as they have no position to test against the mask.
    std::erase_if(cells, [removed](const Cell* c) { return c && (removed & BitOf(c)); });
    cells.insert(cells.end(), anchors.begin(), anchors.end());
    return cells;
}
