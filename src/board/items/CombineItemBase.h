#pragma once

#include <vector>

#include "board/items/ItemEnums.h"
#include "config/ItemProps.h"
#include "engine/Component.h"
#include "engine/Object.h"

class Cell;
class Item;

// The controller of one multi-cell obstacle (a rocking horse, a two- or three-cell
// log), on its own scene object. Its parts are full items linked to their own
// cells; part 0 is the anchor. A hit on any part hits every part once. Rising and
// leaving the board come with the falls and the rolling logs.
class CombineItemBase : public engine::Component {
public:
    CombineItemType _combineItemType = CombineItemType::None;
    ItemProps _itemProps;
    // Not filled by the game.
    std::vector<Cell*> cells;
    // The parts; index 0 is the anchor.
    std::vector<engine::Ref<Item>> combineItems;
    // Counted down by hits but not used to destroy; -1 until set.
    int clean_time = -1;
    bool UpDestory = false;

    // Stores kind, record and parts, and tells part k that it is part k.
    virtual void setCombineItemType(CombineItemType combineItemType, const ItemProps& itemProps,
                                    const std::vector<Item*>& combineItemLists);
    virtual CombineItemType GetCombineItemType() const { return _combineItemType; }
    virtual const ItemProps& GetItemProps() const { return _itemProps; }
    virtual bool IsMatchable() const { return _itemProps.isMatchable != 1; }
    virtual bool IsFallable() const { return _itemProps.if_down == 1; }
    virtual bool IsUpable() const { return _itemProps.if_down == 2; }
    // One hit on the whole obstacle: every part takes it.
    virtual bool TryExecute();

    bool IsCanThisTurnDestory() const;
};
