#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// A delayed or repeating call on scaled game time. Each timer is a component on a
// scene object "timer" of its own under the shared "TimerRoot"; it stands still
// while the time scale is 0 and closes (destroying its object) after its last run.
//
// Hold a timer as engine::Ref<TimerTool>: the reference reads as empty from the
// frame after the one in which the timer closed, which is how holders tell a
// running timer (restart it) from a finished one (open a new one). "TimerRoot" is
// an ordinary scene object, so a scene load takes every pending timer with it and
// none of them fires; the next Open creates the root again.
class TimerTool : public engine::Component {
public:
    using callback = std::function<void()>;

    // Counting starts with the next frame tick. `loopCount` is the number of runs of
    // a repeating timer (-1 endless; 0 or below -1 one run). `func` runs at the end
    // of each run, `loopFinishFun` once after the last run of a repeating timer;
    // either may be empty.
    static engine::Ref<TimerTool> Open(float time, bool isLoop, int loopCount, callback func,
                                       callback loopFinishFun);
    static engine::Ref<TimerTool> OpenOnce(float time, callback func);
    static engine::Ref<TimerTool> OpenLoop(float time, int loopCount, callback func,
                                           callback loopFinishFun);

    // Open a new, separate timer; this one is left as it is.
    void StatusOpenOnce(float time, callback fun);
    void StatusOpenLoop(float time, int loopCount, callback fun, callback loopFinishFun);

    // Re-arms this timer in place; the time counted so far is kept. A timer that has
    // closed is already losing its object, so re-arming it brings nothing back.
    void TimerInit(float _time, bool _isLoop, int _loopCount, callback func,
                   callback loopFinishFun);

    void Pause() { isPause = true; }
    void Continue() { isPause = false; }
    // The current run starts over (with a new duration in the second form).
    void RestartTime() { currentTime = 0; }
    void RestartTime(float time) {
        currentTime = 0;
        maxTime = time;
    }
    void Stop() { Close(); }
    // Ends the timer without calling anything; its finish callback is kept. Safe to
    // call from the timer's own callback and on a timer already closed.
    void Close();

    float MaxTime() const { return maxTime; }
    float CurrentTime() const { return static_cast<float>(currentTime); }
    bool IsLoop() const { return isLoop; }
    int LoopCount() const { return loopCount; }
    bool IsOpen() const { return isOpen; }
    bool IsPause() const { return isPause; }
    // Negative by the overshoot of the frame that ended the run; not clamped.
    float TimeRemainder() const { return static_cast<float>(maxTime - currentTime); }

    void Update() override;

private:
    bool RunEnded() const;
    static engine::GameObject* EnsureRoot();

    static inline engine::Ref<engine::GameObject> TimerRoot;

    float maxTime = 0;
    // Kept in double: a float sum of 1/60 s frames ends a 3 s run a frame late and
    // a half-hour cooldown (108000 frames) 2.4 s early.
    double currentTime = 0;
    bool isLoop = false;
    int loopCount = 0;
    bool isOpen = false;
    bool isPause = false;
    callback CallBack;
    callback LoopFinishCallBack;
};
