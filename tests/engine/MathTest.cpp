/*
 * Checks the engine's maths types through their public calls: rotations, matrices, colour parsing
 * and packing, rounding, scalar and vector helpers. Rotation and matrix tests compare where
 * vectors end up, not the raw components, so two quaternions for the same rotation count as equal
 * there. Near supplies that comparison with a distance tolerance, while results expected to be
 * exact use EXPECT_EQ. Colour parsing and rounding run as parameterized suites, with a struct
 * holding an input and its expected result. The tests keep no shared state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Math.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    // The tolerance applies to the length of the difference, not to x, y and z one by one. A NaN
    // distance makes the comparison false, so it is reported as a failure.
    if (Vector3::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

TEST(MathTest, AngleAxisAndInverseUndoEachOther) {
    // The axis has length sqrt(14), not 1, so an axis that needs normalizing is covered as well.
    Quaternion q = Quaternion::AngleAxis(37, Vector3{1, 2, 3});
    Vector3 v{4, -5, 6};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(Near((q * Quaternion::Inverse(q)) * v, v));
    EXPECT_NEAR((q * v).magnitude(), v.magnitude(), 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(90, Vector3::up())),
                90.0f, 1e-3f);
}

TEST(MathTest, ProductAppliesTheRightHandRotationFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    Quaternion roll = Quaternion::AngleAxis(90, Vector3::forward());
    EXPECT_TRUE(Near((yaw * roll) * Vector3::right(), yaw * (roll * Vector3::right())));
    // Roll about forward takes right to up, and yaw about up leaves it there. With the factors
    // swapped, yaw first takes right to back, which roll then leaves alone.
    EXPECT_TRUE(Near((yaw * roll) * Vector3::right(), Vector3::up()));
    EXPECT_TRUE(Near((roll * yaw) * Vector3::right(), Vector3::back()));
}

TEST(MathTest, LookRotationBuildsAnOrthonormalFrame) {
    // Most of these are not unit length, and the last two are parallel to up, where a cross
    // product with up vanishes and another reference axis is needed.
    for (Vector3 dir : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{1, 1, 1}, Vector3{-2, 0.5f, 3},
                        Vector3{0, 1, 0}, Vector3{0, -1, 0}}) {
        Quaternion q = Quaternion::LookRotation(dir);
        EXPECT_TRUE(Near(q * Vector3::forward(), dir.normalized()));
        EXPECT_NEAR(Vector3::Dot(q * Vector3::up(), q * Vector3::forward()), 0.0f, 1e-5f);
        EXPECT_NEAR((q * Vector3::right()).magnitude(), 1.0f, 1e-5f);
    }
    // A zero vector has no direction, so identity is the agreed result.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(MathTest, SlerpGoesHalfwayAndStaysOnTheShortArc) {
    Quaternion a = Quaternion::identity(), b = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.5f) * Vector3::forward(),
                     Quaternion::AngleAxis(45, Vector3::up()) * Vector3::forward()));
    // Negating all four components gives the same rotation but a negative dot product with a.
    // Without a sign flip, halfway would lie at -135 degrees instead of 45.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(Near(Quaternion::Slerp(a, negB, 0.5f) * Vector3::forward(),
                     Quaternion::AngleAxis(45, Vector3::up()) * Vector3::forward()));
    // The parameter is clamped to 1, giving b itself; extrapolating to 180 degrees would turn
    // forward to back.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 2.0f) * Vector3::forward(), Vector3::right()));
}

TEST(MathTest, MatrixInverseUndoesTRS) {
    // Unequal scales together with a rotation mean that the inverse cannot be had by just
    // transposing the upper 3x3 part.
    Matrix4x4 m = Matrix4x4::TRS({3, -2, 7}, Quaternion::Euler(20, 45, -30), {2, 0.5f, 3});
    Matrix4x4 inv = m.inverse();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-4, 5, 0.25f}}) {
        EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p));
        EXPECT_TRUE(Near((m * inv).MultiplyPoint(p), p));
    }
    EXPECT_TRUE(Near(m.MultiplyPoint({0, 0, 0}), {3, -2, 7}));
    // Vectors ignore translation: the same zero input yields {3, -2, 7} as a point.
    EXPECT_TRUE(Near(m.MultiplyVector({0, 0, 0}), {0, 0, 0}));
}

struct HtmlCase {
    const char* text;
    std::optional<Color> expected;
};

class ColorFromHtml : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(ColorFromHtml, ParsesOrRefuses) {
    std::optional<Color> c = Color::FromHtml(GetParam().text);
    // Must be an ASSERT: the lines below dereference both optionals, and a mismatch has to stop
    // the test before that.
    ASSERT_EQ(c.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (!c) return;
    EXPECT_NEAR(c->r, GetParam().expected->r, 1e-6f);
    EXPECT_NEAR(c->g, GetParam().expected->g, 1e-6f);
    EXPECT_NEAR(c->b, GetParam().expected->b, 1e-6f);
    EXPECT_NEAR(c->a, GetParam().expected->a, 1e-6f);
}

// Six digits imply alpha 1 and eight carry it last, so 80 gives 128/255. Refused are a missing #,
// four or seven digits, a non-hex letter and empty text.
INSTANTIATE_TEST_SUITE_P(Cases, ColorFromHtml,
                         ::testing::Values(HtmlCase{"#FF0000", Color{1, 0, 0, 1}},
                                           HtmlCase{"#00ff7f", Color{0, 1, 127 / 255.0f, 1}},
                                           HtmlCase{"#11223380", Color{17 / 255.0f, 34 / 255.0f,
                                                                       51 / 255.0f, 128 / 255.0f}},
                                           HtmlCase{"FF0000", std::nullopt},
                                           HtmlCase{"#FF00", std::nullopt},
                                           HtmlCase{"#GG0000", std::nullopt},
                                           HtmlCase{"", std::nullopt},
                                           HtmlCase{"#FF00000", std::nullopt}));

TEST(MathTest, ColorPacksToBytes) {
    // Red sits in the highest byte and alpha in the lowest. 0.5 * 255 is 127.5, which must come
    // out as 0x80 (128), not be cut to 127.
    EXPECT_EQ(Color(1, 0, 0.5f, 1).ToRGBA8(), 0xFF0080FFu);
    // Channels outside 0..1 are clamped before packing, so 2 becomes FF and -1 becomes 00 without
    // spilling into neighbouring bytes.
    EXPECT_EQ(Color(2, -1, 0, 0).ToRGBA8(), 0xFF000000u);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

struct RoundCase {
    float v;
    int round, floor, ceil;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, RoundsHalfToEven) {
    EXPECT_EQ(Mathf::RoundToInt(GetParam().v), GetParam().round) << GetParam().v;
    EXPECT_EQ(Mathf::FloorToInt(GetParam().v), GetParam().floor) << GetParam().v;
    EXPECT_EQ(Mathf::CeilToInt(GetParam().v), GetParam().ceil) << GetParam().v;
}

// Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Negative inputs tell
// floor from truncation, as -0.5 floors to -1.
INSTANTIATE_TEST_SUITE_P(Cases, Rounding,
                         ::testing::Values(RoundCase{0.5f, 0, 0, 1}, RoundCase{1.5f, 2, 1, 2},
                                           RoundCase{2.5f, 2, 2, 3}, RoundCase{-0.5f, 0, -1, 0},
                                           RoundCase{-1.5f, -2, -2, -1}, RoundCase{2.4f, 2, 2, 3},
                                           RoundCase{-2.6f, -3, -3, -2}));

TEST(MathTest, ScalarHelpers) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // The step of 3 exceeds the remaining distance of 1, so the result stops at the target instead
    // of reaching 12.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
}

TEST(MathTest, VectorHelpers) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_TRUE(Near(Vector3{3, 0, 4}.normalized(), {0.6f, 0, 0.8f}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 4), {1, 0, 0}));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3}));
    EXPECT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_EQ(Vector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
}

}  // namespace
