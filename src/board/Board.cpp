#include "board/Board.h"

#include <string>

#include "board/Cell.h"
#include "board/ItemFactory.h"
#include "board/MatchFinder.h"
#include "board/items/Item.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "game/GameMgr.h"
#include "lane/BullectSpawner.h"

namespace {

struct Offset {
    int dx;
    int dy;
};

// Offsets per Direction value (None first), for distances xNum, yNum.
Offset OffsetOf(Direction direction, int xNum, int yNum) {
    switch (direction) {
        case Direction::Up:
            return {0, yNum};
        case Direction::UpRight:
            return {xNum, yNum};
        case Direction::Right:
            return {xNum, 0};
        case Direction::DownRight:
            return {xNum, -yNum};
        case Direction::Down:
            return {0, -yNum};
        case Direction::DownLeft:
            return {-xNum, -yNum};
        case Direction::Left:
            return {-xNum, 0};
        case Direction::UpLeft:
            return {-xNum, yNum};
        case Direction::None:
            break;
    }
    return {0, 0};
}

}  // namespace

void Board::Prepare() {
    if (GameMgr* gm = GameMgr::getInst()) scaleCell = gm->cellScaleFactor;
    PrepareBoards();
    CreateCells();
    PrepareCells();
}

void Board::PrepareBoards() {
    engine::SpriteRenderer* border = borderSpr.get();
    if (!border) return;
    const float w = scaleCell * static_cast<float>(Cols) + 0.2f;
    border->size = {w, w + 0.2f};
    border->transform()->localPosition += engine::Vector3{0, 0.1f, 0};
}

void Board::CreateCells() {
    if (!CellTemplate.build) {
        engine::Log::Error("Board.CellTemplate is not set: no cells");
        return;
    }
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            engine::GameObject* go = engine::Instantiate(CellTemplate, CellsParent.get(), false);
            Cell* cell = go ? go->GetComponent<Cell>() : nullptr;
            if (!cell) {
                engine::Log::Error("Board.CellTemplate carries no Cell");
                if (go) engine::Destroy(go);
                continue;
            }
            go->transform()->localPosition = engine::Vector3::zero();
            go->transform()->localScale = {scaleCell, scaleCell, scaleCell};
            Cells[x][y] = cell;
        }
    }
    engine::Log::Info("celllllllll");
}

void Board::PrepareCells() {
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (Cell* cell = Cells[x][y]) cell->Prepare(x, y, this);
        }
    }
}

Cell* Board::CellAt(int x, int y) const {
    if (x < 0 || x >= Cols || y < 0 || y >= Rows) return nullptr;
    return Cells[x][y];
}

void Board::CellTapped(Cell* cell) {
    if (!cell) return;
    Item* item = cell->Item();
    if (!item || !item->IsMatchable() || item->GetisCombineItem()) return;
    Explore(cell);
}

Cell* Board::GetNeighbourWithDirection(const Cell* cell, Direction direction, int xNum,
                                       int yNum) const {
    const int value = static_cast<int>(direction);
    if (value < -1 || value > 7) {
        engine::Log::Error("GetNeighbourWithDirection: direction out of range: " +
                           std::to_string(value));
        return nullptr;
    }
    if (!cell) return nullptr;
    const Offset o = OffsetOf(direction, xNum, yNum);
    return CellAt(cell->X + o.dx, cell->Y + o.dy);
}

std::vector<Cell*> Board::GetColumnCellList(const Cell* cell) const {
    std::vector<Cell*> list;
    if (!cell) return list;
    list.reserve(Rows);
    for (int y = 0; y < Rows; ++y) {
        if (Cell* c = CellAt(cell->X, y)) list.push_back(c);
    }
    return list;
}

std::vector<Cell*> Board::GetRowCellList(const Cell* cell) const {
    std::vector<Cell*> list;
    if (!cell) return list;
    list.reserve(Cols);
    for (int x = 0; x < Cols; ++x) {
        if (Cell* c = CellAt(x, cell->Y)) list.push_back(c);
    }
    return list;
}

