/*
 * Keeps a collider registered with the physics world while it is enabled, and caches the first
 * live rigidbody found on its object at that moment.
 */
#include "Collider2D.h"

#include "Physics2D.h"
#include "Rigidbody2D.h"
#include "Transform.h"

namespace engine {

Collider2D::~Collider2D() {
    // slot_ is negative while unregistered, so only a collider still in the physics list is
    // removed.
    if (slot_ >= 0) Physics2D::Unregister(this);
}

Bounds2D Collider2D::bounds() const {
    const Transform* t = transform();
    return ComputeBounds(t->position(), t->lossyScale());
}

void Collider2D::OnEnable() {
    body_ = nullptr;
    for (const auto& c : gameObject()->components()) {
        auto* body = c->engineKind() == EngineKind::Rigidbody2D
                         ? static_cast<Rigidbody2D*>(c.get())
                         : nullptr;
        if (body && body->isActiveAndEnabled()) {
            body_ = body;
            break;
        }
    }
    Physics2D::Register(this);
}

void Collider2D::OnDisable() {
    Physics2D::Unregister(this);
    body_ = nullptr;
}

}  // namespace engine
