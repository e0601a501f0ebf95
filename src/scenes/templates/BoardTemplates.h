#pragma once

#include "engine/Resources.h"

namespace scenes {

// Registers the templates the board's items are made from: "ItemBase" and
// "ItemPanelBase", and the extra pictures of the rolling logs ("Prefabs/Item/RollingLog1"
// to "3"). Called by RegisterGameTemplates before the game scene is built.
void RegisterBoardTemplates();

// The template of one board cell: its collider tagged "CellCollider", its background
// and its label. The game scene hands it to the board, which makes the 8x8 cells from it.
engine::Template CellTemplate();

}  // namespace scenes
