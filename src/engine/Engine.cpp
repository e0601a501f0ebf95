/*
 * Owns the game objects and drives them through the frame loop, from activation and start to
 * destruction. Step advances the clocks, then runs pending starts, fixed steps, update, waiting
 * sequences, delayed calls, late update and module work, and ends by freeing what was queued for
 * destruction. Callbacks may create, disable or destroy things at almost any point, so loops walk
 * by index, removals leave null slots or flags, and queues are swapped out before they are
 * processed. A component's flags (awoken_, live_, started_) decide which hook it gets next, and
 * they are set before the hook runs so that nested calls do not repeat it.
 */
#include "Engine.h"

#include <algorithm>

#include "GameObject.h"
#include "Log.h"
#include "Random.h"
#include "Resources.h"
#include "SceneManager.h"
#include "Time.h"
#include "Transform.h"

namespace engine {

namespace {
// Bit of each phase in a component's skipPhases_, indexed by the phase constants below; the same
// constants index phaseLists_, slots_ and lastPass_, so their values must stay 0 to 2.
constexpr std::uint8_t kPhaseBit[3] = {1, 2, 4};
constexpr int kUpdate = 0, kFixed = 1, kLate = 2;
// Slack in seconds for comparing summed frame times. A wait due at 1.0 is met at 0.99999995,
// because the sum with the slack is 1.00000005, and does not slip by a whole frame.
constexpr double kTimeEpsilon = 1e-7;

void CallPhase(Component* c, int phase) {
    switch (phase) {
        case kUpdate:
            c->Update();
            break;
        case kFixed:
            c->FixedUpdate();
            break;
        default:
            c->LateUpdate();
            break;
    }
}

// Every object of the subtree, parents before children.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children())
        CollectSubtree(child->gameObject(), out);
}
}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

void Engine::Reset() {
    Engine& e = Get();
    // Objects go first, so their OnDisable and OnDestroy hooks still find the modules' state in
    // place. The log is cleared last, which also removes whatever those hooks wrote.
    e.Clear();
    // A module may register while another resets: walk by index.
    for (std::size_t k = 0; k < e.modules_.size(); ++k)
        e.modules_[k]->OnReset();
    SceneManager::ResetState();
    Time::Reset();
    Resources::ClearTemplates();
    Random::Reset();
    Log::Clear();
}

// Modules are not owned and must outlive the engine's use of them. Registering one twice has no
// effect, and the order of registration is the order in which Step calls them.
void Engine::RegisterModule(EngineModule* module) {
    if (std::find(modules_.begin(), modules_.end(), module) == modules_.end()) {
        modules_.push_back(module);
    }
}

void Engine::Clear() {
    // Disable everything first, then destroy, then free.
    std::vector<GameObject*> all;
    for (auto& o : objects_) {
        // Only roots are collected here, as CollectSubtree brings in their descendants; each
        // object therefore appears once.
        if (o && !o->dead_ && !o->transform()->parent()) CollectSubtree(o.get(), all);
    }
    FreeObjects(all);
    objects_.clear();
    for (auto& list : phaseLists_)
        list.clear();
    pendingStarts_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    for (auto& r : routines_) {
        // FreeObjects has stopped the sequences of the objects it freed, but stopping only sets a
        // flag. The coroutine frames are released here.
        if (r->handle) r->handle.destroy();
    }
    routines_.clear();
    delayed_.clear();
    batchRoots_.clear();
    batchDepth_ = 0;
    // The clocks and counters restart, but nextRoutineId_ does not, so a handle kept from before
    // cannot match the id of a newer sequence.
    time_ = unscaledTime_ = fixedAccumulator_ = 0;
    fixedSteps_ = endOfFramePasses_ = 0;
    quitRequested_ = false;
    anyDead_ = false;
}

std::size_t Engine::liveObjectCount() const {
    std::size_t n = 0;
    for (const auto& o : objects_)
        n += (o && !o->dead_) ? 1 : 0;
    return n;
}

std::size_t Engine::runningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& r : routines_)
        n += (!r->stopped && !r->finished) ? 1 : 0;
    return n;
}

// ---- object model ---------------------------------------------------------

GameObject* Engine::NewObject(std::string name) {
    // Each object has its own heap allocation, so the returned pointer stays valid when objects_
    // grows.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    return objects_.back().get();
}

