/*
 * Builds the pause view and carries out its choices. InitView finds the parts and wires the
 * buttons, RefreshView picks which half of each on/off pair is shown, and updateLanguage fills the
 * captions. The music and sound switches can be pressed repeatedly, while continue, home and the
 * debug level change share done_, so the first of them to go through shuts out the others. Those
 * three set the time scale back to 1 before closing the popup.
 */
#include "ui/PausePopups.h"

#include <charconv>
#include <functional>

#include "board/EditorLevelMgr.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/ArchiveMgr.h"
#include "game/GameMgr.h"
#include "lane/BullectSpawner.h"
#include "lane/RunWayPanel.h"
#include "ui/GameConst.h"
#include "ui/LanguageMgr.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"

namespace {
constexpr const char* kName = "PausePopups";

// Puts the click sound in front of the action and installs both as the button's listener. A null
// button is skipped, so a part absent from the layout costs just its own function.
void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}

// Leaves the view as it is when the path or its Text component is absent.
void SetText(engine::Transform* root, const char* path, const std::string& value) {
    if (engine::Transform* t = root->Find(path)) {
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = value;
    }
}
}  // namespace

void PausePopups::InitView() {
    engine::Transform* root = transform();
    musicOnTr = uiparts::FindTr(root, "bg/musicOn", kName);
    soundOnTr = uiparts::FindTr(root, "bg/soundOn", kName);
    musicOffTr = uiparts::FindTr(root, "bg/musicOff", kName);
    soundOffTr = uiparts::FindTr(root, "bg/soundOff", kName);
    musicOnBtn = uiparts::Find<engine::Button>(root, "bg/musicOn/Button", kName);
    soundOnBtn = uiparts::Find<engine::Button>(root, "bg/soundOn/Button", kName);
    musicOffBtn = uiparts::Find<engine::Button>(root, "bg/musicOff/Button", kName);
    soundOffBtn = uiparts::Find<engine::Button>(root, "bg/soundOff/Button", kName);
    goOnBtn = uiparts::Find<engine::Button>(root, "bg/goOnBtn", kName);
    homeBtn = uiparts::Find<engine::Button>(root, "bg/homeBtn", kName);
    // The button under musicOn is visible while music plays, so pressing it switches music off;
    // the one under musicOff does the reverse. The sound pair works the same way.
    Wire(musicOnBtn.get(), [this] { SetMusic(false); });
    Wire(soundOnBtn.get(), [this] { SetSound(false); });
    Wire(musicOffBtn.get(), [this] { SetMusic(true); });
    Wire(soundOffBtn.get(), [this] { SetSound(true); });
    Wire(goOnBtn.get(), [this] { GoOnBtnOnClick(); });
    Wire(homeBtn.get(), [this] { HomeBtnOnClick(); });
    if (engine::Transform* test = root->Find(kDebugPath)) {
        test->gameObject()->SetActive(showDebugLevel);
        // Without the option the field and button references stay null, and ChangeLvBtnOnClick
        // then returns false at its first checks.
        if (showDebugLevel) {
            changeLvBtn = uiparts::Find<engine::Button>(root, kChangeLvPath, kName);
            levelInputField = uiparts::Find<engine::InputField>(root, kLevelInputPath, kName);
            Wire(changeLvBtn.get(), [this] { ChangeLvBtnOnClick(); });
        }
    }
    if (engine::Transform* bg = root->Find("bg")) playAtion(bg);
    finishInit = true;
}

void PausePopups::RefreshView() {
    GameMgr* game = GameMgr::getInst();
    // With no game manager both switches are shown as on.
    const bool music = game ? game->isMusic : true;
    const bool sound = game ? game->isSound : true;
    if (auto* t = musicOnTr.get()) t->gameObject()->SetActive(music);
    if (auto* t = musicOffTr.get()) t->gameObject()->SetActive(!music);
    if (auto* t = soundOnTr.get()) t->gameObject()->SetActive(sound);
    if (auto* t = soundOffTr.get()) t->gameObject()->SetActive(!sound);
}

