#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Math.h"
#include "Rect.h"

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Renderer;
}  // namespace engine

namespace engine::detail {

struct WorldEntry {
    Renderer* renderer;
    GameObject* object;
    Matrix4x4 matrix;  // local to world
    int hierarchy;     // depth-first position of the object
    int sub;           // position among the object's drawables
};

// A canvas that sorts on its own: a root canvas or a nested one overriding sorting.
struct UIBatch {
    Canvas* canvas;
    RenderMode mode;  // in effect: overlay, camera (with a live camera) or world
    Camera* camera;   // camera canvases only
    int sortingLayer;
    int sortingOrder;
    int hierarchy;
};

struct UIEntry {
    Graphic* graphic;
    GameObject* object;
    int batch;
    Matrix4x4 matrix;  // local to world (screen pixels below an overlay canvas)
    Rect rect;         // the RectTransform's rectangle in local space
    float alpha;       // product of the canvas groups above
    bool blocksRaycasts;
    int hierarchy;
    int sub;
};

// One depth-first walk over the active scene: reconciles every RectTransform,
// places root canvases over the screen, and lists the live world
// renderers (when asked) and UI graphics with what their sorting needs. Branches
// that lead to no canvas, rectangle (nor, when asked, renderer) are not entered; hierarchy
// numbers count visited objects only, so they order but do not index.
class SceneCollector {
public:
    void Collect(bool includeWorld);

    std::vector<WorldEntry> world;
    std::vector<UIBatch> batches;
    std::vector<UIEntry> ui;

private:
    struct Context {
        Matrix4x4 parent;
        Rect parentRect;
        int batch = -1;
        float alpha = 1;
        bool blocks = true;
        bool uiHidden = false;
    };
    void Visit(GameObject* go, const Context& ctx);

    bool includeWorld_ = false;
    int counter_ = 0;
    std::uint32_t stamp_ = 0;
};

// Lexicographic sort keys shared by drawing and pointer hit order.
struct SortKey {
    int rank, layer, order, group, hierarchy, sub;
    bool operator<(const SortKey& o) const {
        if (rank != o.rank) return rank < o.rank;
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (group != o.group) return group < o.group;
        if (hierarchy != o.hierarchy) return hierarchy < o.hierarchy;
        return sub < o.sub;
    }
};

// Maps a screen point onto the plane of a quad drawn with `toScreen`; false when
// the quad is seen edge-on.
bool ScreenToLocal(const Matrix4x4& toScreen, Vector2 screen, Vector2& local);

void EnsureInputModule();
void EnsureDrawListModule();
void EnsureEventSystemModule();

}  // namespace engine::detail
