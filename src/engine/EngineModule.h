#pragma once

namespace engine {

class GameObject;

// A part of the engine that takes a slot in the frame loop (physics contacts,
// pointer input, tweens, the draw list). Modules register themselves with the
// engine the first time they are used and live for the whole process.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // After FixedUpdate, inside each physics step.
    virtual void PhysicsStep() {}
    // Before Update.
    virtual void ProcessInput() {}
    // After LateUpdate.
    virtual void UpdateTweens() {}
    // After the tweens; builds what the platform draws.
    virtual void BuildDrawList() {}
    // An object is about to be freed (its Refs still resolve).
    virtual void OnObjectFreed(GameObject& object) { (void)object; }
    // The engine was reset: drop every per-object state.
    virtual void OnReset() {}
};

}  // namespace engine
