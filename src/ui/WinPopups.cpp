/*
 * Wires the popup's buttons, brings in the stars and pays the score as gold. RefreshView stores
 * the score that both payouts later use. Next and close pay at once, while the ad button pays from
 * the ad's result callback; both ways end in CloseBtnOnclick. Two flags shared by the handlers,
 * closed_ and adPending_, keep a second payout out.
 */
#include "ui/WinPopups.h"

#include "ads/AdManager.h"
#include "engine/Animation.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "ui/LanguageMgr.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"

namespace {
constexpr const char* kName = "WinPopups";

void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}
}  // namespace

void WinPopups::InitView() {
    engine::Transform* root = transform();
    closeBtn = uiparts::Find<engine::Button>(root, "bg/CloseBtn", kName);
    adBtn = uiparts::Find<engine::Button>(root, "bg/adButton", kName);
    nextBtn = uiparts::Find<engine::Button>(root, "bg/nextButton", kName);
    goldNumTxt = uiparts::Find<engine::Text>(root, "bg/centrebg/reward/Text", kName);
    const char* starPaths[] = {"bg/Star", "bg/Star (1)", "bg/Star (2)"};
    engine::Ref<engine::GameObject>* stars[] = {&star, &star1, &star2};
    for (int i = 0; i < 3; ++i) {
        if (engine::Transform* t = uiparts::FindTr(root, starPaths[i], kName)) {
            *stars[i] = t->gameObject();
            t->gameObject()->SetActive(false);
        }
    }
    // Started only after the loop has hidden the stars; hiding them later could switch off a star
    // the sequence has already shown.
    StartCoroutine(StarSequence());
    Wire(closeBtn.get(), [this] { NextBtnOnclick(); });
    Wire(nextBtn.get(), [this] { NextBtnOnclick(); });
    Wire(adBtn.get(), [this] { AdBtnOnclick(); });
    if (engine::Transform* bg = root->Find("bg")) playAtion(bg);
    finishInit = true;
}

engine::Coroutine WinPopups::StarSequence() {
    // The wait also runs for a missing star, so the others keep their places at about 0, 0.5 and 1
    // second.
    for (engine::Ref<engine::GameObject>* s : {&star, &star1, &star2}) {
        if (engine::GameObject* go = s->get()) {
            go->SetActive(true);
            auto* anim = go->GetComponent<engine::Animation>();
            if (!anim || !anim->Play(kStarAnim)) playAtion(go->transform());
        }
        // Real time: the stars come in while the game is paused too.
        co_await engine::WaitForSecondsRealtime{kStarGap};
    }
}

void WinPopups::RefreshView() {
    GameMgr* game = GameMgr::getInst();
    allScore = game ? game->CurAllScore : 0;
    if (engine::Text* t = goldNumTxt.get()) t->text = std::to_string(allScore);
}

void WinPopups::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    if (!language) return;
    // A missing child or text component is skipped without a log line.
    auto set = [&](const char* path, int id) {
        if (engine::Transform* t = transform()->Find(path)) {
            if (auto* text = t->gameObject()->GetComponent<engine::Text>())
                text->text = language->getLanguageTxt(id);
        }
    };
    set("bg/title/Text", kTitleId);
    set("bg/nextButton/Text", kNextId);
    set("bg/adButton/Text", kAdId);
    set("bg/centrebg/caption", kRewardId);
}

void WinPopups::NextBtnOnclick() {
    if (closed_ || adPending_) return;
    if (GameMgr* game = GameMgr::getInst()) game->AddGold(allScore);
    CloseBtnOnclick();
}

void WinPopups::AdBtnOnclick() {
    if (closed_ || adPending_) return;
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsReadyAd(AdPlayType::Reward)) {
        engine::Log::Info("广告播放失败拉");
        return;
    }
    // Set before ShowAd, so a result delivered during that call can still clear it.
    adPending_ = true;
    // The result may come after the popup is gone; the reference then reads as empty and nothing
    // is paid.
    engine::Ref<WinPopups> self(this);
    ads->ShowAd(AdPlayType::Reward, [self](AdResultType result) {
        WinPopups* popup = self.get();
        // Play and Click don't settle the ad, so the buttons stay blocked until another result
        // arrives.
        if (!popup || result == AdResultType::Play || result == AdResultType::Click) return;
        popup->adPending_ = false;
        if (result != AdResultType::Reward) {
            engine::Log::Info("广告播放失败拉");
            return;
        }
        // CloseBtnOnclick does not look at adPending_, so a direct call can close the popup while
        // the ad runs; the reward then pays nothing.
        if (popup->closed_) return;
        // A score of 55 pays (715 + 9) / 10 = 72.
        if (GameMgr* game = GameMgr::getInst()) game->AddGold(uiparts::AdGold(popup->allScore));
        popup->CloseBtnOnclick();
    });
}

void WinPopups::CloseBtnOnclick() {
    if (closed_) return;
    // Set before the panels change, so a nested call returns at once.
    closed_ = true;
    if (UIMgr* ui = UIMgr::getInst()) {
        ui->OpenStartPanel();
        ui->CloseGamePanel();
    }
    ClosePopup();
}
