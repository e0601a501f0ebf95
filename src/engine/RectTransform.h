#pragma once

#include "Component.h"
#include "Math.h"
#include "Object.h"
#include "Rect.h"
#include "Visual.h"

namespace engine {

class Canvas;

// The rectangle of a UI object, laid out against its parent's rectangle with
// Unity's semantics: the anchors (fractions of the parent's rectangle) give the
// anchor box, sizeDelta is the size beyond that box, pivot is the point of the
// rectangle (0..1) that anchoredPosition places relative to the anchor point
// (the pivot's point of the anchor box). rect() is in the object's own space,
// relative to its pivot. A parent without a RectTransform counts as a
// rectangle of size zero at its origin.
//
// It lives beside the object's Transform, and the Transform's localPosition stays
// the position of the pivot, so code and tweens that move localPosition (or the
// world position) move the UI object:
// - localPosition.xy = anchor point + anchoredPosition (z is left alone);
// - on every RectTransform call, and for every UI object before Update and
//   before the draw list is built, the two are reconciled: when localPosition
//   was changed since the last reconcile, anchoredPosition is taken from it;
//   otherwise localPosition is re-derived, so a parent that changed size (a new
//   screen size, a new sizeDelta) moves its anchored children as in Unity.
// Changing anchors, pivot or sizeDelta keeps anchoredPosition, as in Unity.
class RectTransform : public Component, public detail::Visual {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D();
    void SetAnchoredPosition3D(Vector3 v);

    // Edges relative to the anchors: offsetMin the lower-left, offsetMax the upper-right.
    Vector2 offsetMin();
    Vector2 offsetMax();
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in the object's own space, relative to its pivot.
    Rect rect() const;
    // The parent's rectangle in the parent's space.
    Rect parentRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    // Reconciles this object and its UI parents first, so the corners are current.
    void GetWorldCorners(Vector3 (&corners)[4]);

    // Reconciles localPosition and anchoredPosition now, parents first.
    void ForceUpdateRectTransforms();

    detail::VisualKind visualKind() const final { return detail::VisualKind::RectTransform; }

    // Engine internals: layout against a known parent rectangle (the scene walk),
    // and the screen-driven rectangle of a root canvas.
    void Sync(const Rect& parent);
    Rect RectIn(const Rect& parent) const;
    void SetDriven(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);

protected:
    bool ReceivesCallbacks() const override { return false; }

private:
    Vector2 AnchorPoint(const Rect& parent) const;
    void Apply(const Rect& parent);
    RectTransform* ParentRectTransform() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchored_;
    Vector2 lastLocal_;
    bool synced_ = false;
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
};

}  // namespace engine
