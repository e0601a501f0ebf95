#include "Scenes.h"

#include "LoadingScene.h"
#include "engine/SceneManager.h"

namespace scenes {

void RegisterAll() { engine::SceneManager::RegisterScene("Loading", BuildLoadingScene); }

}  // namespace scenes
