#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Board;

// Placing and moving the pieces of special-item looks in world units.
//
// Item objects are flat (their z scale is 0), so a child of an item cannot be placed
// through the inverse of its parent's matrix. These helpers work on x and y through
// the parent's world position and scale instead, which is exact for the board's
// hierarchy: nothing in it is rotated.
namespace effect_motion {

// Moves `t` by (dx, dy) world units.
void MoveByWorld(engine::Transform* t, float dx, float dy);
// Puts `t` at the world x and y of `world`, keeping its local z.
void PlaceAtWorld(engine::Transform* t, engine::Vector3 world);
// Hides the object when it is shown; true when it was hidden now.
bool HideOnce(engine::GameObject* go);

// The short swell of a picture that just lost a layer: it grows a little and
// settles back to its scale in 0.2 s. A swell still running is finished first.
void LayerPop(engine::Transform* t);

// The world rectangle the board's cells cover (their outer edges).
struct Bounds {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};
// None when the board has no cells.
std::optional<Bounds> BoardBounds(const Board* board);

}  // namespace effect_motion
