#pragma once

#include <string>

#include "board/items/ItemInfo.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class ImageLibrary;
class Item;
class ItemBase;
class ParticleLibrary;

// Makes every board item: instantiates the "ItemBase" template, adds the item class
// of the requested kind, gives it its pictures, attaches its table record and
// scales it to the cell size. The caller links and places the item.
//
// Made here: colour cubes, the four special items, the plain obstacles (balloon,
// coloured plank and balloon, steel block, blank, shoes) and the parts of the
// multi-cell obstacles. Crates, milk cartons, dandelions, baskets, single rolling
// logs and turned cubes come with their classes; until then they are refused like
// an unknown kind.
class ItemFactory {
public:
    // Called by the level start before anything is made.
    static void Prepare(ImageLibrary* imageLibrary, ParticleLibrary* particleLibrary);

    // A new item under `parent`, at the world origin; none (with a log line) for a
    // kind or colour that cannot be made, or without pictures or a table record.
    static Item* CreateItem(const ItemInfo& itemInfo, engine::Transform* parent);

    static inline engine::Ref<ParticleLibrary> _particleLibrary;

private:
    static inline engine::Ref<ImageLibrary> _imageLibrary;
};
