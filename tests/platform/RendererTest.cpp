#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "PlatformTestSupport.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"

using engine::GameObject;
using platformtest::Near;
using platformtest::Rgba;

namespace {

constexpr const char* kBackground = "#1B2340";

// A 180x320 picture with a camera showing 100 pixels per world unit, centred on
// the origin, and a few square sprites of 64 px at 64 px per unit (one unit wide).
class RendererTest : public platformtest::PlatformFixture {
protected:
    // The base SetUp has to come first, because it creates the folder that WriteAsset writes into.
    void SetUp() override {
        PlatformFixture::SetUp();
        WriteAsset("Textures/T/Red.svg", platformtest::SquareSvg("#FF0000", 64, "data-ppu=\"64\""));
        WriteAsset("Textures/T/Blue.svg",
                   platformtest::SquareSvg("#0000FF", 64, "data-ppu=\"64\""));
        WriteAsset("Textures/T/White.svg",
                   platformtest::SquareSvg("#FFFFFF", 64, "data-ppu=\"64\""));
        // Left half red, right half blue.
        WriteAsset("Textures/T/Halves.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                   "data-ppu=\"64\"><rect width=\"32\" height=\"64\" fill=\"#FF0000\"/>"
                   "<rect x=\"32\" width=\"32\" height=\"64\" fill=\"#0000FF\"/></svg>");
        // A 16 px red rim around a blue middle, sliced at the rim.
        WriteAsset("Textures/T/Framed.svg",
                   platformtest::SquareSvg(
                       "#0000FF", 64, "data-ppu=\"64\" data-slice=\"16 16 16 16\"", "#FF0000", 16));
    }

    void Open(int width = 180, int height = 320) {
        std::string error;
        ASSERT_TRUE(target_.Create(width, height, platform::sdl::FindDefaultFont(), error))
            << error;
        auto* go = GameObject::Create("Camera");
        go->tag = "MainCamera";
        go->transform()->localPosition = {0, 0, -10};
        camera_ = go->AddComponent<engine::Camera>();
        // Half the visible height in world units: 2 * 1.6 = 3.2 units over 320 pixels gives the
        // 100 pixels per unit that the expected positions rely on.
        camera_->orthographicSize = 1.6f;
        camera_->backgroundColor = *engine::Color::FromHtml(kBackground);
    }

    engine::SpriteRenderer* Sprite(const char* name, const char* sprite, engine::Vector3 at,
                                   int order = 0) {
        auto* go = GameObject::Create(name);
        go->transform()->localPosition = at;
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingOrder = order;
        return sr;
    }

    GameObject* Canvas() {
        auto* go = GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        // UI sizes in the tests rely on this scaler's defaults, by which 180 pixels show 180 * 6 =
        // 1080 canvas units.
        go->AddComponent<engine::CanvasScaler>();
        return go;
    }

