#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A scene load in progress. `progress` climbs from 0 to 0.9 while loading and is 1
// once the scene is active; `completed` runs before the new scene's first frame.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    std::string sceneName;
    int framesLoading = 0;
};

// Scenes are builders registered by name. Loading one tears the current scene down
// (every object not marked to survive loads), then runs the builder.
class SceneManager {
public:
    static void RegisterScene(std::string name, std::function<void()> build);
    static bool HasScene(std::string_view name);
    // None (and an error line) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Activates at the end of the current frame.
    static std::shared_ptr<AsyncOperation> LoadScene(std::string_view name);
    // Tears down and builds at once; for tools and tests outside the frame loop.
    static bool LoadSceneNow(std::string_view name);
    static const std::string& activeSceneName();
    static bool isLoading();

    // Frames an asynchronous load takes before activation.
    static inline int loadFrames = 3;

    // Engine internals.
    static void ActivatePending();
    static void ResetState();
};

}  // namespace engine
