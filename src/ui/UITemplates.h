#pragma once

// Registers the UI templates under "Prefabs/UI/" + their GameConst paths: the
// loading panel and the start screen. Called once by the scene registry.
void RegisterUITemplates();
