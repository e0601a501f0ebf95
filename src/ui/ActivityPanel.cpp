/*
 * Fills the start screen's activity items from GameMgr's activity records and its list of running
 * boosts, and keeps their countdowns going. Awake() finds the child slots, Init() puts item
 * components on them and lets each load its own record, and ShowBuffs() builds the boost items.
 * When a countdown ends, the item closes its timer and calls the panel through getInst(), which
 * reloads the quest item or rebuilds the boost list. Titles are written in updateLanguage(), so
 * the items' init methods end by requesting a language update.
 */
#include "ui/ActivityPanel.h"

#include <algorithm>

#include "config/GameDataUtils.h"
#include "config/ResourcesMgr.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "ui/ActivityPopups.h"
#include "ui/GameConst.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"
#include "util/TimerTool.h"

namespace {
// Canvas units between two boost items.
constexpr float kBuffGap = 12;

// The popup gets the item's own timer reference and so counts down on the same clock. Stage and
// win items pass an empty one.
void OpenDetails(const std::shared_ptr<ActivityInfo>& info, engine::Ref<TimerTool> timer) {
    UIMgr* ui = UIMgr::getInst();
    ActivityPopups* popup = ui ? ui->OpenActivityPopups() : nullptr;
    if (popup) popup->InitShow(info, std::move(timer));
}
}  // namespace

ActivityPanel* ActivityPanel::getInst() {
    return instance_.get();
}

ActivityPanel::~ActivityPanel() {
    // Clears the shared reference only while it still points here, so destroying an old panel
    // after a newer one's Awake() leaves the newer one registered.
    if (instance_.get() == this) instance_.reset();
}

void ActivityPanel::Awake() {
    instance_ = this;
    engine::Transform* root = transform();
    stageRewardTr = root->Find("Stage");
    winRewardTr = root->Find("winReward");
    questRewardTr = root->Find("QuestReward");
    buffShowTr = root->Find("BuffShow");
}

void ActivityPanel::Start() {
    Init();
}

void ActivityPanel::Init() {
    // A missing stage slot is logged, while the other two are skipped quietly. The null checks
    // further down then pass over an item that has no slot.
    if (!stageRewardTr) {
        engine::Log::Error("stageRewardTr == null");
    } else {
        stageReward = UIBase::GetOrAddComponet<LongTimeActiveItem>(stageRewardTr->gameObject());
    }
    if (winRewardTr)
        winReward = UIBase::GetOrAddComponet<LongTimeActiveItem>(winRewardTr->gameObject());
    if (questRewardTr)
        questReward = UIBase::GetOrAddComponet<ShortTimeActiveItem>(questRewardTr->gameObject());
    if (stageReward) stageReward->Init(ActivityType::StageActivity);
    if (winReward) winReward->Init(ActivityType::WinActivity);
    if (questReward) questReward->Init(ActivityType::QuestActivity);
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    std::shared_ptr<ActivityInfo> daily = game->GetActivityInfobyType(ActivityType::ActivityReward);
    // The daily reward must join the queue before dequeueQueueActivityInfo() runs at the end, or
    // that call could not pick it.
    if (daily && daily->isCanGet && !daily->isTodayGet) game->enqueueQueueActivityInfo(daily);
    ShowBuffs();
    game->dequeueQueueActivityInfo();
}

void ActivityPanel::UpdateShow(ActivityType type) {
    switch (type) {
        case ActivityType::WinActivity:
            if (winReward) winReward->Init(type);
            break;
        case ActivityType::QuestActivity:
            if (questReward) questReward->Init(type);
            break;
        case ActivityType::StageActivity:
            if (stageReward) stageReward->Init(type);
            break;
        // Other types, such as ActivityReward, have no item on this panel.
        default:
            break;
    }
}

