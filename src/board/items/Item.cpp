#include "board/items/Item.h"
#include "board/FallManager.h"
#include "board/Level.h"

#include <optional>

#include "board/Cell.h"
#include "board/FallAnimation.h"
#include "board/ItemPanel.h"
#include "board/items/ItemBase.h"
#include "config/ActivityExcelProps.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"

namespace {

constexpr float kGatherSpeed = 4.0f;
constexpr float kGatherArrival = 0.1f;
constexpr int kPanelHitByCubes = 5;

// The quest goal that the destruction of an item counts, if any.
std::optional<AcitvityGoalType> QuestGoalOf(ItemType type, ItemSkillType skill, ItemColor color) {
    if (type == ItemType::SkillItem) {
        switch (skill) {
            case ItemSkillType::BallCube:
                return AcitvityGoalType::Ball;
            case ItemSkillType::Bomb:
                return AcitvityGoalType::Bomb;
            case ItemSkillType::RocketColum:
            case ItemSkillType::RocketRow:
                return AcitvityGoalType::Rocker;
            case ItemSkillType::None:
                break;
        }
        return std::nullopt;
    }
    if (type == ItemType::NormalColorCube) {
        switch (color) {
            case ItemColor::Green:
                return AcitvityGoalType::Green;
            case ItemColor::Blue:
                return AcitvityGoalType::Blue;
            case ItemColor::Red:
                return AcitvityGoalType::Red;
            case ItemColor::Yellow:
                return AcitvityGoalType::Yellow;
            case ItemColor::None:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

Item::~Item() = default;

void Item::setItemType(const ItemInfo& itemInfo, const ItemProps& itemProps) {
    _itemInfo = itemInfo;
    _itemType = itemInfo.itemType;
    _itemColor = itemInfo.itemColor;
    _itemSkillType = itemInfo.itemSkillType;
    _isCombineItem = itemInfo.isCombineItem;
    _itemProps = itemProps;
    clean_time = itemProps.clean_time;
    const engine::SpriteRenderer* picture = Picture.get();
    if (_itemType == ItemType::RollingLog && picture && !picture->sprite.empty()) {
        ResourcesMgr* resources = ResourcesMgr::getInst();
        if (engine::GameObject* log =
                resources ? resources->getPrefab("Item/RollingLog1", transform()) : nullptr) {
            log->transform()->localPosition = {0.011f, 0.05f, 0};
            log->SetActive(false);
        }
    }
}

bool Item::TryExecute() {
    Execute();
    return true;
}

void Item::Prepare(ItemBase* itemBase, const std::string& sprite) {
    if (!itemBase) return;
    Picture = itemBase->Picture;
    if (engine::SpriteRenderer* picture = Picture.get()) picture->sprite = sprite;
    FallAnimation = itemBase->FallAnimation;
    if (::FallAnimation* mover = FallAnimation.get()) mover->Item = this;
}

::Cell* Item::Cell() const {
    return _cell.get();
}

void Item::SetCell(::Cell* cell) {
    ::Cell* old = _cell.get();
    if (old && old != cell && old->item_.get() == this) old->item_.reset();
    _cell = cell;
    if (!cell) return;
    if (cell->item_.get() != this) {
        Item* previous = cell->item_.get();
        cell->item_ = this;
        if (previous && previous->_cell.get() == cell) previous->_cell.reset();
    }
    gameObject()->name = cell->ToString() + " " + ::ToString(GetItemType());
}

bool Item::IsCanThisTurnDestory() const {
    return _itemProps.if_destory == 1 && clean_time == 1;
}

void Item::Execute() {
    if (_itemProps.if_destory != 1) return;
    if (clean_time == 1) {
        GameMgr* gm = GameMgr::getInst();
        const ItemType type = GetItemType();
        if (gm) {
            if (auto goal = QuestGoalOf(type, GetItemSkillType(), GetItemColor())) {
                gm->AddQuestActivityGoalNum(*goal);
            }
        }
        if (type == ItemType::NormalColorCube) {
            ::Cell* cell = Cell();
            ::ItemPanel* panel = cell ? cell->ItemPanel() : nullptr;
            if (panel && panel->GetItemPanelProps().itemProps->clean_type == kPanelHitByCubes) {
                panel->TryExecute();
            }
        }
        Unlink();
        if (type != ItemType::NormalColorCube && type != ItemType::SkillItem && gm) {
            gm->AddObstacleNum(type);
        }
        engine::Destroy(gameObject());
    } else if (clean_time > 1) {
        --clean_time;
    }
}

void Item::ReOrderDestory() {
    Unlink();
    engine::Destroy(gameObject());
}

void Item::Unlink() {
    if (::Cell* cell = Cell()) {
        if (cell->Item() == this) cell->SetItem(nullptr);
    }
    SetCell(nullptr);
}

void Item::MoveToTarget(engine::Vector3 target) {
    if (moveToIEn) StopCoroutine(moveToIEn);
    isMove = true;
    moveToIEn = StartCoroutine(MoveTo(target));
}

engine::Coroutine Item::MoveTo(engine::Vector3 target) {
    while (isMove) {
        co_await engine::WaitForFixedUpdate{};
        if (!isMove) co_return;
        engine::Transform* tr = transform();
        const engine::Vector3 position = tr->position();
        const engine::Vector3 step =
            (target - position).normalized() * (kGatherSpeed * engine::Time::deltaTime);
        tr->SetPosition(position + step);
        if (engine::Vector3::Distance(tr->position(), target) <= kGatherArrival) {
            isMove = false;
            TryExecute();
            co_return;
        }
    }
}

std::string Item::ToString() const {
    return gameObject()->name;
}

void Item::Fall() { FallManager::FallItem(this); }

void Item::Up() {
    GameMgr* mgr = GameMgr::getInst();
    Level* level = mgr ? mgr->level.get() : nullptr;
    if (::FallManager* falls = level ? level->FallManager.get() : nullptr) falls->UpItem(this);
}

void Item::TryUp(int Y) { FallManager::TryUpItem(this, Y); }
