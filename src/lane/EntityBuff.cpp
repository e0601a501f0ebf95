#include "lane/EntityBuff.h"

#include <utility>

#include "engine/Time.h"

void EntityBuff::DoBuff(BuffDataBase::Ptr buff) {
    if (!buff) return;
    Busy busy(*this);
    if (IsExitBuff(*buff)) {
        // Cleared rather than dropped as it is, so a pooled buff goes back to its pool:
        // re-applied slows are the most common buffs of a level.
        buff->ClearBuffData();
        return;
    }
    AddBuff(std::move(buff));
}

void EntityBuff::CloseBuff(int buffID) {
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        if (buffs[i] && buffs[i]->buffID == buffID) {
            CloseAt(i);
            return;
        }
    }
}

bool EntityBuff::IsExitBuff(const BuffDataBase& buff) {
    BuffDataBase* running = GetCurBuffData(buff.buffID);
    if (!running) return false;
    Busy busy(*this);
    switch (running->buffOverlap) {
        case BuffOverlap::AddLayer:
            running->RestartTime();
            running->AddLayer(running->NumData());
            break;
        case BuffOverlap::ResterTime:
            running->RestartTime();
            break;
        case BuffOverlap::AddTime:
            running->AddTime(buff.MaxLimit());
            break;
        case BuffOverlap::None:
            break;
    }
    return true;
}

void EntityBuff::AddBuff(BuffDataBase::Ptr buff) {
    if (!buff) return;
    Busy busy(*this);
    BuffDataBase* started = buff.get();
    buffs.push_back(std::move(buff));
    started->StartBuff();
}

BuffDataBase* EntityBuff::GetCurBuffData(int buffID) const {
    for (const auto& buff : buffs) {
        if (buff && buff->buffID == buffID) return buff.get();
    }
    return nullptr;
}

int EntityBuff::getBuffLayer(int buffID) const {
    const BuffDataBase* buff = GetCurBuffData(buffID);
    return buff ? buff->CurLayer() : 0;
}

void EntityBuff::FixedUpdate() {
    if (buffs.empty()) return;
    Busy busy(*this);
    const float dt = engine::Time::fixedDeltaTime;
    // Entries are only appended or emptied while busy, so indices stay valid; buffs
    // appended by callbacks lie beyond the start index and tick from the next step.
    for (std::size_t i = buffs.size(); i-- > 0;) {
        BuffDataBase* buff = buffs[i].get();
        if (!buff) continue;
        buff->OnTick(dt);
        if (buffs[i].get() == buff && buff->IsFinish()) CloseAt(i);
    }
}

// The entry is taken out before the end callbacks run, so a callback that applies
// the same buff again starts a fresh one.
void EntityBuff::CloseAt(std::size_t index) {
    Busy busy(*this);
    BuffDataBase::Ptr buff = std::move(buffs[index]);
    BuffDataBase* closing = buff.get();
    closed_.push_back(std::move(buff));
    closing->CloseBuff();
}

void EntityBuff::Settle() {
    std::erase(buffs, nullptr);
    closed_.clear();
}
