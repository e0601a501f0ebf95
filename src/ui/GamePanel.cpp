/*
 * Drives the in-level display: counters that follow GameMgr, a row of destroyed obstacle kinds,
 * and a timed hint about the card hand. InitView resolves the widgets first and then starts two
 * endless coroutines, one refreshing the counters and one deciding when to hint. HintLoop launches
 * the banner and the arrow side by side, and isShowTipsAnim, which the banner holds while it runs,
 * keeps it from starting another. Pausing works through the global time scale, which OnDestroy
 * sets back to 1.
 */
#include "ui/GamePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/LevelEditorData.h"
#include "config/ResourcesMgr.h"
#include "engine/Animation.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentTweens.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "ui/GameConst.h"
#include "ui/LanguageMgr.h"
#include "ui/ObstacleItem.h"
#include "ui/SkillCardItem.h"
#include "ui/SkillCardPanel.h"
#include "ui/UIMgr.h"

namespace {

// Logs the path when the object or its root is missing and returns null, so callers carry on with
// that widget absent.
engine::Transform* FindPath(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) engine::Log::Error(std::string("GamePanel: missing ") + path);
    return t;
}

template <class T>
T* FindPart(engine::Transform* root, const char* path) {
    engine::Transform* t = FindPath(root, path);
    T* part = t ? t->gameObject()->GetComponent<T>() : nullptr;
    // Logged only when the object exists, since FindPath has already reported a missing one.
    if (t && !part) engine::Log::Error(std::string("GamePanel: ") + path + " lacks its widget");
    return part;
}

}  // namespace

void GamePanel::InitView() {
    skillCardPanel = FindPart<SkillCardPanel>(transform(), kSkillCardPanelPath);
    // The top bar must be found before the lookups that use it as their root; without it each of
    // them logs its own path and yields null.
    upTr = FindPath(transform(), kUpPath);
    engine::Transform* up = upTr.get();
    obstacleTr = FindPath(up, kObstaclePath);
    pauseBtn = FindPart<engine::Button>(up, kPausePath);
    lifeNumTxt = FindPart<engine::Text>(up, kLifeNumPath);
    waveNumTxt = FindPart<engine::Text>(up, kWaveNumPath);
    lifeLabelTxt = FindPart<engine::Text>(up, kLifeLabelPath);
    waveLabelTxt = FindPart<engine::Text>(up, kWaveLabelPath);
    tr_Tips = FindPath(transform(), kTipsPath);
    if (engine::Transform* tips = tr_Tips.get()) {
        anim_TrTips = tips->gameObject()->GetComponent<engine::Animation>();
        txt_Tips = FindPart<engine::Text>(tips, kTipsTextPath);
    }
    cg_TrArrow = FindPart<engine::CanvasGroup>(transform(), kArrowPath);

    if (engine::Button* pause = pauseBtn.get()) {
        pause->onClick.ReplaceListeners([this] {
            engine::AudioPlayer::PlaySound("ButtonPress");
            PauseBtnOnClick();
        });
    }
    if (engine::CanvasGroup* arrow = cg_TrArrow.get()) arrow->alpha = 0;
    if (engine::Transform* tips = tr_Tips.get()) tips->gameObject()->SetActive(false);
    // The loops start last because they use the widgets found above.
    StartCoroutine(RefreshLoop());
    StartCoroutine(HintLoop());
}

void GamePanel::Start() {
    finishInit = true;
    checkLanguageUpdate();
}

void GamePanel::OnDestroy() {
    ViewBase::OnDestroy();
    // A pause (or a lost level) stops time; leaving the HUD gives it back.
    engine::Time::timeScale = 1;
}

void GamePanel::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    if (!language) return;
    if (engine::Text* t = lifeLabelTxt.get()) t->text = language->getLanguageTxt(kLifeLabelTextId);
    if (engine::Text* t = waveLabelTxt.get()) t->text = language->getLanguageTxt(kWaveLabelTextId);
    if (engine::Text* t = txt_Tips.get()) t->text = language->getLanguageTxt(kTipsTextId);
}

void GamePanel::RefreshView() {
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    if (engine::Text* t = lifeNumTxt.get()) t->text = std::to_string(game->curLifeNum);
    // With no level data the wave count is 0 and the counter reads "0/ 0".
    const int maxWave =
        game->curlevelEditorData ? static_cast<int>(game->curlevelEditorData->waveList.size()) : 0;
    UpdateWave(game->curWaveNum, maxWave);
}

void GamePanel::UpdateWave(int curWaveNum, int maxWaveNum) {
    // The wave runner counts one past the last wave when it declares the win; the
    // counter shows the last wave then, never more waves than the level has.
    const int shown = std::clamp(curWaveNum, 0, std::max(maxWaveNum, 0));
    if (engine::Text* t = waveNumTxt.get())
        t->text = std::to_string(shown) + "/ " + std::to_string(maxWaveNum);
}

