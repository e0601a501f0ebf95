/*
 * Binds the shop's controls, prints energy, gold and prop stock on them, and turns clicks into
 * purchases through GameMgr. OpenView loads the gold price of one energy point, RefreshView
 * multiplies it by the missing points into curShopBuyEngryPrice, and BuyEngryonClick charges that
 * stored figure, so the price must be loaded before the view is refreshed. Update rewrites just
 * the cooldown text, while the other labels wait for a refresh or a change of language. Board
 * props are not sold here directly: a tap hands the prop's record to the buy popup.
 */
#include "ui/ShopPanel.h"

#include <any>
#include <map>

#include "config/GameDataUtils.h"
#include "config/GameDetailProps.h"
#include "config/ResourcesMgr.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "game/PlayerprefsMg.h"
#include "ui/BuyPopus.h"
#include "ui/RewardedAd.h"
#include "ui/UIMgr.h"
#include "ui/UiParts.h"

namespace {
constexpr const char* kOwner = "ShopPanel";

using CacheMap = std::map<std::string, std::any>;

// A null button is skipped, so a part missing from the layout costs its own click and nothing
// else. The action is moved into the listener, which therefore owns whatever the action captured.
void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.ReplaceListeners([action = std::move(action)] {
        engine::AudioPlayer::PlaySound("ButtonPress");
        action();
    });
}
}  // namespace

void ShopPanel::InitView() {
    using uiparts::Find;
    engine::Transform* root = transform();
    upTr = root->Find("up");
    engine::Transform* up = upTr.get();
    buyEngryBtn = Find<engine::Button>(up, "engry", kOwner);
    engryCdTxt = Find<engine::Text>(up, "engry/TimeCDTxt", kOwner);
    residueEngryTxt = Find<engine::Text>(up, "engry/Button/Text", kOwner);
    storeBtn = Find<engine::Button>(up, "gold", kOwner);
    goldTxt = Find<engine::Text>(up, "gold/goldTxt", kOwner);
    closeBtn = Find<engine::Button>(up, "closeBtn", kOwner);
    engryAddTr = root->Find("Image/engryAdd");
    engine::Transform* row = engryAddTr.get();
    adBtn = Find<engine::Button>(row, "adButton", kOwner);
    adTimeTxt = Find<engine::Text>(row, "adButton/time", kOwner);
    buyBtn = Find<engine::Button>(row, "buyButton", kOwner);
    buyTxt = Find<engine::Text>(row, "buyButton/Text", kOwner);
    titleTxt = Find<engine::Text>(root, "Image/title/Text", kOwner);
    engryNameTxt = Find<engine::Text>(row, "name", kOwner);
    propsTitleTxt = Find<engine::Text>(root, "Image/props/Text", kOwner);
    engine::Transform* props = root->Find("Image/props");
    for (std::size_t i = 0; i < propTiles.size(); ++i) {
        PropTile& tile = propTiles[i];
        // Ids start at 1 while slots start at 0, so slots 0, 1 and 2 look for "prop1", "prop2" and
        // "prop3". The id is set before the lookup because ShowProps and updateLanguage walk the
        // whole array, including a tile whose node was not found.
        tile.propId = static_cast<int>(i) + 1;
        const std::string name = "prop" + std::to_string(tile.propId);
        engine::Transform* t = props ? props->Find(name) : nullptr;
        if (!t) {
            engine::Log::Error(std::string(kOwner) + ": missing Image/props/" + name);
            continue;
        }
        tile.btn = t->gameObject()->GetComponent<engine::Button>();
        tile.nameTxt = Find<engine::Text>(t, "name", kOwner);
        tile.numTxt = Find<engine::Text>(t, "num", kOwner);
        tile.priceTxt = Find<engine::Text>(t, "buy/Text", kOwner);
        // The id is copied into a local so that the listener holds a plain number and not the
        // loop's reference to the tile.
        const int id = tile.propId;
        Wire(tile.btn.get(), [this, id] { PropOnClick(id); });
    }

    // Left by the revive popup when gold was short: closing reopens it.
    CacheMap info = PlayerprefsMg::Get<CacheMap>(PlayerprefsStr::RevivePopupsToShopInfo, {});
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The entry
    // must therefore hold exactly a std::function<void()>; a bare lambda stored in the std::any
    // would be passed over and closing would reopen nothing.
    if (auto it = info.find("CloseCB"); it != info.end()) {
        if (auto* cb = std::any_cast<std::function<void()>>(&it->second)) closeCB_ = *cb;
    }

    Wire(closeBtn.get(), [this] { CloseOnClick(); });
    Wire(adBtn.get(), [this] { AdBuyEngryonClick(); });
    Wire(buyBtn.get(), [this] { BuyEngryonClick(); });
}

