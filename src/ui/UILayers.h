#pragma once

#include <array>

namespace engine {
class Transform;
}

// The stacked UI layers under the root canvas. Each layer's container object is
// named after its value; higher numbers draw in front and take the pointer first.
enum class UILayers : int {
    UILT_Default = 0,      // nothing is placed here
    UILT_Background = 10,  // nothing is placed here
    UILT_View = 20,        // full screens: start screen, HUD, shop
    UILT_Popout = 30,      // popups
    UILT_GuideView = 40,   // the tutorial overlay
    UILT_Loading = 50,     // the loading panel
};

// Back to front.
inline constexpr std::array<UILayers, 6> kAllUILayers = {
    UILayers::UILT_Default, UILayers::UILT_Background, UILayers::UILT_View,
    UILayers::UILT_Popout,  UILayers::UILT_GuideView,  UILayers::UILT_Loading,
};

// The name of the layer's container object ("UILT_View").
const char* UILayerName(UILayers layer);

// Adds the six layer containers under the root canvas, each stretched over it, in
// the order of their numbers (so the loading layer is the last child and draws in
// front of everything). Containers that already exist there are moved into order
// rather than made twice.
void BuildUILayers(engine::Transform* canvas);
