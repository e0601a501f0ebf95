/*
 * Hands out buffs from a shared stack and takes them back. CreateData reuses or makes an object
 * and sets every field anew; ClearBuffData marks it for return; Release, run by the handle's
 * deleter, then pools a marked object and frees an unmarked one.
 */
#include "lane/BuffDataActor.h"

#include <utility>

BuffDataActor::Ptr BuffDataActor::CreateData(const BuffCfg& cfg) {
    Ptr buff;
    if (poolCache.empty()) {
        buff.reset(new BuffDataActor());
    } else {
        // Ownership leaves the stack's pointer before the pop, so the pop destroys an empty
        // pointer and not the buff.
        buff.reset(poolCache.top().release());
        poolCache.pop();
    }
    buff->dueToPool_ = false;
    buff->buffID = cfg.buffID;
    buff->buffType = cfg.buffType;
    buff->BuffCalculate = cfg.buffCalculate;
    buff->buffOverlap = cfg.buffOverlap;
    buff->maxLimit = cfg.maxLimit;
    buff->frequencyTime = cfg.frequencyTime;
    buff->numData = cfg.numData;
    buff->maxLayer = cfg.maxLayer;
    buff->curTime = 0;
    buff->curFrequencyTime = 0;
    buff->isFinish = false;
    buff->curLayer = 0;
    buff->ClearAllCallBack();
    return buff;
}

void BuffDataActor::ClearBuffData() {
    BuffDataBase::ClearBuffData();
    dueToPool_ = true;
}

void BuffDataActor::Release() {
    if (!dueToPool_) {
        delete this;
        return;
    }
    poolCache.push(std::unique_ptr<BuffDataActor>(this));
}
