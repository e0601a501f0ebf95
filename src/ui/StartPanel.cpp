/*
 * Runs the start screen: it binds the controls, shows energy, gold and the current level, and
 * opens the shop, settings and level popups. ShowLevel is the common path for level text and ends
 * in ShowAllWon, which shows or hides the block for a finished game and rebuilds replayLevels_.
 * The replay buttons read that list when clicked, and both they and the test field choose a level
 * by writing GameMgr's curLevel. Update handles what changes with time, the energy countdown and
 * the pulse started by ShowNoEngry.
 */
#include "ui/StartPanel.h"

#include <algorithm>
#include <charconv>

#include "board/EditorLevelMgr.h"
#include "board/LevelEditorData.h"
#include "config/GameDataUtils.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "ui/GameConst.h"
#include "ui/LanguageMgr.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"

namespace {
constexpr const char* kName = "StartPanel";

void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}

void OpenShop() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenShopPanel();
}
}  // namespace

void StartPanel::InitView() {
    engine::Transform* root = transform();
    startBtn = uiparts::Find<engine::Button>(root, kStartButtonPath, kName);
    LevelTxt = uiparts::Find<engine::Text>(root, kLevelTextPath, kName);
    titleTxt = uiparts::Find<engine::Text>(root, kTitlePath, kName);
    upTr = uiparts::FindTr(root, "up", kName);
    engine::Transform* up = upTr.get();
    buyEngryBtn = uiparts::Find<engine::Button>(up, "engry", kName);
    engryCdTxt = uiparts::Find<engine::Text>(up, "engry/TimeCDTxt", kName);
    residueEngryTxt = uiparts::Find<engine::Text>(up, "engry/Button/Text", kName);
    storeBtn = uiparts::Find<engine::Button>(up, "gold", kName);
    goldTxt = uiparts::Find<engine::Text>(up, "gold/goldTxt", kName);
    settingBtn = uiparts::Find<engine::Button>(up, "setBtn", kName);
    shopBtn = uiparts::Find<engine::Button>(up, "shop", kName);
    btn_testLevel = uiparts::Find<engine::Button>(root, "test/Button", kName);
    inputField_test = uiparts::Find<engine::InputField>(root, "test/InputField", kName);
    if (engine::Transform* test = root->Find("test")) test->gameObject()->SetActive(showDebugLevel);
    allWonTr = uiparts::FindTr(root, "allWon", kName);
    if (engine::Transform* done = allWonTr.get()) {
        allWonTxt = uiparts::Find<engine::Text>(done, "Text", kName);
        replayCaptionTxt = uiparts::Find<engine::Text>(done, "Caption", kName);
        // Slot 0 is bound to "Replay1" and "Replay1/Text", slot 1 to "Replay2", and so on.
        for (int i = 0; i < kReplayCount; ++i) {
            const std::string path = "Replay" + std::to_string(i + 1);
            const std::string label = path + "/Text";
            replayBtns[i] = uiparts::Find<engine::Button>(done, path.c_str(), kName);
            replayTxts[i] = uiparts::Find<engine::Text>(done, label.c_str(), kName);
            Wire(replayBtns[i].get(), [this, i] {
                // The listener holds the slot, not a level, because ShowAllWon refills the list
                // later. The bound check covers a list that is empty or shorter than the row of
                // buttons.
                if (i < static_cast<int>(replayLevels_.size())) ReplayOnClick(replayLevels_[i]);
            });
        }
    }

    Wire(startBtn.get(), [this] { StartBtnOnClick(); });
    Wire(buyEngryBtn.get(), OpenShop);
    Wire(storeBtn.get(), OpenShop);
    Wire(shopBtn.get(), OpenShop);
    Wire(settingBtn.get(), [] {
        if (UIMgr* ui = UIMgr::getInst()) ui->OpenSettingPopups();
    });
    Wire(btn_testLevel.get(), [this] { TestLevelOnClick(); });
}

void StartPanel::Start() {
    // From here on RefreshView may redraw the level line; before Start it leaves that line alone.
    finishInit = true;
    checkLanguageUpdate();
}

void StartPanel::RefreshView() {
    GameMgr* game = GameMgr::getInst();
    if (game) {
        if (engine::Text* t = residueEngryTxt.get())
            t->text = game->engryNum <= 0 ? "+" : std::to_string(game->engryNum);
        if (engine::Text* t = goldTxt.get()) t->text = std::to_string(game->gold);
    }
    // The level may have changed while the language stayed the same.
    if (finishInit) ShowLevel();
}

void StartPanel::Update() {
    GameMgr* game = GameMgr::getInst();
    if (engine::Text* cd = engryCdTxt.get(); cd && game) {
        // The presence of the cooldown timer, not the time left, picks between countdown and
        // full-energy text. The countdown is cut to whole seconds.
        if (game->engryCdTimer.get()) {
            cd->text = GameDataUtils::getDownTimeStr(static_cast<int>(game->EngryCdTimeLeft()));
        } else if (LanguageMgr* language = LanguageMgr::getInst()) {
            cd->text = language->getLanguageTxt(kFullTextId);
        }
    }
    if (noEngryLeft_ > 0) {
        // Unscaled time keeps the pulse running at its own pace even when game time is slowed or
        // stopped.
        noEngryLeft_ -= engine::Time::unscaledDeltaTime;
        // Two slow pulses of the energy meter (well under 3 Hz).
        const bool lit = noEngryLeft_ > 0 && static_cast<int>(noEngryLeft_ / 0.3f) % 2 == 0;
        // The time left is cut into 0.3-second slices and the even ones are tinted: 0.75 falls in
        // slice 2 and is lit, 0.4 in slice 1 and is not, 0.2 in slice 0 and is lit. The frame that
        // reaches zero still gets here with lit false, and so puts the normal colour back;
        // otherwise the meter would stay tinted.
        if (engine::Button* b = buyEngryBtn.get()) {
            if (auto* image = b->gameObject()->GetComponent<engine::Image>())
                image->color = lit ? engine::Color{1, 0.55f, 0.55f, 1} : engine::Color{1, 1, 1, 1};
        }
    }
}

