#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lane/RunWayType.h"

class AttackerSpawner;
class MilkCartonBullet;

// One lane of the field, made from the lane template. Lane i stands above board
// column i.
class RunWayItem : public engine::Component {
public:
    // 0 to 7 from the left; the board column below. -1 until Init.
    int runWayId = -1;
    RunWayType runWayType = RunWayType::Yellow;
    // Set in the template.
    engine::Ref<engine::Transform> attackerParent;
    engine::Ref<AttackerSpawner> attackerSpawner;
    // The lane's strip, tinted with the lane colour.
    engine::Ref<engine::SpriteRenderer> runWayImage;
    // The milk cartons lying in wait at the foot of the lane; a lane with one is
    // not chosen by the next carton.
    std::vector<MilkCartonBullet*> milkCartonBullets;

    void Init(RunWayType type, int Id);
    void SetRunWayColor();
};
