/*
 * Builds the in-game HUD: the top bar with its counters, the tips banner, the hint arrow and the
 * hand of skill cards, along with the templates for a single obstacle and a single card.
 * BuildGamePanel puts the screen together from the smaller builders, and components such as
 * GamePanel and SkillCardPanel are added after the children beneath them. Shared positions and
 * sizes come from HudLayout. Motion is written as clips, functions of the time t that set the
 * scale directly, so the end of one clip has to match the start of the next.
 */
#include "scenes/templates/HudTemplates.h"

#include <cmath>
#include <string>

#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lane/SkillCard.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/GameConst.h"
#include "ui/GamePanel.h"
#include "ui/ObstacleItem.h"
#include "ui/RowLayout.h"
#include "ui/SkillCardItem.h"
#include "ui/SkillCardPanel.h"

namespace scenes {

namespace {

using Kit = UITemplateKit;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kHudBarSprite = "Textures/UI/HudBar";
constexpr const char* kLifeIconSprite = "Textures/UI/IconLife";
constexpr const char* kWaveIconSprite = "Textures/UI/IconWave";
constexpr const char* kPauseSprite = "Textures/UI/PauseButton";
constexpr const char* kBadgeSprite = "Textures/UI/CountBadge";
constexpr const char* kGlowSprite = "Textures/UI/CardGlow";
constexpr const char* kSparkleSprite = "Textures/UI/CardSparkle";
constexpr const char* kCardMaskSprite = "Textures/UI/CardMask";
constexpr const char* kBannerSprite = "Textures/UI/TipsBanner";
constexpr const char* kArrowSprite = "Textures/UI/HintArrow";

// Captions on the dark bar: a pale blue-grey that keeps well over 4.5:1.
constexpr engine::Color kCaptionText{0.79f, 0.83f, 0.94f, 1};  // #C9D3F0

std::string UIPath(const char* path) {
    return std::string("Prefabs/UI/") + path;
}

// A picture that lets touches through to what lies under it.
engine::Image* Deco(const std::string& name, GameObject& parent, const char* sprite, Vector2 pos,
                    Vector2 size, bool sliced = false) {
    engine::Image* image = Kit::Picture(name, parent, sprite, pos, size, sliced);
    image->raycastTarget = false;
    return image;
}

// An invisible picture that takes touches.
engine::Image* TouchArea(const std::string& name, GameObject& parent) {
    // Covers the whole parent. Alpha 0 hides it, while its raycastTarget is left on.
    GameObject* go = Kit::FullRect(name, parent);
    auto* image = go->AddComponent<engine::Image>();
    image->color = {1, 1, 1, 0};
    return image;
}

// Overwrites the scale instead of multiplying it, so anything else that scales an animated object
// is lost while a clip runs.
void SetScale(GameObject& go, float s) {
    go.transform()->localScale = {s, s, 1};
}

// An icon, its number beside it and a caption under both.
void Counter(GameObject& bar, const char* name, const char* numName, const char* icon, float x,
             float numWidth) {
    GameObject* group = Kit::Rect(name, bar, {x, 6}, {110 + numWidth, 150});
    // Centres icon and number as a pair with a gap of 10 between them. For a numWidth of 100 the
    // icon's centre is -55, so the icon spans -97 to -13 and the number -3 to 97.
    const float iconX = -(numWidth + 10) / 2;
    Deco("icon", *group, icon, {iconX, 16}, {84, 84});
    Kit::LabelAt(numName, *group, {iconX + 52 + numWidth / 2, 16}, {numWidth, 84}, Kit::kTitleSize,
                 Kit::kLightText, true)
        ->alignment = engine::TextAnchor::MiddleLeft;
    // The caption's top edge is at -28, just below the icon's bottom edge at -26.
    Kit::LabelAt("Text", *group, {0, -50}, {110 + numWidth, 44}, Kit::kCaptionSize, kCaptionText,
                 false);
}

void BuildTopBar(GameObject& bg) {
    GameObject* up = Deco("up", bg, kHudBarSprite, {0, HudLayout::kTopBarY},
                          {HudLayout::kTopBarWidth, HudLayout::kTopBarHeight}, true)
                         ->gameObject();
    // The parts of the bar sit side by side with little to spare: life spans x -525 to -315, waves
    // -312 to -32, the obstacle row -20 to 396 and the pause button 404 to 516. Widening one means
    // moving its neighbours.
    Counter(*up, "lifeIcon", "lifeNumText", kLifeIconSprite, -420, 100);
    Counter(*up, "wave", "wavenumTxt", kWaveIconSprite, -172, 170);
    // The row is empty here; RowLayout is set up for the items that are put into it later.
    GameObject* row = Kit::Rect("obstacle", *up, {188, 6}, {416, 150});
    auto* layout = row->AddComponent<RowLayout>();
    layout->spacing = HudLayout::kObstacleSpacing;
    layout->fitWidth = true;
    engine::Image* pause =
        Kit::Picture("PauseButton", *up, kPauseSprite, {460, 6}, {112, 112}, false);
    pause->gameObject()->AddComponent<engine::Button>();
}

// The banner pops in, breathes while it stays, and shrinks away.
void BuildTips(GameObject& bg) {
    GameObject* tips = Kit::Rect("Tr_Tips", bg, {0, HudLayout::kTipsY}, {900, 96});
    engine::Image* banner = Deco("Img_tips", *tips, kBannerSprite, {0, 0}, {900, 96}, true);
    engine::Text* text =
        Kit::Label("Text", *banner->gameObject(), Kit::kBodySize, Kit::kPanelText, true);
    // Keeps the text 40 clear of the banner's ends and 6 clear of its top and bottom.
    text->rectTransform()->SetOffsetMin({40, 6});
    text->rectTransform()->SetOffsetMax({-40, -6});
    auto* anim = tips->AddComponent<engine::Animation>();
    // Nothing moves until a clip is started by its name.
    anim->playAutomatically = false;
    anim->AddClip("Tr_TipsAnimShow", 0.4f, engine::WrapMode::Once, [](GameObject& go, float t) {
        // Clamped so that a last step past 0.4 s still ends at exactly full size.
        const float u = std::min(1.0f, t / 0.4f);
        // OutBack from half size.
        const float c = 1.70158f, v = u - 1;
        // At u = 0 the bracket is 0 and the scale 0.5; at u = 1 it is 1 and the scale 1. In
        // between it overshoots to about 1.05 before settling.
        SetScale(go, 0.5f + 0.5f * (1 + (c + 1) * v * v * v + c * v * v));
    });
    // The sine has a period of 2 s, the same as the clip, so the loop closes without a jump. It
    // starts at 1, where the show clip ends, and swings between 0.97 and 1.03.
    anim->AddClip("Tr_TipsAnimStay", 2.0f, engine::WrapMode::Loop, [](GameObject& go, float t) {
        SetScale(go, 1 + 0.03f * std::sin(t * 3.14159265f));
    });
    // Shrinks evenly to 0, and the clamp keeps a late step from turning the scale negative and
    // mirroring the banner. The banner stays at 0 until another clip sets its scale.
    anim->AddClip("Tr_TipsAnimClose", 0.3f, engine::WrapMode::Once,
                  [](GameObject& go, float t) { SetScale(go, std::max(0.0f, 1 - t / 0.3f)); });
}

void BuildArrow(GameObject& bg) {
    GameObject* arrow = Kit::Rect("Tr_Arrow", bg, {0, HudLayout::kArrowY}, {96, 96});
    // The group lets touches through for the arrow and whatever is put under it.
    arrow->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    Deco("Image", *arrow, kArrowSprite, {0, 0}, {96, 96});
}

void BuildHand(GameObject& root) {
    GameObject* hand =
        Kit::Rect("skillCardPanel", root, {0, HudLayout::kHandY}, {1080, HudLayout::kHandHeight});
    GameObject* scroll = Kit::FullRect("Scroll View", *hand);
    // The viewport's unseen picture catches the drags, which is why DragScroll is added to this
    // object and not to the content that holds the cards.
    GameObject* viewport = TouchArea("Viewport", *scroll)->gameObject();
    GameObject* content = Kit::FullRect("Content", *viewport);
    auto* row = content->AddComponent<RowLayout>();
    row->spacing = HudLayout::kStackSpacing;
    row->padding = HudLayout::kStackPadding;
    viewport->AddComponent<DragScroll>();
    // Made after the scroll view, so it lies over the cards and dims them. It has no sprite, just
    // a colour, and doesn't stop touches by itself.
    Deco("Mask", *hand, nullptr, {0, 0}, {1080, HudLayout::kHandHeight})->color = Kit::kDimmer;
    hand->AddComponent<SkillCardPanel>();
}

void BuildGamePanel(GameObject& root) {
    Kit::Stretch(root);
    GameObject* bg = Kit::FullRect("bg", root);
    BuildTopBar(*bg);
    BuildTips(*bg);
    BuildArrow(*bg);
    // The hand is a child of the root, not of "bg", and is made after it, so it lies over the
    // background's contents.
    BuildHand(root);
    root.AddComponent<GamePanel>();
}

void BuildObstacleItem(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({72, 72});
    rt->SetAnchoredPosition({0, 18});
    auto* picture = root.AddComponent<engine::Image>();
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    // The number stands under the picture: its box starts at -38, just below the picture's edge at
    // -36.
    Kit::LabelAt(ObstacleItem::kNumTextPath, root, {0, -60}, {84, 44}, 36, Kit::kLightText, true);
}

// The press lifts the card a little and the sparkle turns; closing settles it.
void BuildSkillCardItem(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({112, 150});
    // Everything visible hangs on this inner object, which the clips scale. The root keeps its own
    // size and scale, so a pressed card doesn't disturb its place in the row.
    GameObject* card = Kit::Rect("skillcardItem", root, {0, 0}, {112, 150});
    Deco("light", *card, kGlowSprite, {0, 0}, {128, 160});
    // No sprite is set here, as the picture depends on the card shown.
    Deco("cardImage", *card, nullptr, {0, 0}, {112, 140});
    Deco("Mask", *card, kCardMaskSprite, {0, 0}, {112, 140});
    Deco("xing2", *card, kSparkleSprite, {-36, 52}, {52, 52});
    Deco("badge", *card, kBadgeSprite, {36, -46}, {58, 58});
    Kit::LabelAt("Text", *card, {36, -47}, {58, 58}, Kit::kCaptionSize, Kit::kLightText, true);
    // Comes last so that it lies on top and takes the touches for the whole card; the decorations
    // below let them through.
    TouchArea("clickImg", *card);
    auto* anim = card->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    anim->AddClip(SkillCardItem::kOpenAnim, 0.25f, engine::WrapMode::Once,
                  [](GameObject& go, float t) {
                      const float u = std::min(1.0f, t / 0.25f);
                      // The sine gives the lift and the last term the rest size: scale 1 at the
                      // start, 1.14 halfway and 1.04 at the end.
                      SetScale(go, 1 + 0.12f * std::sin(u * 3.14159265f) + 0.04f * u);
                      // The sparkle makes a half turn clockwise. The angle is set outright, so
                      // each opening starts again from 0.
                      if (engine::Transform* xing = go.transform()->Find("xing2"))
                          xing->localRotation = engine::Quaternion::Euler(0, 0, -180 * u);
                  });
    // Begins at 1.04, where the open clip ends, and returns to 1. Change the two together or the
    // card jumps.
    anim->AddClip(
        SkillCardItem::kCloseAnim, 0.2f, engine::WrapMode::Once,
        [](GameObject& go, float t) { SetScale(go, 1.04f - 0.04f * std::min(1.0f, t / 0.2f)); });
    root.AddComponent<SkillCardItem>();
}

// Just the component: this template has no picture or size of its own.
void BuildCard(GameObject& root) {
    root.AddComponent<SkillCard>();
}

}  // namespace

void RegisterHudTemplates() {
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_GamePanel), BuildGamePanel);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_GamePanel_ObstacleItem),
                                        BuildObstacleItem);
    engine::Resources::RegisterTemplate(UIPath(SkillCardPanel::kItemTemplate), BuildSkillCardItem);
    // The card is registered directly under "Prefabs/", so UIPath, which adds "Prefabs/UI/",
    // doesn't fit here.
    engine::Resources::RegisterTemplate(std::string("Prefabs/") + SkillCardItem::kCardTemplate,
                                        BuildCard);
}

}  // namespace scenes
