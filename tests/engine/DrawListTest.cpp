/*
 * Builds small scenes, steps the engine and reads back the draw list of that frame: which objects
 * are in it, in what order, in which pass and with what screen mapping. Camera passes come first,
 * sorted by depth and filtered by culling mask, and a single overlay pass for the canvases without
 * a camera comes last. The helpers turn items back into object names, so an expected picture is a
 * plain list of strings. The list reuses its storage from frame to frame, so references to items
 * have to be read before the next Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/CanvasGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"

using namespace engine;
using namespace uitest;

namespace {

class DrawListTest : public EngineFixture {
protected:
    static Camera* MakeCamera(const std::string& name, float depth, std::uint32_t mask,
                              std::string tag = "Untagged") {
        auto* go = GameObject::Create(name);
        go->tag = std::move(tag);
        go->transform()->localPosition = {0, 0, -10};
        auto* cam = go->AddComponent<Camera>();
        cam->depth = depth;
        cam->cullingMask = mask;
        // The size is half the view height: 1920 px / (2 * 9.6) = 100. The pixel positions
        // expected for world sprites rest on this.
        cam->orthographicSize = 9.6f;  // 100 px per unit at 1080x1920
        return cam;
    }
    static SpriteRenderer* MakeSprite(const std::string& name, int order,
                                      GameObject* parent = nullptr, std::string layer = "Default") {
        auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = "Textures/test/square";
        sr->sortingOrder = order;
        sr->sortingLayerName = std::move(layer);
        return sr;
    }
    // Searches the engine's objects by instance id. An id that matches none gives "?", so a stale
    // item shows up in a failed comparison.
    static std::string NameOf(std::uint64_t id) {
        for (const auto& o : Engine::Get().objects()) {
            if (o->GetInstanceID() == id) return o->name;
        }
        return "?";
    }
    // Names of the drawn objects in drawing order, of one pass or of all.
    static std::vector<std::string> Drawn(int pass = -1) {
        std::vector<std::string> out;
        for (const auto& it : DrawList::Current().items()) {
            if (pass < 0 || it.pass == pass) out.push_back(NameOf(it.objectId));
        }
        return out;
    }
    static const DrawItem& ItemOf(GameObject* go) {
        const DrawItem* it = DrawList::Current().Find(go);
        // EXPECT does not leave the function, so a missing item needs a fallback: the failure is
        // recorded and the caller reads a blank item instead of following a null pointer.
        EXPECT_NE(it, nullptr) << go->name << " is not drawn";
        static DrawItem none;
        return it ? *it : none;
    }
};

using Names = std::vector<std::string>;

TEST_F(DrawListTest, WorldSpritesSortByLayerThenOrderThenHierarchy) {
    SortingLayer::Define({"Background", "Default", "Front"});
    MakeCamera("Camera", 0, ~0u, "MainCamera");
    auto* p = MakeSprite("p", 0);
    MakeSprite("q", 0);
    MakeSprite("p1", 0, p->gameObject());  // created after q, but sits under p
    MakeSprite("high", 5);
    MakeSprite("front", -10, nullptr, "Front");
    MakeSprite("back", 100, nullptr, "Background");
    Step();
    // The layer outranks the order: back leads in spite of 100 and front ends in spite of -10.
    // Within Default, the three sprites of order 0 follow the tree depth first, p, its child p1,
    // then q, and high comes after them with order 5.
    EXPECT_EQ(Drawn(), (Names{"back", "p", "p1", "q", "high", "front"}));
    const DrawItem& back = ItemOf(GameObject::Find("back"));
    EXPECT_EQ(back.sortingLayer, 0);
    EXPECT_EQ(back.sortingOrder, 100);
    EXPECT_EQ(back.kind, DrawKind::Sprite);
    EXPECT_EQ(back.resource, "Textures/test/square");
}

TEST_F(DrawListTest, InactiveDisabledDestroyedAndInvisibleAreLeftOut) {
    MakeCamera("Camera", 0, ~0u);
    MakeSprite("shown", 0);
    auto* parent = GameObject::Create("parent");
    MakeSprite("underInactive", 0, parent);
    parent->SetActive(false);
    MakeSprite("disabled", 0)->SetEnabled(false);
    // Alpha 0 and an empty sprite name each keep a renderer out of the list even though it is
    // enabled and active.
    MakeSprite("clear", 0)->color.a = 0;
    MakeSprite("noSprite", 0)->sprite.clear();
    auto* doomed = MakeSprite("doomed", 0);
    Step();
    EXPECT_EQ(Drawn(), (Names{"shown", "doomed"}));
    // Destroyed during a frame: gone from that frame's picture already.
    Destroy(doomed->gameObject());
    Step();
    EXPECT_EQ(Drawn(), (Names{"shown"}));
    parent->SetActive(true);
    Step();
    EXPECT_EQ(Drawn(), (Names{"shown", "underInactive"}));
}

TEST_F(DrawListTest, CanvasesDrawAfterTheWorldBySortingOrderThenHierarchy) {
    MakeCamera("Camera", 0, ~0u);
    MakeSprite("world", 1000);
    auto* a = MakeCanvas("A", 5);
    auto* b = MakeCanvas("B", 1);
    auto* c = MakeCanvas("C", 5);
    auto* a1 = MakeImage("a1", a, {0, 0}, {10, 10});
    MakeImage("a2", a, {0, 0}, {10, 10});
    MakeImage("a1child", a1->gameObject(), {0, 0}, {10, 10});  // created last, drawn under a1
    MakeImage("b1", b, {0, 0}, {10, 10});
    MakeImage("c1", c, {0, 0}, {10, 10});
    Step();
    const auto& passes = DrawList::Current().passes();
    // Three canvases share a single overlay pass, next to the one camera pass.
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].kind, DrawPassKind::Camera);
    EXPECT_EQ(passes[1].kind, DrawPassKind::Overlay);
    EXPECT_EQ(Drawn(0), (Names{"world"}));
    // B has the lower sorting order and leads; A and C tie at 5 and fall back to hierarchy order.
    // Within A, a1's child comes before its sibling a2.
    EXPECT_EQ(Drawn(1), (Names{"b1", "a1", "a1child", "a2", "c1"}));
    EXPECT_EQ(Drawn(), (Names{"world", "b1", "a1", "a1child", "a2", "c1"}));
    EXPECT_EQ(ItemOf(a1->gameObject()).canvasSortingOrder, 5);
    EXPECT_EQ(ItemOf(a1->gameObject()).kind, DrawKind::UIImage);
}

TEST_F(DrawListTest, NestedOverrideCanvasLiftsItsSubtree) {
    auto* low = MakeCanvas("low", 0);
    auto* high = MakeCanvas("high", 5);
    MakeImage("x", low, {0, 0}, {10, 10});
    auto* lifted = MakeImage("lifted", low, {0, 0}, {10, 10})->gameObject();
    MakeImage("lc", lifted, {0, 0}, {10, 10});
    MakeImage("y", low, {0, 0}, {10, 10});
    MakeImage("z", high, {0, 0}, {10, 10});
    auto* lift = lifted->AddComponent<Canvas>();
    Step();
    // A nested canvas without override sorting stays in its parent's order.
    EXPECT_EQ(Drawn(), (Names{"x", "lifted", "lc", "y", "z"}));
    lift->overrideSorting = true;
    lift->sortingOrder = 10;
    Step();
    // Order 10 beats high's 5, so lifted and its child lc leave low's run and draw last.
    EXPECT_EQ(Drawn(), (Names{"x", "y", "z", "lifted", "lc"}));
    // The component goes at the end of the frame; the next picture has it back in place.
    Destroy(lift);
    Step(2);
    EXPECT_EQ(Drawn(), (Names{"x", "lifted", "lc", "y", "z"}));
}

TEST_F(DrawListTest, CanvasGroupAlphaIsInherited) {
    auto* canvas = MakeCanvas("canvas");
    auto* g1 = MakeRect("g1", canvas, {0, 0}, {100, 100});
    g1->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* direct = MakeImage("direct", g1, {0, 0}, {10, 10});
    direct->color.a = 0.8f;
    auto* g2 = MakeRect("g2", g1, {0, 0}, {100, 100});
    g2->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* nested = MakeImage("nested", g2, {0, 0}, {10, 10});
    auto* g3 = MakeRect("g3", g1, {0, 0}, {100, 100});
    auto* own = g3->AddComponent<CanvasGroup>();
    own->alpha = 0.25f;
    own->ignoreParentGroups = true;
    auto* ignoring = MakeImage("ignoring", g3, {0, 0}, {10, 10});
    Step();
    // The image's own 0.8 times g1's 0.5 gives 0.4. nested multiplies both groups, 0.5 * 0.5 =
    // 0.25, while ignoring has 0.25 from its own group alone; with g1 it would be 0.125.
    EXPECT_FLOAT_EQ(ItemOf(direct->gameObject()).color.a, 0.4f);
    EXPECT_FLOAT_EQ(ItemOf(nested->gameObject()).color.a, 0.25f);
    EXPECT_FLOAT_EQ(ItemOf(ignoring->gameObject()).color.a, 0.25f);
    // Fully faded: nothing left to draw below the group.
    g1->GetComponent<CanvasGroup>()->alpha = 0;
    Step();
    // ignoring survives because its group does not take g1's alpha, even when that is 0.
    EXPECT_EQ(Drawn(), (Names{"ignoring"}));
    // A disabled canvas hides its whole tree.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    Step();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DrawListTest, CamerasDrawTheirLayersInDepthOrder) {
    constexpr int kLift = 10, kUI = 5;
    // Created first but with the greatest depth, so sorting by creation order would fail this
    // test.
    Camera* highlight = MakeCamera("Highlight", 2, 1u << kLift);
    highlight->clearFlags = CameraClearFlags::Depth;
    // The mask leaves out exactly the two layers that the other cameras draw, so no object is
    // drawn twice.
    Camera* world = MakeCamera("Camera3D", 0, ~((1u << kLift) | (1u << kUI)), "MainCamera");
    Camera* ui = MakeCamera("UICamera", 1, 1u << kUI);
    MakeSprite("cell", 0);
    MakeSprite("litCell", 0)->gameObject()->layer = kLift;
    auto* canvasGo = MakeCanvas("Canvas");
    auto* canvas = canvasGo->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    // Binding the canvas to ui moves its image out of the overlay pass and into that camera's
    // pass.
    canvas->worldCamera = ui;
    canvas->planeDistance = 10;
    auto* mask = MakeImage("GuideMask", canvasGo, {0, 0}, {1080, 1920});
    mask->gameObject()->layer = kUI;
    Step();
    const auto& passes = DrawList::Current().passes();
    // Three cameras plus the overlay pass, which is present though it has no items here.
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_EQ(passes[0].cameraId, world->gameObject()->GetInstanceID());
    EXPECT_EQ(passes[1].cameraId, ui->gameObject()->GetInstanceID());
    EXPECT_EQ(passes[2].cameraId, highlight->gameObject()->GetInstanceID());
    EXPECT_EQ(passes[2].clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(Drawn(0), (Names{"cell"}));
    EXPECT_EQ(Drawn(1), (Names{"GuideMask"}));
    EXPECT_EQ(Drawn(2), (Names{"litCell"}));
    EXPECT_TRUE(Drawn(3).empty());
    // The camera canvas fills the camera's view: its centre is the screen centre.
    const DrawItem& m = ItemOf(mask->gameObject());
    Vector3 bl = m.screen.MultiplyPoint({m.rect.xMin(), m.rect.yMin(), 0});
    Vector3 tr = m.screen.MultiplyPoint({m.rect.xMax(), m.rect.yMax(), 0});
    EXPECT_NEAR(bl.x, 0, 1e-2);
    EXPECT_NEAR(bl.y, 0, 1e-2);
    EXPECT_NEAR(tr.x, 1080, 1e-2);
    EXPECT_NEAR(tr.y, 1920, 1e-2);
    // The mapped z is the distance from the camera, here the canvas's planeDistance of 10.
    EXPECT_NEAR(bl.z, 10, 1e-3);
}

TEST_F(DrawListTest, ItemsMapTheirRectanglesToScreenPixels) {
    MakeCamera("Camera", 0, ~0u);
    auto* sprite = MakeSprite("sprite", 0);
    sprite->transform()->localPosition = {1, 2, 0};
    sprite->flipX = true;
    auto* canvas = MakeCanvas("canvas");
    auto* image = MakeImage("bar", canvas, {100, -50}, {200, 100});
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 1.5f;
    auto* label = MakeRect("label", canvas, {0, 300}, {400, 80})->AddComponent<Text>();
    label->text = "关卡 3";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleCenter;
    auto* mesh = GameObject::Create("mesh")->AddComponent<TextMesh>();
    mesh->text = "3:4";
    mesh->characterSize = 0.5f;
    mesh->fontSize = 20;
    Step();

    const DrawItem& s = ItemOf(sprite->gameObject());
    EXPECT_TRUE(s.flipX);
    // World (1, 2) lies 100 px right of and 200 px above the screen centre (540, 960), at (640,
    // 1160). The sprite is one unit wide and high, so it spans 590 to 690 and 1110 to 1210. flipX
    // travels as a flag and does not swap the mapped corners.
    Vector3 sbl = s.screen.MultiplyPoint({s.rect.xMin(), s.rect.yMin(), 0});
    Vector3 str = s.screen.MultiplyPoint({s.rect.xMax(), s.rect.yMax(), 0});
    EXPECT_NEAR(sbl.x, 590, 1e-2);
    EXPECT_NEAR(sbl.y, 1110, 1e-2);
    EXPECT_NEAR(str.x, 690, 1e-2);
    EXPECT_NEAR(str.y, 1210, 1e-2);
    EXPECT_NEAR(s.position.x, 1, 1e-5);

    const DrawItem& b = ItemOf(image->gameObject());
    // The screen centre (540, 960) plus (100, -50) is (640, 910); taking off half of 200 x 100
    // gives the corner (540, 860).
    Vector3 bbl = b.screen.MultiplyPoint({b.rect.xMin(), b.rect.yMin(), 0});
    EXPECT_NEAR(bbl.x, 540, 1e-2);
    EXPECT_NEAR(bbl.y, 860, 1e-2);
    EXPECT_FLOAT_EQ(b.rect.width, 200);
    EXPECT_EQ(b.imageType, ImageType::Filled);
    // The 1.5 set on the image reaches the list as 1.
    EXPECT_FLOAT_EQ(b.fillAmount, 1);

    const DrawItem& t = ItemOf(label->gameObject());
    EXPECT_EQ(t.kind, DrawKind::UIText);
    EXPECT_EQ(t.text, "关卡 3");
    EXPECT_FLOAT_EQ(t.fontSize, 40);
    EXPECT_EQ(t.lineAlignment, TextAlignment::Center);

    const DrawItem& w = ItemOf(mesh->gameObject());
    EXPECT_EQ(w.kind, DrawKind::Text);
    EXPECT_FLOAT_EQ(w.fontSize, 1);  // world units: 0.5 * 20 / 10
}

class CountingRenderer : public IRenderer {
public:
    // Copies the figures out during the call and keeps no reference, since the next frame reuses
    // the list.
    void Draw(const DrawList& list) override {
        ++calls;
        lastFrame = list.frame();
        lastSize = list.size();
    }
    int calls = 0;
    int lastFrame = 0;
    std::size_t lastSize = 0;
};

TEST_F(DrawListTest, RendererGetsEveryFrameAndTheListIsReused) {
    CountingRenderer renderer;
    // The builder gets the address of a local, so the test must take it back before it ends. The
    // later call with nullptr does that and also shows that no further Draw calls arrive.
    DrawListBuilder::SetRenderer(&renderer);
    MakeCamera("Camera", 0, ~0u);
    MakeSprite("a", 0);
    MakeSprite("b", 1);
    Step();
    // Comparing the address of the storage, not its contents, shows that later frames fill the
    // same buffer.
    const DrawItem* first = DrawList::Current().items().data();
    Step(2);
    EXPECT_EQ(renderer.calls, 3);
    EXPECT_EQ(renderer.lastFrame, 3);
    EXPECT_EQ(renderer.lastSize, 2u);
    EXPECT_EQ(DrawList::Current().items().data(), first);
    DrawListBuilder::SetRenderer(nullptr);
    Step();
    EXPECT_EQ(renderer.calls, 3);
}

TEST_F(DrawListTest, NoCameraDrawsNoWorldButStillTheOverlay) {
    MakeSprite("sprite", 0);
    MakeImage("image", MakeCanvas("canvas"), {0, 0}, {10, 10});
    Step();
    // Without a camera there is no camera pass at all, so the sprite has no pass to go into.
    ASSERT_EQ(DrawList::Current().passes().size(), 1u);
    EXPECT_EQ(Drawn(), (Names{"image"}));
}

TEST_F(DrawListTest, ARenderersClipReachesItsItemAndAClearedClipLeavesIt) {
    MakeCamera("Camera", 0, ~0u, "MainCamera");
    auto* clipped = MakeSprite("clipped", 0);
    auto* free = MakeSprite("free", 1);
    clipped->clipRect = Rect::MinMaxRect(-4, -6.5f, 4, 1.5f);
    Step();
    // ASSERT leaves the test on failure, which matters because the next line dereferences the
    // optional.
    ASSERT_TRUE(ItemOf(clipped->gameObject()).clip.has_value());
    EXPECT_EQ(*ItemOf(clipped->gameObject()).clip, Rect::MinMaxRect(-4, -6.5f, 4, 1.5f));
    EXPECT_FALSE(ItemOf(free->gameObject()).clip.has_value());
    // The list's items are reused from frame to frame: a clip must not outlive its renderer's.
    clipped->clipRect.reset();
    // The clip changes hands between the two sprites, so a value left over in either reused item
    // would be noticed.
    free->clipRect = Rect(0, 0, 1, 1);
    Step();
    EXPECT_FALSE(ItemOf(clipped->gameObject()).clip.has_value());
    EXPECT_EQ(ItemOf(free->gameObject()).clip, std::optional<Rect>(Rect(0, 0, 1, 1)));
}

}  // namespace
