/*
 * Builds the UI templates and kit pieces directly, without the screen manager, and checks that
 * they hold the parts the panel classes rely on. The templates are instantiated by their prefab
 * path under a layer of the fixture's canvas, while popup frames, buttons and rows come straight
 * from the kit. Bound fields are read right after instantiation, but sizes and raycasts are read
 * after a Step.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/GameConst.h"
#include "ui/LoadingPanel.h"
#include "ui/RowLayout.h"
#include "ui/StartPanel.h"

namespace uitest {
namespace {

using Kit = scenes::UITemplateKit;

class UITemplatesTest : public UiFixture {};

TEST_F(UITemplatesTest, EveryKitSpriteExistsAndThePanelsAndButtonsAreNineSliced) {
    struct SpriteCase {
        const char* path;
        bool sliced;
    };
    const SpriteCase cases[] = {
        {Kit::kPanelSprite, true},
        {Kit::kPrimaryButtonSprite, true},
        {Kit::kSecondaryButtonSprite, true},
        {Kit::kRibbonSprite, true},
        {Kit::kScreenBackgroundSprite, false},
        {Kit::kBarTrackSprite, false},
        {Kit::kBarFillSprite, false},
    };
    // The path is printed with each failure because the loop shares its checks. A sprite that
    // can't be found ends the test at once, since the lines after it read through `info`.
    for (const SpriteCase& c : cases) {
        const engine::SpriteInfo* info = engine::Sprites::Get(c.path);
        ASSERT_NE(info, nullptr) << c.path;
        EXPECT_GT(info->size.x, 0) << c.path;
        EXPECT_EQ(info->hasBorder(), c.sliced) << c.path;
    }
}

TEST_F(UITemplatesTest, TheLoadingPanelHasItsBarAndCaptionWhereThePanelLooksForThem) {
    engine::GameObject* go =
        engine::Instantiate("Prefabs/UI/" + std::string(GameConst::PATH_UI_Loading),
                            Layer(UILayers::UILT_Loading)->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "loadingPanel");
    auto* panel = go->GetComponent<LoadingPanel>();
    ASSERT_NE(panel, nullptr);
    // Checked before any frame has run, so the template itself has to provide these references.
    // Filled, horizontal and from the left together make the bar grow from left to right.
    ASSERT_TRUE(panel->img_Forward);
    EXPECT_EQ(panel->img_Forward->type, engine::ImageType::Filled);
    EXPECT_EQ(panel->img_Forward->fillMethod, engine::FillMethod::Horizontal);
    EXPECT_EQ(panel->img_Forward->fillOrigin, engine::FillOrigin::Left);
    EXPECT_TRUE(panel->txt_Loading);
    Step();
    // The backdrop covers the screen and takes the pointer.
    EXPECT_EQ(engine::EventSystem::Raycast({5, 5}), go->transform()->Find("bg")->gameObject());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(UITemplatesTest, TheStartScreenHasItsTitleAndStartButton) {
    engine::GameObject* go =
        engine::Instantiate("Prefabs/UI/" + std::string(GameConst::PATH_UI_StartPanel),
                            Layer(UILayers::UILT_View)->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "startPanel");
    auto* start = go->GetComponent<::StartPanel>();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->startBtn);
    EXPECT_TRUE(start->LevelTxt);
    EXPECT_TRUE(start->titleTxt);
    Step();
    // The label does not take the touch from its button.
    EXPECT_EQ(engine::EventSystem::Raycast(
                  *engine::EventSystem::ScreenPointOf(start->LevelTxt->gameObject())),
              start->startBtn->gameObject());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(UITemplatesTest, APopupFrameDimsTheScreenBehindACreamPanelWithARibbon) {
    engine::GameObject* root =
        engine::GameObject::Create("popup", Layer(UILayers::UILT_Popout)->transform());
    engine::GameObject* bg = Kit::PopupFrame(*root, {900, 1100});
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->name, "bg");
    EXPECT_EQ(root->transform()->Find("bg"), bg->transform());
    auto* dimmer = root->transform()->Find("dimmer")->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(dimmer, nullptr);
    EXPECT_FLOAT_EQ(dimmer->color.a, 0.55f);
    EXPECT_FLOAT_EQ(dimmer->color.r, 0);
    auto* panel = bg->GetComponent<engine::Image>();
    EXPECT_EQ(panel->sprite, Kit::kPanelSprite);
    EXPECT_EQ(panel->type, engine::ImageType::Sliced);
    EXPECT_NE(bg->transform()->Find("title/Text"), nullptr);
    Step();
    EXPECT_FLOAT_EQ(bg->GetComponent<engine::RectTransform>()->rect().width, 900);
    // Outside the panel the dimmer takes the touch, inside the panel the panel does.
    EXPECT_EQ(engine::EventSystem::Raycast({5, 5}), dimmer->gameObject());
    EXPECT_EQ(engine::EventSystem::Raycast(ScreenOf({0, 0})), bg);
}

TEST_F(UITemplatesTest, ButtonsCarryTheirLabel) {
    engine::GameObject* root = Kit::FullRect("row", *Layer(UILayers::UILT_Popout));
    engine::Button* primary = Kit::PrimaryButton("ok", *root, {0, -100}, {400, 150});
    engine::Button* secondary = Kit::SecondaryButton("later", *root, {0, 100}, {400, 150});
    for (engine::Button* b : {primary, secondary}) {
        engine::Transform* label = b->transform()->Find("Text");
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->gameObject()->GetComponent<engine::Text>(), nullptr);
    }
    EXPECT_EQ(primary->GetComponent<engine::Image>()->sprite, Kit::kPrimaryButtonSprite);
    EXPECT_EQ(secondary->GetComponent<engine::Image>()->sprite, Kit::kSecondaryButtonSprite);
}

// Spacing is the distance between the centres of neighbouring children, not the gap between their
// edges. Two children need 70 + 2 * 124 + 70 = 388 of the row's 760 units, so the row counts as
// short and `centre` makes a difference.
TEST_F(UITemplatesTest, ARowStartsAtItsPaddingOrStandsCentredWhenItIsShort) {
    for (const bool centre : {false, true}) {
        engine::GameObject* row =
            Kit::Rect("row", *Layer(UILayers::UILT_Popout), {0, 0}, {760, 140});
        auto* layout = row->AddComponent<RowLayout>();
        layout->spacing = 124;
        layout->padding = 70;
        layout->fitWidth = true;
        layout->centre = centre;
        engine::GameObject* a = Kit::Rect("a", *row, {0, 0}, {110, 110});
        engine::GameObject* b = Kit::Rect("b", *row, {0, 0}, {110, 110});
        Step();
        // Places the children at once, so the positions read next don't depend on when the
        // component does its own layout.
        layout->Layout();
        const float ax = a->GetComponent<engine::RectTransform>()->anchoredPosition().x;
        const float bx = b->GetComponent<engine::RectTransform>()->anchoredPosition().x;
        // From the left edge at -380, the padding of 70 and half a spacing, 62, put the first
        // centre at -248. When centred, two centres 124 apart stand at -62 and 62.
        EXPECT_FLOAT_EQ(ax, centre ? -62.0f : -248.0f) << centre;
        EXPECT_FLOAT_EQ(bx - ax, 124);
        // The row goes before the next pass, which builds another under the same layer with the
        // same names.
        engine::Destroy(row);
        Step();
    }
}

}  // namespace
}  // namespace uitest