void Engine::EndBatch() {
    // Only the outermost batch does the refresh. The depth is set back to 0 in case an end came
    // without a begin.
    if (--batchDepth_ > 0) return;
    batchDepth_ = 0;
    // Hooks may open batches of their own, so this batch's roots move out first.
    std::vector<GameObject*> roots;
    roots.swap(batchRoots_);
    // An object is listed once per component attached to it in the batch; after its
    // first refresh it and its subtree are up to date (outside a batch every change
    // applies at once), so the repeats are skipped.
    const std::uint32_t stamp = ++refreshStamp_;
    for (GameObject* go : roots) {
        if (go->dead_ || go->refreshStamp_ == stamp) continue;
        go->refreshStamp_ = stamp;
        RefreshHierarchy(go);
    }
    roots.clear();
    if (batchRoots_.empty()) batchRoots_.swap(roots);  // keeps the buffer for the next batch
}

// Recomputes whether an object is active from its own switch and its parent's state, then brings
// its components and children in line. An object switched on under an inactive parent stays
// inactive. The parent's own state must already be current, which is why the walk goes from the
// top down.
void Engine::RefreshHierarchy(GameObject* go) {
    Transform* parent = go->transform_->parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    go->activeInHierarchy_ = go->activeSelf_ && parentActive;
    if (batchDepth_ > 0) {
        // The subtree takes its state now; hooks run when the batch ends.
        batchRoots_.push_back(go);
        // The lambda takes itself as a parameter in order to recurse. It only updates flags, so
        // code inside the batch can read the right active state before any hook has run.
        auto propagate = [](auto& self, GameObject* g) -> void {
            for (Transform* child : g->transform_->children_) {
                GameObject* cg = child->gameObject();
                cg->activeInHierarchy_ = cg->activeSelf_ && g->activeInHierarchy_;
                self(self, cg);
            }
        };
        propagate(propagate, go);
        return;
    }
    // Hooks may add or remove components and children during these loops, so the size is read
    // again at each step.
    for (std::size_t i = 0; i < go->components_.size(); ++i)
        RefreshComponent(go->components_[i].get());
    for (std::size_t i = 0; i < go->transform_->children_.size(); ++i) {
        RefreshHierarchy(go->transform_->children_[i]->gameObject());
    }
}

// Compares what the component should be with what it is and runs the hooks that close the gap.
// Calling it again with nothing changed runs no hook, so callers may refresh freely.
void Engine::RefreshComponent(Component* c) {
    if (!c->ReceivesCallbacks() || c->gameObject_->dead_) return;
    GameObject* go = c->gameObject_;
    if (batchDepth_ > 0) {
        batchRoots_.push_back(go);
        return;
    }
    if (go->activeInHierarchy_ && !c->awoken_) {
        // Set before the call, so a refresh triggered from inside Awake does not awaken the
        // component a second time.
        c->awoken_ = true;
        c->Awake();
    }
    // Worked out after Awake, which may itself have disabled the component or deactivated its
    // object.
    bool want = c->awoken_ && go->activeInHierarchy_ && c->enabled_ && !go->dead_;
    if (want && !c->live_) {
        c->live_ = true;
        c->OnEnable();
        // OnEnable may have switched the component off again; it must then be neither queued for
        // Start nor put on the phase lists.
        if (!c->live_) return;
        if (!c->started_) {
            // Switching off and on before Start has run must not queue the component twice. It
            // joins the phase lists only after Start, so no Update comes before it.
            if (!c->startPending_) {
                c->startPending_ = true;
                pendingStarts_.push_back(c);
            }
        } else {
            AddToPhaseLists(c);
        }
    } else if (!want && c->live_) {
        c->live_ = false;
        RemoveFromPhaseLists(c);
        // Disabling just the component leaves its sequences running; they stop when the object
        // itself is inactive.
        if (!go->activeInHierarchy_) StopRoutinesOf(c);
        c->OnDisable();
    } else if (!go->activeInHierarchy_ && !c->routines_.empty()) {
        // A disabled component keeps its sequences only while its object stays active.
        StopRoutinesOf(c);
    }
}

// Records the component's index in each list so it can be removed without a search. A slot of 0 or
// more means it is already listed, so a second call adds nothing.
void Engine::AddToPhaseLists(Component* c) {
    for (int p = 0; p < 3; ++p) {
        if ((c->skipPhases_ & kPhaseBit[p]) || c->slots_[p] >= 0) continue;
        c->slots_[p] = static_cast<int>(phaseLists_[p].size());
        phaseLists_[p].push_back(c);
    }
}

