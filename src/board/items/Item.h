#pragma once

#include <string>
#include <vector>

#include "board/HitLooks.h"
#include "board/items/ItemInfo.h"
#include "config/ItemProps.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "types/SkillCardType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class Cell;
class CombineItemBase;
class FallAnimation;
class ItemBase;

// Everything that sits in a board cell: colour cubes, special items, obstacles.
// Behaviour comes from the item kind's table record (ItemProps). The item's object
// belongs to the scene; the cell only refers to it, and every way of removing an
// item unlinks it from its cell first.
class Item : public engine::Component {
public:
    ~Item() override;

    // The item's picture; cubes keep theirs in a field of their own instead.
    engine::Ref<engine::SpriteRenderer> Picture;
    // The mover of the item template; it points back at this item.
    engine::Ref<::FallAnimation> FallAnimation;
    // The multi-cell obstacle this item is a part of, and the part's index (0 is
    // the anchor).
    engine::Ref<::CombineItemBase> combineItemBase;
    int combineId = 0;
    // Hits still needed; -1 until the record is attached.
    int clean_time = -1;
    // The gather move: running, and its sequence.
    engine::CoroutineHandle moveToIEn;
    bool isMove = false;
    // The item rises out of the board.
    bool UpDestory = false;
    // Its burst was shown ahead of its hit (a rocket flew past it): the hit shows none.
    bool burstShown = false;
    // The rocket-and-bomb combination look: four big rockets flying out to three
    // cells away (bounds in world coordinates).
    engine::Ref<engine::GameObject> leftRocker;
    engine::Ref<engine::GameObject> rightRocker;
    engine::Ref<engine::GameObject> upRocker;
    engine::Ref<engine::GameObject> downRocker;
    float RockerBombMaxY = 0;
    float RockerBombMinY = 0;
    float RockerBombMaxX = 0;
    float RockerBombMinX = 0;
    bool isRockerBombMove = false;
    // The two-rocket combination look: rockets flying up, down, left and right
    // until they leave the board (world coordinates; replaced by the board's own
    // edges when the look starts on a board).
    engine::Ref<engine::GameObject> Effect1;
    engine::Ref<engine::GameObject> Effect2;
    engine::Ref<engine::GameObject> Effect3;
    engine::Ref<engine::GameObject> Effect4;
    float minX = -2.5f;
    float maxX = 2.5f;
    float minY = -4;
    float maxY = 0;
    bool isRocker_RockerMove = false;

    virtual void setItemType(const ItemInfo& itemInfo, const ItemProps& itemProps);
    virtual ItemInfo GetItemInfo() const { return _itemInfo; }
    virtual bool GetisCombineItem() const { return _isCombineItem; }
    virtual const ItemProps& GetItemProps() const { return _itemProps; }
    virtual ItemColor GetItemColor() const { return _itemColor; }
    virtual ItemSkillType GetItemSkillType() const { return _itemSkillType; }
    virtual ItemType GetItemType() const { return _itemType; }
    // A group search spreads on from this item.
    virtual bool IsMatchable() const { return _itemProps.isMatchable != 1; }
    virtual bool IsFallable() const { return _itemProps.if_down == 1; }
    virtual bool IsUpable() const { return _itemProps.if_down == 2; }
    // One hit.
    virtual bool TryExecute();
    // The item's blast particles at it, now (a rocket passing shows them ahead of the
    // hit); nothing for items without any.
    virtual void PlayBurst() {}
    // Takes the template's picture (showing `sprite`) and mover.
    virtual void Prepare(ItemBase* itemBase, const std::string& sprite);
    // The look of a special shot, purely visual. None: a special item firing alone
    // (the special item classes); any other kind: the look of that combination,
    // played on the tapped item. `ballEffectcells` (may be none) lists the targets
    // of a colour ball's beams.
    virtual void EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                            SkillCardType skillCardType);

    // The cell holding the item, or none. Setting it keeps both sides of the link
    // in step and names the item's object after the cell and the item type.
    ::Cell* Cell() const;
    void SetCell(::Cell* cell);

    // This hit would destroy the item.
    bool IsCanThisTurnDestory() const;
    // One hit: counts down clean_time; the last one counts the quest goal, hits the
    // cell panel under a cube, reports a destroyed obstacle, unlinks and destroys.
    void Execute();
    // Unlinks and destroys without counting anything (the reshuffle).
    void ReOrderDestory();
    void TryDestroy() { Execute(); }
    // Flies to `target` at 4 units per second and takes a hit on arrival.
    void MoveToTarget(engine::Vector3 target);

    // The scene object's name.
    std::string ToString() const;

    // Moves of the falls: take the fall target of the cell, rise as far as the item
    // can (pausing the falls meanwhile), rise to row Y of the column.
    void Fall();
    virtual void Up();
    void TryUp(int Y);
    // Switches the falls, refills and reshuffles of the running level back on.
    void InvoStartFalls();
    // An item that rose out of the board gives the falls back when it goes.
    void OnDisable() override;

protected:
    // Leaves a copy of the particle template under the board's ParticlesParent, here.
    void BurstAt(const std::string& particleTemplate);
    Item() = default;

    engine::Coroutine MoveTo(engine::Vector3 target);
    // The flights of the combination looks, one step per physics step.
    engine::Coroutine UpdateRockerBombMove();
    engine::Coroutine UpdateRockerRockerMove();

    bool _isCombineItem = false;
    ItemInfo _itemInfo;
    ItemType _itemType = ItemType::None;
    ItemColor _itemColor = ItemColor::None;
    ItemSkillType _itemSkillType = ItemSkillType::None;
    ItemProps _itemProps;

private:
    // Bursts the cells the combination rockets have passed: the four pieces fly
    // up, down, left and right from `comboOrigin_`, over lines `spread` either side.
    void SweepComboCells(const engine::Ref<engine::GameObject>* pieces, const float* bounds,
                         int spread);
    engine::Vector3 comboOrigin_{};
    hit_looks::LineSweep comboSweep_[4];

    friend class ::Cell;

    // Destroys the object after unlinking it.
    void Unlink();

    engine::Ref<::Cell> _cell;
};
