#pragma once

#include "engine/Math.h"
#include "types/ItemEnums.h"

// The tint of a colour ball's looks: its cube colour, white for a ball without one.
engine::Color EffectColorOf(ItemColor color);
