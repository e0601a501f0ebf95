/*
 * Tests the CommonTool helpers: rectangle range checks, list splitting, random picks and shuffles,
 * screen-to-canvas conversion and component lookup. Most tests walk a table of cases and name the
 * case in a trace, so a failure inside a loop can be placed. Random tests seed the engine's
 * generator before each call, which makes every run repeatable. Bad arguments are checked twice
 * over, by the neutral result and by the number of errors logged, and that count relies on the
 * fixture clearing the log for each test.
 */
#include "util/CommonTool.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CommonToolTest : public testsupport::EngineFixture {};

// Centre (1.5, 2, 7); the rectangle is 4 long and 2 wide, so the centred one
// reaches 2 ahead and behind and both reach 1 to each side.
constexpr Vector3 kCentre{1.5f, 2, 7};
constexpr float kForward = 4, kWith = 2;

// One offset from the centre with the answers of both checks; x is sideways, y is ahead and z is
// depth.
struct RectCase {
    Vector3 offset;
    bool ahead;    // CheckRectangleRange2
    bool centred;  // CheckRectangleMiddleRange2
};
// With length 4 and width 2, the rectangle ahead holds 0 < y <= 4 and the centred one -2 <= y <=
// 2, both with |x| < 1. The far ends count as inside, while the sides and the near edge of the
// rectangle ahead do not.
const RectCase kRectCases[] = {
    {{0, 0, 0}, false, true},                               // level with the centre
    {{0.5f, 0, 0}, false, true},                            // level, to the side
    {{0, 0.5f, 0}, true, true},   {{0, 2, 0}, true, true},  // exactly forwardDistance / 2 ahead
    {{0, -2, 0}, false, true},                              // exactly forwardDistance / 2 behind
    {{0, -0.5f, 0}, false, true}, {{0, -2.5f, 0}, false, false},
    {{0, 2.5f, 0}, true, false},  {{0, 4, 0}, true, false},   // exactly forwardDistance ahead
    {{0, 4.5f, 0}, false, false}, {{1, 1, 0}, false, false},  // exactly with / 2 to the side
    {{-1, 1, 0}, false, false},   {{0.75f, 1, 0}, true, true},
    {{-0.75f, 1, 0}, true, true}, {{0, 1, -100}, true, true},  // depth plays no part
};

TEST_F(CommonToolTest, RectangleTestsOnPositions) {
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        // The centre and the offsets are multiples of 1/4, which floats hold exactly, so the edge
        // cases test the comparison and not rounding.
        Vector3 tested = kCentre + c.offset;
        EXPECT_EQ(CommonTool::CheckRectangleRange2(tested, kCentre, kForward, kWith), c.ahead);
        EXPECT_EQ(CommonTool::CheckRectangleMiddleRange2(tested, kCentre, kForward, kWith),
                  c.centred);
    }
}

TEST_F(CommonToolTest, CentredRectangleOnObjectsUsesWorldPositions) {
    GameObject* parent = GameObject::Create("lane");
    parent->transform()->SetPosition({10, -3, 0});
    GameObject* tested = GameObject::Create("attacker", parent->transform());
    GameObject* centre = GameObject::Create("target");
    centre->transform()->SetPosition(kCentre);
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        // Takes the parent's position off again so that the world position is kCentre + offset.
        // For offset (0, 2, 0) the local position is (-8.5, 7, 7) and the world position (1.5, 4,
        // 7); a check that read local positions would fail.
        tested->transform()->localPosition = kCentre + c.offset - Vector3{10, -3, 0};
        EXPECT_EQ(CommonTool::CheckRectangleMiddleRange2(tested, centre, kForward, kWith),
                  c.centred);
    }
}

TEST_F(CommonToolTest, CentredRectangleWithAMissingObjectIsFalseAndLogged) {
    GameObject* go = GameObject::Create("target");
    EXPECT_FALSE(CommonTool::CheckRectangleMiddleRange2(nullptr, go, kForward, kWith));
    EXPECT_FALSE(CommonTool::CheckRectangleMiddleRange2(go, nullptr, kForward, kWith));
    EXPECT_EQ(Errors(), 2u);
}

// Gives distinct names e0, e1 and so on. Up to ten elements their text order is also their number
// order, which the shuffle test needs when it compares a sorted list with a fresh one.
std::vector<std::string> Elements(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back("e" + std::to_string(i));
    return out;
}

TEST_F(CommonToolTest, SpiltListGivesTheRestToTheFirstParts) {
    using Parts = std::vector<std::vector<std::string>>;
    // Each part first gets count / num elements as one consecutive run, then the leftovers go one
    // each to the parts from the front. 7 into 3 gives runs of 2, and e6 joins the first part. 2
    // into 3 gives runs of 0, so e0 and e1 are both leftovers and the third part stays empty. A
    // `num` of zero or less gives no parts at all.
    struct Case {
        int count, num;
        Parts expected;
    } cases[] = {
        {7, 3, {{"e0", "e1", "e6"}, {"e2", "e3"}, {"e4", "e5"}}},
        {2, 3, {{"e0"}, {"e1"}, {}}},
        {6, 3, {{"e0", "e1"}, {"e2", "e3"}, {"e4", "e5"}}},
        {5, 2, {{"e0", "e1", "e4"}, {"e2", "e3"}}},
        {4, 1, {{"e0", "e1", "e2", "e3"}}},
        {0, 2, {{}, {}}},
        {5, 0, {}},
        {5, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " into " << c.num);
        EXPECT_EQ(CommonTool::SpiltList(Elements(c.count), c.num), c.expected);
    }
}

