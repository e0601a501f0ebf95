/*
 * Turns each frame's pointer states into enter, exit, press, click, drag and drop calls on scene
 * objects. ProcessInput first drops the tracks of pointers that have gone, then rebuilds a sorted
 * list of raycast targets, raycasts each pointer against it and sends the result through the
 * hover, press, drag or release step. What has to last between frames, such as the pressed object
 * and the hover chain, sits in one track per pointer id. The public EventSystem functions read or
 * drive the same single module, so a raycast from a handler can share the list built for the
 * frame.
 */
#include "EventSystem.h"

#include <algorithm>

#include "Camera.h"
#include "Canvas.h"
#include "Engine.h"
#include "GameObject.h"
#include "Graphic.h"
#include "Input.h"
#include "RectTransform.h"
#include "SceneCollector.h"
#include "Time.h"
#include "Transform.h"

namespace engine {

namespace {

// Snapshot of one raycastable element. Hit tests go through toScreen, toWorld serves to report the
// world position of a hit, and key decides which of two overlapping elements wins.
struct Target {
    GameObject* object;
    Matrix4x4 toScreen;
    Matrix4x4 toWorld;
    Rect rect;
    detail::SortKey key;
};

// State of one pointer for as long as its id stays in the input list. over holds the result of the
// latest raycast.
struct Track {
    PointerEventData data;
    bool over = false;
};

GameObject* Parent(GameObject* g) {
    Transform* p = g->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// dynamic_cast matches any component class that implements H. Disabled components do not count, so
// the search in GetEventHandler climbs past them.
template <class H>
bool HasHandler(GameObject* go) {
    for (const auto& c : go->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

// Finds who would take an event without sending it, starting at go itself. Null go gives null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = Parent(g)) {
        if (HasHandler<H>(g)) return g;
    }
    return nullptr;
}

// Calls every live handler on the object; false when it has none.
template <class H, class F>
bool Execute(GameObject* go, PointerEventData* data, F&& call) {
    // An inactive object reports false, so ExecuteHierarchy goes on to its parent.
    if (!go || !go->activeInHierarchy()) return false;
    // A handler may destroy its own object or change its components. The Ref ends the loop once
    // the object is gone, and indexing with a fresh size() avoids iterators that such a change
    // would invalidate.
    Ref<GameObject> alive(go);
    bool any = false;
    for (std::size_t i = 0; alive && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) {
            // Reset per handler, so a mark left by one is not seen by the next.
            if (data) data->used = false;
            call(h);
            any = true;
        }
    }
    return any;
}

// Sends to the nearest object up the hierarchy that handles it; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData* data, F&& call) {
    for (GameObject* g = go; g; g = Parent(g)) {
        if (Execute<H>(g, data, call)) return g;
    }
    return nullptr;
}

// The outer loop climbs from a, so the first match is the deepest shared ancestor, possibly a or b
// itself. Null when the two share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = Parent(x)) {
        for (GameObject* y = b; y; y = Parent(y)) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

class EventSystemModule final : public EngineModule {
public:
    void ProcessInput() override;
    // targets holds raw object pointers, so it has to go together with the objects the reset
    // frees.
    void OnReset() override {
        tracks.clear();
        selected.reset();
        targets.clear();
    }

    void PrepareTargets();
    RaycastResult RaycastTop(Vector2 p);
    void RaycastAll(Vector2 p, std::vector<RaycastResult>& out);
    void SetSelected(GameObject* go);
    // The reference holds only until a track is added or erased, because tracks is a vector.
    Track& GetTrack(int id);
    Track* FindTrack(int id);

    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
    void ProcessPress(PointerEventData& d, GameObject* hit);
    void ProcessRelease(PointerEventData& d, GameObject* hit, bool canceled);
    void ProcessDrag(PointerEventData& d);

