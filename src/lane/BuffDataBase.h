#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/BuffCfg.h"

// A running buff: a timed effect with callbacks at its start, at its end and on the
// way. Its owner subscribes to the callbacks and hands it to an EntityBuff, which
// ticks it every physics step and closes it when it has run out.
//
// Ownership: a buff is held by exactly one `Ptr` at a time (the caller that made it,
// then its EntityBuff). Letting go of a `Ptr` hands the object back where it came
// from: a pooled buff that was cleared goes back to its pool, anything else is freed.
// Close a running buff through its holder (EntityBuff::CloseBuff), never directly.
class BuffDataBase {
public:
    struct Deleter {
        void operator()(BuffDataBase* buff) const { buff->Release(); }
    };
    using Ptr = std::unique_ptr<BuffDataBase, Deleter>;

    BuffDataBase() = default;
    BuffDataBase(const BuffDataBase&) = delete;
    BuffDataBase& operator=(const BuffDataBase&) = delete;
    virtual ~BuffDataBase() = default;

    int buffID = 0;
    BuffType buffType = BuffType::Null;
    BuffOverlap buffOverlap{};
    BuffCalculateType BuffCalculate{};

    float CurTime() const { return curTime; }
    float MaxLimit() const { return maxLimit; }
    float CurFrequencyTime() const { return curFrequencyTime; }
    float FrequencyTime() const { return frequencyTime; }
    bool IsFinish() const { return isFinish; }
    int MaxLayer() const { return maxLayer; }
    int CurLayer() const { return curLayer; }
    float NumData() const { return numData; }

    // Subscribers are called in the order they subscribed. A subscriber may close or
    // start buffs, or subscribe further operations (they count from the next call).
    std::vector<std::function<void()>> OnStart;
    std::vector<std::function<void()>> OnFinsh;
    // Every subscriber is asked each step; the buff ends when any answers true.
    std::vector<std::function<bool()>> OnCheckCache;
    std::vector<std::function<void()>> OnFrequency;
    std::vector<std::function<void(float)>> OnAddLayer;
    std::vector<std::function<void(float)>> OnCurTime;  // time left

    void StartBuff();
    void RestartTime();
    void AddTime(float t);
    void AddLayer(float value);
    void OnTick(float dt);
    void CloseBuff();
    virtual void ClearBuffData();
    void ClearAllCallBack();

protected:
    float curTime = 0;           // since the start, or since the last period
    float maxLimit = 0;          // duration
    float curFrequencyTime = 0;  // total time of a Frequency buff
    float frequencyTime = 0;     // period
    bool isFinish = false;
    int maxLayer = 0;
    int curLayer = 0;
    float numData = 0;

    // Where the object goes once its last owner lets go of it.
    virtual void Release() { delete this; }

private:
    template <class List, class Call>
    void Raise(List& list, Call&& call);

    // Counts the clearings of the callback lists, so that a call in progress knows
    // when its subscribers were emptied meanwhile.
    std::uint32_t callbackEpoch_ = 0;
};