TEST_F(CommonToolTest, GetRandomFiveThreeThreeGivesFiveSixSeven) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        // The second argument is how many candidates there are, not an upper bound: 3 candidates
        // from 5 are 5, 6 and 7. Picking all three leaves only their order to the seed, hence the
        // sort.
        std::vector<int> picks = CommonTool::GetRandom(5, 3, 3);
        std::sort(picks.begin(), picks.end());
        EXPECT_EQ(picks, (std::vector<int>{5, 6, 7})) << "seed " << seed;
    }
}

TEST_F(CommonToolTest, GetRandomPicksDistinctCandidatesDrawForDraw) {
    struct Case {
        int min, max, count;
    } cases[] = {{0, 10, 4}, {-3, 5, 5}, {100, 8, 1}, {0, 2, 2}};
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << c.min << "," << c.max << "," << c.count << " seed " << seed);
            engine::Random::InitState(seed);
            std::vector<int> picks = CommonTool::GetRandom(c.min, c.max, c.count);

            // The pool algorithm, replayed on the same seed.
            engine::Random::InitState(seed);
            std::vector<int> pool(static_cast<std::size_t>(c.max));
            std::iota(pool.begin(), pool.end(), c.min);
            std::vector<int> expected;
            for (int i = 0; i < c.count; ++i) {
                // `last` is the end of the part of the pool still in play. With 10 candidates from
                // 0, a first draw of j = 3 picks 3, slot 3 takes over the 9 from slot 9, and the
                // next draw covers slots 0 to 8. That is why no value comes up twice.
                int last = c.max - i - 1;
                int j = engine::Random::Range(0, last + 1);
                expected.push_back(pool[static_cast<std::size_t>(j)]);
                pool[static_cast<std::size_t>(j)] = pool[static_cast<std::size_t>(last)];
            }
            EXPECT_EQ(picks, expected);

            std::vector<int> sorted = picks;
            std::sort(sorted.begin(), sorted.end());
            // In a sorted list equal values would be neighbours, so finding no such pair proves
            // the picks distinct.
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
            EXPECT_GE(sorted.front(), c.min);
            // The upper end is excluded: -3 with 5 candidates allows -3 to 1.
            EXPECT_LT(sorted.back(), c.min + c.max);
        }
    }
}

TEST_F(CommonToolTest, GetRandomWithTooFewCandidatesIsEmptyAndLogged) {
    // Asking for nothing is a valid request and logs no error, unlike a count that is negative or
    // larger than the number of candidates.
    EXPECT_TRUE(CommonTool::GetRandom(0, 3, 0).empty());
    EXPECT_EQ(Errors(), 0u);
    EXPECT_TRUE(CommonTool::GetRandom(0, 3, 4).empty());
    EXPECT_TRUE(CommonTool::GetRandom(0, 0, 1).empty());
    EXPECT_TRUE(CommonTool::GetRandom(0, 3, -1).empty());
    EXPECT_EQ(Errors(), 3u);
}

TEST_F(CommonToolTest, GetListRandomShufflesInPlaceButNeverLeavesTheLastElementLast) {
    for (int count : {2, 3, 5, 8}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << count << " elements, seed " << seed);
            engine::Random::InitState(seed);
            std::vector<std::string> list = Elements(count);
            std::vector<std::string>& result = CommonTool::getListRandom(list);
            EXPECT_EQ(&result, &list);
            // Index count - 1 is never drawn, so the last swap always moves it away.
            EXPECT_NE(list.back(), "e" + std::to_string(count - 1));
            // Equal contents after sorting show that the shuffle neither lost nor doubled an
            // element.
            std::vector<std::string> sorted = list;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, Elements(count));
        }
    }
}

TEST_F(CommonToolTest, GetListRandomAlwaysSwapsAPairAndLeavesOneElementAlone) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // With two elements index 0 is the only one that can be drawn, so the result is {2, 1} for
        // every seed.
        std::vector<int> pair{1, 2};
        CommonTool::getListRandom(pair);
        EXPECT_EQ(pair, (std::vector<int>{2, 1})) << "seed " << seed;
        std::vector<int> one{7};
        CommonTool::getListRandom(one);
        EXPECT_EQ(one, std::vector<int>{7});
    }
    std::vector<int> none;
    EXPECT_TRUE(CommonTool::getListRandom(none).empty());
}

