#include "LoadingScene.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace scenes {

void BuildLoadingScene() {
    engine::Time::targetFrameRate = 60;
    engine::GameObject::Create("Loading");
}

}  // namespace scenes
