/*
 * Checks the two-way links between a cell and its item, and between a cell and its panel. A link
 * can be set from either side, and the other side, the previous cell, the displaced occupant and
 * the object's name all have to follow. The later tests build on those links: a hit on a cube is
 * passed to the panel in its cell, and a used-up panel lets go of the cell.
 */
#include "BoardFixture.h"
#include "board/ItemPanel.h"
#include "board/ItemPanelBase.h"

namespace boardtest {
namespace {

// A panel that records its effect.
class TestPanel : public ItemPanel {
public:
    // Replaces the real effect with a counter, so tests can tell whether and how often a panel was
    // used up.
    void EffectPlay() override { ++effects; }
    int effects = 0;
};

class LinkTest : public BoardTest {
protected:
    // Builds a panel by hand, without the factory. Prepare hands over the base and its picture
    // before setItemType applies the configured properties, including the hit count. The panel
    // belongs to no cell yet.
    TestPanel* MakePanel() {
        engine::GameObject* go = engine::GameObject::Create("ItemPanelBase");
        auto* base = go->AddComponent<ItemPanelBase>();
        base->Picture = go->AddComponent<engine::SpriteRenderer>();
        auto* panel = go->AddComponent<TestPanel>();
        panel->Prepare(base, images->PopSprite);
        panel->setItemType(ItemPanelType::Pop, *resources->getItemPanelProps(1));
        return panel;
    }
};

TEST_F(LinkTest, SettingACellsItemLinksBothWaysAndNamesTheItem) {
    Item* cube = PutCube(3, 5, ItemColor::Red);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(At(3, 5)->Item(), cube);
    EXPECT_EQ(cube->Cell(), At(3, 5));
    EXPECT_TRUE(At(3, 5)->HasItem());
    // The name is made from the cell's X and Y and the item type, and it is rewritten on each
    // move.
    EXPECT_EQ(cube->ToString(), "Cell 3:5 NormalColorCube");
}

TEST_F(LinkTest, MovingAnItemThroughTheCellSetterEmptiesItsOldCell) {
    Item* cube = PutCube(0, 0, ItemColor::Blue);
    At(0, 1)->SetItem(cube);
    EXPECT_EQ(At(0, 0)->Item(), nullptr);
    EXPECT_EQ(At(0, 1)->Item(), cube);
    EXPECT_EQ(cube->Cell(), At(0, 1));
    EXPECT_EQ(cube->ToString(), "Cell 0:1 NormalColorCube");
}

TEST_F(LinkTest, MovingAnItemThroughTheItemSetterEmptiesItsOldCell) {
    Item* cube = PutCube(4, 4, ItemColor::Green);
    cube->SetCell(At(4, 3));
    EXPECT_EQ(At(4, 4)->Item(), nullptr);
    EXPECT_EQ(At(4, 3)->Item(), cube);
    EXPECT_EQ(cube->ToString(), "Cell 4:3 NormalColorCube");
}

TEST_F(LinkTest, ReplacingAnItemReleasesTheOldOne) {
    Item* first = PutCube(2, 2, ItemColor::Red);
    Item* second = PutCube(2, 3, ItemColor::Yellow);
    // The target is occupied: the newcomer takes it, the old item is left without a cell, and 2:3,
    // where the newcomer came from, is emptied. The second half repeats this through the cell's
    // setter.
    second->SetCell(At(2, 2));
    EXPECT_EQ(At(2, 2)->Item(), second);
    EXPECT_EQ(first->Cell(), nullptr);
    EXPECT_EQ(At(2, 3)->Item(), nullptr);

    Item* third = PutCube(6, 6, ItemColor::Blue);
    At(2, 2)->SetItem(third);
    EXPECT_EQ(second->Cell(), nullptr);
    EXPECT_EQ(third->Cell(), At(2, 2));
    EXPECT_EQ(At(6, 6)->Item(), nullptr);
}

TEST_F(LinkTest, ClearingEitherSideClearsBoth) {
    Item* cube = PutCube(1, 1, ItemColor::Red);
    At(1, 1)->SetItem(nullptr);
    EXPECT_EQ(cube->Cell(), nullptr);
    Item* other = PutCube(1, 2, ItemColor::Red);
    other->SetCell(nullptr);
    EXPECT_EQ(At(1, 2)->Item(), nullptr);
}

TEST_F(LinkTest, SettingTheSameItemAgainChangesNothing) {
    Item* cube = PutCube(5, 5, ItemColor::Red);
    // Linking would rewrite the name, so a name that survives shows that setting the same item
    // again returns early.
    cube->gameObject()->name = "renamed";
    At(5, 5)->SetItem(cube);
    EXPECT_EQ(cube->ToString(), "renamed");
    EXPECT_EQ(cube->Cell(), At(5, 5));
}

TEST_F(LinkTest, PanelLinksWorkTheSameWay) {
    TestPanel* panel = MakePanel();
    At(2, 2)->SetItemPanel(panel);
    EXPECT_EQ(panel->Cell(), At(2, 2));
    EXPECT_TRUE(At(2, 2)->HasItemPanel());
    EXPECT_EQ(panel->ToString(), "Cell 2:2 Pop");
    panel->SetCell(At(3, 2));
    EXPECT_EQ(At(2, 2)->ItemPanel(), nullptr);
    EXPECT_EQ(At(3, 2)->ItemPanel(), panel);
    TestPanel* other = MakePanel();
    At(3, 2)->SetItemPanel(other);
    EXPECT_EQ(panel->Cell(), nullptr);
    EXPECT_EQ(other->ToString(), "Cell 3:2 Pop");
}

TEST_F(LinkTest, ACubeDestroyedOnAPopPanelHitsThePanel) {
    TestPanel* panel = MakePanel();
    // The configured clean type is asserted because the cube's hit reaches the panel on the
    // strength of it.
    ASSERT_EQ(panel->GetItemPanelProps().itemProps->clean_type, 5);
    At(2, 2)->SetItemPanel(panel);
    Item* cube = PutCube(2, 2, ItemColor::Red);
    cube->TryExecute();
    EXPECT_EQ(panel->effects, 1);
    EXPECT_EQ(At(2, 2)->ItemPanel(), nullptr);
    EXPECT_EQ(panel->Cell(), nullptr);
    // The links are cleared at once, while the object itself is still waiting to be destroyed and
    // can be inspected.
    EXPECT_TRUE(panel->gameObject()->IsDestroying());
}

TEST_F(LinkTest, ACubeThatSurvivesItsHitLeavesThePanelAlone) {
    TestPanel* panel = MakePanel();
    At(2, 2)->SetItemPanel(panel);
    Item* cube = PutCube(2, 2, ItemColor::Red);
    // Two hits are needed, so the first one lowers the count to 1 and the cube stays. The panel is
    // hit when the cube goes, not on each hit.
    cube->clean_time = 2;
    cube->TryExecute();
    EXPECT_EQ(cube->clean_time, 1);
    EXPECT_EQ(panel->effects, 0);
    EXPECT_EQ(At(2, 2)->ItemPanel(), panel);
}

TEST_F(LinkTest, APanelWithSeveralHitsCountsDown) {
    TestPanel* panel = MakePanel();
    At(2, 2)->SetItemPanel(panel);
    panel->clean_time = 2;
    panel->TryExecute();
    // The effect and the release of the cell wait for the last hit.
    EXPECT_EQ(panel->clean_time, 1);
    EXPECT_EQ(panel->effects, 0);
    panel->TryExecute();
    EXPECT_EQ(panel->effects, 1);
    EXPECT_EQ(At(2, 2)->ItemPanel(), nullptr);
}

}  // namespace
}  // namespace boardtest
