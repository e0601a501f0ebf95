#pragma once

// Registers the templates the board's items are made from: "ItemBase" and
// "ItemPanelBase", the extra pictures of the rolling logs ("Prefabs/Item/RollingLog1"
// to "3") and the rocket exhaust and bomb blast that rockets and bombs carry
// ("Prefabs/Effect/RockerEffect", "Prefabs/Effect/BombEffect"). Called by the scene
// builder before the game scene is built.
void RegisterBoardTemplates();
