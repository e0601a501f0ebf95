/*
 * Takes one monster from its spawn through the lane to its end, either killed or turned into a
 * Zombied item on the board. CheckDestroy decides each time it runs: no health left means a
 * delayed removal, a standing barrier is struck at intervals, and a fallen one leads to
 * BreakThrough. From there the monster costs a life, flies to a random cube of its lane's column
 * and replaces it. CheckDestroy adds up frame time, so it has to run once per frame. isDead_ and
 * isChangedCube shut it off once an ending has begun, and both endings finish in DesTroySelf.
 */
#include "lane/Attacker.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/ItemFactory.h"
#include "board/Level.h"
#include "board/items/Item.h"
#include "config/ResourcesMgr.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/TweenShortcuts.h"
#include "game/GameMgr.h"
#include "lane/AttackerSpawner.h"
#include "lane/BaseBar.h"
#include "lane/Points.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"
#include "util/EventManager.h"

namespace {
constexpr int kCellTries = 8;
constexpr float kLungeDistance = 1;
constexpr float kLungeSeconds = 0.3f;
constexpr float kLungeBackSeconds = 0.5f;
constexpr float kArriveDistance = 0.1f;
constexpr float kMaxTilt = 42;

// Null when any link from the game manager to the board is missing, for instance with no level
// loaded, so callers must check the result.
Board* CurrentBoard() {
    const GameMgr* gm = GameMgr::getInst();
    const Level* level = gm ? gm->level.get() : nullptr;
    return level ? level->board.get() : nullptr;
}
}  // namespace

void Attacker::Awake() {
    AttackerBase::Awake();
    imageTr = transform()->Find("Image");
    changeZombieEffectTr = transform()->Find("ZombieEffect");
}

// Needs imageTr, so Awake must have run. The base Init is handed props_ before props is read below
// to choose clips and figure.
void Attacker::Init(AttackerSpawner* spawner, const MonsterProps& props_, float speedFactor_,
                    const std::string& hurtEffect) {
    attackerSpawner = spawner;
    AttackerBase::Init(props_, speedFactor_, hurtEffect);
    // Monsters 4, 5 and 6 walk and flinch with a second pair of clips. The names are kept in
    // members so that Hurt and the completion listener need not know the id.
    const bool altAnims = props.id == 4 || props.id == 5 || props.id == 6;
    walkAnim_ = altAnims ? animStr_Zou1 : animStr_Zou;
    hitAnim_ = altAnims ? animStr_Beji1 : animStr_Beji;
    if (!props.iconPath.empty() && imageTr) {
        ResourcesMgr* resources = ResourcesMgr::getInst();
        engine::GameObject* figure =
            resources ? resources->getPrefab("Monster/" + props.iconPath, imageTr.get()) : nullptr;
        if (figure) {
            figure->transform()->localPosition = {};
            armature = figure->GetComponentInChildren<engine::SkeletonAnimation>(true);
            // Monster 3 starts with its figure hidden. The armature is looked up beforehand, so
            // the reference is set all the same.
            if (props.id == 3) figure->SetActive(false);
        } else {
            engine::Log::Error("Attacker: no figure Monster/" + props.iconPath);
        }
        if (engine::SkeletonAnimation* a = armature.get()) {
            // Every completed clip hands back to the walk, so the walk loops after any clip.
            a->onComplete.ReplaceListeners([this](const std::string&) {
                if (engine::SkeletonAnimation* f = armature.get()) f->Play(walkAnim_, 1);
            });
            a->Play(walkAnim_, 1);
        }
    }
    AddEntityHp();
}

// Stopping first makes a clip that is already playing start over, so quick hits each show. The
// clip plays once, then the listener set in Init returns to the walk.
void Attacker::switchState(const std::string& anim) {
    engine::SkeletonAnimation* a = armature.get();
    if (!a) return;
    a->Stop();
    a->Play(anim, 1);
}

void Attacker::Hurt(int value) {
    AttackerBase::Hurt(value);
    SetSlowly();
    switchState(hitAnim_);
    // While a timer is pending the highlight is already on, so a further hit only restarts the
    // countdown. The highlight thus ends kHighlightSeconds after the last hit, not the first.
    if (TimerTool* timer = showHpTimer.get()) {
        timer->RestartTime();
        return;
    }
    if (engine::Transform* select = selectTr.get()) select->gameObject()->SetActive(true);
    // The monster may be destroyed before the timer fires, so the callback holds a Ref and checks
    // it.
    engine::Ref<Attacker> self(this);
    showHpTimer = TimerTool::OpenOnce(kHighlightSeconds, [self] {
        Attacker* a = self.get();
        if (!a) return;
        if (engine::Transform* select = a->selectTr.get()) select->gameObject()->SetActive(false);
    });
}

