/*
 * Sends the panel's bubble shot into the lanes from its picture's world position, or from the
 * panel's own when there is no picture.
 */
#include "board/items/PopItemPanel.h"

#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lane/ItemShots.h"
#include "lane/PopItemPanelBullet.h"

void PopItemPanel::EffectPlay() {
    const engine::SpriteRenderer* picture = Picture.get();
    const engine::Vector3 from = (picture ? picture->transform() : transform())->position();
    ItemShots::Fire<PopItemPanelBullet>("Pop", kShotTemplate, from, kShotScale);
}
