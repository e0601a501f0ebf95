#include "AutoPlayer.h"

#include <array>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/MatchFinder.h"
#include "board/items/Item.h"
#include "game/GameMgr.h"

namespace app {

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
            for (Cell* c : *group) seen[c->X][c->Y] = true;
            if (group->size() > bestSize) {
                bestSize = group->size();
                best = cell;
            }
        }
    }
    if (groupSize) *groupSize = best ? static_cast<int>(bestSize) : 0;
    return best;
}

Cell* AutoPlayer::ChooseTap(const Board& board, float now) {
    GameMgr* mgr = GameMgr::getInst();
    if (!mgr || !mgr->isCanTouch || now - lastTap_ < kTapInterval) return nullptr;
    Cell* cell = BestGroupCell(board);
    if (cell) lastTap_ = now;
    return cell;
}

}  // namespace app
