/*
 * Checks camera projection, camera selection and the path from a world position to a point on a UI
 * canvas. Tests create orthographic cameras, set the screen size where it matters, and compare
 * converted points with values worked out by hand. The screen starts at 1080 by 1920 pixels, and
 * orthographicSize is half of the visible height in world units. The last test chains two cameras:
 * one projects the board object to the screen, the other brings that pixel into the canvas.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/RectTransformUtility.h"

using namespace engine;
using namespace uitest;

namespace {

class CameraTest : public EngineFixture {
protected:
    // The camera goes on an active object named "Camera" and is left untagged, so it does not
    // become the main camera by itself.
    Camera* MakeCamera(Vector3 position, float size, Vector3 euler = {}) {
        auto* go = GameObject::Create("Camera");
        go->transform()->localPosition = position;
        go->transform()->SetLocalEulerAngles(euler);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
};

TEST_F(CameraTest, ScreenCentreIsTheCameraPosition) {
    Camera* cam = MakeCamera({3, -2, -10}, 9.6f);
    Vector3 s = cam->WorldToScreenPoint({3, -2, 0});
    EXPECT_NEAR(s.x, 540, 1e-3);
    EXPECT_NEAR(s.y, 960, 1e-3);
    // Screen z is the distance in front of the camera: from -10 to 0 is 10.
    EXPECT_NEAR(s.z, 10, 1e-4);
    // 9.6 units from the centre to the top edge of 1920 px: 100 px per unit.
    Vector3 top = cam->WorldToScreenPoint({3, 7.6f, 0});
    EXPECT_NEAR(top.y, 1920, 1e-2);
    // Half the width is 9.6 * 1080 / 1920 = 5.4 units, so this point sits on the right edge.
    Vector3 right = cam->WorldToScreenPoint({3 + 5.4f, -2, 0});
    EXPECT_NEAR(right.x, 1080, 1e-2);
    Vector3 v = cam->WorldToViewportPoint({3 + 5.4f, 7.6f, 0});
    EXPECT_NEAR(v.x, 1, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
}

// Converting a point to the screen or viewport and back must restore it, depth included. The cases
// vary position, zoom, roll and resolution, and some of the points lie far outside the view.
TEST_F(CameraTest, WorldScreenRoundTrip) {
    struct Case {
        Vector3 position;
        float size;
        Vector3 euler;
        int width, height;
    } cases[] = {
        {{0, 0, -10}, 5, {}, 1080, 1920},
        {{4, 12, -10}, 9.6f, {}, 540, 960},
        {{-3, 1, -5}, 7, {0, 0, 30}, 1080, 2340},
        {{0, 0, -10}, 3, {0, 0, 180}, 800, 600},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2.25f, 0}, {-7, 3, 2}, {100, 50, 0}};
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        Camera* cam = MakeCamera(c.position, c.size, c.euler);
        for (Vector3 p : points) {
            Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
            EXPECT_NEAR(back.z, p.z, 1e-3);
            Vector3 vp = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p));
            EXPECT_NEAR(vp.x, p.x, 1e-3);
            EXPECT_NEAR(vp.y, p.y, 1e-3);
        }
        // A tap turned into a world point lands on the camera's plane at the given depth.
        Vector3 w = cam->ScreenToWorldPoint({0, 0, 10});
        EXPECT_NEAR(cam->WorldToScreenPoint(w).z, 10, 1e-3);
        // Switches this case's camera off by name before the next case creates another object
        // called "Camera".
        GameObject::Find("Camera")->SetActive(false);
        Step();
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera* cam = MakeCamera({0, 0, -10}, 5);
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920);
    Screen::SetResolution(1000, 1000);
    EXPECT_FLOAT_EQ(cam->aspect(), 1);
    // With size 5, aspect 2 makes half the width 10 units, so x = 10 reaches the right edge at
    // pixel 1000. After the reset the square screen gives 5 units again.
    cam->SetAspect(2);
    EXPECT_NEAR(cam->WorldToScreenPoint({10, 0, 0}).x, 1000, 1e-3);
    cam->ResetAspect();
    EXPECT_NEAR(cam->WorldToScreenPoint({5, 0, 0}).x, 1000, 1e-3);
}

// The tag alone is not enough: disabling the camera makes main() null until it is enabled again. A
// destroyed camera is gone from both main() and allCameras() after the next frame.
TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera({0, 0, -10}, 5);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* world = MakeCamera({0, 0, -10}, 5);
    world->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), world);
    world->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    world->SetEnabled(true);
    EXPECT_EQ(Camera::main(), world);
    Destroy(world->gameObject());
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], ui);
}

TEST_F(CameraTest, CullingMaskSelectsRenderLayers) {
    Camera* cam = MakeCamera({0, 0, -10}, 5);
    cam->cullingMask = (1u << 0) | (1u << 10);
    EXPECT_TRUE(cam->DrawsLayer(0));
    EXPECT_TRUE(cam->DrawsLayer(10));
    EXPECT_FALSE(cam->DrawsLayer(5));
    // Layer 32 is one past the range 0 to 31 that a 32-bit mask can hold, and must count as not
    // drawn.
    EXPECT_FALSE(cam->DrawsLayer(32));
}

}  // namespace

namespace {

// Placing a UI marker over a board object: world -> screen through the board
// camera, then screen -> canvas through the UI camera.
TEST_F(CameraTest, WorldObjectMapsOntoACameraCanvas) {
    Camera* board = MakeCamera({0, 0, -10}, 9.6f);
    auto* uiGo = GameObject::Create("UICamera");
    // The UI camera stands 100 units away from the board camera and has another size, so using the
    // wrong camera would give clearly different results.
    uiGo->transform()->localPosition = {100, 0, -10};
    auto* ui = uiGo->AddComponent<Camera>();
    ui->orthographicSize = 5;
    auto* canvasGo = MakeCanvas("Canvas");
    auto* canvas = canvasGo->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = ui;
    // A frame runs after a change of render mode before the canvas is queried.
    Step();
    auto* rt = canvasGo->GetComponent<RectTransform>();
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(board, {2, -3, 0});
    // At 100 pixels per unit, (2, -3) is 200 right of and 300 below the centre (540, 960), hence
    // (740, 660).
    EXPECT_NEAR(screen.x, 740, 1e-2);
    EXPECT_NEAR(screen.y, 660, 1e-2);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, ui, local));
    EXPECT_NEAR(local.x, 200, 1e-2);  // canvas units from the canvas centre
    EXPECT_NEAR(local.y, -300, 1e-2);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, screen, ui));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {-5, 10}, ui));
    // An overlay canvas needs no camera: its space is screen pixels.
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    Step();
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, nullptr, local));
    EXPECT_NEAR(local.x, 200, 1e-2);
    Vector3 world;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screen, nullptr, world));
    EXPECT_NEAR(world.x, 740, 1e-2);
}

}  // namespace
