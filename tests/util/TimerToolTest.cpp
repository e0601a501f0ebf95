/*
 * Plays timers against a simulated clock and checks in which frame each callback runs. Step(n)
 * advances n frames of a sixtieth of a second, so a duration of 1 s is due after 60 steps; some
 * tests step the engine with other frame times. Timers are held through Ref, which tests false
 * once the timer is gone, so the end of a timer can be seen without keeping it alive. Ended timers
 * disappear at the end of a frame, which is why a Step often stands between Stop or Close and the
 * check.
 */
#include "util/TimerTool.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Time;

class TimerToolTest : public testsupport::EngineFixture {
protected:
    // Each call is recorded as its letter and the frame it ran in, e.g. "f60".
    TimerTool::callback Mark(char what) {
        // The frame is read when the callback runs, not when it is made.
        return [this, what] { calls.push_back(what + std::to_string(Time::frameCount)); };
    }
    std::vector<std::string> calls;
};

TEST_F(TimerToolTest, OpenOnceFiresOnTheFirstFrameWithTheFullDurationThenReadsEmpty) {
    int fired = 0;
    bool heldDuringCall = false;
    // Declared before it is opened, so the callback can capture it by reference and look at the
    // timer that is calling it.
    Ref<TimerTool> timer;
    timer = TimerTool::OpenOnce(3, [&] {
        ++fired;
        heldDuringCall = static_cast<bool>(timer);
    });
    // 179 frames are 2.983 s, one frame short of the 3 s.
    Step(179);
    EXPECT_EQ(fired, 0);
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->IsOpen());
    EXPECT_NEAR(timer->CurrentTime(), 179.0f / 60, 1e-4f);
    EXPECT_NEAR(timer->TimeRemainder(), 3 - 179.0f / 60, 1e-4f);

    Step();
    EXPECT_EQ(fired, 1);
    // The timer still exists while its callback runs and is gone by the end of that step.
    EXPECT_TRUE(heldDuringCall);
    EXPECT_FALSE(timer);
    Step(300);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerToolTest, FiresOnTheFirstFrameAtWhichTheDurationHasPassed) {
    // `frame` is the duration divided by the frame time: 1.3 s at 30 fps gives 39. Summed frame
    // times are rarely exact, so a timer that compared them too strictly would fire one frame
    // late.
    struct Case {
        float seconds;
        float frameTime;
        int frame;  // first frame at which that much game time has passed
    } cases[] = {
        {0.5f, kFrame, 30},
        {1, kFrame, 60},
        {1.2f, kFrame, 72},
        {3, kFrame, 180},
        {60, kFrame, 3600},
        // The energy cooldown: half an hour of frames must not drift.
        {1800, kFrame, 108000},
        // A 50 fps frame is stored a little short of 0.02 s.
        {0.5f, 1.0f / 50, 25},
        {3, 1.0f / 50, 150},
        {1.3f, 1.0f / 30, 39},
        // A duration of 0 or less fires on the first tick.
        {0, kFrame, 1},
        {-2, kFrame, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << 1 / c.frameTime << " fps");
        // Sets the frame count back, so that each row counts from 0.
        engine::Engine::Reset();
        int firedAt = -1;
        Ref<TimerTool> timer = TimerTool::OpenOnce(c.seconds, [&] { firedAt = Time::frameCount; });
        // Ends as soon as the timer is gone. The five spare frames let a late timer show its real
        // frame, and the limit keeps a timer that never fires from looping for good.
        while (timer && Time::frameCount < c.frame + 5)
            engine::Engine::Get().Step(c.frameTime);
        EXPECT_EQ(firedAt, c.frame);
    }
}

TEST_F(TimerToolTest, TimersLiveOnTheirOwnObjectsUnderTimerRoot) {
    // Empty callbacks are accepted; no frame is played here, so nothing fires.
    Ref<TimerTool> a = TimerTool::OpenOnce(1, {});
    Ref<TimerTool> b = TimerTool::OpenLoop(1, 2, {}, {});
    GameObject* root = GameObject::Find("TimerRoot");
    ASSERT_NE(root, nullptr);
    // Two children of one root: the second timer reused the root that the first one made.
    EXPECT_EQ(root->transform()->childCount(), 2);
    for (TimerTool* t : {a.get(), b.get()}) {
        EXPECT_EQ(t->gameObject()->name, "timer");
        EXPECT_EQ(t->transform()->parent(), root->transform());
    }
    // Both objects are called "timer", so the name does not tell them apart; the objects
    // themselves must differ.
    EXPECT_NE(a->gameObject(), b->gameObject());
    EXPECT_FALSE(a->IsLoop());
    EXPECT_TRUE(b->IsLoop());
    EXPECT_EQ(b->LoopCount(), 2);
    EXPECT_FALSE(a->IsPause());
}

