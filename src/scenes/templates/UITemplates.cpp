/*
 * Builds the loading panel's object tree in code and registers the builder with engine::Resources
 * under a prefab-style path. The builder is handed over as a function, and it fills whatever root
 * object it is later given. The remaining calls let the other groups of templates register
 * themselves.
 */
#include "scenes/templates/UITemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "scenes/templates/ActivityTemplates.h"
#include "scenes/templates/GuideTemplates.h"
#include "scenes/templates/HudTemplates.h"
#include "scenes/templates/SettingTemplates.h"
#include "scenes/templates/ShopTemplates.h"
#include "scenes/templates/ScreenTemplates.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/GameConst.h"
#include "ui/LoadingPanel.h"

namespace scenes {

namespace {

using Kit = UITemplateKit;

std::string UIPath(const char* path) {
    return std::string("Prefabs/UI/") + path;
}

// Full-screen navy backdrop, bar and caption low on the screen.
void BuildLoadingPanel(engine::GameObject& root) {
    Kit::Stretch(root);
    engine::GameObject* bg = Kit::FullRect("bg", root);
    bg->AddComponent<engine::Image>()->sprite = Kit::kScreenBackgroundSprite;
    engine::Image* track =
        Kit::Picture("LoadingBar", *bg, Kit::kBarTrackSprite, {0, -560}, {800, 64}, false);
    // The fill measures 776 x 40 inside a track of 800 x 64, which leaves a rim of 12 units on
    // every side: (800 - 776) / 2 and (64 - 40) / 2.
    engine::Image* fill = Kit::Picture("Img_ForwardBar", *track->gameObject(), Kit::kBarFillSprite,
                                       {0, 0}, {776, 40}, false);
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::FillOrigin::Left;
    // The fill grows from the left edge with fillAmount, so 0 starts the bar empty.
    fill->fillAmount = 0;
    Kit::LabelAt("Text", *bg, {0, -470}, {800, 70}, Kit::kBodySize, Kit::kLightText, false);
    root.AddComponent<LoadingPanel>();
}

}  // namespace

void RegisterUITemplates() {
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_Loading), BuildLoadingPanel);
    RegisterStartTemplates();
    RegisterPopupTemplates();
    RegisterAdTemplates();
    RegisterHudTemplates();
    RegisterShopTemplates();
    RegisterSettingTemplates();
    RegisterActivityTemplates();
    RegisterGuideTemplates();
}

}  // namespace scenes
