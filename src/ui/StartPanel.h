#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class InputField;
class Text;
class Transform;
}  // namespace engine

// The start screen: the game's title; the top bar "up" with the energy (its count,
// or "+" when empty, and the live cooldown under it), the gold, the settings and
// the shop buttons; and the start button labelled with the level the next start
// plays, which opens the level popup. The debug level field shows only when the
// developer option is on (`showDebugLevel`, set from "--dev"). Once the last level
// is won, the panel "allWon" says so and offers the hardest levels to play again.
class StartPanel : public ViewBase {
public:
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Transform> upTr;
    engine::Ref<engine::Button> buyEngryBtn;
    engine::Ref<engine::Text> engryCdTxt;
    engine::Ref<engine::Text> residueEngryTxt;
    engine::Ref<engine::Button> storeBtn;
    engine::Ref<engine::Text> goldTxt;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> shopBtn;
    engine::Ref<engine::Button> btn_testLevel;
    engine::Ref<engine::InputField> inputField_test;
    engine::Ref<engine::Transform> allWonTr;
    engine::Ref<engine::Text> allWonTxt;
    engine::Ref<engine::Text> replayCaptionTxt;
    static constexpr int kReplayCount = 3;
    std::array<engine::Ref<engine::Button>, kReplayCount> replayBtns;
    std::array<engine::Ref<engine::Text>, kReplayCount> replayTxts;

    // The developer option that shows the debug level field.
    static inline bool showDebugLevel = false;

    static constexpr const char* kStartButtonPath = "StartBtn";
    static constexpr const char* kLevelTextPath = "StartBtn/Text";
    static constexpr const char* kTitlePath = "title/Text";
    // Language texts: the start button ("d%" is the level number), the title, a full
    // energy meter.
    static constexpr int kLevelTextId = 1;
    static constexpr int kTitleTextId = 62;
    static constexpr int kFullTextId = 3;
    // Every level won ("d%" is the number of levels), and the caption of the replay row.
    static constexpr int kAllWonTextId = 700;
    static constexpr int kReplayTextId = 701;
    // The energy meter's tint while it blinks after a start without energy.
    static constexpr float kNoEngrySeconds = 1.2f;

    void InitView() override;
    void RefreshView() override;
    void Start() override;
    void Update() override;
    void updateLanguage(const std::string& data) override;

    void StartBtnOnClick();
    // Plays `level` again: it becomes the current level and the level popup opens.
    void ReplayOnClick(int level);

    // True once the highest level passed is the last level there is.
    static bool IsEveryLevelWon();
    // The `count` hardest levels: highest difficulty first, the later level first
    // among equals.
    static std::vector<int> HardestLevels(int count);
    const std::vector<int>& replayLevels() const { return replayLevels_; }
    // After a start without energy: the energy meter flashes so the player sees why.
    void ShowNoEngry();
    float noEngryLeft() const { return noEngryLeft_; }

private:
    void ShowLevel();
    void ShowAllWon();
    void TestLevelOnClick();
    float noEngryLeft_ = 0;
    std::vector<int> replayLevels_;
};
