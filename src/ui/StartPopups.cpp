/*
 * Runs the level popup, where one object serves as both the start view and the failure view.
 * InitView binds the children and copies the wave list, ChangeView picks the view and forces the
 * first fill of the texts, and RefreshView hands the prop data to the cards. Picks collect in
 * useProp until StartBtnOnClick passes them on to GameMgr::StartGame. While shown over the start
 * screen, the popup lends that screen's top bar a canvas of its own and takes it back on the way
 * out. Once leaving_ is set, further clicks on start, restart and close do nothing.
 */
#include "ui/StartPopups.h"

#include <algorithm>

#include "board/EditorLevelMgr.h"
#include "board/LevelEditorData.h"
#include "config/ResourcesMgr.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/RunWayPanel.h"
#include "ui/GameConst.h"
#include "ui/LanguageMgr.h"
#include "ui/SkillCardBtnItem.h"
#include "ui/StartPanel.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"

namespace {
constexpr const char* kName = "StartPopups";
constexpr const char* kWaveCopy = "waveIcon";

// A null button is skipped, so a missing child costs only its own click. The sound comes before
// the action and is therefore heard even when the handler returns early, for example because
// leaving_ is set.
void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}

// A path without an object or without a Text component is passed over silently, which lets
// updateLanguage fill captions that a layout may not have. The root itself must not be null.
void SetText(engine::Transform* root, const char* path, const std::string& value) {
    if (engine::Transform* t = root->Find(path)) {
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = value;
    }
}
}  // namespace

void StartPopups::InitView() {
    engine::Transform* root = transform();
    startBtnTr = uiparts::FindTr(root, "bg/StartBtn", kName);
    startBtn = uiparts::Find<engine::Button>(root, "bg/StartBtn", kName);
    reStartBtnTr = uiparts::FindTr(root, "bg/reStartBtn", kName);
    reStartBtn = uiparts::Find<engine::Button>(root, "bg/reStartBtn", kName);
    CloseBtn = uiparts::Find<engine::Button>(root, "bg/CloseBtn", kName);
    LevelTxt = uiparts::Find<engine::Text>(root, "bg/LevelText", kName);
    centrebgTr = uiparts::FindTr(root, "bg/centrebg", kName);
    WaveShowTr = uiparts::FindTr(root, "bg/centrebg/WaveShow", kName);
    noEngryTr = root->Find("bg/noEngry");
    // Children without a SkillCardBtnItem, such as decoration, are left out of SkillList.
    if (engine::Transform* props = root->Find("bg/centrebg/props")) {
        for (engine::Transform* child : props->children()) {
            if (auto* item = child->gameObject()->GetComponent<SkillCardBtnItem>())
                SkillList.emplace_back(item);
        }
    }
    // The waves of the level the start will play (curLevel); the game manager's
    // current level data can still hold the level just won.
    if (GameMgr* game = GameMgr::getInst()) {
        EditorLevelMgr* levels = EditorLevelMgr::getInst();
        std::shared_ptr<const LevelEditorData> data =
            levels ? levels->getLevelData(game->curLevel) : nullptr;
        // Used when there is no level manager or it has no data for curLevel. The waves are copied
        // into waveInfos, so the icons, the bar and the wave text do not depend on the level data
        // staying loaded.
        if (!data) data = game->curlevelEditorData;
        if (data) waveInfos = data->waveList;
    }
    Wire(startBtn.get(), [this] { StartBtnOnClick(); });
    Wire(reStartBtn.get(), [this] { ReStartBtnOnClick(); });
    Wire(CloseBtn.get(), [this] { CloseBtnOnClick(); });
    if (engine::Transform* shop = root->Find("bg/noEngry/Button")) {
        Wire(shop->gameObject()->GetComponent<engine::Button>(), [] {
            if (UIMgr* ui = UIMgr::getInst()) ui->OpenShopPanel();
        });
    }
    // Picks start empty for each popup that is set up. The pop-in scales only "bg", while
    // ClosePopup later scales and fades the popup's whole object.
    useProp.clear();
    if (engine::Transform* bg = root->Find("bg")) playAtion(bg);
}

// A live tempCanvas means the bar is already raised, so calling this twice adds nothing. Without a
// start screen, as after a level lost in play, there may be no bar to raise and tempCanvas stays
// empty.
void StartPopups::AddTopBarLayer() {
    // The start screen's top bar stays in front of the popup and usable.
    if (tempCanvas.get()) return;
    UIMgr* ui = UIMgr::getInst();
    if (::StartPanel* start = ui ? ui->StartPanel() : nullptr) {
        if (engine::Transform* up = start->transform()->Find("up")) {
            upTr = up;
            auto* canvas = up->gameObject()->GetComponent<engine::Canvas>();
            // A canvas that DropTopBarLayer has just destroyed can still be found on the object.
            // Reusing it would lose the layer as soon as the destruction completes, so a fresh one
            // is added instead.
            if (!canvas || canvas->IsDestroying())
                canvas = up->gameObject()->AddComponent<engine::Canvas>();
            canvas->overrideSorting = true;
            canvas->sortingOrder = kTopBarOrder;
            tempCanvas = canvas;
        }
    }
}

