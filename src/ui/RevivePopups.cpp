/*
 * Offers a revive for an ad or for gold and carries out the choice. Awake lays out the offer from
 * today's remaining ad revives and the current price; Start then applies the language. Both paid
 * paths end in Resume, which gives the lives and sets the game going again, whereas closing ends
 * the level. Two flags guard the buttons: done_ marks a final choice, and adPending_ blocks all
 * three while an ad is under way.
 */
#include "ui/RevivePopups.h"

#include <any>
#include <functional>
#include <map>
#include <string>

#include "ads/AdManager.h"
#include "board/LevelEditorData.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "game/PlayerprefsMg.h"
#include "ui/LanguageMgr.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"

namespace {
constexpr const char* kName = "RevivePopups";

void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}

void SetText(engine::Transform* root, const char* path, const std::string& value) {
    if (engine::Transform* t = root->Find(path)) {
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = value;
    }
}
}  // namespace

// The base price times the game's multiplier: 300 at 1, 600 at 2, 1200 at 4. Without a game
// manager the base price applies.
int RevivePopups::Price() const {
    GameMgr* game = GameMgr::getInst();
    return consumeGold * (game ? game->curReliveAdTimeMultiply : 1);
}

void RevivePopups::Awake() {
    engine::Transform* root = transform();
    closeBtn = uiparts::Find<engine::Button>(root, "bg/btn_Close", kName);
    adBtn = uiparts::Find<engine::Button>(root, "bg/btn_AdClick", kName);
    goldBtn = uiparts::Find<engine::Button>(root, "bg/btn_GoldClick", kName);
    surtimeNumTxt = uiparts::Find<engine::Text>(root, "bg/btn_AdClick/timeText", kName);
    GameMgr* game = GameMgr::getInst();
    // With no ad revives left today, the ad caption and button are hidden and the gold button
    // moves to the bottom centre of its parent, raised by 130 units.
    if (game && game->curTodayAdBuyLifeTime <= 0) {
        if (engine::Transform* txt = root->Find("bg/txt")) txt->gameObject()->SetActive(false);
        if (adBtn) adBtn->gameObject()->SetActive(false);
        if (engine::Button* gold = goldBtn.get()) {
            if (auto* rt = gold->gameObject()->GetComponent<engine::RectTransform>()) {
                rt->SetAnchors({0.5f, 0}, {0.5f, 0});
                rt->SetPivot({0.5f, 0});
                rt->SetAnchoredPosition({0, kGoldButtonLift});
            }
        }
    }
    SetText(root, "bg/btn_GoldClick/Text", std::to_string(Price()));
    Wire(closeBtn.get(), [this] { CloseBtnOnclick(); });
    Wire(adBtn.get(), [this] { AdBtnOnclick(); });
    Wire(goldBtn.get(), [this] { GoldBtnOnclick(); });
    if (engine::Transform* bg = root->Find("bg")) playAtion(bg);
}

void RevivePopups::Start() {
    finishInit = true;
    checkLanguageUpdate();
}

void RevivePopups::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    GameMgr* game = GameMgr::getInst();
    if (!language) return;
    engine::Transform* root = transform();
    SetText(root, "bg/title/Text", language->getLanguageTxt(kTitleId));
    SetText(root, "bg/ask", language->getLanguageTxt(kAskId));
    SetText(root, "bg/txt", language->getLanguageTxt(kAdId));
    SetText(root, "bg/goldCaption", language->getLanguageTxt(kGoldId));
    if (engine::Text* left = surtimeNumTxt.get()) {
        left->text = language->getLanguageTxt(kLeftId) +
                     std::to_string(game ? game->curTodayAdBuyLifeTime : 0);
    }
}

void RevivePopups::CloseBtnOnclick() {
    if (done_ || adPending_) return;
    done_ = true;
    if (GameMgr* game = GameMgr::getInst()) game->GameOver();
    ClosePopup();
}

void RevivePopups::Resume(int lives) {
    GameMgr* game = GameMgr::getInst();
    // Without a game manager nothing changes, the stopped time included.
    if (!game) return;
    game->AddLifeNum(lives);
    engine::Time::timeScale = 1;
    game->isStart = true;
    // Puts the outcome back to Running, so the lost level counts as undecided again.
    game->levelOutcome = GameMgr::LevelOutcome::Running;
}

void RevivePopups::AdBtnOnclick() {
    if (done_ || adPending_) return;
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsReadyAd(AdPlayType::Reward)) {
        engine::Log::Info("广告播放失败拉");
        return;
    }
    // Set before ShowAd, so a result reported during that call finds the flag already up and can
    // clear it.
    adPending_ = true;
    // The ad may outlast the popup, so the callback holds a reference it can test instead of a
    // bare this.
    engine::Ref<RevivePopups> self(this);
    ads->ShowAd(AdPlayType::Reward, [self](AdResultType result) {
        RevivePopups* popup = self.get();
        // Play and Click arrive while the ad is still going on, so they leave the buttons blocked.
        // Any other result ends the wait.
        if (!popup || result == AdResultType::Play || result == AdResultType::Click) return;
        popup->adPending_ = false;
        if (result != AdResultType::Reward) {
            engine::Log::Info("广告播放失败拉");
            return;
        }
        // A reward reported twice stops here and neither uses up a second ad revive nor adds lives
        // again.
        if (popup->done_) return;
        popup->done_ = true;
        if (GameMgr* game = GameMgr::getInst()) game->reduceCurTodayAdBuyLifeTime();
        popup->Resume(kAdLives);
        popup->ClosePopup();
    });
}

void RevivePopups::GoldBtnOnclick() {
    if (done_ || adPending_) return;
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    done_ = true;
    const int price = Price();
    if (game->ReduceGold(price)) {
        // Doubled only after the gold is taken, so a failed purchase keeps the price: after paying
        // 300 the next offer costs 600.
        game->curReliveAdTimeMultiply *= 2;
        Resume(game->curlevelEditorData ? game->curlevelEditorData->maxAttackers : 0);
    } else {
        std::map<std::string, std::any> info;
        // Captures nothing, because this popup is closed while the shop is open; the offer is
        // opened anew through the UI manager.
        info["CloseCB"] = std::function<void()>([] {
            if (UIMgr* ui = UIMgr::getInst()) ui->OpenReviewPopUps();
        });
        // Stored before the shop is opened, so the callback is already there when the shop starts
        // up.
        PlayerprefsMg::Set(PlayerprefsStr::RevivePopupsToShopInfo, info);
        if (UIMgr* ui = UIMgr::getInst()) ui->OpenShopPanel();
    }
    ClosePopup();
}
