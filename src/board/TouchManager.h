#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}
class Board;

// The board's touch input: takes the first touch the moment the finger goes down
// (not over a screen control, not while the game is paused) and hands the cell
// under it to the board.
class TouchManager : public engine::Component {
public:
    // The camera that shows the board; the main camera when not set.
    engine::Ref<engine::Camera> sceneCamera;
    // The board tapped; the tapped cell's own board when not set.
    engine::Ref<::Board> board;
    // A touch went down this frame and waits to be executed.
    bool isTouchDown = false;

    void Update() override;

    // Executes one board touch at a screen point (pixels from the bottom-left).
    // Also used by the tutorial and by scripted runs to feed taps.
    void TouchEvent(engine::Vector2 screenPoint);
};
