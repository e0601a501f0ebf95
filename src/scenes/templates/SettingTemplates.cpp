/*
 * Builds the settings popup in code and registers it under its "Prefabs/UI/" path. The panel holds
 * paired on and off switch rows for music and sound, a language row with flag and dropdown, and a
 * quit button. Fixed captions are tied to ids of the language table through LocaliseText and the
 * flag through LocaliseImage, so no wording is written here. SettingPopups is added last, once the
 * children it shares the panel with exist.
 */
#include "scenes/templates/SettingTemplates.h"

#include <string>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "scenes/templates/HomeWidgets.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/GameConst.h"
#include "ui/LanguageBase.h"
#include "ui/SettingPopups.h"

namespace scenes {

namespace {

using Kit = UITemplateKit;
using engine::GameObject;

constexpr float kWidth = 860;
constexpr float kHeight = 1040;
constexpr const char* kSwitchOn = "Textures/UI/SwitchOn";
constexpr const char* kSwitchOff = "Textures/UI/SwitchOff";
// Language texts of the fixed captions.
constexpr int kMusicId = 43;
constexpr int kSoundId = 44;
constexpr int kLanguageId = 50;
constexpr int kQuitId = 53;
// The current language's flag, a sprite named by the language table.
constexpr int kFlagId = 459;

// One switch group: the caption and the switch button "Button".
void SwitchGroup(GameObject& bg, const char* name, float y, bool on, int captionId) {
    // The on and off rows of a setting share one y and one caption id, so switching between them
    // changes only the button's picture.
    GameObject* group = Kit::Rect(name, bg, {0, y}, {700, 140});
    engine::Text* caption = Kit::LabelAt("caption", *group, {-150, 0}, {400, 100}, Kit::kBodySize,
                                         Kit::kPanelText, true);
    caption->alignment = engine::TextAnchor::MiddleLeft;
    LocaliseText(caption, captionId);
    engine::Image* sw =
        Kit::Picture("Button", *group, on ? kSwitchOn : kSwitchOff, {230, 0}, {200, 120}, false);
    // The switch picture is fitted inside the 200 by 120 box without being stretched.
    sw->preserveAspect = true;
    sw->gameObject()->AddComponent<engine::Button>();
}

void BuildSettingPopups(GameObject& root) {
    GameObject* bg = Kit::PopupFrame(root, {kWidth, kHeight});
    // Derived from the panel's size, so the button follows the top right corner: here (390, 540),
    // 20 units above the panel's upper edge.
    HomeWidgets::CloseButton(*bg, {kWidth / 2 - 40, kHeight / 2 + 20});
    SwitchGroup(*bg, "musicOn", 300, true, kMusicId);
    SwitchGroup(*bg, "musicOff", 300, false, kMusicId);
    SwitchGroup(*bg, "soundOn", 140, true, kSoundId);
    SwitchGroup(*bg, "soundOff", 140, false, kSoundId);

    // Uses the x and width of the switch captions, so the three rows line up on the left.
    engine::Text* caption = Kit::LabelAt("languageCaption", *bg, {-150, -20}, {400, 100},
                                         Kit::kBodySize, Kit::kPanelText, true);
    caption->alignment = engine::TextAnchor::MiddleLeft;
    LocaliseText(caption, kLanguageId);
    // Created without a sprite, because the picture depends on the language and comes through
    // kFlagId.
    engine::Image* flag = HomeWidgets::Icon("flag", *bg, nullptr, {260, -20}, {130, 130});
    LocaliseImage(flag, kFlagId);
    engine::Image* box =
        Kit::Picture("Dropdown", *bg, Kit::kSecondaryButtonSprite, {0, -130}, {700, 120}, true);
    auto* list = box->gameObject()->AddComponent<engine::Dropdown>();
    // The closed box shows the current choice in this label.
    list->captionText =
        Kit::Label("Label", *box->gameObject(), Kit::kBodySize, Kit::kLightText, true);
    Kit::Outline(*list->captionText.get());
    list->listSprite = Kit::kPanelSprite;
    // The open list lies on the panel sprite, so its items use the panel's text colour, while the
    // closed box has light outlined text on a button sprite.
    list->itemTextColor = Kit::kPanelText;
    list->itemFontSize = Kit::kBodySize;
    // The mark that says it opens a list.
    HomeWidgets::Icon("arrow", *box->gameObject(), "Textures/UI/DropArrow", {300, 0}, {64, 64});

    engine::Button* quit = Kit::PrimaryButton("quitBtn", *bg, {0, -380}, {440, 150});
    // Relies on PrimaryButton making a "Text" child with a Text component; neither lookup is
    // checked.
    LocaliseText(quit->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>(),
                 kQuitId);

    root.AddComponent<SettingPopups>();
}

}  // namespace

void RegisterSettingTemplates() {
    engine::Resources::RegisterTemplate(
        std::string("Prefabs/UI/") + GameConst::PATH_UI_SettingPopups, BuildSettingPopups);
}

}  // namespace scenes
