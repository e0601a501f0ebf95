#include "Scenes.h"

#include "GameScene.h"
#include "LoadingScene.h"
#include "engine/SceneManager.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::RegisterScene("Loading", BuildLoadingScene);
    engine::SceneManager::RegisterScene("game", BuildGameScene);
    RegisterGameTemplates();
}

}  // namespace scenes
