/*
 * Copies one coordinate from each marker into plain floats in Awake and hands the component to the
 * game manager in Start, so the numbers are filled in before others reach them there.
 */
#include "Points.h"

#include <string>

#include "engine/Log.h"
#include "game/GameMgr.h"

namespace {
float Read(const engine::Ref<engine::Transform>& marker, const char* name, bool useX) {
    engine::Transform* t = marker.get();
    if (!t) {
        engine::Log::Error(std::string("Points: marker ") + name + " is missing");
        return 0;
    }
    engine::Vector3 p = t->position();
    return useX ? p.x : p.y;
}
}  // namespace

void Points::Awake() {
    ReadMarkers();
}

// Every call overwrites all eight values; a marker that has gone since the last call turns its
// value back to 0.
void Points::ReadMarkers() {
    runWayLeftx = Read(runWayLeftxTr, "runWayLeftxTr", true);
    runWayRightx = Read(runWayRightxTr, "runWayRightxTr", true);
    runWayUpy = Read(runWayUpyTr, "runWayUpyTr", false);
    runWayDowny = Read(runWayDownyTr, "runWayDownyTr", false);
    dragleftx = Read(dragleftxTr, "dragleftxTr", true);
    dragRightx = Read(dragRightxTr, "dragRightxTr", true);
    dragUpy = Read(dragUpyTr, "dragUpyTr", false);
    dargDowny = Read(dargDownyTr, "dargDownyTr", false);
}

void Points::Start() {
    if (GameMgr* mgr = GameMgr::getInst()) mgr->points = this;
}
