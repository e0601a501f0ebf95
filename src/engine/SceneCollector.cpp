/*
 * Walks the object tree on each Collect and fills three lists: world renderers, UI batches and UI
 * graphics. Drawable components register themselves; Collect stamps their ancestors with a fresh
 * number, and Visit skips unstamped branches outside a canvas. A Context copied at each level
 * carries what children inherit: matrix, parent rectangle, batch, alpha, raycast blocking and
 * hidden UI. Layout happens in the same walk, each RectTransform being synced against the
 * rectangle just computed for its parent.
 */
#include "SceneCollector.h"

#include <cmath>

#include "Camera.h"
#include "CanvasGroup.h"
#include "Engine.h"
#include "GameObject.h"
#include "Graphic.h"
#include "RectTransform.h"
#include "Renderer.h"
#include "Transform.h"

namespace engine::detail {

void EnsureVisualModules() {
    EnsureInputModule();
    EnsureDrawListModule();
    EnsureEventSystemModule();
}

namespace {
// Registered before the first frame: a module that joined the engine's list
// while the frame loop walks it (the first effect made in a trigger contact)
// would invalidate that walk.
[[maybe_unused]] const bool kModulesRegistered = (EnsureVisualModules(), true);
}  // namespace

namespace {

std::vector<const Component*>& Drawables(DrawableRoot kind) {
    // Being local statics, the lists exist as soon as a first component registers, even during
    // static initialisation. The array is indexed by DrawableRoot, so a further kind needs a
    // larger size.
    static std::vector<const Component*> lists[3];
    return lists[static_cast<int>(kind)];
}

// A new number for each walk makes earlier marks stale without having to clear them.
std::uint32_t NextWalkStamp() {
    static std::uint32_t stamp = 0;
    if (++stamp == 0) ++stamp;  // 0 is every transform's unmarked value
    return stamp;
}

// Marks the transforms from each registered component up to its root.
void MarkBranches(DrawableRoot kind, std::uint32_t stamp) {
    for (const Component* c : Drawables(kind)) {
        GameObject* go = c->gameObject();
        // The climb stops at a transform already carrying this stamp, since everything above it
        // was marked then. Many rectangles under one canvas therefore share a single climb to the
        // root.
        for (Transform* t = go ? go->transform() : nullptr; t && t->sceneWalkMark != stamp;
             t = t->parent())
            t->sceneWalkMark = stamp;
    }
}

}  // namespace

void RegisterDrawable(DrawableRoot kind, const Component* component) {
    Drawables(kind).push_back(component);
}

void UnregisterDrawable(DrawableRoot kind, const Component* component) {
    auto& list = Drawables(kind);
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] == component) {
            // Filling the gap with the last entry changes the order, which is harmless because the
            // lists are only used for marking.
            list[i] = list.back();
            list.pop_back();
            return;
        }
    }
}

void SceneCollector::Collect(bool includeWorld) {
    includeWorld_ = includeWorld;
    counter_ = 0;
    world.clear();
    batches.clear();
    ui.clear();
    stamp_ = NextWalkStamp();
    MarkBranches(DrawableRoot::Canvas, stamp_);
    MarkBranches(DrawableRoot::RectTransform, stamp_);
    // Without world drawing, branches that hold only renderers stay unstamped and Visit passes
    // them by.
    if (includeWorld) MarkBranches(DrawableRoot::Renderer, stamp_);
    const auto& objects = Engine::Get().objects();
    const Context root;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* go = objects[i].get();
        // Only roots start a walk; children are reached through Visit, so they inherit their
        // parent's context.
        if (go && go->transform()->parent() == nullptr) Visit(go, root);
    }
}

