/*
 * Creates shots from templates and decides which targets they may act on and when they must stop.
 * Every record joins one shared list in Awake and leaves it in OnDestroy, so the raw pointers in
 * that list stay valid and keep firing order.
 */
#include "lane/ItemShots.h"

#include "config/ResourcesMgr.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/AttackerBase.h"
#include "lane/ItemBulletBase.h"

#include <algorithm>

namespace {
std::vector<ShotRecord*>& Records() {
    static std::vector<ShotRecord*> records;
    return records;
}
}  // namespace

void ShotRecord::Awake() {
    Records().push_back(this);
}

void ShotRecord::OnDestroy() {
    auto& records = Records();
    records.erase(std::remove(records.begin(), records.end(), this), records.end());
}

const std::vector<ShotRecord*>& ShotRecord::InFlight() {
    return Records();
}

namespace ItemShots {

engine::GameObject* MakeShot(std::string_view path, engine::Vector3 at, std::optional<float> scale,
                             engine::Transform* parent) {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* go = resources ? resources->getPrefab(path, parent) : nullptr;
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    // Without a scale the template's own local scale stays.
    if (scale) t->localScale = {*scale, *scale, *scale};
    t->SetPosition(at);
    return go;
}

bool IsStrikable(const AttackerBase* attacker) {
    return attacker && !attacker->gameObject()->IsDestroying() && !attacker->isChangedCube &&
           attacker->hp > 0;
}

bool LevelOver() {
    const GameMgr* gm = GameMgr::getInst();
    // With no game manager the level does not count as over, so shots stay out.
    return gm && !gm->isStart;
}

}  // namespace ItemShots
