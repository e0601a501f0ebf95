/*
 * Exercises 2D box colliders, point queries, trigger contacts and simple body motion against the
 * running engine. Box creates a bare collider for queries; Actor adds an optional body and a
 * recorder that writes the contacts it hears into one log shared by the whole fixture. A contact
 * test places actors, moves them by transform or velocity, calls StepPhysics and compares the log,
 * whose order shows which side was told first. Moving an object reports nothing by itself:
 * contacts appear only when a physics step runs.
 */
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// Writes "<own object>><other object>" for every trigger contact its object hears.
class TriggerRecorder : public Component {
public:
    // Not owned. The vector must outlive the component; null means that nothing is recorded.
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider2D*)> react;

    // The entry is written before react runs, so a reaction that destroys the object still leaves
    // its own hit in the log.
    void OnTriggerEnter2D(Collider2D* other) override {
        if (log) log->push_back(name() + ">" + other->name());
        if (react) react(other);
    }
};

// Fixture whose helpers build colliders and advance physics. Engine state is global, so a test
// that needs a second clean scene calls Engine::Reset itself and must also clear contacts_, which
// that call does not touch.
class Physics2DTest : public enginetest::EngineTest {
protected:
    // The position is local to the parent, so under a scaled or moved parent it differs from the
    // world position. The returned pointer is for use only while its object exists.
    static BoxCollider2D* Box(const std::string& name, Vector2 position, Vector2 size,
                              Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->localPosition = position;
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }

    // A collider that hears its contacts, optionally carried by a body.
    BoxCollider2D* Actor(const std::string& name, Vector2 position, Vector2 size, bool body,
                         bool trigger) {
        BoxCollider2D* box = Box(name, position, size);
        box->isTrigger = trigger;
        if (body) box->gameObject()->AddComponent<Rigidbody2D>();
        box->gameObject()->AddComponent<TriggerRecorder>()->log = &contacts_;
        return box;
    }

    // Plays 1/60 s frames until `steps` physics steps have run.
    static void StepPhysics(int steps = 1) {
        // The millisecond taken off absorbs float rounding in the summed fixedTime, which could
        // otherwise fall just short of the target and cost an extra step. It is far smaller than a
        // step of 0.02 s. Frames of 1/60 s are shorter than a step, so one frame does not need to
        // run two steps and overshoot.
        const float target = Time::fixedTime + steps * Time::fixedDeltaTime - 0.001f;
        while (Time::fixedTime < target)
            Engine::Get().Step(1.0f / 60);
    }

    // One log for all actors, so the order of messages across different objects can be compared.
    std::vector<std::string> contacts_;
};

using Strings = std::vector<std::string>;

// ---- OverlapPoint -------------------------------------------------------------

