#pragma once

#include <optional>
#include <string>

#include "config/PropItemExcelProps.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Component;
class Image;
class Text;
}  // namespace engine

// The buy popup: three of one board prop (rocket, bomb or colour ball) for gold or,
// while the day's prop ads last, for a rewarded video. Opened by the level popup's
// prop buttons for a prop the bag lacks; after a purchase the level popup refreshes
// the button that opened it.
class BuyPopus : public UIBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Button> goldBtn;
    engine::Ref<engine::Text> numTxt;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> surtimeNumTxt;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> goldTxt;
    engine::Ref<engine::Text> adTxt;
    std::optional<PropItemExcelProps> curProp;
    // The level popup's prop button that opened the popup, or none.
    engine::Ref<engine::Component> curItem;

    // Props sold per purchase.
    static constexpr int kBuyNum = 3;
    // Language texts: the title, the ad button, "剩余次数".
    static constexpr int kTitleTextId = 24;
    static constexpr int kAdTextId = 25;
    static constexpr int kAdLeftTextId = 451;
    // The gold button's height above the panel's bottom when it stands alone.
    static constexpr float kLoneGoldButtonY = 140;

    void Awake() override;
    void Start() override;
    void updateLanguage(const std::string& data) override;

    void InitShow(const PropItemExcelProps& prop, engine::Component* item);
    void onGoldBtnClick();
    void onAdBtnClick();
    void getPropFromPropItemExcelProps();

    // The price in gold of prop `id` (game details 102 to 104); 0 for another prop or
    // a missing price.
    static int GoldPrice(int propId);

private:
    void Close();
};