void Engine::RemoveFromPhaseLists(Component* c) {
    for (int p = 0; p < 3; ++p) {
        if (c->slots_[p] >= 0) {
            // The entry is emptied rather than erased, which keeps the other components' slots
            // correct and lets RunPhase be in the middle of the list. RunPhase closes the gaps.
            phaseLists_[p][static_cast<std::size_t>(c->slots_[p])] = nullptr;
            c->slots_[p] = -1;
        }
    }
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The mark goes on the root, so it covers the whole tree. An object moved under another root
    // later answers with that root's mark.
    object->transform()->root()->gameObject()->dontDestroyOnLoad_ = true;
}

bool Engine::IsDontDestroyOnLoad(const GameObject* object) const {
    const Transform* t = object->transform();
    while (t->parent())
        t = t->parent();
    return t->gameObject()->dontDestroyOnLoad_;
}

void Engine::Destroy(Object* target, float delay) {
    if (!target) return;
    if (delay > 0) {
        // The call holds a Ref and checks it when due, so a target destroyed in the meantime is
        // passed over. It has no owner and a rate of 0, so it runs once and no component's end
        // cancels it. The delay counts in scaled time and stands still while the time scale is 0.
        Ref<Object> ref(target);
        delayed_.push_back({nullptr, std::string(), time_ + delay, 0.0f, [this, ref] {
                                if (Object* o = ref.get()) Destroy(o);
                            }});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        QueueDestroy(go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        QueueDestroy(c);
    }
}

void Engine::QueueDestroy(GameObject* go) {
    // The object stays active until the queue is processed; queued during Update, it still gets
    // its LateUpdate in that frame.
    if (go->destroyQueued_ || go->dead_) return;
    go->destroyQueued_ = true;
    destroyObjects_.push_back(go);
}

void Engine::QueueDestroy(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("a Transform cannot be destroyed; destroy its object instead");
        return;
    }
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
    destroyComponents_.push_back(c);
}

// Frees at once instead of at the end of the frame, so pointers to the target are invalid on
// return. A null target matches neither cast and is ignored, as is a Transform.
void Engine::DestroyImmediate(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->dead_) return;
        std::vector<GameObject*> doomed;
        CollectSubtree(go, doomed);
        FreeObjects(doomed);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (!dynamic_cast<Transform*>(c)) FreeComponent(c);
    }
}

void Engine::ProcessDestroyQueue() {
    // Destroy hooks may queue more work, so this repeats until both queues are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Component*> comps;
        comps.swap(destroyComponents_);
        for (Component* c : comps) {
            // A component whose object is queued as well is left to FreeObjects, which runs its
            // hooks together with the rest of the object.
            if (!c->gameObject_->dead_ && !c->gameObject_->destroyQueued_) FreeComponent(c);
        }
        std::vector<GameObject*> roots;
        roots.swap(destroyObjects_);
        std::vector<GameObject*> doomed;
        for (GameObject* go : roots) {
            // Skip objects whose ancestor is also going: they go with it.
            bool ancestorQueued = false;
            for (Transform* p = go->transform()->parent(); p; p = p->parent()) {
                if (p->gameObject()->destroyQueued_) ancestorQueued = true;
            }
            // With a parent and its child both queued, only the parent's subtree is collected, so
            // the child is listed and freed once.
            if (!ancestorQueued && !go->dead_) CollectSubtree(go, doomed);
        }
        FreeObjects(doomed);
    }
}

