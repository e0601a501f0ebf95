/*
 * Checks single tweens from creation to their end: the values they write, their settings, and
 * which callbacks run when they finish, are killed or lose their target. A tween is held by the
 * manager in a reusable slot and reached through a small handle, so the tests also use handles
 * whose tween is gone. Time moves in simulated frames, 60 to a second, which lets them check the
 * very frame on which a tween ends. Tables of cases run inside one test, with the engine reset
 * before each row so that no tween carries over.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"

using namespace engine;

namespace {

// A target for the value tweens. Counting the writes proves that the tween was really running
// before its target is destroyed.
class Gauge : public Component {
public:
    float value = 0;
    int writes = 0;
};

// Degrees between two angles, the short way round.
float AngleGap(float a, float b) {
    // The remainder lies between -180 and 180, so angles on either side of zero count as close:
    // 359 and 1 give 2, not 358.
    return std::fabs(std::remainder(a - b, 360.0f));
}

class TweenTest : public enginetest::EngineTest {
protected:
    // The object has no parent, so the local position given here is its world position too.
    static Transform* Object(const char* name = "item", Vector3 position = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->localPosition = position;
        return go->transform();
    }
};

// ---- end values ---------------------------------------------------------------

TEST_F(TweenTest, EveryKindEndsExactlyOnItsTarget) {
    // The start function creates the tween and check looks at the result. The vector collects
    // values for the tweens that write to no transform.
    struct Case {
        const char* name;
        std::function<Tween(Transform*, std::vector<float>&)> start;
        std::function<void(Transform*, const std::vector<float>&)> check;
    };
    // These decimals have no exact binary form, so adding a scaled difference to the start could
    // miss them by a rounding error. The equality checks hold only if the last write is the end
    // value itself.
    const Vector3 end{0.7f, -3.3f, 1.1f};
    const Color tint{0.1f, 0.3f, 0.7f, 0.9f};
    const Case cases[] = {
        {"move", [&](Transform* t, auto&) { return DOMove(t, end, 0.5f); },
         [&](Transform* t, auto&) { EXPECT_EQ(t->position(), end); }},
        {"move x",
         [&](Transform* t, auto&) { return DOMoveX(t, 0.7f, 0.5f).SetEase(Ease::OutBack); },
         [&](Transform* t, auto&) {
             // The object starts at (1, 2, 3), so this also shows that tweening one axis leaves
             // the others alone.
             EXPECT_EQ(t->position(), (Vector3{0.7f, 2, 3}));
         }},
        {"move y",
         [&](Transform* t, auto&) { return DOMoveY(t, -3.3f, 0.5f).SetEase(Ease::InSine); },
         [&](Transform* t, auto&) {
             EXPECT_EQ(t->position(), (Vector3{1, -3.3f, 3}));
         }},
        {"local move",
         [&](Transform* t, auto&) { return DOLocalMove(t, end, 0.5f).SetEase(Ease::OutElastic); },
         [&](Transform* t, auto&) { EXPECT_EQ(t->localPosition, end); }},
        {"local move x",
         [&](Transform* t, auto&) { return DOLocalMoveX(t, 0.7f, 0.5f).SetEase(Ease::OutBounce); },
         [&](Transform* t, auto&) {
             EXPECT_EQ(t->localPosition, (Vector3{0.7f, 2, 3}));
         }},
        {"local move y",
         [&](Transform* t, auto&) { return DOLocalMoveY(t, -3.3f, 0.5f).SetEase(Ease::InOutBack); },
         [&](Transform* t, auto&) {
             EXPECT_EQ(t->localPosition, (Vector3{1, -3.3f, 3}));
         }},
        {"scale",
         [&](Transform* t, auto&) { return DOScale(t, 1.3f, 0.5f).SetEase(Ease::InOutCubic); },
         [&](Transform* t, auto&) {
             EXPECT_EQ(t->localScale, (Vector3{1.3f, 1.3f, 1.3f}));
         }},
        {"float value",
         [&](Transform*, std::vector<float>& out) {
             return DOVirtualFloat(0.1f, 0.7f, 0.5f, [&out](float v) { out.push_back(v); });
         },
         [&](Transform*, const std::vector<float>& out) {
             // Stops the check when nothing was written, because back() on an empty vector is
             // undefined.
             ASSERT_FALSE(out.empty());
             EXPECT_EQ(out.back(), 0.7f);
         }},
        {"vector value",
         [&](Transform* t, auto&) {
             return DOVirtualVector3({}, end, 0.5f, [t](Vector3 v) { t->localScale = v; });
         },
         [&](Transform* t, auto&) { EXPECT_EQ(t->localScale, end); }},
        {"colour value",
         [&](Transform*, std::vector<float>& out) {
             return DOVirtualColor(Color::white(), tint, 0.5f, [&out](Color c) {
                 // Each call replaces the contents, so only the last colour is left for the check.
                 out = {c.r, c.g, c.b, c.a};
             });
         },
         [&](Transform*, const std::vector<float>& out) {
             EXPECT_EQ(out, (std::vector<float>{tint.r, tint.g, tint.b, tint.a}));
         }},
        {"getter and setter",
         [&](Transform* t, auto&) {
             // The getter supplies the start value and the setter receives each new one. The
             // transform passed first is the target the tween is bound to.
             return DOValue(
                 t, [t] { return t->localPosition.z; }, [t](float z) { t->localPosition.z = z; },
                 -3.3f, 0.5f);
         },
         [&](Transform* t, auto&) {
             EXPECT_EQ(t->localPosition, (Vector3{1, 2, -3.3f}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Transform* t = Object("item", {1, 2, 3});
        std::vector<float> out;
        Tween tween = c.start(t, out);
        // 0.5 s is 30 frames: the tween must still be active after 29 and finished after the next.
        Step(29);
        EXPECT_TRUE(tween.IsActive());
        Step(1);
        EXPECT_FALSE(tween.IsActive());
        c.check(t, out);
    }
}

TEST_F(TweenTest, EveryEaseLandsExactlyOnTheEndValue) {
    // Walks the enum by number, which relies on its values running from 0 to OutElastic without
    // gaps.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        SCOPED_TRACE(e);
        float last = 0;
        DOVirtualFloat(0.1f, 0.7f, 0.4f, [&last](float v) {
            last = v;
        }).SetEase(static_cast<Ease>(e));
        // 0.4 s is 24 frames, so the tween is over before the local variable its callback writes
        // to goes out of scope.
        Step(30);
        EXPECT_EQ(last, 0.7f);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = -1;
    DOVirtualFloat(0, 1, 1, [&value](float v) { value = v; });
    // Half the time with OutQuad gives 1 - 0.5 * 0.5 = 0.75, well apart from the 0.5 of a linear
    // tween.
    Step(30);
    EXPECT_NEAR(value, EvaluateEase(Ease::OutQuad, 0.5f), 1e-4f);
}

TEST_F(TweenTest, OutBackOvershootsThenSettlesExactlyOnTarget) {
    Transform* t = Object();
    DOLocalMoveX(t, 10, 1).SetEase(Ease::OutBack);
    float highest = 0;
    // The peak lies somewhere inside the run, so the value is sampled after every single frame.
    for (int i = 0; i < 60; ++i) {
        Step(1);
        highest = std::max(highest, t->localPosition.x);
    }
    EXPECT_GT(highest, 10.5f);
    EXPECT_EQ(t->localPosition.x, 10);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessAskedForFullTurns) {
    struct Case {
        RotateMode mode;
        float endZ, halfwayZ;  // halfway as a local Euler angle in [0, 360)
    };
    // From 0 the short way to 270 is 90 degrees backwards, halfway at -45, which reads as 315. An
    // end of 360 is the same pose as 0, so Fast does not move at all, while FastBeyond360 makes
    // the full turn and passes 180.
    const Case cases[] = {
        {RotateMode::Fast, 270, 315},
        {RotateMode::Fast, 360, 0},
        {RotateMode::FastBeyond360, 360, 180},
        {RotateMode::FastBeyond360, -90, 315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.endZ);
        Engine::Reset();
        Transform* t = Object();
        DOLocalRotate(t, {0, 0, c.endZ}, 0.5f, c.mode).SetEase(Ease::Linear);
        Step(15);
        // Compared as a gap between angles, because an expected 360 may read back as 0 or just
        // under 360.
        EXPECT_NEAR(AngleGap(t->localEulerAngles().z, c.halfwayZ), 0, 0.5f);
        Step(15);
        EXPECT_NEAR(AngleGap(t->localEulerAngles().z, c.endZ), 0, 0.01f);
    }
}

// ---- settings -------------------------------------------------------------------

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    constexpr float kPast = 8 / 30.0f;  // eight frames into the second loop
    struct Case {
        LoopType type;
        int loops;
        float afterFirstLoop, intoSecondLoop, end;
    };
    // After exactly one loop Restart already shows the start of the next, 0, while Yoyo is at its
    // turning point, 1. Incremental begins each loop where the last one ended, so three loops of 0
    // to 1 end at 3.
    const Case cases[] = {
        {LoopType::Restart, 3, 0, kPast, 1},
        {LoopType::Yoyo, 2, 1, 1 - kPast, 0},
        {LoopType::Yoyo, 3, 1, 1 - kPast, 1},
        {LoopType::Incremental, 3, 1, 1 + kPast, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " x" << c.loops);
        Engine::Reset();
        float value = -1;
        int completions = 0;
        Tween t = DOVirtualFloat(0, 1, 0.5f, [&value](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&completions] { ++completions; });
        // By default the duration covers all the loops; with false it is that of a single loop.
        EXPECT_EQ(t.Duration(), 0.5f * c.loops);
        EXPECT_EQ(t.Duration(false), 0.5f);
        Step(30);
        EXPECT_NEAR(value, c.afterFirstLoop, 1e-4f);
        EXPECT_EQ(t.CompletedLoops(), 1);
        Step(8);
        EXPECT_NEAR(value, c.intoSecondLoop, 1e-3f);
        // 38 frames have been played, so this is the rest of the 30 frames per loop: 22 for two
        // loops, 52 for three.
        Step(30 * c.loops - 38);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
    float value = -1;
    Tween t = DOVirtualFloat(0, 1, 0.5f, [&value](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo);
    EXPECT_TRUE(std::isinf(t.Duration()));
    // 600 frames are 10 s, or 20 loops of 0.5 s.
    Step(600);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 20);
    Step(15);  // halfway into loop 21, which runs forwards
    // With no last loop to jump to, completing goes to the end of the current one. An odd loop
    // runs forwards, so that end is 1.
    t.Complete();
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, StartValueIsCapturedAfterTheDelaySoTweensChain) {
    Transform* t = Object();
    DOLocalMoveX(t, 5, 0.5f).SetEase(Ease::Linear);
    // Both tweens are created with x at 0, but this one reads its start after the delay, when the
    // first has reached 5. Halfway it is therefore at 7; a start of 0 would give 4.5.
    Tween second = DOLocalMoveX(t, 9, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(20);
    EXPECT_NEAR(t->localPosition.x, 5 * 20 / 30.0f, 1e-3f);
    Step(25);  // 0.75 s: halfway through the second tween, which starts at 5
    EXPECT_NEAR(t->localPosition.x, 7, 1e-3f);
    Step(15);
    EXPECT_EQ(t->localPosition.x, 9);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Transform* t = Object("item", {1, 1, 0});
    // The end is the start plus the given amount: x goes from 1 to 3, and below the scale goes
    // from 1 to 1.5.
    DOLocalMoveX(t, 2, 0.5f).SetRelative();
    DOScale(t, 0.5f, 0.5f).SetRelative();
    Step(30);
    EXPECT_EQ(t->localPosition.x, 3);
    EXPECT_EQ(t->localScale, (Vector3{1.5f, 1.5f, 1.5f}));
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPausedAndScaledOnesWait) {
    Transform* popup = Object("popup");
    Transform* board = Object("board");
    // SetUpdate(true) puts the tween on real time, which goes on while the time scale is 0.
    Tween shown = DOScale(popup, 2, 0.5f).SetUpdate(true);
    Tween waiting = DOScale(board, 2, 0.5f);
    Time::timeScale = 0;
    Step(30);
    EXPECT_EQ(popup->localScale, (Vector3{2, 2, 2}));
    EXPECT_FALSE(shown.IsActive());
    EXPECT_EQ(board->localScale, Vector3::one());
    // Waiting for game time is not a pause: the tween still counts as playing and later needs its
    // full 30 frames.
    EXPECT_TRUE(waiting.IsPlaying());
    Time::timeScale = 1;
    Step(30);
    EXPECT_EQ(board->localScale, (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, DelayedCallOnRealTime) {
    int calls = 0;
    Time::timeScale = 0;
    DODelayedCall(
        0.5f, [&calls] { ++calls; }, true);
    // This call runs on game time, which stands still here. Had it fired, its 100 would show up in
    // the count.
    DODelayedCall(0.5f, [&calls] { calls += 100; });
    Step(29);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PausedTweensHoldTheirValue) {
    Transform* t = Object();
    Tween tween = DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear);
    Step(15);
    tween.Pause();
    const float held = t->localPosition.x;
    // A paused tween is no longer playing but stays active and keeps its elapsed time, so the
    // remaining 15 frames finish the move after Play().
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Step(60);
    EXPECT_EQ(t->localPosition.x, held);
    tween.Play();
    Step(15);
    EXPECT_EQ(t->localPosition.x, 1);
}

// ---- ends -----------------------------------------------------------------------

TEST_F(TweenTest, OnCompleteRunsExactlyOnceHoweverTheTweenEnds) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> act;
        int completions, kills;
    };
    // OnKill marks the end of the tween however that comes about, so it also runs after a normal
    // completion. Only a plain kill skips OnComplete, and repeated calls add nothing.
    const Case cases[] = {
        {"plays out", [](Tween&) { Step(60); }, 1, 1},
        {"completed early",
         [](Tween& t) {
             Step(5);
             t.Complete();
             t.Complete();
             Step(60);
         },
         1, 1},
        {"killed with completion",
         [](Tween& t) {
             t.Kill(true);
             t.Kill(true);
         },
         1, 1},
        {"completed from its own update",
         [](Tween& t) {
             // The callback keeps its own copy of the handle and does not depend on the reference
             // passed in. It has to be mutable because a captured copy is const otherwise.
             Tween self = t;
             t.OnUpdate([self]() mutable { self.Complete(); });
             Step(3);
         },
         1, 1},
        {"killed",
         [](Tween& t) {
             Step(5);
             t.Kill();
             Step(60);
         },
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Transform* item = Object();
        int completions = 0, kills = 0;
        Tween t = DOLocalMoveX(item, 4, 0.5f)
                      .OnComplete([&completions] { ++completions; })
                      .OnKill([&kills] { ++kills; });
        c.act(t);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, c.kills);
        EXPECT_FALSE(t.IsActive());
        // Completion in any form leaves the object on the end value. A plain kill leaves it
        // wherever it was, so that row is not checked.
        if (c.completions == 1) {
            EXPECT_EQ(item->localPosition.x, 4);
        }
    }
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    Transform* t = Object();
    int completions = 0, kills = 0;
    Tween move =
        DOLocalMoveX(t, 4, 1).OnComplete([&completions] { ++completions; }).OnKill([&kills] {
            ++kills;
        });
    Gauge* gauge = Object("gauge")->gameObject()->AddComponent<Gauge>();
    // Getter and setter hold a bare pointer to the gauge. Naming it as the target ties the tween
    // to its life, so they are not called once it is gone.
    Tween value = DOValue(
        gauge, [gauge] { return gauge->value; },
        [gauge](float v) {
            gauge->value = v;
            ++gauge->writes;
        },
        1, 1);
    value.OnComplete([&completions] { ++completions; });
    Step(10);
    EXPECT_GT(gauge->writes, 0);
    EXPECT_TRUE(IsTweening(t));
    Destroy(t->gameObject());
    // The gauge's game object stays alive, which shows that a tween bound to a component ends with
    // that component.
    Destroy(gauge);  // the component alone
    // Two seconds is well past the one-second durations, so a surviving tween would have completed
    // and called back by now.
    Step(120);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(TweenTest, KillTweensOfStopsEveryTweenOfThatTarget) {
    Transform* a = Object("a");
    Transform* b = Object("b");
    int kills = 0;
    DOLocalMoveX(a, 4, 1).OnKill([&kills] { ++kills; });
    DOScale(a, 2, 1);
    Sequence seq = Sequence::Create();
    seq.Append(DOLocalMoveY(a, 3, 0.5f)).Join(DOLocalMoveY(b, 3, 0.5f));
    Tween other = DOLocalMoveX(b, 4, 1);
    Step(10);
    const Vector3 held = a->localPosition;
    // The three are the move, the scale and the item inside the sequence. Only the first has an
    // OnKill, hence one call.
    EXPECT_EQ(KillTweensOf(a), 3);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(IsTweening(a));
    EXPECT_TRUE(other.IsActive());
    // The sequence lost one item but still moves b, which ends at (4, 3, 0) together with the
    // separate tween.
    EXPECT_TRUE(seq.IsActive());
    Step(60);
    EXPECT_EQ(a->localPosition, held);
    EXPECT_EQ(b->localPosition, (Vector3{4, 3, 0}));

    // With completion every tween jumps to its end first.
    DOLocalMoveX(a, 7, 1);
    EXPECT_EQ(KillTweensOf(a, true), 1);
    EXPECT_EQ(a->localPosition.x, 7);
    // Asking for a null target matches nothing and is no error.
    EXPECT_EQ(KillTweensOf(nullptr), 0);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenEndsAndItsSlotIsReused) {
    float first = 0;
    Tween old = DOVirtualFloat(0, 1, 0.1f, [&first](float v) { first = v; });
    Step(10);
    EXPECT_FALSE(old.IsActive());
    // The first tween lasted 6 frames, so its slot is free by now. An unchanged count after the
    // next creation shows that the slot was taken again.
    const std::size_t slots = TweenManager::Get().slotCount();
    float second = 0;
    Tween fresh = DOVirtualFloat(0, 1, 1, [&second](float v) { second = v; });
    EXPECT_EQ(TweenManager::Get().slotCount(), slots);  // the old slot serves again
    old.Kill();
    old.Pause();
    // Settings made through the old handle must not reach the new tween in the same slot. If they
    // did, this callback or the three loops would show up in the checks below. Chaining on a dead
    // handle still works and does nothing.
    old.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL() << "stale handle"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(fresh.IsPlaying());
    Step(60);
    EXPECT_EQ(second, 1);
    // An empty handle answers questions without a tween behind it: it is not active and its
    // duration is 0.
    EXPECT_EQ(Tween{}.IsActive(), false);
    EXPECT_EQ(Tween{}.Duration(), 0);
}

TEST_F(TweenTest, StorageIsReusedInASteadyFlowOfTweens) {
    Transform* t = Object();
    std::size_t warm = 0;
    for (int frame = 0; frame < 120; ++frame) {
        for (int i = 0; i < 20; ++i)
            DOLocalMoveX(t, float(i), 0.1f);
        Step(1);
        // By frame 20 the earliest tweens, 6 frames long, have long ended and freed their slots,
        // so the storage must stop growing from here on.
        if (frame == 20) warm = TweenManager::Get().slotCount();
    }
    EXPECT_EQ(TweenManager::Get().slotCount(), warm);
    // With 20 new tweens a frame living 6 frames, about 120 to 140 are alive at once. The limit of
    // nine frames' worth, 180, leaves some room.
    EXPECT_LE(warm, 20u * 9);
}

TEST_F(TweenTest, ATweenStartedInACallbackGetsItsFirstUpdateNextFrame) {
    Transform* t = Object();
    Tween next;
    // The handle is assigned to a variable outside the callback so that the test can follow the
    // new tween.
    DOLocalMoveX(t, 2, 0.5f).OnComplete([&] { next = DOLocalMoveY(t, 2, 0.5f); });
    Step(30);
    // y is still 0 on the frame that started the second tween. Its first update comes one frame
    // later, so it ends after exactly 30 further frames.
    EXPECT_EQ(t->localPosition, (Vector3{2, 0, 0}));
    EXPECT_TRUE(next.IsActive());
    Step(1);
    EXPECT_GT(t->localPosition.y, 0);
    Step(29);
    EXPECT_EQ(t->localPosition, (Vector3{2, 2, 0}));
}

TEST_F(TweenTest, ATransformTweenKeepsItsTransformAsTarget) {
    Transform* t = Object("item");
    Transform* other = Object("other");
    // A transform tween cannot be bound to something else. The request is logged and dropped, and
    // the tween goes on moving its own transform.
    Tween move = DOLocalMoveX(t, 2, 0.5f).SetTarget(other->gameObject());
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(Log::Contains("stays bound"));
    EXPECT_TRUE(IsTweening(t));
    EXPECT_FALSE(IsTweening(other->gameObject()));
    Step(30);
    EXPECT_EQ(t->localPosition.x, 2);
    EXPECT_EQ(other->localPosition.x, 0);
}

TEST_F(TweenTest, MissingTargetsLogAndGiveNoTween) {
    // Without a target, or without a function to receive the values, the result is an inactive
    // handle and one logged error, three in all.
    EXPECT_FALSE(DOMove(nullptr, {}, 1).IsActive());
    EXPECT_FALSE(DOValue(
                     nullptr, std::function<float()>{}, [](float) {}, 1, 1)
                     .IsActive());
    EXPECT_FALSE(DOVirtualFloat(0, 1, 1, nullptr).IsActive());
    EXPECT_EQ(Log::Count(LogLevel::Error), 3u);
    EXPECT_TRUE(Log::Contains("DOMove"));
}

TEST_F(TweenTest, ResetEndsEveryTweenWithoutCallbacks) {
    Transform* t = Object();
    int calls = 0;
    Tween a = DOLocalMoveX(t, 1, 1).OnComplete([&calls] { ++calls; }).OnKill([&calls] { ++calls; });
    Tween b = DOVirtualFloat(0, 1, 1, [](float) {}).OnKill([&calls] { ++calls; });
    Step(5);
    // Resetting drops the tweens without OnComplete or OnKill. The frames stepped afterwards show
    // that nothing was merely put off.
    Engine::Reset();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
    Step(120);
    EXPECT_EQ(calls, 0);
}

}  // namespace
