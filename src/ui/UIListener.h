#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/PointerEventData.h"

// Turns the pointer events of its object into callbacks, with a repeat while the
// pointer is held down (RegisterContinueEvent). Add it to any object that needs
// them; UIBase's OnClick… helpers do that.
class UIListener : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IDragHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    // The pointer event may be none (a repeat before any event was stored).
    using Callback = std::function<void(engine::PointerEventData*)>;

    // Seconds the pointer must be held before the repeats begin.
    static constexpr float kContinueDelay = 0.5f;

    Callback onClickDown;
    Callback onClickUp;
    Callback onClickDrag;
    Callback onClick;
    Callback onClickEnter;
    Callback onClickExit;
    Callback onClickContinue;

    bool startContinueFlag = false;  // held down now
    bool continueFlag = false;       // repeat enabled
    float continueTimer = 0;
    float delayTimer = 0;
    float minContinueTimer = 0;  // seconds between repeats
    std::optional<engine::PointerEventData> cacheContinuePE_Data;

    // Calls `callback` every `minContinueTimer` seconds while held, after the delay.
    void RegisterContinueEvent(Callback callback, float minContinueTimer);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void Update() override;

private:
    void EndHold();
};
