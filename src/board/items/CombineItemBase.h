#pragma once

#include <vector>

#include "config/ItemProps.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "types/ItemEnums.h"

class Cell;
class Item;

// The controller of one multi-cell obstacle (a rocking horse, a two- or three-cell
// log), on its own scene object. Its parts are full items linked to their own
// cells; part 0 is the anchor. A hit on any part hits every part once; the logs
// rise and leave the board as one piece. Once no part is left the controller goes
// too.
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
    // A rising log climbs as one piece (through the falls).
    void Up();
    // Switches the falls, refills and reshuffles of the running level back on.
    void InvoStartFalls();
    // True when every part is gone or going.
    bool NoPartLeft() const;

    // Removes the controller once its parts are gone, whatever removed them.
    void Update() override;
    // A log that rose out of the board gives the falls back when it goes.
    void OnDisable() override;
};
