/*
 * Renders level 1 offscreen and checks both the returned pixels and the scene that stays behind.
 * app::RenderOffscreen fills a pixel buffer; after it returns, the tests read GameMgr, the main
 * camera and the current DrawList, so the engine must not be reset in between. The fixture resets
 * that shared engine state before and after each test. Cell positions and the frame's corners are
 * compared in screen coordinates, where y grows upwards, and a pixel lookup has to turn that into
 * a row counted from the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "PlatformTestSupport.h"
#include "app/CommandLine.h"
#include "app/ScreenshotRun.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/Level.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"

using platformtest::Rgba;

namespace {

class LevelRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver names from the environment when it starts, so they have to be set
        // before RenderOffscreen is called.
        platformtest::UseDummyDrivers();
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
        // The process id keeps test processes that run side by side out of each other's data.
        // Tests in one process share the name, which is why the folder is removed both before and
        // after each test.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("cs_platform_level_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
    }
    void TearDown() override {
        engine::Engine::Reset();
        // The resolution is static state that outlives the test, so it is put back for whatever
        // runs next in this process.
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth,
                                      engine::Screen::kDefaultHeight);
        std::filesystem::remove_all(dataDir_);
        engine::Log::SetEcho(true);
    }
    std::filesystem::path dataDir_;
};

// What a pixel of the board picture shows, by its nearest colour of the art.
enum class Look { Cube, Background, Other };

// GoogleTest finds this overload through the namespace of Look and uses it to print the values of
// a failed EXPECT_EQ, so it must stay in the same namespace as the enum.
void PrintTo(Look look, std::ostream* os) {
    *os << (look == Look::Cube         ? "a cube"
            : look == Look::Background ? "background"
                                       : "something else");
}

// Takes the candidate colour with the smallest Distance and accepts it up to 60, the sum over
// three channels. Pure white, for example, is nearest to the lightened #FFD23F, about (255, 228,
// 140), at a distance of 142, and so counts as Other.
Look Classify(Rgba p) {
    // The cube fills, their shaded lower halves, and the white glyph at 40 % on them.
    static const char* kCubes[] = {"#3CCB5A", "#2F8CFF", "#FF4D4D", "#FFD23F",
                                   "#36B751", "#2A7EE6", "#E64242", "#E6BD39"};
    static const char* kBackgrounds[] = {"#1B2340", "#2C2550", "#3A2F5B", "#141A30"};
    // Larger than the greatest possible distance, 3 * 255 = 765, so the first candidate is always
    // taken.
    int best = 1 << 30;
    Look look = Look::Other;
    auto consider = [&](engine::Color c, Look l) {
        int d = platformtest::Distance(p, c);
        // On a tie the earlier candidate stays, and the cube colours are offered before the
        // backgrounds.
        if (d < best) {
            best = d;
            look = l;
        }
    };
    for (const char* c : kCubes) {
        engine::Color base = *engine::Color::FromHtml(c);
        consider(base, Look::Cube);
        consider(engine::Color::Lerp(base, engine::Color::white(), 0.4f), Look::Cube);
    }
    for (const char* c : kBackgrounds)
        consider(*engine::Color::FromHtml(c), Look::Background);
    return best <= 60 ? look : Look::Other;
}

// The board frame's rectangle on the screen, as its two corners.
struct ScreenRect {
    engine::Vector3 a, b;
};
// Takes the first BoardFrame item of the current draw list and sends two opposite corners of its
// rectangle through the item's own screen matrix. Which corner ends up left or lower is not fixed,
// so callers sort them with min and max. Empty when the frame was not drawn.
std::optional<ScreenRect> FrameOnScreen() {
    for (const auto& it : engine::DrawList::Current().items()) {
        if (it.resource != "Textures/Board/BoardFrame") continue;
        return ScreenRect{it.screen.MultiplyPoint({it.rect.x, it.rect.y, 0}),
                          it.screen.MultiplyPoint({it.rect.xMax(), it.rect.yMax(), 0})};
    }
    return std::nullopt;
}

TEST_F(LevelRenderTest, LevelOneShowsACubeOnEveryCellInsideTheFrame) {
    app::Options o;
    o.level = 1;
    o.frames = 120;
    o.seed = 3;
    // The board as played, not dimmed under the tutorial's first step.
    o.guide = false;
    o.dataDir = dataDir_.string();
    std::vector<std::uint8_t> px;
    std::ostringstream err;
    ASSERT_TRUE(app::RenderOffscreen(o, px, err)) << err.str();
    ASSERT_EQ(px.size(), static_cast<std::size_t>(o.width) * o.height * 4);

    // Not blank: many colours.
    std::set<std::uint32_t> colours;
    // Samples every seventh pixel: a step of 28 bytes is a multiple of four, so i always lands on
    // a red byte and i + 2 stays inside the buffer.
    for (std::size_t i = 0; i < px.size(); i += 4 * 7) {
        colours.insert((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    }
    EXPECT_GT(colours.size(), 50u);

    GameMgr* mgr = GameMgr::getInst();
    ASSERT_NE(mgr, nullptr);
    ASSERT_NE(mgr->level.get(), nullptr);
    Board* board = mgr->level->board.get();
    ASSERT_NE(board, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const std::optional<ScreenRect> frame = FrameOnScreen();
    ASSERT_TRUE(frame) << "the board frame is not drawn";
    const engine::Vector3 a = frame->a;
    const engine::Vector3 b = frame->b;

    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            Cell* cell = board->CellAt(x, y);
            ASSERT_NE(cell, nullptr);
            const engine::Vector3 s = camera->WorldToScreenPoint(cell->transform()->position());
            EXPECT_GT(s.x, std::min(a.x, b.x));
            EXPECT_LT(s.x, std::max(a.x, b.x));
            EXPECT_GT(s.y, std::min(a.y, b.y));
            EXPECT_LT(s.y, std::max(a.y, b.y));
            // Screen y counts up from the bottom, buffer rows count down from the top: in a
            // picture 960 high, s.y = 100.5 gives row 859. s.x serves as the column unchanged,
            // which fits a picture without letterbox bars at the side.
            const int row = o.height - 1 - static_cast<int>(s.y);
            const Rgba p = platformtest::PixelAt(px, o.width, static_cast<int>(s.x), row);
            EXPECT_EQ(Classify(p), Look::Cube) << "cell " << x << "," << y << " at " << s.x << ","
                                               << row << " shows " << platformtest::Describe(p);
        }
    }
}

// The grid sits in the middle of its frame, as much room below the bottom row as
// above the top row and beside the side columns.
TEST_F(LevelRenderTest, TheGridIsCentredInItsFrame) {
    app::Options o;
    o.level = 1;
    o.frames = 30;
    o.seed = 3;
    o.guide = false;
    o.dataDir = dataDir_.string();
    std::vector<std::uint8_t> px;
    std::ostringstream err;
    ASSERT_TRUE(app::RenderOffscreen(o, px, err)) << err.str();

    GameMgr* mgr = GameMgr::getInst();
    ASSERT_TRUE(mgr && mgr->level.get() && mgr->level->board.get());
    Board* board = mgr->level->board.get();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const std::optional<ScreenRect> frame = FrameOnScreen();
    ASSERT_TRUE(frame) << "the board frame is not drawn";

    auto onScreen = [&](int x, int y) {
        Cell* cell = board->CellAt(x, y);
        // ASSERT_NE returns void and cannot be used in a lambda that returns a value, so a missing
        // cell is recorded here and yields a zero vector.
        EXPECT_NE(cell, nullptr) << x << "," << y;
        return cell ? camera->WorldToScreenPoint(cell->transform()->position())
                    : engine::Vector3{};
    };
    const engine::Vector3 first = onScreen(0, 0);
    const engine::Vector3 last = onScreen(7, 7);
    // The distance between neighbouring cells is the unit for the limits below. Eight cells side
    // by side are 8 pitches wide, so at a pitch of 60 px the frame must be between 480 and 570 px
    // wide.
    const float pitch = onScreen(1, 0).x - first.x;
    ASSERT_GT(pitch, 10.0f) << "the cells are not laid out";
    // The frame is a little larger than the grid on every side.
    EXPECT_LT(std::max(frame->a.x, frame->b.x) - std::min(frame->a.x, frame->b.x),
              9.5f * pitch);
    EXPECT_GT(std::max(frame->a.x, frame->b.x) - std::min(frame->a.x, frame->b.x),
              8.0f * pitch);
    // Centred within 1 % of a cell: a frame one tenth of a board unit off (as it sat
    // before, the bottom row touching it) is several times that.
    const float tolerance = 0.01f * pitch;
    // The midpoint of two opposite corner cells is the centre of the grid. A midpoint is the same
    // whichever corner comes first, so no min and max are needed here.
    EXPECT_NEAR((frame->a.x + frame->b.x) / 2, (first.x + last.x) / 2, tolerance);
    EXPECT_NEAR((frame->a.y + frame->b.y) / 2, (first.y + last.y) / 2, tolerance);
}

}  // namespace