void ShopPanel::Start() {
    finishInit = true;
    checkLanguageUpdate();
}

void ShopPanel::OpenView() {
    // Cleared first so that a failed lookup leaves 0, which RefreshView and BuyEngryonClick treat
    // as not for sale, and not the price of an earlier opening.
    shop_buyEngry_goldNum = 0;
    if (ResourcesMgr* res = ResourcesMgr::getInst()) {
        if (auto detail =
                res->getGameDetailProps(static_cast<int>(GameDetailData::shop_buyEngry_gold))) {
            // The cast drops the fraction, so a configured 0.5 becomes 0 and counts as no price.
            shop_buyEngry_goldNum = static_cast<int>(detail->number);
        }
    }
    if (shop_buyEngry_goldNum <= 0) {
        engine::Log::Error("ShopPanel: no price per energy point; the gold refill is off");
    }
}

void ShopPanel::RefreshView() {
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    // With a cap of 30, energy 12 and 10 gold per point, 18 points are missing and the price is
    // 180. Energy above the cap, say 35, gives -5, which the next line clamps to 0 so that the
    // price cannot turn negative.
    const int missing = game->engryMaxNum - game->engryNum;
    curShopBuyEngryPrice = shop_buyEngry_goldNum * (missing > 0 ? missing : 0);
    if (buyTxt) buyTxt->text = std::to_string(curShopBuyEngryPrice);
    // Full energy has nothing to sell; a missing price must not give energy away.
    if (buyBtn) buyBtn->interactable = missing > 0 && shop_buyEngry_goldNum > 0;
    if (residueEngryTxt)
        residueEngryTxt->text = game->engryNum <= 0 ? "+" : std::to_string(game->engryNum);
    if (goldTxt) goldTxt->text = std::to_string(game->gold);
    ShowAdButton();
    ShowCooldown();
    ShowProps();
}

void ShopPanel::ShowProps() {
    GameMgr* game = GameMgr::getInst();
    for (const PropTile& tile : propTiles) {
        // A prop the bag has no entry for shows 0. The lookup uses find, so drawing the tiles adds
        // no entries to the bag.
        if (tile.numTxt && game) {
            auto it = game->propDic.find(tile.propId);
            tile.numTxt->text = std::to_string(it != game->propDic.end() ? it->second.num : 0);
        }
        // The same price function the buy popup's class offers decides both the label and whether
        // the tile can be tapped. A price of 0 or less leaves the label empty.
        const int price = BuyPopus::GoldPrice(tile.propId);
        if (tile.priceTxt) tile.priceTxt->text = price > 0 ? std::to_string(price) : std::string();
        // Without a price the prop is not on sale.
        if (tile.btn) tile.btn->interactable = price > 0;
    }
}

// An id without a record opens nothing. The second argument is the card button that asked for the
// purchase, which SkillCardBtnItem fills with itself; the shop has no such button and passes null.
void ShopPanel::PropOnClick(int propId) {
    ResourcesMgr* res = ResourcesMgr::getInst();
    UIMgr* ui = UIMgr::getInst();
    auto record = res ? res->getPropItemProps(propId) : std::nullopt;
    if (ui && record) ui->OpenBuyPopus(*record, nullptr);
}

