/*
 * Builds the object trees of the shop screen and of its buy popup, and registers both builders
 * under their prefab paths. A builder fills the root it is handed with pictures, labels and
 * buttons, then adds the screen's own component last, once the children stand. Positions are
 * relative to the direct parent, so moving a row or a button carries its icon and label along.
 * Object names matter as much as positions, since labels are fetched, renamed and fitted by name.
 */
#include "scenes/templates/ShopTemplates.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "scenes/templates/HomeWidgets.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/BuyPopus.h"
#include "ui/GameConst.h"
#include "ui/ShopPanel.h"

namespace scenes {

namespace {

using Kit = UITemplateKit;
using engine::GameObject;

constexpr const char* kCellSprite = "Textures/Board/CellBackground";
constexpr const char* kBadgeSprite = "Textures/UI/CountBadge";
// The board props the shop sells (rocket, bomb, colour ball).
constexpr int kShopProps[] = {1, 2, 3};

// One prop of the shop, "propN": the tile is the button; its name "name", the count
// in the bag "num" and the price "buy/Text".
void PropTile(GameObject& row, int propId, float x) {
    // The button takes the card and the price under it alike.
    engine::Image* hit = Kit::Picture("prop" + std::to_string(propId), row, nullptr, {x, -15},
                                      {ShopLayout::kPropTile, ShopLayout::kPropTile + 190}, false);
    // Alpha 0 hides this picture, yet it stays the touch surface of the tile. It reaches 210 units
    // up and down from the tile's centre, which covers the card (-130 to 180) and the price (-205
    // to -105), so one button answers for both.
    hit->color = {1, 1, 1, 0};
    GameObject& t = *hit->gameObject();
    auto* button = t.AddComponent<engine::Button>();
    engine::Image* card = Kit::Picture("card", t, kCellSprite, {0, 25},
                                       {ShopLayout::kPropTile, ShopLayout::kPropTile + 80}, false);
    card->raycastTarget = false;
    // Pressed and disabled looks show on the card.
    button->targetGraphic = card;
    HomeWidgets::Icon("icon", t, ("Textures/props/" + std::to_string(propId)).c_str(), {0, 75},
                      {150, 150});
    engine::Text* name =
        HomeWidgets::BodyText("name", t, {0, -35}, {ShopLayout::kPropTile - 16, 56});
    name->color = Kit::kLightText;
    name->resizeTextMaxSize = Kit::kCaptionSize;
    // A name wider than its box of 230 - 16 = 214 units runs on in one line and does not wrap on
    // to the count or the price.
    name->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    engine::Image* badge = HomeWidgets::Icon("badge", t, kBadgeSprite, {80, 135}, {90, 70});
    badge->preserveAspect = false;
    badge->type = engine::ImageType::Sliced;
    // Uses the same centre and size as the badge, so the two have to be moved together.
    Kit::LabelAt("num", t, {80, 135}, {90, 70}, Kit::kCaptionSize, Kit::kLightText, true);
    engine::Image* price = Kit::Picture("buy", t, Kit::kPrimaryButtonSprite, {0, -155},
                                        {ShopLayout::kPropTile, 100}, true);
    price->raycastTarget = false;
    engine::Text* label =
        Kit::Label("Text", *price->gameObject(), Kit::kBodySize, Kit::kLightText, true);
    Kit::Outline(*label);
    HomeWidgets::FitButtonLabel(*price->gameObject(), "Text", 76);
    // Spans -112 to -48, just inside the price's left edge at -115.
    HomeWidgets::Icon("goldIcon", *price->gameObject(), HomeWidgets::kGoldIcon, {-80, 2}, {64, 64});
}

void BuildShopPanel(GameObject& root) {
    Kit::Stretch(root);
    GameObject* bg = Kit::FullRect("bg", root);
    bg->AddComponent<engine::Image>()->sprite = Kit::kScreenBackgroundSprite;
    HomeWidgets::TopBar(root, ShopLayout::kTopBarY);

    engine::Image* panel = Kit::Picture("Image", root, Kit::kPanelSprite, {0, ShopLayout::kPanelY},
                                        {ShopLayout::kPanelWidth, ShopLayout::kPanelHeight}, true);
    GameObject& p = *panel->gameObject();
    // Centred on the panel's top edge, 1300 / 2 = 650 above its middle. The extra 120 of width and
    // the height of 150 repeat the ribbon measures of Kit::PopupFrame by hand.
    Kit::TitleRibbon("title", p, {0, ShopLayout::kPanelHeight / 2},
                     {ShopLayout::kPanelWidth + 120, 150});

    // The energy refill: one wide button each, so the labels stay on one line.
    GameObject* row = Kit::Rect("engryAdd", p, {0, 290}, {840, 560});
    HomeWidgets::Icon("icon", *row, HomeWidgets::kEnergyIcon, {0, 170}, {160, 160});
    HomeWidgets::BodyText("name", *row, {0, 60}, {780, 64});
    engine::Button* ad = Kit::SecondaryButton("adButton", *row, {0, -60}, {720, 140});
    GameObject* adGo = ad->gameObject();
    // The kit names a button's label "Text". The rename has to come before the fit call below,
    // which asks for "time"; the result of Find is used unchecked, so the kit's name must not
    // change.
    adGo->transform()->Find("Text")->gameObject()->name = "time";
    HomeWidgets::FitButtonLabel(*adGo, "time", 110);
    HomeWidgets::Icon("adIcon", *adGo, HomeWidgets::kAdIcon, {-300, 4}, {84, 84});
    engine::Button* buy = Kit::PrimaryButton("buyButton", *row, {0, -215}, {720, 140});
    HomeWidgets::FitButtonLabel(*buy->gameObject(), "Text", 110);
    HomeWidgets::Icon("goldIcon", *buy->gameObject(), HomeWidgets::kGoldIcon, {-300, 4}, {84, 84});

    // The board props, three each, through the buy popup.
    GameObject* props = Kit::Rect("props", p, {0, -330}, {840, 560});
    engine::Image* divider =
        Kit::Picture("line", *props, Kit::kBarTrackSprite, {0, 270}, {780, 10}, false);
    divider->raycastTarget = false;
    divider->color = {0.36f, 0.25f, 0.16f, 0.3f};
    HomeWidgets::BodyText("Text", *props, {0, 200}, {780, 64});
    // Tile centres fall at -270, 0 and 270. With tiles 230 wide that leaves gaps of 40 and fills
    // 770 of the row's 840 units; a fourth prop would not fit.
    float x = -ShopLayout::kPropStep;
    for (int id : kShopProps) {
        PropTile(*props, id, x);
        x += ShopLayout::kPropStep;
    }

    root.AddComponent<ShopPanel>();
}

void BuildBuyPopups(GameObject& root) {
    GameObject* bg =
        Kit::PopupFrame(root, {ShopLayout::kBuyPanelWidth, ShopLayout::kBuyPanelHeight});
    // For the 860 by 900 panel this is (390, 470): 40 in from the right edge and 20 above the top
    // one.
    HomeWidgets::CloseButton(
        *bg, {ShopLayout::kBuyPanelWidth / 2 - 40, ShopLayout::kBuyPanelHeight / 2 + 20});
    GameObject* holder = Kit::Rect("Image", *bg, {0, 110}, {320, 320});
    // No sprite is named here, as the picture depends on the prop being bought. The aspect is kept
    // so that pictures of differing proportions are not distorted.
    engine::Image* icon = Kit::Picture("icon", *holder, nullptr, {0, 0}, {280, 280}, false);
    icon->preserveAspect = true;
    Kit::LabelAt("Text", *icon->gameObject(), {110, -120}, {200, 80}, Kit::kTitleSize,
                 Kit::kPanelText, true);

    // The two buttons mirror each other: 370 wide at -195 and 195, they leave 20 units between
    // them.
    engine::Button* ad = Kit::SecondaryButton("adBtn", *bg, {-195, -230}, {370, 150});
    HomeWidgets::FitButtonLabel(*ad->gameObject(), "Text", 96);
    HomeWidgets::Icon("adIcon", *ad->gameObject(), HomeWidgets::kAdIcon, {-130, 4}, {76, 76});
    Kit::LabelAt("timeText", *ad->gameObject(), {0, -110}, {370, 50}, Kit::kCaptionSize,
                 Kit::kPanelText, false);
    engine::Button* gold = Kit::PrimaryButton("goldBtn", *bg, {195, -230}, {370, 150});
    HomeWidgets::FitButtonLabel(*gold->gameObject(), "Text", 96);
    HomeWidgets::Icon("goldIcon", *gold->gameObject(), HomeWidgets::kGoldIcon, {-130, 4}, {76, 76});

    root.AddComponent<BuyPopus>();
}

// The std::string comes first because two C strings cannot be joined with +.
std::string UIPath(const char* path) {
    return std::string("Prefabs/UI/") + path;
}

}  // namespace

void RegisterShopTemplates() {
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_ShopPanel), BuildShopPanel);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_BuyPopups), BuildBuyPopups);
}

}  // namespace scenes
