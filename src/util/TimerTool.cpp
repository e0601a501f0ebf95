#include "util/TimerTool.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
// Frame times and durations are floats, each off its decimal value by up to about
// 6e-8 of itself, either way: at 50 frames a second a frame is stored as
// 0.0199999996 s, so 25 frames count 0.49999999 s and would end a 0.5 s run one
// frame late. The slack, a millionth of the duration plus a microsecond, is far
// below a frame and far above that rounding.
constexpr double kRelativeSlack = 1e-6;
constexpr double kAbsoluteSlack = 1e-6;

// The callback may close or re-arm the timer, which replaces the stored function
// while it runs; calling a copy keeps the running closure alive.
void Call(const TimerTool::callback& fn) {
    if (!fn) return;
    TimerTool::callback run = fn;
    run();
}
}  // namespace

engine::GameObject* TimerTool::EnsureRoot() {
    engine::GameObject* root = TimerRoot.get();
    // A root already on its way out would take a new timer with it.
    if (!root || root->IsDestroying()) {
        root = engine::GameObject::Create("TimerRoot");
        TimerRoot = root;
    }
    return root;
}

engine::Ref<TimerTool> TimerTool::Open(float time, bool isLoop, int loopCount, callback func,
                                       callback loopFinishFun) {
    engine::GameObject* root = EnsureRoot();
    engine::GameObject* go = engine::GameObject::Create("timer", root->transform());
    TimerTool* timer = go->AddComponent<TimerTool>();
    timer->maxTime = time;
    timer->loopCount = loopCount;
    timer->isOpen = true;
    timer->isLoop = isLoop;
    timer->CallBack = std::move(func);
    timer->LoopFinishCallBack = std::move(loopFinishFun);
    timer->currentTime = 0;
    timer->isPause = false;
    return timer;
}

engine::Ref<TimerTool> TimerTool::OpenOnce(float time, callback func) {
    return Open(time, false, 0, std::move(func), nullptr);
}

engine::Ref<TimerTool> TimerTool::OpenLoop(float time, int loopCount, callback func,
                                           callback loopFinishFun) {
    return Open(time, true, loopCount, std::move(func), std::move(loopFinishFun));
}

void TimerTool::StatusOpenOnce(float time, callback fun) {
    OpenOnce(time, std::move(fun));
}

void TimerTool::StatusOpenLoop(float time, int loopCount, callback fun, callback loopFinishFun) {
    OpenLoop(time, loopCount, std::move(fun), std::move(loopFinishFun));
}

void TimerTool::TimerInit(float _time, bool _isLoop, int _loopCount, callback func,
                          callback loopFinishFun) {
    maxTime = _time;
    isLoop = _isLoop;
    loopCount = _loopCount;
    CallBack = std::move(func);
    LoopFinishCallBack = std::move(loopFinishFun);
    isOpen = true;
}

void TimerTool::Close() {
    isOpen = false;
    isPause = false;
    maxTime = 0;
    currentTime = 0;
    loopCount = 0;
    CallBack = nullptr;
    // Destroying an object already queued for destruction does nothing more.
    engine::Destroy(gameObject());
}

bool TimerTool::RunEnded() const {
    double slack = kAbsoluteSlack + kRelativeSlack * std::fabs(static_cast<double>(maxTime));
    return currentTime + slack >= maxTime;
}

void TimerTool::Update() {
    if (!isOpen || isPause) return;
    currentTime += engine::Time::deltaTime;
    if (!RunEnded()) return;

    if (!isLoop) {
        Call(CallBack);
        Close();
        return;
    }
    if (loopCount > 0) {
        --loopCount;
        Call(CallBack);
        // The callback may have changed the count.
        if (loopCount > 0) {
            currentTime = 0;
            return;
        }
        Close();
        Call(LoopFinishCallBack);
        return;
    }
    if (loopCount == -1) {
        Call(CallBack);
        currentTime = 0;
        return;
    }
    Call(CallBack);
    Close();
    Call(LoopFinishCallBack);
}
