/*
 * Puts items on a test board or asks ItemFactory for them, hits them with TryExecute, and reads
 * back the cell, the item's own state and the tallies on gm. A removal is tallied either in
 * questGoalCounts, by goal, or in obstacleCounts, by item type, so tests often check that the
 * other map stayed empty. A removed item leaves its cell at once but is only marked as destroying,
 * so its pointer can still be read until Step runs a frame.
 */
#include "BoardFixture.h"
#include "board/items/BallCubeItem.h"
#include "board/items/BombItem.h"
#include "board/items/CubeItem.h"
#include "board/items/NormalObstacleItem.h"
#include "board/items/RockerItem.h"

namespace boardtest {
namespace {

// Returns a copy, so a test can change fields without touching the record the manager holds. The
// lookup result is dereferenced unchecked, so `type` must have a record.
ItemProps PropsOf(ResourcesMgr* r, ItemType type) {
    return *r->getItemProps(static_cast<int>(type));
}

// Adds a way to build obstacles by hand, without ItemFactory, so that the class is
// NormalObstacleItem whatever the type and only the record decides how hits count.
class ItemTest : public BoardTest {
protected:
    // A plain obstacle carrying the record of `type`, in a cell.
    Item* PutObstacle(int x, int y, ItemType type) {
        engine::GameObject* go =
            engine::Instantiate(ItemBase::kTemplatePath, board->ItemsParent.get());
        auto* item = go->AddComponent<NormalObstacleItem>();
        // The balloon sprite is used for whatever type is asked for; the tests that call this
        // helper check hits and tallies, not looks.
        item->Prepare(go->GetComponent<ItemBase>(), images->BalloonSprite);
        item->setItemType({type, ItemColor::None, ItemSkillType::None, false},
                          PropsOf(resources, type));
        At(x, y)->SetItem(item);
        return item;
    }
};

TEST_F(ItemTest, SetItemTypeCopiesTheInfoAndTheRecord) {
    Item* item = PutCube(1, 1, ItemColor::Yellow);
    EXPECT_EQ(item->GetItemType(), ItemType::NormalColorCube);
    EXPECT_EQ(item->GetItemColor(), ItemColor::Yellow);
    EXPECT_EQ(item->GetItemSkillType(), ItemSkillType::None);
    EXPECT_FALSE(item->GetisCombineItem());
    EXPECT_EQ(item->GetItemInfo(),
              (ItemInfo{ItemType::NormalColorCube, ItemColor::Yellow, ItemSkillType::None, false}));
    EXPECT_EQ(item->GetItemProps().id, 1);
    // The hits left start at the record's value. TryExecute then counts down the item's own
    // clean_time.
    EXPECT_EQ(item->clean_time, item->GetItemProps().clean_time);
    EXPECT_TRUE(item->IsFallable());
    EXPECT_FALSE(item->IsUpable());
    ASSERT_NE(item->FallAnimation.get(), nullptr);
    EXPECT_EQ(item->FallAnimation->Item.get(), item);
}

TEST_F(ItemTest, MatchableUnlessTheRecordSaysOne) {
    Item* item = PutCube(0, 0, ItemColor::Red);
    // Exactly 1 turns matching off. The values -1, 0, 2 and 7 leave it on, so this is a comparison
    // with 1 and not a test for non-zero.
    for (int value : {-1, 0, 1, 2, 7}) {
        ItemProps props = item->GetItemProps();
        props.isMatchable = value;
        // `props` is a local copy, so the change reaches the item only when it is handed back
        // through setItemType.
        item->setItemType(item->GetItemInfo(), props);
        EXPECT_EQ(item->IsMatchable(), value != 1) << value;
    }
}

TEST_F(ItemTest, ACubeGoesOnItsFirstHitAndCountsItsColourOnce) {
    Item* cube = PutCube(2, 2, ItemColor::Blue);
    EXPECT_TRUE(cube->IsCanThisTurnDestory());
    EXPECT_TRUE(cube->TryExecute());
    EXPECT_EQ(At(2, 2)->Item(), nullptr);
    EXPECT_EQ(cube->Cell(), nullptr);
    EXPECT_TRUE(cube->gameObject()->IsDestroying());
    // Comparing the whole map checks both that blue was counted once and that no other goal was
    // touched.
    EXPECT_EQ(gm->questGoalCounts, (std::map<AcitvityGoalType, int>{{AcitvityGoalType::Blue, 1}}));
    EXPECT_TRUE(gm->obstacleCounts.empty());
    // Taken while the object is still there, marked as destroying; one frame later it is gone and
    // the handle tests false.
    const engine::Ref<Item> ref(cube);
    Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(ItemTest, AThreeHitObstacleSurvivesTwoHitsAndIsReportedOnTheThird) {
    Item* plank = PutObstacle(4, 4, ItemType::Plank);
    // The hits below depend on this number: two hits take 3 down to 1 and the third removes the
    // plank, which is when it is first tallied.
    ASSERT_EQ(plank->clean_time, 3);
    plank->TryExecute();
    plank->TryExecute();
    EXPECT_EQ(plank->clean_time, 1);
    EXPECT_EQ(At(4, 4)->Item(), plank);
    EXPECT_TRUE(gm->obstacleCounts.empty());
    plank->TryExecute();
    EXPECT_EQ(At(4, 4)->Item(), nullptr);
    EXPECT_EQ(gm->obstacleCounts, (std::map<ItemType, int>{{ItemType::Plank, 1}}));
    EXPECT_TRUE(gm->questGoalCounts.empty());
}

TEST_F(ItemTest, HitsDoNothingWhenTheRecordSaysTheyDontCount) {
    Item* blank = PutObstacle(3, 3, ItemType::Blank);
    ASSERT_NE(blank->GetItemProps().if_destory, 1);
    const int before = blank->clean_time;
    blank->TryExecute();
    EXPECT_EQ(blank->clean_time, before);
    EXPECT_EQ(At(3, 3)->Item(), blank);
    // Two separate guards are tried. Above, if_destory is not 1, so the hit leaves clean_time
    // alone; from here on hits do count, but the item has none left to take.
    blank->clean_time = 0;
    ItemProps props = blank->GetItemProps();
    props.if_destory = 1;
    blank->setItemType(blank->GetItemInfo(), props);
    // Set again because setItemType puts the record's value back into clean_time.
    blank->clean_time = 0;
    blank->TryExecute();
    EXPECT_EQ(At(3, 3)->Item(), blank);
    EXPECT_FALSE(blank->gameObject()->IsDestroying());
}

// A special kind and the goal its removal counts towards. Both rocket directions count as Rocker.
struct SpecialGoalCase {
    ItemSkillType kind;
    AcitvityGoalType goal;
};

// ItemTest is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpecialGoalTest : public ItemTest, public ::testing::WithParamInterface<SpecialGoalCase> {};

TEST_P(SpecialGoalTest, ADestroyedSpecialItemCountsItsGoalAndIsNoObstacle) {
    // The item is red, yet the map compared below holds just the goal of its kind, so the colour
    // of a special item is not counted.
    Item* special = Put(5, 5, {ItemType::SkillItem, ItemColor::Red, GetParam().kind, false});
    ASSERT_NE(special, nullptr);
    special->TryExecute();
    EXPECT_EQ(At(5, 5)->Item(), nullptr);
    EXPECT_EQ(gm->questGoalCounts, (std::map<AcitvityGoalType, int>{{GetParam().goal, 1}}));
    EXPECT_TRUE(gm->obstacleCounts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialGoalTest,
    ::testing::Values(SpecialGoalCase{ItemSkillType::BallCube, AcitvityGoalType::Ball},
                      SpecialGoalCase{ItemSkillType::Bomb, AcitvityGoalType::Bomb},
                      SpecialGoalCase{ItemSkillType::RocketColum, AcitvityGoalType::Rocker},
                      SpecialGoalCase{ItemSkillType::RocketRow, AcitvityGoalType::Rocker}));

TEST_F(ItemTest, ReshuffleRemovalCountsNothing) {
    Item* cube = PutCube(6, 1, ItemColor::Green);
    cube->ReOrderDestory();
    EXPECT_EQ(At(6, 1)->Item(), nullptr);
    EXPECT_TRUE(cube->gameObject()->IsDestroying());
    EXPECT_TRUE(gm->questGoalCounts.empty());
}

TEST_F(ItemTest, CubeLooksFollowTheHintState) {
    auto* cube = dynamic_cast<CubeItem*>(PutCube(0, 0, ItemColor::Red));
    ASSERT_NE(cube, nullptr);
    ASSERT_NE(cube->spriteRenderer.get(), nullptr);
    // A plain cube draws through spriteRenderer and leaves Picture null, unlike the special items
    // and the balloon in the factory test.
    EXPECT_EQ(cube->Picture.get(), nullptr);
    EXPECT_EQ(cube->spriteRenderer->sprite, images->RedCubeSprite);
    EXPECT_EQ(cube->_particleSystem, particles->CubeRedParticle);
    // State and sprite names do not match up: Six shows RedCubeSprite5 and Seven the bomb hint.
    // Common comes last to show that a hint can be taken back.
    const std::pair<ItemSpriteState, std::string> looks[] = {
        {ItemSpriteState::Seven, images->RedCubeBombHintSprite},
        {ItemSpriteState::Six, images->RedCubeSprite5},
        {ItemSpriteState::Nine, images->RedCubeSprite9},
        {ItemSpriteState::Common, images->RedCubeSprite},
    };
    for (const auto& [state, sprite] : looks) {
        cube->ChangeHint(state);
        EXPECT_EQ(cube->itemSpriteState, state);
        EXPECT_EQ(cube->spriteRenderer->sprite, sprite);
    }
}

TEST_F(ItemTest, ABlastedCubeBurstsItsParticlesUnderTheBoard) {
    Item* cube = PutCube(2, 3, ItemColor::Green);
    // Read before the hit, while the cube is still on the board.
    const engine::Vector3 where = cube->transform()->position();
    cube->TryExecute();
    auto bursts =
        board->ParticlesParent->gameObject()->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->transform()->position(), where);
    EXPECT_EQ(bursts[0]->gameObject()->name, "CubeGreenParticle");
}

TEST_F(ItemTest, TheFactoryMakesEachKindWithItsLook) {
    engine::Transform* parent = board->ItemsParent.get();
    auto* ball = dynamic_cast<BallCubeItem*>(ItemFactory::CreateItem(
        {ItemType::SkillItem, ItemColor::Blue, ItemSkillType::BallCube, false}, parent));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Picture->sprite, images->BlueBallCubeSprite);
    EXPECT_EQ(ball->transform()->localScale, engine::Vector3(0.8f, 0.8f, 0));
    auto* grey = ItemFactory::CreateItem(
        {ItemType::SkillItem, ItemColor::None, ItemSkillType::BallCube, false}, parent);
    // A ball cube without a colour is still made and falls back to the red cube's sprite, whereas
    // a plain cube without a colour is refused.
    EXPECT_EQ(grey->Picture->sprite, images->RedCubeSprite);

    auto* bomb = dynamic_cast<BombItem*>(ItemFactory::CreateItem(
        {ItemType::SkillItem, ItemColor::Red, ItemSkillType::Bomb, false}, parent));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Picture->sprite, images->BombSprite);

