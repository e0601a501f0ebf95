/*
 * Builds the objects that stand on the board: items, the controllers of multi-cell items, and
 * panels. Prepare must come first, because the pictures are read from the library it stores.
 * CreateItem checks the request, reads the item record, instantiates the shared template and lets
 * Build attach the component for the type; the record and the scale are applied last. Panels
 * follow the same path with a template slot of their own, while controllers start from a bare
 * object. Creation that fails is logged, returns null and leaves no half-built object behind.
 */
#include "board/ItemFactory.h"

#include "board/Board.h"
#include "board/EffectMotion.h"
#include "board/ImageLibrary.h"
#include "board/ItemPanel.h"
#include "board/ItemPanelBase.h"
#include "board/ParticleLibrary.h"
#include "board/items/BallCubeItem.h"
#include "board/items/BasketItem.h"
#include "board/items/BombItem.h"
#include "board/items/CockhorseCombineItem.h"
#include "board/items/CombineItem.h"
#include "board/items/CrateItem.h"
#include "board/items/CubeItem.h"
#include "board/items/DandelionItem.h"
#include "board/items/ItemBase.h"
#include "board/items/MilkCartonItem.h"
#include "board/items/NormalObstacleItem.h"
#include "board/items/PopItemPanel.h"
#include "board/items/RockerItem.h"
#include "board/items/RollingLogCombineItem.h"
#include "board/items/RollingLogItem.h"
#include "board/items/ZombieItem.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"

namespace {

// A world scale for special items and zombies, which keep the same size whatever the cell scale
// is.
constexpr float kSpecialItemScale = 0.8f;
// Other items take this share of the cell scale, leaving a small gap between neighbours.
constexpr float kCellFill = 0.9f;

// The pictures of one cube colour, as members of the libraries.
struct ColorLooks {
    // These are pointers to members, not strings: `img.*(looks->cube)` reads the name from the
    // library in use at that moment. The tables therefore stay valid when Prepare brings in
    // another library.
    std::string ImageLibrary::*cube;
    std::string ImageLibrary::*seven;
    std::string ImageLibrary::*six;
    std::string ImageLibrary::*nine;
    std::string ImageLibrary::*ball;
    std::string ParticleLibrary::*particle;
    std::string ImageLibrary::*plank;
    std::string ImageLibrary::*balloon;
};

const ColorLooks* LooksOf(ItemColor color) {
    using I = ImageLibrary;
    using P = ParticleLibrary;
    // The values are matched to the fields by position: cube, seven, six, nine, ball, particle,
    // plank, balloon. All but the particle have the same type, so two swapped entries would still
    // compile and show the wrong picture.
    static const ColorLooks green{&I::GreenCubeSprite,        &I::GreenCubeBombHintSprite,
                                  &I::GreenCubeSprite5,       &I::GreenCubeSprite9,
                                  &I::GreenBallCubeSprite,    &P::CubeGreenParticle,
                                  &I::Green_ColorPlankSprite, &I::Green_ColorBalloonSprite};
    static const ColorLooks blue{&I::BlueCubeSprite,        &I::BlueCubeBombHintSprite,
                                 &I::BlueCubeSprite5,       &I::BlueCubeSprite9,
                                 &I::BlueBallCubeSprite,    &P::CubeBlueParticle,
                                 &I::Blue_ColorPlankSprite, &I::Blue_ColorBalloonSprite};
    static const ColorLooks red{&I::RedCubeSprite,        &I::RedCubeBombHintSprite,
                                &I::RedCubeSprite5,       &I::RedCubeSprite9,
                                &I::RedBallCubeSprite,    &P::CubeRedParticle,
                                &I::Red_ColorPlankSprite, &I::Red_ColorBalloonSprite};
    static const ColorLooks yellow{&I::YellowCubeSprite,        &I::YellowCubeBombHintSprite,
                                   &I::YellowCubeSprite5,       &I::YellowCubeSprite9,
                                   &I::YellowBallCubeSprite,    &P::CubeYellowParticle,
                                   &I::Yellow_ColorPlankSprite, &I::Yellow_ColorBalloonSprite};
    switch (color) {
        case ItemColor::Green:
            return &green;
        case ItemColor::Blue:
            return &blue;
        case ItemColor::Red:
            return &red;
        case ItemColor::Yellow:
            return &yellow;
        case ItemColor::None:
            break;
    }
    // Reached for None and for a number outside the enum, so callers must test for null before
    // using the result.
    return nullptr;
}

void WarnCannotCreate(const char* typeName) {
    engine::Log::Warning(std::string("Can not create item: ") + typeName);
}

// Puts a fresh object at the world origin, unrotated, under its parent.
void ToOrigin(engine::GameObject* go) {
    // This sets the world position, not the local one: under a parent that is away from the origin
    // the object gets a local offset. It stays there until someone places it.
    go->transform()->SetPosition(engine::Vector3::zero());
    go->transform()->SetRotation(engine::Quaternion::identity());
}

// New items enter from above the board and slide in under its top edge: the item's
// picture is cut at the cells' outer edges. What flies out of the board (rocket
// flights, blast rings, bursts) has renderers of its own and stays uncut.
void ClipToBoard(const ItemBase& itemBase, const engine::Transform* parent) {
    engine::SpriteRenderer* picture = itemBase.Picture.get();
    // The board is searched for from the parent upwards. An item made without a parent, or outside
    // a board, stays uncut.
    const Board* board = parent ? parent->gameObject()->GetComponentInParent<Board>() : nullptr;
    if (!picture || !board) return;
    if (const auto bounds = effect_motion::BoardBounds(board)) {
        // The rectangle is taken from the board's bounds at the moment of creation; nothing in
        // this factory updates it afterwards.
        picture->clipRect =
            engine::Rect::MinMaxRect(bounds->minX, bounds->minY, bounds->maxX, bounds->maxY);
    }
}

}  // namespace

