#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/items/ItemInfo.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {
class Transform;
}
class BallCubeItem;
class BasketItem;
class BombItem;
class CombineItem;
class CombineItemBase;
class CrateItem;
class CubeItem;
class DandelionItem;
class ImageLibrary;
class Item;
class ItemBase;
class ItemPanel;
class ItemPanelBase;
class MilkCartonItem;
class NormalObstacleItem;
class ParticleLibrary;
class PopItemPanel;
class RockerItem;
class RollingLogItem;
class ZombieItem;

// Makes every board item and cell panel: instantiates the item template ("ItemBase")
// or the panel template ("ItemPanelBase"), adds the component class of the requested
// kind, gives it its pictures from the scene's ImageLibrary, attaches the kind's
// table record and scales it to the cell size. The caller links and places what it
// gets. Multi-cell obstacles also get a controller object of their own.
class ItemFactory {
public:
    // Keeps the scene's libraries; called by the level start before anything is made.
    // Also forgets the templates, so that a new game scene loads them afresh.
    static void Prepare(ImageLibrary* imageLibrary, ParticleLibrary* particleLibrary);

    // A new item under `parent`, at the world origin and unrotated. None, with the
    // warning "Can not create item: <type>", for a kind that cannot be made (None
    // included, and a colour cube without a colour); none, with an error, when the
    // libraries, the template or the kind's table record are missing.
    static Item* CreateItem(const ItemInfo& itemInfo, engine::Transform* parent);

    // The controller of one multi-cell obstacle (Cockhorse, RollingLog2, RollingLog3),
    // on a new object "CombineItem_<type>" under `parent`; part k of `combineItems`
    // becomes its part k (0 is the anchor). None for any other kind.
    static CombineItemBase* CreateCombineItem(const ItemInfo& itemInfo, engine::Transform* parent,
                                              const std::vector<Item*>& combineItems);

    // A new cell panel under `parent`, at the world origin; none for None.
    static ItemPanel* CreateItemPanel(ItemPanelType itemPanelType, engine::Transform* parent);

    // The sprite of an obstacle kind on the obstacle counter; none for other kinds.
    static std::optional<std::string> GetItemTypeSprite(ItemType itemType);

    // The plank and balloon sprite of the info's colour; none when the colour is not
    // one of the four cube colours.
    static std::optional<std::string> GetColorPlankItemSprite(const ItemInfo& itemInfo);
    static std::optional<std::string> GetColorBalloonItemSprite(const ItemInfo& itemInfo);

    static inline engine::Ref<ParticleLibrary> _particleLibrary;

private:
    static inline std::optional<engine::Template> _itemBaseTemplate;
    static inline std::optional<engine::Template> _itemPanelBaseTemplate;
    static inline engine::Ref<ImageLibrary> _imageLibrary;

    // The builders: each adds one component class to the instantiated template and
    // prepares its pictures.
    static CubeItem* CreateCubeItem(const ItemInfo& itemInfo, ItemBase* itemBase,
                                    const std::string& sprite, const std::string& particleSystem);
    static BombItem* CreateBombItem(ItemBase* itemBase, const std::string& bombSprite);
    static RockerItem* CreateRocketColumItem(ItemBase* itemBase);
    static RockerItem* CreateRocketRowItem(ItemBase* itemBase);
    static BallCubeItem* CreateBallCubeItem(const ItemInfo& itemInfo, ItemBase* itemBase);
    static NormalObstacleItem* CreatNormalObstacleItem(ItemBase* itemBase, ItemType itemType,
                                                       const ItemInfo& itemInfo);
    static CrateItem* CreateCrateItem(ItemBase* itemBase, const std::string& crateLock,
                                      const std::string& crateOpen1, const std::string& crateOpen2);
    static MilkCartonItem* CreateMilkItem(ItemBase* itemBase, const std::string& crateLock,
                                          const std::string& crateOpen1,
                                          const std::string& crateOpen2);
    static DandelionItem* CreateDandelionItem(ItemBase* itemBase);
    static ZombieItem* CreateZombiedItem(ItemBase* itemBase);
    static BasketItem* CreateBasketItem(ItemBase* itemBase);
    static RollingLogItem* CreateRollingLogItem(ItemBase* itemBase);
    // One part of a multi-cell obstacle.
    static CombineItem* CreateCombineItem(ItemBase* itemBase, const ItemInfo& itemInfo);
    static PopItemPanel* CreatePopItemPanel(ItemPanelBase* itemPanelBase);

    // Adds the component of the info's kind; none for a kind that cannot be made.
    static Item* Build(const ItemInfo& itemInfo, ItemBase* itemBase);
    // The kind can be made (the colour of a cube included).
    static bool CanBuild(const ItemInfo& itemInfo);
    // The template at `path`, loaded into `slot` when it is not there yet; none (and
    // an error) when nothing usable is registered.
    static const engine::Template* LoadTemplate(std::optional<engine::Template>& slot,
                                                const char* path);
    // f × 0.9 on x and y, f being the game manager's cell scale.
    static float CellItemScale();
};