    detail::SceneCollector collector;
    std::vector<Camera*> cameras;
    std::vector<Target> targets;
    std::vector<std::pair<int, Track>> tracks;
    std::vector<Input::PointerState> frame;
    Ref<GameObject> selected;
    // True while pointers are being dispatched. Raycasts made by handlers then reuse targets
    // instead of rebuilding the list that the loop is working with.
    bool processing = false;
};

EventSystemModule& Module() {
    static EventSystemModule module;
    return module;
}

RaycastResult MakeResult(const Target& t, Vector2 screen, Vector2 local) {
    RaycastResult r;
    r.gameObject = t.object;
    r.screenPosition = screen;
    // The hit lies in the element's own plane, hence z 0.
    r.worldPosition = t.toWorld.MultiplyPoint({local.x, local.y, 0});
    r.sortingLayer = t.key.layer;
    r.sortingOrder = t.key.order;
    return r;
}

void EventSystemModule::PrepareTargets() {
    collector.Collect(false);
    Camera::SortedByDepth(cameras);
    targets.clear();
    // One above the last camera index, so overlay canvases win over camera ones. With two cameras,
    // these rank 0 and 1 and overlays rank 2.
    const int overlayRank = static_cast<int>(cameras.size());
    auto rankOf = [&](const Camera* cam) {
        auto it = std::find(cameras.begin(), cameras.end(), cam);
        return it == cameras.end() ? -1 : static_cast<int>(it - cameras.begin());
    };
    for (const auto& e : collector.ui) {
        if (!e.blocksRaycasts || !e.graphic->raycastTarget) continue;
        const auto& b = collector.batches[static_cast<std::size_t>(e.batch)];
        Camera* cam = nullptr;
        int rank = overlayRank;
        if (b.mode == RenderMode::ScreenSpaceCamera) {
            cam = b.camera;
        } else if (b.mode == RenderMode::WorldSpace) {
            cam = b.canvas->renderCamera();
            if (!cam) cam = Camera::main();
            // Without a camera a world-space element has no screen position to test.
            if (!cam) continue;
        }
        if (cam) {
            rank = rankOf(cam);
            // A camera that is not in the sorted list makes its elements unhittable.
            if (rank < 0) continue;
        }
        // Without a camera, canvas coordinates are already screen pixels, so the element's matrix
        // serves both directions. The key compares camera rank first, then sorting layer and
        // order, then place in the hierarchy.
        Target t{e.object,
                 cam ? cam->worldToScreenMatrix() * e.matrix : e.matrix,
                 e.matrix,
                 e.rect,
                 {rank, b.sortingLayer, b.sortingOrder, b.hierarchy, e.hierarchy, e.sub}};
        targets.push_back(t);
    }
    // Ascending order puts the topmost element last, which is why both raycasts walk the list
    // backwards.
    std::sort(targets.begin(), targets.end(),
              [](const Target& a, const Target& b) { return a.key < b.key; });
}

RaycastResult EventSystemModule::RaycastTop(Vector2 p) {
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        Vector2 local;
        if (detail::ScreenToLocal(it->toScreen, p, local) && it->rect.Contains(local)) {
            return MakeResult(*it, p, local);
        }
    }
    return {};
}

void EventSystemModule::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) {
    out.clear();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        Vector2 local;
        if (detail::ScreenToLocal(it->toScreen, p, local) && it->rect.Contains(local)) {
            out.push_back(MakeResult(*it, p, local));
        }
    }
}

Track* EventSystemModule::FindTrack(int id) {
    for (auto& [tid, t] : tracks) {
        if (tid == id) return &t;
    }
    return nullptr;
}

Track& EventSystemModule::GetTrack(int id) {
    if (Track* t = FindTrack(id)) return *t;
    tracks.emplace_back(id, Track{});
    tracks.back().second.data.pointerId = id;
    return tracks.back().second;
}

// Stores the new selection before any callback, so OnDeselect already sees it as current.
// Selecting the same object again sends nothing.
void EventSystemModule::SetSelected(GameObject* go) {
    GameObject* old = selected.get();
    if (old == go) return;
    selected = go;
    if (old) Execute<IDeselectHandler>(old, nullptr, [](IDeselectHandler* h) { h->OnDeselect(); });
    if (go) Execute<ISelectHandler>(go, nullptr, [](ISelectHandler* h) { h->OnSelect(); });
}