TEST_F(Physics2DTest, OverlapPointHitsInsideAndOnTheEdgesOnly) {
    // Spans x 1..3, y 2.5..3.5.
    BoxCollider2D* box = Box("cell", {2, 3}, {2, 1});
    struct Case {
        Vector2 point;
        bool hit;
    };
    // The edges and corners belong to the box, and a thousandth beyond them is already outside.
    // The last point is the centre with both signs flipped.
    const Case cases[] = {
        {{2, 3}, true},       {{1, 3}, true},       {{3, 3}, true},       {{2, 2.5f}, true},
        {{3, 3.5f}, true},    {{1, 2.5f}, true},    {{3.001f, 3}, false}, {{0.999f, 3}, false},
        {{2, 3.501f}, false}, {{2, 2.499f}, false}, {{-2, -3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << "," << c.point.y);
        // The scene query and the collider's own test must agree for the same point.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.hit ? box : nullptr);
        EXPECT_EQ(box->OverlapPoint(c.point), c.hit);
    }
}

TEST_F(Physics2DTest, OverlapPointUsesWorldPositionLossyScaleAndOffset) {
    GameObject* board = GameObject::Create("board");
    board->transform()->localPosition = {10, 0, 0};
    board->transform()->localScale = {2, 2, 1};
    BoxCollider2D* box = Box("cell", {1, 1}, {1, 1}, board->transform());
    box->offset = {0.5f, 0};
    // Centre 10 + 2*1 + 2*0.5 = 13 on x, 2 on y; half size 1.
    EXPECT_EQ(box->bounds().min, (Vector2{12, 1}));
    EXPECT_EQ(box->bounds().max, (Vector2{14, 3}));
    struct Case {
        Vector2 point;
        bool hit;
    };
    const Case cases[] = {{{13, 2}, true},     {{12, 1}, true},  {{14, 3}, true},
                          {{11.9f, 2}, false}, {{11, 1}, false}, {{13, 3.1f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << "," << c.point.y);
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.hit ? box : nullptr);
    }
    // A mirrored parent keeps the box the same size.
    board->transform()->localScale = {-2, 2, 1};
    // The centre moves to 10 - 2*1 - 2*0.5 = 7. The half size must use the absolute scale, since a
    // negative one would swap min and max and leave a box that contains nothing.
    EXPECT_EQ(Physics2D::OverlapPoint({7, 2}), box);
}

TEST_F(Physics2DTest, TheColliderAddedLastIsOnTop) {
    BoxCollider2D* board = Box("board", {0, 0}, {10, 10});
    BoxCollider2D* cell = Box("cell", {1, 1}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), cell);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), board);
    // The list runs from top to bottom, so its first entry matches what OverlapPoint returns.
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 1}), (std::vector<Collider2D*>{cell, board}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({20, 20}).empty());

    // Order is by creation, not by when a collider was last enabled.
    board->SetEnabled(false);
    board->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), cell);

    // The stale entries must go: only board covers {4, 4}, so the vector shrinks from three
    // elements to the one hit that the return value counts.
    std::vector<Collider2D*> results{board, board, board};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({4, 4}, results), 1u);
    EXPECT_EQ(results, (std::vector<Collider2D*>{board}));
}

