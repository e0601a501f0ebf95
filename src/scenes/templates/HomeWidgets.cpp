/*
 * Lays out the widgets the home screens have in common, with their touch and text-fitting settings
 * already made. TopBar is put together from the kit's pictures and labels plus Icon and
 * CloseButton. The functions keep no state: what they make is attached to the given parent, and
 * the buttons come without click handlers, which callers must add.
 */
#include "scenes/templates/HomeWidgets.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "scenes/templates/UITemplateKit.h"

namespace scenes {

namespace {
using Kit = UITemplateKit;
constexpr const char* kBarSprite = "Textures/UI/HudBar";
constexpr const char* kCountBadge = "Textures/UI/CountBadge";
}  // namespace

engine::Image* HomeWidgets::Icon(const std::string& name, engine::GameObject& parent,
                                 const char* sprite, engine::Vector2 pos, engine::Vector2 size) {
    engine::Image* image = Kit::Picture(name, parent, sprite, pos, size, false);
    image->raycastTarget = false;
    // The picture keeps its proportions inside `size` instead of being stretched to it.
    image->preserveAspect = true;
    return image;
}

engine::Text* HomeWidgets::BodyText(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 pos, engine::Vector2 size) {
    engine::Text* text =
        Kit::LabelAt(name, parent, pos, size, Kit::kBodySize, Kit::kPanelText, false);
    // Short texts keep the body size; longer ones shrink, down to 24 at the least.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 24;
    text->resizeTextMaxSize = Kit::kBodySize;
    return text;
}

void HomeWidgets::FitButtonLabel(engine::GameObject& button, const char* label, float iconSpace) {
    engine::Transform* t = button.transform()->Find(label);
    // A button without a child of this name is left as it is.
    if (!t) return;
    auto* rt = t->gameObject()->GetComponent<engine::RectTransform>();
    if (rt) {
        // The offsets are insets for a label stretched over its button. With an iconSpace of 90, a
        // 300 by 100 button leaves the text 194 by 76.
        rt->SetOffsetMin({iconSpace, 12});
        rt->SetOffsetMax({-16, -12});
    }
    if (auto* text = t->gameObject()->GetComponent<engine::Text>()) {
        // One line that shrinks to fit: a wrapped button label can break anywhere
        // in Chinese, even inside a bracket.
        text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = 22;
        text->resizeTextMaxSize = Kit::kBodySize + 4;
    }
}

engine::Button* HomeWidgets::CloseButton(engine::GameObject& parent, engine::Vector2 pos,
                                         const char* name) {
    engine::Image* image = Kit::Picture(name, parent, kCloseSprite, pos, {120, 120}, false);
    // Unlike Icon, the picture keeps taking touches, which the button needs.
    return image->gameObject()->AddComponent<engine::Button>();
}

engine::GameObject* HomeWidgets::TopBar(engine::GameObject& root, float y) {
    engine::Image* bar = Kit::Picture("up", root, kBarSprite, {0, y}, {1060, 168}, true);
    bar->raycastTarget = false;
    engine::GameObject& up = *bar->gameObject();

    // A picture without sprite and with zero alpha: it is unseen and gives the button its touch
    // area. Energy spans x -490 to -110, gold -50 to 310 and the close button 380 to 500, so the
    // three don't overlap.
    engine::Image* energy = Kit::Picture("engry", up, nullptr, {-300, 0}, {380, 140}, false);
    energy->color = {1, 1, 1, 0};
    energy->gameObject()->AddComponent<engine::Button>();
    engine::GameObject* eg = energy->gameObject();
    Icon("icon", *eg, kEnergyIcon, {-130, 10}, {100, 100});
    // Named "Button" but only a badge; touches pass through it to the energy button behind.
    engine::Image* badge = Kit::Picture("Button", *eg, kCountBadge, {-80, -34}, {64, 64}, false);
    badge->raycastTarget = false;
    Kit::Label("Text", *badge->gameObject(), Kit::kCaptionSize, Kit::kLightText, true);
    engine::Text* cd =
        Kit::LabelAt("TimeCDTxt", *eg, {60, 0}, {250, 80}, Kit::kBodySize, Kit::kLightText, true);
    cd->resizeTextForBestFit = true;
    cd->resizeTextMinSize = 24;
    cd->resizeTextMaxSize = Kit::kBodySize;

    engine::Image* gold = Kit::Picture("gold", up, nullptr, {130, 0}, {360, 140}, false);
    gold->color = {1, 1, 1, 0};
    gold->gameObject()->AddComponent<engine::Button>();
    Icon("icon", *gold->gameObject(), kGoldIcon, {-120, 4}, {100, 100});
    // Left-aligned, so a growing number extends away from the icon. The label starts at -65, just
    // right of the icon's edge at -70.
    Kit::LabelAt("goldTxt", *gold->gameObject(), {50, 4}, {230, 90}, Kit::kTitleSize,
                 Kit::kLightText, true)
        ->alignment = engine::TextAnchor::MiddleLeft;

    // The name replaces the default "closeButton".
    CloseButton(up, {440, 0}, "closeBtn");
    return &up;
}

}  // namespace scenes