void PausePopups::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    if (!language) return;
    engine::Transform* root = transform();
    SetText(root, "bg/title/Text", language->getLanguageTxt(kTitleId));
    SetText(root, "bg/goOnBtn/Text", language->getLanguageTxt(kGoOnId));
    SetText(root, "bg/homeBtn/Text", language->getLanguageTxt(kHomeId));
    // Both halves of a pair get their label, including the hidden one, because RefreshView swaps
    // them later without setting texts.
    for (const char* group : {"bg/musicOn", "bg/musicOff"}) {
        SetText(root, (std::string(group) + "/label").c_str(), language->getLanguageTxt(kMusicId));
    }
    for (const char* group : {"bg/soundOn", "bg/soundOff"}) {
        SetText(root, (std::string(group) + "/label").c_str(), language->getLanguageTxt(kSoundId));
    }
    for (const char* on : {"bg/musicOn/Button/Text", "bg/soundOn/Button/Text"}) {
        SetText(root, on, language->getLanguageTxt(kOnId));
    }
    for (const char* off : {"bg/musicOff/Button/Text", "bg/soundOff/Button/Text"}) {
        SetText(root, off, language->getLanguageTxt(kOffId));
    }
}

void PausePopups::SetMusic(bool on) {
    if (GameMgr* game = GameMgr::getInst()) game->isMusic = on;
    // Saved after the flag is changed, so the archive is written with the new setting in place.
    if (ArchiveMgr* archive = ArchiveMgr::getInst()) archive->SaveArchive();
    RefreshView();
}

void PausePopups::SetSound(bool on) {
    if (GameMgr* game = GameMgr::getInst()) game->isSound = on;
    if (ArchiveMgr* archive = ArchiveMgr::getInst()) archive->SaveArchive();
    RefreshView();
}

void PausePopups::GoOnBtnOnClick() {
    // A second click while the popup is closing does nothing.
    if (done_) return;
    done_ = true;
    engine::Time::timeScale = 1;
    ClosePopup();
}

void PausePopups::HomeBtnOnClick() {
    if (done_) return;
    done_ = true;
    if (GameMgr* game = GameMgr::getInst()) {
        // The level stops counting as started before the load begins, so it is not left running
        // while the scene changes.
        game->isStart = false;
        game->AsyncLoadScene(GameConst::StartScene, nullptr);
    }
    if (UIMgr* ui = UIMgr::getInst()) {
        ui->OpenStartPanel();
        ui->CloseGamePanel();
    }
    engine::Time::timeScale = 1;
    ClosePopup();
}

bool PausePopups::ChangeLvBtnOnClick() {
    if (done_) return false;
    engine::InputField* field = levelInputField.get();
    GameMgr* game = GameMgr::getInst();
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    // The checks from here to the scene test come before done_ is set, so a rejected request
    // leaves the popup open and its buttons working.
    if (!field || !game || !levels) return false;
    const std::string& text = field->text();
    int level = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole field must be one number that fits an int and has level data: "12" is read as 12,
    // while "12a" stops at the letter and is refused. An empty field or an overflowing number
    // gives an error code.
    if (ec != std::errc() || end != text.data() + text.size() || !levels->getLevelData(level)) {
        engine::Log::Warning("PausePopups: no level \"" + text + "\" to change to");
        return false;
    }
    if (!engine::SceneManager::HasScene(GameConst::GameScene)) return false;
    done_ = true;
    // The paused level ends here: nothing of it may win or lose during the load.
    game->isStart = false;
    if (BullectSpawner* spawner = BullectSpawner::getInst()) {
        if (engine::Transform* logs = spawner->rollingParent.get()) {
            // Goes from the last child to the first, so the remaining indexes stay valid even if a
            // destroyed child leaves the list at once.
            for (int i = logs->childCount() - 1; i >= 0; --i)
                engine::Destroy(logs->GetChild(i)->gameObject());
        }
    }
    // Set before the load, so the new level number is already in place when the callback starts
    // the game.
    game->curLevel = level;
    UIMgr* ui = UIMgr::getInst();
    if (RunWayPanel* lanes = ui ? ui->_RunWayPanel.get() : nullptr) lanes->DestoryAllAttacker();
    engine::Time::timeScale = 1;
    engine::Log::Info("PausePopups: debug level change to " + std::to_string(level));
    // The popup closes behind the loading panel, which covers it at once.
    ClosePopup();
    // The callback captures nothing and looks the game manager up again, since this popup has been
    // closed by the time the scene is ready.
    game->AsyncLoadScene(GameConst::GameScene, [] {
        if (GameMgr* gm = GameMgr::getInst()) {
            // A fresh start of a level: the revive price starts over too.
            gm->curReliveAdTimeMultiply = 1;
            gm->StartGame({});
        }
    });
    return true;
}