TEST_F(TimerToolTest, RepeatingTimersRunTheirCountThenTheFinishCallback) {
    // 600 frames are ten runs of 1 s. Counts of 1, 0 and -5 all give a single run, and among these
    // rows only -1 repeats without end. The finish callback comes in the same frame as the last
    // run, right after it.
    struct Case {
        int loopCount;
        std::vector<std::string> expected;  // over 600 frames
        bool openAfter;
    } cases[] = {
        {3, {"f60", "f120", "f180", "g180"}, false},
        {1, {"f60", "g60"}, false},
        {0, {"f60", "g60"}, false},
        {-5, {"f60", "g60"}, false},
        {-1, {"f60", "f120", "f180", "f240", "f300", "f360", "f420", "f480", "f540", "f600"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loopCount);
        // Both the clock and the recorded calls start afresh for each count.
        engine::Engine::Reset();
        calls.clear();
        Ref<TimerTool> timer = TimerTool::OpenLoop(1, c.loopCount, Mark('f'), Mark('g'));
        Step(600);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(static_cast<bool>(timer), c.openAfter);
    }
}

TEST_F(TimerToolTest, EndlessTimerRunsUntilStoppedAndNeverFinishes) {
    Ref<TimerTool> timer = TimerTool::OpenLoop(1, -1, Mark('f'), Mark('g'));
    Step(150);
    EXPECT_EQ(calls, (std::vector<std::string>{"f60", "f120"}));
    ASSERT_TRUE(timer);
    timer->Stop();
    // Stop does not remove the timer at once; it is gone after the frame has ended.
    Step();
    EXPECT_FALSE(timer);
    Step(300);
    // Still the two calls from before: a Stop from outside a callback does not run the finish
    // callback.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimerToolTest, OvershootIsDroppedAndShowsAsNegativeRemainder) {
    std::vector<int> frames;
    float remainder = 0;
    Ref<TimerTool> timer;
    timer = TimerTool::OpenLoop(1, -1,
                                [&] {
                                    frames.push_back(Time::frameCount);
                                    // Read inside the callback, before the time restarts: 1 - 1.4
                                    // = -0.4.
                                    remainder = timer->TimeRemainder();
                                },
                                {});
    // If the extra 0.4 s were kept, the third frame would stand at 1.1 and fire, giving frames 2
    // and 3.
    for (int i = 0; i < 4; ++i)
        engine::Engine::Get().Step(0.7f);
    // 0.7, 1.4 (fires, restarts from 0), 0.7, 1.4 (fires).
    EXPECT_EQ(frames, (std::vector<int>{2, 4}));
    EXPECT_NEAR(remainder, -0.4f, 1e-5f);
}

TEST_F(TimerToolTest, TimeScaleZeroHoldsEveryTimer) {
    int fired = 0;
    Ref<TimerTool> timer = TimerTool::OpenOnce(3, [&] { ++fired; });
    Ref<TimerTool> loop = TimerTool::OpenLoop(0.5f, -1, [&] { ++fired; }, {});
    Time::timeScale = 0;
    Step(1000);
    EXPECT_EQ(fired, 0);
    // Exactly 0, since no time at all was added in 1000 frames.
    EXPECT_EQ(timer->CurrentTime(), 0);
    EXPECT_EQ(loop->CurrentTime(), 0);
    // The loop shares `fired` and would add to it after 30 frames, so it has to go before time
    // runs again.
    loop->Stop();
    Time::timeScale = 1;
    // The frames held at scale 0 count for nothing: the full 180 are still needed.
    Step(179);
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerToolTest, PausedTimerStandsStillWhileOthersRun) {
    int pausedFired = 0, otherFired = 0;
    Ref<TimerTool> paused = TimerTool::OpenOnce(1, [&] { ++pausedFired; });
    Ref<TimerTool> other = TimerTool::OpenOnce(1, [&] { ++otherFired; });
    Step(30);
    paused->Pause();
    // Pausing twice is the same as pausing once; it does not toggle.
    paused->Pause();
    EXPECT_TRUE(paused->IsPause());
    Step(100);
    EXPECT_EQ(otherFired, 1);
    EXPECT_EQ(pausedFired, 0);
    // The 30 frames before the pause are kept, and the 100 during it are not added.
    EXPECT_NEAR(paused->CurrentTime(), 0.5f, 1e-4f);

    paused->Continue();
    EXPECT_FALSE(paused->IsPause());
    // 30 + 29 = 59 counted frames, so the callback is due on the next one.
    Step(29);
    EXPECT_EQ(pausedFired, 0);
    Step();
    EXPECT_EQ(pausedFired, 1);
}

TEST_F(TimerToolTest, RestartTimeDelaysTheCallbackByAFullRun) {
    int fired = 0;
    Ref<TimerTool> timer = TimerTool::OpenOnce(3, [&] { ++fired; });
    Step(120);
    // One second was left. Now the whole 3 s run again, so 180 more frames are needed instead of
    // 60.
    timer->RestartTime();
    EXPECT_EQ(timer->CurrentTime(), 0);
    Step(179);
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerToolTest, RestartTimeWithADurationReplacesIt) {
    int fired = 0;
    Ref<TimerTool> timer = TimerTool::OpenOnce(3, [&] { ++fired; });
    Step(150);
    // 2.5 s are already counted, more than the new 1 s. The time must go back to 0 too, or the
    // timer would fire on the next frame.
    timer->RestartTime(1);
    EXPECT_EQ(timer->MaxTime(), 1);
    Step(59);
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerToolTest, OneShotThatClosesItselfInItsCallbackEndsOnce) {
    int fired = 0;
    Ref<TimerTool> timer;
    timer = TimerTool::OpenOnce(0.5f, [&] {
        ++fired;
        // The timer is ended twice from inside, and a one-shot ends by itself after its callback
        // as well. Together these must come to one end, with no second call and no error.
        timer->Close();
        timer->Stop();
    });
    Step(30);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer);
    Step(120);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TimerToolTest, CountedLoopStoppedByItsCallbackStillReportsItsEnd) {
    // Closing keeps the finish callback, and the loop reads the count again after
    // each callback.
    Ref<TimerTool> timer;
    timer = TimerTool::OpenLoop(
        1, 3,
        [&] {
            calls.push_back("f" + std::to_string(Time::frameCount));
            // Clears the loop count during the first of three runs. The loop then sees no runs
            // left, so "g" follows in frame 60 and frames 120 and 180 bring nothing.
            timer->Stop();
        },
        Mark('g'));
    Step(300);
    EXPECT_EQ(calls, (std::vector<std::string>{"f60", "g60"}));
    EXPECT_FALSE(timer);
}

