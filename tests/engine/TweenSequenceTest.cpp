/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them as a
 * single tween. Items are added first, which fixes the duration, and after that the sequence
 * drives them; once it has started, further additions are refused. The tests step simulated
 * frames, 60 to a second, and compare positions and the order of callbacks with the timeline
 * worked out by hand. The later tests cover targets that die, early completion, paused game time
 * and items that cannot be added.
 */
#include <string>
#include <vector>

#include "EngineTestSupport.h"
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

class TweenSequenceTest : public enginetest::EngineTest {
protected:
    static Transform* Object(const char* name = "item") {
        return GameObject::Create(name)->transform();
    }
    // Linear easing keeps the values between start and end easy to work out. Without it the
    // default ease would bend them.
    static Tween MoveX(Transform* t, float x, float seconds) {
        return DOLocalMoveX(t, x, seconds).SetEase(Ease::Linear);
    }
};

using Strings = std::vector<std::string>;

TEST_F(TweenSequenceTest, AppendPlaysItemsOneAfterAnotherAndJoinAlongside) {
    Transform* t = Object();
    float joined = 0;
    int completions = 0;
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(t, 1, 0.5f))
        .Join(DOVirtualFloat(0, 1, 0.25f, [&joined](float v) { joined = v; }))
        .Append(MoveX(t, 3, 0.5f))
        .OnComplete([&completions] { ++completions; });
    // The joined tween starts together with the first move and is shorter, so it adds nothing: 0.5
    // + 0.5 = 1.0.
    EXPECT_EQ(seq.Duration(), 1.0f);

    Step(15);  // 0.25 s
    EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-4f);
    EXPECT_EQ(joined, 1);
    Step(15);  // 0.5 s: the first move is done, the second starts from its end
    EXPECT_NEAR(t->localPosition.x, 1, 1e-4f);
    // At 0.75 s the second move is halfway from 1 to 3. Had it taken its start when it was
    // created, with x still 0, the value would be 1.5.
    Step(15);
    EXPECT_NEAR(t->localPosition.x, 2, 1e-4f);
    Step(14);
    EXPECT_TRUE(seq.IsActive());
    Step(1);
    EXPECT_EQ(t->localPosition.x, 3);
    EXPECT_FALSE(seq.IsActive());
    Step(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, IntervalsInsertsAndCallbacksLandWhereTheyWereAsked) {
    Strings calls;
    // The returned callback keeps the bare pointer, which is enough because the names passed in
    // are string literals and live for the whole program.
    auto note = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    Sequence seq = Sequence::Create();
    seq.AppendCallback(note("start"))
        .AppendInterval(0.5f)                    // 0.25 .. 0.75 once the prepend lands
        .AppendCallback(note("after interval"))  // 0.75
        .Insert(0.25f, DOInterval(0.25f).OnComplete(note("inserted")))  // 0.5 .. 0.75
        .InsertCallback(1.0f, note("late"))                             // 1.25
        .PrependInterval(0.25f);
    // The late callback at 1.0 lies beyond the other items and so sets the length, and the
    // prepended 0.25 moves it to 1.25. Multiples of 0.25 are exact in a float, so equality is fine
    // here.
    EXPECT_EQ(seq.Duration(), 1.25f);

    Step(14);  // 0.23 s
    EXPECT_TRUE(calls.empty());
    Step(1);  // 0.25 s
    EXPECT_EQ(calls, (Strings{"start"}));
    Step(29);  // 0.73 s
    EXPECT_EQ(calls, (Strings{"start"}));
    Step(1);  // 0.75 s: both end now and fire in the order they start on the timeline
    EXPECT_EQ(calls, (Strings{"start", "inserted", "after interval"}));
    Step(15);  // 1.0 s
    EXPECT_EQ(calls.size(), 3u);
    Step(15);  // 1.25 s
    EXPECT_EQ(calls, (Strings{"start", "inserted", "after interval", "late"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, PrependPushesTheRestLater) {
    Transform* t = Object();
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(t, 2, 0.5f)).Prepend(DOLocalMoveY(t, 1, 0.25f));
    EXPECT_EQ(seq.Duration(), 0.75f);
    // The prepended move takes 0 to 0.25 s and pushes the other one to 0.25 to 0.75 s, so x has
    // only just reached its start here.
    Step(15);
    EXPECT_EQ(t->localPosition.y, 1);
    EXPECT_NEAR(t->localPosition.x, 0, 1e-4f);
    Step(15);
    EXPECT_NEAR(t->localPosition.x, 1, 1e-4f);
}

TEST_F(TweenSequenceTest, LoopsReplayTheTimelineAndFireCallbacksOnForwardPasses) {
    struct Case {
        LoopType type;
        int loops;
        int callbacks;
        float end;
    };
    // A yoyo plays its even passes backwards, where callbacks stay silent. Two loops therefore
    // fire once and end at 0; three loops fire on passes one and three and end at 1.
    const Case cases[] = {
        {LoopType::Restart, 3, 3, 1},
        {LoopType::Yoyo, 2, 1, 0},
        {LoopType::Yoyo, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " x" << c.loops);
        // The rows share one test, so the engine is emptied before each of them.
        Engine::Reset();
        Transform* t = Object();
        int callbacks = 0, completions = 0;
        Sequence seq = Sequence::Create();
        seq.Append(MoveX(t, 1, 0.5f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .SetLoops(c.loops, c.type)
            .OnComplete([&completions] { ++completions; });
        EXPECT_EQ(seq.Duration(), 0.5f * c.loops);
        // Forwards or backwards, the middle of the second loop is 0.5, so one check fits all the
        // rows.
        Step(45);  // halfway into the second loop
        EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-3f);
        Step(30 * c.loops - 45);
        EXPECT_EQ(t->localPosition.x, c.end);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(TweenSequenceTest, RestartLoopsRewindEveryItem) {
    Transform* t = Object();
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(t, 1, 0.25f)).Append(MoveX(t, 3, 0.25f)).SetLoops(2);
    // On the boundary the sequence already shows the start of the next loop. Both items have to be
    // rewound for that, or x would stay at 3 or 1 instead of 0.
    Step(30);  // exactly at the loop boundary
    EXPECT_NEAR(t->localPosition.x, 0, 1e-3f);
    Step(15);
    EXPECT_NEAR(t->localPosition.x, 1, 1e-3f);
    Step(15);
    EXPECT_EQ(t->localPosition.x, 3);
}

TEST_F(TweenSequenceTest, NestedSequencesDelaysAndTheOverallEase) {
    Transform* t = Object();
    Sequence inner = Sequence::Create();
    inner.Append(MoveX(t, 2, 0.5f));
    Sequence outer = Sequence::Create();
    // The ease bends the position on the whole timeline before the items see it. The delay lies
    // outside the timeline and is not part of Duration().
    outer.AppendInterval(0.25f).Append(inner).SetDelay(0.25f).SetEase(Ease::InQuad);
    EXPECT_EQ(outer.Duration(), 0.75f);
    Step(15);  // still in the delay
    EXPECT_EQ(t->localPosition.x, 0);
    // Of the 45 frames so far 15 were delay. The eased position is 0.333 s, which is 0.083 s into
    // the inner move, a sixth of its way, so x is about 0.333.
    Step(30);  // 0.5 s into the 0.75 s timeline: 2/3 of it, eased to 4/9
    const float position = 0.75f * 4 / 9;  // seconds on the timeline
    EXPECT_NEAR(t->localPosition.x, 2 * (position - 0.25f) / 0.5f, 1e-3f);
    Step(15);
    EXPECT_EQ(t->localPosition.x, 2);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, AnItemWhoseTargetDiesIsDroppedAndTheSequenceGoesOn) {
    Transform* doomed = Object("doomed");
    Transform* kept = Object("kept");
    int completions = 0;
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(doomed, 5, 0.5f)).Join(MoveX(kept, 5, 0.5f)).OnComplete([&completions] {
        ++completions;
    });
    Step(10);
    // Only the item bound to this object goes. The joined move keeps its place on the timeline,
    // and the sequence still completes.
    Destroy(doomed->gameObject());
    Step(30);
    EXPECT_EQ(kept->localPosition.x, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, ASequenceBoundToATargetDiesSilentlyWithIt) {
    Transform* panel = Object("panel");
    Transform* other = Object("other");
    int calls = 0;
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(other, 5, 0.5f))
        .AppendCallback([&calls] { ++calls; })
        .SetTarget(panel->gameObject())
        .OnComplete([&calls] { ++calls; })
        .OnKill([&calls] { ++calls; });
    Step(10);
    // The sequence dies with its own target although the object it moves is still alive. Neither
    // OnComplete nor OnKill runs, and the item is released as well, leaving no active tween.
    Destroy(panel->gameObject());
    Step(60);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_LT(other->localPosition.x, 5);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(TweenSequenceTest, CompletingJumpsToTheEndFiringWhatWasLeftOnce) {
    Transform* t = Object();
    Strings calls;
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(t, 1, 0.5f).OnComplete([&calls] { calls.push_back("first"); }))
        .AppendCallback([&calls] { calls.push_back("callback"); })
        .Append(MoveX(t, 2, 0.5f).OnComplete([&calls] { calls.push_back("second"); }))
        .OnComplete([&calls] { calls.push_back("sequence"); });
    Step(40);
    EXPECT_EQ(calls, (Strings{"first", "callback"}));
    // Completing works at once, without a frame. It fires only what lies ahead, in timeline order,
    // and the sequence's own callback comes last.
    seq.Complete();
    EXPECT_EQ(t->localPosition.x, 2);
    EXPECT_EQ(calls, (Strings{"first", "callback", "second", "sequence"}));
    Step(60);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TweenSequenceTest, ARealTimeSequencePlaysAtTimeScaleZero) {
    Transform* popup = Object("popup");
    popup->localScale = Vector3::zero();
    Sequence seq = Sequence::Create();
    // The setting on the sequence decides the clock for its items, which do not ask for real time
    // themselves.
    seq.Append(DOScale(popup, 1.2f, 0.25f)).Append(DOScale(popup, 1, 0.25f)).SetUpdate(true);
    Time::timeScale = 0;
    Step(30);
    EXPECT_EQ(popup->localScale, Vector3::one());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, TweensThatCannotJoinAreRefusedWithAWarning) {
    Transform* t = Object();
    Tween running = MoveX(t, 1, 1);
    // One frame makes the first tween a running one. The tween created after this step has not
    // played yet and can still be taken into a sequence.
    Step(1);
    Tween fresh = DOLocalMoveY(t, 1, 0.5f);
    Sequence seq = Sequence::Create();
    seq.Append(running);  // already playing on its own
    seq.Append(fresh);
    seq.Append(fresh);  // already in this sequence
    seq.Append(seq);    // itself
    Sequence other = Sequence::Create();
    other.Append(fresh);  // already in another sequence
    seq.Append(Tween{});  // none
    // One warning for each refused call: running, the repeated fresh, the sequence itself, fresh
    // in the other sequence, and the empty handle. Refused items add no duration, so 0.5 s is that
    // of fresh alone.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 5u);
    EXPECT_EQ(seq.Duration(), 0.5f);
    EXPECT_EQ(other.Duration(), 0.0f);
    EXPECT_TRUE(running.IsPlaying());

    Step(1);
    // Emptying the log makes the next count cover only the addition made after the start.
    Log::Clear();
    seq.AppendInterval(1);  // the sequence has started
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
    EXPECT_EQ(seq.Duration(), 0.5f);
    fresh.Pause();  // items play with their sequence
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenSequenceTest, EndlessItemsPlayOnceInsideASequence) {
    Transform* t = Object();
    Sequence seq = Sequence::Create();
    // An endless item would leave the sequence without a duration, so it is cut to a single
    // forward pass of 0.5 s and a message is logged.
    seq.Append(MoveX(t, 1, 0.5f).SetLoops(-1, LoopType::Yoyo));
    EXPECT_EQ(seq.Duration(), 0.5f);
    EXPECT_TRUE(Log::Contains("endless"));
    Step(30);
    EXPECT_EQ(t->localPosition.x, 1);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
