#include "LoadingScene.h"

#include "board/EditorLevelMgr.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/GameMgr.h"

namespace scenes {

namespace {
template <class T>
void CreateManager(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<T>();
    engine::DontDestroyOnLoad(go);
}
}  // namespace

void BuildLoadingScene() {
    engine::Time::targetFrameRate = 60;
    engine::GameObject::Create("Loading");
    // The tables load first: everything after reads them.
    CreateManager<ResourcesMgr>("ResourcesMgr");
    CreateManager<EditorLevelMgr>("EditorLevelMgr");
    CreateManager<GameMgr>("GameMgr");
}

}  // namespace scenes
