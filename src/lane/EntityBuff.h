#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "lane/BuffDataBase.h"

// The buffs running on one entity, ticked every physics step. It holds at most one
// running buff per id; a second application follows the running buff's overlap rule.
//
// Callbacks of its buffs may start and close buffs on this holder at any time, also
// while it ticks. A buff closed meanwhile leaves an empty entry in `buffs` until the
// outermost call into the holder returns; a buff added during a step is started at
// once and ticks from the next step on. When the holder is destroyed its running
// buffs are dropped without their end callbacks.
class EntityBuff : public engine::Component {
public:
    // In order of addition.
    std::vector<BuffDataBase::Ptr> buffs;

    // Adds and starts `buff` unless a buff of its id runs; then the running one's
    // overlap rule applies and `buff` is cleared unstarted (its callbacks never run).
    virtual void DoBuff(BuffDataBase::Ptr buff);
    // Closes (end callbacks) and removes the running buff of that id, if any.
    virtual void CloseBuff(int buffID);

    // Whether a buff of `buff`'s id runs; when one does, applies its overlap rule.
    bool IsExitBuff(const BuffDataBase& buff);
    bool IsExitBuff(int buffID) const { return GetCurBuffData(buffID) != nullptr; }
    // Appends and starts `buff`, whatever runs already.
    void AddBuff(BuffDataBase::Ptr buff);
    BuffDataBase* GetCurBuffData(int buffID) const;
    int getBuffLayer(int buffID) const;

    void FixedUpdate() override;

private:
    // Keeps closed buffs alive and entries in place while any call into the holder,
    // and so any buff callback, is in progress.
    class Busy {
    public:
        explicit Busy(EntityBuff& holder) : holder_(holder) { ++holder_.busy_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy() {
            if (--holder_.busy_ == 0) holder_.Settle();
        }

    private:
        EntityBuff& holder_;
    };

    void CloseAt(std::size_t index);
    void Settle();

    int busy_ = 0;
    std::vector<BuffDataBase::Ptr> closed_;
};