TEST_F(Physics2DTest, DisabledCollidersAndInactiveObjectsTakeNoPart) {
    GameObject* root = GameObject::Create("root");
    BoxCollider2D* box = Box("cell", {0, 0}, {1, 1}, root->transform());
    struct Case {
        const char* name;
        std::function<void(bool on)> set;
    };
    // Three ways to take the same collider out of the scene. Each is undone before the next, so
    // the cases stay independent and also show that the collider returns.
    const Case cases[] = {
        {"collider disabled", [&](bool on) { box->SetEnabled(on); }},
        {"object inactive", [&](bool on) { box->gameObject()->SetActive(on); }},
        {"parent inactive", [&](bool on) { root->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(false);
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
        EXPECT_EQ(Physics2D::colliderCount(), 0u);
        c.set(true);
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    }
}

TEST_F(Physics2DTest, TagsAndLayersComeFromTheObject) {
    BoxCollider2D* cell = Box("cell", {0, 0}, {1, 1});
    cell->gameObject()->tag = "CellCollider";
    cell->gameObject()->layer = 5;
    Collider2D* hit = Physics2D::OverlapPoint({0.2f, 0.2f});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->CompareTag("CellCollider"));
    // The mask has one bit per layer: 1 << 5 admits layer 5 alone, and its complement admits the
    // other layers but not this one.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 5), cell);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, ~(1 << 5)), nullptr);
}

TEST_F(Physics2DTest, ObjectsBeingDestroyedAreNotHitAndLeaveAtTheEndOfTheFrame) {
    BoxCollider2D* cell = Box("cell", {0, 0}, {1, 1});
    Destroy(cell->gameObject());
    // Destroy is deferred. Queries skip the object at once, but its collider stays in the count
    // until the frame has finished.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::colliderCount(), 1u);
    Engine::Get().Step(1.0f / 60);
    EXPECT_EQ(Physics2D::colliderCount(), 0u);
}

// ---- trigger contacts -----------------------------------------------------------

TEST_F(Physics2DTest, TriggerEntersOncePerContactAndAgainAfterSeparating) {
    // The attacker has neither a body nor a trigger; the bullet brings both, which is enough for
    // the pair to make contact.
    Actor("attacker", {5, 0}, {1, 1}, false, false);
    BoxCollider2D* bullet = Actor("bullet", {0, 0}, {0.2f, 0.2f}, true, true);
    Transform* t = bullet->transform();
    StepPhysics();
    EXPECT_TRUE(contacts_.empty());

    t->localPosition = {5, 0, 0};
    StepPhysics();
    // Both objects hear the contact, and the attacker comes first because it was created first.
    EXPECT_EQ(contacts_, (Strings{"attacker>bullet", "bullet>attacker"}));
    StepPhysics(5);
    EXPECT_EQ(contacts_.size(), 2u);  // still overlapping: nothing new

    // The bullet now spans 7.9..8.1, clear of the attacker's right edge at 5.5. Separation sends
    // no enter message but forgets the pair, which is what lets the next overlap count as new.
    t->localPosition = {8, 0, 0};
    StepPhysics();
    EXPECT_EQ(contacts_.size(), 2u);
    EXPECT_EQ(Physics2D::contactCount(), 0u);

    t->localPosition = {5.4f, 0.4f, 0};
    StepPhysics();
    EXPECT_EQ(contacts_, (Strings{"attacker>bullet", "bullet>attacker", "attacker>bullet",
                                  "bullet>attacker"}));
}

// At least one of the two needs a body and at least one must be a trigger. They may be the same
// object or different ones, and a pair reports once per side even if both have both.
TEST_F(Physics2DTest, ContactNeedsABodyAndATrigger) {
    struct Case {
        bool aBody, aTrigger, bBody, bTrigger, contact;
    };
    const Case cases[] = {
        {false, true, false, true, false},  {false, false, false, true, false},
        {true, false, false, false, false}, {true, false, true, false, false},
        {true, true, false, false, true},   {true, false, false, true, true},
        {false, true, true, false, true},   {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a body " << c.aBody << " trigger " << c.aTrigger
                                        << ", b body " << c.bBody << " trigger " << c.bTrigger);
        // Actors from the previous case would overlap the new ones at the same place, so the scene
        // is emptied and the log is cleared with it.
        Engine::Reset();
        contacts_.clear();
        Actor("a", {0, 0}, {1, 1}, c.aBody, c.aTrigger);
        Actor("b", {0.5f, 0}, {1, 1}, c.bBody, c.bTrigger);
        // A body far away keeps the step from skipping a scene without bodies.
        Actor("bystander", {50, 50}, {1, 1}, true, true);
        StepPhysics(3);
        EXPECT_EQ(contacts_, c.contact ? (Strings{"a>b", "b>a"}) : Strings{});
    }
}

TEST_F(Physics2DTest, DestroyedObjectsMakeNoContact) {
    BoxCollider2D* attacker = Actor("attacker", {0, 0}, {1, 1}, false, false);
    BoxCollider2D* bullet = Actor("bullet", {3, 0}, {0.2f, 0.2f}, true, true);
    // Marked for destruction before the bullet arrives, so no contact may form even though the
    // object can still exist until the frame ends.
    Destroy(attacker->gameObject());
    bullet->transform()->localPosition = {0, 0, 0};
    StepPhysics();
    EXPECT_TRUE(contacts_.empty());
    StepPhysics(3);
    EXPECT_TRUE(contacts_.empty());
    // Only the bullet's collider remains.
    EXPECT_EQ(Physics2D::colliderCount(), 1u);
}

TEST_F(Physics2DTest, ABulletThatDestroysItselfOnItsFirstHitHitsNothingElse) {
    Actor("first", {0, 0}, {1, 1}, false, false);
    Actor("second", {0.5f, 0}, {1, 1}, false, false);
    BoxCollider2D* bullet = Actor("bullet", {0.25f, 0}, {0.2f, 0.2f}, true, true);
    // The bullet spans 0.15..0.35 and overlaps both targets in the same step. Destroying it from
    // inside the callback must stop the pair with second, so contact handling has to check for
    // destroyed objects between pairs, not just once at the start.
    bullet->GetComponent<TriggerRecorder>()->react = [bullet](Collider2D*) {
        Destroy(bullet->gameObject());
    };
    StepPhysics();
    EXPECT_EQ(contacts_, (Strings{"first>bullet", "bullet>first"}));
}

// The wide bullet reaches all three targets in one step. The expected order c, a, b follows
// neither their names nor their positions along x, only their creation, and the bullet leads each
// pair as the oldest.
TEST_F(Physics2DTest, ContactsAreReportedInTheOrderTheCollidersWereCreated) {
    BoxCollider2D* bullet = Actor("bullet", {0, 9}, {10, 0.2f}, true, true);
    Actor("c", {3, 0}, {1, 1}, false, false);
    Actor("a", {-2, 0}, {1, 1}, false, false);
    Actor("b", {1, 0}, {1, 1}, false, false);
    bullet->transform()->localPosition = {0, 0, 0};
    StepPhysics();
    EXPECT_EQ(contacts_,
              (Strings{"bullet>c", "c>bullet", "bullet>a", "a>bullet", "bullet>b", "b>bullet"}));
}

TEST_F(Physics2DTest, DeactivatedWhileOverlappingEntersAgainOnReturn) {
    Actor("zone", {0, 0}, {2, 2}, false, true);
    BoxCollider2D* bullet = Actor("bullet", {0, 0}, {0.2f, 0.2f}, true, false);
    StepPhysics();
    EXPECT_EQ(contacts_.size(), 2u);
    // Going inactive ends the contact without a message. Were the pair remembered, the return
    // would look like a continuing overlap and the last two entries would be absent.
    bullet->gameObject()->SetActive(false);
    StepPhysics();
    bullet->gameObject()->SetActive(true);
    StepPhysics();
    EXPECT_EQ(contacts_, (Strings{"zone>bullet", "bullet>zone", "zone>bullet", "bullet>zone"}));
}

TEST_F(Physics2DTest, OnlyEnabledComponentsHearContacts) {
    BoxCollider2D* zone = Actor("zone", {0, 0}, {2, 2}, false, true);
    std::vector<std::string> muted;
    auto* second = zone->gameObject()->AddComponent<TriggerRecorder>();
    second->log = &muted;
    // Two recorders sit on one object. The message is filtered by component, so muting this one
    // must not silence the other.
    second->SetEnabled(false);
    Actor("bullet", {0, 0}, {0.2f, 0.2f}, true, false);
    StepPhysics();
    EXPECT_EQ(contacts_, (Strings{"zone>bullet", "bullet>zone"}));
    EXPECT_TRUE(muted.empty());
}

// Compares the reported contacts with a brute-force check over all pairs, first for a fresh scene
// and then for three rounds of movement. The fixed seed makes a failure repeatable.
TEST_F(Physics2DTest, BroadPhaseFindsExactlyThePairsOfAnAllPairsCheck) {
    Random::InitState(7);
    std::vector<BoxCollider2D*> all;
    for (int i = 0; i < 240; ++i) {
        // Every third collider has a body, 80 of 240, so many overlapping pairs lack one and must
        // stay silent.
        const bool body = i % 3 == 0;
        const Vector2 position{Random::Range(-8.0f, 8.0f), Random::Range(-12.0f, 12.0f)};
        const Vector2 size{Random::Range(0.1f, 1.5f), Random::Range(0.1f, 1.5f)};
        // The upper bound of the integer range is excluded, so the draw is 0 or 1 and about half
        // the colliders are triggers.
        all.push_back(
            Actor("c" + std::to_string(i), position, size, body, Random::Range(0, 2) == 1));
    }
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Overlaps as they stood at the end of the previous round, gathered before anything moves.
        // Both orders of a pair are stored, matching the two messages that a contact sends.
        std::set<std::pair<std::string, std::string>> before;
        for (BoxCollider2D* a : all) {
            for (BoxCollider2D* b : all) {
                if (a != b && a->bounds().Overlaps(b->bounds()))
                    before.insert({a->name(), b->name()});
            }
        }
        // Bodies move a little between rounds.
        if (round > 0) {
            for (BoxCollider2D* c : all) {
                if (c->attachedRigidbody()) {
                    c->transform()->localPosition +=
                        Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
                }
            }
        }
        std::set<std::string> expected;
        for (BoxCollider2D* a : all) {
            for (BoxCollider2D* b : all) {
                const bool qualifies =
                    a != b && (a->attachedRigidbody() || b->attachedRigidbody()) &&
                    (a->isTrigger || b->isTrigger) && a->bounds().Overlaps(b->bounds());
                // In round 0 no step has run yet, so existing overlaps still count as new. Later,
                // overlap alone is enough to tell an old contact, because bodies and trigger flags
                // do not change between rounds.
                const bool wasTouching = round > 0 && before.count({a->name(), b->name()}) > 0;
                if (qualifies && !wasTouching) expected.insert(a->name() + ">" + b->name());
            }
        }
        contacts_.clear();
        StepPhysics();
        const std::set<std::string> reported(contacts_.begin(), contacts_.end());
        // The set would hide repeated messages, so its size is compared with that of the raw log
        // first.
        EXPECT_EQ(reported.size(), contacts_.size()) << "a contact was reported twice";
        EXPECT_EQ(reported, expected);
        if (round == 0) {
            // Guards against a layout with hardly any contacts, in which the comparison would
            // prove little.
            EXPECT_GT(expected.size(), 20u);
        }
    }
}

