#include "board/ItemFactory.h"

#include <optional>

#include "board/ImageLibrary.h"
#include "board/ParticleLibrary.h"
#include "board/items/BallCubeItem.h"
#include "board/items/BombItem.h"
#include "board/items/CombineItem.h"
#include "board/items/CubeItem.h"
#include "board/items/ItemBase.h"
#include "board/items/NormalObstacleItem.h"
#include "board/items/RockerItem.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"

namespace {

// The pictures and blast particles of one cube colour.
struct CubeLooks {
    const std::string* cube;
    const std::string* seven;
    const std::string* six;
    const std::string* nine;
    const std::string* ball;
    const std::string* particle;
    const std::string* plank;
    const std::string* balloon;
};

std::optional<CubeLooks> LooksOf(const ImageLibrary& img, const ParticleLibrary* fx,
                                 ItemColor color) {
    static const std::string none;
    auto particle = [fx](const std::string ParticleLibrary::*field) {
        return fx ? &(fx->*field) : &none;
    };
    switch (color) {
        case ItemColor::Green:
            return CubeLooks{
                &img.GreenCubeSprite,        &img.GreenCubeBombHintSprite,
                &img.GreenCubeSprite5,       &img.GreenCubeSprite9,
                &img.GreenBallCubeSprite,    particle(&ParticleLibrary::CubeGreenParticle),
                &img.Green_ColorPlankSprite, &img.Green_ColorBalloonSprite};
        case ItemColor::Blue:
            return CubeLooks{
                &img.BlueCubeSprite,        &img.BlueCubeBombHintSprite,
                &img.BlueCubeSprite5,       &img.BlueCubeSprite9,
                &img.BlueBallCubeSprite,    particle(&ParticleLibrary::CubeBlueParticle),
                &img.Blue_ColorPlankSprite, &img.Blue_ColorBalloonSprite};
        case ItemColor::Red:
            return CubeLooks{&img.RedCubeSprite,        &img.RedCubeBombHintSprite,
                             &img.RedCubeSprite5,       &img.RedCubeSprite9,
                             &img.RedBallCubeSprite,    particle(&ParticleLibrary::CubeRedParticle),
                             &img.Red_ColorPlankSprite, &img.Red_ColorBalloonSprite};
        case ItemColor::Yellow:
            return CubeLooks{
                &img.YellowCubeSprite,        &img.YellowCubeBombHintSprite,
                &img.YellowCubeSprite5,       &img.YellowCubeSprite9,
                &img.YellowBallCubeSprite,    particle(&ParticleLibrary::CubeYellowParticle),
                &img.Yellow_ColorPlankSprite, &img.Yellow_ColorBalloonSprite};
        case ItemColor::None:
            break;
    }
    return std::nullopt;
}

void Refuse(engine::GameObject* go, ItemType type) {
    engine::Log::Warning(std::string("Can not create item: ") + ToString(type));
    engine::Destroy(go);
}

// Adds the item class of the kind and gives it its pictures; none for a kind or
// colour that cannot be made.
Item* Build(const ItemInfo& info, ItemBase* base, const ImageLibrary& img,
            const ParticleLibrary* fx) {
    engine::GameObject* go = base->gameObject();
    const std::optional<CubeLooks> looks = LooksOf(img, fx, info.itemColor);
    switch (info.itemType) {
        case ItemType::NormalColorCube: {
            if (!looks) return nullptr;
            auto* cube = go->AddComponent<CubeItem>();
            cube->PrepareHintItem(base, *looks->cube, *looks->seven, *looks->six, *looks->nine);
            cube->SetParticle(*looks->particle);
            return cube;
        }
        case ItemType::SkillItem:
            switch (info.itemSkillType) {
                case ItemSkillType::BallCube: {
                    auto* ball = go->AddComponent<BallCubeItem>();
                    ball->BallCubePrepare(base, looks ? *looks->ball : img.RedCubeSprite);
                    return ball;
                }
                case ItemSkillType::Bomb: {
                    auto* bomb = go->AddComponent<BombItem>();
                    bomb->Prepare(base, img.BombSprite);
                    return bomb;
                }
                case ItemSkillType::RocketColum: {
                    auto* rocket = go->AddComponent<RockerItem>();
                    rocket->RockerCloumPrepare(base, img.RocketUpSprite, img.RocketDownSprite);
                    return rocket;
                }
                case ItemSkillType::RocketRow: {
                    auto* rocket = go->AddComponent<RockerItem>();
                    rocket->RockerRowPrepare(base, img.RocketLeftSprite, img.RocketRightSprite);
                    return rocket;
                }
                case ItemSkillType::None:
                    return nullptr;
            }
            return nullptr;
        case ItemType::Balloon:
        case ItemType::SteelBlock:
        case ItemType::Blank:
        case ItemType::Shoes:
        case ItemType::ColorPlank:
        case ItemType::ColorBalloon: {
            std::string sprite;
            switch (info.itemType) {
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
                    sprite = looks ? *looks->plank : "";
                    break;
                default:
                    sprite = looks ? *looks->balloon : "";
                    break;
            }
            auto* obstacle = go->AddComponent<NormalObstacleItem>();
            obstacle->Prepare(base, sprite);
            return obstacle;
        }
        case ItemType::Cockhorse:
        case ItemType::RollingLog2:
        case ItemType::RollingLog3: {
            const std::string& sprite = info.itemType == ItemType::Cockhorse ? img.CockhorseSprite
                                        : info.itemType == ItemType::RollingLog2
                                            ? img.RollingLog2Sprite
                                            : img.RollingLog3Sprite;
            auto* part = go->AddComponent<CombineItem>();
            part->Prepare(base, sprite);
            return part;
        }
        default:
            return nullptr;
    }
}

}  // namespace

