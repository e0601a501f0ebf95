/*
 * Passes the game's screen requests on to the screen manager, the HUD, the activity panel or the
 * language manager. No target is cached: calls look theirs up when they run, so they follow
 * screens that are closed and made again. When a target is absent, commands do nothing and queries
 * return a fallback. The only value kept here is the language id inherited from the base.
 */
#include "ui/UiGameScreens.h"

#include <string>

#include "ui/ActivityPanel.h"
#include "ui/ActivityPopups.h"
#include "ui/GamePanel.h"
#include "ui/LanguageMgr.h"
#include "ui/ShopPanel.h"
#include "ui/SkillCardPanel.h"
#include "ui/StartPanel.h"
#include "ui/UIMgr.h"
#include "ui/ViewBase.h"

namespace {
::GamePanel* Hud() {
    UIMgr* ui = UIMgr::getInst();
    // The manager holds the HUD as a ViewBase, hence the cast. Null comes back when there is no
    // manager, the HUD is closed or leaving, or the view is of another class.
    return ui ? dynamic_cast<::GamePanel*>(ui->GamePanel()) : nullptr;
}
}  // namespace

// Built on the first call and kept until the program ends, so it outlives any one screen manager.
// UIMgr installs and removes only a pointer to it.
UiGameScreens& UiGameScreens::Instance() {
    static UiGameScreens screens;
    return screens;
}

bool UiGameScreens::AsyncLoadScene(std::string_view sceneName, std::function<void()> loaded) {
    UIMgr* ui = UIMgr::getInst();
    // False means nothing was started and `loaded` will not be called, so the caller has to go on
    // by itself. True says only that the request was handed over, not that the scene has loaded.
    if (!ui) return false;
    ui->AsyncLoadScene(std::string(sceneName), std::move(loaded));
    return true;
}

void UiGameScreens::OpenStartPanel() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenStartPanel();
}

void UiGameScreens::CloseStartPanel() {
    if (UIMgr* ui = UIMgr::getInst()) ui->CloseStartPanel();
}

void UiGameScreens::OpenGamePanel() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenGamePanel();
}

void UiGameScreens::OpenWinPopUps() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenWinPopUps();
}

void UiGameScreens::OpenGameOverPopUps() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenGameOverPopUps();
}

bool UiGameScreens::OpenReviewPopUps() {
    UIMgr* ui = UIMgr::getInst();
    return ui && ui->OpenReviewPopUps();
}

void UiGameScreens::OpenEvaluatePopups() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenEvaluatePopups();
}

bool UiGameScreens::HasGamePanel() const {
    UIMgr* ui = UIMgr::getInst();
    // A HUD that exists but is inactive still counts, since the manager's accessor does not look
    // at the active state.
    return ui && ui->GamePanel();
}

void UiGameScreens::RefreshGamePanel() {
    UIMgr* ui = UIMgr::getInst();
    // RefreshView is called through ViewBase, so no cast to the HUD's own class is needed here.
    if (ViewBase* hud = ui ? ui->GamePanel() : nullptr) hud->RefreshView();
}

void UiGameScreens::UpdateClearObstacleShow() {
    if (::GamePanel* hud = Hud()) hud->UpdateClearObstacleShow();
}

void UiGameScreens::AddObstacleNum(ItemType itemType) {
    if (::GamePanel* hud = Hud()) hud->AddObstacleNum(itemType);
}

int UiGameScreens::GetObstacleScore() const {
    if (const ::GamePanel* hud = Hud()) return hud->GetObstacleScore();
    // Without a HUD the base class answers, rather than a fixed 0 as in GetCurSkillCardScore.
    return GameScreens::GetObstacleScore();
}

void UiGameScreens::UpdateWave(int curWaveNum, int maxWaveNum) {
    if (::GamePanel* hud = Hud()) hud->UpdateWave(curWaveNum, maxWaveNum);
}

int UiGameScreens::GetCurSkillCardScore() const {
    const ::GamePanel* hud = Hud();
    // The HUD can be alive without its card panel, so both are tested; either one missing gives a
    // score of 0.
    const SkillCardPanel* hand = hud ? hud->skillCardPanel.get() : nullptr;
    return hand ? hand->GetCurSkillCardScore() : 0;
}

void UiGameScreens::RefreshStartPanel() {
    UIMgr* ui = UIMgr::getInst();
    if (::StartPanel* start = ui ? ui->StartPanel() : nullptr) start->RefreshView();
}

void UiGameScreens::RefreshShopPanel() {
    UIMgr* ui = UIMgr::getInst();
    if (::ShopPanel* shop = ui ? ui->ShopPanel() : nullptr) shop->RefreshView();
}

void UiGameScreens::UpdateBuffShow() {
    // Goes to the activity panel's own instance, so it works without a screen manager.
    if (ActivityPanel* panel = ActivityPanel::getInst()) panel->UpdateBuffShow();
}

void UiGameScreens::UpdateActivityShow(ActivityType type) {
    if (ActivityPanel* panel = ActivityPanel::getInst()) panel->UpdateShow(type);
}

engine::Component* UiGameScreens::OpenGetActivityPopups(const std::shared_ptr<ActivityInfo>& info) {
    UIMgr* ui = UIMgr::getInst();
    ActivityGetPopups* popup = ui ? ui->OpenGetActivityPopups() : nullptr;
    // Init gives the popup its content after it is made. If none could be made, `info` goes unused
    // and the caller gets null.
    if (popup) popup->Init(info);
    return popup;
}

int UiGameScreens::GetLanguageId() const {
    // The language manager's value wins whenever there is one. Without it, the last id set here is
    // returned: after SetLanguageId(2) with no manager, this gives 2.
    if (const LanguageMgr* language = LanguageMgr::getInst()) return language->languageId;
    return languageId_;
}

void UiGameScreens::SetLanguageId(int languageId) {
    // Stored even when a manager exists, so the choice can still be read after that manager is
    // gone.
    languageId_ = languageId;
    if (LanguageMgr* language = LanguageMgr::getInst()) language->languageId = languageId;
}
