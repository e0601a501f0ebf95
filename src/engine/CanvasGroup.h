#pragma once

#include "Component.h"
#include "Visual.h"

namespace engine {

// Fades and locks a UI subtree. Nested groups multiply their alphas and combine
// their flags, unless a group ignores its parents. interactable false makes the
// controls below it ignore input (they still block the pointer); blocksRaycasts
// false lets the pointer pass through everything below it.
class CanvasGroup : public Component, public detail::Visual {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    CanvasGroup();
    detail::VisualKind visualKind() const final { return detail::VisualKind::CanvasGroup; }
};

}  // namespace engine
