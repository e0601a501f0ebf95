#pragma once

namespace scenes {

// Registers the UI templates under "Prefabs/UI/" + their GameConst paths: the
// loading panel, the start screen and the HUD. Called once by the scene registry.
void RegisterUITemplates();

}  // namespace scenes
