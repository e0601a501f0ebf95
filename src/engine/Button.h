#pragma once

#include "Event.h"
#include "Selectable.h"

namespace engine {

// A push button: onClick runs when a press and a release land on it while it is
// active and interactable. To swap its action use onClick.ReplaceListeners(fn).
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
