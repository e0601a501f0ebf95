/*
 * Finds the groups of touching same-coloured cubes on the board and gives each cube the look for
 * its group's size. Update runs the pass during play or in the level editor scene, and UpdateHints
 * leaves early while the board matches the stored keys. Groups come from a recursive flood fill
 * that shares `_visitedCells`, so that table must be cleared before each search.
 */
#include "board/HintManager.h"

#include <cstdint>
#include <cstring>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Level.h"
#include "board/items/CubeItem.h"
#include "engine/SceneManager.h"
#include "game/GameMgr.h"

void HintManager::Update() {
    const GameMgr* gm = GameMgr::getInst();
    if ((gm && gm->isStart) || engine::SceneManager::activeSceneName() == Level::kLevelEditorScene)
        UpdateHints();
}

ItemSpriteState HintManager::StateForGroup(int size) {
    // Tested from the largest down: 8 falls through to the seven look, and 5 or less gets the
    // common one.
    if (size >= 9) return ItemSpriteState::Nine;
    if (size >= 7) return ItemSpriteState::Seven;
    if (size == 6) return ItemSpriteState::Six;
    return ItemSpriteState::Common;
}

bool HintManager::BoardUnchanged(::Board& board) {
    // Starts false on the first call, so even an empty board, whose keys equal the defaults,
    // counts as changed once.
    bool same = _haveKeys;
    for (int i = 0; i < 64; ++i) {
        const Cell* cell = board.CellAt(i / 8, i % 8);
        const Item* item = cell ? cell->Item() : nullptr;
        CellKey key;
        if (item) {
            key.item = item->GetInstanceID();
            key.color = static_cast<int>(item->GetItemColor());
            key.type = static_cast<int>(item->GetItemType());
            key.matchable = item->IsMatchable();
        }
        if (!(key == _lastKeys[static_cast<std::size_t>(i)])) {
            _lastKeys[static_cast<std::size_t>(i)] = key;
            // The loop goes on after a difference: stopping here would leave later keys stale and
            // report another change next frame.
            same = false;
        }
    }
    _haveKeys = true;
    return same;
}

void HintManager::UpdateHints() {
    ::Board* board = Board.get();
    if (!board || BoardUnchanged(*board)) return;
    // A group is the same from each of its cubes: each cube gets its group's look
    // once, from the first of its cubes the pass meets.
    std::uint64_t done = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (done & (std::uint64_t{1} << (x * 8 + y))) continue;
            Cell* cell = board->CellAt(x, y);
            const Item* item = cell ? cell->Item() : nullptr;
            if (!item) continue;
            _group.clear();
            // Cleared for each group, since the last search also marked the cells of other colours
            // that it ran into.
            std::memset(_visitedCells, 0, sizeof _visitedCells);
            FindMatches(cell, item->GetItemColor(), _group);
            if (_group.empty()) continue;
            const ItemSpriteState state = StateForGroup(static_cast<int>(_group.size()));
            for (Cell* member : _group) {
                done |= std::uint64_t{1} << (member->X * 8 + member->Y);
                if (auto* cube = dynamic_cast<CubeItem*>(member->Item())) cube->ChangeHint(state);
            }
        }
    }
}

std::vector<Cell*> HintManager::FindMatch(Cell* cell, ItemColor itemColor) {
    std::memset(_visitedCells, 0, sizeof _visitedCells);
    std::vector<Cell*> resultCells;
    FindMatches(cell, itemColor, resultCells);
    return resultCells;
}

void HintManager::FindMatches(Cell* cell, ItemColor itemColor, std::vector<Cell*>& resultCells) {
    if (!cell || cell->X < 0 || cell->X >= 8 || cell->Y < 0 || cell->Y >= 8) return;
    if (_visitedCells[cell->X][cell->Y]) return;
    // Marked before the tests and the recursion. Neighbours point back at each other, so marking
    // later would recurse without end.
    _visitedCells[cell->X][cell->Y] = true;
    const Item* item = cell->Item();
    if (!item || !item->IsMatchable() || item->GetItemType() != ItemType::NormalColorCube ||
        item->GetItemColor() != itemColor) {
        return;
    }
    resultCells.push_back(cell);
    for (Cell* next : cell->Neighbours)
        FindMatches(next, itemColor, resultCells);
}