std::vector<Cell*> Board::GetColorsCellList(const Cell* cell, ItemColor affectColorType) const {
    std::vector<Cell*> list;
    if (!cell || !cell->HasItem()) return list;
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            Cell* c = Cells[x][y];
            const Item* item = c ? c->Item() : nullptr;
            if (item && item->GetItemType() == ItemType::NormalColorCube &&
                item->GetItemColor() == affectColorType) {
                list.push_back(c);
            }
        }
    }
    return list;
}

std::vector<Cell*> Board::GetAllCellList() const {
    std::vector<Cell*> list;
    list.reserve(Rows * Cols);
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (Cell* c = Cells[x][y]) list.push_back(c);
        }
    }
    return list;
}

bool Board::NormalColorItemCheckIsHaSame(Cell* cell) const {
    MatchFinder finder(*this);
    return finder.FindNormalColorItemMatch(cell).has_value();
}

void Board::Explore(Cell* cell) {
    Item* item = cell ? cell->Item() : nullptr;
    if (!item) return;
    if (item->GetItemType() == ItemType::NormalColorCube) {
        ExporeNormalColorItem(cell, ItemType::NormalColorCube, item->GetItemColor());
    }
}

void Board::ExporeNormalColorItem(Cell* cell, ItemType type, ItemColor color) {
    MatchFinder finder(*this);
    const std::optional<std::vector<Cell*>> group = finder.FindNormalColorItemMatch(cell);
    if (!group) return;
    const std::optional<std::vector<Cell*>> hit = finder.FindMatch(cell, type);
    if (!hit) return;
    ExplodeMatchingCells(*hit);

    const std::size_t n = group->size();
    ItemSkillType kind;
    if (n >= 9) {
        kind = ItemSkillType::BallCube;
    } else if (n >= 7) {
        kind = ItemSkillType::Bomb;
    } else if (n == 6) {
        kind = GetItemTypeRocket();
    } else {
        return;
    }

    const ItemInfo info{ItemType::SkillItem, color, kind, false};
    if (Item* special = ItemFactory::CreateItem(info, cell->transform())) {
        cell->SetItem(special);
        special->transform()->SetPosition(cell->transform()->position());
    }

    if (kind == ItemSkillType::BallCube) {
        BallCombineInfo ball;
        ball.ballEffectColor = color;
        DealSkillCard(SkillCardType::Ball, ball);
    } else if (kind == ItemSkillType::Bomb) {
        DealSkillCard(SkillCardType::Bomb, std::nullopt);
    } else {
        DealSkillCard(GetSkillCardTypeByItemType(kind), std::nullopt);
    }
}

void Board::ExplodeMatchingCells(const std::vector<Cell*>& cells) {
    if (GameMgr* gm = GameMgr::getInst()) gm->isCanTouch = false;
    FireBullets(cells);
    for (Cell* cell : cells) {
        if (Item* item = cell ? cell->Item() : nullptr) item->TryExecute();
    }
}

ItemSkillType Board::GetItemTypeRocket() const {
    const int index = engine::Random::Range(0, static_cast<int>(DefaultRocketArray.size()));
    return DefaultRocketArray[static_cast<std::size_t>(index)];
}

SkillCardType Board::GetSkillCardTypeByItemType(ItemSkillType itemSkillType) {
    switch (itemSkillType) {
        case ItemSkillType::BallCube:
            return SkillCardType::Ball;
        case ItemSkillType::Bomb:
            return SkillCardType::Bomb;
        case ItemSkillType::RocketColum:
        case ItemSkillType::RocketRow:
            return SkillCardType::Rocket;
        default:
            return SkillCardType::None;
    }
}

void Board::FireBullets(const std::vector<Cell*>& cells) {
    if (BullectSpawner* spawner = BullectSpawner::getInst()) {
        spawner->CreatBullet(cells);
        return;
    }
    if (GameMgr* gm = GameMgr::getInst()) gm->isCanTouch = true;
}

void Board::DealSkillCard(SkillCardType type, std::optional<BallCombineInfo> info) {
    if (SkillCardPanel* hand = SkillCardPanel::getInst()) {
        hand->CreatSkillCareItem(type, info);
        return;
    }
    pendingCards.push_back(DealtCard{type, info});
}
