#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

// The shop: refills the energy to the cap for gold (a price per missing point) or
// one point for a rewarded video, while the day's ad refills last. Opened from the
// start screen and by the revive popup when gold is short; that path leaves a
// closing callback in the in-memory cache ("RevivePopupsToShopInfo"/"CloseCB") that
// reopens the revive popup, and the shop clears it when it runs it. Below the refill
// the board props are on sale through the buy popup.
class ShopPanel : public ViewBase {
public:
    engine::Ref<engine::Transform> upTr;
    engine::Ref<engine::Button> buyEngryBtn;
    engine::Ref<engine::Text> engryCdTxt;
    engine::Ref<engine::Text> residueEngryTxt;
    engine::Ref<engine::Button> storeBtn;
    engine::Ref<engine::Text> goldTxt;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> engryAddTr;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Text> adTimeTxt;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> buyTxt;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> engryNameTxt;
    engine::Ref<engine::Text> propsTitleTxt;

    // The board props on sale ("Image/props/propN"): a tap opens the buy popup.
    struct PropTile {
        int propId = 0;
        engine::Ref<engine::Button> btn;
        engine::Ref<engine::Text> nameTxt;
        engine::Ref<engine::Text> numTxt;
        engine::Ref<engine::Text> priceTxt;
    };
    std::array<PropTile, 3> propTiles;

    int shop_buyEngry_goldNum = 0;
    int curShopBuyEngryPrice = 0;

    // Language texts: the cooldown text at full energy, the ad button ("d%" is the
    // ad refills left today), the title and the refill row's caption.
    static constexpr int kFullTextId = 3;
    static constexpr int kAdTextId = 29;
    static constexpr int kTitleTextId = 2;
    static constexpr int kRefillTextId = 23;
    static constexpr int kPropsTextId = 24;

    void InitView() override;
    void OpenView() override;
    void RefreshView() override;
    void Start() override;
    void Update() override;
    void updateLanguage(const std::string& data) override;

    void BuyEngryonClick();
    void AdBuyEngryonClick();
    void CloseOnClick();
    // Opens the buy popup for the board prop `propId`.
    void PropOnClick(int propId);

private:
    std::function<void()> closeCB_;
    void ShowCooldown();
    void ShowAdButton();
    void ShowProps();
};
