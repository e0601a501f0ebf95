/*
 * Turns the scene into one sorted list of draw items and hands it to the renderer. Build collects
 * the scene's entries, then appends each camera's items, and last the overlay's, as one contiguous
 * run per pass, sorting a run before the next one begins. A single BuilderState holds the list,
 * the scratch buffers, the renderer and the on/off switch, and item slots are reused so their
 * strings keep their memory. The engine drives this through a module registered once, while tools
 * may call Build directly. Pointers and references into the list hold only until the next build.
 */
#include "DrawList.h"

#include <algorithm>
#include <cmath>

#include "Camera.h"
#include "Engine.h"
#include "GameObject.h"
#include "Graphic.h"
#include "Renderer.h"
#include "SceneCollector.h"
#include "Screen.h"
#include "Time.h"

namespace engine {

namespace {

// An item's place in drawing order, small enough to sort without moving the
// items themselves; the index breaks ties so the order never depends on the sort.
struct OrderKey {
    int sortingLayer, sortingOrder, groupOrder, hierarchyOrder, subOrder;
    std::uint32_t index;
    bool operator<(const OrderKey& o) const {
        if (sortingLayer != o.sortingLayer) return sortingLayer < o.sortingLayer;
        if (sortingOrder != o.sortingOrder) return sortingOrder < o.sortingOrder;
        if (groupOrder != o.groupOrder) return groupOrder < o.groupOrder;
        if (hierarchyOrder != o.hierarchyOrder) return hierarchyOrder < o.hierarchyOrder;
        if (subOrder != o.subOrder) return subOrder < o.subOrder;
        return index < o.index;
    }
};

// Puts items[first, first + keys.size()) into the order of the sorted keys, moving
// each item about once (cycle by cycle) instead of swapping it log n times.
void ApplyOrder(std::vector<DrawItem>& items, std::size_t first, const std::vector<OrderKey>& keys,
                std::vector<bool>& placed) {
    // With key indices [2, 0, 1] and start 0, item 0 is held aside, item 2 moves to slot 0, item 1
    // to slot 2, and the held item closes the cycle in slot 1. One pass over a cycle places all
    // its members, and `placed` keeps later starts from walking it again.
    const std::size_t n = keys.size();
    placed.assign(n, false);
    for (std::size_t start = 0; start < n; ++start) {
        if (placed[start] || keys[start].index == start) {
            placed[start] = true;
            continue;
        }
        DrawItem held = std::move(items[first + start]);
        std::size_t at = start;
        for (;;) {
            placed[at] = true;
            // Key indices count from the start of the pass, not of the list, so each access to the
            // items adds `first`.
            const std::size_t from = keys[at].index;
            if (from == start) {
                items[first + at] = std::move(held);
                break;
            }
            items[first + at] = std::move(items[first + from]);
            at = from;
        }
    }
}

// Lives for the whole run so that the vectors keep their capacity between frames. The renderer is
// a plain pointer that is not owned here: whoever sets it must keep it alive or set another.
struct BuilderState {
    DrawList list;
    detail::SceneCollector collector;
    std::vector<Camera*> cameras;
    std::vector<OrderKey> keys;
    std::vector<bool> placed;
    IRenderer* renderer = nullptr;
    bool enabled = true;
};

BuilderState& State() {
    // Constructed on the first call, so it can be used from other code's static initialization
    // too.
    static BuilderState s;
    return s;
}

// Clears an item for reuse, keeping the buffers of its strings.
void ResetItem(DrawItem& it) {
    // The strings move out before the item is overwritten, because assigning a fresh DrawItem
    // would replace their buffers. Once emptied they move back, so the next text or path can reuse
    // the memory.
    std::string resource = std::move(it.resource), animation = std::move(it.animation),
                text = std::move(it.text), font = std::move(it.font);
    it = DrawItem{};
    resource.clear();
    animation.clear();
    text.clear();
    font.clear();
    it.resource = std::move(resource);
    it.animation = std::move(animation);
    it.text = std::move(text);
    it.font = std::move(font);
}

// Splits the matrix into position, angle and scale beside the full screen matrix. The x axis is
// read from m[0] and m[1], the y axis from m[4] and m[5], and the translation from m[12] to m[14].
void SetGeometry(DrawItem& it, const Matrix4x4& matrix, const Matrix4x4& worldToScreen) {
    it.matrix = matrix;
    it.screen = worldToScreen * matrix;
    it.position = {matrix.m[12], matrix.m[13], matrix.m[14]};
    float sx = std::sqrt(matrix.m[0] * matrix.m[0] + matrix.m[1] * matrix.m[1]);
    float sy = std::sqrt(matrix.m[4] * matrix.m[4] + matrix.m[5] * matrix.m[5]);
    // A negative determinant means the item is mirrored, which is reported as a negative x scale,
    // with the angle taken from the reversed x axis. For m[0] = -2, m[5] = 3 and zeros between,
    // the determinant is -6, so the scale is (-2, 3) and the rotation 0 rather than 180 degrees.
    float det = matrix.m[0] * matrix.m[5] - matrix.m[1] * matrix.m[4];
    float angle =
        det < 0 ? std::atan2(-matrix.m[1], -matrix.m[0]) : std::atan2(matrix.m[1], matrix.m[0]);
    it.scale = {det < 0 ? -sx : sx, sy};
    it.rotation = angle * Mathf::Rad2Deg;
}

class DrawListModule final : public EngineModule {
public:
    void BuildDrawList() override {
        BuilderState& s = State();
        // While building is off the previous list stays as it was and the renderer is not called.
        if (!s.enabled) return;
        const DrawList& list = DrawListBuilder::Build();
        if (s.renderer) s.renderer->Draw(list);
    }
    void OnReset() override;
};

}  // namespace

struct detail::DrawListAccess {
    // Item slots stay allocated; a zero count is what makes them unused.
    static void Clear(DrawList& list) {
        list.count_ = 0;
        list.passes_.clear();
        list.frame_ = 0;
    }
    static void EmitWorld(DrawList& list, const detail::WorldEntry& e, const DrawPass& pass,
                          int passIndex);
    static void EmitUI(DrawList& list, const detail::UIEntry& e, const detail::UIBatch& b,
                       const DrawPass& pass, int passIndex);
};

void DrawListModule::OnReset() {
    detail::DrawListAccess::Clear(State().list);
}

void detail::EnsureDrawListModule() {
    // The engine stores the bare pointer, so the module has to be static. One registration is
    // enough, since Engine::Reset keeps its modules.
    static DrawListModule module;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::Get().RegisterModule(&module);
    }
}

