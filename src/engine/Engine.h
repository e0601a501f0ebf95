#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Coroutine.h"
#include "EngineModule.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;
class SceneManager;

// The frame loop and the owner of every scene object. One frame runs, in order:
// pending Starts; physics steps of fixedDeltaTime (FixedUpdate, contacts,
// sequences waiting for a step); input; Update; due sequences and delayed calls;
// LateUpdate; tweens; draw list; end-of-frame waits; deferred destruction;
// scene activation.
class Engine {
public:
    static Engine& Get();
    // Frees every object (survivors of scene loads too), clears time and queues, the
    // registered templates and the kept log lines, and puts the random source back to
    // its state at start-up: what runs next starts as in a fresh process.
    static void Reset();

    void Step(float unscaledDeltaTime);

    void RegisterModule(EngineModule* module);

    // Deferred to the end of the frame (or after `delay` seconds of game time).
    void Destroy(Object* target, float delay = 0);
    // Disables and frees at once; for tools and teardown.
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* object);
    bool IsDontDestroyOnLoad(const GameObject* object) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t liveObjectCount() const;
    std::size_t runningRoutineCount() const;

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Quit request from a window close, Esc or a script; the platform loop reads it.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Engine internals: objects created between these calls get their Awake and
    // OnEnable together when the outermost batch ends (like a whole template).
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    void AddBatchRoot(GameObject* root) { batchRoots_.push_back(root); }
    void ProcessDestroyQueue();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend struct Coroutine::promise_type;

    Engine() = default;
    void Clear();

    // Object model plumbing.
    GameObject* NewObject(std::string name);
    void RefreshHierarchy(GameObject* root);
    void RefreshComponent(Component* c);
    void AddToPhaseLists(Component* c);
    void RemoveFromPhaseLists(Component* c);
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    void FreeObjects(std::vector<GameObject*>& doomed);
    void FreeComponent(Component* c);

    // Sequences and delayed calls.
    CoroutineHandle StartRoutine(Component* owner, Coroutine co, detail::Routine* parent);
    void ResumeRoutine(detail::Routine* r);
    void FinishRoutine(detail::Routine* r);
    void StopRoutine(detail::Routine* r);
    void StopRoutinesOf(Component* owner);
    void RunRoutines(WaitKind kind);
    void RunDelayedCalls();
    void SweepRoutines();

    void RunPhase(int phase);
    void RunPendingStarts();
    void RunFixedSteps();

    struct DelayedCall {
        Component* owner;  // null for delayed destruction
        std::string name;
        double due;
        float rate;  // <= 0: once
        std::function<void()> call;
        bool cancelled = false;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> phaseLists_[3];
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::unique_ptr<detail::Routine>> routines_;
    std::vector<DelayedCall> delayed_;
    std::vector<EngineModule*> modules_;
    std::uint64_t nextRoutineId_ = 1;
    double time_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
    int fixedSteps_ = 0;
    int endOfFramePasses_ = 0;
    int batchDepth_ = 0;
    std::uint32_t phasePass_[3] = {0, 0, 0};
    std::vector<GameObject*> batchRoots_;
    std::uint32_t refreshStamp_ = 0;
    bool quitRequested_ = false;
    bool anyDead_ = false;
};

// Convenience forms of the engine's object operations.
inline void Destroy(Object* target, float delay = 0) {
    Engine::Get().Destroy(target, delay);
}
inline void DestroyImmediate(Object* target) {
    Engine::Get().DestroyImmediate(target);
}
inline void DontDestroyOnLoad(GameObject* object) {
    Engine::Get().DontDestroyOnLoad(object);
}

}  // namespace engine
