#pragma once

#include "board/items/CombineItemBase.h"

// The rocking horse on 2 by 2 cells: the plain multi-cell obstacle.
class CockhorseCombineItem : public CombineItemBase {};
