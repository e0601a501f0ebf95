#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LocalAdNetwork;

// The full-screen panel the desktop ad network shows an ad in: a countdown on real
// time (the game may be paused behind it) and a close button. Running out the
// countdown is a watched ad; closing before is a closed one.
class AdPanel : public engine::Component {
public:
    LocalAdNetwork* network = nullptr;
    engine::Ref<engine::Text> countdownTxt;  // "bg/countdown"
    engine::Ref<engine::Button> closeBtn;    // "bg/CloseBtn"
    engine::Ref<engine::Image> progress;     // "bg/bar/fill"

    static constexpr const char* kCountdownPath = "bg/countdown";
    static constexpr const char* kCloseButtonPath = "bg/CloseBtn";
    static constexpr const char* kProgressPath = "bg/bar/fill";

    // Language texts: the title and the caption under the countdown.
    static constexpr int kTitleId = 602, kCaptionId = 603;

    void Awake() override;
    void Update() override;
    void Begin(float seconds);
    float left() const { return left_; }

private:
    void End(bool completed);
    void Show();
    void FillTexts();

    float length_ = 0;
    float left_ = 0;
    bool running_ = false;
};
