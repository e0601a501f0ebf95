#pragma once

#include <cstddef>
#include <vector>

#include "Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// 2D physics queries, and the physics step that moves bodies and reports trigger
// contacts. Inside each physics step (after FixedUpdate) every pair of colliders
// that overlaps (touching edges count), where at least one side has a body and at
// least one side is a trigger, calls OnTriggerEnter2D(other) on every enabled
// component of both objects once when the overlap begins; a pair that separates
// and meets again (or comes back after being disabled) reports again. Colliders on
// one object never meet. New contacts are reported in the order the colliders were
// created (the older collider's object hears first); a contact whose object is
// being destroyed, or was switched off by an earlier handler, is dropped.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr Vector2 kDefaultGravity{0, -9.81f};
    // Pulls dynamic (non-kinematic) bodies; reset with the engine.
    static inline Vector2 gravity = kDefaultGravity;

    // The collider whose shape contains `point` (edges included), or none. When
    // several do, the one added last (the most recently created collider) is on
    // top and is returned. Only objects whose layer is in `layerMask` count.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    // Every collider containing `point`, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    // Like OverlapPointAll, filling `results` (cleared first) without a new vector.
    static std::size_t OverlapPointNonAlloc(Vector2 point, std::vector<Collider2D*>& results,
                                            int layerMask = AllLayers);

    // Colliders currently taking part (enabled on active objects).
    static std::size_t colliderCount();
    // Overlapping pairs currently in contact.
    static std::size_t contactCount();

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
    static void RegisterBody(Rigidbody2D* body);
    static void UnregisterBody(Rigidbody2D* body);

    class World;
    static World& world();
};

}  // namespace engine
