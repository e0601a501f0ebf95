/*
 * Builds the object trees of the activity screens in code and registers four of them as templates
 * under "Prefabs/UI/". The column is not a template: BuildActivityColumn hangs it straight on the
 * start panel it is given. ShortItem serves both the quest card in that column and the separate
 * boost template. The builders only lay out and name objects; the popups, the awarded prop and the
 * column each get a component added last, when their named children already exist.
 */
#include "scenes/templates/ActivityTemplates.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "scenes/templates/HomeWidgets.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/ActivityPanel.h"
#include "ui/ActivityPopups.h"
#include "ui/GameConst.h"
#include "ui/LanguageBase.h"
#include "ui/RowLayout.h"

namespace scenes {

namespace {

using Kit = UITemplateKit;
using engine::GameObject;

constexpr const char* kStageIcon = "Textures/UI/IconStage";
constexpr const char* kStreakIcon = "Textures/UI/IconStreak";
constexpr const char* kQuestIcon = "Textures/UI/IconQuest";
constexpr const char* kBuffIcon = "Textures/UI/IconBuff";
constexpr const char* kTrackSprite = "Textures/UI/LoadingBarBack";
constexpr const char* kFillSprite = "Textures/UI/LoadingBarFill";
constexpr const char* kCardSprite = "Textures/UI/Panel";
// Item size in the column.
constexpr float kItemW = 220;
constexpr float kItemH = 190;
// Measured centre to centre, so cards 190 high stand 20 pixels apart; a kItemH above 210 would
// make neighbours overlap.
constexpr float kItemStep = 210;
// The column's centre from the screen's left edge, and the boosts' column mirrored
// at the right edge, clear of the title above and the start button between them.
constexpr float kColumnX = 118;
constexpr float kColumnY = -60;
// Language text of the reward popup's gold row caption.
constexpr int kGoldId = 6;

// The prefix already ends in a slash, so `path` must not begin with one, or the key would hold two
// in a row.
std::string UIPath(const char* path) {
    return std::string("Prefabs/UI/") + path;
}

// `fontSize` is also the upper limit of the best fit: a long translation shrinks to stay in
// `size`, down to 18 at the smallest. Pass 18 or more, or the limits cross.
engine::Text* Caption(const std::string& name, GameObject& parent, engine::Vector2 pos,
                      engine::Vector2 size, int fontSize) {
    engine::Text* text = Kit::LabelAt(name, parent, pos, size, fontSize, Kit::kPanelText, true);
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 18;
    text->resizeTextMaxSize = fontSize;
    return text;
}

// A stage or win-streak item: icon, title, bar with its text, the dot.
GameObject* LongItem(GameObject& parent, const char* name, const char* icon, float y) {
    // Offsets run from the card's centre, whose edges lie at -95 and 95. The icon spans -14 to 82,
    // the title -56 to -12 and the bar -89 to -55, so there is almost no spare height: enlarging
    // one part means moving the others.
    engine::Image* card = Kit::Picture(name, parent, kCardSprite, {0, y}, {kItemW, kItemH}, true);
    GameObject& c = *card->gameObject();
    c.AddComponent<engine::Button>();
    HomeWidgets::Icon("icon", c, icon, {0, 34}, {96, 96});
    GameObject* title = Kit::Rect("titile", c, {0, -34}, {kItemW - 20, 44});
    Caption("Text", *title, {0, 0}, {kItemW - 20, 44}, Kit::kCaptionSize);
    engine::Image* track =
        Kit::Picture("Slider", c, kTrackSprite, {0, -72}, {kItemW - 30, 34}, false);
    track->raycastTarget = false;
    engine::Image* fill =
        Kit::Picture("fill", *track->gameObject(), kFillSprite, {0, 0}, {kItemW - 42, 24}, false);
    // Filled mode is what makes fillAmount count: the sprite is drawn from the left for that share
    // of its width, so 0 is an empty bar and 0.5 covers half of the 178 pixels.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::FillOrigin::Left;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    engine::Text* barText = Kit::LabelAt("Text", *fill->gameObject(), {0, 0}, {kItemW - 42, 34}, 24,
                                         Kit::kLightText, true);
    Kit::Outline(*barText);
    barText->resizeTextForBestFit = true;
    barText->resizeTextMinSize = 16;
    barText->resizeTextMaxSize = 24;
    // The centre lands at (92, 77), so the 48 pixel dot sticks out 6 pixels past the card's top
    // and right edges.
    engine::Image* dot = HomeWidgets::Icon("dian", c, HomeWidgets::kDotSprite,
                                           {kItemW / 2 - 18, kItemH / 2 - 18}, {48, 48});
    dot->gameObject()->SetActive(false);
    return &c;
}

// A quest or boost item: "bg" with the title "bg/title" and the time "bg/timebg/Text".
void ShortItem(GameObject& root, const char* icon) {
    root.AddComponent<engine::Button>();
    engine::Image* bg = Kit::Picture("bg", root, kCardSprite, {0, 0}, {kItemW, kItemH}, true);
    bg->raycastTarget = false;
    // The card picture stays even when the item clears its own sprite for a boost.
    HomeWidgets::Icon("pic", root, icon, {0, 34}, {96, 96});
    engine::Text* title =
        Caption("title", *bg->gameObject(), {0, -28}, {kItemW - 20, 44}, Kit::kCaptionSize);
    (void)title;
    engine::Image* timebg = Kit::Picture("timebg", *bg->gameObject(), Kit::kSecondaryButtonSprite,
                                         {0, -70}, {kItemW - 40, 44}, true);
    timebg->raycastTarget = false;
    engine::Text* time = Kit::Label("Text", *timebg->gameObject(), 26, Kit::kLightText, true);
    Kit::Outline(*time);
    time->resizeTextForBestFit = true;
    time->resizeTextMinSize = 16;
    time->resizeTextMaxSize = 26;
}

// The root gets its RectTransform and card size here, because ShortItem sizes only the children.
// The quest card gets the same size from Kit::Rect instead.
void BuildBuffItem(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({kItemW, kItemH});
    ShortItem(root, kBuffIcon);
}

void BuildActivityPopups(GameObject& root) {
    constexpr float w = 880, h = 1000;
    GameObject* bg = Kit::PopupFrame(root, {w, h});
    // Works out to (400, 520): the button's centre sits 20 pixels above the frame's top edge and
    // 40 inside its right one.
    HomeWidgets::CloseButton(*bg, {w / 2 - 40, h / 2 + 20}, "CloseBtn");
    engine::Image* centre = Kit::Picture("centrebg", *bg, nullptr, {0, 200}, {360, 300}, false);
    // Zero alpha hides this picture, which has no sprite and would otherwise show as a plain white
    // block. It stays as the parent that places the icon and the time box.
    centre->color = {1, 1, 1, 0};
    HomeWidgets::Icon("pic", *centre->gameObject(), kQuestIcon, {0, 30}, {200, 200});
    engine::Image* timeBox = Kit::Picture("Image", *centre->gameObject(),
                                          Kit::kSecondaryButtonSprite, {0, -120}, {420, 70}, true);
    timeBox->raycastTarget = false;
    engine::Text* t =
        Kit::Label("Text", *timeBox->gameObject(), Kit::kCaptionSize, Kit::kLightText, true);
    Kit::Outline(*t);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 20;
    t->resizeTextMaxSize = Kit::kCaptionSize;
    // A second object named "Image", told apart from the time box only by its parent: this one is
    // directly under the frame, the other under "centrebg". A lookup by path has to include the
    // parent.
    GameObject* desBox = Kit::Rect("Image", *bg, {0, -130}, {760, 260});
    HomeWidgets::BodyText("desText", *desBox, {0, 0}, {760, 260});
    Kit::PrimaryButton("nextButton", *bg, {0, -380}, {460, 160});
    root.AddComponent<ActivityPopups>();
}

void BuildActivityGetPopups(GameObject& root) {
    constexpr float w = 880, h = 900;
    // The ribbon is named "tiitle" here.
    GameObject* bg = Kit::PopupFrame(root, {w, h});
    // Relies on PopupFrame having made a direct child "title", since the result of Find is used
    // unchecked. After this line the ribbon can be found only under the new name.
    bg->transform()->Find("title")->gameObject()->name = "tiitle";
    GameObject* get = Kit::Rect("get", *bg, {0, 0}, {w, h});
    HomeWidgets::Icon("gift", *get, "Textures/UI/Gift", {0, 100}, {300, 300});
    Kit::PrimaryButton("GetButton", *get, {0, -280}, {460, 160});
    // The popup has two stages of the same size on one frame: "get" with the gift is visible
    // first, while "close" with the gold and the awarded props is built complete but switched off
    // below.
    GameObject* close = Kit::Rect("close", *bg, {0, 0}, {w, h});
    GameObject* goldRow = Kit::Rect("gold", *close, {0, 190}, {600, 120});
    HomeWidgets::Icon("icon", *goldRow, HomeWidgets::kGoldIcon, {-90, 0}, {110, 110});
    // Left alignment keeps the amount beside the coin whatever its number of digits: the text box
    // starts at 70 - 110 = -40, next to the icon's right edge at -35.
    Kit::LabelAt("Text", *goldRow, {70, 0}, {220, 110}, Kit::kTitleSize, Kit::kPanelText, true)
        ->alignment = engine::TextAnchor::MiddleLeft;
    engine::Text* caption = Kit::LabelAt("caption", *goldRow, {0, 90}, {600, 60}, Kit::kCaptionSize,
                                         Kit::kPanelText, false);
    LocaliseText(caption, kGoldId);
    GameObject* row = Kit::Rect("awardCentre", *close, {0, -40}, {800, 220});
    auto* layout = row->AddComponent<RowLayout>();
    layout->spacing = 210;
    close->SetActive(false);
    // A child of the root, not of "close", so switching that group on does not reveal this button;
    // it has to be activated separately. It has the same offset and size as "GetButton".
    engine::Button* closeBtn = Kit::PrimaryButton("CloseButton", root, {0, -280}, {460, 160});
    closeBtn->gameObject()->SetActive(false);
    root.AddComponent<ActivityGetPopups>();
}

void BuildAwardPropItem(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({200, 220});
    // No sprite is set here because one template serves every prop; the picture depends on what
    // was awarded.
    HomeWidgets::Icon("icon", root, nullptr, {0, 20}, {170, 170});
    // The count sits low and to the right, over the icon's lower part: its box spans -40 to 120
    // across, 20 pixels past the item's right edge, and ends level with the bottom at -110.
    Kit::LabelAt("num", root, {40, -80}, {160, 60}, Kit::kBodySize, Kit::kPanelText, true);
    root.AddComponent<ActivityAwardPropItem>();
}

}  // namespace

