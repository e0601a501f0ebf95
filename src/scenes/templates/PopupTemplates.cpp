/*
 * Builds the win, revive, pause and rating popups in code and registers their builders under the
 * "Prefabs/UI/" paths taken from GameConst. A builder makes a panel with Kit::PopupFrame, places
 * named children on it in canvas units from the panel's centre, and adds the popup's own component
 * last, when those children exist. Deco is for pictures that must let clicks through, IconButton
 * for pictures that take them. The win stars also carry an animation clip whose function sets
 * scale, sparkle positions and fading from the clip time alone.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/Animation.h"
#include "engine/Ease.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "scenes/templates/ScreenTemplates.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/EvaluatePopups.h"
#include "ui/GameConst.h"
#include "ui/PausePopups.h"
#include "ui/RevivePopups.h"
#include "ui/WinPopups.h"

namespace scenes {

namespace {

using Kit = UITemplateKit;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kGoldSprite = "Textures/UI/IconGold";
constexpr const char* kLifeSprite = "Textures/UI/IconLife";
constexpr const char* kStarSprite = "Textures/UI/Star";
constexpr const char* kStarDimSprite = "Textures/UI/StarDim";
constexpr const char* kCloseSprite = "Textures/UI/IconClose";
constexpr const char* kAdSprite = "Textures/UI/IconAd";
constexpr const char* kSwitchOnSprite = "Textures/UI/SwitchOn";
constexpr const char* kSwitchOffSprite = "Textures/UI/SwitchOff";
constexpr const char* kSparkleSprite = "Textures/UI/CardSparkle";

// A won star: it drops in from twice its size and, as it lands, a ring of sparkles
// flies out of it and fades. Played on real time, so it runs while the game stands.
constexpr int kStarSparkles = 8;
constexpr float kStarDropSeconds = 0.35f;
// The clip has to outlast both the drop and the burst: the ring gets what remains after
// kSparkleStart, 0.8 - 0.25 = 0.55 seconds.
constexpr float kStarClipSeconds = 0.8f;
// Earlier than kStarDropSeconds, so the ring is already flying while the star finishes its drop.
constexpr float kSparkleStart = 0.25f;                // clip time at which the ring bursts
constexpr float kSparkleFrom = 50, kSparkleTo = 190;  // ring radius, canvas units

std::string UIPath(const char* path) {
    return std::string("Prefabs/UI/") + path;
}

engine::Image* Deco(const std::string& name, GameObject& parent, const char* sprite, Vector2 pos,
                    Vector2 size) {
    engine::Image* image = Kit::Picture(name, parent, sprite, pos, size, false);
    // Decorations often lie on top of a button; as raycast targets they would catch the clicks
    // meant for it.
    image->raycastTarget = false;
    return image;
}

engine::Button* IconButton(const std::string& name, GameObject& parent, const char* sprite,
                           Vector2 pos, Vector2 size) {
    // Made with Kit::Picture rather than Deco, because Deco switches off the raycast target that a
    // button needs.
    return Kit::Picture(name, parent, sprite, pos, size, false)
        ->gameObject()
        ->AddComponent<engine::Button>();
}

// A lighter inner panel of the popup.
GameObject* Inset(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size) {
    engine::Image* inset = Kit::Picture(name, parent, Kit::kPanelSprite, pos, size, true);
    // The colour tints the shared panel sprite, so the inset needs no picture of its own. Children
    // of the returned object are placed from the inset's centre, not the popup's.
    inset->color = {0.93f, 0.87f, 0.76f, 1};
    return inset->gameObject();
}

// The clip function moves and fades any child of the star that has an Image and a RectTransform,
// and takes its angle from the child index. Other pictures should therefore not be put under a
// star, and the sparks must stay its first children.
void AddStarEffect(GameObject& star) {
    for (int k = 0; k < kStarSparkles; ++k) {
        engine::Image* spark =
            Deco("spark" + std::to_string(k), star, kSparkleSprite, {0, 0}, {56, 56});
        // Alpha starts at zero, so the sparks stay unseen until the clip drives them.
        spark->color = {1, 0.9f, 0.45f, 0};
    }
    auto* anim = star.AddComponent<engine::Animation>();
    // The clip waits to be played under the name WinPopups::kStarAnim.
    anim->playAutomatically = false;
    anim->useUnscaledTime = true;
    anim->AddClip(
        WinPopups::kStarAnim, kStarClipSeconds, engine::WrapMode::Once,
        [](GameObject& go, float t) {
            const float drop = engine::EvaluateEase(engine::Ease::OutBack, t / kStarDropSeconds);
            // The scale runs from 2 at drop 0 to 1 at drop 1. OutBack overshoots 1 on its way, so
            // the star shrinks slightly below its final size before it settles.
            const float scale = 2 - drop;
            go.transform()->localScale = {scale, scale, 1};
            // Progress of the burst, held at 0 before kSparkleStart. At t = 0.525, u is 0.5,
            // OutQuad gives 0.75, and the radius is 50 + 140 * 0.75 = 155 with alpha 0.5.
            const float u =
                std::clamp((t - kSparkleStart) / (kStarClipSeconds - kSparkleStart), 0.0f, 1.0f);
            const float spread = engine::EvaluateEase(engine::Ease::OutQuad, u);
            const float r = kSparkleFrom + (kSparkleTo - kSparkleFrom) * spread;
            // Before the burst u is 0, and 1 - u alone would show the sparks at full strength, so
            // that time is handled apart.
            const float alpha = t < kSparkleStart ? 0 : 1 - u;
            for (int k = 0; k < go.transform()->childCount(); ++k) {
                GameObject* spark = go.transform()->GetChild(k)->gameObject();
                auto* image = spark->GetComponent<engine::Image>();
                auto* rt = spark->GetComponent<engine::RectTransform>();
                // A child without both components is skipped, but it still uses up an index and
                // leaves a gap in the ring.
                if (!image || !rt) continue;
                // Eight sparks stand 45 degrees apart: k = 0 points right, k = 2 straight up.
                const float a = 2 * std::numbers::pi_v<float> * k / kStarSparkles;
                // Counter the star's own scale so the ring keeps its size.
                rt->SetAnchoredPosition({r * std::cos(a) / scale, r * std::sin(a) / scale});
                image->color.a = alpha;
            }
        });
}

void BuildWinPopups(GameObject& root) {
    GameObject* bg = Kit::PopupFrame(root, {900, 1000});
    // The three arrays are read with one index, left to right, and the middle star stands 40 units
    // higher than its neighbours.
    const float starX[] = {-230, 0, 230};
    const float starY[] = {300, 340, 300};
    const char* starNames[] = {"Star", "Star (1)", "Star (2)"};
    for (int i = 0; i < 3; ++i) {
        GameObject* star =
            Deco(starNames[i], *bg, kStarSprite, {starX[i], starY[i]}, {200, 200})->gameObject();
        AddStarEffect(*star);
    }
    GameObject* centre = Inset("centrebg", *bg, {0, 20}, {760, 280});
    Kit::LabelAt("caption", *centre, {0, 80}, {700, 60}, Kit::kBodySize, Kit::kPanelText, true);
    // Icon and amount meet without overlapping: the icon covers x from -180 to -60, the text from
    // -60 to 180.
    GameObject* reward = Kit::Rect("reward", *centre, {0, -40}, {500, 140});
    Deco("icon", *reward, kGoldSprite, {-120, 0}, {120, 120});
    Kit::LabelAt("Text", *reward, {60, 0}, {240, 120}, 72, Kit::kPanelText, true);
    engine::Button* ad = Kit::SecondaryButton("adButton", *bg, {0, -230}, {600, 150});
    Deco("icon", *ad->gameObject(), kAdSprite, {-240, 0}, {90, 90});
    Kit::PrimaryButton("nextButton", *bg, {0, -400}, {600, 150});
    // The button's centre is 50 units in from the panel's right edge and 30 down from its top, so
    // it overhangs the corner by 5 and 25. The revive and rating popups keep the same offsets for
    // their own panel sizes.
    IconButton("CloseBtn", *bg, kCloseSprite, {400, 470}, {110, 110});
    root.AddComponent<WinPopups>();
}

void BuildRevivePopups(GameObject& root) {
    GameObject* bg = Kit::PopupFrame(root, {880, 980});
    Deco("icon", *bg, kLifeSprite, {0, 260}, {180, 180});
    Kit::LabelAt("ask", *bg, {0, 120}, {780, 80}, Kit::kBodySize, Kit::kPanelText, true);
    Kit::LabelAt("txt", *bg, {0, 30}, {780, 60}, Kit::kCaptionSize, Kit::kPanelText, false);
    engine::Button* ad = Kit::SecondaryButton("btn_AdClick", *bg, {0, -110}, {620, 160});
    Deco("icon", *ad->gameObject(), kAdSprite, {-250, 10}, {90, 90});
    // The button's own caption would overlap timeText, which takes its place. The check lets a
    // button without a "Text" child pass.
    if (auto* t = ad->transform()->Find("Text")) t->gameObject()->SetActive(false);
    // Shifted right to clear the icon: the icon ends at x = -205 and this text starts at -200.
    Kit::Outline(*Kit::LabelAt("timeText", *ad->gameObject(), {30, 0}, {460, 120}, Kit::kBodySize,
                               Kit::kLightText, true));
    Kit::LabelAt("goldCaption", *bg, {0, -240}, {780, 56}, Kit::kCaptionSize, Kit::kPanelText,
                 false);
    engine::Button* gold = Kit::PrimaryButton("btn_GoldClick", *bg, {0, -370}, {620, 160});
    Deco("icon", *gold->gameObject(), kGoldSprite, {-230, 0}, {100, 100});
    IconButton("btn_Close", *bg, kCloseSprite, {390, 460}, {110, 110});
    root.AddComponent<RevivePopups>();
}

// A switch row: its caption "label" and the switch button "Button" with its state.
void SwitchGroup(GameObject& bg, const char* name, float y, bool on) {
    // The on and off rows of a setting get the same y and cover each other, so only one of the two
    // should be active at a time.
    GameObject* group = Kit::Rect(name, bg, {0, y}, {720, 150});
    // Left alignment starts the captions at the same edge, x = -350, whatever their length.
    Kit::LabelAt("label", *group, {-170, 0}, {360, 120}, Kit::kBodySize, Kit::kPanelText, true)
        ->alignment = engine::TextAnchor::MiddleLeft;
    engine::Button* b =
        IconButton("Button", *group, on ? kSwitchOnSprite : kSwitchOffSprite, {220, 0}, {240, 120});
    // The state text is moved 40 units left of the switch's centre when on and 40 right when off.
    Kit::Outline(*Kit::LabelAt("Text", *b->gameObject(), {on ? -40.0f : 40.0f, 0}, {120, 100},
                               Kit::kCaptionSize, Kit::kLightText, true));
}

void BuildPausePopups(GameObject& root) {
    GameObject* bg = Kit::PopupFrame(root, {860, 900});
    SwitchGroup(*bg, "musicOn", 220, true);
    SwitchGroup(*bg, "musicOff", 220, false);
    SwitchGroup(*bg, "soundOn", 60, true);
    SwitchGroup(*bg, "soundOff", 60, false);
    Kit::PrimaryButton("goOnBtn", *bg, {0, -150}, {560, 150});
    Kit::SecondaryButton("homeBtn", *bg, {0, -320}, {560, 150});
    // The developer's level change, under the panel; hidden unless the option is on.
    GameObject* test = Kit::Rect("test", *bg, {0, -580}, {700, 120});
    engine::Image* fieldBack =
        Kit::Picture("InputField", *test, Kit::kPanelSprite, {-130, 0}, {400, 110}, true);
    auto* field = fieldBack->gameObject()->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    // The field shows its input through this label, which is why the label is a child of the
    // field's own background.
    field->textComponent =
        Kit::Label("Text", *fieldBack->gameObject(), Kit::kBodySize, Kit::kPanelText, false);
    Kit::SecondaryButton("changeLvBtn", *test, {220, 0}, {240, 110});
    // The path relies on SecondaryButton making a child named "Text" that holds a Text component;
    // the result is used without a check.
    test->transform()->Find("changeLvBtn/Text")->gameObject()->GetComponent<engine::Text>()->text =
        "Go";
    test->SetActive(false);
    root.AddComponent<PausePopups>();
}

void BuildEvaluatePopups(GameObject& root) {
    GameObject* bg = Kit::PopupFrame(root, {900, 700});
    Kit::LabelAt("ask", *bg, {0, 150}, {800, 80}, Kit::kBodySize, Kit::kPanelText, true);
    GameObject* stars = Kit::Rect("stars", *bg, {0, -40}, {800, 160});
    for (int i = 0; i < 5; ++i) {
        // The stars are named star1 to star5, counted from 1, and stand at x = -320, -160, 0, 160
        // and 320.
        engine::Image* hit = Kit::Picture("star" + std::to_string(i + 1), *stars, nullptr,
                                          {-320.0f + 160 * i, 0}, {150, 150}, false);
        // Fully transparent but still present as the button's click area; the star pictures on top
        // are Decos and let the click through.
        hit->color = {1, 1, 1, 0};
        hit->gameObject()->AddComponent<engine::Button>();
        Deco("unLightImage", *hit->gameObject(), kStarDimSprite, {0, 0}, {140, 140});
        // It has the same place and size as the dim star and is added after it, so showing it
        // covers the dim one, which can stay active.
        Deco("lightImage", *hit->gameObject(), kStarSprite, {0, 0}, {140, 140})
            ->gameObject()
            ->SetActive(false);
    }
    IconButton("closeButton", *bg, kCloseSprite, {400, 320}, {110, 110});
    root.AddComponent<EvaluatePopups>();
}

}  // namespace

// The paths are built from the GameConst names, so a popup has to be requested by the same
// constant to reach its builder.
void RegisterPopupTemplates() {
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_WinPopups), BuildWinPopups);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_RevivePopups), BuildRevivePopups);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_PausePopups), BuildPausePopups);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_EvaluatePopups),
                                        BuildEvaluatePopups);
}

}  // namespace scenes