const DrawList& DrawList::Current() {
    return State().list;
}

// Returns a reset slot, growing the vector only when all slots are in use. Growth may move the
// items, so the reference must not be kept across another Append.
DrawItem& DrawList::Append() {
    if (count_ == items_.size()) items_.emplace_back();
    DrawItem& it = items_[count_++];
    ResetItem(it);
    return it;
}

const DrawItem* DrawList::Find(const GameObject* object) const {
    int i = IndexOf(object);
    return i < 0 ? nullptr : &items_[static_cast<std::size_t>(i)];
}

int DrawList::IndexOf(const GameObject* object) const {
    if (!object) return -1;
    const std::uint64_t id = object->GetInstanceID();
    // Slots from count_ on still carry ids of earlier use, so the search must stop at count_. An
    // object drawn by several cameras is found in its earliest pass.
    for (std::size_t i = 0; i < count_; ++i) {
        if (items_[i].objectId == id) return static_cast<int>(i);
    }
    return -1;
}

void detail::DrawListAccess::EmitWorld(DrawList& list, const detail::WorldEntry& e,
                                       const DrawPass& pass, int passIndex) {
    DrawItem& it = list.Append();
    if (!e.renderer->FillDrawItem(it)) {
        // Gives the slot back; the next Append takes it again and resets it.
        --list.count_;
        return;
    }
    it.pass = passIndex;
    it.objectId = e.object->GetInstanceID();
    it.sortingLayer = e.renderer->sortingLayerValue();
    it.sortingOrder = e.renderer->sortingOrder;
    // A renderer is its own group, which lets it be compared with whole canvases in the same pass.
    it.groupOrder = e.hierarchy;
    it.hierarchyOrder = e.hierarchy;
    it.subOrder = e.sub;
    it.layer = e.object->layer;
    if (e.renderer->clipRect) it.clip = e.renderer->clipRect;
    SetGeometry(it, e.matrix, pass.worldToScreen);
}

