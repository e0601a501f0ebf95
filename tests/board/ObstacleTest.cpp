/*
 * Places obstacles on the fixture's board, hits them through TryExecute or removes them with
 * ReOrderDestory, and checks pictures, cell contents, obstacle counts and controller lifetime.
 * Cells and counts are read straight after a hit, while picture changes and the final
 * disappearance of objects are read after Step has run frames. Multi-cell obstacles are built from
 * separately placed parts that ItemFactory joins under one controller.
 */
#include "BoardFixture.h"
#include "board/FallManager.h"
#include "board/Level.h"
#include "board/items/CockhorseCombineItem.h"
#include "board/items/CombineItem.h"
#include "board/items/CrateItem.h"
#include "board/items/MilkCartonItem.h"
#include "board/items/ZombieItem.h"

namespace boardtest {
namespace {

class ObstacleTest : public BoardTest {
protected:
    Item* PutObstacle(int x, int y, ItemType type) {
        return Put(x, y, {type, ItemColor::None, ItemSkillType::None, false});
    }

    // (x, y) is the top-left of a 2x2 block, since Y grows upwards: (4, 4) covers 4:4, 5:4, 4:3
    // and 5:3. So x + 1 and y - 1 must lie on the board too.
    CombineItemBase* PutCockhorse(int x, int y) {
        const ItemInfo info{ItemType::Cockhorse, ItemColor::None, ItemSkillType::None, true};
        std::vector<Item*> parts;
        // Only the first element names its type; the list's type is deduced from it and the other
        // braces convert to it.
        for (auto [px, py] : {std::pair{x, y}, {x + 1, y}, {x, y - 1}, {x + 1, y - 1}})
            parts.push_back(Put(px, py, info));
        return ItemFactory::CreateCombineItem(info, board->ItemsParent.get(), parts);
    }