// Expects whole subtrees with parents ahead of children. The stages run over the complete set one
// after another, so every OnDisable comes before the first OnDestroy, and the hooks can still
// reach the other doomed objects.
void Engine::FreeObjects(std::vector<GameObject*>& doomed) {
    // Mark the whole set first: a hook that destroys another doomed object must not
    // queue it again (the queue would outlive it).
    for (GameObject* go : doomed)
        go->destroyQueued_ = true;
    // Disable everything, then run every destroy hook, then free.
    for (GameObject* go : doomed) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            StopRoutinesOf(c);
            if (c->live_) {
                c->live_ = false;
                RemoveFromPhaseLists(c);
                c->OnDisable();
            }
        }
    }
    for (GameObject* go : doomed) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            // A component queued on its own still gets its hook when its object goes.
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
            c->destroyQueued_ = true;
        }
    }
    for (GameObject* go : doomed) {
        // Modules are told while the object and its components still exist, so they can look up
        // and drop what they hold for it.
        for (std::size_t k = 0; k < modules_.size(); ++k)
            modules_[k]->OnObjectFreed(*go);
    }
    // Children go before their parents, so each one is detached while its parent is not yet marked
    // dead. Sequences are stopped again because hooks may have started new ones since the first
    // stage.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->components_) {
            StopRoutinesOf(c.get());
            RemoveFromPhaseLists(c.get());
        }
        Transform* parent = go->transform_->parent();
        if (parent && !parent->gameObject()->dead_) parent->RemoveChild(go->transform_);
        go->dead_ = true;
    }
    // Drop every queued pointer to the doomed before they are freed, in one pass per
    // queue (a DestroyImmediate, or a hook, may have queued them earlier).
    auto onDeadObject = [](const Component* c) { return c->gameObject_->dead_; };
    std::erase_if(pendingStarts_, onDeadObject);
    std::erase_if(destroyComponents_, onDeadObject);
    std::erase_if(destroyObjects_, [](const GameObject* go) { return go->dead_; });
    std::erase_if(batchRoots_, [](const GameObject* go) { return go->dead_; });
    for (auto& d : delayed_) {
        // The cancelled test has to come first: the owner of a cancelled call may already be
        // freed, and its object must not be read.
        if (!d.cancelled && d.owner && d.owner->gameObject_->dead_) d.cancelled = true;
    }
    anyDead_ = true;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o || o->dead_; });
    anyDead_ = false;
}

void Engine::FreeComponent(Component* c) {
    GameObject* go = c->gameObject_;
    StopRoutinesOf(c);
    // live_ is cleared and the lists are left before OnDisable, so a refresh from inside the hook
    // does not see a component that still has to be switched off.
    if (c->live_) {
        c->live_ = false;
        RemoveFromPhaseLists(c);
        c->OnDisable();
    }
    if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
    // The hooks may have started sequences of their own; none outlives the component.
    StopRoutinesOf(c);
    for (auto& d : delayed_) {
        // Only flagged, not erased, because RunDelayedCalls may be walking this list by index at
        // the moment.
        if (d.owner == c) d.cancelled = true;
    }
    if (c->startPending_) std::erase(pendingStarts_, c);
    std::erase(destroyComponents_, c);
    RemoveFromPhaseLists(c);
    auto& comps = go->components_;
    // Looked up only now, since the hooks may have changed the component list. Erasing the entry
    // deletes the component, so this must remain the last step.
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

void Engine::BroadcastApplicationPause(bool paused) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (!go || go->dead_) continue;
        for (std::size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            // Only enabled components on active objects hear of a pause, whereas the quit
            // broadcast below reaches every awakened one, disabled or not.
            if (c->live_) c->OnApplicationPause(paused);
        }
    }
}

void Engine::BroadcastApplicationQuit() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (!go || go->dead_) continue;
        for (std::size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            if (c->awoken_) c->OnApplicationQuit();
        }
    }
}

// ---- sequences and delayed calls ------------------------------------------

CoroutineHandle Engine::StartRoutine(Component* owner, Coroutine co, detail::Routine* parent) {
    if (!co.valid()) {
        // Marking the child as done lets a parent that waits on it carry on instead of waiting for
        // a sequence that never began.
        if (parent) parent->childDone = true;  // nothing to wait for
        return {};
    }
    if (!owner || !owner->gameObject_->activeInHierarchy_ || owner->gameObject_->dead_) {
        Log::Warning("a sequence cannot start on the inactive object '" +
                     (owner ? owner->gameObject_->name : std::string("?")) + "'");
        if (parent) parent->childDone = true;
        return {};
    }
    auto routine = std::make_unique<detail::Routine>();
    detail::Routine* r = routine.get();
    r->handle = co.release();
    r->handle.promise().routine = r;
    r->owner = owner;
    r->parent = parent;
    if (parent) parent->child = r;
    r->id = nextRoutineId_++;
    owner->routines_.push_back(r);
    routines_.push_back(std::move(routine));
    CoroutineHandle h(r->id);
    // The sequence runs right here up to its first wait, so it may already have finished when the
    // handle is returned.
    ResumeRoutine(r);
    return h;
}

