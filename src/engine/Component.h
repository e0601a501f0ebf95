#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Coroutine.h"
#include "Object.h"

namespace engine {

namespace detail {
class Visual;
}
class GameObject;
class Transform;
class Collider2D;

// A piece of behaviour attached to a GameObject. The engine calls the virtual
// hooks in the documented frame order; a component that does not override
// Update, FixedUpdate or LateUpdate costs nothing in that phase after its first frame.
// The engine classes found by scanning an object's components.
enum class EngineKind : std::uint8_t { Other, Transform, Collider2D, Rigidbody2D, ParticleSystem };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    // True once Destroy was asked for (the component lives until the end of the frame).
    bool IsDestroying() const { return destroyQueued_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Timed sequences. They end when stopped, when the object is deactivated or
    // destroyed; a sequence runs synchronously up to its first wait.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();
    bool IsRunning(CoroutineHandle handle) const;

    // Delayed calls by name, on scaled game time.
    void Invoke(std::string_view name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delay, float rate,
                         std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // The component as one of the engine's visuals (renderer, graphic, canvas, canvas
    // group, rect transform), set by the visual's constructor; none for the others.
    detail::Visual* visual() const { return visual_; }
    // Which of the engine's own classes it is (a subclass counts as its base).
    EngineKind engineKind() const { return engineKind_; }

protected:
    // Components that receive no lifecycle calls (the transform) return false.
    virtual bool ReceivesCallbacks() const { return true; }
    // Called by the constructors of the engine's visuals and of the components the
    // engine looks for among an object's others, so that attaching or scanning
    // components needs no cast to tell what they are.
    void SetVisual(detail::Visual* visual) { visual_ = visual; }
    void SetEngineKind(EngineKind kind) { engineKind_ = kind; }

private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    detail::Visual* visual_ = nullptr;
    EngineKind engineKind_ = EngineKind::Other;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable called and OnDisable not since
    bool startPending_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;                 // OnDestroy has run
    std::uint8_t skipPhases_ = 0;            // phases whose hook is not overridden
    int slots_[3] = {-1, -1, -1};            // positions in the Update/FixedUpdate/LateUpdate lists
    std::uint32_t lastPass_[3] = {0, 0, 0};  // the pass of each list that last called it
    std::vector<detail::Routine*> routines_;
};

}  // namespace engine

#include "GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
}  // namespace engine
