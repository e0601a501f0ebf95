/*
 * Fills the engine's scene and template registries in one call: four scene names are tied to their
 * builder functions, so it must run before a scene is loaded by name.
 */
#include "Scenes.h"

#include "GameScene.h"
#include "LevelEditorScene.h"
#include "LoadingScene.h"
#include "StartScene.h"
#include "engine/SceneManager.h"
#include "scenes/templates/UITemplates.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::RegisterScene("Loading", BuildLoadingScene);
    engine::SceneManager::RegisterScene("Start", BuildStartScene);
    engine::SceneManager::RegisterScene("game", BuildGameScene);
    engine::SceneManager::RegisterScene("LevelEditor", BuildLevelEditorScene);
    RegisterGameTemplates();
    RegisterUITemplates();
}

}  // namespace scenes