TEST_F(TimerToolTest, CloseClearsTheTimerAndItsObjectGoesAtTheEndOfTheFrame) {
    int fired = 0;
    Ref<TimerTool> timer = TimerTool::OpenLoop(
        2, 3, [&] { ++fired; }, [&] { ++fired; });
    Step(30);
    // Paused first, to show that Close resets the pause as well.
    timer->Pause();
    timer->Close();
    // Until the frame ends the reference is still good, and the timer reads as empty.
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->IsOpen());
    EXPECT_FALSE(timer->IsPause());
    EXPECT_EQ(timer->MaxTime(), 0);
    EXPECT_EQ(timer->CurrentTime(), 0);
    EXPECT_EQ(timer->LoopCount(), 0);
    Step();
    EXPECT_FALSE(timer);
    Step(300);
    // Neither callback runs, at the Close or later.
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerToolTest, TimerOpenedDuringATickFirstCountsOnTheNextFrame) {
    int innerFrame = -1;
    // Both durations are 0. The outer timer fires in frame 1 and opens the inner one, which must
    // not be ticked in that same frame and so fires in frame 2.
    TimerTool::OpenOnce(0, [&] { TimerTool::OpenOnce(0, [&] { innerFrame = Time::frameCount; }); });
    Step();
    EXPECT_EQ(innerFrame, -1);
    Step();
    EXPECT_EQ(innerFrame, 2);
}