    auto* column = dynamic_cast<RockerItem*>(ItemFactory::CreateItem(
        {ItemType::SkillItem, ItemColor::Red, ItemSkillType::RocketColum, false}, parent));
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->isCloum);
    EXPECT_EQ(column->Picture->sprite, images->RocketUpSprite);
    // A rocket has two halves: Picture shows one end and spr the other, and spr starts out
    // disabled on the column.
    ASSERT_NE(column->spr.get(), nullptr);
    EXPECT_EQ(column->spr->sprite, images->RocketDownSprite);
    EXPECT_FALSE(column->spr->enabled());
    auto* row = dynamic_cast<RockerItem*>(ItemFactory::CreateItem(
        {ItemType::SkillItem, ItemColor::Red, ItemSkillType::RocketRow, false}, parent));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isCloum);
    EXPECT_EQ(row->Picture->sprite, images->RocketLeftSprite);
    EXPECT_EQ(row->spr->sprite, images->RocketRightSprite);

    Item* cube = PutCube(0, 0, ItemColor::Red);
    EXPECT_FLOAT_EQ(cube->transform()->localScale.x, 2.7f);
    EXPECT_FLOAT_EQ(cube->transform()->localScale.y, 2.7f);
    EXPECT_EQ(cube->transform()->localScale.z, 0);
    Item* balloon = Put(1, 0, InfoOf('y'));
    EXPECT_EQ(balloon->Picture->sprite, images->Yellow_ColorBalloonSprite);
}