void ItemFactory::Prepare(ImageLibrary* imageLibrary, ParticleLibrary* particleLibrary) {
    _imageLibrary = imageLibrary;
    _particleLibrary = particleLibrary;
    // Dropping the cached templates makes the next creation look them up again, so nothing
    // registered before this call lives on in the slots.
    _itemBaseTemplate.reset();
    _itemPanelBaseTemplate.reset();
}

// Returns the template cached in `slot`, looking it up by path on first use. The result points
// into the slot, so it is good only until the slot is reset, by Prepare or by a later lookup. A
// failed lookup leaves the slot empty and is tried again on the next call.
const engine::Template* ItemFactory::LoadTemplate(std::optional<engine::Template>& slot,
                                                  const char* path) {
    // A template without a builder is not a usable object: look it up again.
    if (slot && slot->build) return &*slot;
    slot.reset();
    const engine::Template* registered = engine::Resources::LoadTemplate(path);
    if (!registered || !registered->build) {
        engine::Log::Error(std::string("ItemFactory: no template \"") + path + "\"");
        return nullptr;
    }
    // Kept as a copy, so the slot does not depend on the registered template staying where it is.
    slot = *registered;
    return &*slot;
}

float ItemFactory::CellItemScale() {
    const GameMgr* gm = GameMgr::getInst();
    // Without a GameMgr the cell factor counts as 1, giving 0.9. With a factor of 0.5 the result
    // is 0.45.
    return (gm ? gm->cellScaleFactor : 1.0f) * kCellFill;
}

