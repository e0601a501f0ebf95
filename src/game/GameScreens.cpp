/*
 * Keeps the installed pointers and the fallback object in function-local statics, which are built
 * on first use, so Get() has an object to return even before anything is installed.
 */
#include "game/GameScreens.h"

#include "game/GameMgr.h"

namespace {
GameScreens& Base() {
    static GameScreens base;
    return base;
}
GameScreens*& StandIn() {
    static GameScreens* installed = nullptr;
    return installed;
}
GameScreens*& Screens() {
    static GameScreens* screens = nullptr;
    return screens;
}
}  // namespace

GameScreens& GameScreens::Get() {
    if (StandIn()) return *StandIn();
    if (Screens()) return *Screens();
    return Base();
}

void GameScreens::Install(GameScreens* screens) {
    StandIn() = screens;
}

void GameScreens::InstallScreens(GameScreens* screens) {
    Screens() = screens;
}

// Counts of 2 and 3 for two types give 5; no game manager gives 0.
int GameScreens::GetObstacleScore() const {
    const GameMgr* gm = GameMgr::getInst();
    if (!gm) return 0;
    int destroyed = 0;
    for (const auto& [type, count] : gm->obstacleCounts)
        destroyed += count;
    return destroyed;
}
