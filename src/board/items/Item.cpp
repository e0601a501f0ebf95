/*
 * Carries the life of a board item: its record and picture are loaded, SetCell keeps item and cell
 * pointing at each other, and Execute spends one hit, unlinking and destroying the item on the
 * last. EffectPlay shows the combination looks; for the rocket kinds it starts a coroutine that
 * moves four pieces per physics step and drives the cell sweeps behind them. MoveToTarget starts
 * another coroutine, which ends in a hit. Falling and rising are left to FallManager.
 */
#include "board/items/Item.h"
#include "board/FallManager.h"
#include "board/Level.h"

#include <cstdlib>
#include <optional>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/EffectMotion.h"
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
#include "engine/TweenShortcuts.h"
#include "game/GameMgr.h"

namespace {

constexpr float kGatherSpeed = 4.0f;
// Must stay wide enough for one step: at 4 units per second a deltaTime of 0.02 gives 0.08, less
// than the 0.2 across the arrival circle, so the item cannot jump over it.
constexpr float kGatherArrival = 0.1f;
constexpr int kPanelHitByCubes = 5;

constexpr const char* kRockerEffect = "Effect/RockerEffect";
constexpr const char* kBombEffect = "Effect/BombEffect";
constexpr const char* kFireEffect = "Effect/HuoYanEffect";
// World units the combination rockets fly per physics step.
constexpr float kComboRocketStep = 0.2f;
constexpr float kRocketBombScale = 2;
constexpr float kBombBombScale = 4;
constexpr float kBombBombSeconds = 0.6f;
// The flight rocket of the effect points up; these turn it the other ways.
constexpr float kTurnDown = 180;
constexpr float kTurnLeft = 90;
constexpr float kTurnRight = -90;

// A look effect made as a child of `parent` at its origin, turned `turn` degrees;
// none when the template is missing (logged by the resource manager).
engine::GameObject* MakeEffect(const char* path, engine::Transform* parent, float turn = 0) {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* go = resources ? resources->getPrefab(path, parent) : nullptr;
    if (!go) return nullptr;
    go->transform()->localPosition = engine::Vector3::zero();
    go->transform()->localRotation = engine::Quaternion::Euler(0, 0, turn);
    return go;
}

// Moves a flying look effect one step; hides it once `outside` says it left its
// bounds. True while it is still shown.
template <class Outside>
bool FlyStep(const engine::Ref<engine::GameObject>& ref, float dx, float dy, Outside outside) {
    engine::GameObject* go = ref.get();
    // A piece that is missing or already hidden is not moved and reports false, so it no longer
    // keeps the coroutine running.
    if (!go || !go->activeSelf()) return false;
    effect_motion::MoveByWorld(go->transform(), dx, dy);
    // Tested after the move, so a piece may pass its bound by up to one step before it is hidden.
    if (outside(go->transform()->position())) {
        go->SetActive(false);
        return false;
    }
    return true;
}

// The board the item lies on, or the running level's board.
Board* BoardOf(const Item& item) {
    // The cell's own board goes first; the running level serves an item that has no cell.
    if (const Cell* cell = item.Cell()) {
        if (cell->Board) return cell->Board;
    }
    const GameMgr* gm = GameMgr::getInst();
    const Level* level = gm ? gm->level.get() : nullptr;
    return level ? level->board.get() : nullptr;
}

// The quest goal that the destruction of an item counts, if any.
std::optional<AcitvityGoalType> QuestGoalOf(ItemType type, ItemSkillType skill, ItemColor color) {
    if (type == ItemType::SkillItem) {
        switch (skill) {
            case ItemSkillType::BallCube:
                return AcitvityGoalType::Ball;
            case ItemSkillType::Bomb:
                return AcitvityGoalType::Bomb;
            // Both rocket directions count toward one goal.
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
    // Obstacles and cubes without a colour end here with no goal; Execute counts obstacles in
    // another way.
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
    // Needs a picture that already has a sprite, so Prepare, which sets both, has to come before
    // this call for the log to get its hidden child.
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

void Item::EffectPlay(const std::vector<::Cell*>* ballEffectcells, SkillCardType skillCardType) {
    (void)ballEffectcells;
    engine::Transform* self = transform();
    switch (skillCardType) {
        case SkillCardType::Rocket_Rocket: {
            // The pieces go up, down, left and right in this order; the coroutine moves each one
            // along the way it is turned here.
            Effect1 = MakeEffect(kRockerEffect, self);
            Effect2 = MakeEffect(kRockerEffect, self, kTurnDown);
            Effect3 = MakeEffect(kRockerEffect, self, kTurnLeft);
            Effect4 = MakeEffect(kRockerEffect, self, kTurnRight);
            // Only the picture is blanked. The item itself has to stay, since the pieces are its
            // children and the coroutine runs on it.
            if (engine::SpriteRenderer* picture = Picture.get()) picture->sprite.clear();
            if (auto bounds = effect_motion::BoardBounds(BoardOf(*this))) {
                minX = bounds->minX;
                maxX = bounds->maxX;
                minY = bounds->minY;
                maxY = bounds->maxY;
            }
            // The start is kept as a world position, so the sweeps measure from the same point
            // through the whole flight.
            comboOrigin_ = self->position();
            for (auto& sweep : comboSweep_)
                sweep.Reset();
            // Set before the coroutine starts, because its loop tests the flag first and would end
            // at once on false.
            isRocker_RockerMove = true;
            StartCoroutine(UpdateRockerRockerMove());
            break;
        }
        case SkillCardType::Rocket_Bomb: {
            upRocker = MakeEffect(kRockerEffect, self);
            downRocker = MakeEffect(kRockerEffect, self, kTurnDown);
            leftRocker = MakeEffect(kRockerEffect, self, kTurnLeft);
            rightRocker = MakeEffect(kRockerEffect, self, kTurnRight);
            for (const auto* rocket : {&upRocker, &downRocker, &leftRocker, &rightRocker}) {
                if (engine::GameObject* go = rocket->get()) {
                    go->transform()->localScale = {kRocketBombScale, kRocketBombScale,
                                                   kRocketBombScale};
                }
            }
            const engine::Vector3 here = self->position();
            const ::Cell* cell = Cell();
            auto at = [&here](const ::Cell* c) { return c ? c->transform()->position() : here; };
            // A missing cell falls back to the item's own position. With no cell on the left,
            // RockerBombMinX is the item's own x, and the left rocket is hidden after its first
            // step of 0.2.
            RockerBombMaxY = at(cell ? cell->bomb_RockerUpCell : nullptr).y;
            RockerBombMinY = at(cell ? cell->bomb_RockerDownCell : nullptr).y;
            RockerBombMaxX = at(cell ? cell->bomb_RockerRightCell : nullptr).x;
            RockerBombMinX = at(cell ? cell->bomb_RockerLeftpCell : nullptr).x;
            comboOrigin_ = here;
            for (auto& sweep : comboSweep_)
                sweep.Reset();
            isRockerBombMove = true;
            StartCoroutine(UpdateRockerBombMove());
            break;
        }
        case SkillCardType::Bomb_Bomb: {
            // The 7x7 square and the full row and column light up until the hit.
            if (const ::Cell* home = Cell(); home && home->Board) {
                std::vector<::Cell*> area;
                for (int x = 0; x < Board::Cols; ++x) {
                    for (int y = 0; y < Board::Rows; ++y) {
                        const bool square =
                            std::abs(x - home->X) <= 3 && std::abs(y - home->Y) <= 3;
                        // With the bomb at (4, 4) the square covers 1 to 7 both ways; (0, 4) is
                        // added by its row, while (0, 0) stays out. One test per cell keeps a cell
                        // that is in both the square and a line from being listed twice.
                        if (square || x == home->X || y == home->Y)
                            if (::Cell* c = home->Board->CellAt(x, y)) area.push_back(c);
                    }
                }
                hit_looks::FlashCells(*this, area, Board::kSpecialHitDelay);
            }
            engine::GameObject* blast = MakeEffect(kBombEffect, self);
            if (!blast) break;
            // The callback keeps a Ref and asks it for the object when the tween ends, instead of
            // holding a raw pointer for the whole 0.6 s.
            engine::Ref<engine::GameObject> ref = blast;
            engine::DOScale(blast->transform(), kBombBombScale, kBombBombSeconds).OnComplete([ref] {
                effect_motion::HideOnce(ref.get());
            });
            break;
        }
        case SkillCardType::Ball_Ball: {
            const Board* board = BoardOf(*this);
            if (!board) break;
            for (::Cell* c : board->GetAllCellList()) {
                Item* item = c->Item();
                // Only items whose next hit is their last get a flame; a crate with two hits left
                // gets none.
                if (item && item->IsCanThisTurnDestory())
                    MakeEffect(kFireEffect, item->transform());
            }
            break;
        }
        default:
            break;
    }
}

engine::Coroutine Item::UpdateRockerRockerMove() {
    while (isRocker_RockerMove) {
        co_await engine::WaitForFixedUpdate{};
        const float step = kComboRocketStep;
        bool flying = false;
        // The |= evaluates its right side every time, so all four pieces move in each step. A
        // short-circuiting || would hold back the later pieces while an earlier one still flies.
        flying |= FlyStep(Effect1, 0, step, [this](engine::Vector3 p) { return p.y > maxY; });
        flying |= FlyStep(Effect2, 0, -step, [this](engine::Vector3 p) { return p.y < minY; });
        flying |= FlyStep(Effect3, -step, 0, [this](engine::Vector3 p) { return p.x < minX; });
        flying |= FlyStep(Effect4, step, 0, [this](engine::Vector3 p) { return p.x > maxX; });
        // SweepComboCells relies on this order: up and down first, then left and right, with the
        // bounds in step.
        const engine::Ref<engine::GameObject> pieces[4] = {Effect1, Effect2, Effect3, Effect4};
        const float bounds[4] = {maxY, minY, minX, maxX};
        // Runs after the moves and before the flag is cleared, so in the step where the last piece
        // leaves, its sweep still gets the full distance to the bound.
        SweepComboCells(pieces, bounds, 0);
        if (!flying) isRocker_RockerMove = false;
    }
}

engine::Coroutine Item::UpdateRockerBombMove() {
    while (isRockerBombMove) {
        co_await engine::WaitForFixedUpdate{};
        const float step = kComboRocketStep;
        bool flying = false;
        flying |=
            FlyStep(upRocker, 0, step, [this](engine::Vector3 p) { return p.y > RockerBombMaxY; });
        flying |= FlyStep(downRocker, 0, -step,
                          [this](engine::Vector3 p) { return p.y < RockerBombMinY; });
        flying |= FlyStep(leftRocker, -step, 0,
                          [this](engine::Vector3 p) { return p.x < RockerBombMinX; });
        flying |= FlyStep(rightRocker, step, 0,
                          [this](engine::Vector3 p) { return p.x > RockerBombMaxX; });
        const engine::Ref<engine::GameObject> pieces[4] = {upRocker, downRocker, leftRocker,
                                                           rightRocker};
        const float bounds[4] = {RockerBombMaxY, RockerBombMinY, RockerBombMinX, RockerBombMaxX};
        // A spread of 1 makes each rocket sweep three lines: from column 4 the upward one takes
        // columns 3 to 5.
        SweepComboCells(pieces, bounds, 1);
        if (!flying) isRockerBombMove = false;
    }
}

void Item::SweepComboCells(const engine::Ref<engine::GameObject>* pieces, const float* bounds,
                           int spread) {
    const ::Cell* cell = Cell();
    const Board* board = cell ? cell->Board : nullptr;
    // An item that has lost its cell stops sweeping, though its pieces fly on to their bounds.
    if (!board) return;
    for (int i = 0; i < 4; ++i) {
        // Up, down: columns; left, right: rows.
        const bool column = i < 2;
        const float origin = column ? comboOrigin_.y : comboOrigin_.x;
        const engine::GameObject* go = pieces[i].get();
        // A piece that does not exist leaves reached at the origin, so its sweep is given no
        // distance to cover.
        float reached = origin;
        if (go && go->activeSelf()) {
            const engine::Vector3 p = go->transform()->position();
            reached = column ? p.y : p.x;
        } else if (go) {
            reached = bounds[i];  // flown out of its bounds
        }
        // The line is the coordinate that stays fixed during the flight: X for the vertical
        // pieces, Y for the horizontal ones.
        const int line = column ? cell->X : cell->Y;
        comboSweep_[i].Advance(*board, column, line - spread, line + spread, origin, reached, this);
    }
}

::Cell* Item::Cell() const {
    return _cell.get();
}

void Item::SetCell(::Cell* cell) {
    ::Cell* old = _cell.get();
    // The old cell is emptied only if it still points at this item, as another item may have taken
    // it over in the meantime.
    if (old && old != cell && old->item_.get() == this) old->item_.reset();
    _cell = cell;
    if (!cell) return;
    // Takes the cell over from whatever lay there. If A moves from cell 1 to cell 2, where B lies,
    // cell 1 becomes empty, cell 2 holds A, and B is left without a cell.
    if (cell->item_.get() != this) {
        Item* previous = cell->item_.get();
        cell->item_ = this;
        if (previous && previous->_cell.get() == cell) previous->_cell.reset();
    }
    gameObject()->name = cell->ToString() + " " + ::ToString(GetItemType());
}

bool Item::IsCanThisTurnDestory() const {
    // True when the next Execute would destroy the item, so callers have to ask before they hit
    // it.
    return _itemProps.if_destory == 1 && clean_time == 1;
}

void Item::Execute() {
    if (_itemProps.if_destory != 1) return;
    // With a record of 3, two hits lower the count to 2 and 1 and the third comes in here. A count
    // of 0 or less matches neither branch, and the hit does nothing.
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
            // The panel is found through the cell, so it takes its hit before Unlink clears that
            // link. Only colour cubes pass their destruction on like this.
            if (panel && panel->GetItemPanelProps().itemProps->clean_type == kPanelHitByCubes) {
                panel->TryExecute();
            }
        }
        // Frees the cell at once, so the board does not have to wait for the object itself to go.
        Unlink();
        // Cubes and skill items are left out here; the quest goals above are where they count.
        if (type != ItemType::NormalColorCube && type != ItemType::SkillItem && gm) {
            gm->AddObstacleNum(type);
        }
        engine::Destroy(gameObject());
    } else if (clean_time > 1) {
        --clean_time;
    }
}

// Removes the item whatever its hit count or record, with no quest goal, obstacle count or panel
// hit.
void Item::ReOrderDestory() {
    Unlink();
    engine::Destroy(gameObject());
}

void Item::Unlink() {
    if (::Cell* cell = Cell()) {
        // The cell is cleared only while it still holds this item, so a newer item in it is not
        // thrown out.
        if (cell->Item() == this) cell->SetItem(nullptr);
    }
    // Clears the item's own side of the link, also when the cell already holds another item.
    SetCell(nullptr);
}

void Item::MoveToTarget(engine::Vector3 target) {
    // A new target replaces the old one. Two coroutines left running would both pull at the item
    // and could each end in a hit.
    if (moveToIEn) StopCoroutine(moveToIEn);
    isMove = true;
    moveToIEn = StartCoroutine(MoveTo(target));
}

engine::Coroutine Item::MoveTo(engine::Vector3 target) {
    while (isMove) {
        co_await engine::WaitForFixedUpdate{};
        // The flag may have been cleared during the wait; the item then stops where it is and
        // takes no hit.
        if (!isMove) co_return;
        engine::Transform* tr = transform();
        const engine::Vector3 position = tr->position();
        const engine::Vector3 step =
            (target - position).normalized() * (kGatherSpeed * engine::Time::deltaTime);
        tr->SetPosition(position + step);
        if (engine::Vector3::Distance(tr->position(), target) <= kGatherArrival) {
            isMove = false;
            // Arrival counts as one hit, through the virtual call, so a subclass adds its own
            // effects. An item with more than one hit left stays on the board with its count
            // lowered. The flag is cleared first, as the hit may destroy the item.
            TryExecute();
            co_return;
        }
    }
}

std::string Item::ToString() const {
    // This is the name SetCell last gave, made of the cell and the item type; clearing the cell
    // does not change it.
    return gameObject()->name;
}

void Item::Fall() {
    FallManager::FallItem(this);
}

void Item::Up() {
    GameMgr* mgr = GameMgr::getInst();
    Level* level = mgr ? mgr->level.get() : nullptr;
    // Without a game manager, level or falls the request is dropped.
    if (::FallManager* falls = level ? level->FallManager.get() : nullptr) falls->UpItem(this);
}

void Item::TryUp(int Y) {
    FallManager::TryUpItem(this, Y);
}

void Item::InvoStartFalls() {
    GameMgr* mgr = GameMgr::getInst();
    Level* level = mgr ? mgr->level.get() : nullptr;
    if (::FallManager* falls = level ? level->FallManager.get() : nullptr) {
        // All three are switched on together, so falling, refilling and reshuffling resume as one.
        falls->isFall = falls->isFill = falls->isReOrder = true;
    }
}

void Item::OnDisable() {
    // Only an item marked with UpDestory gives the falls back; the others are disabled without
    // touching them.
    if (UpDestory) InvoStartFalls();
}

void Item::BurstAt(const std::string& particleTemplate) {
    const ::Cell* cell = Cell();
    ::Board* board = cell ? cell->Board : nullptr;
    if (board) {
        board->PlayBurst(particleTemplate, transform()->position());
        return;
    }
    // With no board to play it, the burst is made without a parent and put at the item's position,
    // so it does not depend on the item staying alive.
    if (engine::GameObject* burst = engine::Instantiate(particleTemplate, nullptr, false))
        burst->transform()->SetPosition(transform()->position());
}