void detail::DrawListAccess::EmitUI(DrawList& list, const detail::UIEntry& e,
                                    const detail::UIBatch& b, const DrawPass& pass, int passIndex) {
    DrawItem& it = list.Append();
    if (!e.graphic->FillDrawItem(it)) {
        --list.count_;
        return;
    }
    const Color tint = e.graphic->tint();
    // Tint and canvas-group alpha multiply into the item's own color: alpha 0.8 with tint alpha
    // 0.5 and group alpha 0.5 gives 0.2. A product of zero drops the item from the list
    // altogether.
    it.color = {it.color.r * tint.r, it.color.g * tint.g, it.color.b * tint.b,
                it.color.a * tint.a * e.alpha};
    if (it.color.a <= 0) {
        --list.count_;
        return;
    }
    it.pass = passIndex;
    it.objectId = e.object->GetInstanceID();
    it.sortingLayer = b.sortingLayer;
    it.sortingOrder = b.sortingOrder;
    it.canvasSortingOrder = b.sortingOrder;
    // The canvas's position decides before the graphic's own, so a canvas is not split by a
    // renderer with equal sorting values. With a canvas at 5, its graphics at 6 and 9 and a
    // renderer at 7, the keys are (5,6), (5,9) and (7,7), so the renderer comes last.
    it.groupOrder = b.hierarchy;
    it.hierarchyOrder = e.hierarchy;
    it.subOrder = e.sub;
    it.layer = e.object->layer;
    it.rect = e.rect;
    SetGeometry(it, e.matrix, pass.worldToScreen);
}

void DrawListBuilder::SetRenderer(IRenderer* renderer) {
    // Registering here is what gets BuildDrawList called each frame. A null renderer is valid: the
    // list is still built but handed to nobody.
    detail::EnsureDrawListModule();
    State().renderer = renderer;
}
IRenderer* DrawListBuilder::renderer() {
    return State().renderer;
}
void DrawListBuilder::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool DrawListBuilder::enabled() {
    return State().enabled;
}

// Runs whether or not building is enabled, and does not call the renderer; both are left to the
// module.
const DrawList& DrawListBuilder::Build() {
    BuilderState& s = State();
    DrawList& list = s.list;
    auto& col = s.collector;
    col.Collect(true);
    Camera::SortedByDepth(s.cameras);
    list.count_ = 0;
    list.passes_.clear();

    // Closes a pass: its count is whatever was appended since `first`, so this must run before
    // another pass adds items. With first 5 and a live count of 8, the pass has 3 items with key
    // indices 0 to 2.
    auto sortPass = [&](DrawPass& pass) {
        pass.count = static_cast<int>(list.count_) - pass.first;
        const auto first = static_cast<std::size_t>(pass.first);
        s.keys.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(pass.count); ++i) {
            const DrawItem& it = list.items_[first + i];
            s.keys.push_back({it.sortingLayer, it.sortingOrder, it.groupOrder, it.hierarchyOrder,
                              it.subOrder, static_cast<std::uint32_t>(i)});
        }
        std::sort(s.keys.begin(), s.keys.end());
        ApplyOrder(list.items_, first, s.keys, s.placed);
        list.passes_.push_back(pass);
    };

    for (Camera* cam : s.cameras) {
        // The pass is pushed only after its items are emitted, so the current number of passes is
        // the index it will get.
        const int passIndex = static_cast<int>(list.passes_.size());
        DrawPass pass;
        pass.kind = DrawPassKind::Camera;
        pass.first = static_cast<int>(list.count_);
        pass.worldToScreen = cam->worldToScreenMatrix();
        pass.clearFlags = cam->clearFlags;
        pass.backgroundColor = cam->backgroundColor;
        pass.depth = cam->depth;
        pass.cameraId = cam->gameObject()->GetInstanceID();
        for (const auto& e : col.world) {
            if (cam->DrawsLayer(e.object->layer))
                detail::DrawListAccess::EmitWorld(list, e, pass, passIndex);
        }
        for (const auto& e : col.ui) {
            const auto& b = col.batches[static_cast<std::size_t>(e.batch)];
            // A camera-space canvas belongs to its one camera, whatever its layers; a world-space
            // graphic may appear in the pass of every camera that draws its layer.
            const bool mine =
                (b.mode == RenderMode::ScreenSpaceCamera && b.camera == cam) ||
                (b.mode == RenderMode::WorldSpace && cam->DrawsLayer(e.object->layer));
            if (mine) detail::DrawListAccess::EmitUI(list, e, b, pass, passIndex);
        }
        sortPass(pass);
    }

    // Pushed even when no overlay canvas exists, so a built list has at least this one pass, and
    // it is the last.
    DrawPass overlay;
    overlay.kind = DrawPassKind::Overlay;
    overlay.first = static_cast<int>(list.count_);
    const int overlayIndex = static_cast<int>(list.passes_.size());
    for (const auto& e : col.ui) {
        const auto& b = col.batches[static_cast<std::size_t>(e.batch)];
        if (b.mode == RenderMode::ScreenSpaceOverlay) {
            detail::DrawListAccess::EmitUI(list, e, b, overlay, overlayIndex);
        }
    }
    sortPass(overlay);

    list.frame_ = Time::frameCount;
    list.screenWidth_ = Screen::width;
    list.screenHeight_ = Screen::height;
    return list;
}

}  // namespace engine
