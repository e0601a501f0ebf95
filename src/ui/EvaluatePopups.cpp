/*
 * Shows a row of stars, takes one rating and records in GameMgr whether the prompt may return.
 * InitView has to collect the star transforms before RefreshView can number them and give each an
 * EvaluateStar. A tap goes from the star's button to SetLigheShow on the popup, which lights the
 * row and schedules the popup's removal. The rated_ flag is shared by the stars and the close
 * button, so the first of them to be used decides the outcome.
 */
#include "ui/EvaluatePopups.h"

#include <string>

#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "ui/LanguageMgr.h"
#include "ui/UiParts.h"

void EvaluateStar::Init(int _starNum, EvaluatePopups* _evaluatePopups) {
    starNum = _starNum;
    evaluatePopups = _evaluatePopups;
    lightImageTr = transform()->Find("lightImage");
    unLightImageTr = transform()->Find("unLightImage");
    star = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* b = star.get()) {
        b->onClick.ReplaceListeners([this] {
            engine::AudioPlayer::PlaySound("ButtonPress");
            if (EvaluatePopups* popup = evaluatePopups.get()) popup->SetLigheShow(starNum);
        });
    }
}

// Exactly one of the two images is active after this call, when both exist.
void EvaluateStar::SetIsLight(bool _isLight) {
    isLight = _isLight;
    if (auto* t = lightImageTr.get()) t->gameObject()->SetActive(isLight);
    if (auto* t = unLightImageTr.get()) t->gameObject()->SetActive(!isLight);
}

void EvaluatePopups::InitView() {
    finishInit = true;
    closeBtn = uiparts::Find<engine::Button>(transform(), "bg/closeButton", "EvaluatePopups");
    if (engine::Transform* stars = transform()->Find("bg/stars")) {
        for (engine::Transform* child : stars->children())
            evaluateStarTrList.emplace_back(child);
    }
    if (engine::Button* close = closeBtn.get()) {
        close->onClick.ReplaceListeners([this] {
            // After a star tap the popup lives on for kCloseDelay; this check keeps a close in
            // that time from overwriting the rating's choice. Closing without a rating lets the
            // prompt return.
            if (rated_) return;
            rated_ = true;
            if (GameMgr* game = GameMgr::getInst()) game->isCanAgainEvaluate = true;
            engine::Destroy(gameObject());
        });
    }
}

void EvaluatePopups::RefreshView() {
    evaluateStarDic.clear();
    int number = 1;
    for (const engine::Ref<engine::Transform>& tr : evaluateStarTrList) {
        engine::Transform* t = tr.get();
        // A dead transform is skipped without using up a number, so the stars stay numbered from 1
        // without gaps.
        if (!t) continue;
        EvaluateStar* s = GetOrAddComponet<EvaluateStar>(t->gameObject());
        s->Init(number, this);
        s->SetIsLight(false);
        evaluateStarDic[number] = s;
        ++number;
    }
}

void EvaluatePopups::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    if (!language) return;
    auto set = [&](const char* path, int id) {
        if (engine::Transform* t = transform()->Find(path)) {
            if (auto* text = t->gameObject()->GetComponent<engine::Text>())
                text->text = language->getLanguageTxt(id);
        }
    };
    set("bg/title/Text", kTitleId);
    set("bg/ask", kAskId);
}

void EvaluatePopups::SetLigheShow(int _starLightNum) {
    if (rated_) return;
    rated_ = true;
    starLightNum = _starLightNum;
    for (auto& [number, s] : evaluateStarDic) {
        // A tap on star 3 lights 1 to 3 and leaves 4 and 5 unlit.
        if (EvaluateStar* st = s.get()) st->SetIsLight(number <= starLightNum);
    }
    if (GameMgr* game = GameMgr::getInst()) {
        if (starLightNum <= 2) {
            game->isCanAgainEvaluate = false;
        } else if (starLightNum <= 4) {
            game->isCanAgainEvaluate = true;
        } else {
            game->isCanAgainEvaluate = false;
            engine::Log::Error("EvaluatePopups: five stars, open the store's rating page");
        }
    }
    DelayDestory();
}

void EvaluatePopups::DelayDestory() {
    engine::Destroy(gameObject(), kCloseDelay);
}
