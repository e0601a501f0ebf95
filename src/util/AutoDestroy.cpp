#include "util/AutoDestroy.h"

#include "engine/Engine.h"

// The engine's delayed destruction runs on scaled time and, unlike a sequence, keeps
// going while the object is inactive.
void AutoDestroy::Start() {
    engine::Destroy(gameObject(), kLifetime);
}
