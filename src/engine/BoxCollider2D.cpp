#include "BoxCollider2D.h"

#include <cmath>

namespace engine {

Bounds2D BoxCollider2D::ComputeBounds(Vector3 worldPosition, Vector3 lossyScale) const {
    const Vector2 center{worldPosition.x + offset.x * lossyScale.x,
                         worldPosition.y + offset.y * lossyScale.y};
    // A mirrored object (negative scale) keeps a box of positive size.
    const Vector2 half{std::fabs(size.x * lossyScale.x) * 0.5f,
                       std::fabs(size.y * lossyScale.y) * 0.5f};
    return {center - half, center + half};
}

}  // namespace engine
