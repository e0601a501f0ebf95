/*
 * Fills the scene in one of two ways, chosen by the session's trying flag: the game scene with an
 * overlay that leads back, or a plain camera with the editing view on the game's board origin.
 */
#include "LevelEditorScene.h"

#include "GameScene.h"
#include "board/LevelEditorMap.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "scenes/LevelEditorView.h"

namespace scenes {

void BuildLevelEditorScene() {
    LevelEditorMap::Session* session = LevelEditorMap::session();
    if (session && session->trying) {
        BuildGameScene();
    } else {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->localPosition = {0, 0, -10};
        auto* camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = GameLayout::kCameraHalfHeight;
        camera->backgroundColor = *engine::Color::FromHtml("#1B2340");
    }
    engine::GameObject* editor = engine::GameObject::Create(LevelEditorMap::kObjectName);
    auto* map = editor->AddComponent<LevelEditorMap>();
    // The level number comes from the open model; with no session, or a session without a model,
    // it is 0.
    map->leveNum = session && session->model ? session->model->levelNum() : 0;
    if (session && session->trying) {
        editor->AddComponent<LevelEditorTry>();
    } else {
        auto* view = editor->AddComponent<LevelEditorView>();
        view->boardOrigin = {GameLayout::kBoardOriginX, GameLayout::kBoardOriginY, 0};
    }
}

}  // namespace scenes