void SceneCollector::Visit(GameObject* go, const Context& ctx) {
    // Objects on their way out are not drawn in their last frame.
    if (!go->activeInHierarchy() || go->IsDestroying()) return;
    Transform* t = go->transform();
    // Outside every canvas, a branch with no renderer, canvas or rectangle in it
    // holds nothing to list or lay out.
    if (ctx.batch < 0 && t->sceneWalkMark != stamp_) return;
    const auto& comps = go->components();

    RectTransform* rt = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    bool canvasDisabled = false, drawables = false;
    for (const auto& c : comps) {
        Visual* v = c->visual();
        // A component destroyed this frame is not drawn in its last frame either.
        if (!v || c->IsDestroying()) continue;
        switch (v->visualKind()) {
            case VisualKind::RectTransform:
                if (!rt) rt = static_cast<RectTransform*>(v);
                break;
            case VisualKind::Canvas: {
                auto* cv = static_cast<Canvas*>(v);
                if (!cv->enabled()) {
                    // One disabled canvas hides the UI of this object and its whole subtree,
                    // nested canvases included. World renderers below it are still listed.
                    canvasDisabled = true;
                } else if (!canvas) {
                    canvas = cv;
                }
                break;
            }
            case VisualKind::CanvasGroup: {
                auto* g = static_cast<CanvasGroup*>(v);
                if (!group && g->enabled()) group = g;
                break;
            }
            case VisualKind::Renderer:
            case VisualKind::Graphic:
                drawables = true;
                break;
        }
    }

    // Numbered on the way down, parents before children, which gives the hierarchy order stored in
    // the lists.
    const int index = counter_++;
    Context child = ctx;
    if (canvas && ctx.batch < 0 && !ctx.uiHidden && canvas->renderMode != RenderMode::WorldSpace) {
        // Has to come before Sync and RectIn below, so they work from the updated root rectangle.
        canvas->UpdateRootRect();
    }
    Rect rect;
    if (rt) {
        rt->Sync(ctx.parentRect);
        rect = rt->RectIn(ctx.parentRect);
    }
    // Without a RectTransform this is an empty rectangle, matching what parentRect() gives such
    // children.
    child.parentRect = rect;
    // From here on child.parent is this object's own matrix, used for its drawables as well as its
    // children.
    child.parent = ctx.parent * t->LocalMatrix();
    if (canvasDisabled) child.uiHidden = true;
    // A nested canvas without overrideSorting starts no batch; its graphics stay in the enclosing
    // one.
    if (canvas && !child.uiHidden && (ctx.batch < 0 || canvas->overrideSorting)) {
        UIBatch b;
        b.canvas = canvas;
        if (ctx.batch < 0) {
            b.mode = canvas->renderMode;
            b.camera = b.mode == RenderMode::ScreenSpaceCamera ? canvas->renderCamera() : nullptr;
            // A camera canvas with no camera is drawn as an overlay. A nested canvas takes the
            // mode and camera already settled for its enclosing batch.
            if (b.mode == RenderMode::ScreenSpaceCamera && !b.camera)
                b.mode = RenderMode::ScreenSpaceOverlay;
        } else {
            b.mode = batches[static_cast<std::size_t>(ctx.batch)].mode;
            b.camera = batches[static_cast<std::size_t>(ctx.batch)].camera;
        }
        b.sortingLayer = canvas->sortingLayerValue();
        b.sortingOrder = canvas->sortingOrder;
        b.hierarchy = index;
        // Taken before push_back, so the size is the index the new batch will get.
        child.batch = static_cast<int>(batches.size());
        batches.push_back(b);
    }
    if (group) {
        // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25, but a group ignoring its
        // parents restarts at its own 0.5.
        if (group->ignoreParentGroups) {
            child.alpha = group->alpha;
            child.blocks = group->blocksRaycasts;
        } else {
            child.alpha *= group->alpha;
            child.blocks = child.blocks && group->blocksRaycasts;
        }
    }

    if (drawables) {
        // Separates drawables on one object, which share the same index, by component order. This
        // pass comes after the canvas and group handling so that graphics get their own object's
        // batch and alpha.
        int sub = 0;
        for (const auto& c : comps) {
            Visual* v = c->visual();
            if (!v || c->IsDestroying()) continue;
            if (v->visualKind() == VisualKind::Renderer) {
                auto* r = static_cast<Renderer*>(v);
                if (includeWorld_ && r->isActiveAndEnabled()) {
                    world.push_back({r, go, child.parent, index, sub++});
                }
            } else if (v->visualKind() == VisualKind::Graphic) {
                auto* g = static_cast<Graphic*>(v);
                // A graphic outside every canvas has no batch and is not listed.
                if (g->isActiveAndEnabled() && child.batch >= 0 && !child.uiHidden) {
                    ui.push_back({g, go, child.batch, child.parent, rect, child.alpha, child.blocks,
                                  index, sub++});
                }
            }
        }
    }
    const auto& children = t->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        Visit(children[i]->gameObject(), child);
}

bool ScreenToLocal(const Matrix4x4& m, Vector2 screen, Vector2& local) {
    // Screen x, y of local (lx, ly, 0) is an affine map: solve the 2x2 system.
    const float a = m.at(0, 0), b = m.at(0, 1), c = m.at(1, 0), d = m.at(1, 1);
    const float det = a * d - b * c;
    // A determinant near zero means the plane is edge-on or scaled flat, so no single local point
    // exists; local is left untouched.
    if (std::fabs(det) < 1e-12f) return false;
    const float rx = screen.x - m.at(0, 3), ry = screen.y - m.at(1, 3);
    // Cramer's rule. With scale 2 and offset (100, 50), screen (110, 70) leaves (10, 20) and a
    // determinant of 4, giving local (5, 10).
    local = {(d * rx - b * ry) / det, (a * ry - c * rx) / det};
    return true;
}

}  // namespace engine::detail