    // Crates and cartons keep their picture in a field of their own.
    static engine::SpriteRenderer* PictureOf(const Item* item) {
        if (auto* crate = dynamic_cast<const CrateItem*>(item)) return crate->spriteRenderer.get();
        if (auto* milk = dynamic_cast<const MilkCartonItem*>(item))
            return milk->spriteRenderer.get();
        return item->Picture.get();
    }
    static std::string Shown(const Item* item) { return PictureOf(item)->sprite; }
};

// The crate and the carton show the layers left, each layer change with a swell.
TEST_F(ObstacleTest, LayeredObstaclesShowTheLayersLeftAndGoWithTheLastHit) {
    // Pointers to members let one loop body look up each obstacle's own three pictures in the
    // image library.
    struct Case {
        ItemType type;
        std::string ImageLibrary::*lock;
        std::string ImageLibrary::*middle;
        std::string ImageLibrary::*last;
    };
    const Case table[] = {
        {ItemType::Plank, &ImageLibrary::CrateLayer3Sprite, &ImageLibrary::CrateLayer2Sprite,
         &ImageLibrary::CrateLayer1Sprite},
        {ItemType::MilkCarton, &ImageLibrary::MilkCarton3Sprite, &ImageLibrary::MilkCarton2Sprite,
         &ImageLibrary::MilkCarton1Sprite},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(ToString(c.type));
        // The previous row's last hit left a count behind, which would break the emptiness check
        // further down.
        gm->obstacleCounts.clear();
        Item* item = PutObstacle(3, 3, c.type);
        ASSERT_NE(item, nullptr);
        // Three hits match the three pictures: 3 left shows lock, 2 middle, 1 last, and the third
        // hit removes the item.
        ASSERT_EQ(item->clean_time, 3);
        Step();
        EXPECT_EQ(Shown(item), images->*c.lock);
        // Taken before the first hit, as the swell changes this same scale.
        const engine::Vector3 rest = PictureOf(item)->transform()->localScale;

        item->TryExecute();
        Step();
        EXPECT_EQ(Shown(item), images->*c.middle);
        EXPECT_GT(PictureOf(item)->transform()->localScale.x, rest.x) << "the layer change swells";
        Step(30);
        EXPECT_EQ(PictureOf(item)->transform()->localScale, rest) << "and settles back";

        item->TryExecute();
        Step();
        EXPECT_EQ(Shown(item), images->*c.last);
        // Must come before the lookup by type below, because operator[] inserts a missing key.
        EXPECT_TRUE(gm->obstacleCounts.empty());

        item->TryExecute();
        EXPECT_EQ(At(3, 3)->Item(), nullptr);
        EXPECT_EQ(gm->obstacleCounts[c.type], 1);
        // Lets the destroyed item go before the next row reuses cell 3:3.
        Step();
    }
}

TEST_F(ObstacleTest, ATurnedCubeStaysUnderEveryHit) {
    Item* zombie = PutObstacle(2, 2, ItemType::Zombied);
    ASSERT_NE(dynamic_cast<ZombieItem*>(zombie), nullptr);
    EXPECT_EQ(zombie->Picture->sortingOrder, -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(zombie->TryExecute());
    // Execute is called directly as well, so the item must survive without TryExecute's refusal in
    // front of it.
    zombie->Execute();
    Step();
    EXPECT_EQ(At(2, 2)->Item(), zombie);
    EXPECT_TRUE(gm->obstacleCounts.empty());
}

// However its parts go, a multi-cell obstacle leaves no controller behind.
TEST_F(ObstacleTest, AMultiCellObstacleWhosePartsAreGoneLeavesNoController) {
    CombineItemBase* horse = PutCockhorse(4, 4);
    ASSERT_NE(horse, nullptr);
    // The Ref turns false once the object is gone, so it can be tested after the Step when the raw
    // pointer can't.
    const engine::Ref<CombineItemBase> byHits(horse);
    // Hits 0, 1 and 2 land on three different parts, so they must add up on the whole obstacle;
    // the fourth part is never hit, yet all four are counted.
    for (int hit = 0; hit < 3; ++hit)
        horse->combineItems[hit % 4]->TryExecute();
    EXPECT_EQ(gm->obstacleCounts[ItemType::Cockhorse], 4);
    EXPECT_TRUE(horse->gameObject()->IsDestroying()) << "the last hit takes the controller too";
    Step();
    EXPECT_FALSE(byHits);

    // Parts removed without a hit (replaced, reshuffled away): gone at the next frame.
    CombineItemBase* other = PutCockhorse(0, 7);
    const engine::Ref<CombineItemBase> byRemoval(other);
    for (const auto& part : other->combineItems)
        part->ReOrderDestory();
    Step(2);
    EXPECT_FALSE(byRemoval);

    // While one part stands the controller stays.
    CombineItemBase* third = PutCockhorse(2, 2);
    // One of four parts goes, so three still hold the controller.
    third->combineItems[1]->ReOrderDestory();
    Step(2);
    EXPECT_FALSE(third->gameObject()->IsDestroying());
}

TEST_F(ObstacleTest, HitsOnAMultiCellObstacleThatIgnoresHitsChangeNothing) {
    const ItemInfo info{ItemType::RollingLog2, ItemColor::None, ItemSkillType::None, true};
    Item* a = Put(2, 2, info);
    Item* b = Put(3, 2, info);
    CombineItemBase* log =
        ItemFactory::CreateCombineItem(info, board->ItemsParent.get(), std::vector<Item*>{a, b});
    ASSERT_NE(log, nullptr);
    // Precondition: with if_destory at 1 the test would not cover an obstacle that ignores hits.
    ASSERT_NE(log->GetItemProps().if_destory, 1);
    const int before = log->clean_time;
    b->TryExecute();
    Step();
    EXPECT_EQ(log->clean_time, before);
    EXPECT_EQ(At(2, 2)->Item(), a);
    EXPECT_EQ(At(3, 2)->Item(), b);
}

}  // namespace
}  // namespace boardtest