// Runs when an ending begins and again on removal, so the second call normally finds the monster
// already gone from both lists.
void Attacker::LeaveLists() {
    if (AttackerSpawner* spawner = attackerSpawner.get()) EraseFirst(spawner->attackList, this);
    if (RunWayPanel* panel = RunWayPanel::getInst()) EraseFirst(panel->allAttackers, this);
}

// Death is tested before everything else, even before isStart, so a monster without health can
// neither strike the barrier nor break through in the same call.
void Attacker::CheckDestroy() {
    if (isDead_ || isChangedCube) return;
    if (attackerSpawner && hp <= 0) {
        // Dead: it leaves the wave now and the field a moment later, and never
        // reaches the barrier any more.
        isDead_ = true;
        LeaveLists();
        if (engine::Transform* a = armatureTr.get()) a->gameObject()->SetActive(true);
        Invoke("DesTroySelf", kRemoveDelaySeconds, [this] { DesTroySelf(); });
        return;
    }
    GameMgr* gm = GameMgr::getInst();
    const Points* points = gm ? gm->points.get() : nullptr;
    if (!gm || !gm->isStart || !points) return;
    if (transform()->position().y > points->runWayDowny + kFootMargin) {
        // Pushed back up from the barrier by a hit: it walks down to it again.
        if (stoppedAtBarrier_) {
            stoppedAtBarrier_ = false;
            isMove = true;
        }
        return;
    }
    if (!atFoot_) {
        atFoot_ = true;
        engine::Log::Info("Attacker " + std::to_string(id) + " reached the foot of lane " +
                          std::to_string(runWayItem ? runWayItem->runWayId : -1));
    }
    AttackerSpawner* spawner = attackerSpawner.get();
    if (!spawner) return;
    // As long as the barrier has health the monster stands still and takes 1 from it each time
    // hitTimer reaches kStrikeSeconds.
    if (spawner->CurLanganHp() > 0) {
        isMove = false;
        stoppedAtBarrier_ = true;
        hitTimer += engine::Time::deltaTime;
        if (hitTimer < kStrikeSeconds) return;
        hitTimer = 0;
        spawner->reduceLanganHp(1);
        isHitLangan = true;
        engine::Transform* t = transform();
        // The starting x is remembered so that the lunge returns exactly there: 1 unit to the left
        // in 0.3 seconds, then back in 0.5.
        const float oldX = t->localPosition.x;
        engine::Sequence lunge = engine::Sequence::Create();
        lunge.Append(engine::DOLocalMoveX(t, oldX - kLungeDistance, kLungeSeconds)
                         .SetEase(engine::Ease::OutBack));
        lunge.Append(engine::DOLocalMoveX(t, oldX, kLungeBackSeconds));
        return;
    }
    // A monster that has struck the barrier lingers for more than kStrikeSeconds after it falls;
    // one that never struck goes straight through.
    if (isHitLangan) {
        delayDestroyTimer += engine::Time::deltaTime;
        if (delayDestroyTimer <= kStrikeSeconds) return;
    }
    BreakThrough();
}

// isChangedCube is set first, which closes CheckDestroy and so takes the life only once. The life
// is lost even when no cell is found.
void Attacker::BreakThrough() {
    isChangedCube = true;
    if (GameMgr* gm = GameMgr::getInst()) gm->ReduceLifeNum(1);
    LeaveLists();
    isMove = false;
    isEntre = true;
    CreatZombied(GetRandomCell());
}

// The lane number serves as the board column, so a lane outside the columns gives null. Rows are
// drawn at random and may repeat, so eight tries can miss a cube that is there; null then means
// "none found", not "none left".
Cell* Attacker::GetRandomCell() {
    Board* board = CurrentBoard();
    const RunWayItem* lane = runWayItem.get();
    if (!board || !lane || lane->runWayId < 0 || lane->runWayId >= Board::Cols) return nullptr;
    for (int i = 0; i < kCellTries; ++i) {
        const int row = engine::Random::Range(0, Board::Rows);
        Cell* cell =
            board->Cells[static_cast<std::size_t>(lane->runWayId)][static_cast<std::size_t>(row)];
        const Item* item = cell ? cell->Item() : nullptr;
        if (item && item->GetItemType() == ItemType::NormalColorCube) return cell;
    }
    return nullptr;
}