GameObject* BuildActivityColumn(GameObject& startPanel) {
    GameObject* column = Kit::Rect("activity", startPanel, {0, 0}, {kItemW, 3 * kItemStep});
    auto* rt = column->GetComponent<engine::RectTransform>();
    // Both anchors are the same point, the middle of the left edge, so the column keeps its size
    // and its distance from that edge. With x = 118 and cards 220 wide, 8 pixels stay free on the
    // left.
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetAnchoredPosition({kColumnX, kColumnY});
    LongItem(*column, "Stage", kStageIcon, kItemStep);
    LongItem(*column, "winReward", kStreakIcon, 0);
    GameObject* quest = Kit::Rect("QuestReward", *column, {0, -kItemStep}, {kItemW, kItemH});
    ShortItem(*quest, kQuestIcon);
    // The offset counts from the column's centre, not from the screen: 1080 - 236 = 844, and 118 +
    // 844 = 962, which is 118 from the right edge of the 1080 wide design. It starts without
    // items.
    Kit::Rect("BuffShow", *column, {1080 - 2 * kColumnX, 0}, {kItemW, 3 * kItemStep});
    column->AddComponent<ActivityPanel>();
    return column;
}

void RegisterActivityTemplates() {
    // Only the builder functions are handed over here; nothing is built yet. The keys must match
    // the paths used for loading, which is why both parts come from UIPath and GameConst.
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_ActivityPopups),
                                        BuildActivityPopups);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_ActivityGetPopups),
                                        BuildActivityGetPopups);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_ActivityAwardPropItem),
                                        BuildAwardPropItem);
    engine::Resources::RegisterTemplate(UIPath(GameConst::PATH_UI_BuffPropShowItem), BuildBuffItem);
}

}  // namespace scenes
