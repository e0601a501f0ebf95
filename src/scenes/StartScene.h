#pragma once

namespace scenes {

// The scene "Start": a camera over the game's backdrop, and the start screen in
// the persistent UI root's view layer.
void BuildStartScene();

}  // namespace scenes