// A portrait screen of 1080 x 1920 pixels. The world camera (orthographic size 5)
// shows the cell at (1, 2) at pixel (732, 1344), 192 and 384 pixels off the centre;
// the UI camera (orthographic size 960) maps one pixel to one UI unit.
class ScreenPointTest : public testsupport::EngineFixture {
protected:
    // The base SetUp comes first because it resets the engine, and the objects made here have to
    // live in the fresh one.
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        GameObject* cam3d = GameObject::Create("Camera3D");
        cam3d->transform()->SetPosition({0, 0, -10});
        world = cam3d->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, so 960 pixels cover 5 units, or 192
        // pixels each. The cell at (1, 2) is then 192 and 384 pixels from the centre (540, 960).
        world->orthographicSize = 5;
        cell = GameObject::Create("cell")->transform();
        cell->SetPosition({1, 2, 0});
        GameObject* uiCam = GameObject::Create("UICamera");
        uiCam->transform()->SetPosition({0, 0, -50});
        ui = uiCam->AddComponent<engine::Camera>();
        ui->orthographicSize = 960;
        canvas = GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
    }
    void TearDown() override {
        testsupport::EngineFixture::TearDown();
        // Puts the default resolution back so that the portrait size doesn't carry over to tests
        // that run later.
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth,
                                      engine::Screen::kDefaultHeight);
    }

    engine::Camera* world = nullptr;
    engine::Camera* ui = nullptr;
    engine::Transform* cell = nullptr;
    engine::RectTransform* canvas = nullptr;
};

TEST_F(ScreenPointTest, WorldObjectLandsOnTheCanvasInItsLocalCoordinates) {
    // The expected point is the UI world point taken into the canvas's local space. For the moved
    // and scaled canvas, (192, 384) minus (10, 20) is (182, 364), and halving gives (91, 182).
    // Moving the UI camera by (100, -50) shifts the point to (292, 334). For the overlay, pixel
    // (732, 1344) minus (540, 960) gives (192, 384).
    struct Case {
        const char* name;
        Vector3 canvasAt;
        float canvasScale;
        Vector3 uiCameraAt;
        bool overlay;  // no UI camera: screen pixels are the canvas's world
        engine::Vector2 expected;
    } cases[] = {
        {"canvas at the origin", {0, 0, 0}, 1, {0, 0, -50}, false, {192, 384}},
        {"moved and scaled canvas", {10, 20, 5}, 2, {0, 0, -50}, false, {91, 182}},
        {"moved UI camera", {0, 0, 0}, 1, {100, -50, -50}, false, {292, 334}},
        {"overlay canvas over the screen", {540, 960, 0}, 1, {0, 0, -50}, true, {192, 384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets the canvas position, its scale and the UI camera position, so nothing is
        // left over from the case before.
        canvas->transform()->SetPosition(c.canvasAt);
        canvas->transform()->localScale = {c.canvasScale, c.canvasScale, c.canvasScale};
        ui->transform()->SetPosition(c.uiCameraAt);
        engine::Vector2 p =
            CommonTool::getScreenPointToWorldPoint(world, cell, c.overlay ? nullptr : ui, canvas);
        EXPECT_NEAR(p.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-2f);
    }
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ScreenPointTest, UnreachableCanvasPlaneGivesZero) {
    canvas->transform()->SetPosition({0, 0, -100});  // behind the UI camera
    EXPECT_EQ(CommonTool::getScreenPointToWorldPoint(world, cell, ui, canvas), engine::Vector2{});
    // Back in front of the camera, so the rotation alone is what makes the next call fail. Turned
    // by 90 degrees about y, the plane runs along the view direction and no ray can meet it.
    canvas->transform()->SetPosition({0, 0, 0});
    canvas->transform()->SetEulerAngles({0, 90, 0});  // edge-on to the view
    EXPECT_EQ(CommonTool::getScreenPointToWorldPoint(world, cell, ui, canvas), engine::Vector2{});
}

// A null UI camera isn't among these cases because it stands for an overlay canvas, which is valid
// input.
TEST_F(ScreenPointTest, MissingPiecesGiveZeroAndAreLogged) {
    EXPECT_EQ(CommonTool::getScreenPointToWorldPoint(nullptr, cell, ui, canvas), engine::Vector2{});
    EXPECT_EQ(CommonTool::getScreenPointToWorldPoint(world, nullptr, ui, canvas),
              engine::Vector2{});
    EXPECT_EQ(CommonTool::getScreenPointToWorldPoint(world, cell, ui, nullptr), engine::Vector2{});
    EXPECT_EQ(Errors(), 3u);
}

struct Marker : engine::Component {
    int value = 0;
};

TEST_F(CommonToolTest, GetOrAddComponetAddsOnlyWhenMissing) {
    GameObject* go = GameObject::Create("holder");
    Marker* added = CommonTool::GetOrAddComponet<Marker>(go);
    ASSERT_NE(added, nullptr);
    // A value other than the default shows that the second call hands back the same component with
    // its state, not a new one.
    added->value = 4;
    Marker* again = CommonTool::GetOrAddComponet<Marker>(go);
    EXPECT_EQ(again, added);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(again->value, 4);

    EXPECT_EQ(CommonTool::GetOrAddComponet<Marker>(nullptr), nullptr);
    EXPECT_EQ(Errors(), 1u);
}

}  // namespace
