/*
 * Checks what the item factory builds from an ItemInfo: the class, the property record, the
 * picture, the scale, the parent and, for obstacles spanning several cells, the controller that
 * ties the parts together. Expected pictures are written as pointers to library fields and
 * resolved against the fixture's image library inside a test, so the tables hold no paths of their
 * own. The factory keeps its libraries in static state set through Prepare, which is why some
 * tests call Prepare again before they create anything. Other tests place items in cells and step
 * frames to see how the built items behave under hits.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/EffectMotion.h"
#include "board/ItemPanel.h"
#include "board/ItemPanelBase.h"
#include "board/items/BallCubeItem.h"
#include "board/items/BasketItem.h"
#include "board/items/BombItem.h"
#include "board/items/CockhorseCombineItem.h"
#include "board/items/CombineItem.h"
#include "board/items/CombineItemBase.h"
#include "board/items/CrateItem.h"
#include "board/items/CubeItem.h"
#include "board/items/DandelionItem.h"
#include "board/items/MilkCartonItem.h"
#include "board/items/NormalObstacleItem.h"
#include "board/items/PopItemPanel.h"
#include "board/items/RockerItem.h"
#include "board/items/RollingLogCombineItem.h"
#include "board/items/RollingLogItem.h"
#include "board/items/ZombieItem.h"
#include "scenes/templates/BoardTemplates.h"

namespace {

using boardtest::BoardTest;
using engine::Vector3;
using Sprite = std::string ImageLibrary::*;

class ItemFactoryTest : public BoardTest {
protected:
    Item* Make(ItemInfo info) { return ItemFactory::CreateItem(info, board->ItemsParent.get()); }

    // The renderer the item template carries, whichever field of the item holds it.
    static engine::SpriteRenderer* TemplatePicture(const Item* item) {
        // Cubes and the layered obstacles leave their own Picture null, so reading item->Picture
        // would miss them. The ItemBase component on the same object still refers to the renderer,
        // which gives the tests one way to reach it for all kinds. Without that component the
        // result is null, so callers assert on it before reading the sprite.
        const ItemBase* base = item->GetComponent<ItemBase>();
        return base ? base->Picture.get() : nullptr;
    }

    // Colour and skill default to None because most kinds are fully described by their type. A
    // cube needs a colour and a skill item needs a skill, or the factory refuses them.
    static ItemInfo Info(ItemType type, ItemColor color = ItemColor::None,
                         ItemSkillType skill = ItemSkillType::None) {
        // The last value marks an item as part of a multi-cell obstacle. It is false here, so even
        // RollingLog2 built from this info is a single item with no controller.
        return {type, color, skill, false};
    }
};

// One row of the table of kinds: what to ask the factory for and what must come back. The name
// goes into the failure trace, since all rows run inside a single test.
struct KindCase {
    const char* name;
    ItemInfo info;
    // The class check is stored as a callable because each row names a different C++ type, and a
    // type can't be kept in a field.
    std::function<bool(const Item*)> isClass;
    // A pointer to a field of ImageLibrary, not a path. It is applied with images->*sprite when
    // the test runs, so the static table stays valid whichever library object the fixture holds.
    Sprite sprite;
    bool special;  // drawn at the fixed special-item scale
};

// The x and y values come from float products such as 3 * 0.9f, so they are compared with a
// tolerance of a few units in the last place. The z value is set to exactly zero and is compared
// exactly.
void ExpectScale(Vector3 actual, float xy) {
    EXPECT_FLOAT_EQ(actual.x, xy);
    EXPECT_FLOAT_EQ(actual.y, xy);
    EXPECT_EQ(actual.z, 0);
}

// Builds a check that passes when the item is a T or derives from T. A null item gives false,
// because dynamic_cast of a null pointer yields null.
template <class T>
std::function<bool(const Item*)> Is() {
    return [](const Item* item) { return dynamic_cast<const T*>(item) != nullptr; };
}

// Does the same as the fixture's Info, which is a protected member and so out of reach for the
// free function Kinds. The short name keeps the rows below readable.
ItemInfo I(ItemType type, ItemColor color = ItemColor::None,
           ItemSkillType skill = ItemSkillType::None) {
    return {type, color, skill, false};
}

// Rows worth knowing: a ball cube without a colour falls back to the red cube picture, Plank,
// Plank1 and Plank2 all start on the third crate layer, and the two longer logs are CombineItem
// while the single log has a class of its own.
const std::vector<KindCase>& Kinds() {
    using T = ItemType;
    using C = ItemColor;
    using S = ItemSkillType;
    using L = ImageLibrary;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the loop that walks it.
    static const std::vector<KindCase> kinds = {
        {"GreenCube", I(T::NormalColorCube, C::Green), Is<CubeItem>(), &L::GreenCubeSprite, false},
        {"BlueCube", I(T::NormalColorCube, C::Blue), Is<CubeItem>(), &L::BlueCubeSprite, false},
        {"RedCube", I(T::NormalColorCube, C::Red), Is<CubeItem>(), &L::RedCubeSprite, false},
        {"YellowCube", I(T::NormalColorCube, C::Yellow), Is<CubeItem>(), &L::YellowCubeSprite,
         false},
        {"BlueBall", I(T::SkillItem, C::Blue, S::BallCube), Is<BallCubeItem>(),
         &L::BlueBallCubeSprite, true},
        {"ColourlessBall", I(T::SkillItem, C::None, S::BallCube), Is<BallCubeItem>(),
         &L::RedCubeSprite, true},
        {"Bomb", I(T::SkillItem, C::None, S::Bomb), Is<BombItem>(), &L::BombSprite, true},
        {"RocketColum", I(T::SkillItem, C::None, S::RocketColum), Is<RockerItem>(),
         &L::RocketUpSprite, true},
        {"RocketRow", I(T::SkillItem, C::None, S::RocketRow), Is<RockerItem>(),
         &L::RocketLeftSprite, true},
        {"Zombied", I(T::Zombied), Is<ZombieItem>(), &L::ZombieSprite, true},
        {"Balloon", I(T::Balloon), Is<NormalObstacleItem>(), &L::BalloonSprite, false},
        {"Plank", I(T::Plank), Is<CrateItem>(), &L::CrateLayer3Sprite, false},
        {"Plank1", I(T::Plank1), Is<CrateItem>(), &L::CrateLayer3Sprite, false},
        {"Plank2", I(T::Plank2), Is<CrateItem>(), &L::CrateLayer3Sprite, false},
        {"Cockhorse", I(T::Cockhorse), Is<CombineItem>(), &L::CockhorseSprite, false},
        {"RedPlank", I(T::ColorPlank, C::Red), Is<NormalObstacleItem>(), &L::Red_ColorPlankSprite,
         false},
        {"GreenPlank", I(T::ColorPlank, C::Green), Is<NormalObstacleItem>(),
         &L::Green_ColorPlankSprite, false},
        {"SteelBlock", I(T::SteelBlock), Is<NormalObstacleItem>(), &L::SteelBlockSprite, false},
        {"Blank", I(T::Blank), Is<NormalObstacleItem>(), &L::BlankSprite, false},
        {"Shoes", I(T::Shoes), Is<NormalObstacleItem>(), &L::ShoesSprite, false},
        {"BlueBalloon", I(T::ColorBalloon, C::Blue), Is<NormalObstacleItem>(),
         &L::Blue_ColorBalloonSprite, false},
        {"YellowBalloon", I(T::ColorBalloon, C::Yellow), Is<NormalObstacleItem>(),
         &L::Yellow_ColorBalloonSprite, false},
        {"Basket", I(T::Basket), Is<BasketItem>(), &L::BasketSprite, false},
        {"MilkCarton", I(T::MilkCarton), Is<MilkCartonItem>(), &L::MilkCarton3Sprite, false},
        {"Dandelion", I(T::Dandelion), Is<DandelionItem>(), &L::DandelionSprite, false},
        {"RollingLog", I(T::RollingLog), Is<RollingLogItem>(), &L::RollingLog1Sprite, false},
        {"RollingLog2", I(T::RollingLog2), Is<CombineItem>(), &L::RollingLog2Sprite, false},
        {"RollingLog3", I(T::RollingLog3), Is<CombineItem>(), &L::RollingLog3Sprite, false},
    };
    return kinds;
}

TEST_F(ItemFactoryTest, EveryKindGetsItsClassRecordPictureScaleAndParent) {
    // A factor other than 1 makes the two scale rules tell apart: cell-sized kinds come out at 3 *
    // 0.9 = 2.7, special ones stay at 0.8.
    gm->cellScaleFactor = 3;
    engine::Transform* parent = board->ItemsParent.get();
    for (const KindCase& k : Kinds()) {
        SCOPED_TRACE(k.name);
        Item* item = ItemFactory::CreateItem(k.info, parent);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(k.isClass(item));
        EXPECT_EQ(item->GetItemInfo(), k.info);
        EXPECT_EQ(item->GetItemProps().id, static_cast<int>(k.info.itemType));
        // The record is looked up by the numeric value of the item type, the same number the item
        // reports as its id. Reordering the enum would therefore break the link to the property
        // table.
        const std::optional<ItemProps> record =
            resources->getItemProps(static_cast<int>(k.info.itemType));
        // Stops the test before the optional is dereferenced; a kind without a record would
        // otherwise be read through an empty optional.
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(item->clean_time, record->clean_time);
        ASSERT_NE(TemplatePicture(item), nullptr);
        EXPECT_EQ(TemplatePicture(item)->sprite, images->*k.sprite);
        EXPECT_EQ(item->transform()->parent(), parent);
        EXPECT_EQ(item->transform()->position(), Vector3::zero());
        const Vector3 scale = k.special ? Vector3{0.8f, 0.8f, 0} : Vector3{3 * 0.9f, 3 * 0.9f, 0};
        EXPECT_FLOAT_EQ(item->transform()->localScale.x, scale.x);
        EXPECT_FLOAT_EQ(item->transform()->localScale.y, scale.y);
        EXPECT_EQ(item->transform()->localScale.z, 0);
        // The mover points back at the item.
        ASSERT_NE(item->FallAnimation.get(), nullptr);
        // The link is needed in both directions: the item starts its fall through FallAnimation,
        // and the mover has to know which item it moves.
        EXPECT_EQ(item->FallAnimation->Item.get(), item);
    }
}

TEST_F(ItemFactoryTest, CubeAndBombScaleAtCellFactorThree) {
    gm->cellScaleFactor = 3;
    Item* cube = Make(Info(ItemType::NormalColorCube, ItemColor::Red));
    Item* bomb = Make(Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::Bomb));
    ExpectScale(cube->transform()->localScale, 2.7f);
    ExpectScale(bomb->transform()->localScale, 0.8f);

    // Cell-sized kinds follow the factor; special items do not.
    gm->cellScaleFactor = 2;
    // The factor is read when an item is created. With 2 the plank gets 2 * 0.9 = 1.8, while the
    // rocket is still 0.8. The cube and bomb made earlier aren't looked at again.
    Item* plank = Make(Info(ItemType::Plank));
    Item* rocket = Make(Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::RocketRow));
    ExpectScale(plank->transform()->localScale, 1.8f);
    ExpectScale(rocket->transform()->localScale, 0.8f);
}

// A blast leaves its special item in the tapped cell; a layout places its special
// items among the board's items. Both must show at the same size.
TEST_F(ItemFactoryTest, SpecialItemsHaveOneSizeInTheWorldWhereverTheyAreMade) {
    // The bomb is made once under the common items parent and once under a cell, as the two ways
    // an item can enter the board.
    gm->cellScaleFactor = 3;
    const ItemInfo bomb = Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::Bomb);
    Item* placed = Make(bomb);
    Item* made = ItemFactory::CreateItem(bomb, At(3, 3)->transform());
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(made, nullptr);
    // Guards the meaning of the test: if both parents had the same world scale, equal local scales
    // would pass as well. Since they differ, the factory has to divide the parent's scale out.
    // Under a parent of world scale 2, for example, a local scale of 0.4 gives 0.8 in the world.
    ASSERT_NE(board->ItemsParent->lossyScale().x, At(3, 3)->transform()->lossyScale().x);
    EXPECT_FLOAT_EQ(placed->transform()->lossyScale().x, 0.8f);
    EXPECT_FLOAT_EQ(made->transform()->lossyScale().x, 0.8f);
}

// Ties each colour to its five library entries, so a swapped picture or particle in one branch of
// the factory shows up under that colour's name.
TEST_F(ItemFactoryTest, CubesKeepTheHintLooksAndBlastParticleOfTheirColour) {
    struct Looks {
        ItemColor color;
        // The rows below are filled by position, and seven stands before six. Keep that order when
        // adding a colour, as all four fields have the same type and the compiler can't notice a
        // swap.
        Sprite cube, seven, six, nine;
        std::string ParticleLibrary::*particle;
    };
    using L = ImageLibrary;
    using P = ParticleLibrary;
    const Looks table[] = {
        {ItemColor::Green, &L::GreenCubeSprite, &L::GreenCubeBombHintSprite, &L::GreenCubeSprite5,
         &L::GreenCubeSprite9, &P::CubeGreenParticle},
        {ItemColor::Blue, &L::BlueCubeSprite, &L::BlueCubeBombHintSprite, &L::BlueCubeSprite5,
         &L::BlueCubeSprite9, &P::CubeBlueParticle},
        {ItemColor::Red, &L::RedCubeSprite, &L::RedCubeBombHintSprite, &L::RedCubeSprite5,
         &L::RedCubeSprite9, &P::CubeRedParticle},
        {ItemColor::Yellow, &L::YellowCubeSprite, &L::YellowCubeBombHintSprite,
         &L::YellowCubeSprite5, &L::YellowCubeSprite9, &P::CubeYellowParticle},
    };
    for (const Looks& l : table) {
        SCOPED_TRACE(ToString(l.color));
        auto* cube = dynamic_cast<CubeItem*>(Make(Info(ItemType::NormalColorCube, l.color)));
        ASSERT_NE(cube, nullptr);
        EXPECT_EQ(cube->nonHint, images->*l.cube);
        EXPECT_EQ(cube->hint, images->*l.seven);
        // Despite its name, sprite5 holds the look for a group of six; a group of five still shows
        // the plain picture.
        EXPECT_EQ(cube->sprite5, images->*l.six);
        EXPECT_EQ(cube->sprite9, images->*l.nine);
        EXPECT_EQ(cube->_particleSystem, particles->*l.particle);
        // Cubes hold their picture in a field of their own.
        EXPECT_EQ(cube->Picture.get(), nullptr);
        // ChangeHint swaps the sprite at once, so no frame has to be stepped before the renderer
        // is read.
        cube->ChangeHint(ItemSpriteState::Nine);
        EXPECT_EQ(cube->spriteRenderer->sprite, images->*l.nine);
    }
}

TEST_F(ItemFactoryTest, RocketsGetBothHalvesAndTheirExhaust) {
    auto* column = dynamic_cast<RockerItem*>(
        Make(Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::RocketColum)));
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->isCloum);
    ASSERT_NE(column->spr.get(), nullptr);
    // The upward half is the item's main picture, as the table of kinds checks; spr is the second
    // half, which shows the other direction. A column rocket thus pairs up with down.
    EXPECT_EQ(column->spr->sprite, images->RocketDownSprite);
    ASSERT_NE(column->Effect1.get(), nullptr);
    // The exhaust exists from creation but is switched off, so a rocket resting in its cell shows
    // no particles. The bomb's effect below follows the same rule.
    EXPECT_FALSE(column->Effect1->activeSelf());
    EXPECT_NE(column->Effect1->GetComponent<engine::ParticleSystem>(), nullptr);

    auto* bomb = dynamic_cast<BombItem*>(
        Make(Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::Bomb)));
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(bomb->bombEffect.get(), nullptr);
    EXPECT_FALSE(bomb->bombEffect->activeSelf());
}

// New items fall in from above the board: their picture is cut at the cells' outer
// edges, while the looks that fly out of the board (rocket flights and halves, the
// bomb's ring) stay uncut.
TEST_F(ItemFactoryTest, PicturesOnTheBoardClipToItsCellsAndFlyingLooksDoNot) {
    // The bounds come from the same helper the effects use, and are empty when there is no board
    // to measure. The assertion keeps the next lines from reading an empty optional.
    const auto bounds = effect_motion::BoardBounds(board);
    ASSERT_TRUE(bounds.has_value());
    const engine::Rect cells =
        engine::Rect::MinMaxRect(bounds->minX, bounds->minY, bounds->maxX, bounds->maxY);
    const ItemInfo kinds[] = {
        Info(ItemType::NormalColorCube, ItemColor::Red),
        Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::RocketColum),
        Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::Bomb),
        Info(ItemType::SkillItem, ItemColor::Blue, ItemSkillType::BallCube),
        Info(ItemType::Balloon),
    };
    for (const ItemInfo& info : kinds) {
        // Both parents must give the same rectangle. The cut is tied to the board's outer edges,
        // so it may not shift or grow with the cell the item is made under.
        for (engine::Transform* parent : {board->ItemsParent.get(), At(2, 7)->transform()}) {
            SCOPED_TRACE(std::string(ToString(info.itemType)) + " under " +
                         parent->gameObject()->name);
            Item* item = ItemFactory::CreateItem(info, parent);
            ASSERT_NE(item, nullptr);
            const engine::SpriteRenderer* picture = TemplatePicture(item);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->clipRect, std::optional<engine::Rect>(cells));
            // Passing true asks for renderers on inactive objects too. Rocket exhaust and bomb
            // effect start inactive, and a clip set on them would otherwise go unnoticed until
            // they are switched on.
            for (const auto* r :
                 item->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
                if (r != picture) {
                    EXPECT_FALSE(r->clipRect.has_value()) << r->gameObject()->name;
                }
            }
        }
    }
    // An item can be made with no parent at all. It then has no board to take edges from, and its
    // picture must carry no clip instead of an empty rectangle that would hide it.
    Item* loose = ItemFactory::CreateItem(Info(ItemType::NormalColorCube, ItemColor::Red), nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_FALSE(TemplatePicture(loose)->clipRect.has_value()) << "no board, nothing to cut at";
}

// Walks an obstacle from three layers to none: clean_time goes 3, 2, 1, and the third hit removes
// it. Each count has its own picture.
TEST_F(ItemFactoryTest, LayeredObstaclesShowTheLayersLeft) {
    struct Layers {
        ItemType type;
        Sprite three, two, one;
    };
    using L = ImageLibrary;
    const Layers table[] = {
        {ItemType::Plank, &L::CrateLayer3Sprite, &L::CrateLayer2Sprite, &L::CrateLayer1Sprite},
        {ItemType::MilkCarton, &L::MilkCarton3Sprite, &L::MilkCarton2Sprite, &L::MilkCarton1Sprite},
    };
    for (const Layers& l : table) {
        SCOPED_TRACE(ToString(l.type));
        // The item has to sit in a cell, not just under the items parent, because the last hit is
        // checked by the cell becoming empty.
        Item* item = Put(3, 3, Info(l.type));
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->clean_time, 3) << "the table gives this kind three layers";
        engine::SpriteRenderer* picture = TemplatePicture(item);
        // These classes keep their renderer in a field of their own, so the picture is fetched
        // through the template component above.
        EXPECT_EQ(item->Picture.get(), nullptr);
        // The picture is checked after a frame has run, both here and after a hit, so the test
        // doesn't demand that it changes inside TryExecute.
        Step(1);
        EXPECT_EQ(picture->sprite, images->*l.three);
        item->TryExecute();
        Step(1);
        EXPECT_EQ(picture->sprite, images->*l.two);
        item->TryExecute();
        Step(1);
        EXPECT_EQ(picture->sprite, images->*l.one);
        // Taken just before the last hit, so the check below proves that this hit alone adds one
        // to the count. The two earlier hits only strip layers and aren't measured here.
        const int before = gm->obstacleCounts[l.type];
        item->TryExecute();
        // Read with no frame in between: the cell must be free as soon as the last layer goes.
        EXPECT_EQ(At(3, 3)->Item(), nullptr);
        EXPECT_EQ(gm->obstacleCounts[l.type], before + 1);
        // Lets a frame pass after the removal, so the next kind is put into cell (3, 3) with the
        // previous one dealt with.
        Step(1);
    }
}

TEST_F(ItemFactoryTest, TurnedCubeIsDrawnBehindAndIgnoresHits) {
    Item* zombie = Put(2, 2, Info(ItemType::Zombied));
    ASSERT_NE(zombie, nullptr);
    // Minus one is the reference for the drawing order: the panel test requires panels to lie
    // below this value, so the two must be changed together.
    EXPECT_EQ(zombie->Picture->sortingOrder, -1);
    // A false result means the hit had no effect, and the item must still be in its cell
    // afterwards.
    EXPECT_FALSE(zombie->TryExecute());
    EXPECT_EQ(At(2, 2)->Item(), zombie);
}

TEST_F(ItemFactoryTest, SingleRollingLogCarriesItsHiddenRollingPicture) {
    Item* log = Make(Info(ItemType::RollingLog));
    // The rolling picture is found by its child name, so renaming that object in the factory
    // breaks the lookup. It is created inactive and shares the cell with the normal picture until
    // it is needed.
    engine::Transform* rolling = log->transform()->Find("RollingLog1");
    ASSERT_NE(rolling, nullptr);
    EXPECT_FALSE(rolling->gameObject()->activeSelf());
    EXPECT_EQ(rolling->localPosition, Vector3(0.011f, 0.05f, 0));
}

// Covers a missing type, a cube without a colour, a skill item without a skill, and a raw type
// value the factory has no case for. In each the result is null, a warning names the kind, and the
// parent gains no child.
TEST_F(ItemFactoryTest, RefusedKindsWarnAndLeaveNothingBehind) {
    const struct {
        ItemInfo info;
        const char* warning;
    } table[] = {
        {Info(ItemType::None), "Can not create item: None"},
        {Info(ItemType::NormalColorCube, ItemColor::None), "Can not create item: NormalColorCube"},
        {Info(ItemType::SkillItem, ItemColor::Red, ItemSkillType::None),
         "Can not create item: SkillItem"},
        {Info(static_cast<ItemType>(13)), "Can not create item: "},
    };
    engine::Transform* parent = board->ItemsParent.get();
    for (const auto& c : table) {
        SCOPED_TRACE(c.warning);
        // Two rows could otherwise be satisfied by a warning left over from an earlier round.
        engine::Log::Clear();
        EXPECT_EQ(ItemFactory::CreateItem(c.info, parent), nullptr);
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, c.warning));
        // Checked without stepping a frame, so a refused kind may not even leave an object waiting
        // to be destroyed.
        EXPECT_EQ(parent->childCount(), 0);
    }
    // The log was last cleared in the final round of the loop, so the None warning from the first
    // round is gone and the one expected below has to come from the panel call.
    EXPECT_EQ(ItemFactory::CreateItemPanel(ItemPanelType::None, parent), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Can not create item: None"));
    // A balloon fills one cell and has no controller class, so the request is refused whatever the
    // part list holds; here it is empty.
    EXPECT_EQ(ItemFactory::CreateCombineItem(Info(ItemType::Balloon), parent, {}), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Can not create item: Balloon"));
    EXPECT_EQ(parent->childCount(), 0);
}

// The steps build on each other: first no library, then a library with a template that lacks its
// component, then no templates at all, and at last everything restored. The log isn't cleared
// between them, so each step looks for a different message.
TEST_F(ItemFactoryTest, MissingLibraryOrTemplateGivesNone) {
    engine::Transform* parent = board->ItemsParent.get();
    const ItemInfo cube = Info(ItemType::NormalColorCube, ItemColor::Red);

    ItemFactory::Prepare(nullptr, nullptr);
    EXPECT_EQ(ItemFactory::CreateItem(cube, parent), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no ImageLibrary"));

    // A template without the item component is refused, and its object goes.
    engine::Resources::RegisterTemplate(ItemBase::kTemplatePath, [](engine::GameObject&) {});
    // Brings the libraries back after the null call above; without it, creation would stop at the
    // missing library and the template would not be reached.
    ItemFactory::Prepare(images, particles);
    EXPECT_EQ(ItemFactory::CreateItem(cube, parent), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "carries no ItemBase"));
    // Unlike a refused kind, the object was already created from the template here. Its removal is
    // given a frame to take effect before the children are counted.
    Step(1);
    EXPECT_EQ(parent->childCount(), 0);

    engine::Resources::ClearTemplates();
    ItemFactory::Prepare(images, particles);
    EXPECT_EQ(ItemFactory::CreateItem(cube, parent), nullptr);
    EXPECT_EQ(ItemFactory::CreateItemPanel(ItemPanelType::Pop, parent), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no template \"ItemBase\""));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no template \"ItemPanelBase\""));

    // Once the templates are there again the factory picks them up.
    scenes::RegisterBoardTemplates();
    // No Prepare call stands between registering the templates and this creation, so an earlier
    // failed lookup must not be remembered as final.
    EXPECT_NE(ItemFactory::CreateItem(cube, parent), nullptr);
}

TEST_F(ItemFactoryTest, PrepareReplacesTheLibraries) {
    engine::GameObject* other = engine::GameObject::Create("OtherSettings");
    auto* otherImages = other->AddComponent<ImageLibrary>();
    otherImages->SteelBlockSprite = "Textures/Item/Winter/SteelBlockSprite";
    // The null particle library replaces the old one too; it isn't read as "keep what you have".
    ItemFactory::Prepare(otherImages, nullptr);
    Item* steel = Make(Info(ItemType::SteelBlock));
    EXPECT_EQ(steel->Picture->sprite, "Textures/Item/Winter/SteelBlockSprite");
    EXPECT_EQ(ItemFactory::_particleLibrary.get(), nullptr);
    // Without particles a cube still comes, with no blast.
    auto* cube = dynamic_cast<CubeItem*>(Make(Info(ItemType::NormalColorCube, ItemColor::Red)));
    ASSERT_NE(cube, nullptr);
    // The particle is held as a path, so having none means an empty string. A missing image
    // library stops creation, a missing particle library doesn't.
    EXPECT_TRUE(cube->_particleSystem.empty());
}

TEST_F(ItemFactoryTest, PopPanelGetsItsPictureRecordAndScale) {
    gm->cellScaleFactor = 3;
    engine::Transform* parent = board->ItemPanelParent.get();
    ItemPanel* panel = ItemFactory::CreateItemPanel(ItemPanelType::Pop, parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(dynamic_cast<PopItemPanel*>(panel), nullptr);
    EXPECT_EQ(panel->GetItemPanelType(), ItemPanelType::Pop);
    EXPECT_EQ(panel->Picture->sprite, images->PopSprite);
    // The Pop panel uses the record with id 1, and its clean_time must match that record.
    EXPECT_EQ(panel->GetItemPanelProps().itemProps->id, 1);
    EXPECT_EQ(panel->clean_time, panel->GetItemPanelProps().itemProps->clean_time);
    EXPECT_EQ(panel->transform()->parent(), parent);
    // Panels follow the cell factor like ordinary items: 3 * 0.9 = 2.7.
    ExpectScale(panel->transform()->localScale, 2.7f);
    EXPECT_NE(panel->GetComponent<ItemPanelBase>(), nullptr);
    // Panels lie under every item.
    EXPECT_LT(panel->Picture->sortingOrder, -1);
}

// One multi-cell obstacle: how many parts it has, what its controller is, and where its pictures
// sit relative to the first part.
struct CombineCase {
    ItemType type;
    CombineItemType kind;
    Sprite sprite;
    int parts;
    // Moves the picture from the anchor's cell to the middle of the span, in cell units. Three
    // cells in a row at 0, 1 and 2 have their middle at 1, and two cells at 0 and 1 have it at
    // 0.5.
    Vector3 anchorShift;
    const char* hiddenChild;  // null for none
    Vector3 hiddenAt;
};

TEST_F(ItemFactoryTest, MultiCellControllerNumbersItsPartsInListOrder) {
    const CombineCase table[] = {
        {ItemType::RollingLog3,
         CombineItemType::RollingLogCombine3,
         &ImageLibrary::RollingLog3Sprite,
         3,
         {1, 0, 0},
         "RollingLog3",
         {1, 0, 0}},
        {ItemType::RollingLog2,
         CombineItemType::RollingLogCombine2,
         &ImageLibrary::RollingLog2Sprite,
         2,
         {0.5f, 0, 0},
         "RollingLog2",
         {-0.62f, 0, 0}},
        {ItemType::Cockhorse,
         CombineItemType::Cockhorse,
         &ImageLibrary::CockhorseSprite,
         4,
         {0.5f, -0.5f, 0},
         nullptr,
         {}},
    };
    engine::Transform* parent = board->ItemsParent.get();
    for (const CombineCase& c : table) {
        SCOPED_TRACE(ToString(c.type));
        // Here the last value is true, unlike in Info: it marks the item as a part, which
        // GetisCombineItem reports below.
        const ItemInfo info{c.type, ItemColor::None, ItemSkillType::None, true};
        std::vector<Item*> parts;
        for (int k = 0; k < c.parts; ++k)
            parts.push_back(ItemFactory::CreateItem(info, parent));
        // The parts must exist before the controller, which takes them as a finished list. The
        // first entry becomes the anchor.
        CombineItemBase* controller = ItemFactory::CreateCombineItem(info, parent, parts);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->gameObject()->name, std::string("CombineItem_") + ToString(c.type));
        EXPECT_EQ(controller->transform()->parent(), parent);
        EXPECT_EQ(controller->GetCombineItemType(), c.kind);
        if (c.kind == CombineItemType::Cockhorse) {
            EXPECT_NE(dynamic_cast<CockhorseCombineItem*>(controller), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<RollingLogCombineItem*>(controller), nullptr);
        }
        EXPECT_EQ(controller->GetItemProps().id, static_cast<int>(c.type));
        EXPECT_EQ(controller->clean_time, controller->GetItemProps().clean_time);
        // An assertion, because the loop below indexes combineItems by the part count.
        ASSERT_EQ(controller->combineItems.size(), parts.size());
        for (int k = 0; k < c.parts; ++k) {
            EXPECT_EQ(controller->combineItems[k].get(), parts[k]);
            // The id is the position in the list passed in, so the caller's order decides it:
            // three parts get 0, 1 and 2. Part and controller also refer to each other.
            EXPECT_EQ(parts[k]->combineId, k);
            EXPECT_EQ(parts[k]->combineItemBase.get(), controller);
            EXPECT_TRUE(parts[k]->GetisCombineItem());
        }
        // Only the anchor shows the obstacle, shifted over its span.
        EXPECT_EQ(parts[0]->Picture->sprite, images->*c.sprite);
        EXPECT_EQ(parts[0]->Picture->transform()->localPosition, c.anchorShift);
        for (int k = 1; k < c.parts; ++k)
            EXPECT_TRUE(parts[k]->Picture->sprite.empty());
        if (c.hiddenChild) {
            engine::Transform* hidden = parts[0]->transform()->Find(c.hiddenChild);
            ASSERT_NE(hidden, nullptr);
            EXPECT_FALSE(hidden->gameObject()->activeSelf());
            EXPECT_EQ(hidden->localPosition, c.hiddenAt);
        }
    }
}

// Icons stand for a whole family, so they can differ from the board picture: coloured balloons
// share the plain balloon, all log lengths share the single log, and a milk carton shows its last
// layer although it starts on the third.
TEST_F(ItemFactoryTest, ObstacleCounterIcons) {
    using L = ImageLibrary;
    const struct {
        ItemType type;
        Sprite icon;  // null: no icon
    } table[] = {
        {ItemType::Balloon, &L::BalloonSprite},
        {ItemType::ColorBalloon, &L::BalloonSprite},
        {ItemType::Plank, &L::CrateLayer3Sprite},
        {ItemType::ColorPlank, &L::CrateLayer3Sprite},
        {ItemType::Plank1, &L::CrateLayer3Sprite},
        {ItemType::Plank2, &L::CrateLayer3Sprite},
        {ItemType::Cockhorse, &L::CockhorseSprite},
        {ItemType::SteelBlock, &L::SteelBlockSprite},
        {ItemType::Blank, &L::CrateLayer1Sprite},
        {ItemType::Shoes, &L::ShoesSprite},
        {ItemType::Basket, &L::BasketSprite},
        {ItemType::MilkCarton, &L::MilkCarton1Sprite},
        {ItemType::Dandelion, &L::DandelionSprite},
        {ItemType::RollingLog, &L::RollingLog1Sprite},
        {ItemType::RollingLog2, &L::RollingLog1Sprite},
        {ItemType::RollingLog3, &L::RollingLog1Sprite},
        {ItemType::None, nullptr},
        {ItemType::NormalColorCube, nullptr},
        {ItemType::SkillItem, nullptr},
        {ItemType::Zombied, nullptr},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(ToString(c.type));
        const std::optional<std::string> icon = ItemFactory::GetItemTypeSprite(c.type);
        // A null field pointer in the row stands for a kind with no icon, and the lookup must then
        // return an empty optional, not an empty path.
        if (c.icon) {
            ASSERT_TRUE(icon.has_value());
            EXPECT_EQ(*icon, images->*c.icon);
        } else {
            EXPECT_FALSE(icon.has_value());
        }
    }
}

TEST_F(ItemFactoryTest, ColourLookupsKnowOnlyTheFourCubeColours) {
    using L = ImageLibrary;
    const struct {
        ItemColor color;
        Sprite plank, balloon;
    } table[] = {
        {ItemColor::Green, &L::Green_ColorPlankSprite, &L::Green_ColorBalloonSprite},
        {ItemColor::Blue, &L::Blue_ColorPlankSprite, &L::Blue_ColorBalloonSprite},
        {ItemColor::Red, &L::Red_ColorPlankSprite, &L::Red_ColorBalloonSprite},
        {ItemColor::Yellow, &L::Yellow_ColorPlankSprite, &L::Yellow_ColorBalloonSprite},
    };
    for (const auto& c : table) {
        const ItemInfo info = Info(ItemType::ColorPlank, c.color);
        EXPECT_EQ(ItemFactory::GetColorPlankItemSprite(info), images->*c.plank);
        // The info says ColorPlank, yet the balloon lookup answers too: these lookups go by colour
        // and leave the type to the caller.
        EXPECT_EQ(ItemFactory::GetColorBalloonItemSprite(info), images->*c.balloon);
    }
    EXPECT_FALSE(ItemFactory::GetColorPlankItemSprite(Info(ItemType::ColorPlank)).has_value());
    // The value 5 lies outside the four cube colours, so it must give an empty result just like
    // None does above.
    EXPECT_FALSE(ItemFactory::GetColorBalloonItemSprite(
                     Info(ItemType::ColorBalloon, static_cast<ItemColor>(5)))
                     .has_value());
}

TEST_F(ItemFactoryTest, EveryLibraryPictureHasItsSpriteInTheResourceTree) {
    using L = ImageLibrary;
    // The list is kept by hand, since C++ offers no way here to walk the fields of a class. A
    // picture added to ImageLibrary is covered once its field is added here.
    const Sprite all[] = {
        &L::GreenCubeSprite,
        &L::GreenCubeSprite5,
        &L::GreenCubeBombHintSprite,
        &L::GreenCubeSprite9,
        &L::GreenBallCubeSprite,
        &L::YellowCubeSprite,
        &L::YellowCubeSprite5,
        &L::YellowCubeBombHintSprite,
        &L::YellowCubeSprite9,
        &L::YellowBallCubeSprite,
        &L::BlueCubeSprite,
        &L::BlueCubeSprite5,
        &L::BlueCubeBombHintSprite,
        &L::BlueCubeSprite9,
        &L::BlueBallCubeSprite,
        &L::RedCubeSprite,
        &L::RedCubeSprite5,
        &L::RedCubeBombHintSprite,
        &L::RedCubeSprite9,
        &L::RedBallCubeSprite,
        &L::BombSprite,
        &L::RocketUpSprite,
        &L::RocketDownSprite,
        &L::RocketLeftSprite,
        &L::RocketRightSprite,
        &L::BalloonSprite,
        &L::CrateLayer1Sprite,
        &L::CrateLayer2Sprite,
        &L::CrateLayer3Sprite,
        &L::ZombieSprite,
        &L::BasketSprite,
        &L::RollingLog1Sprite,
        &L::SteelBlockSprite,
        &L::BlankSprite,
        &L::ShoesSprite,
        &L::MilkCarton1Sprite,
        &L::MilkCarton2Sprite,
        &L::MilkCarton3Sprite,
        &L::DandelionSprite,
        &L::Red_ColorPlankSprite,
        &L::Red_ColorBalloonSprite,
        &L::Green_ColorPlankSprite,
        &L::Green_ColorBalloonSprite,
        &L::Blue_ColorPlankSprite,
        &L::Blue_ColorBalloonSprite,
        &L::Yellow_ColorPlankSprite,
        &L::Yellow_ColorBalloonSprite,
        &L::PopSprite,
        &L::RollingLog2Sprite,
        &L::RollingLog3Sprite,
        &L::CockhorseSprite,
    };
    const std::string textures = "Textures/";
    for (Sprite field : all) {
        const std::string& path = images->*field;
        SCOPED_TRACE(path);
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix. An empty path fails here before substr is called.
        ASSERT_EQ(path.rfind(textures, 0), 0u);
        // The loader takes the path without the leading folder and returns the full one. A path
        // "Textures/Item/X" is asked for as "Item/X", because the prefix has nine characters.
        EXPECT_EQ(resources->loadSprite(path.substr(textures.size())), path);
    }
    EXPECT_EQ(images->RollingLog3Sprite, std::string(ImageLibrary::kFolder) + "RollingLog3Sprite");
    EXPECT_EQ(particles->AttackerHurtParticle, "Prefabs/Effect/AttackerHurtParticle");
}

}  // namespace
