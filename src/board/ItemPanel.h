#pragma once

#include <string>

#include "config/ItemPanelProps.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "types/ItemEnums.h"

namespace engine {
class SpriteRenderer;
}
class Cell;
class ItemPanelBase;

// A cell panel: lies under the item of a cell and is hit through the colour cubes
// destroyed on it. Concrete panels say what happens when one is destroyed.
class ItemPanel : public engine::Component {
public:
    ~ItemPanel() override;

    engine::Ref<engine::SpriteRenderer> Picture;
    // Hits still needed; -1 until the record is attached.
    int clean_time = -1;

    virtual void setItemType(ItemPanelType itemPanelType, const ItemPanelProps& itemPanelProps);
    virtual ItemPanelType GetItemPanelType() const { return _itemPanelType; }
    // One hit: counts clean_time down; the last one unlinks the panel, plays its
    // effect and destroys it. Hits do nothing when the record says they don't count.
    virtual bool TryExecute();
    // What a destroyed panel does.
    virtual void EffectPlay() = 0;

    // Takes the template's picture and shows `sprite`.
    void Prepare(ItemPanelBase* itemPanelBase, const std::string& sprite);

    const ItemPanelProps& GetItemPanelProps() const { return _itemPanelProps; }

    // The cell the panel lies in, or none; kept in step with Cell::ItemPanel and
    // names the panel's object after the cell and the panel type.
    ::Cell* Cell() const;
    void SetCell(::Cell* cell);

    std::string ToString() const;

protected:
    ItemPanel() = default;

    ItemPanelType _itemPanelType = ItemPanelType::None;
    ItemPanelProps _itemPanelProps;

private:
    friend class ::Cell;

    engine::Ref<::Cell> _cell;
};
