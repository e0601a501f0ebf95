#pragma once

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The win popup: three stars come in one after the other, the level's score is
// paid as gold by next or close, or 1.3 times as much (rounded up) after a watched
// rewarded ad; then the start screen comes back. Every button acts once: the popup
// ignores presses once it has paid, and while its ad runs.
class WinPopups : public ViewBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Text> goldNumTxt;
    engine::Ref<engine::GameObject> star, star1, star2;
    int allScore = 0;

    static constexpr float kStarGap = 0.5f;
    // Each star's arrival (its drop and its ring of sparkles), on real time.
    static constexpr const char* kStarAnim = "effects_huodexing_1";
    // Language texts: title, next, the ad button, the reward caption.
    static constexpr int kTitleId = 30, kNextId = 31, kAdId = 32, kRewardId = 33;

    void InitView() override;
    void RefreshView() override;
    void updateLanguage(const std::string& data) override;

    void NextBtnOnclick();
    void CloseBtnOnclick();
    void AdBtnOnclick();

    bool adPending() const { return adPending_; }

private:
    engine::Coroutine StarSequence();
    bool closed_ = false;
    bool adPending_ = false;
};
