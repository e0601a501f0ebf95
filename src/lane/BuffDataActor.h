#pragma once

#include <memory>
#include <stack>
#include <vector>

#include "config/BuffCfg.h"
#include "lane/BuffDataBase.h"

// The pooled running buff. The many short slows of a level reuse the same objects:
// the pool owns the idle ones, a handle (and then an EntityBuff) the running one.
class BuffDataActor : public BuffDataBase {
public:
    using Ptr = std::unique_ptr<BuffDataActor, BuffDataBase::Deleter>;

    // Takes the most recently returned object from the pool (a new one when it is
    // empty) and sets it up from `cfg` with no subscribers.
    static Ptr CreateData(const BuffCfg& cfg);

    // Clears the buff; it goes back to the pool as soon as its owner lets go of it.
    void ClearBuffData() override;

    static inline std::stack<std::unique_ptr<BuffDataActor>,
                             std::vector<std::unique_ptr<BuffDataActor>>>
        poolCache;

protected:
    // A cleared buff returns to the pool; one dropped while running (its holder was
    // destroyed) is freed.
    void Release() override;

private:
    bool dueToPool_ = false;
};
