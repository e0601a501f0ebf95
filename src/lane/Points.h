#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

// The geometry of the lane field and the board area, read from eight marker
// objects of the game scene. On its first frame it registers with the game
// manager, through which every other part reads the numbers.
class Points : public engine::Component {
public:
    engine::Ref<engine::Transform> runWayLeftxTr;
    engine::Ref<engine::Transform> runWayRightxTr;
    engine::Ref<engine::Transform> runWayUpyTr;
    engine::Ref<engine::Transform> runWayDownyTr;
    engine::Ref<engine::Transform> dragleftxTr;
    engine::Ref<engine::Transform> dragRightxTr;
    engine::Ref<engine::Transform> dragUpyTr;
    engine::Ref<engine::Transform> dargDownyTr;

    float runWayLeftx = 0;
    float runWayRightx = 0;
    float runWayUpy = 0;
    float runWayDowny = 0;
    float dragleftx = 0;
    float dragRightx = 0;
    float dragUpy = 0;
    float dargDowny = 0;

    void Awake() override;
    void Start() override;

    // Reads the eight values from the markers (a missing marker logs and keeps 0).
    void ReadMarkers();
};