// Without a cell the monster is simply removed.
void Attacker::CreatZombied(Cell* cell) {
    if (!cell) {
        DesTroySelf();
        return;
    }
    if (engine::Transform* fx = changeZombieEffectTr.get()) {
        fx->gameObject()->SetActive(true);
        fx->Rotate({0, 90, 0});
    }
    if (engine::Transform* image = imageTr.get()) image->gameObject()->SetActive(false);
    // Must be set before the coroutine starts, because its loop runs only while isfly is true.
    isfly = true;
    moveToCellIe = StartCoroutine(Move(cell->transform(), cell));
}

// On each physics step the flier turns to the cell, tilts and moves forward. The cell and its
// transform are held as Refs and checked again after the wait, since the board can be replaced in
// between.
engine::Coroutine Attacker::Move(engine::Transform* target, Cell* cell) {
    engine::Ref<Cell> cellRef(cell);
    engine::Ref<engine::Transform> targetRef(target);
    while (isfly && cellRef && targetRef) {
        co_await engine::WaitForFixedUpdate{};
        if (!isfly || !cellRef || !targetRef) break;
        engine::Transform* t = transform();
        const engine::Vector3 to = targetRef->position();
        // Looking along the board plane keeps the turn defined when the cell lies
        // straight below.
        t->LookAt(to, engine::Vector3::back());
        distanceToTarget = engine::Vector3::Distance(t->position(), to);
        // LookAt resets the turn every step, so the tilt bends the path without adding up. The
        // limit of 42 degrees keeps the flight closing in: even a full step of length d at that
        // angle leaves about 0.72 d to go.
        const float tilt = std::clamp(static_cast<float>(rotationAngle), -kMaxTilt, kMaxTilt);
        t->Rotate({tilt, 0, 0});
        const float d = engine::Vector3::Distance(t->position(), to);
        if (d < kArriveDistance) {
            isfly = false;
            ChangeZomied(cellRef.get());
            co_return;
        }
        // The step is capped at the remaining distance, so a fast flier does not shoot past the
        // cell.
        t->Translate({0, 0, std::min(ZombiedmoveSpeed * engine::Time::fixedDeltaTime, d)},
                     engine::Space::Self);
        // The trail is a flat picture: it stays upright while the flier turns.
        if (engine::Transform* fx = changeZombieEffectTr.get())
            fx->SetRotation(engine::Quaternion::identity());
    }
    // The cell went away (a new board): nothing to turn.
    if (isfly) {
        // isfly is still true here only if a Ref ran empty; arrival leaves through co_return
        // above.
        isfly = false;
        DesTroySelf();
    }
}

void Attacker::ChangeZomied(Cell* cell) {
    if (!cell) {
        DesTroySelf();
        return;
    }
    if (Item* old = cell->Item()) {
        // The cell lets go of the old item before it is destroyed, so it does not keep pointing at
        // it.
        cell->SetItem(nullptr);
        engine::Destroy(old->gameObject());
    }
    Board* board = CurrentBoard();
    ItemInfo info{ItemType::Zombied, ItemColor::None, ItemSkillType::None, false};
    if (Item* zombie = ItemFactory::CreateItem(info, board ? board->ItemsParent.get() : nullptr)) {
        cell->SetItem(zombie);
        zombie->transform()->SetPosition(cell->transform()->position());
    }
    // Sent once the cell has been given its new item, so a listener that looks into the cell finds
    // the zombie instead of the cube.
    EventManager::getInst()->TriggerEvent("Guide_6", cell);
    DesTroySelf();
}

// May be reached more than once, so destroyed_ lets only the first call through. Stopping
// coroutines and invokes cancels a flight or a delayed removal still under way.
void Attacker::DesTroySelf() {
    if (destroyed_) return;
    destroyed_ = true;
    StopAllCoroutines();
    CancelInvoke();
    LeaveLists();
    if (BaseBar* bar = entityHp.get()) engine::Destroy(bar->gameObject());
    engine::Destroy(gameObject());
}

void Attacker::OnDestroy() {
    // Destroyed with its scene: the lists must not keep it.
    LeaveLists();
    if (BaseBar* bar = entityHp.get()) engine::Destroy(bar->gameObject());
}