void ItemFactory::Prepare(ImageLibrary* imageLibrary, ParticleLibrary* particleLibrary) {
    _imageLibrary = imageLibrary;
    _particleLibrary = particleLibrary;
}

Item* ItemFactory::CreateItem(const ItemInfo& itemInfo, engine::Transform* parent) {
    const ImageLibrary* img = _imageLibrary.get();
    if (!img) {
        engine::Log::Error("ItemFactory: no ImageLibrary (Prepare was not called)");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(ItemBase::kTemplatePath, parent, false);
    if (!go) return nullptr;
    go->transform()->SetPosition(engine::Vector3::zero());
    go->transform()->SetRotation(engine::Quaternion::identity());
    ItemBase* base = go->GetComponent<ItemBase>();
    if (!base) {
        engine::Log::Error("ItemFactory: the ItemBase template carries no ItemBase");
        engine::Destroy(go);
        return nullptr;
    }

    Item* item = Build(itemInfo, base, *img, _particleLibrary.get());
    if (!item) {
        Refuse(go, itemInfo.itemType);
        return nullptr;
    }

    ResourcesMgr* resources = ResourcesMgr::getInst();
    std::optional<ItemProps> props =
        resources ? resources->getItemProps(static_cast<int>(itemInfo.itemType)) : std::nullopt;
    if (!props) {
        engine::Log::Error(std::string("ItemFactory: no item record for ") +
                           ToString(itemInfo.itemType));
        engine::Destroy(go);
        return nullptr;
    }
    item->setItemType(itemInfo, *props);

    if (itemInfo.itemType == ItemType::SkillItem || itemInfo.itemType == ItemType::Zombied) {
        go->transform()->localScale = {0.8f, 0.8f, 0};
    } else {
        const GameMgr* gm = GameMgr::getInst();
        const float f = gm ? gm->cellScaleFactor : 1.0f;
        go->transform()->localScale = {f * 0.9f, f * 0.9f, 0};
    }
    return item;
}