void ActivityPanel::UpdateBuffShow() {
    engine::Transform* show = buffShowTr.get();
    if (!show) return;
    // Runs from the last child down, so the indices still to be visited stay valid even if a child
    // leaves the list.
    for (int i = show->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = show->GetChild(i)->gameObject();
        // Gone this frame already: the rebuild below must not count it.
        child->SetActive(false);
        engine::Destroy(child);
    }
    ShowBuffs();
}

void ActivityPanel::ShowBuffs() {
    GameMgr* game = GameMgr::getInst();
    engine::Transform* show = buffShowTr.get();
    ResourcesMgr* res = ResourcesMgr::getInst();
    if (!game || !show || !res) return;
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    // A reference to GameMgr's own list: expired boosts are dropped from the game's state, not
    // only from the display. All are judged against the one clock reading taken above.
    auto& buffs = game->useStagePropInfoList;
    buffs.erase(std::remove_if(buffs.begin(), buffs.end(),
                               [now](const UseStagePropInfo& b) { return b.IsOver(now); }),
                buffs.end());
    float y = 0;
    for (const UseStagePropInfo& buff : buffs) {
        engine::GameObject* go = res->getUI(GameConst::PATH_UI_BuffPropShowItem, show, false);
        if (!go) continue;
        // One under the other from the top of "BuffShow".
        if (auto* rt = go->GetComponent<engine::RectTransform>()) {
            const float h = rt->sizeDelta().y;
            auto* area = show->gameObject()->GetComponent<engine::RectTransform>();
            const float top = area ? area->sizeDelta().y / 2 : 0;
            // Positions are measured from the area's middle. With an area 300 high and items of
            // 100, top is 150: the first item sits at 150 - 50 - 0 = 100, then y becomes 112 and
            // the second sits at -12, which leaves the 12-unit gap.
            rt->SetAnchoredPosition({0, top - h / 2 - y});
            y += h + kBuffGap;
        }
        UIBase::GetOrAddComponet<ShortTimeActiveItem>(go)->BuffInit(buff);
    }
}

// ---- LongTimeActiveItem ----

void LongTimeActiveItem::Awake() {
    using uiparts::Find;
    engine::Transform* root = transform();
    icon = Find<engine::Image>(root, "icon", "LongTimeActiveItem");
    sliderFillImage = Find<engine::Image>(root, "Slider/fill", "LongTimeActiveItem");
    titleTxt = Find<engine::Text>(root, "titile/Text", "LongTimeActiveItem");
    silderTxt = Find<engine::Text>(root, "Slider/fill/Text", "LongTimeActiveItem");
    dianTr = root->Find("dian");
    activityBtn = gameObject()->GetComponent<engine::Button>();
    if (activityBtn) {
        activityBtn->onClick.ReplaceListeners([this] {
            if (activityInfo) OpenDetails(activityInfo, {});
        });
    }
    // Without a GameMgr the member's default of 10 levels per reward stays.
    if (GameMgr* game = GameMgr::getInst()) stageLevelNum = game->stageLevelNum;
}

void LongTimeActiveItem::Init(ActivityType type) {
    activityType = type;
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    // Runs before the lookup, so the record read next already reflects the check.
    game->CheckActivityIsCanGet(type);
    activityInfo = game->GetActivityInfobyType(type);
    if (!activityInfo) return;
    activityProps = activityInfo->activityExcelProps;
    if (type == ActivityType::WinActivity) {
        // With 3 wins and kWinSteps = 5 the text reads "3/5" and the bar is 0.6 full. The dot
        // shows while fewer rewards are finished than wins reached, for example 2 against 3.
        const int wins = activityInfo->winningNum;
        if (silderTxt) silderTxt->text = std::to_string(wins) + "/" + std::to_string(kWinSteps);
        if (sliderFillImage)
            sliderFillImage->fillAmount = wins > 0 ? static_cast<float>(wins) / kWinSteps : 0;
        if (dianTr) dianTr->gameObject()->SetActive(activityInfo->FinishNum < wins);
    } else {
        // The level at which the next reward falls due. With steps of 10 and 2 rewards finished it
        // is 30: level 24 fills the bar to 0.8, level 30 fills it and shows the dot. After the
        // claim the goal is 40 and the bar drops to 0.75, since it counts from level 0 and not
        // from the last reward.
        const int next = stageLevelNum * (activityInfo->FinishNum + 1);
        if (sliderFillImage)
            sliderFillImage->fillAmount =
                next > 0 ? std::min(1.0f, static_cast<float>(game->curMaxLevel) / next) : 0;
        // Shown while a stage reward is due, hidden again once it is claimed.
        if (dianTr) dianTr->gameObject()->SetActive(game->curMaxLevel >= next);
    }
    finishInit = true;
    // The title depends on the record as well as the language. Resetting the remembered language
    // makes the check below rewrite it even when the language is unchanged.
    preLanguageId = -1;
    checkLanguageUpdate();
}

