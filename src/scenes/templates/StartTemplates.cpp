/*
 * Builds the start screen, the level popup and the small wave icon, and registers the three
 * builders under their prefab paths. Small helpers make the repeated pieces: Deco for pictures
 * that ignore touches, IconButton for buttons without a label, TopCounter for the counters of the
 * top bar and PropButton for the popup's props. The two screens get their controlling component
 * last, after the children it works with. Views that depend on the game's state are all built up
 * front and share space, with the less usual ones switched off.
 */
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "scenes/templates/ActivityTemplates.h"
#include "scenes/templates/ScreenTemplates.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/GameConst.h"
#include "ui/RowLayout.h"
#include "ui/SkillCardBtnItem.h"
#include "ui/StartPanel.h"
#include "ui/StartPopups.h"

namespace scenes {

namespace {

using Kit = UITemplateKit;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kHudBarSprite = "Textures/UI/HudBar";
constexpr const char* kGoldSprite = "Textures/UI/IconGold";
constexpr const char* kEnergySprite = "Textures/UI/IconEnergy";
constexpr const char* kSettingsSprite = "Textures/UI/IconSettings";
constexpr const char* kShopSprite = "Textures/UI/IconShop";
constexpr const char* kCloseSprite = "Textures/UI/IconClose";
constexpr const char* kPlusSprite = "Textures/UI/IconPlus";
constexpr const char* kBadgeSprite = "Textures/UI/CountBadge";
constexpr const char* kTrackSprite = "Textures/UI/WaveTrack";
constexpr const char* kFillSprite = "Textures/UI/WaveFill";
constexpr const char* kCellSprite = "Textures/Board/CellBackground";
// The board props the level popup offers (rocket, bomb, colour ball).
constexpr int kBoardProps[] = {1, 2, 3};

std::string UIPath(const char* path) {
    return std::string("Prefabs/UI/") + path;
}

// With touches off, a tap on the decoration reaches the button or panel beneath it.
engine::Image* Deco(const std::string& name, GameObject& parent, const char* sprite, Vector2 pos,
                    Vector2 size) {
    engine::Image* image = Kit::Picture(name, parent, sprite, pos, size, false);
    image->raycastTarget = false;
    return image;
}

// Unlike the kit's buttons this one has no "Text" child, so code that looks for such a label must
// not be pointed at it. The picture is not sliced either; a caller that stretches it has to set
// the type itself.
engine::Button* IconButton(const std::string& name, GameObject& parent, const char* sprite,
                           Vector2 pos, Vector2 size) {
    engine::Image* image = Kit::Picture(name, parent, sprite, pos, size, false);
    return image->gameObject()->AddComponent<engine::Button>();
}

// An icon with a number pill: the pill is the button (energy: "engry/Button").
void TopCounter(GameObject& up, const char* name, const char* icon, float x, const char* textPath,
                bool numberIsButton) {
    // The Button component sits on the whole group in both variants. numberIsButton only decides
    // where the label hangs: with it the label is "engry/Button/Text", stretched over a
    // transparent child, and without it the label is "gold/goldTxt", directly on the group.
    // textPath is just the name given to the label object.
    engine::Button* group = IconButton(name, up, kBadgeSprite, {x, 0}, {300, 110});
    // The pill is 300 by 110, so slicing keeps its ends from being stretched with the middle.
    group->gameObject()->GetComponent<engine::Image>()->type = engine::ImageType::Sliced;
    // Reaches from -185 to -75, so it overhangs the pill's left edge at -150 by 35 units. The gaps
    // in the top bar have to allow for that.
    Deco("icon", *group->gameObject(), icon, {-130, 0}, {110, 110});
    GameObject* holder = group->gameObject();
    if (numberIsButton) {
        engine::Image* pill = Kit::Picture("Button", *holder, nullptr, {20, 0}, {200, 100}, false);
        pill->color = {1, 1, 1, 0};
        holder = pill->gameObject();
        Kit::Label(textPath, *holder, Kit::kBodySize, Kit::kLightText, true);
    } else {
        Kit::LabelAt(textPath, *holder, {20, 0}, {200, 100}, Kit::kBodySize, Kit::kLightText, true);
    }
}

void BuildStartPanel(GameObject& root) {
    Kit::Stretch(root);
    GameObject* bg = Kit::FullRect("bg", root);
    bg->AddComponent<engine::Image>()->sprite = Kit::kScreenBackgroundSprite;
    Kit::TitleRibbon("title", root, {0, 420}, {980, 240});
    Kit::PrimaryButton("StartBtn", root, {0, -420}, {640, 200});

    // The top bar: energy with its cooldown under it, gold, settings and shop.
    engine::Image* up = Kit::Picture("up", root, kHudBarSprite, {0, 850}, {1080, 220}, true);
    TopCounter(*up->gameObject(), "engry", kEnergySprite, -330, "Text", true);
    // Hung on the counter and not on the bar, so it follows the counter when that moves.
    // TopCounter must have built "engry" first, since the result of Find is not checked. The text
    // runs from -55, the pill's lower edge, to -105, still within the bar's 110.
    Kit::LabelAt("TimeCDTxt", *up->gameObject()->transform()->Find("engry")->gameObject(),
                 {20, -80}, {260, 50}, Kit::kCaptionSize, Kit::kLightText, false);
    TopCounter(*up->gameObject(), "gold", kGoldSprite, 30, "goldTxt", false);
    IconButton("setBtn", *up->gameObject(), kSettingsSprite, {300, 0}, {120, 120});
    IconButton("shop", *up->gameObject(), kShopSprite, {440, 0}, {120, 120});

    // The debug level field, hidden unless the developer option is on.
    GameObject* test = Kit::Rect("test", root, {0, -700}, {700, 120});
    engine::Image* fieldBack =
        Kit::Picture("InputField", *test, Kit::kPanelSprite, {-130, 0}, {400, 110}, true);
    auto* field = fieldBack->gameObject()->AddComponent<engine::InputField>();
    // The input field draws what is typed through this label, so it has to be assigned here.
    field->textComponent =
        Kit::Label("Text", *fieldBack->gameObject(), Kit::kBodySize, Kit::kPanelText, false);
    Kit::SecondaryButton("Button", *test, {220, 0}, {240, 110});
    // A fixed word, written straight into the label, because the kit leaves its labels empty.
    test->transform()->Find("Button/Text")->gameObject()->GetComponent<engine::Text>()->text = "Go";
    // After the last level: every level won, and the hardest ones to play again. It
    // stands between the activity column on the left and the boosts on the right.
    engine::Image* allWon =
        Kit::Picture("allWon", root, Kit::kPanelSprite, {0, 10}, {590, 500}, true);
    GameObject* done = allWon->gameObject();
    Kit::LabelAt("Text", *done, {0, 150}, {550, 110}, Kit::kTitleSize, Kit::kPanelText, true);
    Kit::LabelAt("Caption", *done, {0, 40}, {550, 70}, Kit::kBodySize, Kit::kPanelText, true);
    // Names count from 1 while positions count from 0: Replay1 is at -185, Replay2 at 0 and
    // Replay3 at 185. That centres a row of three within the 590 wide panel; a fourth button would
    // land at 370, outside it.
    for (int i = 0; i < StartPanel::kReplayCount; ++i) {
        engine::Button* replay = Kit::SecondaryButton("Replay" + std::to_string(i + 1), *done,
                                                      {-185.0f + 185.0f * i, -110}, {170, 130});
        // The kit's title size is too large for a button of 170 by 130, hence the caption size.
        if (auto* t = replay->transform()->Find("Text"))
            t->gameObject()->GetComponent<engine::Text>()->fontSize = Kit::kCaptionSize;
    }
    // Starts hidden, because it covers the middle of the screen.
    done->SetActive(false);
    BuildActivityColumn(root);
    root.AddComponent<StartPanel>();
}

// Here the root is the icon itself, with a fixed size and no stretching. The 110 by 110 matches
// the "WaveImage" slot in the popup's wave strip, so change both together.
void BuildWaveImage(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({110, 110});
    auto* image = root.AddComponent<engine::Image>();
    image->sprite = "Textures/UI/icon_xiaoguai1";
    image->raycastTarget = false;
}

// One prop button: its icon is the button, a count badge, a state sign (plus or
// tick) and a selection frame.
void PropButton(GameObject& row, int propId, float x) {
    // The layers shrink inwards: frame 220, cell 196, icon 170, which leaves rims of 12 and 13
    // units. Only the icon is meant to take the tap, so touches are off on the layers around it.
    GameObject* item = Kit::Rect("prop" + std::to_string(propId), row, {x, 0}, {220, 220});
    engine::Image* select =
        Kit::Picture("SelectImage", *item, Kit::kPrimaryButtonSprite, {0, 0}, {220, 220}, true);
    select->raycastTarget = false;
    engine::Image* cell = Kit::Picture("cell", *item, kCellSprite, {0, 0}, {196, 196}, false);
    cell->raycastTarget = false;
    engine::Image* icon =
        Kit::Picture("IconBtn", *item, ("Textures/props/" + std::to_string(propId)).c_str(), {0, 0},
                     {170, 170}, false);
    icon->gameObject()->AddComponent<engine::Button>();
    engine::Image* badge = Deco("badge", *item, kBadgeSprite, {70, -70}, {90, 70});
    badge->type = engine::ImageType::Sliced;
    Kit::LabelAt("SkillNumTxt", *item, {70, -70}, {90, 70}, Kit::kCaptionSize, Kit::kLightText,
                 true);
    // Shares its centre with the count badge and its number, so it covers them while it is shown.
    Deco("StateImg", *item, kPlusSprite, {70, -70}, {76, 76});
    // The id picks the picture above and tells the component which prop it stands for; both must
    // come from the same value.
    item->AddComponent<SkillCardBtnItem>()->propID = propId;
}

void BuildStartPopups(GameObject& root) {
    GameObject* bg = Kit::PopupFrame(root, {920, 1120});
    // The level text sits on the ribbon, in place of the ribbon's own label.
    Kit::Outline(*Kit::LabelAt("LevelText", *bg, {0, 574}, {600, 90}, Kit::kTitleSize,
                               Kit::kLightText, true));
    if (auto* t = bg->transform()->Find("title/Text")) t->gameObject()->SetActive(false);
    IconButton("CloseBtn", *bg, kCloseSprite, {410, 520}, {110, 110});

    engine::Image* centre =
        Kit::Picture("centrebg", *bg, Kit::kPanelSprite, {0, 40}, {820, 760}, true);
    centre->color = {0.93f, 0.87f, 0.76f, 1};
    GameObject* c = centre->gameObject();
    Kit::LabelAt("wavesCaption", *c, {0, 320}, {760, 60}, Kit::kBodySize, Kit::kPanelText, true);
    engine::Image* waves = Kit::Picture("WaveShow", *c, kTrackSprite, {0, 200}, {760, 140}, true);
    // Replaces the sliced type that Picture has just set. With alpha 0 the strip itself is
    // invisible and serves as the container that RowLayout arranges.
    waves->type = engine::ImageType::Filled;
    waves->fillMethod = engine::FillMethod::Horizontal;
    waves->fillOrigin = engine::FillOrigin::Left;
    waves->fillAmount = 1;
    waves->color = {1, 1, 1, 0};
    auto* row = waves->gameObject()->AddComponent<RowLayout>();
    row->spacing = 124;
    row->padding = 70;
    row->fitWidth = true;
    row->centre = true;
    Kit::Rect("WaveImage", *waves->gameObject(), {0, 0}, {110, 110});
    Kit::LabelAt("propsCaption", *c, {0, 40}, {760, 60}, Kit::kBodySize, Kit::kPanelText, true);
    GameObject* props = Kit::Rect("props", *c, {0, -130}, {760, 240});
    // Centres at -250, 0 and 250; frames of 220 leave gaps of 30 and take up 720 of the row's 760
    // units.
    float x = -250;
    for (int id : kBoardProps) {
        PropButton(*props, id, x);
        x += 250;
    }
    // The failure view's wave progress.
    engine::Image* track = Kit::Picture("progress", *c, kTrackSprite, {0, -80}, {700, 90}, true);
    // Exactly as large as the track, so a fill amount of 0.5 covers 350 of the 700 units, counted
    // from the left. The filled type is set afterwards because Picture only chooses between simple
    // and sliced.
    engine::Image* fill =
        Kit::Picture("fill", *track->gameObject(), kFillSprite, {0, 0}, {700, 90}, false);
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::FillOrigin::Left;
    // The wave reached, under the bar.
    Kit::LabelAt("Text", *track->gameObject(), {0, -100}, {700, 70}, Kit::kBodySize,
                 Kit::kPanelText, true);
    // The track lies over the props row (-125 to -35 against -250 to -10), so the two would
    // overlap if both were active.
    track->gameObject()->SetActive(false);

    Kit::PrimaryButton("StartBtn", *bg, {0, -440}, {520, 170});
    // Same place and size as StartBtn, so just one of the two should be active at a time.
    Kit::PrimaryButton("reStartBtn", *bg, {0, -440}, {520, 170})->gameObject()->SetActive(false);
    // Shown after a start without energy: why nothing happened, and the way to the shop.
    engine::Image* warn =
        Kit::Picture("noEngry", *bg, Kit::kPanelSprite, {0, -300}, {820, 110}, true);
    warn->color = {1, 0.86f, 0.86f, 1};
    Deco("icon", *warn->gameObject(), kEnergySprite, {-360, 0}, {80, 80});
    Kit::LabelAt("Text", *warn->gameObject(), {-90, 0}, {440, 100}, Kit::kCaptionSize,
                 {0.55f, 0.1f, 0.1f, 1}, true);
    Kit::SecondaryButton("Button", *warn->gameObject(), {270, 0}, {260, 90});
    if (auto* t = warn->transform()->Find("Button/Text"))
        t->gameObject()->GetComponent<engine::Text>()->fontSize = Kit::kCaptionSize;
    warn->gameObject()->SetActive(false);
    root.AddComponent<StartPopups>();
}

}  // namespace

// The wave icon has a path of its own because the popup's tree holds only an empty slot for it.
void RegisterStartTemplates() {
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_StartPanel), BuildStartPanel);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_StartPopups), BuildStartPopups);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_StartPopups_WaveImage),
                                        BuildWaveImage);
}

}  // namespace scenes
