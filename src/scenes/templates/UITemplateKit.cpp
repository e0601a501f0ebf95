/*
 * Makes the basic pieces from which the UI templates are put together. Everything rests on two
 * placements: Rect gives a child a fixed size around its parent's centre, and Stretch ties an
 * object to all four sides of its parent. Picture and LabelAt build on the first, Label and
 * FullRect on the second, and buttons, ribbons and the popup frame combine these. Objects are
 * created directly under the parent passed in, and the returned pointer lets the caller adjust the
 * piece afterwards.
 */
#include "scenes/templates/UITemplateKit.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace scenes {

namespace {
constexpr float kRibbonHeight = 150;
constexpr float kRibbonOverhang = 60;  // the ribbon's ends reach past the panel's sides
}  // namespace

// Works on a fresh object as well as on one that already has a RectTransform, such as a root. A
// size delta of zero between anchors at opposite corners means exactly the parent's size, so
// leftovers of an earlier layout have to be cleared too.
void UITemplateKit::Stretch(engine::GameObject& go) {
    auto* rt = go.GetComponent<engine::RectTransform>();
    if (!rt) rt = go.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

// Sets neither anchors nor pivot: the centred placement relies on the defaults of a new
// RectTransform.
engine::GameObject* UITemplateKit::Rect(const std::string& name, engine::GameObject& parent,
                                        engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

engine::GameObject* UITemplateKit::FullRect(const std::string& name, engine::GameObject& parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    Stretch(*go);
    return go;
}

engine::Image* UITemplateKit::Picture(const std::string& name, engine::GameObject& parent,
                                      const char* sprite, engine::Vector2 pos, engine::Vector2 size,
                                      bool sliced) {
    auto* image = Rect(name, parent, pos, size)->AddComponent<engine::Image>();
    // Callers pass null for invisible touch areas and for pictures chosen later; it is turned into
    // an empty name here.
    image->sprite = sprite ? sprite : "";
    image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    return image;
}

namespace {
// The common look of Label and LabelAt, which differ only in placement. The text itself is not
// set.
engine::Text* StyleLabel(engine::Text* text, int fontSize, engine::Color color, bool bold) {
    text->fontSize = fontSize;
    text->color = color;
    text->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    // Labels hold no touches: the button or panel under them does.
    text->raycastTarget = false;
    return text;
}
}  // namespace

engine::Text* UITemplateKit::Label(const std::string& name, engine::GameObject& parent,
                                   int fontSize, engine::Color color, bool bold) {
    return StyleLabel(FullRect(name, parent)->AddComponent<engine::Text>(), fontSize, color, bold);
}

engine::Text* UITemplateKit::LabelAt(const std::string& name, engine::GameObject& parent,
                                     engine::Vector2 pos, engine::Vector2 size, int fontSize,
                                     engine::Color color, bool bold) {
    return StyleLabel(Rect(name, parent, pos, size)->AddComponent<engine::Text>(), fontSize, color,
                      bold);
}

void UITemplateKit::Outline(engine::Text& text) {
    text.outlineColor = kTextOutline;
    text.outlineWidth = kTextOutlineWidth;
}

namespace {
// The label's name "Text" is relied on by templates that look it up to rename it, resize it or
// fill it in, so it must stay the same for both kinds of button.
engine::Button* MakeButton(const std::string& name, engine::GameObject& parent, const char* sprite,
                           engine::Vector2 pos, engine::Vector2 size) {
    engine::Image* image = UITemplateKit::Picture(name, parent, sprite, pos, size, true);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    engine::Text* label = UITemplateKit::Label(
        "Text", *image->gameObject(), UITemplateKit::kTitleSize, UITemplateKit::kLightText, true);
    UITemplateKit::Outline(*label);
    return button;
}
}  // namespace

engine::Button* UITemplateKit::PrimaryButton(const std::string& name, engine::GameObject& parent,
                                             engine::Vector2 pos, engine::Vector2 size) {
    return MakeButton(name, parent, kPrimaryButtonSprite, pos, size);
}

engine::Button* UITemplateKit::SecondaryButton(const std::string& name, engine::GameObject& parent,
                                               engine::Vector2 pos, engine::Vector2 size) {
    return MakeButton(name, parent, kSecondaryButtonSprite, pos, size);
}

engine::GameObject* UITemplateKit::TitleRibbon(const std::string& name, engine::GameObject& parent,
                                               engine::Vector2 pos, engine::Vector2 size) {
    engine::Image* ribbon = Picture(name, parent, kRibbonSprite, pos, size, true);
    // The band sits in the upper part of the ribbon picture, above the tails.
    engine::Text* label = Label("Text", *ribbon->gameObject(), kTitleSize, kLightText, true);
    Outline(*label);
    auto* rt = label->rectTransform();
    // The offsets count from the ribbon's corners, which works because Label stretches over it.
    // For a ribbon of 980 by 240 the label is inset 156.8 at each side, 48 at the bottom and 24 at
    // the top, so its middle lies 12 above the ribbon's.
    rt->SetOffsetMin({size.x * 0.16f, size.y * 0.2f});
    rt->SetOffsetMax({-size.x * 0.16f, -size.y * 0.1f});
    return ribbon->gameObject();
}

engine::GameObject* UITemplateKit::PopupFrame(engine::GameObject& root, engine::Vector2 panelSize) {
    Stretch(root);
    // Created before the panel, so that it lies behind it.
    engine::GameObject* dimmer = FullRect("dimmer", root);
    dimmer->AddComponent<engine::Image>()->color = kDimmer;
    engine::Image* panel = Picture("bg", root, kPanelSprite, {0, 0}, panelSize, true);
    // Half of the ribbon's 150 stands above the panel's top edge. A panel 920 wide gets a ribbon
    // of 920 + 2 * 60 = 1040; beyond 960 the ribbon would be wider than the 1080 canvas.
    TitleRibbon("title", *panel->gameObject(), {0, panelSize.y * 0.5f},
                {panelSize.x + 2 * kRibbonOverhang, kRibbonHeight});
    return panel->gameObject();
}

}  // namespace scenes