void StartPanel::ShowNoEngry() {
    // A call during a running pulse starts the full time again instead of adding to it.
    noEngryLeft_ = kNoEngrySeconds;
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
    // Without a GameMgr the line falls back to level 1.
    LevelTxt->text =
        uiparts::ReplaceNumber(language->getLanguageTxt(kLevelTextId), game ? game->curLevel : 1);
    ShowAllWon();
}

bool StartPanel::IsEveryLevelWon() {
    GameMgr* game = GameMgr::getInst();
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    // The empty test must come first, since rbegin on an empty container may not be dereferenced.
    if (!game || !levels || levels->levelDataDic.empty()) return false;
    // The last key is the highest level number. With levels 1 to 20, a curMaxLevel of 19 is not
    // enough and 20 is.
    return game->curMaxLevel >= levels->levelDataDic.rbegin()->first;
}

// Returns up to count level numbers, hardest first, and fewer when the table holds fewer. Levels
// without data are left out.
std::vector<int> StartPanel::HardestLevels(int count) {
    std::vector<std::pair<int, int>> ranked;  // (difficulty, level)
    if (EditorLevelMgr* levels = EditorLevelMgr::getInst()) {
        for (const auto& [number, data] : levels->levelDataDic) {
            if (data) ranked.emplace_back(static_cast<int>(data->levelDifficulty), number);
        }
    }
    // Pairs compare by difficulty first and level number second, so of equally hard levels the
    // later one comes first. From (2, 5), (3, 4) and (2, 9) a count of 2 gives levels 4 and 9.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<int> out;
    for (const auto& entry : ranked) {
        if (static_cast<int>(out.size()) == count) break;
        out.push_back(entry.second);
    }
    return out;
}

void StartPanel::ShowAllWon() {
    engine::Transform* done = allWonTr.get();
    if (!done) return;
    const bool allWon = IsEveryLevelWon();
    done->gameObject()->SetActive(allWon);
    if (!allWon) {
        // Emptied along with hiding the block, so a replay listener finds no level left to start.
        replayLevels_.clear();
        return;
    }
    replayLevels_ = HardestLevels(kReplayCount);
    LanguageMgr* language = LanguageMgr::getInst();
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    if (!language) return;
    // This is the number of levels in the table, whereas IsEveryLevelWon compares against the
    // highest number; the two differ if the numbering has gaps.
    const int levelCount = levels ? static_cast<int>(levels->levelDataDic.size()) : 0;
    if (allWonTxt)
        allWonTxt->text =
            uiparts::ReplaceNumber(language->getLanguageTxt(kAllWonTextId), levelCount);
    if (replayCaptionTxt) replayCaptionTxt->text = language->getLanguageTxt(kReplayTextId);
    for (int i = 0; i < kReplayCount; ++i) {
        // With fewer levels than buttons, the surplus buttons are hidden.
        const bool shown = i < static_cast<int>(replayLevels_.size());
        if (engine::Button* b = replayBtns[i].get()) b->gameObject()->SetActive(shown);
        if (shown && replayTxts[i])
            replayTxts[i]->text =
                uiparts::ReplaceNumber(language->getLanguageTxt(kLevelTextId), replayLevels_[i]);
    }
}

// The level comes by value, which matters because ShowLevel rebuilds replayLevels_ on the way
// through ShowAllWon. Only curLevel changes, not curMaxLevel, so the game still counts as won. It
// is set before the popup opens.
void StartPanel::ReplayOnClick(int level) {
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    game->curLevel = level;
    ShowLevel();
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenStartPopUps();
}

void StartPanel::StartBtnOnClick() {
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenStartPopUps();
}

void StartPanel::TestLevelOnClick() {
    engine::InputField* field = inputField_test.get();
    GameMgr* game = GameMgr::getInst();
    if (!field || !game) return;
    const std::string& text = field->text();
    int level = 0;
    // from_chars skips no spaces and accepts no plus sign, so " 12" and "+5" fail at once, as do
    // an empty field and a number too large for int. "12a" parses as 12 but stops before the end,
    // which the second condition catches; "0" and "-3" fall to the third.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    // Only a whole positive number is taken; anything else leaves the level alone.
    if (ec != std::errc() || end != text.data() + text.size() || level <= 0) {
        engine::Log::Warning("StartPanel: not a level number: " + text);
        return;
    }
    game->curLevel = level;
    // This writes a fixed caption, not the language table's text; the next ShowLevel replaces it
    // with the translated line for the same level.
    if (LevelTxt) LevelTxt->text = "Level：" + std::to_string(level);
}
