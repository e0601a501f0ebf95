#pragma once

#include "board/items/Item.h"

// A dandelion, rooted in its cell. Its six seed shots on the last hit come with the
// item bullets; until then its last hit only destroys it.
class DandelionItem : public Item {};
