/*
 * Fills the start screen's texts and turns a button press into a level load. InitView finds the
 * parts and hooks the button, and Start then allows text filling. Texts come through
 * updateLanguage on a language change, while RefreshView redoes only the level label. A press runs
 * StartBtnOnClick, which closes the screen only after the load was accepted.
 */
#include "ui/StartPanel.h"

#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "ui/GameConst.h"
#include "ui/LanguageMgr.h"
#include "ui/UIMgr.h"

namespace {

// A missing object and a missing component are logged alike and give null, so users of the fields
// test them first.
template <class T>
T* FindPart(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    T* part = t ? t->gameObject()->GetComponent<T>() : nullptr;
    if (!part) engine::Log::Error(std::string("StartPanel: missing ") + path);
    return part;
}

std::string ReplaceNumber(std::string text, int number) {
    const std::string mark = "d%";
    const std::string value = std::to_string(number);
    // The search resumes behind the inserted digits. With 12, "d% / d%" is replaced at 0, searched
    // again from 2, found at 5, and becomes "12 / 12".
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace

void StartPanel::InitView() {
    startBtn = FindPart<engine::Button>(transform(), kStartButtonPath);
    LevelTxt = FindPart<engine::Text>(transform(), kLevelTextPath);
    titleTxt = FindPart<engine::Text>(transform(), kTitlePath);
    if (startBtn) {
        startBtn->onClick.ReplaceListeners([this] {
            engine::AudioPlayer::PlaySound("ButtonPress");
            StartBtnOnClick();
        });
    }
}

void StartPanel::Start() {
    // Until this is set, RefreshView and the base's OnEnable leave the texts alone.
    finishInit = true;
    // If the language is still -1 it equals the initial preLanguageId and nothing is filled; the
    // language event does it later.
    checkLanguageUpdate();
}

void StartPanel::RefreshView() {
    // The level may have changed while the language stayed the same.
    if (finishInit) ShowLevel();
}

void StartPanel::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    if (titleTxt && language) titleTxt->text = language->getLanguageTxt(kTitleTextId);
    ShowLevel();
}

void StartPanel::ShowLevel() {
    LanguageMgr* language = LanguageMgr::getInst();
    GameMgr* game = GameMgr::getInst();
    if (!LevelTxt || !language) return;
    // Level 1 is shown when there is no game manager.
    LevelTxt->text =
        ReplaceNumber(language->getLanguageTxt(kLevelTextId), game ? game->curLevel : 1);
}

void StartPanel::StartBtnOnClick() {
    GameMgr* game = GameMgr::getInst();
    if (!game) {
        engine::Log::Error("StartPanel: no game manager to start the level");
        return;
    }
    if (!game->CanStartLevel()) {
        engine::Log::Info("体力不够");
        return;
    }
    // The callback looks the manager up again instead of capturing the pointer, and passes an
    // empty argument because this start uses no props.
    const bool loading = game->AsyncLoadScene(GameConst::GameScene, [] {
        if (GameMgr* gm = GameMgr::getInst()) {
            gm->curReliveAdTimeMultiply = 1;
            gm->StartGame({});
        }
    });
    // When the load is not accepted the screen stays open, so the player can press again.
    if (!loading) return;
    if (UIMgr* ui = UIMgr::getInst()) ui->CloseStartPanel();
}
