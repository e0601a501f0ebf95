/*
 * Sells a fixed count of one prop, paid for in gold or by a rewarded ad. Awake finds the widgets
 * and wires the buttons, and InitShow sets curProp, which both purchase paths need: until then
 * their clicks return without effect. The paths differ in how they pay, then meet in
 * getPropFromPropItemExcelProps, which fills the bag and refreshes the shop and the level popup,
 * and end in Close. The ad path also spends GameMgr's curTodayAdBuyPropsTime, the count that
 * decides in Awake whether the ad button is shown.
 */
#include "ui/BuyPopus.h"
#include "ui/SkillCardBtnItem.h"
#include "ui/StartPopups.h"

#include "config/GameDetailProps.h"
#include "config/ResourcesMgr.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "ui/RewardedAd.h"
#include "ui/ShopPanel.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"
#include "ui/ViewBase.h"

namespace {
constexpr const char* kOwner = "BuyPopus";

// A null button is skipped, so Awake can pass on whatever Find returned. The sound comes first,
// ahead of an action that may close the popup.
void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}
}  // namespace

void BuyPopus::Awake() {
    using uiparts::Find;
    engine::Transform* root = transform();
    closeBtn = Find<engine::Button>(root, "bg/closeButton", kOwner);
    adBtn = Find<engine::Button>(root, "bg/adBtn", kOwner);
    goldBtn = Find<engine::Button>(root, "bg/goldBtn", kOwner);
    numTxt = Find<engine::Text>(root, "bg/Image/icon/Text", kOwner);
    iconImage = Find<engine::Image>(root, "bg/Image/icon", kOwner);
    surtimeNumTxt = Find<engine::Text>(root, "bg/adBtn/timeText", kOwner);
    titleTxt = Find<engine::Text>(root, "bg/title/Text", kOwner);
    goldTxt = Find<engine::Text>(root, "bg/goldBtn/Text", kOwner);
    adTxt = Find<engine::Text>(root, "bg/adBtn/Text", kOwner);

    GameMgr* game = GameMgr::getInst();
    if (game && game->curTodayAdBuyPropsTime <= 0 && adBtn) {
        adBtn->gameObject()->SetActive(false);
        if (goldBtn) {
            auto* rt = goldBtn->gameObject()->GetComponent<engine::RectTransform>();
            if (!rt) return;
            // Equal anchors at (0.5, 0) pin the button to the middle of its parent's bottom edge,
            // and the centred pivot puts its centre 140 units above that edge. The position is
            // measured from anchor to pivot, so it is set after both.
            rt->SetAnchors({0.5f, 0}, {0.5f, 0});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetAnchoredPosition({0, kLoneGoldButtonY});
        }
    }
    Wire(closeBtn.get(), [this] { Close(); });
    Wire(adBtn.get(), [this] { onAdBtnClick(); });
    Wire(goldBtn.get(), [this] { onGoldBtnClick(); });
    if (engine::Transform* bg = root->Find("bg")) playAtion(bg);
}

void BuyPopus::Start() {
    checkLanguageUpdate();
}

void BuyPopus::updateLanguage(const std::string& data) {
    (void)data;
    if (titleTxt) titleTxt->text = uiparts::Txt(kTitleTextId);
    if (adTxt) adTxt->text = uiparts::Txt(kAdTextId);
    GameMgr* game = GameMgr::getInst();
    if (surtimeNumTxt && game)
        surtimeNumTxt->text =
            uiparts::Txt(kAdLeftTextId) + std::to_string(game->curTodayAdBuyPropsTime);
}

// Turns the prop id into a game detail key, so id 2 reads bomb_cost. Callers take 0 as not for
// sale, which covers an unknown id, no ResourcesMgr and a missing row alike.
int BuyPopus::GoldPrice(int propId) {
    GameDetailData key;
    switch (propId) {
        case 1:
            key = GameDetailData::rocket_cost;
            break;
        case 2:
            key = GameDetailData::bomb_cost;
            break;
        case 3:
            key = GameDetailData::colorball_cost;
            break;
        default:
            return 0;
    }
    ResourcesMgr* res = ResourcesMgr::getInst();
    auto detail = res ? res->getGameDetailProps(static_cast<int>(key)) : std::nullopt;
    return detail ? static_cast<int>(detail->number) : 0;
}

void BuyPopus::InitShow(const PropItemExcelProps& prop, engine::Component* item) {
    curProp = prop;
    curItem = item;
    if (numTxt) numTxt->text = "×" + std::to_string(kBuyNum);
    if (iconImage) {
        ResourcesMgr* res = ResourcesMgr::getInst();
        auto sprite = res ? res->loadSprite("props/" + std::to_string(prop.imageId)) : std::nullopt;
        if (sprite) {
            iconImage->sprite = *sprite;
        } else {
            engine::Log::Error("BuyPopus: no sprite props/" + std::to_string(prop.imageId));
        }
    }
    const int price = GoldPrice(prop.id);
    if (goldTxt) goldTxt->text = price > 0 ? std::to_string(price) : std::string();
    // A missing price must never hand the props out for nothing.
    if (goldBtn) goldBtn->interactable = price > 0;
    finishInit = true;
    checkLanguageUpdate();
}

void BuyPopus::onGoldBtnClick() {
    GameMgr* game = GameMgr::getInst();
    if (!game || !curProp) return;
    // The price is looked up again at the click, so a missing one stops the sale here as well as
    // through the disabled button.
    const int price = GoldPrice(curProp->id);
    if (price <= 0) {
        engine::Log::Error("购买金币数量错误！！！！！！！");
        return;
    }
    // Payment comes before the props: when ReduceGold returns false, the bag is untouched and the
    // popup stays open.
    if (!game->ReduceGold(price)) {
        engine::Log::Info("金币不够啦啦啦！！！！");
        return;
    }
    getPropFromPropItemExcelProps();
    Close();
}

void BuyPopus::onAdBtnClick() {
    GameMgr* game = GameMgr::getInst();
    if (!game || !curProp || game->curTodayAdBuyPropsTime <= 0) return;
    // The reward callback may run after the popup is gone, so it holds a Ref and checks it, then
    // tests the day's count again. With 1 ad left, the count drops to 0 and a later click returns
    // at the top.
    engine::Ref<BuyPopus> self(this);
    RewardedAd::ShowForReward(kOwner, [self] {
        BuyPopus* popup = self.get();
        GameMgr* gm = GameMgr::getInst();
        if (!popup || !gm || gm->curTodayAdBuyPropsTime <= 0) return;
        popup->getPropFromPropItemExcelProps();
        gm->curTodayAdBuyPropsTime -= 1;
        popup->Close();
    });
}

void BuyPopus::getPropFromPropItemExcelProps() {
    GameMgr* game = GameMgr::getInst();
    if (!game || !curProp) return;
    // The bag is credited before the refreshes so that they can show the new count. Without a
    // curItem the shop alone is refreshed.
    game->AddProp(curProp->id, kBuyNum);
    UIMgr* ui = UIMgr::getInst();
    // The shop shows the bag's counts too.
    if (::ShopPanel* shop = ui ? ui->ShopPanel() : nullptr) shop->RefreshView();
    if (!curItem) return;
    if (::StartPopups* levelPopup = ui ? ui->StartPopups() : nullptr)
        levelPopup->RefreshBuyPopus(dynamic_cast<SkillCardBtnItem*>(curItem.get()));
}

void BuyPopus::Close() {
    ClosePopup();
}
