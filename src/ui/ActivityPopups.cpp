/*
 * Runs two popups: one shows an activity's details and remaining time, the other lets the player
 * claim a due reward and then lists what was received. Both find their parts in InitView() and get
 * their record through InitShow() or Init(), which end by refreshing the texts. In the claiming
 * popup the flag `claimed` decides which half is visible and what the title says. Closing that
 * popup asks GameMgr for the next queued reward, so due rewards appear one at a time.
 */
#include "ui/ActivityPopups.h"

#include <algorithm>

#include "config/GameDataUtils.h"
#include "config/ResourcesMgr.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "ui/GameConst.h"
#include "ui/RowLayout.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"
#include "util/TimerTool.h"

namespace {
// Replaces earlier listeners, so wiring a button twice does not run its action twice. A missing
// button is skipped.
void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}
}  // namespace

// ---- ActivityPopups ----

void ActivityPopups::InitView() {
    using uiparts::Find;
    constexpr const char* kOwner = "ActivityPopups";
    engine::Transform* root = transform();
    titleTxt = Find<engine::Text>(root, "bg/title/Text", kOwner);
    desTxt = Find<engine::Text>(root, "bg/Image/desText", kOwner);
    timeCdTxt = Find<engine::Text>(root, "bg/centrebg/Image/Text", kOwner);
    activityImage = Find<engine::Image>(root, "bg/centrebg", kOwner);
    closeBtn = Find<engine::Button>(root, "bg/CloseBtn", kOwner);
    startBtn = Find<engine::Button>(root, "bg/nextButton", kOwner);
    Wire(closeBtn.get(), [this] { ClosePopup(); });
    // The details give way to the level popup rather than staying open behind it.
    Wire(startBtn.get(), [this] {
        if (UIMgr* ui = UIMgr::getInst()) ui->OpenStartPopUps();
        ClosePopup();
    });
    if (engine::Transform* bg = root->Find("bg")) playAtion(bg);
}

void ActivityPopups::InitShow(const std::shared_ptr<ActivityInfo>& info,
                              engine::Ref<TimerTool> timer) {
    activityInfo = info;
    ActivityId = info ? info->activityExcelProps.id : 0;
    // The timer still belongs to the item that opened the popup: it is only read here, never
    // closed.
    timeCdTimer = std::move(timer);
    hasTimer_ = static_cast<bool>(timeCdTimer);
    finishInit = true;
    // The texts depend on the record, so the remembered language is reset to have them written
    // even if the language is the same as before.
    preLanguageId = -1;
    checkLanguageUpdate();
}

void ActivityPopups::Update() {
    // Only a quest's text changes from frame to frame. For other activities the call from
    // updateLanguage() is enough.
    if (activityInfo && activityInfo->type == ActivityType::QuestActivity) ShowTime();
}

void ActivityPopups::ShowTime() {
    if (!timeCdTxt || !activityInfo) return;
    if (activityInfo->type != ActivityType::QuestActivity) {
        timeCdTxt->text = uiparts::Txt(kNoLimitId);
        return;
    }
    TimerTool* timer = timeCdTimer.get();
    // The item drops its timer when the countdown ends, so a quest without a live timer is shown
    // as ended.
    if (!timer) {
        timeCdTxt->text = uiparts::Txt(kEndedId);
        return;
    }
    const float left = std::max(0.0f, timer->MaxTime() - timer->CurrentTime());
    // Rounds up to whole seconds as the item does, so both show the same time: 12.3 left gives 13.
    timeCdTxt->text = uiparts::TimeStr(static_cast<int>(left + 0.999f));
}

void ActivityPopups::updateLanguage(const std::string& data) {
    (void)data;
    // The language check may come before InitShow() has supplied a record; there is nothing to
    // write then.
    if (!activityInfo) return;
    const ActivityExcelProps& record = activityInfo->activityExcelProps;
    if (titleTxt) titleTxt->text = uiparts::Txt(record.titleNameId);
    if (desTxt) desTxt->text = uiparts::Txt(record.acivityDesId);
    engine::Transform* label = startBtn ? startBtn->transform()->Find("Text") : nullptr;
    if (engine::Text* t = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr)
        t->text = uiparts::Txt(kPlayId);
    ShowTime();
}

// ---- ActivityGetPopups ----

void ActivityGetPopups::InitView() {
    using uiparts::Find;
    constexpr const char* kOwner = "ActivityGetPopups";
    engine::Transform* root = transform();
    getTr = root->Find("bg/get");
    closeTr = root->Find("bg/close");
    closeBtnTr = root->Find("CloseButton");
    awardShowTr = root->Find("bg/close/awardCentre");
    titleTxt = Find<engine::Text>(root, "bg/tiitle/Text", kOwner);
    goldTxt = Find<engine::Text>(root, "bg/close/gold/Text", kOwner);
    closeBtn = Find<engine::Button>(root, "CloseButton", kOwner);
    getBtn = Find<engine::Button>(root, "bg/get/GetButton", kOwner);
    Wire(closeBtn.get(), [this] { CloseOnClick(); });
    Wire(getBtn.get(), [this] { GetActivityAward(); });
    if (engine::Transform* bg = root->Find("bg")) playAtion(bg);
}

