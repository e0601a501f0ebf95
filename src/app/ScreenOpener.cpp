/*
 * Brings up one named screen by calling the game's managers directly, preparing the game state
 * that some screens need first. One name table answers which names are valid and lists them for
 * messages, while OpenScreenForPicture has its own chain of branches, so a new screen must be
 * added to both.
 */
#include "ScreenOpener.h"

#include <array>

#include "config/ResourcesMgr.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "ui/ActivityPanel.h"
#include "ui/ActivityPopups.h"
#include "ui/UIMgr.h"

namespace app {

namespace {
// The size must match the names: a missing entry would be a null pointer, which the comparison and
// the joining below cannot take.
constexpr std::array<const char*, 8> kNames = {"shop",   "buy",     "settings", "activity",
                                               "reward", "claimed", "buffs",    "rating"};
}  // namespace

bool IsOpenableScreen(const std::string& name) {
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

std::string OpenableScreenNames() {
    std::string names;
    for (const char* n : kNames)
        names += (names.empty() ? "" : ", ") + std::string(n);
    return names;
}

bool OpenScreenForPicture(const std::string& name) {
    UIMgr* ui = UIMgr::getInst();
    GameMgr* game = GameMgr::getInst();
    ResourcesMgr* res = ResourcesMgr::getInst();
    if (!ui || !game || !res) {
        engine::Log::Error("--open: the game has not started up");
        return false;
    }
    // Takes off whatever lies above 2 before the shop opens: with engryNum at 5 it asks for a
    // reduction of 3.
    if (name == "shop") {
        game->ReduceEngry(game->engryNum - 2);
        ui->OpenShopPanel();
    } else if (name == "buy") {
        auto rocket = res->getPropItemProps(1);
        if (!rocket) return false;
        ui->OpenBuyPopus(*rocket, nullptr);
    } else if (name == "settings") {
        ui->OpenSettingPopups();
    } else if (name == "activity") {
        ActivityPanel* panel = ActivityPanel::getInst();
        ActivityPopups* popup = ui->OpenActivityPopups();
        if (!popup) return false;
        // The panel or its questReward may be absent; the popup then gets an empty timer
        // reference.
        popup->InitShow(game->GetActivityInfobyType(ActivityType::QuestActivity),
                        panel && panel->questReward ? panel->questReward->activityCdTimer
                                                    : engine::Ref<TimerTool>{});
    } else if (name == "reward" || name == "claimed") {
        // The order matters: the level is raised first, the check runs on it, and the popup is
        // then taken from the queue. The cast gives null for an empty result or another type of
        // popup.
        game->curMaxLevel = 10;
        game->CheckActivityIsCanGet(ActivityType::StageActivity);
        auto* popup = dynamic_cast<ActivityGetPopups*>(game->dequeueQueueActivityInfo());
        if (!popup) return false;
        if (name == "claimed") popup->GetActivityAward();
    } else if (name == "rating") {
        ui->OpenEvaluatePopups();
    } else if (name == "buffs") {
        // Opens no popup; the two added props are what the picture is meant to show.
        game->AddProp(6, 1);
        game->AddProp(9, 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace app