// Refuses a request before anything is created. It has to be kept in step with Build: a type known
// only here is instantiated and destroyed again, and a type known only to Build is never reached
// through CreateItem.
bool ItemFactory::CanBuild(const ItemInfo& itemInfo) {
    switch (itemInfo.itemType) {
        case ItemType::NormalColorCube:
            // Build uses the colour table of a cube without a null test, so this check is what
            // makes that dereference valid.
            return LooksOf(itemInfo.itemColor) != nullptr;
        case ItemType::SkillItem:
            // The range test relies on BallCube being the lowest and RocketRow the highest of the
            // buildable skill kinds. A new kind outside that range is refused until this line
            // changes.
            return itemInfo.itemSkillType >= ItemSkillType::BallCube &&
                   itemInfo.itemSkillType <= ItemSkillType::RocketRow;
        case ItemType::Zombied:
        case ItemType::Balloon:
        case ItemType::Plank:
        case ItemType::Plank1:
        case ItemType::Plank2:
        case ItemType::Cockhorse:
        // The colour of a plank or balloon is not tested here. Without a known colour it is still
        // built, with a warning and no picture.
        case ItemType::ColorPlank:
        case ItemType::SteelBlock:
        case ItemType::Blank:
        case ItemType::Shoes:
        case ItemType::ColorBalloon:
        case ItemType::Basket:
        case ItemType::MilkCarton:
        case ItemType::Dandelion:
        case ItemType::RollingLog:
        case ItemType::RollingLog2:
        case ItemType::RollingLog3:
            return true;
        case ItemType::None:
            break;
    }
    return false;
}

Item* ItemFactory::CreateItem(const ItemInfo& itemInfo, engine::Transform* parent) {
    // All checks that need no object come first: type, library, record, template. Up to the
    // instantiation a failure can simply return.
    if (!CanBuild(itemInfo)) {
        WarnCannotCreate(ToString(itemInfo.itemType));
        return nullptr;
    }
    if (!_imageLibrary) {
        engine::Log::Error("ItemFactory: no ImageLibrary (Prepare was not called)");
        return nullptr;
    }
    ResourcesMgr* resources = ResourcesMgr::getInst();
    std::optional<ItemProps> props =
        resources ? resources->getItemProps(static_cast<int>(itemInfo.itemType)) : std::nullopt;
    if (!props) {
        engine::Log::Error(std::string("ItemFactory: no item record for ") +
                           ToString(itemInfo.itemType));
        return nullptr;
    }
    const engine::Template* tpl = LoadTemplate(_itemBaseTemplate, ItemBase::kTemplatePath);
    if (!tpl) return nullptr;

    engine::GameObject* go = engine::Instantiate(*tpl, parent, false);
    ToOrigin(go);
    ItemBase* itemBase = go->GetComponent<ItemBase>();
    // From here on an object exists under `parent`, so each failure must destroy it before
    // returning, or an empty item would stay on the board.
    if (!itemBase) {
        engine::Log::Error(std::string("ItemFactory: the template \"") + ItemBase::kTemplatePath +
                           "\" carries no ItemBase");
        engine::Destroy(go);
        return nullptr;
    }
    Item* item = Build(itemInfo, itemBase);
    if (!item) {
        WarnCannotCreate(ToString(itemInfo.itemType));
        engine::Destroy(go);
        return nullptr;
    }
    // Comes after Build, since the component that receives the record is only attached there.
    item->setItemType(itemInfo, *props);

    // Special items and zombies are sized in the world; everything else is sized relative to its
    // parent.
    const bool small =
        itemInfo.itemType == ItemType::SkillItem || itemInfo.itemType == ItemType::Zombied;
    float scale = CellItemScale();
    if (small) {
        // A fixed size in the world, whether the item is made in its cell (a blast
        // leaves it there) or among the board's items (the layout places it).
        const float parentScale = parent ? parent->lossyScale().x : 1.0f;
        // Dividing by the parent's scale cancels it: under a parent scaled 0.5 the local scale
        // becomes 1.6, which is 0.8 in the world. A parent scale of 0 or less would divide by zero
        // or mirror the item, so the constant is then used as it is. Only x is read, so the parent
        // is taken to be scaled evenly.
        scale = parentScale > 0 ? kSpecialItemScale / parentScale : kSpecialItemScale;
    }
    go->transform()->localScale = {scale, scale, 0};
    ClipToBoard(*itemBase, parent);
    return item;
}

