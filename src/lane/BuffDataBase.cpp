#include "lane/BuffDataBase.h"

#include <iterator>
#include <utility>

// The list is moved out while it runs, so a subscriber that subscribes more, or that
// closes this very buff (which empties the lists), never destroys or moves the call
// being executed. Moving keeps the list's storage: the call allocates nothing.
template <class List, class Call>
void BuffDataBase::Raise(List& list, Call&& call) {
    if (list.empty()) return;
    const std::uint32_t epoch = callbackEpoch_;
    List running = std::move(list);
    list.clear();
    for (auto& subscriber : running)
        call(subscriber);
    if (callbackEpoch_ != epoch) return;  // emptied meanwhile: the old subscribers are dropped
    if (!list.empty())
        running.insert(running.end(), std::make_move_iterator(list.begin()),
                       std::make_move_iterator(list.end()));
    list = std::move(running);
}

void BuffDataBase::StartBuff() {
    isFinish = false;
    curLayer += 1;
    Raise(OnStart, [](auto& f) { f(); });
}

void BuffDataBase::RestartTime() {
    curTime = 0;
    curFrequencyTime = 0;
}

void BuffDataBase::AddTime(float t) {
    maxLimit += t;
}

void BuffDataBase::AddLayer(float value) {
    if (curLayer >= maxLayer) return;
    curLayer += 1;
    Raise(OnAddLayer, [value](auto& f) { f(value); });
}

void BuffDataBase::OnTick(float dt) {
    if (isFinish) return;
    curTime += dt;
    switch (BuffCalculate) {
        case BuffCalculateType::Once: {
            const float left = maxLimit - curTime;
            Raise(OnCurTime, [left](auto& f) { f(left); });
            if (curTime >= maxLimit) isFinish = true;
            break;
        }
        case BuffCalculateType::Frequency:
            curFrequencyTime += dt;
            // The end is only looked at in steps where no period has elapsed.
            if (curTime >= frequencyTime) {
                curTime = 0;
                Raise(OnFrequency, [](auto& f) { f(); });
            } else if (curFrequencyTime >= maxLimit) {
                isFinish = true;
                curTime = 0;
                Raise(OnFrequency, [](auto& f) { f(); });
            }
            break;
        case BuffCalculateType::Cache: {
            bool done = false;
            Raise(OnCheckCache, [&done](auto& f) { done = f() || done; });
            if (done) isFinish = true;
            break;
        }
    }
}

void BuffDataBase::CloseBuff() {
    Raise(OnFinsh, [](auto& f) { f(); });
    ClearBuffData();
}

void BuffDataBase::ClearBuffData() {
    buffID = 0;
    curTime = 0;
    maxLimit = 0;
    curFrequencyTime = 0;
    frequencyTime = 0;
    numData = 0;
    maxLayer = 0;
    curLayer = 0;
    ClearAllCallBack();
    isFinish = true;
}

void BuffDataBase::ClearAllCallBack() {
    ++callbackEpoch_;
    OnStart.clear();
    OnFinsh.clear();
    OnCheckCache.clear();
    OnFrequency.clear();
    OnAddLayer.clear();
    OnCurTime.clear();
}
