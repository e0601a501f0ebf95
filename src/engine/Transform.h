#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Math.h"

namespace engine {

// Chooses whether Rotate and Translate use the object's own axes or the world's.
enum class Space { Self, World };

// Position, rotation and scale of an object, relative to its parent. Children are
// kept in sibling order. World values are computed through the parent chain.
class Transform : public Component {
public:
    Transform() { SetEngineKind(EngineKind::Transform); }

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world position, rotation and scale when worldPositionStays is true.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // SetParent and the sibling setters change this list, so don't call them on its members while
    // looping over it.
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a path "a/b/c" of child names; none when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { localRotation = Quaternion::Euler(deg); }
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const { return WorldMatrix(); }
    Matrix4x4 worldToLocalMatrix() const { return WorldInverse(); }
    // The local TRS matrix and the local-to-world matrix, kept until the local
    // position, rotation or scale (bit for bit) or anything up the parent chain
    // changes; the same values as computing them afresh.
    const Matrix4x4& LocalMatrix() const;
    const Matrix4x4& WorldMatrix() const;
    const Matrix4x4& WorldInverse() const;
    Vector3 TransformPoint(Vector3 local) const {
        return localToWorldMatrix().MultiplyPoint(local);
    }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return worldToLocalMatrix().MultiplyPoint(world);
    }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return Quaternion::Inverse(rotation()) * world;
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void Translate(Vector3 translation, Space space = Space::Self);

    // Engine internal: the scene walk that last found a renderer or canvas at or
    // below this transform.
    std::uint32_t sceneWalkMark = 0;

protected:
    bool ReceivesCallbacks() const override { return false; }

private:
    // These two classes can reach the links directly. Code that does so must keep `parent_` and
    // the parent's `children_` in agreement.
    friend class GameObject;
    friend class Engine;
    void RemoveChild(Transform* child);

    // Null for a root. Otherwise the parent lists this transform exactly once in its `children_`.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // The matrix caches (see LocalMatrix). A stamp names one computation of a
    // world matrix; a child's matrix stays valid while its parent's stamp does.
    mutable Matrix4x4 local_;
    mutable Matrix4x4 world_;
    mutable Matrix4x4 inverse_;
    mutable Vector3 cachedPosition_;
    mutable Quaternion cachedRotation_;
    mutable Vector3 cachedScale_;
    mutable std::uint64_t worldStamp_ = 0;
    mutable std::uint64_t parentStamp_ = 0;
    mutable std::uint64_t inverseStamp_ = 0;
    mutable const Transform* worldParent_ = nullptr;
    mutable bool localValid_ = false;
    mutable bool worldValid_ = false;
};

}  // namespace engine
