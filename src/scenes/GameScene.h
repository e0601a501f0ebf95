#pragma once

namespace scenes {

// World layout of the game scene, in world units. The camera shows 9 units across
// a portrait screen (16 units tall at 9:16); board cells are one unit apart.
struct GameLayout {
    static constexpr float kCameraHalfHeight = 8.0f;
    // World position of the centre of cell [0, 0].
    static constexpr float kBoardOriginX = -3.5f;
    static constexpr float kBoardOriginY = -6.0f;
    // Lane field above the board, and the board area.
    static constexpr float kFieldLeft = -4.0f;
    static constexpr float kFieldRight = 4.0f;
    static constexpr float kFieldBottom = 1.5f;  // top edge of the board
    static constexpr float kFieldTop = 5.7f;
    static constexpr float kBoardBottom = -6.5f;
};

// The scene "game": camera, board with its cells, falls, the level controller, the
// lane field's geometry markers and the board settings.
void BuildGameScene();

// Templates the game scene instantiates by path: the board's items and panels, the
// special items' looks and the blasts (see scenes/templates/).
void RegisterGameTemplates();

}  // namespace scenes
