#include "StartScene.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "ui/UIMgr.h"

namespace scenes {

namespace {
// The screen background colour behind every screen.
constexpr engine::Color kBackdrop{27 / 255.0f, 35 / 255.0f, 64 / 255.0f, 1};  // #1B2340
}  // namespace

void BuildStartScene() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = kBackdrop;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // The screens live in the UI root made by the first scene and survive loads; a
    // start screen already open (the way home from a level) is kept as it is.
    if (UIMgr* ui = UIMgr::getInst()) {
        ui->OpenStartPanel();
    } else {
        engine::Log::Error("Start: no screen manager (the scene \"Loading\" makes it)");
    }
}

}  // namespace scenes
