#pragma once

#include <functional>
#include <string>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The panel in front of everything while a scene loads: a bar filled by the
// load's progress and a "loading" caption. Made by the screen manager at the first
// scene load and kept; it hides itself (deactivates) when the load is over.
// Everything it animates runs on real time, so a load started while the game is
// paused (a retry after a lost level) still runs to its end.
class LoadingPanel : public UIBase {
public:
    // The bar, drawn by its fill amount from 0 to 1.
    engine::Ref<engine::Image> img_Forward;
    // The caption (text 8 of the language table).
    engine::Ref<engine::Text> txt_Loading;
    // The last progress set.
    float curPrg = 0;
    // Runs once the panel has gone.
    std::function<void()> overCB;

    static constexpr const char* kBarPath = "bg/LoadingBar/Img_ForwardBar";
    static constexpr const char* kCaptionPath = "bg/Text";
    static constexpr int kCaptionTextId = 8;
    // Seconds the bar takes to reach a new progress.
    static constexpr float kBarSeconds = 0.3f;
    // After the start scene: seconds the full bar stays, then seconds of the slide.
    static constexpr float kShowMainWait = 1.0f;
    static constexpr float kSlideSeconds = 1.0f;
    // Local y the panel slides up to, off the top of the 1920-unit canvas.
    float slideOutLocalY = 2340;

    void Awake() override;
    void updateLanguage(const std::string& data) override;

    // Shows the panel with an empty bar at its home position.
    void openPanel();
    // curPrg = prg; the bar fills from where it is to prg.
    void setProgress(float prg);
    void setOverCB(std::function<void()> cb);
    // With showMainScene: wait, slide up, then run overCB and hide. Otherwise run
    // overCB and hide at once.
    void closePanel(bool showMainScene);

private:
    engine::Coroutine SlideAway();
    void Finish();

    engine::Tween barTween_;
    engine::Tween slideTween_;
    engine::CoroutineHandle closing_;
    int opens_ = 0;  // openPanel calls so far
};
