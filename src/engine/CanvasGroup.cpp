/*
 * Constructing a group calls EnsureVisualModules; its settings are plain fields.
 */
#include "CanvasGroup.h"

namespace engine {

CanvasGroup::CanvasGroup() {
    detail::EnsureVisualModules();
}

}  // namespace engine
