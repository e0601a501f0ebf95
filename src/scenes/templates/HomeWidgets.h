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

// Pieces the home screens share: icons, the energy and gold top bar, a round close
// button, body texts that wrap and shrink to their box.
struct HomeWidgets {
    static constexpr const char* kGoldIcon = "Textures/UI/IconGold";
    static constexpr const char* kEnergyIcon = "Textures/UI/IconEnergy";
    static constexpr const char* kAdIcon = "Textures/UI/IconAd";
    static constexpr const char* kCloseSprite = "Textures/UI/CloseButton";
    static constexpr const char* kDotSprite = "Textures/UI/Dot";

    // A picture that lets touches through.
    static engine::Image* Icon(const std::string& name, engine::GameObject& parent,
                               const char* sprite, engine::Vector2 pos, engine::Vector2 size);
    // A wrapping label on the cream panel that shrinks to fit (never clipped).
    static engine::Text* BodyText(const std::string& name, engine::GameObject& parent,
                                  engine::Vector2 pos, engine::Vector2 size);
    // The button's label keeps clear of its icon on the left and shrinks to fit on
    // one line.
    static void FitButtonLabel(engine::GameObject& button, const char* label, float iconSpace);
    // The round close button "closeButton".
    static engine::Button* CloseButton(engine::GameObject& parent, engine::Vector2 pos,
                                       const char* name = "closeButton");
    // The top bar "up": energy button "engry" (count "Button/Text", cooldown
    // "TimeCDTxt"), gold "gold" ("goldTxt") and the close button "closeBtn".
    static engine::GameObject* TopBar(engine::GameObject& root, float y);
};

}  // namespace scenes