    // A UI object of `size` canvas units centred on the canvas (6 canvas units
    // are one pixel of this 180 px wide picture).
    template <class T>
    T* Ui(GameObject* canvas, engine::Vector2 size, engine::Vector2 at = {0, 0}) {
        auto* go = GameObject::Create("ui", canvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return go->AddComponent<T>();
    }

    // Draws the current scene and reads it back.
    void Draw() {
        // This step moves time on by a 60th of a second, so a test that counts frames has to
        // include it.
        engine::Engine::Get().Step(1.0f / 60);
        target_.renderer().Draw(engine::DrawListBuilder::Build());
        ASSERT_TRUE(target_.ReadPixels(px_));
    }
    Rgba At(int x, int y) const { return platformtest::PixelAt(px_, target_.width(), x, y); }

    platform::sdl::OffscreenTarget target_;
    engine::Camera* camera_ = nullptr;
    std::vector<std::uint8_t> px_;
};

TEST_F(RendererTest, WorldUnitsLandOnTheirScreenPixels) {
    Open();
    Sprite("red", "Textures/T/Red", {0, 0, 0});
    Draw();
    // One unit square around the centre (90, 160): pixels 40..139 and 110..209.
    EXPECT_TRUE(Near(At(90, 160), "#FF0000")) << platformtest::Describe(At(90, 160));
    EXPECT_TRUE(Near(At(41, 111), "#FF0000"));
    EXPECT_TRUE(Near(At(138, 208), "#FF0000"));
    // Each point lies two pixels beyond an edge. A wide tolerance is strict under EXPECT_FALSE:
    // the background is 228 + 35 + 64 = 327 away from red, so a half-blended pixel, about 163
    // away, fails.
    for (auto [x, y] : {std::pair{38, 160}, {141, 160}, {90, 108}, {90, 211}}) {
        EXPECT_FALSE(Near(At(x, y), "#FF0000", 200)) << x << "," << y;
    }
}

TEST_F(RendererTest, ScreenYGrowsUpwardsAndFollowsTheCameraMapping) {
    Open();
    auto* red = Sprite("red", "Textures/T/Red", {0.5f, 1.0f, 0});
    Draw();
    const engine::Vector3 s = camera_->WorldToScreenPoint(red->transform()->position());
    // Screen y grows upwards, while the output counts rows from the top. The sprite's centre is 90
    // + 50 = 140 across and 160 - 100 = 60 down.
    const engine::Vector2 out = target_.renderer().ScreenToOutput({s.x, s.y});
    EXPECT_FLOAT_EQ(out.x, 140);
    EXPECT_FLOAT_EQ(out.y, 60);  // one unit above the centre is 100 px nearer the top
    EXPECT_TRUE(Near(At(140, 60), "#FF0000"));
    EXPECT_FALSE(Near(At(90, 160), "#FF0000", 200));
}

TEST_F(RendererTest, DrawsInListOrderSoHigherSortingOrdersAndTheOverlayAreOnTop) {
    Open();
    auto* red = Sprite("red", "Textures/T/Red", {0, 0, 0}, 1);
    // Blue spans x 70..169 and red 40..139, so they share 70..139. Blue is created later but has
    // the lower order, so creation order cannot explain red being on top.
    auto* blue = Sprite("blue", "Textures/T/Blue", {0.3f, 0, 0}, 0);
    Draw();
    EXPECT_TRUE(Near(At(100, 160), "#FF0000"));  // where they overlap
    EXPECT_TRUE(Near(At(160, 160), "#0000FF"));  // blue alone
    red->sortingOrder = 0;
    blue->sortingOrder = 1;
    Draw();
    EXPECT_TRUE(Near(At(100, 160), "#0000FF"));

    // A screen-space image is drawn after every camera, whatever its sorting order.
    red->sortingOrder = 100;
    // 120 canvas units are 20 px, so the image covers x 80..99 and x = 100 is just outside it.
    auto* image = Ui<engine::Image>(Canvas(), {120, 120});
    image->color = engine::Color::green();
    Draw();
    EXPECT_TRUE(Near(At(90, 160), "#00FF00"));
    EXPECT_TRUE(Near(At(100, 160), "#0000FF") || Near(At(100, 160), "#FF0000"));  // outside it
    const auto& list = engine::DrawList::Current();
    ASSERT_EQ(list.passes().size(), 2u);
    EXPECT_EQ(target_.renderer().lastFrame().items, static_cast<int>(list.size()));
}

TEST_F(RendererTest, TintsMultiplyAndFlipsMirror) {
    Open();
    auto* white = Sprite("white", "Textures/T/White", {-0.5f, 0.8f, 0});
    // White times the tint is the tint itself: 0.5 * 255 rounds to 128, which is hex 80.
    white->color = {1, 0.5f, 0, 1};
    // Centred on (90, 220) and spanning x 40..139, with the colour change at x = 90.
    auto* halves = Sprite("halves", "Textures/T/Halves", {0, -0.6f, 0});
    Draw();
    EXPECT_TRUE(Near(At(40, 80), "#FF8000")) << platformtest::Describe(At(40, 80));
    EXPECT_TRUE(Near(At(60, 220), "#FF0000"));  // left half
    EXPECT_TRUE(Near(At(120, 220), "#0000FF"));
    halves->flipX = true;
    Draw();
    EXPECT_TRUE(Near(At(60, 220), "#0000FF"));
    EXPECT_TRUE(Near(At(120, 220), "#FF0000"));
}

TEST_F(RendererTest, TurnedSpritesShowTurnedAQuarterTurnIncluded) {
    Open();
    // As a shot carries its look: a turned child of a moving parent, at a scale.
    auto* shot = GameObject::Create("shot");
    shot->transform()->localPosition = {0.25f, 0.2836f, 0};
    auto* halves = Sprite("halves", "Textures/T/Halves", {0, 0, 0});
    halves->transform()->SetParent(shot->transform(), false);
    halves->transform()->localScale = {0.6f, 0.6f, 0.6f};
    struct Case {
        float turn;  // degrees, anticlockwise on the screen
        bool flipX;
        const char* top;
        const char* bottom;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {90, false, "#0000FF", "#FF0000", nullptr, nullptr},
        {-90, false, "#FF0000", "#0000FF", nullptr, nullptr},
        {90, true, "#FF0000", "#0000FF", nullptr, nullptr},
        {180, false, nullptr, nullptr, "#0000FF", "#FF0000"},
        {0, false, nullptr, nullptr, "#FF0000", "#0000FF"},
    };
    for (const Case& c : cases) {
        halves->transform()->localRotation = engine::Quaternion::Euler(0, 0, c.turn);
        halves->flipX = c.flipX;
        Draw();
        // Sampled off the middle lines, where an unturned picture shows both halves;
        // the picture is 60 px wide around (115, 131.6).
        for (int x : {101, 129}) {
            for (int y : {118, 146}) {
                const char* want =
                    c.top ? (y < 131 ? c.top : c.bottom) : (x < 115 ? c.left : c.right);
                EXPECT_TRUE(Near(At(x, y), want))
                    << "turn " << c.turn << " flip " << c.flipX << " at " << x << "," << y << ": "
                    << platformtest::Describe(At(x, y));
            }
        }
    }
}

TEST_F(RendererTest, SlicedSpritesKeepTheirBordersWhenStretched) {
    Open();
    auto* framed = Sprite("framed", "Textures/T/Framed", {0, 0, 0});
    framed->drawMode = engine::SpriteDrawMode::Sliced;
    framed->size = {1.6f, 1.0f};  // 160 x 100 px; the rim stays 16/64 unit = 25 px
    Draw();
    // Left edge at x = 10: the rim covers 10..34, the middle starts at 35.
    EXPECT_TRUE(Near(At(20, 160), "#FF0000"));
    EXPECT_TRUE(Near(At(40, 160), "#0000FF")) << platformtest::Describe(At(40, 160));
    EXPECT_TRUE(Near(At(90, 160), "#0000FF"));
    EXPECT_TRUE(Near(At(90, 115), "#FF0000"));  // top rim, also 25 px
    EXPECT_TRUE(Near(At(90, 140), "#0000FF"));
    // Stretched without slicing the rim would be 40 px wide at the sides.
    framed->drawMode = engine::SpriteDrawMode::Simple;
    // Scale stretches the whole picture to the same 160 px, rim included: the rim's 16/64 share
    // becomes 40 px, x 10..49, so x = 40 turns from blue to red.
    framed->transform()->localScale = {1.6f, 1, 1};
    Draw();
    EXPECT_TRUE(Near(At(40, 160), "#FF0000"));
}

TEST_F(RendererTest, FilledImagesShowTheirFillAmount) {
    Open();
    // With no sprite set, the image shows as plain white. It spans x 40..139 and y 110..209, so
    // half the width ends at x = 89.
    auto* image = Ui<engine::Image>(Canvas(), {600, 600});  // 100 px square at the centre
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = engine::FillOrigin::Left;
    image->fillAmount = 0.5f;
    Draw();
    EXPECT_TRUE(Near(At(60, 160), "#FFFFFF"));
    EXPECT_TRUE(Near(At(120, 160), kBackground, 30)) << platformtest::Describe(At(120, 160));
    image->fillMethod = engine::FillMethod::Radial360;
    image->fillOrigin = engine::FillOrigin::Radial360Bottom;
    image->fillAmount = 0.25f;  // clockwise from the bottom: the bottom-left quarter
    Draw();
    EXPECT_TRUE(Near(At(55, 195), "#FFFFFF"));
    EXPECT_TRUE(Near(At(55, 125), kBackground, 30));
    // A fill running anticlockwise from the bottom would paint this quarter instead.
    EXPECT_TRUE(Near(At(125, 195), kBackground, 30));
}

TEST_F(RendererTest, AMissingPictureIsAMagentaBoxLoggedOnce) {
    Open();
    auto* image = Ui<engine::Image>(Canvas(), {300, 300});
    image->sprite = "Textures/T/NotThere";
    // Drawn twice so that a message repeated per frame would raise the line count to 2. The
    // placeholder figure covers the last frame alone and stays 1.
    Draw();
    Draw();
    EXPECT_TRUE(Near(At(90, 160), platform::sdl::SdlRenderer::kMagenta));
    EXPECT_EQ(target_.renderer().lastFrame().placeholders, 1);
    std::size_t lines = 0;
    for (const auto& e : engine::Log::Entries()) {
        if (e.text.find("Textures/T/NotThere") != std::string::npos &&
            e.text.find("placeholder") != std::string::npos)
            ++lines;
    }
    EXPECT_EQ(lines, 1u);
}

TEST_F(RendererTest, TextsAreDrawnInsideTheirRectangleAndWrap) {
    Open();
    auto* text = Ui<engine::Text>(Canvas(), {1000, 300});
    text->text = "你好，世界 Hello";
    text->fontSize = 80;
    text->alignment = engine::TextAnchor::MiddleCenter;
    Draw();
    EXPECT_EQ(target_.renderer().lastFrame().textLines, 1);
    int lit = 0, outside = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 180; ++x) {
            // The text is expected in white and the background has red 27 and green 35, so a
            // threshold of 200 counts solid glyph pixels and skips faint edges.
            const bool white = At(x, y).r > 200 && At(x, y).g > 200;
            // The rectangle: 1000x300 canvas units = 167x50 px around the centre.
            const bool inside = x >= 6 && x < 174 && y >= 135 && y < 185;
            if (white) ++(inside ? lit : outside);
        }
    }
    // Without a minimum of lit pixels, a frame with no text at all would pass the check below.
    EXPECT_GT(lit, 100);
    EXPECT_EQ(outside, 0);
    // 250 canvas units are narrower than the five full-width characters, about 5 * 80 = 400 units,
    // so the text has to break.
    text->rectTransform()->SetSizeDelta({250, 900});
    Draw();
    EXPECT_GE(target_.renderer().lastFrame().textLines, 3);
}