// ---- bodies -------------------------------------------------------------------

TEST_F(Physics2DTest, BodiesMoveByTheirVelocityAndDynamicOnesFall) {
    GameObject* kinematic = GameObject::Create("kinematic");
    auto* k = kinematic->AddComponent<Rigidbody2D>();
    // This body keeps its default mode and gravity scale. It must drift along x by velocity alone,
    // with y staying exactly 0.
    k->velocity = {1, 0};
    GameObject* dynamic = GameObject::Create("dynamic");
    auto* d = dynamic->AddComponent<Rigidbody2D>();
    d->isKinematic = false;
    d->gravityScale = 0.5f;
    StepPhysics(10);
    const float dt = Time::fixedDeltaTime;
    EXPECT_NEAR(kinematic->transform()->position().x, 10 * dt, 1e-5f);
    EXPECT_EQ(kinematic->transform()->position().y, 0);
    const float g = Physics2D::gravity.y * 0.5f;
    // Ten steps each add g * dt, where g already includes the halved gravity scale.
    EXPECT_NEAR(d->velocity.y, 10 * g * dt, 1e-5f);
    // Velocity grows before each move: sum of k * g * dt * dt for k = 1..10.
    EXPECT_NEAR(dynamic->transform()->position().y, 55 * g * dt * dt, 1e-5f);
}

