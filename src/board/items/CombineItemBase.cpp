/*
 * Runs several items as one obstacle. setCombineItemType comes first, as it fills the record and
 * the part list; a hit then fans out from TryExecute to the parts, which each count their own
 * hits. The controller destroys itself once no part is left, and reaches the falls through the
 * running level.
 */
#include "board/items/CombineItemBase.h"

#include "board/FallManager.h"
#include "board/Level.h"
#include "board/items/CombineItem.h"
#include "board/items/Item.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/GameMgr.h"

namespace {

// Null without a game manager, a level or its falls; the callers then do nothing.
FallManager* RunningFalls() {
    GameMgr* mgr = GameMgr::getInst();
    Level* level = mgr ? mgr->level.get() : nullptr;
    return level ? level->FallManager.get() : nullptr;
}

}  // namespace

void CombineItemBase::setCombineItemType(CombineItemType combineItemType,
                                         const ItemProps& itemProps,
                                         const std::vector<Item*>& combineItemLists) {
    _combineItemType = combineItemType;
    _itemProps = itemProps;
    clean_time = itemProps.clean_time;
    combineItems.clear();
    combineItems.reserve(combineItemLists.size());
    for (Item* part : combineItemLists)
        combineItems.emplace_back(part);
    // A second loop, so the whole list is in place before a part hears of its controller. Null
    // entries keep their slot, so part k stays at index k.
    for (std::size_t k = 0; k < combineItemLists.size(); ++k) {
        Item* part = combineItemLists[k];
        if (auto* piece = part ? part->GetComponent<CombineItem>() : nullptr) {
            piece->SetInit(this, static_cast<int>(k));
        }
    }
}

bool CombineItemBase::TryExecute() {
    if (_itemProps.if_destory != 1) return true;
    // Stops at 1, the value IsCanThisTurnDestory looks for: a record of 3 goes 3, 2, 1 and stays
    // there.
    if (clean_time > 1) --clean_time;
    // A part destroyed by this hit leaves the list of live parts; hit from a copy.
    const std::vector<engine::Ref<Item>> parts = combineItems;
    for (const auto& ref : parts) {
        if (Item* part = ref.get()) part->Execute();
    }
    if (NoPartLeft() && !gameObject()->IsDestroying()) engine::Destroy(gameObject());
    return true;
}

void CombineItemBase::Up() {
    if (FallManager* falls = RunningFalls()) falls->UpCombineItem(this);
}

void CombineItemBase::InvoStartFalls() {
    if (FallManager* falls = RunningFalls())
        falls->isFall = falls->isFill = falls->isReOrder = true;
}

bool CombineItemBase::NoPartLeft() const {
    for (const auto& ref : combineItems) {
        const Item* part = ref.get();
        // A part whose destruction has begun counts as gone, so the hit that ends the last part
        // also ends the controller. An empty list gives true as well, so the parts must be set
        // before the first Update.
        if (part && !part->gameObject()->IsDestroying()) return false;
    }
    return true;
}

void CombineItemBase::Update() {
    if (NoPartLeft() && !gameObject()->IsDestroying()) engine::Destroy(gameObject());
}

void CombineItemBase::OnDisable() {
    if (UpDestory) InvoStartFalls();
}

bool CombineItemBase::IsCanThisTurnDestory() const {
    return _itemProps.if_destory == 1 && clean_time == 1;
}
