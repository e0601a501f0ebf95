/*
 * Checks the canvas containers that BuildUILayers makes and how the screen manager finds and uses
 * them. One table of layer, number and name drives the checks on order, while the later tests open
 * screens through `ui` and look at parents, draw order and pointer hits. The fixture has built the
 * layers and run a frame before a test body starts, and the tests run another Step before they
 * read draw lists or raycasts.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProbeView.h"
#include "UiFixture.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "ui/GameConst.h"
#include "ui/LoadingPanel.h"
#include "ui/ShopPanel.h"
#include "ui/UILayers.h"

namespace uitest {
namespace {

struct LayerCase {
    UILayers layer;
    int number;
    const char* name;
};

// Rows stand in the sibling order the tests expect, so the row index doubles as the child index. A
// new layer needs a row at its place here, and the literal counts of 6 and 7 below raised with it.
const LayerCase kLayers[] = {
    {UILayers::UILT_Default, 0, "UILT_Default"},
    {UILayers::UILT_Background, 10, "UILT_Background"},
    {UILayers::UILT_View, 20, "UILT_View"},
    {UILayers::UILT_Popout, 30, "UILT_Popout"},
    {UILayers::UILT_GuideView, 40, "UILT_GuideView"},
    {UILayers::UILT_Loading, 50, "UILT_Loading"},
};

class UILayersTest : public UiFixture {};

TEST_F(UILayersTest, SixContainersNamedAfterTheirLayerStackInTheOrderOfTheirNumbers) {
    ASSERT_EQ(ChildCount(canvas), 6);
    // Starts below zero so that the first layer, numbered 0, passes the same strictly-greater
    // check as the rest.
    int previous = -1;
    for (int i = 0; i < 6; ++i) {
        const LayerCase& c = kLayers[i];
        EXPECT_EQ(static_cast<int>(c.layer), c.number);
        EXPECT_STREQ(UILayerName(c.layer), c.name);
        engine::Transform* child = canvas->transform()->GetChild(i);
        EXPECT_EQ(child->gameObject()->name, c.name) << "sibling " << i;
        EXPECT_GT(c.number, previous);
        previous = c.number;
        // Each container covers the whole canvas.
        auto* rt = child->gameObject()->GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr);
        EXPECT_FLOAT_EQ(rt->rect().width, 1080);
        EXPECT_FLOAT_EQ(rt->rect().height, 1920);
    }
}

TEST_F(UILayersTest, BuildingTheLayersAgainPutsExistingContainersInOrderWithoutDuplicates) {
    engine::GameObject* other = engine::GameObject::Create("HpItemRoot", canvas->transform());
    // Breaks the order on purpose: the children are now Loading, Default, Background, View,
    // Popout, GuideView, HpItemRoot. After the rebuild HpItemRoot is at 0 and the layers at 1 to
    // 6; a total of 7 shows that no container was made twice.
    Layer(UILayers::UILT_Loading)->transform()->SetAsFirstSibling();
    BuildUILayers(canvas->transform());
    ASSERT_EQ(ChildCount(canvas), 7);
    // Whatever else the canvas holds stays behind the layers.
    EXPECT_EQ(canvas->transform()->GetChild(0)->gameObject(), other);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(canvas->transform()->GetChild(i + 1)->gameObject()->name, kLayers[i].name);
    }
}

TEST_F(UILayersTest, LayerPropertiesFindTheContainersByNameAndFindThemAgainWhenGone) {
    EXPECT_EQ(ui->ViewLayer(), Layer(UILayers::UILT_View)->transform());
    EXPECT_EQ(ui->viewLayer.get(), Layer(UILayers::UILT_View)->transform());
    EXPECT_EQ(ui->DefaultLayer()->gameObject()->name, "UILT_Default");
    EXPECT_EQ(ui->BackgroundLayer()->gameObject()->name, "UILT_Background");
    EXPECT_EQ(ui->PopoutLayer()->gameObject()->name, "UILT_Popout");
    EXPECT_EQ(ui->GuideLayer()->gameObject()->name, "UILT_GuideView");
    EXPECT_EQ(ui->LoadingLayer()->gameObject()->name, "UILT_Loading");

    // The container goes (as with a scene that brought its own); a new one is found.
    engine::Destroy(Layer(UILayers::UILT_View));
    Step();
    // The stored reference reads null once its object is destroyed, so the next ViewLayer() call
    // can only succeed by finding the new container by its name.
    EXPECT_EQ(ui->viewLayer.get(), nullptr);
    auto* replacement = engine::GameObject::Create("UILT_View", canvas->transform());
    replacement->AddComponent<engine::RectTransform>();
    EXPECT_EQ(ui->ViewLayer(), replacement->transform());
}

TEST_F(UILayersTest, AMissingLayerIsLoggedAndNothingOpensThere) {
    // Registered so that the shop failing to open can't be put down to an unknown prefab path.
    RegisterScreenTemplate<ShopPanel>(GameConst::PATH_UI_ShopPanel);
    engine::Destroy(Layer(UILayers::UILT_View));
    Step();
    // Drops earlier messages, so the text found below comes from the lookup that follows.
    engine::Log::Clear();
    EXPECT_EQ(ui->ViewLayer(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("UILT_View"));
    ui->OpenShopPanel();
    EXPECT_EQ(ui->ShopPanel(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("shopPanel"), nullptr);
}

// A popup opened before a screen still draws in front of it, the loading panel in
// front of both, and the pointer goes to the front-most.
TEST_F(UILayersTest, HigherLayersDrawInFrontAndTakeThePointerWhateverTheOpeningOrder) {
    RegisterScreenTemplate<ProbeView>(GameConst::PATH_UI_PausePopups);
    RegisterScreenTemplate<ShopPanel>(GameConst::PATH_UI_ShopPanel);
    ui->OpenPausePopups();
    ui->OpenShopPanel();
    Step();
    engine::GameObject* popupBg =
        Layer(UILayers::UILT_Popout)->transform()->Find("pausePopups/bg")->gameObject();
    engine::GameObject* shopBg = ui->ShopPanel()->transform()->Find("bg")->gameObject();
    const engine::DrawList& list = engine::DrawList::Current();
    // A negative index means the object isn't in the draw list. Without these two checks an
    // undrawn shopBg at -1 would let the comparison below pass.
    ASSERT_GE(list.IndexOf(popupBg), 0);
    ASSERT_GE(list.IndexOf(shopBg), 0);
    EXPECT_GT(list.IndexOf(popupBg), list.IndexOf(shopBg));
    EXPECT_EQ(engine::EventSystem::Raycast(ScreenOf({0, 0})), popupBg);

    ui->AsyncLoadScene("NoSuchScene", nullptr);
    Step();
    LoadingPanel* panel = ui->loadingPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), Layer(UILayers::UILT_Loading)->transform());
    engine::GameObject* loadingBg = panel->transform()->Find("bg")->gameObject();
    EXPECT_GT(engine::DrawList::Current().IndexOf(loadingBg),
              engine::DrawList::Current().IndexOf(popupBg));
    EXPECT_EQ(engine::EventSystem::Raycast(ScreenOf({0, 0})), loadingBg);
}

}  // namespace
}  // namespace uitest
