#pragma once

#include "engine/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class InputField;
class Transform;
}  // namespace engine

// The pause popup, opened with the game's time stopped: the music and sound
// switches (saved at once), continue, and home (no energy back). With the
// developer option on, a level field and its button "bg/test" restart the game in
// the level typed (a number that names no level is ignored).
class PausePopups : public ViewBase {
public:
    engine::Ref<engine::Transform> musicOnTr, soundOnTr, musicOffTr, soundOffTr;
    engine::Ref<engine::Button> musicOnBtn, soundOnBtn, musicOffBtn, soundOffBtn;
    engine::Ref<engine::Button> goOnBtn;
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::Button> changeLvBtn;
    engine::Ref<engine::InputField> levelInputField;

    // The developer option that shows the debug level controls ("--dev").
    static inline bool showDebugLevel = false;
    static constexpr const char* kDebugPath = "bg/test";
    static constexpr const char* kChangeLvPath = "bg/test/changeLvBtn";
    static constexpr const char* kLevelInputPath = "bg/test/InputField";

    // Language texts: title, continue, home, music, sound, on, off.
    static constexpr int kTitleId = 40, kGoOnId = 41, kHomeId = 42, kMusicId = 43, kSoundId = 44,
                         kOnId = 45, kOffId = 46;

    void InitView() override;
    void RefreshView() override;
    void updateLanguage(const std::string& data) override;

    void SetMusic(bool on);
    void SetSound(bool on);
    void GoOnBtnOnClick();
    void HomeBtnOnClick();
    // Plays the level typed in the debug field from its start, without props: true
    // when the field names a level with level data and the level scene loads.
    bool ChangeLvBtnOnClick();

private:
    bool done_ = false;
};
