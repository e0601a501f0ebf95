#pragma once

#include "Component.h"
#include "Math.h"

namespace engine {

class Rigidbody2D;

// An axis-aligned box in the XY plane. Edges belong to the box.
struct Bounds2D {
    Vector2 min;
    Vector2 max;

    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // Boxes that only touch along an edge or a corner overlap.
    bool Overlaps(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

// Base of the 2D colliders. A collider takes part in point queries and trigger
// contacts while it is enabled on an object that is active in the hierarchy and
// not being destroyed. Shapes lie in the XY plane at the object's world position
// and lossy scale; rotation is ignored, so every shape stays axis-aligned (the
// board cells, bullets and attackers never turn their hit boxes).
class Collider2D : public Component {
public:
    Collider2D() { SetEngineKind(EngineKind::Collider2D); }
    ~Collider2D() override;

    // Triggers report contacts and never block anything.
    bool isTrigger = false;
    // Shape centre relative to the object's position, in local units (scaled, not rotated).
    Vector2 offset;

    // The enabled Rigidbody2D on this collider's own object, or none (a static collider).
    Rigidbody2D* attachedRigidbody() const { return body_; }

    // Where the shape is now, in world units.
    Bounds2D bounds() const;
    bool OverlapPoint(Vector2 point) const { return bounds().Contains(point); }

    // The shape's world box for an object placed at `worldPosition` with `lossyScale`.
    virtual Bounds2D ComputeBounds(Vector3 worldPosition, Vector3 lossyScale) const = 0;

    // Registration with the physics world; final so no subclass can skip it.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2D;
    friend class Rigidbody2D;

    Rigidbody2D* body_ = nullptr;
    int slot_ = -1;  // index in the physics world's collider list while registered
};

}  // namespace engine
