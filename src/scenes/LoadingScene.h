#pragma once

namespace scenes {

// The first scene: the managers that live for the whole run are created here.
void BuildLoadingScene();

}  // namespace scenes
