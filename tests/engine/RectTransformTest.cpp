/*
 * Checks the layout arithmetic of RectTransform and CanvasScaler against worked numbers. The
 * fixture supplies one fixed parent rectangle; the tests hang children under it or under a canvas,
 * set anchors, pivot, size and offsets, then read back the rectangle, local position or world
 * corners. Two relations run through the expected values: size is the anchor span times the
 * parent's size plus sizeDelta, and the pivot sits at the anchor point plus anchoredPosition.
 * Values set on the rectangle itself are read back at once, but a resized parent or screen is read
 * only after Step.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

class RectTransformTest : public EngineFixture {
protected:
    // A 400x200 parent rectangle, pivot in its centre.
    void SetUp() override {
        EngineFixture::SetUp();
        parent = GameObject::Create("parent");
        parentRect = parent->AddComponent<RectTransform>();
        // With a centred pivot the parent spans x from -200 to 200 and y from -100 to 100, and the
        // expected numbers below are built from those edges. Changing this size means recomputing
        // them.
        parentRect->SetSizeDelta({400, 200});
    }
    GameObject* parent = nullptr;
    RectTransform* parentRect = nullptr;
};

struct LayoutCase {
    // Used both as the trace label and as the name of the child object.
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expectedRect;              // in the child's own space
    Vector2 expectedLocalPosition;  // the pivot, in the parent's space
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveUnityRectangles) {
    // The rect's origin is minus pivot times size, so a top-right pivot on 100x50 gives (-100,
    // -50). In "middle band" the anchors span half of 400, so the width is 200 + 10 = 210 and x is
    // -105; the vertical anchors coincide, so the height is sizeDelta's 30 alone. In "bottom-left"
    // the anchor point is (-200, -100), and adding (10, 20) gives (-190, -80).
    const LayoutCase cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {-50, -25, 100, 50},
         {0, 0}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0, 100, 50}, {-190, -80}},
        {"top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -20},
         {-100, -50, 100, 50},
         {190, 80}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        {"stretch inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -20},
         {0, 0},
         {-180, -90, 360, 180},
         {0, 0}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {-200, -60, 400, 60}, {0, 100}},
        {"pivot top-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {100, 50},
         {5, 5},
         {0, -50, 100, 50},
         {5, 5}},
        {"middle band",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0.5f, 0.5f},
         {10, 30},
         {0, -10},
         {-105, -15, 210, 30},
         {0, -10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh child, so no anchors or pivot carry over from the case before.
        auto* go = GameObject::Create(c.name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        Rect r = rt->rect();
        EXPECT_FLOAT_EQ(r.x, c.expectedRect.x);
        EXPECT_FLOAT_EQ(r.y, c.expectedRect.y);
        EXPECT_FLOAT_EQ(r.width, c.expectedRect.width);
        EXPECT_FLOAT_EQ(r.height, c.expectedRect.height);
        EXPECT_FLOAT_EQ(go->transform()->localPosition.x, c.expectedLocalPosition.x);
        EXPECT_FLOAT_EQ(go->transform()->localPosition.y, c.expectedLocalPosition.y);
        // The position must survive the round trip: what was set comes back unchanged although
        // localPosition was derived from it.
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, OffsetsAreEdgesFromTheAnchors) {
    auto* rt = GameObject::Create("panel", parent->transform())->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-40, -20});
    // With the pivot at the centre and the position at zero, the 40 missing units of width split
    // into 20 on each side and the 20 of height into 10, positive at the min corner and negative
    // at the max corner.
    EXPECT_EQ(rt->offsetMin(), (Vector2{20, 10}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-20, -10}));
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, -50});
    // sizeDelta is offsetMax minus offsetMin, here (0, -50) - (0, 0), so the height becomes 200 -
    // 50 = 150.
    EXPECT_EQ(rt->sizeDelta(), (Vector2{0, -50}));
    Rect r = rt->rect();
    EXPECT_FLOAT_EQ(r.height, 150);
    // The rectangle's bottom edge stays on the parent's bottom edge.
    EXPECT_FLOAT_EQ(rt->transform()->localPosition.y + r.yMin(), -100);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto* rt = GameObject::Create("icon", parent->transform())->AddComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-50, -30});
    // The top-right anchor point is (200, 100); adding (-50, -30) gives (150, 70).
    EXPECT_EQ(rt->transform()->localPosition, (Vector3{150, 70, 0}));
    // What a local-move tween does each frame.
    rt->transform()->localPosition = {100, 0, 3};
    // Writing localPosition directly bypasses the setters, so anchoredPosition has to be worked
    // out from it: (100, 0) - (200, 100) = (-100, -100). The z value has no anchor and passes
    // straight through.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-100, -100}));
    EXPECT_EQ(rt->anchoredPosition3D(), (Vector3{-100, -100, 3}));
    rt->transform()->SetPosition({0, 0, 0});  // the parent sits at the origin
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-200, -100}));
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren) {
    auto* rt = GameObject::Create("corner", parent->transform())->AddComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-10, -20});
    auto* band = GameObject::Create("band", parent->transform())->AddComponent<RectTransform>();
    // Stretched across the bottom edge: the width follows the parent, while the height stays at
    // sizeDelta's 40.
    band->SetAnchors({0, 0}, {1, 0});
    band->SetSizeDelta({0, 40});
    parentRect->SetSizeDelta({600, 300});
    Step();  // rectangles are reconciled before Update and before drawing
    // The resized parent's top-right corner is (300, 150), and (-10, -20) from there is (290,
    // 130). The anchored position is the value that stays fixed; the local position is recomputed
    // from it.
    EXPECT_EQ(rt->transform()->localPosition, (Vector3{290, 130, 0}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-10, -20}));
    EXPECT_FLOAT_EQ(band->rect().width, 600);
    EXPECT_FLOAT_EQ(band->transform()->localPosition.y, -150);
}

TEST_F(RectTransformTest, ScreenChangeMovesTopAnchoredHud) {
    auto* canvas = MakeCanvas("Canvas");
    auto* top = GameObject::Create("top", canvas->transform())->AddComponent<RectTransform>();
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 200});
    Step();
    Vector3 corners[4];
    top->GetWorldCorners(corners);
    // Corners run clockwise from the bottom left: 0 bottom-left, 1 top-left, 2 top-right, 3
    // bottom-right.
    EXPECT_NEAR(corners[1].y, 1920, 1e-3);  // top-left corner on the screen's top edge
    EXPECT_NEAR(corners[3].y, 1720, 1e-3);
    Screen::SetResolution(1080, 2340);
    Step();
    top->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 2340, 1e-3);
    EXPECT_NEAR(corners[2].x, 1080, 1e-3);
    // A half-size window scales the canvas: same layout at half the pixels.
    Screen::SetResolution(540, 960);
    Step();
    top->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 960, 1e-3);
    // The scale is 540 / 1080 = 0.5, so the 200-unit bar covers 100 pixels, from 960 down to 860.
    EXPECT_NEAR(corners[3].y, 860, 1e-3);
}

TEST_F(RectTransformTest, ReparentingKeepsLocalOrWorldPlacement) {
    auto* other = GameObject::Create("other");
    auto* otherRect = other->AddComponent<RectTransform>();
    otherRect->SetSizeDelta({1000, 1000});
    // Shifting the new parent off the origin makes local and world values differ, so the two ways
    // of reparenting can be told apart.
    other->transform()->localPosition = {50, 0, 0};
    auto* rt = GameObject::Create("item", parent->transform())->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({30, 40});
    // Keeping local values: the same anchored position in the new parent.
    rt->transform()->SetParent(other->transform(), false);
    rt->ForceUpdateRectTransforms();
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, 40}));
    // The 1000x1000 parent has its bottom-left corner at (-500, -500), and adding (30, 40) gives
    // (-470, -460).
    EXPECT_EQ(rt->transform()->localPosition, (Vector3{-470, -460, 0}));
    // Keeping the world position: the anchored position follows from it.
    const Vector3 world = rt->transform()->position();
    rt->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(rt->transform()->position(), world);
    // The old parent is at the origin with its bottom-left corner at (-200, -100), so subtracting
    // that corner adds 200 and 100. The world x is 50 - 470 = -420, which gives an anchored x of
    // -220.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{world.x + 200, world.y + 100}));
}

TEST_F(RectTransformTest, PivotAndAnchorChangesKeepTheAnchoredPosition) {
    auto* rt = GameObject::Create("card", parent->transform())->AddComponent<RectTransform>();
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({10, 10});
    rt->SetPivot({0, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{10, 10}));
    // Moving the pivot to the bottom-left corner shifts the rect's origin from (-50, -50) to (0,
    // 0), because the rect is measured from the pivot.
    EXPECT_EQ(rt->rect(), (Rect{0, 0, 100, 100}));
    rt->SetAnchors({0, 0}, {0, 0});
    // The anchor point moves to (-200, -100) while the anchored position stays (10, 10), so it is
    // the local position that jumps.
    EXPECT_EQ(rt->transform()->localPosition, (Vector3{-190, -90, 0}));
}

TEST_F(RectTransformTest, EdgeInsetsAndSizesWithCurrentAnchors) {
    auto* rt = GameObject::Create("side", parent->transform())->AddComponent<RectTransform>();
    // Each call settles one axis only, so the Top call must leave the horizontal result of the
    // Right call alone.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 80);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 40);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[2].x, 190);  // 10 in from the right edge at 200
    EXPECT_FLOAT_EQ(corners[0].x, 110);
    EXPECT_FLOAT_EQ(corners[2].y, 95);
    EXPECT_FLOAT_EQ(corners[0].y, 55);
    auto* band = GameObject::Create("band", parent->transform())->AddComponent<RectTransform>();
    band->SetAnchors({0, 0.5f}, {1, 0.5f});
    band->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    band->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 20);
    // Size with current anchors is turned back into sizeDelta: 300 minus the 400-unit anchor span
    // is -100 across, while the coinciding vertical anchors leave 20 as it is.
    EXPECT_EQ(band->sizeDelta(), (Vector2{-100, 20}));
    EXPECT_FLOAT_EQ(band->rect().width, 300);
}

struct ScalerCase {
    int width, height;
    CanvasScaler::ScreenMatchMode mode;
    // Weight between the width ratio (0) and the height ratio (1); the Expand and Shrink rows
    // leave it at 0.
    float match;
    float expectedScale;
};

TEST_F(RectTransformTest, CanvasScalerScalesFromTheDesignResolution) {
    using M = CanvasScaler::ScreenMatchMode;
    // The ratios are taken against 1080x1920. At 2160x1920 they are 2 for width and 1 for height:
    // Expand takes the smaller, Shrink the larger, and a match of 0.5 blends them geometrically,
    // 2^0.5 * 1^0.5 = sqrt(2), where a plain average would give 1.5.
    const ScalerCase cases[] = {
        {1080, 1920, M::MatchWidthOrHeight, 0, 1},
        {540, 960, M::MatchWidthOrHeight, 0, 0.5f},
        {1080, 2340, M::MatchWidthOrHeight, 0, 1},
        {1440, 1920, M::MatchWidthOrHeight, 0, 1440.0f / 1080},
        {1440, 1920, M::MatchWidthOrHeight, 1, 1},
        {2160, 1920, M::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {2160, 1920, M::Expand, 0, 1},
        {2160, 1920, M::Shrink, 0, 2},
    };
    auto* canvasGo = MakeCanvas("Canvas");
    auto* scaler = canvasGo->GetComponent<CanvasScaler>();
    auto* rt = canvasGo->GetComponent<RectTransform>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        Step();
        EXPECT_NEAR(canvasGo->GetComponent<Canvas>()->scaleFactor(), c.expectedScale, 1e-4);
        // The canvas rect is in design units, so multiplying by the scale must give back the
        // screen's pixels. At 540x960 that is 1080 * 0.5 = 540.
        EXPECT_NEAR(rt->rect().width * c.expectedScale, static_cast<float>(c.width), 1e-2);
        EXPECT_NEAR(rt->rect().height * c.expectedScale, static_cast<float>(c.height), 1e-2);
        EXPECT_NEAR(canvasGo->transform()->position().x, c.width / 2.0f, 1e-3);
    }
}

}  // namespace