// Chooses the component for the type and attaches it to the object of `itemBase`. It expects a
// request that passed CanBuild and a library that is set, and tests neither. Null means that no
// component was attached, and the caller then destroys the object.
Item* ItemFactory::Build(const ItemInfo& itemInfo, ItemBase* itemBase) {
    const ImageLibrary& img = *_imageLibrary;
    switch (itemInfo.itemType) {
        case ItemType::NormalColorCube: {
            const ColorLooks* looks = LooksOf(itemInfo.itemColor);
            // The particle library is optional, unlike the image library: without it a cube is
            // built with an empty particle name.
            const ParticleLibrary* fx = _particleLibrary.get();
            return CreateCubeItem(itemInfo, itemBase, img.*(looks->cube),
                                  fx ? fx->*(looks->particle) : std::string());
        }
        case ItemType::SkillItem:
            switch (itemInfo.itemSkillType) {
                case ItemSkillType::BallCube:
                    return CreateBallCubeItem(itemInfo, itemBase);
                case ItemSkillType::Bomb:
                    return CreateBombItem(itemBase, img.BombSprite);
                case ItemSkillType::RocketColum:
                    return CreateRocketColumItem(itemBase);
                case ItemSkillType::RocketRow:
                    return CreateRocketRowItem(itemBase);
                case ItemSkillType::None:
                    break;
            }
            return nullptr;
        case ItemType::Zombied:
            return CreateZombiedItem(itemBase);
        case ItemType::Plank:
        case ItemType::Plank1:
        case ItemType::Plank2:
            // The pictures go in as lock, open 1, open 2, which are layers 3, 1 and 2, not in
            // counting order. The three plank types are built alike here; the type itself reaches
            // the item later through setItemType.
            return CreateCrateItem(itemBase, img.CrateLayer3Sprite, img.CrateLayer1Sprite,
                                   img.CrateLayer2Sprite);
        case ItemType::Cockhorse:
        case ItemType::RollingLog2:
        case ItemType::RollingLog3:
            // Makes one part, for one cell, of a multi-cell item. The overload is chosen by the
            // argument order: with `itemInfo` first, a parent and a list, the same name makes the
            // controller that joins the parts.
            return CreateCombineItem(itemBase, itemInfo);
        case ItemType::Balloon:
        case ItemType::ColorPlank:
        case ItemType::SteelBlock:
        case ItemType::Blank:
        case ItemType::Shoes:
        case ItemType::ColorBalloon:
            return CreatNormalObstacleItem(itemBase, itemInfo.itemType, itemInfo);
        case ItemType::Basket:
            return CreateBasketItem(itemBase);
        case ItemType::MilkCarton:
            // The same order as for crates: the third picture is the locked one, followed by the
            // first and the second.
            return CreateMilkItem(itemBase, img.MilkCarton3Sprite, img.MilkCarton1Sprite,
                                  img.MilkCarton2Sprite);
        case ItemType::Dandelion:
            return CreateDandelionItem(itemBase);
        case ItemType::RollingLog:
            return CreateRollingLogItem(itemBase);
        case ItemType::None:
            break;
    }
    return nullptr;
}

CubeItem* ItemFactory::CreateCubeItem(const ItemInfo& itemInfo, ItemBase* itemBase,
                                      const std::string& sprite,
                                      const std::string& particleSystem) {
    // Tested again although CanBuild has done it, so that this method holds up when it is called
    // on its own. The test stands before AddComponent, so a refusal attaches nothing.
    const ColorLooks* looks = LooksOf(itemInfo.itemColor);
    if (!looks) return nullptr;
    const ImageLibrary& img = *_imageLibrary;
    auto* cube = itemBase->gameObject()->AddComponent<CubeItem>();
    // The hint pictures go in as seven, six, nine. All are plain strings, so a changed order would
    // compile and give groups the wrong look.
    cube->PrepareHintItem(itemBase, sprite, img.*(looks->seven), img.*(looks->six),
                          img.*(looks->nine));
    cube->SetParticle(particleSystem);
    return cube;
}

BombItem* ItemFactory::CreateBombItem(ItemBase* itemBase, const std::string& bombSprite) {
    auto* bomb = itemBase->gameObject()->AddComponent<BombItem>();
    bomb->Prepare(itemBase, bombSprite);
    return bomb;
}

