/*
 * Maintains the parent-child tree of transforms and converts between local and world space. The
 * local position, rotation and scale are the source of truth; world setters convert their argument
 * through the parent and write the local fields. Matrices are cached lazily: a read walks up the
 * parent chain, compares stamps and rebuilds just the stale levels, so a write to a local field
 * needs no notification. Reparenting edits both child lists and then has the engine refresh the
 * hierarchy.
 */
#include "Transform.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "Engine.h"
#include "GameObject.h"
#include "Log.h"

namespace engine {

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

void Transform::RemoveChild(Transform* child) {
    // From the back: a subtree is freed last child first, which keeps teardown linear.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    // A reverse iterator's base() points one past its element, so stepping on once first yields
    // the forward iterator to the child itself. An absent child is ignored.
    if (it != children_.rend()) children_.erase(std::next(it).base());
}

// Counts a transform as a child of itself, which also lets SetParent refuse making it its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '" + gameObject()->name +
                   "' cannot become a child of its own descendant");
        return;
    }
    // World values must be read before parent_ changes, since they are computed through the old
    // parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    worldValid_ = false;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // Undoes the new parent's scale per axis: world 6 under parent 2 gives local 3. Where the
        // parent's scale is about zero, the world value is kept instead of dividing.
        auto div = [](float a, float b) { return std::fabs(b) > Mathf::Epsilon ? a / b : a; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    Engine::Get().RefreshHierarchy(gameObject());
}

// Takes the first sibling matching each part and never backtracks. For "a/b", "a" is matched, the
// prefix "a/" dropped, then "b" is sought below it. An empty path yields null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the erase, so the size excludes this transform: with three siblings, index 3
    // becomes 2, the end. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::DetachChildren() {
    while (!children_.empty())
        children_.back()->SetParent(nullptr, true);
}

namespace {
// Shared by all transforms, so no two computations get the same stamp. Stamps start at 1, leaving
// 0 for "never computed".
std::uint64_t nextStamp = 0;

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const Matrix4x4& Transform::LocalMatrix() const {
    if (!localValid_ || !SameBits(cachedPosition_, localPosition) ||
        !SameBits(cachedRotation_, localRotation) || !SameBits(cachedScale_, localScale)) {
        cachedPosition_ = localPosition;
        cachedRotation_ = localRotation;
        cachedScale_ = localScale;
        local_ = Matrix4x4::TRS(localPosition, localRotation, localScale);
        localValid_ = true;
        worldValid_ = false;
    }
    return local_;
}

const Matrix4x4& Transform::WorldMatrix() const {
    // Must come first: it clears worldValid_ when a local field has changed.
    const Matrix4x4& local = LocalMatrix();
    if (!parent_) {
        if (!worldValid_ || worldParent_) {
            world_ = local;
            worldParent_ = nullptr;
            worldStamp_ = ++nextStamp;
            worldValid_ = true;
        }
        return world_;
    }
    // Refreshes the parent's stamp before it is compared. If the parent goes from stamp 5 to 8, a
    // child holding 5 rebuilds and takes a new stamp, which makes its own children rebuild in
    // turn.
    const Matrix4x4& parentWorld = parent_->WorldMatrix();
    if (!worldValid_ || worldParent_ != parent_ || parentStamp_ != parent_->worldStamp_) {
        world_ = parentWorld * local;
        worldParent_ = parent_;
        parentStamp_ = parent_->worldStamp_;
        worldStamp_ = ++nextStamp;
        worldValid_ = true;
    }
    return world_;
}

const Matrix4x4& Transform::WorldInverse() const {
    const Matrix4x4& world = WorldMatrix();
    if (inverseStamp_ != worldStamp_) {
        inverse_ = world.inverse();
        inverseStamp_ = worldStamp_;
    }
    return inverse_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->WorldMatrix().MultiplyPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
}

// Multiplies scales per axis and ignores rotation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 dir = worldTarget - position();
    // A target at nearly the same position gives no direction, so the rotation stays unchanged.
    if (dir.sqrMagnitude() < Mathf::Epsilon) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        localRotation = (localRotation * q).normalized();
    } else {
        // Multiplying on the left turns about world axes; the Self branch multiplies on the right,
        // about local ones. Normalizing stops rounding errors building up.
        SetRotation((q * rotation()).normalized());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        localRotation = (localRotation * q).normalized();
    } else {
        SetRotation((q * rotation()).normalized());
    }
}

void Transform::Translate(Vector3 translation, Space space) {
    if (space == Space::Self) {
        // Only rotation is applied, so scale does not stretch the distance moved.
        SetPosition(position() + TransformDirection(translation));
    } else {
        SetPosition(position() + translation);
    }
}

}  // namespace engine
