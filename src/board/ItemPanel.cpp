/*
 * Keeps a cell panel's remaining hits and its two-way link with a cell. setItemType supplies the
 * record, TryExecute spends hits against it, and SetCell changes both ends of the link together.
 */
#include "board/ItemPanel.h"

#include "board/Cell.h"
#include "board/ItemPanelBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

ItemPanel::~ItemPanel() = default;

void ItemPanel::setItemType(ItemPanelType itemPanelType, const ItemPanelProps& itemPanelProps) {
    _itemPanelType = itemPanelType;
    _itemPanelProps = itemPanelProps;
    clean_time = itemPanelProps.itemProps->clean_time;
}

bool ItemPanel::TryExecute() {
    if (_itemPanelProps.itemProps->if_destory != 1) return true;
    // With clean_time 2, the first hit leaves 1 and the second removes the panel.
    if (clean_time == 1) {
        if (::Cell* cell = Cell()) {
            if (cell->ItemPanel() == this) cell->SetItemPanel(nullptr);
        }
        // Unlinked before EffectPlay, so the panel no longer has a cell while its effect runs.
        SetCell(nullptr);
        EffectPlay();
        engine::Destroy(gameObject());
    } else if (clean_time > 1) {
        --clean_time;
    }
    return true;
}

void ItemPanel::Prepare(ItemPanelBase* itemPanelBase, const std::string& sprite) {
    if (!itemPanelBase) return;
    Picture = itemPanelBase->Picture;
    if (engine::SpriteRenderer* picture = Picture.get()) picture->sprite = sprite;
}

::Cell* ItemPanel::Cell() const {
    return _cell.get();
}

void ItemPanel::SetCell(::Cell* cell) {
    ::Cell* old = _cell.get();
    if (old && old != cell && old->itemPanel_.get() == this) old->itemPanel_.reset();
    _cell = cell;
    if (!cell) return;
    if (cell->itemPanel_.get() != this) {
        ItemPanel* previous = cell->itemPanel_.get();
        cell->itemPanel_ = this;
        // The displaced panel forgets the cell only if it still points here, so two panels never
        // claim one cell.
        if (previous && previous->_cell.get() == cell) previous->_cell.reset();
    }
    gameObject()->name = cell->ToString() + " " + ::ToString(GetItemPanelType());
}

std::string ItemPanel::ToString() const {
    return gameObject()->name;
}