void EventSystemModule::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    GameObject* old = d.pointerEnter.get();
    // A null newEnter goes on even when old is null, since hovered may still list parents of an
    // object that was freed.
    if (newEnter && old == newEnter) return;
    if (!newEnter || !old) {
        // Leave everything still hovered (all of it, or what is left of a chain
        // whose hit object has gone).
        std::vector<Ref<GameObject>> hovered;
        // Swapped out first, so exit handlers find the chain already empty.
        hovered.swap(d.hovered);
        for (auto& r : hovered) {
            Execute<IPointerExitHandler>(r.get(), &d,
                                         [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
        }
        d.pointerEnter = nullptr;
        if (!newEnter) return;
        old = nullptr;
    }
    // Parents shared by both objects stay hovered. Moving from Root/A/B to Root/C exits B and A,
    // enters C and leaves Root alone.
    GameObject* common = old ? CommonRoot(old, newEnter) : nullptr;
    for (GameObject* g = old; g && g != common; g = Parent(g)) {
        Execute<IPointerExitHandler>(g, &d, [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
        std::erase_if(d.hovered, [g](const Ref<GameObject>& r) { return r.get() == g || !r; });
    }
    d.pointerEnter = newEnter;
    for (GameObject* g = newEnter; g && g != common; g = Parent(g)) {
        Execute<IPointerEnterHandler>(g, &d,
                                      [&](IPointerEnterHandler* h) { h->OnPointerEnter(d); });
        d.hovered.emplace_back(g);
    }
}

// Starts a press: settles selection and hover, then picks the objects that the later release and
// drag will address.
void EventSystemModule::ProcessPress(PointerEventData& d, GameObject* hit) {
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Pressing outside the selected control deselects it; a control selects itself
    // in its own press handler.
    if (GetEventHandler<ISelectHandler>(hit) != selected.get()) SetSelected(nullptr);
    HandleEnterExit(d, hit);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit, &d, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
    // An object that handles clicks but not presses is still remembered, otherwise ProcessRelease
    // could not match it.
    if (!pressed && hit) pressed = GetEventHandler<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime;
    // The time is measured from the previous press, so quick presses on one object count 1, 2, 3.
    // lastPress is set at release and is null if a drag cancelled the press, which restarts the
    // count at 1.
    if (pressed && pressed == d.lastPress.get() &&
        now - d.clickTime < EventSystem::doubleClickTime) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    GameObject* drag = hit ? GetEventHandler<IDragHandler>(hit) : nullptr;
    d.pointerDrag = drag;
    if (drag) {
        // Sent before any movement, so the handler can clear useDragThreshold and have the drag
        // begin at the first move.
        Execute<IInitializePotentialDragHandler>(
            drag, &d, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
    }
}

// Order matters here: pointer up, then click or drop, then end of drag, then exit. A canceled
// pointer still gets the up, end and exit calls, but no click or drop.
void EventSystemModule::ProcessRelease(PointerEventData& d, GameObject* hit, bool canceled) {
    GameObject* press = d.pointerPress.get();
    Execute<IPointerUpHandler>(press, &d, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    GameObject* clickHandler = hit ? GetEventHandler<IPointerClickHandler>(hit) : nullptr;
    // Read again because OnPointerUp may have destroyed the object or cleared the press.
    press = d.pointerPress.get();
    // A click needs the release to resolve to the object that took the press. Releasing over
    // another child of the same button still clicks.
    if (press && press == clickHandler && d.eligibleForClick && !canceled) {
        Execute<IPointerClickHandler>(press, &d,
                                      [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
    } else if (d.pointerDrag && d.dragging && !canceled) {
        ExecuteHierarchy<IDropHandler>(hit, &d, [&](IDropHandler* h) { h->OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.lastPress = press;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (d.dragging) {
        Execute<IEndDragHandler>(d.pointerDrag.get(), &d,
                                 [&](IEndDragHandler* h) { h->OnEndDrag(d); });
    }
    d.dragging = false;
    d.pointerDrag = nullptr;
    // Leaves the whole hover chain. A mouse that stays in place enters again on the next frame it
    // is seen hovering.
    HandleEnterExit(d, nullptr);
}

void EventSystemModule::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!drag || d.delta.sqrMagnitude() <= 0) return;
    const float threshold = EventSystem::pixelDragThreshold;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag.
    if (!d.dragging && (!d.useDragThreshold ||
                        (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold)) {
        Execute<IBeginDragHandler>(drag, &d, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // When one object takes both press and drag, the press is kept and the release can still
    // click.
    GameObject* press = d.pointerPress.get();
    if (press && press != drag) {
        // Dragging something else cancels the press: no click at the release.
        Execute<IPointerUpHandler>(press, &d, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Looked up again, as the calls above may have cleared it. A drag that has just begun gets its
    // first OnDrag in the same frame.
    Execute<IDragHandler>(d.pointerDrag.get(), &d, [&](IDragHandler* h) { h->OnDrag(d); });
}

void EventSystemModule::ProcessInput() {
    Input::ApplyQueuedEvents();
    const auto& pointers = Input::pointers();
    auto present = [&](int id) {
        for (const auto& p : pointers) {
            if (p.id == id) return true;
        }
        return false;
    };
    // Pointers that have gone leave what they hovered.
    for (std::size_t i = 0; i < tracks.size();) {
        if (present(tracks[i].first)) {
            ++i;
            continue;
        }
        // Moved out before erasing, so the exit handlers work on a track that changes to the list
        // cannot touch.
        Track t = std::move(tracks[i].second);
        tracks.erase(tracks.begin() + static_cast<std::ptrdiff_t>(i));
        HandleEnterExit(t.data, nullptr);
    }
    // Nothing to dispatch, so the cost of collecting the targets is saved.
    if (pointers.empty()) return;

    processing = true;
    PrepareTargets();
    // Handlers may push input; copy this frame's pointer states first.
    frame.assign(pointers.begin(), pointers.end());
    for (const auto& p : frame) {
        Track& track = GetTrack(p.id);
        const int id = p.id;
        RaycastResult hit = RaycastTop(p.position);
        GameObject* hitObject = hit.gameObject.get();
        track.over = hitObject != nullptr;
        PointerEventData& d = track.data;
        d.position = p.position;
        d.delta = p.delta;
        d.pointerCurrentRaycast = hit;
        if (!p.down && !p.released) {
            HandleEnterExit(d, hitObject);  // a mouse hovering
        } else if (p.released) {
            ProcessRelease(d, hitObject, p.phase == TouchPhase::Canceled);
        } else {
            // ProcessPress zeroes delta, so ProcessDrag below returns at once on the frame of the
            // press.
            if (p.phase == TouchPhase::Began) ProcessPress(d, hitObject);
            // The press may have added tracks; find this one again.
            PointerEventData& d2 = GetTrack(id).data;
            HandleEnterExit(d2, hitObject);
            ProcessDrag(d2);
        }
    }
    processing = false;
}

}  // namespace

// Registers the module on the first call. Until then it has no slot in the frame loop and receives
// no input.
void detail::EnsureEventSystemModule() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::Get().RegisterModule(&Module());
    }
}

// Answers from the last processed frame without a new raycast. An unknown pointer id gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    detail::EnsureEventSystemModule();
    const Track* t = Module().FindTrack(pointerId);
    return t && t->over;
}

// Outside input processing the targets are rebuilt on each call, so the answer reflects the scene
// as it is now, at the cost of a full collection.
GameObject* EventSystem::Raycast(Vector2 screenPosition) {
    detail::EnsureEventSystemModule();
    auto& m = Module();
    if (!m.processing) m.PrepareTargets();
    return m.RaycastTop(screenPosition).gameObject.get();
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) {
    detail::EnsureEventSystemModule();
    auto& m = Module();
    if (!m.processing) m.PrepareTargets();
    m.RaycastAll(screenPosition, out);
}

GameObject* EventSystem::currentSelectedGameObject() {
    return Module().selected.get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    detail::EnsureEventSystemModule();
    Module().SetSelected(object);
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) {
    const Track* t = Module().FindTrack(pointerId);
    return t ? &t->data : nullptr;
}

// Gives the screen position of the centre of the object's rect. It does not test whether something
// covers that point. Empty when the object is null or inactive, or has no RectTransform, enabled
// canvas or needed world-space camera.
std::optional<Vector2> EventSystem::ScreenPointOf(GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    auto* rt = object->GetComponent<RectTransform>();
    Canvas* canvas = nullptr;
    // Starts at the object itself, so a canvas can be asked for its own centre.
    for (Transform* t = object->transform(); t && !canvas; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* cv = dynamic_cast<Canvas*>(c.get());
            if (cv && cv->enabled()) {
                canvas = cv;
                break;
            }
        }
    }
    if (!rt || !canvas) return std::nullopt;
    Canvas* root = canvas->rootCanvas();
    // Brings the root rect up to date before the object's own, so the centre is not taken from an
    // outdated layout.
    root->UpdateRootRect();
    rt->ForceUpdateRectTransforms();
    const Vector3 world = object->transform()->TransformPoint(Vector3(rt->rect().center()));
    switch (root->effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return Vector2{world.x, world.y};
        case RenderMode::ScreenSpaceCamera: {
            Vector3 s = root->renderCamera()->WorldToScreenPoint(world);
            return Vector2{s.x, s.y};
        }
        case RenderMode::WorldSpace: {
            // The same fallback to the main camera as in PrepareTargets, so the point matches what
            // a raycast would test.
            Camera* cam = root->renderCamera() ? root->renderCamera() : Camera::main();
            if (!cam) return std::nullopt;
            Vector3 s = cam->WorldToScreenPoint(world);
            return Vector2{s.x, s.y};
        }
    }
    return std::nullopt;
}

}  // namespace engine
