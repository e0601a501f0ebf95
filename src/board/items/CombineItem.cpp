/*
 * Ties each part of a multi-cell obstacle to its controller. The controller calls SetInit with the
 * part's index; after that, hits and rises on a part are passed to the controller. The controller
 * answers a hit by calling Execute on its parts, not TryExecute, so the call does not come back
 * here and loop.
 */
#include "board/items/CombineItem.h"

#include "board/items/CombineItemBase.h"
#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace {

// A hidden child drawn with the anchor of a log (its second picture half).
void AddHiddenChild(engine::Transform* parent, const char* prefab, engine::Vector3 local) {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* go = resources ? resources->getPrefab(prefab, parent) : nullptr;
    if (!go) return;
    go->transform()->localPosition = local;
    go->SetActive(false);
}

}  // namespace

void CombineItem::SetInit(CombineItemBase* combineItemBase, int combineId) {
    this->combineItemBase = combineItemBase;
    this->combineId = combineId;
    engine::SpriteRenderer* picture = Picture.get();
    if (combineId != 0) {
        if (picture) picture->sprite.clear();
        return;
    }
    const CombineItemType kind =
        combineItemBase ? combineItemBase->GetCombineItemType() : CombineItemType::None;
    engine::Vector3 shift;
    // The shift leads from the middle of the anchor's cell to the middle of the span: 1 for three
    // cells in a row, 0.5 for two, and half a cell right and down for the horse.
    switch (kind) {
        case CombineItemType::RollingLogCombine3:
            shift = {1, 0, 0};
            AddHiddenChild(transform(), "Item/RollingLog3", {1, 0, 0});
            break;
        case CombineItemType::RollingLogCombine2:
            shift = {0.5f, 0, 0};
            AddHiddenChild(transform(), "Item/RollingLog2", {-0.62f, 0, 0});
            break;
        case CombineItemType::Cockhorse:
            shift = {0.5f, -0.5f, 0};
            break;
        case CombineItemType::None:
            break;
    }
    // Added to the position the picture already has, so SetInit must run only once on an anchor.
    if (picture) picture->transform()->localPosition += shift;
}

bool CombineItem::TryExecute() {
    if (CombineItemBase* whole = combineItemBase.get()) whole->TryExecute();
    return true;
}

void CombineItem::Up() {
    if (!IsUpable() || combineId != 0) return;
    if (CombineItemBase* whole = combineItemBase.get()) whole->Up();
}