void LongTimeActiveItem::updateLanguage(const std::string& data) {
    (void)data;
    if (titleTxt) titleTxt->text = uiparts::Txt(activityProps.titleNameId);
    GameMgr* game = GameMgr::getInst();
    // Only the stage item's bar text contains words. The win item's text is just numbers and comes
    // from Init().
    if (activityType == ActivityType::StageActivity && silderTxt && game) {
        silderTxt->text = uiparts::Txt(kStagePrefixId) + std::to_string(game->curMaxLevel) +
                          uiparts::Txt(kStageSuffixId);
    }
}

// ---- ShortTimeActiveItem ----

void ShortTimeActiveItem::Awake() {
    using uiparts::Find;
    engine::Transform* root = transform();
    icon = Find<engine::Image>(root, "bg", "ShortTimeActiveItem");
    titileText = Find<engine::Text>(root, "bg/title", "ShortTimeActiveItem");
    timeTxt = Find<engine::Text>(root, "bg/timebg/Text", "ShortTimeActiveItem");
    activityBtn = gameObject()->GetComponent<engine::Button>();
    if (activityBtn) {
        activityBtn->onClick.ReplaceListeners([this] {
            // A boost has no activity record: it only shows its countdown.
            if (!isBuff && activityInfo) OpenDetails(activityInfo, activityCdTimer);
        });
    }
}

// Dropping the reference after closing makes a repeated call do nothing, and it tells ShowTime()
// that no countdown is running.
void ShortTimeActiveItem::CloseTimer() {
    if (TimerTool* timer = activityCdTimer.get()) timer->Close();
    activityCdTimer.reset();
}

// Hiding the item ends its countdown. This class starts one only in Init() or BuffInit(), so one
// of them must run again after the item is shown.
void ShortTimeActiveItem::OnDisable() {
    CloseTimer();
    UIBase::OnDisable();
}

void ShortTimeActiveItem::Init(ActivityType type) {
    isBuff = false;
    activityType = type;
    // Forgets the end text of an earlier countdown, or updateLanguage() would write it over the
    // new time.
    endTextId_ = 0;
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    game->CheckActivityIsCanGet(type);
    activityInfo = game->GetActivityInfobyType(type);
    if (!activityInfo) return;
    activityProps = activityInfo->activityExcelProps;
    // The old timer has to go before its reference is overwritten, or it would run on and fire its
    // callback too.
    CloseTimer();
    // goalTime is in minutes. Opened at second 1000 with a goalTime of 30, the quest has 1000 +
    // 1800 - 1600 = 1200 seconds left at second 1600. A negative result is raised to 0 for the
    // timer.
    const std::int64_t left = activityInfo->openAcitvityTime +
                              static_cast<std::int64_t>(activityProps.goalTime) * 60 -
                              GameDataUtils::getCurDayTotalSeconds();
    // The callback holds a Ref rather than a plain `this`, because the item may be gone by the
    // time the countdown ends.
    engine::Ref<ShortTimeActiveItem> self(this);
    activityCdTimer =
        TimerTool::OpenOnce(static_cast<float>(std::max<std::int64_t>(left, 0)), [self] {
            ShortTimeActiveItem* me = self.get();
            if (!me) return;
            me->CloseTimer();
            if (GameMgr* gm = GameMgr::getInst())
                gm->CheckActivityIsCanGet(ActivityType::QuestActivity);
            // Set before UpdateShow(), which runs Init() on the quest item again: that clears
            // endTextId_ and, if there is still a record, starts a new countdown. Without a record
            // Init() returns early and the end text stays visible.
            me->endTextId_ = kQuestOverId;
            if (me->timeTxt) me->timeTxt->text = uiparts::Txt(kQuestOverId);
            if (ActivityPanel* panel = ActivityPanel::getInst())
                panel->UpdateShow(ActivityType::QuestActivity);
        });
    // Writes the time at once instead of leaving the old text until the next Update().
    ShowTime();
    finishInit = true;
    preLanguageId = -1;
    checkLanguageUpdate();
}

