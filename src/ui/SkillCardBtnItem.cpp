/*
 * Draws one prop button from two flags, isGou for picked and isBuyBtn for an empty stock, and
 * switches between them on a tap. Init supplies the bag and the popup, RefreshView derives what is
 * visible, and OnClick changes the pick, reports it to the popup and refreshes again. The pick
 * list itself belongs to the popup; isGou is a local copy that Init reads back from it.
 */
#include "ui/SkillCardBtnItem.h"

#include "config/ResourcesMgr.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "ui/StartPopups.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"

void SkillCardBtnItem::Awake() {
    Bind();
}

// The owning popup may refresh this button before it woke (a template's objects
// wake parents first), so the parts are found on first use.
void SkillCardBtnItem::Bind() {
    // Awake and RefreshView both come here, and the flag makes whichever is second a no-op.
    if (bound_) return;
    bound_ = true;
    engine::Transform* root = transform();
    icon = uiparts::Find<engine::Image>(root, "IconBtn", "SkillCardBtnItem");
    SelectImage = uiparts::Find<engine::Image>(root, "SelectImage", "SkillCardBtnItem");
    SkillNumTxt = uiparts::Find<engine::Text>(root, "SkillNumTxt", "SkillCardBtnItem");
    StateImg = uiparts::Find<engine::Image>(root, "StateImg", "SkillCardBtnItem");
    selfBtn = uiparts::Find<engine::Button>(root, "IconBtn", "SkillCardBtnItem");
    if (engine::Button* b = selfBtn.get()) {
        b->onClick.ReplaceListeners([this] {
            engine::AudioPlayer::PlaySound("ButtonPress");
            OnClick();
        });
    }
}

void SkillCardBtnItem::Init(const std::map<int, PropItemInfo>& bag, StartPopups* popup) {
    // The address of the bag is kept, not a copy. The map must outlive its use here, and a changed
    // count appears at the next RefreshView.
    propDic = &bag;
    startPopups = popup;
    isGou = popup && popup->IsPicked(propID);
    RefreshView();
}

void SkillCardBtnItem::RefreshView() {
    Bind();
    int count = 0;
    if (propDic) {
        if (auto it = propDic->find(propID); it != propDic->end()) count = it->second.num;
    }
    // The number and the state picture are shown under opposite conditions, so exactly one is
    // visible: 3 held and unpicked shows "3", 0 held shows the plus, and a picked prop shows the
    // tick whatever its count.
    isBuyBtn = count <= 0;
    if (engine::Text* t = SkillNumTxt.get()) {
        t->text = std::to_string(count);
        t->gameObject()->SetActive(!isBuyBtn && !isGou);
    }
    if (engine::Image* s = StateImg.get()) {
        s->gameObject()->SetActive(isBuyBtn || isGou);
        s->sprite = isGou ? img_Gou : img_Plus;
    }
    if (engine::Image* sel = SelectImage.get()) sel->gameObject()->SetActive(isGou);
}

void SkillCardBtnItem::OnClick() {
    StartPopups* popup = startPopups.get();
    // The pick is tested before the stock, so a picked prop can still be unpicked when its count
    // has fallen to 0.
    if (isGou) {
        isGou = false;
        if (popup) popup->RemoveUseProp(propID);
    } else if (isBuyBtn) {
        UIMgr* ui = UIMgr::getInst();
        ResourcesMgr* res = ResourcesMgr::getInst();
        std::optional<PropItemExcelProps> record =
            res ? res->getPropItemProps(propID) : std::nullopt;
        if (ui && record) ui->OpenBuyPopus(*record, this);
    } else {
        isGou = true;
        if (popup) popup->AddUseProp(propID);
    }
    RefreshView();
}
