/*
 * Derives a UI rectangle from its parent's and keeps two records of its position in step:
 * localPosition on the Transform and anchored_ here. Setters that change the anchors or pivot call
 * Sync to accept any move made through the Transform, write the field, then call Apply to rewrite
 * localPosition. An outside move is recognised because x or y differs from lastLocal_, the pair
 * last seen or written. Sizes are not stored: rect() works them out on request, going up through
 * the parents until one has no RectTransform.
 */
#include "RectTransform.h"

#include "GameObject.h"
#include "Transform.h"

namespace engine {

RectTransform::~RectTransform() {
    detail::UnregisterDrawable(detail::DrawableRoot::RectTransform, this);
}

RectTransform::RectTransform() {
    SetVisual(this);
    detail::EnsureVisualModules();
    detail::RegisterDrawable(detail::DrawableRoot::RectTransform, this);
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = transform()->parent();
    if (!parent) return nullptr;
    // Only a found rectangle is served from the cache. When the parent had none, the lookup runs
    // again on each call, so one added later is picked up.
    if (parent == cachedParent_ && cachedParentRect_) return cachedParentRect_.get();
    cachedParent_ = parent;
    cachedParentRect_ = parent->gameObject()->GetComponent<RectTransform>();
    return cachedParentRect_.get();
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = ParentRectTransform();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // The size is the anchor span plus sizeDelta: with anchors 0 and 1, a parent 800 wide and
    // sizeDelta -20, the width is 780, and pivot 0.5 puts the left edge at -390.
    Vector2 size{(anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x,
                 (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    return RectIn(parentRect());
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    Vector2 aMin{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    Vector2 aMax{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    // With a parent from -400 to 400 and anchors 0.25 and 0.75, the anchor box runs from -200 to
    // 200; pivot 0 picks -200 and pivot 1 picks 200.
    return {aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
}

void RectTransform::Sync(const Rect& parent) {
    Vector3& lp = transform()->localPosition;
    const Vector2 anchor = AnchorPoint(parent);
    // Exact comparison works because lastLocal_ is a plain copy of these values. The first call
    // has synced_ false, so the starting localPosition is adopted instead of being overwritten.
    // With anchor 100 and anchored 20, x is 120: a move to 150 makes anchored 50, while an anchor
    // shifted to 200 makes x 220.
    if (!synced_ || lp.x != lastLocal_.x || lp.y != lastLocal_.y) {
        // Moved through the Transform: that position wins.
        anchored_ = {lp.x - anchor.x, lp.y - anchor.y};
        synced_ = true;
    } else {
        lp.x = anchor.x + anchored_.x;
        lp.y = anchor.y + anchored_.y;
    }
    lastLocal_ = {lp.x, lp.y};
}

// Overwrites localPosition without looking for an outside move, so setters run Sync first or that
// move would be lost.
void RectTransform::Apply(const Rect& parent) {
    Vector3& lp = transform()->localPosition;
    const Vector2 anchor = AnchorPoint(parent);
    lp.x = anchor.x + anchored_.x;
    lp.y = anchor.y + anchored_.y;
    lastLocal_ = {lp.x, lp.y};
    synced_ = true;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Rect p = parentRect();
    // Must precede the assignment: a pending move has to be measured from the old anchor point,
    // not the new one.
    Sync(p);
    anchorMin_ = v;
    Apply(p);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Rect p = parentRect();
    Sync(p);
    anchorMax_ = v;
    Apply(p);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Rect p = parentRect();
    Sync(p);
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(p);
}

void RectTransform::SetPivot(Vector2 v) {
    Rect p = parentRect();
    Sync(p);
    pivot_ = v;
    Apply(p);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    // No Apply follows because the anchor point does not depend on sizeDelta_, so localPosition
    // stays correct.
    Sync(parentRect());
    sizeDelta_ = v;
}

Vector2 RectTransform::anchoredPosition() {
    Sync(parentRect());
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Rect p = parentRect();
    Sync(p);
    anchored_ = v;
    Apply(p);
}

Vector3 RectTransform::anchoredPosition3D() {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    transform()->localPosition.z = v.z;
    SetAnchoredPosition({v.x, v.y});
}

Vector2 RectTransform::offsetMin() {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before sizeDelta_ changes, since this corner has to stay put. With offsetMax 60 and v
    // -20 at pivot 0.5, the size becomes 80 and the position 20, which again gives 60.
    Vector2 max = offsetMax();
    Vector2 size = max - v;
    Vector2 pos{v.x + size.x * pivot_.x, v.y + size.y * pivot_.y};
    sizeDelta_ = size;
    SetAnchoredPosition(pos);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = offsetMin();
    Vector2 size = v - min;
    Vector2 pos{min.x + size.x * pivot_.x, min.y + size.y * pivot_.y};
    sizeDelta_ = size;
    SetAnchoredPosition(pos);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect p = parentRect();
    Sync(p);
    if (axis == Axis::Horizontal) {
        // RectIn solved for sizeDelta: a width of 300 with anchors 0 and 1 in an 800 wide parent
        // needs -500.
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * p.width;
    } else {
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * p.height;
    }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Rect p = parentRect();
    Sync(p);
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const float anchor = (edge == Edge::Right || edge == Edge::Top) ? 1.0f : 0.0f;
    const float sign = anchor > 0 ? -1.0f : 1.0f;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        // Right and top count inward, hence the negative sign. Right edge, inset 10, size 100 and
        // pivot 0.5 give -(10 + 50) = -60, leaving the rectangle's right side 10 inside the
        // parent's. The other axis keeps its anchors and size.
        anchored_.x = sign * (inset + size * (anchor > 0 ? 1 - pivot_.x : pivot_.x));
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchored_.y = sign * (inset + size * (anchor > 0 ? 1 - pivot_.y : pivot_.y));
    }
    Apply(p);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::ForceUpdateRectTransforms() {
    if (RectTransform* p = ParentRectTransform()) p->ForceUpdateRectTransforms();
    Sync(parentRect());
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) {
    ForceUpdateRectTransforms();
    GetLocalCorners(corners);
    // Read after the reconcile, which may have rewritten localPosition here and in the UI parents.
    Matrix4x4 m = transform()->localToWorldMatrix();
    for (auto& c : corners)
        c = m.MultiplyPoint(c);
}

// Writes the fields with no Sync or Apply, so localPosition changes at the earliest on the next
// Sync.
void RectTransform::SetDriven(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                              Vector2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
}

}  // namespace engine