// Column and row rockets share the component RockerItem; the prepare call and its pair of pictures
// set them apart. The column takes up and down, the row left and right.
RockerItem* ItemFactory::CreateRocketColumItem(ItemBase* itemBase) {
    auto* rocket = itemBase->gameObject()->AddComponent<RockerItem>();
    rocket->RockerCloumPrepare(itemBase, _imageLibrary->RocketUpSprite,
                               _imageLibrary->RocketDownSprite);
    return rocket;
}

RockerItem* ItemFactory::CreateRocketRowItem(ItemBase* itemBase) {
    auto* rocket = itemBase->gameObject()->AddComponent<RockerItem>();
    rocket->RockerRowPrepare(itemBase, _imageLibrary->RocketLeftSprite,
                             _imageLibrary->RocketRightSprite);
    return rocket;
}

BallCubeItem* ItemFactory::CreateBallCubeItem(const ItemInfo& itemInfo, ItemBase* itemBase) {
    const ImageLibrary& img = *_imageLibrary;
    const ColorLooks* looks = LooksOf(itemInfo.itemColor);
    auto* ball = itemBase->gameObject()->AddComponent<BallCubeItem>();
    // CanBuild does not look at the colour of a ball, so `looks` may be null here. A ball without
    // a known colour then gets the red cube's picture.
    ball->BallCubePrepare(itemBase, looks ? img.*(looks->ball) : img.RedCubeSprite);
    return ball;
}

NormalObstacleItem* ItemFactory::CreatNormalObstacleItem(ItemBase* itemBase, ItemType itemType,
                                                         const ItemInfo& itemInfo) {
    const ImageLibrary& img = *_imageLibrary;
    // Stays empty only when a coloured type finds no picture for its colour. The plain types take
    // whatever name the library holds.
    std::optional<std::string> sprite;
    switch (itemType) {
        case ItemType::Balloon:
            sprite = img.BalloonSprite;
            break;
        case ItemType::SteelBlock:
            sprite = img.SteelBlockSprite;
            break;
        case ItemType::Blank:
            sprite = img.BlankSprite;
            break;
        case ItemType::Shoes:
            sprite = img.ShoesSprite;
            break;
        case ItemType::ColorPlank:
            sprite = GetColorPlankItemSprite(itemInfo);
            break;
        case ItemType::ColorBalloon:
            sprite = GetColorBalloonItemSprite(itemInfo);
            break;
        default:
            // Leaves before AddComponent, so a type that does not belong here adds nothing to the
            // object.
            return nullptr;
    }
    if (!sprite) {
        // Only a warning: the obstacle is still built, with an empty picture name, so its cell
        // does not stay vacant because of a missing colour.
        engine::Log::Warning(std::string("ItemFactory: no picture for ") + ToString(itemType) +
                             " of colour " + ToString(itemInfo.itemColor));
    }
    auto* obstacle = itemBase->gameObject()->AddComponent<NormalObstacleItem>();
    obstacle->Prepare(itemBase, sprite.value_or(std::string()));
    return obstacle;
}

CrateItem* ItemFactory::CreateCrateItem(ItemBase* itemBase, const std::string& crateLock,
                                        const std::string& crateOpen1,
                                        const std::string& crateOpen2) {
    auto* crate = itemBase->gameObject()->AddComponent<CrateItem>();
    crate->PrepareCrateItem(itemBase, crateLock, crateOpen1, crateOpen2);
    return crate;
}

MilkCartonItem* ItemFactory::CreateMilkItem(ItemBase* itemBase, const std::string& crateLock,
                                            const std::string& crateOpen1,
                                            const std::string& crateOpen2) {
    auto* milk = itemBase->gameObject()->AddComponent<MilkCartonItem>();
    milk->PrepareMilkItem(itemBase, crateLock, crateOpen1, crateOpen2);
    return milk;
}

DandelionItem* ItemFactory::CreateDandelionItem(ItemBase* itemBase) {
    auto* dandelion = itemBase->gameObject()->AddComponent<DandelionItem>();
    dandelion->Prepare(itemBase, _imageLibrary->DandelionSprite);
    return dandelion;
}