void GamePanel::AddObstacleNum(ItemType _itemType) {
    auto found = obstacleShowDic.find(_itemType);
    if (found != obstacleShowDic.end()) {
        if (ObstacleItem* item = found->second.get()) {
            item->AddObatacleNum();
            return;
        }
        // The counter object is gone though its entry remains. Both containers drop the kind so
        // that it is added again below just once, now at the end of the order.
        obstacleShowDic.erase(found);
        std::erase(obstacleOrder, _itemType);
    }
    ResourcesMgr* res = ResourcesMgr::getInst();
    engine::Transform* row = obstacleTr.get();
    if (!res || !row) {
        engine::Log::Error("GamePanel: no obstacle row to count " +
                           std::string(ToString(_itemType)));
        return;
    }
    engine::GameObject* go = res->getUI(GameConst::PATH_UI_GamePanel_ObstacleItem, row, false);
    if (!go) return;
    auto* item = GetOrAddComponet<ObstacleItem>(go);
    // A new counter gets Init but no AddObatacleNum, so its starting count is up to ObstacleItem.
    item->Init(_itemType);
    obstacleShowDic[_itemType] = item;
    obstacleOrder.push_back(_itemType);
}

// Adds up the live counters: kinds at 3 and 5 give 8. Entries whose object is gone add nothing.
int GamePanel::GetObstacleScore() const {
    int score = 0;
    for (const auto& [type, item] : obstacleShowDic) {
        if (const ObstacleItem* counter = item.get()) score += counter->obstacleNum;
    }
    return score;
}

void GamePanel::UpdateClearObstacleShow() {
    for (auto& [type, item] : obstacleShowDic) {
        if (ObstacleItem* counter = item.get()) engine::Destroy(counter->gameObject());
    }
    obstacleShowDic.clear();
    obstacleOrder.clear();
}

void GamePanel::PauseBtnOnClick() {
    // Game time stands still from here, and with it the one-second refresh; this method leaves
    // restarting it to others.
    engine::Time::timeScale = 0;
    if (UIMgr* ui = UIMgr::getInst()) ui->OpenPausePopups();
}

engine::Coroutine GamePanel::RefreshLoop() {
    while (true) {
        RefreshView();
        co_await engine::WaitForSeconds{1};
    }
}

// Waits a random while, then hints if the hand holds a card at that moment. The banner runs 2 + 5
// + 2 = 9 seconds and the flag is polled every 2, so the loop sees it cleared after about 10 and
// then draws a new wait of at least 5. An empty hand costs just the 2-second pause before the next
// draw.
engine::Coroutine GamePanel::HintLoop() {
    while (true) {
        if (isShowTipsAnim) {
            co_await engine::WaitForSeconds{kBusyWaitSeconds};
            continue;
        }
        co_await engine::WaitForSeconds{
            static_cast<float>(engine::Random::Range(kMinHintWait, kMaxHintWait + 1))};
        const SkillCardPanel* hand = skillCardPanel.get();
        if (hand && hand->haveSkillCard()) {
            StartCoroutine(TipsAnim());
            StartCoroutine(ArrowAnim());
        }
        co_await engine::WaitForSeconds{kBusyWaitSeconds};
    }
}

engine::Coroutine GamePanel::TipsAnim() {
    isShowTipsAnim = true;
    engine::Transform* tips = tr_Tips.get();
    if (tips) tips->gameObject()->SetActive(true);
    engine::Animation* anim = anim_TrTips.get();
    if (anim) anim->Play(tipsShowAnimName);
    co_await engine::WaitForSeconds{kTipsShowSeconds};
    // The Ref is read again after each wait, because the object may have been destroyed meanwhile.
    if ((anim = anim_TrTips.get())) anim->Play(tipsStayAnimName);
    co_await engine::WaitForSeconds{kTipsStaySeconds};
    if ((anim = anim_TrTips.get())) anim->Play(tipsCloseAnimName);
    co_await engine::WaitForSeconds{kTipsCloseSeconds};
    if ((tips = tr_Tips.get())) tips->gameObject()->SetActive(false);
    // Cleared only after the closing animation's time, since HintLoop takes this as leave to plan
    // the next hint.
    isShowTipsAnim = false;
}

engine::Coroutine GamePanel::ArrowAnim() {
    engine::CanvasGroup* arrow = cg_TrArrow.get();
    if (!arrow) co_return;
    arrow->alpha = 0;
    // Stacks fill the hand from the left: point at the first one.
    if (const SkillCardPanel* hand = skillCardPanel.get()) {
        const std::vector<SkillCardItem*> stacks = hand->Stacks();
        if (!stacks.empty()) {
            engine::Transform* at = arrow->transform();
            engine::Vector3 p = at->position();
            // Only x follows the stack; the arrow keeps its own height and depth.
            p.x = stacks.front()->transform()->position().x;
            at->SetPosition(p);
        }
    }
    engine::DOFade(arrow, 1, kArrowFadeSeconds);
    // The wait includes the 1-second fade-in, so the arrow is fully visible for about 3 of the 4
    // seconds.
    co_await engine::WaitForSeconds{kArrowShownSeconds};
    if ((arrow = cg_TrArrow.get())) arrow->alpha = 0;
}
