/*
 * Pins down the conventions of the transform hierarchy: rotation order, sibling order, name
 * lookup, and how local values combine into world values and back. The rotation tests work on bare
 * quaternions, while the others build small trees of game objects through the fixture and compare
 * positions and axes within a tolerance. The local fields are written directly, and world values
 * are read through methods that have to take every parent into account. Reparenting is tested in
 * both forms, keeping the world values or keeping the local ones.
 */
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Math.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

class TransformTest : public enginetest::EngineTest {
protected:
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    // Measures the distance between the two points, not each component on its own. A NaN distance
    // fails too, because comparing NaN with the tolerance gives false.
    if (Vector3::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Compares rotations by what they do to the three axes (float acos is too coarse near 0).
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b) {
    // Two quaternions with opposite signs are the same rotation, so comparing their components
    // would reject equal results. The images of three perpendicular axes settle it, and the first
    // axis that differs supplies the failure message.
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        auto r = Near(a * axis, b * axis);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

// One row: rotating input by the Euler angles in degrees must give expected. The name becomes the
// suffix of the test name, so it has to be unique and made of letters, digits or underscores.
struct RotationCase {
    const char* name;
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class EulerRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(EulerRotation, RotatesZThenXThenY) {
    const RotationCase& c = GetParam();
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
}

// HalfTurn uses a vector with three different components, so a swapped or wrongly negated axis
// shows: 180 degrees of yaw flips x and z and leaves y, taking (1, 2, 3) to (-1, 2, -3).
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerRotation,
    ::testing::Values(
        RotationCase{"YawForwardIsRight", {0, 90, 0}, Vector3::forward(), Vector3::right()},
        RotationCase{"YawMinusForwardIsLeft", {0, -90, 0}, Vector3::forward(), Vector3::left()},
        RotationCase{"RollRightIsUp", {0, 0, 90}, Vector3::right(), Vector3::up()},
        RotationCase{"PitchForwardIsDown", {90, 0, 0}, Vector3::forward(), Vector3::down()},
        RotationCase{"PitchUpIsForward", {90, 0, 0}, Vector3::up(), Vector3::forward()},
        // Z is applied before X: right -> up -> forward.
        RotationCase{"RollThenPitch", {90, 0, 90}, Vector3::right(), Vector3::forward()},
        // X is applied before Y: forward -> down, which yaw keeps.
        RotationCase{"PitchThenYaw", {90, 90, 0}, Vector3::forward(), Vector3::down()},
        RotationCase{"HalfTurn", {0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
        RotationCase{"Identity", {0, 0, 0}, {1, 2, 3}, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

// The angles themselves need not match, because several triples describe one rotation: (170, 200,
// 300) is the same turn as (10, 20, 120). The test therefore rebuilds a quaternion from the angles
// read back and compares the rotations.
TEST_P(EulerRoundTrip, EulerAnglesGiveTheSameRotationBack) {
    Quaternion q = Quaternion::Euler(GetParam());
    Vector3 back = q.eulerAngles();
    // Angles are reported in [0, 360), so a negative input has to come back wrapped and 360 itself
    // must not appear.
    for (float v : {back.x, back.y, back.z}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(back)));
}

// The rows with a pitch of 90 or -90 are the degenerate ones: yaw and roll then turn about the
// same line, and only their combination can be recovered.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3{10, 20, 30}, Vector3{-30, 45, 0},
                                           Vector3{0, 270, 90}, Vector3{80, 10, 5},
                                           Vector3{90, 30, 0}, Vector3{-90, 0, 45},
                                           Vector3{0, 0, -45}, Vector3{170, 200, 300}));

// Away from the degenerate pitch, small positive angles must come back as they were given, not as
// an equivalent triple. A yaw of -90 reads as 270.
TEST(EulerAnglesTest, SimpleAnglesReadBackExactly) {
    Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
    EXPECT_TRUE(Near(e, {10, 20, 30}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 1e-3f));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    EXPECT_EQ(root->children(), (std::vector<Transform*>{a, b, c}));
    EXPECT_EQ(b->GetSiblingIndex(), 1);

    c->SetAsFirstSibling();
    EXPECT_EQ(root->children(), (std::vector<Transform*>{c, a, b}));
    c->SetAsLastSibling();
    EXPECT_EQ(root->children(), (std::vector<Transform*>{a, b, c}));
    // The index is the place after the move: a leaves slot 0, b slides down, and a lands at 1. An
    // index past the end, such as 99 below, means the last place.
    a->SetSiblingIndex(1);
    EXPECT_EQ(root->children(), (std::vector<Transform*>{b, a, c}));
    a->SetSiblingIndex(99);
    EXPECT_EQ(root->children(), (std::vector<Transform*>{b, c, a}));
    // Three children have the indices 0 to 2, so 3 is the first one out of range. Out of range
    // gives null on both sides.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);

    a->SetParent(nullptr);
    EXPECT_EQ(root->children(), (std::vector<Transform*>{b, c}));
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTest, FindWalksChildNames) {
    Transform* root = Make("Canvas");
    Transform* panel = Make("Panel", root);
    Transform* label = Make("Label", panel);
    // Each part of the path names a direct child of the object reached so far, so a grandchild is
    // not found by its bare name. The static GameObject::Find below accepts either a path from the
    // root or a bare name at any depth.
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(root->Find("Panel/Label"), label);
    EXPECT_EQ(root->Find("Label"), nullptr);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Label"), label->gameObject());
    EXPECT_EQ(GameObject::Find("Label"), label->gameObject());
    // The ancestor test goes up the whole chain: label is a grandchild of root, not a direct
    // child.
    EXPECT_TRUE(label->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(label));
    EXPECT_EQ(label->root(), root);
}

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
    Transform* parent = Make("parent");
    parent->localPosition = {10, 0, 0};
    parent->localRotation = Quaternion::Euler(0, 90, 0);
    parent->localScale = {2, 2, 2};
    Transform* child = Make("child", parent);
    child->localPosition = {0, 0, 1};
    // local forward, scaled by 2, turned to world right, offset by the parent
    EXPECT_TRUE(Near(child->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child->forward(), Vector3::right()));

    // The world point goes back through the parent: (10, 4, 0) less the offset is (0, 4, 0), the
    // yaw leaves the vertical alone, and the scale of 2 halves it to (0, 2, 0).
    child->SetPosition({10, 4, 0});
    EXPECT_TRUE(Near(child->localPosition, {0, 2, 0}));
    EXPECT_TRUE(Near(parent->InverseTransformPoint(child->position()), child->localPosition));

    // A world rotation of identity under a parent yawed by 90 needs a local yaw of -90, which is
    // why local forward then points left.
    child->SetRotation(Quaternion::identity());
    EXPECT_TRUE(Near(child->forward(), Vector3::forward()));
    EXPECT_TRUE(Near(child->localRotation * Vector3::forward(), Vector3::left()));
}

// The kept matrices follow every change: a local field written directly, a change up
// the chain, a new parent; and they are the very values a fresh computation gives.
TEST_F(TransformTest, KeptMatricesFollowLocalChangesParentsAndReparenting) {
    Transform* grand = Make("grand");
    Transform* parent = Make("parent", grand);
    Transform* child = Make("child", parent);
    Transform* other = Make("other");
    other->localPosition = {0, -5, 0};
    child->localPosition = {1, 0, 0};
    // Parent's world times the local TRS, from the root down: the uncached formula.
    auto fresh = [](auto& self, const Transform* t) -> Matrix4x4 {
        // The lambda receives itself as a parameter because a lambda has no name to call inside
        // its own body. The local matrix goes on the right of the parent's, so it acts on a point
        // first.
        const Matrix4x4 local = Matrix4x4::TRS(t->localPosition, t->localRotation, t->localScale);
        return t->parent() ? self(self, t->parent()) * local : local;
    };
    auto same = [&](const char* step) {
        const Matrix4x4 kept = child->localToWorldMatrix();
        const Matrix4x4 want = fresh(fresh, child);
        // The elements are compared for equality without a tolerance, so the kept matrix has to be
        // built by the same multiplications in the same order as this one.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(kept.m[i], want.m[i]) << step << " element " << i;
    };
    same("start");
    EXPECT_TRUE(Near(child->position(), {1, 0, 0}));
    child->localPosition.x = 3;  // written directly, no setter
    same("own position");
    EXPECT_TRUE(Near(child->position(), {3, 0, 0}));
    grand->localPosition = {0, 10, 0};
    same("grandparent moved");
    EXPECT_TRUE(Near(child->position(), {3, 10, 0}));
    // The child sits at local (3, 0, 0). The parent's roll turns that to (0, 3, 0), and the
    // grandparent's offset of 10 makes it (0, 13, 0).
    parent->localRotation = Quaternion::Euler(0, 0, 90);
    same("parent turned");
    EXPECT_TRUE(Near(child->position(), {0, 13, 0}));
    grand->localScale = {2, 2, 2};
    same("grandparent scaled");
    // With false the local position (3, 0, 0) stays and the world position changes, here to (3,
    // -5, 0) under the new parent.
    child->SetParent(other, false);
    same("new parent");
    EXPECT_TRUE(Near(child->position(), {3, -5, 0}));
    EXPECT_TRUE(Near(other->InverseTransformPoint(child->position()), child->localPosition));
    // The inverse was read just above with other at y = -5. Moving other to the origin shows that
    // the inverse follows too: an outdated one would give (3, 5, 0) below.
    other->localPosition = {0, 0, 0};
    EXPECT_TRUE(Near(other->InverseTransformPoint({3, 0, 0}), {3, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOnlyWhenAsked) {
    Transform* parent = Make("parent");
    parent->localPosition = {5, 5, 0};
    parent->localRotation = Quaternion::Euler(0, 0, 90);
    parent->localScale = {2, 2, 1};

    Transform* kept = Make("kept");
    kept->localPosition = {1, 2, 3};
    // Keeping the world pose means solving for new local values. The offset (-4, -3, 3) turned
    // back by 90 degrees is (-3, 4, 3), and divided by the scale it gives a local position of
    // (-1.5, 2, 3).
    kept->SetParent(parent, true);
    EXPECT_TRUE(Near(kept->position(), {1, 2, 3}));
    EXPECT_TRUE(Near(kept->up(), Vector3::up()));
    EXPECT_TRUE(Near(kept->lossyScale(), {1, 1, 1}));

    Transform* moved = Make("moved");
    moved->localPosition = {1, 0, 0};
    moved->SetParent(parent, false);
    EXPECT_TRUE(Near(moved->localPosition, {1, 0, 0}));
    EXPECT_TRUE(Near(moved->position(), {5, 7, 0}));  // 2 units along the parent's right (world up)
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    // A cycle would leave walks up the parent chain without an end. The refused call leaves both
    // parents as they were, and making an object its own parent is refused in the same way.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "cannot become a child of its own descendant"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    Transform* off = Make("off");
    off->gameObject()->SetActive(false);
    Transform* t = Make("t");
    t->SetParent(off);
    EXPECT_FALSE(t->gameObject()->activeInHierarchy());
    // The object's own active flag was not touched by the move, so leaving the inactive parent is
    // enough to make it active again.
    t->SetParent(nullptr);
    EXPECT_TRUE(t->gameObject()->activeInHierarchy());
}

// One row: the up vector is a hint for the roll, and expectedUp is the axis that results once it
// is perpendicular to the view direction.
struct LookCase {
    const char* name;
    Vector3 from, target, up;
    Vector3 expectedUp;
};

// The fixture already brings in the test base class, so the parameter comes from
// WithParamInterface. TestWithParam would add a second copy of that base.
class LookAtCases : public TransformTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookAtCases, ForwardPointsAtTheTarget) {
    const LookCase& c = GetParam();
    Transform* t = Make("eye");
    t->SetPosition(c.from);
    t->LookAt(c.target, c.up);
    EXPECT_TRUE(Near(t->forward(), (c.target - c.from).normalized()));
    EXPECT_TRUE(Near(t->up(), c.expectedUp));
    EXPECT_NEAR(Vector3::Dot(t->right(), t->forward()), 0.0f, 1e-5f);
}

// In Down45 the hint is not perpendicular to the view direction (0, -1, 1). Taking out the part of
// (0, 1, 0) that lies along it leaves (0, 0.5, 0.5), which normalizes to the expected up.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookAtCases,
    ::testing::Values(
        LookCase{"Ahead", {0, 0, 0}, {0, 0, 10}, Vector3::up(), Vector3::up()},
        LookCase{"Right", {1, 1, 1}, {11, 1, 1}, Vector3::up(), Vector3::up()},
        LookCase{"Behind", {0, 0, 0}, {0, 0, -3}, Vector3::up(), Vector3::up()},
        LookCase{"Down45", {0, 0, 0}, {0, -1, 1}, Vector3::up(), Vector3{0, 1, 1}.normalized()},
        LookCase{"RolledUp", {0, 0, 0}, {0, 0, 5}, Vector3::right(), Vector3::right()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, LookAtItselfChangesNothing) {
    Transform* t = Make("eye");
    t->localRotation = Quaternion::Euler(0, 30, 0);
    // The direction to its own position has zero length and cannot be normalized, so the old
    // rotation has to stay.
    t->LookAt(t->position());
    EXPECT_TRUE(SameRotation(t->localRotation, Quaternion::Euler(0, 30, 0)));
}

TEST_F(TransformTest, RotateInSelfAndWorldSpace) {
    Transform* self = Make("self");
    self->localRotation = Quaternion::Euler(0, 90, 0);
    self->Rotate({90, 0, 0}, Space::Self);  // pitch about its own right axis
    EXPECT_TRUE(Near(self->forward(), Vector3::down()));

    Transform* world = Make("world");
    world->localRotation = Quaternion::Euler(0, 90, 0);
    world->Rotate({90, 0, 0}, Space::World);  // pitch about world x, which is its forward
    EXPECT_TRUE(Near(world->forward(), Vector3::right()));
    EXPECT_TRUE(Near(world->up(), Vector3::forward()));

    Transform* axis = Make("axis");
    // No space is given here. From an unrotated start the object's own axis and the world axis
    // coincide, so the result is the same for both.
    axis->Rotate(Vector3::up(), 90);
    EXPECT_TRUE(Near(axis->forward(), Vector3::right()));
    axis->Rotate(Vector3::forward(), 90, Space::World);
    EXPECT_TRUE(Near(axis->forward(), Vector3::up()));
}

TEST_F(TransformTest, TranslateInSelfAndWorldSpace) {
    Transform* t = Make("mover");
    t->localRotation = Quaternion::Euler(0, 90, 0);
    t->localScale = {3, 3, 3};
    // A move in its own space follows the rotation but ignores the scale: 2 along forward gives x
    // = 2, not 6.
    t->Translate({0, 0, 2}, Space::Self);
    EXPECT_TRUE(Near(t->position(), {2, 0, 0}));
    t->Translate({0, 0, 2}, Space::World);
    EXPECT_TRUE(Near(t->position(), {2, 0, 2}));

    Transform* parent = Make("parent");
    parent->localPosition = {0, 10, 0};
    parent->localScale = {2, 2, 2};
    Transform* child = Make("child", parent);
    // The step is given in world units, so under a parent scaled by 2 the local position changes
    // by only 0.5.
    child->Translate({1, 0, 0}, Space::World);
    EXPECT_TRUE(Near(child->position(), {1, 10, 0}));
    EXPECT_TRUE(Near(child->localPosition, {0.5f, 0, 0}));
}

TEST_F(TransformTest, DetachChildrenKeepsWorldPositions) {
    Transform* parent = Make("parent");
    parent->localPosition = {3, 0, 0};
    Transform* a = Make("a", parent);
    a->localPosition = {1, 0, 0};
    // Detaching keeps the world pose: the local x of 1 under a parent at 3 becomes a position of 4
    // with no parent.
    parent->DetachChildren();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(Near(a->position(), {4, 0, 0}));
}

}  // namespace