// The old wait is cleared before resuming, because the coroutine sets its next one when it
// suspends. While `running` is set, RunRoutines does not resume it again and SweepRoutines does
// not destroy its frame.
void Engine::ResumeRoutine(detail::Routine* r) {
    r->wait = WaitKind::None;
    r->running = true;
    r->handle.resume();
    r->running = false;
    if (r->handle.done() && !r->finished) FinishRoutine(r);
}

void Engine::FinishRoutine(detail::Routine* r) {
    r->finished = true;
    if (r->owner && !r->stopped) std::erase(r->owner->routines_, r);
    detail::Routine* parent = r->parent;
    if (!parent || parent->stopped || parent->finished) return;
    if (parent->child == r) parent->child = nullptr;
    // The child ended while the parent was still executing, as happens when it never waits. A
    // coroutine that is not suspended must not be resumed, so the parent only gets a flag; a
    // parent already suspended on the child continues at once.
    if (parent->running) {
        parent->childDone = true;
    } else if (parent->wait == WaitKind::Child) {
        ResumeRoutine(parent);
    }
}

void Engine::StopRoutine(detail::Routine* r) {
    if (r->stopped || r->finished) return;
    // Stopping only marks the sequence, which may be the one executing now; its frame is released
    // later by SweepRoutines.
    r->stopped = true;
    if (r->owner) std::erase(r->owner->routines_, r);
    // A nested sequence started by this one ends with it.
    if (r->child) StopRoutine(r->child);
}

void Engine::StopRoutinesOf(Component* owner) {
    // StopRoutine removes the entry from this list, and may remove a nested one too, so the loop
    // takes the last entry anew each time instead of iterating.
    while (!owner->routines_.empty())
        StopRoutine(owner->routines_.back());
}

// Resumes the sequences waiting for the given kind whose time has come. `frame` is compared with
// the frame count, the fixed step count or the end-of-frame count depending on the kind, and must
// be exceeded, so a wait is not met in the same frame or step that it recorded.
void Engine::RunRoutines(WaitKind kind) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        detail::Routine* r = routines_[i].get();
        if (r->stopped || r->finished || r->wait != kind || r->running) continue;
        bool due = false;
        switch (kind) {
            case WaitKind::Seconds:
                due = Time::frameCount > r->frame && time_ + kTimeEpsilon >= r->resumeAt;
                break;
            case WaitKind::SecondsRealtime:
                due = Time::frameCount > r->frame && unscaledTime_ + kTimeEpsilon >= r->resumeAt;
                break;
            case WaitKind::NextFrame:
                due = Time::frameCount > r->frame;
                break;
            case WaitKind::Until:
                due = Time::frameCount > r->frame && r->condition && r->condition();
                break;
            case WaitKind::FixedUpdate:
                due = fixedSteps_ > r->frame;
                break;
            case WaitKind::EndOfFrame:
                due = endOfFramePasses_ > r->frame;
                break;
            default:
                break;
        }
        if (due) ResumeRoutine(r);
    }
}

void Engine::RunDelayedCalls() {
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        if (delayed_[i].cancelled || time_ + kTimeEpsilon < delayed_[i].due) continue;
        std::function<void()> call = delayed_[i].call;  // the list may grow during the call
        // The next due time builds on the last one, not on the current time, so repeats do not
        // drift. Each pass makes at most one call per entry: with rate 0.5, due 1.0 and time 2.2
        // it runs once and is due at 1.5, to be caught up in the next pass.
        if (delayed_[i].rate > 0) {
            delayed_[i].due += delayed_[i].rate;
        } else {
            // A one-time call is flagged before it runs and erased after the loop, which keeps the
            // indices steady while calls add entries.
            delayed_[i].cancelled = true;
        }
        if (call) call();
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
}

void Engine::SweepRoutines() {
    std::erase_if(routines_, [](const std::unique_ptr<detail::Routine>& r) {
        // A sequence still executing is kept even when stopped, as destroying a coroutine that is
        // not suspended is undefined; a later sweep takes it.
        if (!(r->stopped || r->finished) || r->running) return false;
        if (r->handle) r->handle.destroy();
        return true;
    });
}

// ---- frame loop -------------------------------------------------------------