ZombieItem* ItemFactory::CreateZombiedItem(ItemBase* itemBase) {
    auto* zombie = itemBase->gameObject()->AddComponent<ZombieItem>();
    zombie->ZombiedPrepare(itemBase, _imageLibrary->ZombieSprite);
    return zombie;
}

BasketItem* ItemFactory::CreateBasketItem(ItemBase* itemBase) {
    auto* basket = itemBase->gameObject()->AddComponent<BasketItem>();
    basket->Prepare(itemBase, _imageLibrary->BasketSprite);
    return basket;
}

RollingLogItem* ItemFactory::CreateRollingLogItem(ItemBase* itemBase) {
    auto* log = itemBase->gameObject()->AddComponent<RollingLogItem>();
    log->Prepare(itemBase, _imageLibrary->RollingLog1Sprite);
    return log;
}

CombineItem* ItemFactory::CreateCombineItem(ItemBase* itemBase, const ItemInfo& itemInfo) {
    const ImageLibrary& img = *_imageLibrary;
    // Points into the library and is used only within this call, so no name is copied. Each path
    // that gets past the switch has set it.
    const std::string* sprite = nullptr;
    switch (itemInfo.itemType) {
        case ItemType::Cockhorse:
            sprite = &img.CockhorseSprite;
            break;
        case ItemType::RollingLog2:
            sprite = &img.RollingLog2Sprite;
            break;
        case ItemType::RollingLog3:
            sprite = &img.RollingLog3Sprite;
            break;
        default:
            return nullptr;
    }
    auto* part = itemBase->gameObject()->AddComponent<CombineItem>();
    part->Prepare(itemBase, *sprite);
    return part;
}

// Makes the controller that ties together parts which already exist and are handed over in
// `combineItems`. It loads no template and no pictures and sets no scale, so it works without the
// image library; the parts carry the pictures.
CombineItemBase* ItemFactory::CreateCombineItem(const ItemInfo& itemInfo, engine::Transform* parent,
                                                const std::vector<Item*>& combineItems) {
    CombineItemType kind = CombineItemType::None;
    switch (itemInfo.itemType) {
        case ItemType::Cockhorse:
            kind = CombineItemType::Cockhorse;
            break;
        case ItemType::RollingLog2:
            kind = CombineItemType::RollingLogCombine2;
            break;
        case ItemType::RollingLog3:
            kind = CombineItemType::RollingLogCombine3;
            break;
        default:
            WarnCannotCreate(ToString(itemInfo.itemType));
            return nullptr;
    }
    ResourcesMgr* resources = ResourcesMgr::getInst();
    std::optional<ItemProps> props =
        resources ? resources->getItemProps(static_cast<int>(itemInfo.itemType)) : std::nullopt;
    // Read before the object is created, so a missing record leaves nothing to clean up.
    if (!props) {
        engine::Log::Error(std::string("ItemFactory: no item record for ") +
                           ToString(itemInfo.itemType));
        return nullptr;
    }

    engine::GameObject* go =
        engine::GameObject::Create(std::string("CombineItem_") + ToString(itemInfo.itemType));
    // Without a parent the object stays at the top level of the scene.
    if (parent) go->transform()->SetParent(parent, false);
    CombineItemBase* controller = nullptr;
    if (kind == CombineItemType::Cockhorse) {
        controller = go->AddComponent<CockhorseCombineItem>();
    } else {
        controller = go->AddComponent<RollingLogCombineItem>();
    }
    controller->setCombineItemType(kind, *props, combineItems);
    return controller;
}

