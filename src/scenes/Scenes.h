#pragma once

namespace scenes {

// Registers the builders of every scene and template with the engine.
void RegisterAll();

}  // namespace scenes
