/*
 * Runs the settings view: music and sound switches, a language list and the closing buttons.
 * InitView finds and wires the parts, Start applies the language, and OpenView brings the list in
 * line with the current choice. The switches write to the game manager and then call RefreshView,
 * which reads the flags back to decide what is visible. A pick in the list goes to the language
 * manager.
 */
#include "ui/SettingPopups.h"

#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "ui/LanguageMgr.h"
#include "ui/UiParts.h"

namespace {
constexpr const char* kOwner = "SettingPopups";

// Each press plays the click sound before the action runs. A null button is passed over, so the
// view still works without it.
void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}
}  // namespace

void SettingPopups::InitView() {
    using uiparts::Find;
    engine::Transform* root = transform();
    musicOnTr = root->Find("bg/musicOn");
    soundOnTr = root->Find("bg/soundOn");
    musicOffTr = root->Find("bg/musicOff");
    soundOffTr = root->Find("bg/soundOff");
    musicOnBtn = Find<engine::Button>(root, "bg/musicOn/Button", kOwner);
    soundOnBtn = Find<engine::Button>(root, "bg/soundOn/Button", kOwner);
    musicOffBtn = Find<engine::Button>(root, "bg/musicOff/Button", kOwner);
    soundOffBtn = Find<engine::Button>(root, "bg/soundOff/Button", kOwner);
    homeBtn = Find<engine::Button>(root, "bg/quitBtn", kOwner);
    closeBtn = Find<engine::Button>(root, "bg/closeButton", kOwner);
    dropdownItem = Find<engine::Dropdown>(root, "bg/Dropdown", kOwner);
    titleTxt = Find<engine::Text>(root, "bg/title/Text", kOwner);

    Wire(closeBtn.get(), [this] { ClosePopup(); });
    Wire(homeBtn.get(), [this] { QuitOnClick(); });
    Wire(musicOnBtn.get(), [this] { SetMusic(false); });
    Wire(soundOnBtn.get(), [this] { SetSound(false); });
    Wire(musicOffBtn.get(), [this] { SetMusic(true); });
    Wire(soundOffBtn.get(), [this] { SetSound(true); });
    if (engine::Dropdown* list = dropdownItem.get()) {
        // Only the languages the table has translations for.
        list->ClearOptions();
        // The order matters: the list index is used directly as the language id, so Chinese must
        // stay at 0 and English at 1 to match MyLanguage.
        list->AddOptions(
            std::vector<std::string>{uiparts::Txt(kChineseTextId), uiparts::Txt(kEnglishTextId)});
        list->onValueChanged.AddListener([this](int index) { changeLanguages(index); });
    }
    if (engine::Transform* bg = root->Find("bg")) playAtion(bg);
}

void SettingPopups::Start() {
    finishInit = true;
    checkLanguageUpdate();
}

void SettingPopups::OpenView() {
    LanguageMgr* language = LanguageMgr::getInst();
    // Set without notifying, because a normal change would call changeLanguages and announce a
    // switch just for opening the view. While the id is still -1 the list is left alone.
    if (dropdownItem && language && language->languageId >= 0)
        dropdownItem->SetValueWithoutNotify(language->languageId);
}

void SettingPopups::RefreshView() {
    GameMgr* game = GameMgr::getInst();
    // Both settings count as on when there is no game manager.
    const bool music = game ? game->isMusic : true;
    const bool sound = game ? game->isSound : true;
    if (musicOnTr) musicOnTr->gameObject()->SetActive(music);
    if (musicOffTr) musicOffTr->gameObject()->SetActive(!music);
    if (soundOnTr) soundOnTr->gameObject()->SetActive(sound);
    if (soundOffTr) soundOffTr->gameObject()->SetActive(!sound);
}

void SettingPopups::updateLanguage(const std::string& data) {
    (void)data;
    if (titleTxt) titleTxt->text = uiparts::Txt(kTitleTextId);
}

void SettingPopups::SetMusic(bool on) {
    // The flag is changed first, as RefreshView reads it back to choose the visible half.
    if (GameMgr* game = GameMgr::getInst()) game->isMusic = on;
    RefreshView();
}

void SettingPopups::SetSound(bool on) {
    if (GameMgr* game = GameMgr::getInst()) game->isSound = on;
    RefreshView();
}

void SettingPopups::changeLanguages(int index) {
    if (LanguageMgr* language = LanguageMgr::getInst()) language->setLanguageId(index);
}

void SettingPopups::QuitOnClick() {
    engine::Log::Error("退出按钮 不知道退出到哪里");
    engine::Log::Info("退出按钮 不知道退出到哪里");
    ClosePopup();
}
