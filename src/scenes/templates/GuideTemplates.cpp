/*
 * Builds the tutorial overlay and its pointing finger from the shared UI kit and registers both as
 * templates. Most children are named by constants of NoviceGuideView and GuideFinger, so the tree
 * and the components agree on paths, and each component is added only when the tree below it is
 * complete. BuildFinger serves twice: inside the overlay and as a separate template for targets on
 * the board.
 */
#include "scenes/templates/GuideTemplates.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "guide/GuideFinger.h"
#include "guide/NoviceGuideView.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/GameConst.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using Kit = UITemplateKit;

// Design units (1080x1920) from the centre: the top box over the lane field, the
// bottom one over the lower board, clear of the hand of cards.
constexpr Vector2 kTopAnchor{0, 420};
constexpr Vector2 kDownAnchor{0, -520};
constexpr Vector2 kBoxSize{980, 300};
// The hand's offset is worked out from this size: 150 puts the picture's centre 57 right of the
// target and 67.5 below it, which leaves the target 18 in from the left edge and 7.5 down from the
// top.
constexpr Vector2 kFingerSize{150, 150};
// Fully transparent: the picture shows nothing but can still take touches.
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kSpeakerText{1, 1, 1, 1};

// A finger: a ring on the target and the hand beside it, pressing.
void BuildFinger(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    // The root has no size; it is just the point being aimed at, and ring and hand are placed
    // around it.
    rt->SetSizeDelta({0, 0});
    Kit::Picture("Ring", root, "Textures/UI/GuideRing", {0, 0}, {110, 110}, false)->raycastTarget =
        false;
    GameObject* hand = Kit::Rect(GuideFinger::kHandPath, root, {0, 0}, {0, 0});
    // The fingertip (top-left of the picture) sits on the target.
    Kit::Picture("Picture", *hand, "Textures/UI/GuideFinger",
                 {kFingerSize.x * 0.38f, -kFingerSize.y * 0.45f}, kFingerSize, false)
        ->raycastTarget = false;
    root.AddComponent<GuideFinger>();
}

void BuildNoviceGuidePanel(GameObject& root) {
    Kit::Stretch(root);
    // The mask takes every touch; the dimming pieces under it are cut around the targets.
    GameObject* mask = Kit::FullRect(NoviceGuideView::kMaskPath, root);
    mask->AddComponent<engine::Image>()->color = kClear;
    Kit::FullRect(NoviceGuideView::kMiddlePath, root);

    GameObject* tips = Kit::FullRect(NoviceGuideView::kTipsPath, root);
    // Top and down are empty marks without size that hold the two places for the message box. The
    // box itself starts at the top one.
    Kit::Rect(NoviceGuideView::kTopPath, *tips, kTopAnchor, {0, 0});
    Kit::Rect(NoviceGuideView::kDownPath, *tips, kDownAnchor, {0, 0});
    engine::Image* box = Kit::Picture(NoviceGuideView::kMessagePath, *tips, Kit::kPanelSprite,
                                      kTopAnchor, kBoxSize, true);
    GameObject& boxGo = *box->gameObject();
    // Half the box height (150) puts the ribbon's centre on the box's top edge.
    GameObject* ribbon =
        Kit::TitleRibbon("SpeakerRibbon", boxGo, {-250, kBoxSize.y / 2}, {380, 92});
    // The ribbon brings its own text, which is hidden because the speaker label below is laid over
    // it. That label is a child of the box, not of the ribbon.
    if (engine::Transform* t = ribbon->transform()->Find("Text")) t->gameObject()->SetActive(false);
    Kit::LabelAt(NoviceGuideView::kSpeakerPath, boxGo, {-250, kBoxSize.y / 2 + 4}, {360, 80},
                 Kit::kCaptionSize, kSpeakerText, true);
    Kit::LabelAt(NoviceGuideView::kTextPath, boxGo, {0, -10}, {kBoxSize.x - 90, kBoxSize.y - 120},
                 Kit::kBodySize, Kit::kPanelText, false);
    engine::Button* next =
        Kit::SecondaryButton(NoviceGuideView::kNextPath, boxGo, {-300, -kBoxSize.y / 2}, {200, 80});
    next->gameObject()->SetActive(false);
    // Works out to (340, -140), so the button straddles the box's lower edge.
    engine::Button* close = Kit::PrimaryButton(
        "Btn_Close", boxGo, {kBoxSize.x / 2 - 150, -kBoxSize.y / 2 + 10}, {240, 96});
    close->gameObject()->SetActive(false);

    GameObject* guide = Kit::Rect(NoviceGuideView::kGuideButtonPath, root, {0, 0}, {100, 100});
    guide->AddComponent<engine::Image>()->color = kClear;
    guide->AddComponent<engine::Button>();
    // At (400, 860) the button reaches x 500 and y 900, inside the screen's half size of 540 by
    // 960.
    engine::Button* skip =
        Kit::SecondaryButton(NoviceGuideView::kSkipPath, root, {400, 860}, {200, 80});
    skip->gameObject()->SetActive(false);

    // Made with plain Create, because BuildFinger adds the RectTransform itself.
    GameObject* finger = GameObject::Create(NoviceGuideView::kFingerPath, root.transform());
    BuildFinger(*finger);

    root.AddComponent<NoviceGuideView>();
}

}  // namespace

void RegisterGuideTemplates() {
    engine::Resources::RegisterTemplate(std::string("Prefabs/UI/") + GameConst::PATH_UI_GuideView,
                                        BuildNoviceGuidePanel);
    engine::Resources::RegisterTemplate(NoviceGuideView::kBoardFingerTemplate, BuildFinger);
}

}  // namespace scenes