// Opening again hides an energy warning left from an earlier try and raises the bar again after
// OnDisable has dropped it.
void StartPopups::OpenView() {
    if (noEngryTr) noEngryTr->gameObject()->SetActive(false);
    AddTopBarLayer();
    ShowWaves();
}

void StartPopups::OnDisable() {
    // Hidden behind a screen (the shop): the top bar goes back to its own screen.
    DropTopBarLayer();
    // UIBase::OnDisable removes the language listener, so this override has to pass the call up.
    ViewBase::OnDisable();
}

// Rebuilds the icon row from waveInfos, one icon per wave in list order. It can run repeatedly:
// with 5 waves, a second call first destroys the 5 earlier copies and then makes 5 new ones.
void StartPopups::ShowWaves() {
    engine::Transform* show = WaveShowTr.get();
    if (!show) return;
    if (engine::Transform* sample = show->Find("WaveImage")) sample->gameObject()->SetActive(false);
    for (engine::Transform* child : show->children()) {
        // Copies are recognised by the name they get below, which keeps the sample and other
        // children in place. Changing the name in one spot only would make icons pile up on each
        // opening.
        if (child->gameObject()->name == kWaveCopy) engine::Destroy(child->gameObject());
    }
    ResourcesMgr* res = ResourcesMgr::getInst();
    const engine::Template* tpl =
        res ? res->loadTransfromPrefab(std::string("UI/") +
                                       GameConst::PATH_UI_StartPopups_WaveImage)
            : nullptr;
    // By now the old icons are gone, so without a template the row stays empty.
    if (!tpl) {
        engine::Log::Error("StartPopups: no wave icon template");
        return;
    }
    for (const WaveInfo& wave : waveInfos) {
        engine::GameObject* copy = InstantiateObject(tpl, show);
        if (!copy) continue;
        copy->name = kWaveCopy;
        const bool boss = wave.waveType == LevelEditorData::WaveType::Boss;
        const char* name = boss ? GameConst::PATH_UI_Sprite_WaveImage_Boss
                                : GameConst::PATH_UI_Sprite_WaveImage_Normal;
        if (auto* image = copy->GetComponent<engine::Image>()) {
            std::optional<std::string> sprite = res->loadSprite(std::string("UI/") + name);
            // When the sprite cannot be loaded, the icon keeps the one from its template.
            if (sprite) image->sprite = *sprite;
        }
    }
}

// Passing `this` gives each card the way back to AddUseProp, RemoveUseProp and IsPicked. An empty
// reference in the list is skipped.
void StartPopups::RefreshView() {
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    for (const engine::Ref<SkillCardBtnItem>& item : SkillList) {
        if (SkillCardBtnItem* it = item.get()) it->Init(game->propDic, this);
    }
}

// Start and restart buttons are swapped, never shown together. The props and their caption belong
// to the start view, the progress bar to the failure view.
void StartPopups::ChangeView(bool isStart) {
    isStartPopups = isStart;
    if (auto* t = startBtnTr.get()) t->gameObject()->SetActive(isStart);
    if (auto* t = reStartBtnTr.get()) t->gameObject()->SetActive(!isStart);
    if (engine::Transform* props = transform()->Find("bg/centrebg/props")) {
        props->gameObject()->SetActive(isStart);
    }
    if (engine::Transform* caption = transform()->Find("bg/centrebg/propsCaption")) {
        caption->gameObject()->SetActive(isStart);
    }
    engine::Image* fill = nullptr;
    if (engine::Transform* f = transform()->Find("bg/centrebg/progress/fill")) {
        fill = f->gameObject()->GetComponent<engine::Image>();
        // The parent is switched rather than the fill, so the bar's frame and its text vanish
        // along with it.
        f->parent()->gameObject()->SetActive(!isStart);
    }
    if (fill) {
        fill->sprite = img_WaveShow;
        fill->fillAmount = isStart ? 1 : WaveFill();
    }
    finishInit = true;
    // checkLanguageUpdate returns early when the language id is unchanged, but changing the view
    // needs other texts in the same language. Resetting the id to -1 forces the refill, and
    // finishInit, set just before, lets later enabling refill too.
    preLanguageId = -1;
    checkLanguageUpdate();
}

// Wave 2 of 5 gives 0.4, and a count past the end, such as 7 of 5, is held at 1. An empty wave
// list returns 0 before the division. The casts matter, since 2 / 5 in integers would be 0.
float StartPopups::WaveFill() const {
    GameMgr* game = GameMgr::getInst();
    if (!game || waveInfos.empty()) return 0;
    return std::clamp(static_cast<float>(game->curWaveNum) / static_cast<float>(waveInfos.size()),
                      0.0f, 1.0f);
}