void ShopPanel::updateLanguage(const std::string& data) {
    (void)data;
    if (titleTxt) titleTxt->text = uiparts::Txt(kTitleTextId);
    if (engryNameTxt) engryNameTxt->text = uiparts::Txt(kRefillTextId);
    if (propsTitleTxt) propsTitleTxt->text = uiparts::Txt(kPropsTextId);
    ResourcesMgr* res = ResourcesMgr::getInst();
    for (const PropTile& tile : propTiles) {
        auto record = res ? res->getPropItemProps(tile.propId) : std::nullopt;
        if (tile.nameTxt)
            tile.nameTxt->text = record ? uiparts::Txt(record->nameId) : std::string();
    }
    // These two labels mix language text with live values, so they are rebuilt here too. Labels
    // that hold bare numbers need no new text when the language changes.
    ShowAdButton();
    ShowCooldown();
}

void ShopPanel::Update() {
    ShowCooldown();
}

void ShopPanel::ShowCooldown() {
    GameMgr* game = GameMgr::getInst();
    if (!engryCdTxt || !game) return;
    // The time left is cut to whole seconds, so 59.9 is passed on as 59. The test uses the uncut
    // value, so the text for full energy waits until the last fraction of a second has run out.
    const float left = game->EngryCdTimeLeft();
    engryCdTxt->text = left > 0 ? GameDataUtils::getDownTimeStr(static_cast<int>(left))
                                : uiparts::Txt(kFullTextId);
}

// The button needs both an ad refill left today and room for a point: 2 refills left at energy 30
// of 30 still leaves it disabled, though its label shows the 2.
void ShopPanel::ShowAdButton() {
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    if (adTimeTxt)
        adTimeTxt->text =
            uiparts::ReplaceNumber(uiparts::Txt(kAdTextId), game->curTodayAdBuyEngryTime);
    if (adBtn)
        adBtn->interactable =
            game->curTodayAdBuyEngryTime > 0 && game->engryNum < game->engryMaxNum;
}

void ShopPanel::BuyEngryonClick() {
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    if (curShopBuyEngryPrice <= 0) {
        // Full energy, or no price known: nothing is sold for nothing.
        engine::Log::Info("ShopPanel: 体力已满或价格错误，不购买");
        return;
    }
    // Gold is taken before any energy is given, and a refusal ends the purchase with the energy
    // unchanged.
    if (!game->ReduceGold(curShopBuyEngryPrice)) return;
    engine::Log::Info("ShopPanel: 金币购买体力 " + std::to_string(curShopBuyEngryPrice));
    // The amount passed is the whole cap and not the missing count the price was based on, so
    // holding the total at the cap is up to AddEngry.
    game->AddEngry(game->engryMaxNum);
}

void ShopPanel::AdBuyEngryonClick() {
    GameMgr* game = GameMgr::getInst();
    if (!game) return;
    if (game->curTodayAdBuyEngryTime <= 0) {
        engine::Log::Info("ShopPanel: 今日广告体力次数已用完");
        return;
    }
    if (game->engryNum >= game->engryMaxNum) return;
    // The callback captures nothing from the panel, so it can still run after the shop has closed.
    // It fetches GameMgr again and checks the day's count again, because both may have changed
    // since the click. The count drops here and not at the click.
    RewardedAd::ShowForReward("ShopPanel", [] {
        GameMgr* gm = GameMgr::getInst();
        if (!gm || gm->curTodayAdBuyEngryTime <= 0) return;
        gm->curTodayAdBuyEngryTime -= 1;
        gm->AddEngry(1);
    });
}

void ShopPanel::CloseOnClick() {
    // The callback is moved into a local and the member cleared before it runs, so a nested close
    // finds nothing to run a second time. A moved-from std::function has an unspecified state,
    // hence the explicit null.
    std::function<void()> cb = std::move(closeCB_);
    closeCB_ = nullptr;
    // One revive trip, one reopening: later closings of the shop open nothing.
    PlayerprefsMg::Set(PlayerprefsStr::RevivePopupsToShopInfo, CacheMap{});
    // It runs before the shop is closed, and after the cached entry was cleared, so an entry the
    // callback might store anew is not wiped.
    if (cb) cb();
    if (UIMgr* ui = UIMgr::getInst()) ui->CloseShopPanel();
}
