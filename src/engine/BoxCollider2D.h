#pragma once

#include "Collider2D.h"

namespace engine {

// A box collider: `size` in local units, centred on the object's position plus `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    Bounds2D ComputeBounds(Vector3 worldPosition, Vector3 lossyScale) const override;
};

}  // namespace engine
