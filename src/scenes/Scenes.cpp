/*
 * Binds the names "Loading", "Start" and "game" to their builder functions, then registers the
 * object templates, giving the engine both from one call.
 */
#include "Scenes.h"

#include "GameScene.h"
#include "LoadingScene.h"
#include "StartScene.h"
#include "engine/SceneManager.h"
#include "ui/UITemplates.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::RegisterScene("Loading", BuildLoadingScene);
    engine::SceneManager::RegisterScene("Start", BuildStartScene);
    engine::SceneManager::RegisterScene("game", BuildGameScene);
    RegisterGameTemplates();
    RegisterUITemplates();
}

}  // namespace scenes
