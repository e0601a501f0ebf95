#pragma once

namespace scenes {

// The shop "shopPanel/shopPanel" (top bar, energy refill row, board props) and the buy popup
// "shopPanel/buyPopups".
void RegisterShopTemplates();

// Layout at the 1080x1920 design resolution (canvas units from the screen's centre).
struct ShopLayout {
    static constexpr float kTopBarY = 860;
    static constexpr float kPanelY = -40;
    static constexpr float kPanelWidth = 940;
    static constexpr float kPanelHeight = 1300;
    // The prop tiles of the shop: width, and the step between their centres.
    static constexpr float kPropTile = 230;
    static constexpr float kPropStep = 270;
    static constexpr float kBuyPanelWidth = 860;
    static constexpr float kBuyPanelHeight = 900;
};

}  // namespace scenes
