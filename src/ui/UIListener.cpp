/*
 * Forwards pointer events to optional callbacks and, from Update, repeats onClickContinue during a
 * hold. A press starts the hold and stores a copy of its event, drags refresh the copy, and
 * release or exit ends the hold.
 */
#include "ui/UIListener.h"

#include <utility>

#include "engine/AudioPlayer.h"

#include "engine/Time.h"

void UIListener::RegisterContinueEvent(Callback callback, float minTimer) {
    onClickContinue = std::move(callback);
    continueFlag = true;
    minContinueTimer = minTimer;
}

void UIListener::OnPointerDown(engine::PointerEventData& eventData) {
    if (onClickDown) onClickDown(&eventData);
    cacheContinuePE_Data = eventData;
    startContinueFlag = true;
    delayTimer = 0;
}

void UIListener::OnPointerUp(engine::PointerEventData& eventData) {
    // Runs before EndHold, so the callback still sees the hold flag and the stored event.
    if (onClickUp) onClickUp(&eventData);
    EndHold();
}

void UIListener::OnPointerClick(engine::PointerEventData& eventData) {
    if (!onClick) return;
    engine::AudioPlayer::PlaySound("ButtonPress");
    onClick(&eventData);
}

void UIListener::OnDrag(engine::PointerEventData& eventData) {
    if (onClickDrag) onClickDrag(&eventData);
    cacheContinuePE_Data = eventData;
}

void UIListener::OnPointerEnter(engine::PointerEventData& eventData) {
    if (onClickEnter) onClickEnter(&eventData);
}

void UIListener::OnPointerExit(engine::PointerEventData& eventData) {
    if (onClickExit) onClickExit(&eventData);
    EndHold();
}

void UIListener::EndHold() {
    startContinueFlag = false;
    cacheContinuePE_Data.reset();
    continueTimer = 0;
}

void UIListener::Update() {
    if (!startContinueFlag || !continueFlag) return;
    delayTimer += engine::Time::deltaTime;
    // With 0.25 s frames and minContinueTimer 0.5, delayTimer passes the delay on the third frame
    // at 0.75, and continueTimer reaches 0.5 on the fourth, which fires.
    if (delayTimer <= kContinueDelay) return;
    continueTimer += engine::Time::deltaTime;
    if (continueTimer >= minContinueTimer) {
        // Time beyond the interval is dropped, so a frame gives at most one repeat.
        continueTimer = 0;
        if (onClickContinue) {
            // The callback may release the pointer (and clear the stored event).
            std::optional<engine::PointerEventData> data = cacheContinuePE_Data;
            onClickContinue(data ? &*data : nullptr);
        }
    }
}
