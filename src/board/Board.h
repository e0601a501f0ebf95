#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/Direction.h"
#include "board/items/ItemEnums.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "lane/BallCombineInfo.h"
#include "lane/SkillCardPanel.h"
#include "lane/SkillCardType.h"

namespace engine {
class SpriteRenderer;
}
class Cell;

// The 8 by 8 grid of cells, and the resolution of a tap on it. X is the column
// (0 at the left), Y the row (0 at the bottom; row 7 is where new items enter).
//
// A tap on a special item is resolved with the special items; until they fire,
// such a tap does nothing.
class Board : public engine::Component {
public:
    static constexpr int Rows = 8;
    static constexpr int Cols = 8;

    // Instantiated once per cell; it carries a Cell and a box collider tagged
    // "CellCollider".
    engine::Template CellTemplate;
    engine::Ref<engine::SpriteRenderer> borderSpr;
    engine::Ref<engine::Transform> CellsParent;
    engine::Ref<engine::Transform> ItemsParent;
    engine::Ref<engine::Transform> ItemPanelParent;
    engine::Ref<engine::Transform> ParticlesParent;
    float scaleCell = 1;
    // Cells[X][Y]; none until Prepare.
    std::array<std::array<Cell*, Rows>, Cols> Cells{};
    std::array<ItemSkillType, 2> DefaultRocketArray{ItemSkillType::RocketColum,
                                                    ItemSkillType::RocketRow};
    engine::CoroutineHandle InvoExplodesPecialIE;
    engine::CoroutineHandle ExplodeBallChangeCellsIe;
    // Cards dealt while no hand is on screen, in dealing order.
    std::vector<DealtCard> pendingCards;

    // Builds the grid: frame, cells, their links and area lists.
    void Prepare();
    void PrepareBoards();
    void CreateCells();
    void PrepareCells();

    // A tap on a cell: resolved when the cell holds an item that is matchable and
    // not part of a multi-cell obstacle.
    void CellTapped(Cell* cell);

    // The cell xNum columns and yNum rows away in that direction (straight
    // directions use only their own distance); None gives the cell itself. None
    // when off the board, and (with an error line) for a value outside Direction.
    Cell* GetNeighbourWithDirection(const Cell* cell, Direction direction, int xNum,
                                    int yNum) const;
    std::vector<Cell*> GetColumnCellList(const Cell* cell) const;
    std::vector<Cell*> GetRowCellList(const Cell* cell) const;
    // Every cell holding a colour cube of that colour, X outer, Y inner; empty when
    // `cell` holds no item.
    std::vector<Cell*> GetColorsCellList(const Cell* cell, ItemColor affectColorType) const;
    std::vector<Cell*> GetAllCellList() const;
    // The cube in the cell belongs to a same-colour group of two or more.
    bool NormalColorItemCheckIsHaSame(Cell* cell) const;

    void Explore(Cell* cell);
    // Blasts the group of the tapped cube with the obstacles it touches; a big
    // group leaves a special item in the tapped cell and deals a card.
    void ExporeNormalColorItem(Cell* cell, ItemType type, ItemColor color);
    // Locks touch, fires the bullets, then hits every listed item.
    void ExplodeMatchingCells(const std::vector<Cell*>& cells);
    // A rocket kind drawn at even odds from DefaultRocketArray.
    ItemSkillType GetItemTypeRocket() const;
    static SkillCardType GetSkillCardTypeByItemType(ItemSkillType itemSkillType);

    // Fires one bullet per colour cube of the list. With no spawner in the scene
    // nothing flies, and touch returns at once as in a boss wave.
    void FireBullets(const std::vector<Cell*>& cells);
    // Deals one card into the hand, or keeps it in pendingCards while there is none.
    void DealSkillCard(SkillCardType type, std::optional<BallCombineInfo> info);

    Cell* CellAt(int x, int y) const;
};