void StartPopups::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    GameMgr* game = GameMgr::getInst();
    if (!language) return;
    engine::Transform* root = transform();
    // The same title field shows the level number in the start view, with 1 standing in when there
    // is no game manager, and the failure title otherwise.
    if (engine::Text* level = LevelTxt.get()) {
        level->text = isStartPopups ? uiparts::ReplaceNumber(language->getLanguageTxt(kLevelId),
                                                             game ? game->curLevel : 1)
                                    : language->getLanguageTxt(kFailId);
    }
    if (!isStartPopups) {
        // "Wave 2/ 5": the wave the lost level reached, as the HUD counts it.
        const int total = static_cast<int>(waveInfos.size());
        // Clamped like WaveFill so that text and bar agree: a count of 7 with 5 waves reads "5/
        // 5", and an empty list reads "0/ 0".
        const int reached = std::clamp(game ? game->curWaveNum : 0, 0, total);
        SetText(root, "bg/centrebg/progress/Text",
                language->getLanguageTxt(kWaveTextId) + " " + std::to_string(reached) + "/ " +
                    std::to_string(total));
    }
    // These are filled in both views, hidden objects included, so their texts are ready whichever
    // view is shown.
    SetText(root, "bg/StartBtn/Text", language->getLanguageTxt(kStartId));
    SetText(root, "bg/reStartBtn/Text", language->getLanguageTxt(kRestartId));
    SetText(root, "bg/centrebg/propsCaption", language->getLanguageTxt(kPropsId));
    SetText(root, "bg/centrebg/wavesCaption", language->getLanguageTxt(kWavesId));
    SetText(root, "bg/noEngry/Text", language->getLanguageTxt(kNoEngryId));
    SetText(root, "bg/noEngry/Button/Text", language->getLanguageTxt(kToShopId));
}

// Keeps each id at most once, in the order picked; picking the same prop again changes nothing.
void StartPopups::AddUseProp(int id) {
    if (!IsPicked(id)) useProp.push_back(id);
}

// An id that was not picked is ignored.
void StartPopups::RemoveUseProp(int id) {
    std::erase(useProp, id);
}

bool StartPopups::IsPicked(int id) const {
    return std::find(useProp.begin(), useProp.end(), id) != useProp.end();
}

// Sets up a single card again from the current prop counts, leaving the other cards alone.
void StartPopups::RefreshBuyPopus(SkillCardBtnItem* item) {
    if (!item) return;
    if (GameMgr* game = GameMgr::getInst()) item->Init(game->propDic, this);
}

// The order matters: energy is checked first, then the load is requested, and only an accepted
// load makes the popup leave. After either refusal it stays open and the button can be pressed
// again.
void StartPopups::StartBtnOnClick() {
    if (leaving_) return;
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    if (game->engryNum <= 0) {
        engine::Log::Info("体力不够");
        if (auto* t = noEngryTr.get()) t->gameObject()->SetActive(true);
        if (UIMgr* ui = UIMgr::getInst()) {
            if (::StartPanel* start = ui->StartPanel()) start->ShowNoEngry();
        }
        return;
    }
    // The picks are copied and the callback captures no `this`, because the popup may already be
    // destroyed when the callback runs.
    const std::vector<int> props = useProp;
    const bool loading = game->AsyncLoadScene(GameConst::GameScene, [props] {
        if (GameMgr* gm = GameMgr::getInst()) {
            gm->curReliveAdTimeMultiply = 1;
            gm->StartGame(props);
        }
    });
    if (!loading) return;
    leaving_ = true;
    if (UIMgr* ui = UIMgr::getInst()) ui->CloseStartPanel();
    // The canvas sits on the start screen's bar, not on the popup. Dropping it here returns the
    // bar at once instead of after the closing animation.
    DropTopBarLayer();
    ClosePopup();
}

// Clears the attackers off the lanes and then takes the normal start path, so a restart meets the
// same energy check and scene load.
void StartPopups::ReStartBtnOnClick() {
    if (leaving_) return;
    engine::Log::Info("restart");
    UIMgr* ui = UIMgr::getInst();
    if (RunWayPanel* lanes = ui ? ui->_RunWayPanel.get() : nullptr) lanes->DestoryAllAttacker();
    StartBtnOnClick();
}

void StartPopups::CloseBtnOnClick() {
    if (leaving_) return;
    leaving_ = true;
    // Leaving the failure view leads back to the start screen, which is opened before the game
    // panel closes. From the start view that screen is already behind the popup.
    if (!isStartPopups) {
        if (UIMgr* ui = UIMgr::getInst()) {
            ui->OpenStartPanel();
            ui->CloseGamePanel();
        }
    }
    DropTopBarLayer();
    ClosePopup();
}

void StartPopups::CloseView() {
    DropTopBarLayer();
}

// Reached from several exits that can follow one another, such as a click and then OnDisable.
// Resetting the reference makes the later calls do nothing. Only the canvas component is
// destroyed; the bar itself remains.
void StartPopups::DropTopBarLayer() {
    if (engine::Canvas* canvas = tempCanvas.get()) engine::Destroy(canvas);
    tempCanvas.reset();
}
