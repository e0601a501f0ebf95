/*
 * Fires a pooled bullet for each colour cube of a blast and gives the board back once they are
 * gone. CreatBullet finds the lane from each cell's column, BullectSpawn dresses and launches the
 * bullet, and the IsCanTouch coroutine watches curBulletList. The board stays locked as long as
 * that list holds an entry, unless touch is switched on elsewhere.
 */
#include "lane/BullectSpawner.h"

#include "board/Cell.h"
#include "board/FallManager.h"
#include "board/Level.h"
#include "board/items/Item.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "game/GameMgr.h"
#include "lane/NormalBullet.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"

namespace {
// The streak takes the colour of the cube that fired it.
const char* CubeTint(ItemColor color) {
    switch (color) {
        case ItemColor::Green:
            return "#3CCB5A";
        case ItemColor::Blue:
            return "#2F8CFF";
        case ItemColor::Red:
            return "#FF4D4D";
        case ItemColor::Yellow:
            return "#FFD23F";
        default:
            return "#FFFFFF";
    }
}

// Without a GameMgr neither step happens; a missing level or fall manager skips only the falls,
// and touch still comes back.
void StartFallsAndTouch() {
    GameMgr* gm = GameMgr::getInst();
    if (!gm) return;
    if (Level* level = gm->level.get()) {
        if (FallManager* falls = level->FallManager.get()) falls->StartAllFalls();
    }
    gm->isCanTouch = true;
}
}  // namespace

BullectSpawner::~BullectSpawner() {
    // Only the registered instance clears the registration, so destroying another spawner leaves
    // the current one reachable.
    if (instance_.get() == this) instance_.reset();
}

BullectSpawner* BullectSpawner::getInst() {
    return instance_.get();
}

void BullectSpawner::Awake() {
    instance_ = this;
}

void BullectSpawner::CreatBullet(const std::vector<Cell*>& cells) {
    RunWayPanel* panel = RunWayPanel::getInst();
    if (panel && panel->CurWaveTyp() == LevelEditorData::WaveType::Boss) {
        StartFallsAndTouch();
        return;
    }
    // Even a blast with nothing to fire must unlock the board it locked.
    for (Cell* cell : cells) {
        Item* item = cell ? cell->Item() : nullptr;
        if (!item || item->GetItemType() != ItemType::NormalColorCube) continue;
        RunWayItem* lane = nullptr;
        // The column is used directly as the lane index, so one outside the list leaves the lane
        // null and is logged below instead of reading past the end.
        if (panel && cell->X >= 0 && cell->X < static_cast<int>(panel->runWayList.size()))
            lane = panel->runWayList[static_cast<std::size_t>(cell->X)];
        if (!lane) {
            engine::Log::Error("BullectSpawner: no lane above column " + std::to_string(cell->X));
            continue;
        }
        BullectSpawn(item->transform(), lane);
    }
    // One wait serves overlapping blasts: a later call adds its bullets to the same list and
    // starts no second coroutine.
    if (!IsRunning(touchWait_)) touchWait_ = StartCoroutine(IsCanTouch());
}

NormalBullet* BullectSpawner::BullectSpawn(engine::Transform* item, RunWayItem* lane) {
    if (!bullerTemplate) bullerTemplate = engine::Resources::LoadTemplate(kBulletTemplate);
    if (!bullerTemplate || !item) return nullptr;
    if (bulletPool.GetTemplate() != bullerTemplate) bulletPool.SetTemplate(bullerTemplate);
    engine::GameObject* go = bulletPool.Get(bulletParent.get());
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    t->SetPosition(item->position());
    t->SetRotation(item->rotation());
    t->localScale = {kBulletScale, kBulletScale, kBulletScale};
    // Of the rotation copied from the cube only the x angle survives; y and z are overwritten.
    t->SetLocalEulerAngles({t->localEulerAngles().x, 0, 90});
    const Item* cube = item->GetComponent<Item>();
    if (engine::Transform* streak = t->Find("Streak")) {
        if (auto* picture = streak->GetComponent<engine::SpriteRenderer>())
            picture->color =
                *engine::Color::FromHtml(CubeTint(cube ? cube->GetItemColor() : ItemColor::None));
    }
    auto* bullet = go->GetComponent<NormalBullet>();
    // An object that already has the component may come from an earlier flight, so its state is
    // reset before Init; one without it gets a new component.
    if (bullet) {
        bullet->ResetForReuse();
    } else {
        bullet = go->AddComponent<NormalBullet>();
    }
    // Listed before Init, so the bullet already counts as in flight while Init runs.
    curBulletList.push_back(bullet);
    bullet->Init(lane);
    return bullet;
}

bool BullectSpawner::RecycleBullet(NormalBullet* bullet) {
    return bullet && bulletPool.Release(bullet->gameObject());
}

engine::Coroutine BullectSpawner::IsCanTouch() {
    while (true) {
        co_await engine::WaitForFixedUpdate{};
        GameMgr* gm = GameMgr::getInst();
        // Touch that is already back on ends the wait without starting the falls again.
        if (!gm || gm->isCanTouch) co_return;
        // When the blast fired nothing the list is empty from the start, and the board unlocks at
        // the first physics step.
        if (curBulletList.empty()) {
            StartFallsAndTouch();
            co_return;
        }
    }
}
