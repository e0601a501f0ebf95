#pragma once

namespace scenes {

// Registers "Prefabs/Border/GameBorder (1)": one cell's outline piece with its five
// groups of sprites ("Line", "Corner", "Interior", "kuang", "OutLine"), each listed
// in the order of its piece enumeration.
void RegisterBorderTemplates();

}  // namespace scenes
