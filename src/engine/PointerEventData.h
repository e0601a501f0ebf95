#pragma once

#include <vector>

#include "Math.h"
#include "Object.h"

namespace engine {

class GameObject;

// What the pointer hit: the top-most raycast target under it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    Vector3 worldPosition;  // the hit on the target's plane (screen pixels on an overlay canvas)
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// One pointer's state as handed to the UI handlers. Object references read as
// none once their object is gone, so a handler may keep a copy.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;                 // screen pixels, origin bottom-left
    Vector2 delta;                    // movement this frame
    Vector2 pressPosition;            // where the pointer went down
    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // the object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // objects that had an enter without an exit
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last press
    bool used = false;
    void Use() { used = true; }
};

// Components receive pointer events by implementing these. An event goes to the
// nearest object, from the hit object up its parents, that has a live component
// implementing the handler, and to every such component on that object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// Down and up on the same object (the one that took the press).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Enter and exit go to every object between the hit and the common parent of the
// old and new hits; a touch exits everything when it lifts.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
// The drag target is the nearest drag handler above the pressed object; dragging
// starts once the pointer has moved EventSystem::pixelDragThreshold pixels.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
// Selection follows presses: pressing a control selects it, pressing anything
// else deselects it (an input field ends its edit).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