void Engine::RunPhase(int phase) {
    // Calls each listed component once and closes the gaps in the same walk: r reads, w is where
    // the next kept entry goes. From [A, null, B], A stays in slot 0, B moves to slot 1 and the
    // list shrinks to 2. Components added during the walk are reached too, since the size is read
    // anew.
    auto& list = phaseLists_[phase];
    // A component switched off and on again during the phase rejoins at the end of
    // the list; the pass stamp keeps it from running twice.
    const std::uint32_t pass = ++phasePass_[phase];
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
        Component* c = list[r];
        if (!c) continue;
        if (r != w) {
            list[w] = c;
            list[r] = nullptr;
            c->slots_[phase] = static_cast<int>(w);
        }
        if (c->lastPass_[phase] == pass) {
            ++w;
            continue;
        }
        c->lastPass_[phase] = pass;
        CallPhase(c, phase);
        // If the callback took the component off the list, slot w is now null and w stays put, so
        // the next entry fills it.
        if (list[w] == c) {
            // The bit may have been set during the call; the component then leaves this list and
            // is not called for the phase again.
            if (c->skipPhases_ & kPhaseBit[phase]) {
                list[w] = nullptr;
                c->slots_[phase] = -1;
            } else {
                ++w;
            }
        }
    }
    list.resize(w);
}

void Engine::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        // Start may bring further components to life; they collect in the emptied queue and are
        // handled by the next round, still within the same call.
        batch.swap(pendingStarts_);
        for (Component* c : batch) {
            // Cleared even when Start is skipped, so a component disabled before its turn can be
            // queued again once it is enabled.
            c->startPending_ = false;
            if (!c->live_ || c->started_ || c->gameObject_->dead_) continue;
            c->started_ = true;
            c->Start();
            if (c->live_) AddToPhaseLists(c);
        }
    }
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    if (step <= 0) return;
    int steps = 0;
    const float frameDelta = Time::deltaTime;
    const float frameTime = Time::time;
    // With a step of 0.02 and a frame of 0.05, two steps run and 0.01 carries over to the next
    // frame. The accumulator takes scaled time, so a time scale of 0 runs no steps.
    while (fixedAccumulator_ + kTimeEpsilon >= step && steps < Time::maxStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        ++fixedSteps_;
        Time::inFixedTimeStep = true;
        // Callbacks in a fixed step see the fixed clock through the usual Time fields. The frame's
        // own values were saved above and are put back after the loop, because Update relies on
        // them.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        RunPhase(kFixed);
        for (std::size_t k = 0; k < modules_.size(); ++k)
            modules_[k]->PhysicsStep();
        RunRoutines(WaitKind::FixedUpdate);
    }
    // A slow frame drops the steps it cannot catch up with.
    if (steps == Time::maxStepsPerFrame && fixedAccumulator_ >= step) fixedAccumulator_ = 0;
    Time::inFixedTimeStep = false;
    Time::deltaTime = frameDelta;
    Time::time = frameTime;
}

// Runs one frame; negative time and a negative time scale both count as 0. The order below is what
// callbacks can rely on: Start before Update, sequences and delayed calls between Update and
// LateUpdate, and tweens before the draw list, so that the picture shows their result.
void Engine::Step(float unscaledDeltaTime) {
    if (unscaledDeltaTime < 0) unscaledDeltaTime = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = unscaledDeltaTime;
    Time::deltaTime = unscaledDeltaTime * std::max(0.0f, Time::timeScale);
    // The running totals are kept in double and only their copies in Time are narrowed to float,
    // so rounding does not build up over a long run.
    time_ += Time::deltaTime;
    unscaledTime_ += unscaledDeltaTime;
    Time::time = static_cast<float>(time_);
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    Time::realtimeSinceStartup = Time::unscaledTime;

    RunPendingStarts();
    RunFixedSteps();
    for (std::size_t k = 0; k < modules_.size(); ++k)
        modules_[k]->ProcessInput();
    RunPhase(kUpdate);
    RunRoutines(WaitKind::NextFrame);
    RunRoutines(WaitKind::Seconds);
    RunRoutines(WaitKind::SecondsRealtime);
    RunRoutines(WaitKind::Until);
    RunDelayedCalls();
    RunPhase(kLate);
    for (std::size_t k = 0; k < modules_.size(); ++k)
        modules_[k]->UpdateTweens();
    for (std::size_t k = 0; k < modules_.size(); ++k)
        modules_[k]->BuildDrawList();
    ++endOfFramePasses_;
    RunRoutines(WaitKind::EndOfFrame);
    // Destruction comes after the last callbacks of the frame. It also stops sequences, so the
    // sweep follows it and releases those frames right away.
    ProcessDestroyQueue();
    SweepRoutines();
    SceneManager::ActivatePending();
}

}  // namespace engine
