#pragma once

#include "Component.h"
#include "Math.h"

namespace engine {

// A physics body. The colliders on the body's own object move with it and meet
// every other collider in trigger contacts; colliders on objects without a body
// are static and only ever meet bodies. Bodies never push each other: the engine
// reports trigger contacts and resolves no collisions.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() { SetEngineKind(EngineKind::Rigidbody2D); }
    ~Rigidbody2D() override;

    // A kinematic body moves only by its velocity (and by whatever moves its
    // transform); a dynamic one also gains Physics2D::gravity times gravityScale.
    bool isKinematic = true;
    // World units per second, applied at every physics step.
    Vector2 velocity;
    float gravityScale = 1;

    // Registration with the physics world; final so no subclass can skip it.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2D;
    int slot_ = -1;  // index in the physics world's body list while registered
};

}  // namespace engine