TEST_F(Physics2DTest, AMovingBodyEntersATriggerOnTheStepItReachesIt) {
    Actor("zone", {1.05f, 0}, {0.2f, 0.2f}, false, true);  // from x 0.95
    BoxCollider2D* bullet = Actor("bullet", {0, 0}, {0.2f, 0.2f}, true, false);
    // The bullet's right edge starts at 0.1. After four steps it is at 0.9, short of the zone's
    // 0.95, and after the fifth at 1.1. The contact must come in that fifth step, so bodies move
    // before overlaps are checked.
    bullet->attachedRigidbody()->velocity = {10, 0};  // 0.2 per step
    StepPhysics(4);
    EXPECT_TRUE(contacts_.empty());
    StepPhysics();
    EXPECT_EQ(contacts_, (Strings{"zone>bullet", "bullet>zone"}));
}

TEST_F(Physics2DTest, ResetDropsEveryColliderAndContact) {
    Actor("zone", {0, 0}, {2, 2}, false, true);
    Actor("bullet", {0, 0}, {0.2f, 0.2f}, true, false);
    // Changed from the default so that the reset has something to restore.
    Physics2D::gravity = {0, 0};
    StepPhysics();
    // A pair counts as one contact although it sends two messages.
    EXPECT_EQ(Physics2D::contactCount(), 1u);
    Engine::Reset();
    EXPECT_EQ(Physics2D::colliderCount(), 0u);
    EXPECT_EQ(Physics2D::contactCount(), 0u);
    EXPECT_EQ(Physics2D::gravity, Physics2D::kDefaultGravity);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