ItemPanel* ItemFactory::CreateItemPanel(ItemPanelType itemPanelType, engine::Transform* parent) {
    // Pop is the only panel kind that can be built; any other value is refused before the library
    // or the record is touched.
    if (itemPanelType != ItemPanelType::Pop) {
        WarnCannotCreate(ToString(itemPanelType));
        return nullptr;
    }
    if (!_imageLibrary) {
        engine::Log::Error("ItemFactory: no ImageLibrary (Prepare was not called)");
        return nullptr;
    }
    ResourcesMgr* resources = ResourcesMgr::getInst();
    std::optional<ItemPanelProps> props =
        resources ? resources->getItemPanelProps(static_cast<int>(itemPanelType)) : std::nullopt;
    if (!props) {
        engine::Log::Error(std::string("ItemFactory: no panel record for ") +
                           ToString(itemPanelType));
        return nullptr;
    }
    const engine::Template* tpl =
        LoadTemplate(_itemPanelBaseTemplate, ItemPanelBase::kTemplatePath);
    if (!tpl) return nullptr;

    engine::GameObject* go = engine::Instantiate(*tpl, parent, false);
    ToOrigin(go);
    ItemPanelBase* panelBase = go->GetComponent<ItemPanelBase>();
    if (!panelBase) {
        engine::Log::Error(std::string("ItemFactory: the template \"") +
                           ItemPanelBase::kTemplatePath + "\" carries no ItemPanelBase");
        engine::Destroy(go);
        return nullptr;
    }
    // Not tested for null: unlike Build, this call has no path that returns without a component.
    PopItemPanel* panel = CreatePopItemPanel(panelBase);
    panel->setItemType(itemPanelType, *props);
    // Panels always take the scale of ordinary cell items, and unlike items they are not cut at
    // the board's edge.
    const float scale = CellItemScale();
    go->transform()->localScale = {scale, scale, 0};
    return panel;
}

PopItemPanel* ItemFactory::CreatePopItemPanel(ItemPanelBase* itemPanelBase) {
    auto* panel = itemPanelBase->gameObject()->AddComponent<PopItemPanel>();
    panel->Prepare(itemPanelBase, _imageLibrary->PopSprite);
    return panel;
}

// Gives one picture per type, for callers that know the type but no colour or layer. Coloured
// balloons and planks therefore get the plain picture of their kind, and all three log types share
// that of RollingLog. The name is returned as a copy.
std::optional<std::string> ItemFactory::GetItemTypeSprite(ItemType itemType) {
    const ImageLibrary* img = _imageLibrary.get();
    if (!img) {
        engine::Log::Error("ItemFactory: no ImageLibrary (Prepare was not called)");
        return std::nullopt;
    }
    switch (itemType) {
        case ItemType::Balloon:
        case ItemType::ColorBalloon:
            return img->BalloonSprite;
        case ItemType::Plank:
        case ItemType::ColorPlank:
        case ItemType::Plank1:
        case ItemType::Plank2:
            return img->CrateLayer3Sprite;
        case ItemType::Cockhorse:
            return img->CockhorseSprite;
        case ItemType::SteelBlock:
            return img->SteelBlockSprite;
        case ItemType::Blank:
            return img->CrateLayer1Sprite;
        case ItemType::Shoes:
            return img->ShoesSprite;
        case ItemType::Basket:
            return img->BasketSprite;
        case ItemType::MilkCarton:
            return img->MilkCarton1Sprite;
        case ItemType::Dandelion:
            return img->DandelionSprite;
        case ItemType::RollingLog:
        case ItemType::RollingLog2:
        case ItemType::RollingLog3:
            return img->RollingLog1Sprite;
        default:
            // Cubes, special items and zombies end up here. Unlike the missing library above, this
            // is not logged, so the caller has to handle an empty result.
            return std::nullopt;
    }
}

std::optional<std::string> ItemFactory::GetColorPlankItemSprite(const ItemInfo& itemInfo) {
    const ColorLooks* looks = LooksOf(itemInfo.itemColor);
    const ImageLibrary* img = _imageLibrary.get();
    // An unknown colour and a missing library give the same empty result without a log entry.
    // CreatNormalObstacleItem turns it into its warning, which names the type and the colour.
    if (!looks || !img) return std::nullopt;
    return img->*(looks->plank);
}

std::optional<std::string> ItemFactory::GetColorBalloonItemSprite(const ItemInfo& itemInfo) {
    const ColorLooks* looks = LooksOf(itemInfo.itemColor);
    const ImageLibrary* img = _imageLibrary.get();
    if (!looks || !img) return std::nullopt;
    return img->*(looks->balloon);
}
