/*
 * Turns a finger going down into a tap on a board cell. Update filters the touches of each frame
 * and passes the screen point to TouchEvent, which converts it to a world point, finds the
 * collider there and tells the board which cell was hit. A touch that fails a step is dropped, not
 * kept for later.
 */
#include "board/TouchManager.h"

#include <string>

#include "board/Board.h"
#include "board/Cell.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "game/GameMgr.h"

void TouchManager::Update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    // Holding or dragging the finger gives no further taps.
    if (touch.phase != engine::TouchPhase::Began) return;
    if (engine::Time::timeScale != 0 &&
        !engine::EventSystem::IsPointerOverGameObject(touch.fingerId)) {
        isTouchDown = true;
    }
    if (isTouchDown) {
        isTouchDown = false;
        TouchEvent(touch.position);
    }
}

// Checks only the game manager's lock. The pause and screen control tests are in Update, so direct
// callers bypass them.
void TouchManager::TouchEvent(engine::Vector2 screenPoint) {
    // Without a game manager nothing locks the board.
    const GameMgr* gm = GameMgr::getInst();
    const bool canTouch = gm ? gm->isCanTouch : true;
    engine::Log::Info(std::string("ExecuteTouch11>>>>>>>>>>>>") + (canTouch ? "True" : "False"));
    if (!canTouch) return;
    engine::Log::Info("ExecuteTouch");

    engine::Camera* camera = sceneCamera.get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Error("TouchManager: no camera to turn the touch into a board point");
        return;
    }
    const engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
    // Cells are recognised by a box collider carrying the right tag, with the Cell on the same
    // object.
    if (!hit || !dynamic_cast<engine::BoxCollider2D*>(hit)) return;
    engine::GameObject* go = hit->gameObject();
    if (!go->CompareTag("CellCollider")) return;
    if (Cell* cell = go->GetComponent<Cell>()) {
        ::Board* target = board.get() ? board.get() : cell->Board;
        if (target) target->CellTapped(cell);
    }
    engine::Log::Info("hit.gameObject" + go->name);
}