TEST_F(TimerToolTest, StatusOpenLeavesTheTimerItIsCalledOnUnchanged) {
    Ref<TimerTool> host = TimerTool::OpenOnce(2, Mark('h'));
    Step(30);
    // The two calls open new timers instead of changing the host, so the root then has three
    // children.
    host->StatusOpenOnce(1, Mark('o'));
    host->StatusOpenLoop(0.5f, 2, Mark('l'), Mark('e'));
    EXPECT_EQ(host->MaxTime(), 2);
    EXPECT_NEAR(host->CurrentTime(), 0.5f, 1e-4f);
    EXPECT_FALSE(host->IsLoop());
    EXPECT_EQ(GameObject::Find("TimerRoot")->transform()->childCount(), 3);
    // Opened in frame 30: the 1 s timer is due in frame 90, the half-second loop in 60 and 90, and
    // its finish callback in 90 as well. The host, at 2 s, waits until 120.
    Step(60);
    // Timers of one frame run in no promised order.
    EXPECT_THAT(calls, ::testing::UnorderedElementsAre("l60", "o90", "l90", "e90"));
    Step(30);
    EXPECT_EQ(calls.back(), "h120");
}

TEST_F(TimerToolTest, TimerInitReArmsInPlaceAndKeepsTheTimeCounted) {
    Ref<TimerTool> timer = TimerTool::OpenOnce(3, Mark('a'));
    Step(60);
    // One of the new 2 s has already passed, so the first run ends in frame 120. The second is a
    // full one and ends in 240. The old callback 'a' is replaced and never runs.
    timer->TimerInit(2, true, 2, Mark('f'), Mark('g'));
    EXPECT_TRUE(timer->IsOpen());
    EXPECT_TRUE(timer->IsLoop());
    EXPECT_EQ(timer->LoopCount(), 2);
    EXPECT_EQ(timer->MaxTime(), 2);
    EXPECT_NEAR(timer->CurrentTime(), 1, 1e-4f);
    Step(300);
    EXPECT_EQ(calls, (std::vector<std::string>{"f120", "f240", "g240"}));
}

TEST_F(TimerToolTest, TimerOfAnUnloadedSceneNeverFires) {
    engine::SceneManager::RegisterScene("TimerSceneA", [] { GameObject::Create("a"); });
    engine::SceneManager::RegisterScene("TimerSceneB", [] { GameObject::Create("b"); });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("TimerSceneA"));
    int fired = 0;
    Ref<TimerTool> timer = TimerTool::OpenOnce(0.5f, [&] { ++fired; });
    Ref<GameObject> oldRoot = GameObject::Find("TimerRoot");
    ASSERT_TRUE(oldRoot);

    auto op = engine::SceneManager::LoadScene("TimerSceneB");
    ASSERT_TRUE(op);
    // Loading may take several frames. At most 20 are played, fewer than the 30 the timer needs,
    // so it cannot have come due before its scene is left.
    for (int i = 0; i < 20 && !op->isDone; ++i)
        Step();
    ASSERT_TRUE(op->isDone);
    EXPECT_FALSE(timer);
    EXPECT_FALSE(oldRoot);
    // Far beyond the half second, to show that the timer went with its scene.
    Step(120);
    EXPECT_EQ(fired, 0);

    // The next timer brings a new root into the new scene.
    Ref<TimerTool> next = TimerTool::OpenOnce(0.5f, [&] { ++fired; });
    GameObject* root = GameObject::Find("TimerRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(next->transform()->parent(), root->transform());
    Step(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerToolTest, RootDestroyedThisFrameIsReplacedForTheNextTimer) {
    int fired = 0;
    Ref<TimerTool> doomed = TimerTool::OpenOnce(0.5f, [&] { ++fired; });
    // The root stays in place until the end of the frame. A timer opened in between must not be
    // put under it, or it would be destroyed along with it.
    engine::Destroy(GameObject::Find("TimerRoot"));
    // Adds 10 so that the total tells which timer fired: 10 is this one alone, 11 would be both.
    Ref<TimerTool> next = TimerTool::OpenOnce(0.5f, [&] { fired += 10; });
    Step();
    EXPECT_FALSE(doomed);
    ASSERT_TRUE(next);
    Step(30);
    EXPECT_EQ(fired, 10);
}

}  // namespace
