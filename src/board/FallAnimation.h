#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class Item;

// The mover on every item object. It carries the item's picture to the cell the
// item has been linked to; the moves themselves come with the falls.
class FallAnimation : public engine::Component {
public:
    // The item moved.
    engine::Ref<::Item> Item;
};
