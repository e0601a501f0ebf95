/*
 * Registers a body with the physics world while it is enabled and links the active colliders on
 * its own object to it, dropping those links on disable.
 */
#include "Rigidbody2D.h"

#include "Collider2D.h"
#include "GameObject.h"
#include "Physics2D.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    // A body still holding a slot must leave the physics world before its memory goes.
    if (slot_ >= 0) Physics2D::UnregisterBody(this);
}

void Rigidbody2D::OnEnable() {
    Physics2D::RegisterBody(this);
    for (const auto& c : gameObject()->components()) {
        auto* collider = c->engineKind() == EngineKind::Collider2D
                             ? static_cast<Collider2D*>(c.get())
                             : nullptr;
        // A collider that already has a body keeps it, so the first body enabled wins.
        if (collider && collider->isActiveAndEnabled() && !collider->body_) collider->body_ = this;
    }
}

void Rigidbody2D::OnDisable() {
    Physics2D::UnregisterBody(this);
    for (const auto& c : gameObject()->components()) {
        auto* collider = c->engineKind() == EngineKind::Collider2D
                             ? static_cast<Collider2D*>(c.get())
                             : nullptr;
        if (collider && collider->body_ == this) collider->body_ = nullptr;
    }
}

}  // namespace engine