void ShortTimeActiveItem::BuffInit(const UseStagePropInfo& buff) {
    isBuff = true;
    endTextId_ = 0;
    info = buff;
    itemExcelProps = buff.propItemExcelProps;
    // The card stays; its picture is the boost's own.
    if (engine::Transform* pic = transform()->Find("pic")) {
        auto* image = pic->gameObject()->GetComponent<engine::Image>();
        ResourcesMgr* res = ResourcesMgr::getInst();
        auto sprite =
            res ? res->loadSprite("props/" + std::to_string(buff.propItemExcelProps.imageId))
                : std::nullopt;
        // If no sprite is found, the picture already on the item stays.
        if (image && sprite) image->sprite = *sprite;
    }
    CloseTimer();
    // A boost of 900 seconds opened 300 seconds ago has 600 left. One that has already run out is
    // given 0.
    const double left =
        buff.DurationSeconds() -
        static_cast<double>(GameDataUtils::getCurDayTotalSeconds() - buff.openBuffTime);
    engine::Ref<ShortTimeActiveItem> self(this);
    activityCdTimer = TimerTool::OpenOnce(static_cast<float>(std::max(left, 0.0)), [self] {
        ShortTimeActiveItem* me = self.get();
        if (!me) return;
        me->CloseTimer();
        me->endTextId_ = kBuffOverId;
        if (me->timeTxt) me->timeTxt->text = uiparts::Txt(kBuffOverId);
        // Comes last because the rebuild deactivates and destroys this very item.
        if (ActivityPanel* panel = ActivityPanel::getInst()) panel->UpdateBuffShow();
    });
    ShowTime();
    finishInit = true;
    preLanguageId = -1;
    checkLanguageUpdate();
}

void ShortTimeActiveItem::Update() {
    ShowTime();
}

void ShortTimeActiveItem::ShowTime() {
    TimerTool* timer = activityCdTimer.get();
    // Once the timer is closed the text is left alone, so the end text is not overwritten each
    // frame.
    if (!timer || !timeTxt) return;
    const float left = std::max(0.0f, timer->MaxTime() - timer->CurrentTime());
    // Adding 0.999 before the cast rounds up to whole seconds: 59.2 left shows as 60, and 0 is
    // shown only when practically nothing is left.
    timeTxt->text = uiparts::TimeStr(static_cast<int>(left + 0.999f));
}

void ShortTimeActiveItem::updateLanguage(const std::string& data) {
    (void)data;
    if (titileText) {
        // A boost takes its name from the prop's table record, with id 0 if it has none; the quest
        // item takes it from the activity record.
        const int nameId =
            isBuff ? (itemExcelProps ? itemExcelProps->nameId : 0) : activityProps.titleNameId;
        titileText->text = uiparts::Txt(nameId);
    }
    // After the countdown the end text must follow a language change too. While it is running
    // endTextId_ is 0 and ShowTime() owns this text.
    if (endTextId_ != 0 && timeTxt) timeTxt->text = uiparts::Txt(endTextId_);
}
