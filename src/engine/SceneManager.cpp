/*
 * Swaps the running scene for a newly built one, either through a queue of pending loads or at
 * once. LoadSceneAsync appends an operation, and ActivatePending works on the front one alone, a
 * step per call, so queued scenes activate in the order they were requested. LoadSceneNow bypasses
 * that queue. Both routes end in TearDownAndBuild, and the builders, the queue and the active name
 * live in one shared State() object.
 */
#include "SceneManager.h"

#include <deque>
#include <map>
#include <vector>

#include "Engine.h"
#include "GameObject.h"
#include "Log.h"

namespace engine {

namespace {
struct SceneState {
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::deque<std::shared_ptr<AsyncOperation>> queue;
    std::string active;
};

SceneState& State() {
    static SceneState s;
    return s;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, std::function<void()> build) {
    State().builders[std::move(name)] = std::move(build);
}

bool SceneManager::HasScene(std::string_view name) {
    return State().builders.find(name) != State().builders.end();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    State().queue.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name) {
    auto op = LoadSceneAsync(name);
    // Starting at the full count skips the counting branch of ActivatePending, but the operation
    // still waits behind earlier ones in the queue.
    if (op) op->framesLoading = loadFrames;
    return op;
}

const std::string& SceneManager::activeSceneName() {
    return State().active;
}
bool SceneManager::isLoading() {
    return !State().queue.empty();
}

static void TearDownAndBuild(const std::string& name) {
    Engine& e = Engine::Get();
    // Picks live root objects that are not kept across loads. They are collected first so that
    // Destroy is not called while objects() is being walked.
    std::vector<GameObject*> doomed;
    for (const auto& o : e.objects()) {
        if (o && !o->IsDestroying() && !o->transform()->parent() && !e.IsDontDestroyOnLoad(o.get()))
            doomed.push_back(o.get());
    }
    for (GameObject* go : doomed)
        e.Destroy(go);
    e.ProcessDestroyQueue();
    // Set before the builder runs, so a builder that asks for activeSceneName() gets the new
    // scene.
    State().active = name;
    e.BeginBatch();
    // Callers must have checked the name with HasScene: operator[] would insert an empty function
    // for an unknown one, and calling that throws.
    State().builders[name]();
    e.EndBatch();
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("scene '" + std::string(name) + "' is not registered");
        return false;
    }
    TearDownAndBuild(std::string(name));
    return true;
}

void SceneManager::ActivatePending() {
    auto& q = State().queue;
    if (q.empty()) return;
    std::shared_ptr<AsyncOperation> op = q.front();
    // With loadFrames at 3, three calls report 0.3, 0.6 and 0.9, and the fourth may activate. An
    // operation that disallows activation stays at the front and holds back those behind it.
    if (op->framesLoading < loadFrames) {
        ++op->framesLoading;
        op->progress =
            0.9f * static_cast<float>(op->framesLoading) / static_cast<float>(loadFrames);
        return;
    }
    if (!op->allowSceneActivation) return;
    // Leaves the queue before the build, so the builder and the completed callback can queue
    // further loads; the local pointer keeps the operation alive.
    q.pop_front();
    TearDownAndBuild(op->sceneName);
    op->progress = 1;
    op->isDone = true;
    if (op->completed) op->completed(*op);
}

// Registered builders are kept; pending operations are dropped without being marked done.
void SceneManager::ResetState() {
    State().queue.clear();
    State().active.clear();
}

}  // namespace engine
