#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The start screen: the game's title and a start button labelled with the level
// the next start plays. The button starts that level without props when the game
// manager allows a start (energy left): it loads the level scene behind the
// loading panel, starts the level once the scene is built, and closes this screen.
// Without energy it only logs "体力不够" and the screen stays.
class StartPanel : public ViewBase {
public:
    // The start button "StartBtn" and its label "StartBtn/Text".
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Text> LevelTxt;
    // The title "title/Text".
    engine::Ref<engine::Text> titleTxt;

    static constexpr const char* kStartButtonPath = "StartBtn";
    static constexpr const char* kLevelTextPath = "StartBtn/Text";
    static constexpr const char* kTitlePath = "title/Text";
    // Language texts: the start button ("d%" is the level number) and the title.
    static constexpr int kLevelTextId = 1;
    static constexpr int kTitleTextId = 62;

    void InitView() override;
    void RefreshView() override;
    void Start() override;
    void updateLanguage(const std::string& data) override;

    void StartBtnOnClick();

private:
    void ShowLevel();
};