// Light labels on coloured buttons carry a dark ring so they stay legible.
TEST_F(RendererTest, AnOutlinedTextIsRingedInItsOutlineColour) {
    Open();
    auto* text = Ui<engine::Text>(Canvas(), {1000, 300});
    text->text = "Go";
    text->fontSize = 120;
    text->alignment = engine::TextAnchor::MiddleCenter;
    auto ringed = [&] {
        int red = 0;
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 180; ++x) {
                const auto c = At(x, y);
                red += c.r > 200 && c.g < 80 && c.b < 80 ? 1 : 0;
            }
        }
        return red;
    };
    Draw();
    EXPECT_EQ(ringed(), 0);
    text->outlineColor = {1, 0, 0, 1};
    text->outlineWidth = 8;
    Draw();
    EXPECT_GT(ringed(), 20);
}

TEST_F(RendererTest, WorldTextsHangFromTheirAnchorPoint) {
    Open();
    auto* go = GameObject::Create("label");
    auto* label = go->AddComponent<engine::TextMesh>();
    label->text = "8:8";
    label->fontSize = 5;  // lines half a unit (50 px) high
    label->anchor = engine::TextAnchor::UpperLeft;
    auto litBox = [&] {
        // The box starts inverted and outside the picture, so an empty frame leaves x1 at -1,
        // which the ASSERT_GE below reports as nothing drawn.
        int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 180; ++x) {
                if (At(x, y).r < 200) continue;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                y1 = std::max(y1, y);
            }
        }
        return std::array<int, 4>{x0, y0, x1, y1};
    };
    Draw();
    auto box = litBox();
    ASSERT_GE(box[2], 0) << "nothing drawn";
    EXPECT_GE(box[0], 90);  // right of and below the origin at (90, 160)
    EXPECT_GE(box[1], 160);
    // One line is 50 px high, so its bottom is near 210 and the limit leaves 5 px spare. The
    // LowerRight case mirrors this with 160 - 50 - 5 = 105.
    EXPECT_LT(box[3], 215);
    label->anchor = engine::TextAnchor::LowerRight;
    Draw();
    box = litBox();
    EXPECT_LE(box[2], 90);  // left of and above it
    EXPECT_LE(box[3], 160);
    EXPECT_GT(box[1], 105);
}

