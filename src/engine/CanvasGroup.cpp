/*
 * The constructor records the group as its own visual, so visual() returns it.
 */
#include "CanvasGroup.h"

namespace engine {

CanvasGroup::CanvasGroup() {
    SetVisual(this);
    detail::EnsureVisualModules();
}

}  // namespace engine