// Also called by GetActivityAward() after the claim, to swap the claim half for the reward half
// and bring up the close button.
void ActivityGetPopups::OpenView() {
    // The player claims before the popup can close.
    if (closeBtnTr) closeBtnTr->gameObject()->SetActive(claimed);
    if (closeTr) closeTr->gameObject()->SetActive(claimed);
    if (getTr) getTr->gameObject()->SetActive(!claimed);
}

void ActivityGetPopups::Init(const std::shared_ptr<ActivityInfo>& info) {
    activityInfo = info;
    // Copied so that the title can name the activity before anything is claimed.
    if (info) claimedProps = info->activityExcelProps;
    finishInit = true;
    preLanguageId = -1;
    checkLanguageUpdate();
}

void ActivityGetPopups::GetActivityAward() {
    GameMgr* game = GameMgr::getInst();
    // Without a record or a GameMgr the flag stays false, so the button can be pressed again
    // later.
    if (claimed || !activityInfo || !game) return;
    // Set before the award is given, so a second press returns above and cannot claim twice.
    claimed = true;
    // Taken before GetAcivityAward(), so the popup lists the reward as it stood at the claim even
    // if that call changes the record.
    claimedProps = activityInfo->activityExcelProps;
    game->GetAcivityAward(activityInfo);
    OpenView();
    if (goldTxt) goldTxt->text = "×" + std::to_string(claimedProps.rewardGold);
    ResourcesMgr* res = ResourcesMgr::getInst();
    engine::Transform* row = awardShowTr.get();
    if (res && row) {
        for (const auto& entry : claimedProps.propLists) {
            // A prop slot of the record may be empty; it gets no item in the row.
            if (!entry) continue;
            engine::GameObject* go =
                res->getUI(GameConst::PATH_UI_ActivityAwardPropItem, row, false);
            if (!go) continue;
            UIBase::GetOrAddComponet<ActivityAwardPropItem>(go)->Init(*entry);
        }
        // The row as wide as its props, so they stand centred.
        auto* layout = row->gameObject()->GetComponent<RowLayout>();
        auto* rt = row->gameObject()->GetComponent<engine::RectTransform>();
        // Must follow the loop, since the width depends on the items just added. The height is
        // kept.
        if (layout && rt) rt->SetSizeDelta({layout->RowWidth(), rt->sizeDelta().y});
    }
    // `claimed` has changed but the language has not, so the title needs this reset to switch to
    // its second text.
    preLanguageId = -1;
    checkLanguageUpdate();
}

void ActivityGetPopups::updateLanguage(const std::string& data) {
    (void)data;
    // Before claiming: the activity's name; after: "Rewards".
    if (titleTxt) titleTxt->text = uiparts::Txt(claimed ? kRewardsId : claimedProps.titleNameId);
    // Finds the caption below a button and gives null if the button, its "Text" child or the
    // component is missing, so each caption is optional.
    auto label = [](const engine::Ref<engine::Button>& button) -> engine::Text* {
        engine::Transform* t = button ? button->transform()->Find("Text") : nullptr;
        return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    };
    if (engine::Text* t = label(getBtn)) t->text = uiparts::Txt(kClaimId);
    if (engine::Text* t = label(closeBtn)) t->text = uiparts::Txt(kCloseId);
}

void ActivityGetPopups::CloseOnClick() {
    // The next due reward pops up once this one has gone.
    ClosePopup([] {
        // Runs as ClosePopup()'s callback and looks GameMgr up afresh instead of capturing a
        // pointer or this popup.
        if (GameMgr* game = GameMgr::getInst()) game->dequeueQueueActivityInfo();
    });
}

// ---- ActivityAwardPropItem ----

void ActivityAwardPropItem::Awake() {
    iconImage = uiparts::Find<engine::Image>(transform(), "icon", "ActivityAwardPropItem");
    numTxt = uiparts::Find<engine::Text>(transform(), "num", "ActivityAwardPropItem");
}

// Expects Awake() to have found the two parts; a part that is missing is left out.
void ActivityAwardPropItem::Init(const PropItemInfo& prop) {
    propItemInfo = prop;
    // Written before the early return, so the amount appears even when no picture can be loaded.
    if (numTxt) numTxt->text = "×" + std::to_string(prop.num);
    ResourcesMgr* res = ResourcesMgr::getInst();
    if (!iconImage || !res) return;
    // The prop's picture by its table record, as the buy popup shows it.
    int imageId = prop.id;
    // The prop's own id serves as the picture number when the table has no record for it. If that
    // sprite is missing too, the template's picture stays.
    if (auto record = res->getPropItemProps(prop.id)) imageId = record->imageId;
    if (auto sprite = res->loadSprite("props/" + std::to_string(imageId)))
        iconImage->sprite = *sprite;
}