TEST_F(RendererTest, ParticleBurstsDrawEveryParticleAndEnd) {
    Open();
    auto* go = GameObject::Create("burst");
    auto* burst = go->AddComponent<engine::ParticleSystem>();
    burst->effect = "Textures/T/White";
    burst->startColor = engine::Color::red();
    burst->burstCount = 10;
    burst->duration = 0.5f;
    burst->startSize = 0.2f;
    // Six steps and the one inside Draw make 7 frames, about 0.12 s, well within the 0.5 s
    // duration.
    for (int i = 0; i < 6; ++i)
        engine::Engine::Get().Step(1.0f / 60);
    Draw();
    EXPECT_EQ(target_.renderer().lastFrame().particles, 10);
    int red = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 180; ++x)
            red += Near(At(x, y), "#FF0000", 60) ? 1 : 0;
    }
    EXPECT_GT(red, 50);
    // 40 more steps and Draw's own bring the total to 48 frames, or 0.8 s, which is past the
    // duration.
    for (int i = 0; i < 40; ++i)
        engine::Engine::Get().Step(1.0f / 60);
    Draw();
    EXPECT_EQ(target_.renderer().lastFrame().particles, 0);
}

TEST_F(RendererTest, AClippedSpriteShowsOnlyInsideItsClipInTheLetterboxedViewport) {
    Open(400, 320);  // the viewport starts 110 px from the left
    const int left = 110;
    auto* red = Sprite("red", "Textures/T/Red", {0, 0, 0});
    red->clipRect = engine::Rect::MinMaxRect(-0.2f, -1, 1, 0.3f);
    // Drawn after it: no clip, and a clip wholly off the picture.
    Sprite("blue", "Textures/T/Blue", {0, 1.2f, 0}, 1);
    auto* hidden = Sprite("hidden", "Textures/T/White", {0, 0, 0}, 2);
    hidden->clipRect = engine::Rect(5, 0, 1, 1);
    Draw();
    // The sprite covers 40..139 x 110..209 of the viewport; the clip starts at x 70 and y 130.
    EXPECT_TRUE(Near(At(left + 90, 170), "#FF0000")) << platformtest::Describe(At(left + 90, 170));
    EXPECT_TRUE(Near(At(left + 71, 131), "#FF0000"));
    EXPECT_TRUE(Near(At(left + 138, 208), "#FF0000"));
    for (auto [x, y] : {std::pair{left + 68, 170}, {left + 45, 115}, {left + 90, 128}}) {
        EXPECT_TRUE(Near(At(x, y), kBackground, 25))
            << x << "," << y << " " << platformtest::Describe(At(x, y));
    }
    EXPECT_TRUE(Near(At(left + 90, 40), "#0000FF")) << "the clip ended with its item";
}

TEST_F(RendererTest, AWiderPictureGetsBarsBesideTheNineBySixteenViewport) {
    Open(400, 320);
    Sprite("red", "Textures/T/Red", {0, 0, 0});
    Draw();
    // A 9:16 viewport 320 px high is 180 px wide, which leaves (400 - 180) / 2 = 110 px on either
    // side.
    EXPECT_EQ(target_.renderer().viewport().x, 110);
    EXPECT_TRUE(Near(At(50, 160), "#141A30"));         // the bar
    EXPECT_TRUE(Near(At(200, 160), "#FF0000"));        // the sprite at the viewport's centre
    EXPECT_TRUE(Near(At(120, 160), kBackground, 25));  // the camera's background
    // Screen reports the width of the viewport, not the 400 px of the whole picture.
    EXPECT_EQ(engine::Screen::width, 180);
}

}  // namespace
