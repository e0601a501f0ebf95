/*
 * Registers the builder of the ad screen under the path constant that LocalAdNetwork declares. The
 * builder stretches the root over its parent, hangs everything visible on "bg" and adds AdPanel
 * last, once the named children exist. No countdown or caption text is set here.
 */
#include "ads/AdPanel.h"
#include "ads/LocalAdNetwork.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "scenes/templates/ScreenTemplates.h"
#include "scenes/templates/UITemplateKit.h"

namespace scenes {

namespace {

using Kit = UITemplateKit;

// A full-screen navy card with the countdown in a ring, a bar filling up, and the
// close button in the corner; it takes every touch.
void BuildAdPanel(engine::GameObject& root) {
    Kit::Stretch(root);
    engine::GameObject* bg = Kit::FullRect("bg", root);
    bg->AddComponent<engine::Image>()->sprite = Kit::kScreenBackgroundSprite;
    Kit::TitleRibbon("title", *bg, {0, 520}, {900, 220});
    Kit::Picture("icon", *bg, "Textures/UI/IconAd", {0, 120}, {360, 360}, false)->raycastTarget =
        false;
    Kit::LabelAt("countdown", *bg, {0, -180}, {400, 160}, 120, Kit::kLightText, true);
    Kit::LabelAt("caption", *bg, {0, -290}, {900, 70}, Kit::kBodySize, Kit::kLightText, false);
    engine::Image* track =
        Kit::Picture("bar", *bg, Kit::kBarTrackSprite, {0, -400}, {800, 64}, false);
    // At 776x40 inside the 800x64 track, the fill leaves a 12 pixel rim on all four sides; resize
    // the two together to keep it even.
    engine::Image* fill =
        Kit::Picture("fill", *track->gameObject(), Kit::kBarFillSprite, {0, 0}, {776, 40}, false);
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::FillOrigin::Left;
    fill->fillAmount = 0;
    // On the 1080x1920 design the button reaches 480 of 540 to the right and 880 of 960 upwards,
    // which leaves margins of 60 and 80 pixels.
    Kit::Picture("CloseBtn", *bg, "Textures/UI/IconClose", {420, 820}, {120, 120}, false)
        ->gameObject()
        ->AddComponent<engine::Button>();
    root.AddComponent<AdPanel>();
}

}  // namespace

void RegisterAdTemplates() {
    engine::Resources::RegisterTemplate(LocalAdNetwork::kPanelTemplate, BuildAdPanel);
}

}  // namespace scenes
