/*
 * Scatters the seeds on the last hit only, then passes the hit to the base class. The check has to
 * come before Execute: a count of 2 would be lowered to 1 there and look like the last hit.
 */
#include "board/items/DandelionItem.h"

#include <string>

#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lane/DandelionBullet.h"
#include "lane/ItemShots.h"

bool DandelionItem::TryExecute() {
    if (IsCanThisTurnDestory()) EffectToAttacker();
    Execute();
    return true;
}

void DandelionItem::EffectToAttacker() {
    const engine::SpriteRenderer* picture = Picture.get();
    const engine::Vector3 from = (picture ? picture->transform() : transform())->position();
    for (int i = 0; i < kSeeds; ++i) {
        engine::Log::Info("i: " + std::to_string(i));
        ItemShots::Fire<DandelionBullet>("Dandelion", kShotTemplate, from, kShotScale);
    }
}
