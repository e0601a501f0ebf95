/*
 * Forwards the game logic's screen requests to the UI manager and does nothing, or reports false,
 * when none exists, so the logic can run without a UI. Callers go through Get(), which returns the
 * installed object if there is one and otherwise a shared default. The obstacle score is read from
 * the game manager, and the language id from the language manager with a local copy as fallback.
 */
#include "game/GameScreens.h"

#include <string>

#include "game/GameMgr.h"
#include "ui/LanguageMgr.h"
#include "ui/StartPanel.h"
#include "ui/UIMgr.h"
#include "ui/ViewBase.h"

namespace {
// Built on first use, so it does not depend on the initialization order of statics in other source
// files.
GameScreens& Base() {
    static GameScreens base;
    return base;
}
// Returns a reference to the one shared pointer, so Install can assign what Get reads.
GameScreens*& Installed() {
    static GameScreens* installed = nullptr;
    return installed;
}
}  // namespace

GameScreens& GameScreens::Get() {
    return Installed() ? *Installed() : Base();
}

void GameScreens::Install(GameScreens* screens) {
    // Only the pointer is stored, without ownership: the object must stay alive while installed.
    // Passing null brings the default back.
    Installed() = screens;
}

bool GameScreens::AsyncLoadScene(std::string_view sceneName, std::function<void()> loaded) {
    UIMgr* ui = UIMgr::getInst();
    // On false, `loaded` has not been called and will not be; the caller must load the scene
    // another way.
    if (!ui) return false;
    ui->AsyncLoadScene(std::string(sceneName), std::move(loaded));
    return true;
}

void GameScreens::OpenStartPanel() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenStartPanel();
}

void GameScreens::CloseStartPanel() {
    if (UIMgr* ui = UIMgr::getInst()) ui->CloseStartPanel();
}

void GameScreens::OpenGamePanel() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenGamePanel();
}

void GameScreens::OpenWinPopUps() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenWinPopUps();
}

void GameScreens::OpenEvaluatePopups() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenEvaluatePopups();
}

bool GameScreens::HasGamePanel() const {
    UIMgr* ui = UIMgr::getInst();
    return ui && ui->GamePanel();
}

void GameScreens::RefreshGamePanel() {
    UIMgr* ui = UIMgr::getInst();
    if (ViewBase* hud = ui ? ui->GamePanel() : nullptr) hud->RefreshView();
}

int GameScreens::GetObstacleScore() const {
    const GameMgr* gm = GameMgr::getInst();
    if (!gm) return 0;
    int destroyed = 0;
    // Every kind weighs the same: counts of 3 and 4 give 7. The sum is rebuilt from obstacleCounts
    // on each call.
    for (const auto& [type, count] : gm->obstacleCounts)
        destroyed += count;
    return destroyed;
}

void GameScreens::RefreshStartPanel() {
    UIMgr* ui = UIMgr::getInst();
    if (::StartPanel* start = ui ? ui->StartPanel() : nullptr) start->RefreshView();
}

void GameScreens::RefreshShopPanel() {
    UIMgr* ui = UIMgr::getInst();
    if (ViewBase* shop = ui ? ui->ShopPanel() : nullptr) shop->RefreshView();
}

int GameScreens::GetLanguageId() const {
    // A live language manager takes precedence over the stored id.
    if (const LanguageMgr* language = LanguageMgr::getInst()) return language->languageId;
    return languageId_;
}

void GameScreens::SetLanguageId(int languageId) {
    // Stored even when a manager exists, so GetLanguageId still has this value once the manager is
    // gone.
    languageId_ = languageId;
    if (LanguageMgr* language = LanguageMgr::getInst()) language->languageId = languageId;
}