TEST_F(ItemTest, TheFactoryRefusesWhatItCannotMake) {
    engine::Transform* parent = board->ItemsParent.get();
    EXPECT_EQ(ItemFactory::CreateItem({}, parent), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Can not create item: None"));
    EXPECT_EQ(ItemFactory::CreateItem(
                  {ItemType::NormalColorCube, ItemColor::None, ItemSkillType::None, false}, parent),
              nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Can not create item: NormalColorCube"));
    // Destroyed objects go only when a frame runs, so without this step the count could still
    // include one the factory had started and given up.
    Step(1);
    // Nothing is left behind.
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(ItemTest, TheGatherMoveFliesToTheTargetAndHitsOnArrival) {
    Item* cube = PutCube(0, 0, ItemColor::Red);
    const engine::Vector3 start = cube->transform()->position();
    const engine::Vector3 target = start + engine::Vector3{1, 0, 0};
    cube->MoveToTarget(target);
    EXPECT_TRUE(cube->isMove);
    Step(6);  // 0.1 s: 0.4 units
    EXPECT_TRUE(cube->isMove);
    // 0.4 units in 6 frames is about 0.067 a frame, so the tolerance of 0.09 forgives one frame of
    // difference but not two.
    EXPECT_NEAR(cube->transform()->position().x - start.x, 0.4f, 0.09f);
    EXPECT_EQ(At(0, 0)->Item(), cube);
    // 36 frames in all, or 0.6 s. At 4 units a second the one unit is covered in 0.25 s, so the
    // cube has arrived, and the arrival counts as a hit that empties the cell.
    Step(30);
    EXPECT_EQ(At(0, 0)->Item(), nullptr);
}

}  // namespace
}  // namespace boardtest
