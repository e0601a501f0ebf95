#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace scenes {

// Building blocks of the UI templates in the game's look: cream panels on a dimmed
// screen, orange primary and blue secondary buttons, a title ribbon. Sizes are in
// canvas units of the 1080x1920 design resolution; positions are from the centre of
// the parent. Texts are left empty: screens fill them from the language table.
struct UITemplateKit {
    static constexpr const char* kPanelSprite = "Textures/UI/Panel";
    static constexpr const char* kPrimaryButtonSprite = "Textures/UI/ButtonPrimary";
    static constexpr const char* kSecondaryButtonSprite = "Textures/UI/ButtonSecondary";
    static constexpr const char* kRibbonSprite = "Textures/UI/TitleRibbon";
    static constexpr const char* kScreenBackgroundSprite = "Textures/UI/ScreenBackground";
    static constexpr const char* kBarTrackSprite = "Textures/UI/LoadingBarBack";
    static constexpr const char* kBarFillSprite = "Textures/UI/LoadingBarFill";

    static constexpr engine::Color kDimmer{0, 0, 0, 0.55f};
    static constexpr engine::Color kPanelText{0.36f, 0.25f, 0.16f, 1};  // #5C4029 on the cream
    static constexpr engine::Color kLightText{1, 1, 1, 1};
    // White labels on the coloured buttons and ribbons get a dark ring (#5A2E00 at
    // 85 %), which keeps them at a contrast of 4.5:1 or more against the button.
    static constexpr engine::Color kTextOutline{0.353f, 0.18f, 0.0f, 0.85f};
    static constexpr float kTextOutlineWidth = 3;

    // Text sizes: titles, body, captions.
    static constexpr int kTitleSize = 56;
    static constexpr int kBodySize = 40;
    static constexpr int kCaptionSize = 32;

    // Makes `go` a UI object stretched over its parent.
    static void Stretch(engine::GameObject& go);
    // A UI object `size` large, centred `pos` from its parent's centre.
    static engine::GameObject* Rect(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 pos, engine::Vector2 size);
    // A child stretched over its parent.
    static engine::GameObject* FullRect(const std::string& name, engine::GameObject& parent);
    // A picture; nine-sliced when the sprite has borders (the kit's panels and buttons).
    static engine::Image* Picture(const std::string& name, engine::GameObject& parent,
                                  const char* sprite, engine::Vector2 pos, engine::Vector2 size,
                                  bool sliced);
    // A centred label stretched over its parent.
    // Gives a light label the dark ring that keeps it legible on coloured buttons.
    static void Outline(engine::Text& text);
    static engine::Text* Label(const std::string& name, engine::GameObject& parent, int fontSize,
                               engine::Color color, bool bold);
    // A centred label `size` large, `pos` from its parent's centre.
    static engine::Text* LabelAt(const std::string& name, engine::GameObject& parent,
                                 engine::Vector2 pos, engine::Vector2 size, int fontSize,
                                 engine::Color color, bool bold);
    // A button with its label "Text".
    static engine::Button* PrimaryButton(const std::string& name, engine::GameObject& parent,
                                         engine::Vector2 pos, engine::Vector2 size);
    static engine::Button* SecondaryButton(const std::string& name, engine::GameObject& parent,
                                           engine::Vector2 pos, engine::Vector2 size);
    // A ribbon with its label "Text".
    static engine::GameObject* TitleRibbon(const std::string& name, engine::GameObject& parent,
                                           engine::Vector2 pos, engine::Vector2 size);
    // The frame of a popup on `root`: a full-screen dimmer that takes every touch to
    // what lies behind, and the cream panel "bg" of `panelSize` with a title ribbon
    // "bg/title" across its top. Returns "bg", the object the pop-in animates.
    static engine::GameObject* PopupFrame(engine::GameObject& root, engine::Vector2 panelSize);
};

}  // namespace scenes
