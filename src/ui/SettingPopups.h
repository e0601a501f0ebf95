#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Dropdown;
class Text;
class Transform;
}  // namespace engine

// The settings popup: music and sound switches and the language list, whose option
// index is the language id. A switch of language refills every shown text at once.
class SettingPopups : public ViewBase {
public:
    engine::Ref<engine::Transform> musicOnTr, soundOnTr, musicOffTr, soundOffTr;
    engine::Ref<engine::Button> musicOnBtn, soundOnBtn, musicOffBtn, soundOffBtn;
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Dropdown> dropdownItem;
    engine::Ref<engine::Text> titleTxt;

    // Language texts: the title and the option labels, one per language the table holds.
    static constexpr int kTitleTextId = 4;
    static constexpr int kChineseTextId = 51;
    static constexpr int kEnglishTextId = 52;

    void InitView() override;
    void OpenView() override;
    void RefreshView() override;
    void Start() override;
    void updateLanguage(const std::string& data) override;

    void changeLanguages(int index);
    void QuitOnClick();
    void SetMusic(bool on);
    void SetSound(bool on);
};
