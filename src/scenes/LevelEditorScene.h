#pragma once

namespace scenes {

// The scene "LevelEditor": the editor (board at its real size, palette, side panel)
// over the open editing session; while the level is tried, the fight of the game
// scene with the editor's map, so the game reads the level number from it.
void BuildLevelEditorScene();

}  // namespace scenes
