#pragma once

#include <optional>
#include <vector>

#include "Math.h"
#include "PointerEventData.h"

namespace engine {

class GameObject;

// The UI pointer event system, run in the engine's input phase (before Update).
// Each frame, for every pointer from Input, it finds the top-most raycast target
// under it (graphics with raycastTarget, in draw order: later cameras and
// overlay canvases on top, higher canvas sorting orders on top, later in the
// hierarchy on top; inactive objects, disabled canvases and canvas groups with
// blocksRaycasts false are skipped) and sends down, up, click, enter, exit and
// drag events to the handlers (see PointerEventData.h). A press and a release on
// the same object make a click, unless a drag of another object came between.
class EventSystem {
public:
    // Whether the pointer (0: mouse or first finger) is over a raycast target this
    // frame: over a control or any UI picture that catches the pointer.
    static bool IsPointerOverGameObject(int pointerId = 0);
    // Top-most target under a screen point, or none.
    static GameObject* Raycast(Vector2 screenPosition);
    // Every target under the point, top-most first.
    static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    // Screen point at the centre of an object's UI rectangle, as drawn; none when
    // it is not on an active canvas. For scripted clicks.
    static std::optional<Vector2> ScreenPointOf(GameObject* object);

    // The state of a pointer this frame; none for an unknown pointer.
    static const PointerEventData* GetPointerEventData(int pointerId);

    static inline float pixelDragThreshold = 10;
    static inline float doubleClickTime = 0.3f;
};

}  // namespace engine
