// Energy: spending, refills, the offline refill and the cooldown loop.
#include <algorithm>

#include "config/GameDataUtils.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "types/PropType.h"
#include "util/TimerTool.h"

void GameMgr::ReduceEngry(int num) {
    if (HasActiveBuff(PropType::EngryBuff)) return;
    const bool wasFull = engryNum >= engryMaxNum;
    engryNum = std::max(0, engryNum - num);
    if (wasFull && engryNum < engryMaxNum && !engryCdPending_) {
        // Below the cap again: the refill interval starts now, not at a refill long
        // ago, and lasts a whole cooldown.
        lastFreeFishTime = GameDataUtils::getCurDayTotalSeconds();
        CurResidueEngryCdTime = static_cast<float>(engryCDTime) * 60.0f;
    }
    UpdateEngryShow();
}

void GameMgr::AddEngry(int num) {
    // Up to the cap; energy already above it (a lower cap in new tables) is kept.
    engryNum = std::max(engryNum, std::min(engryMaxNum, engryNum + num));
    UpdateEngryShow();
}

void GameMgr::UpdateEngryShow() {
    GameScreens& screens = GameScreens::Get();
    screens.RefreshStartPanel();
    screens.RefreshShopPanel();
}

void GameMgr::CreditOfflineEngry() {
    const std::int64_t interval = static_cast<std::int64_t>(engryCDTime) * 60;
    if (engryNum >= engryMaxNum) {
        // The first cooldown after spending lasts a whole interval (ReduceEngry).
        CurResidueEngryCdTime = static_cast<float>(interval);
        return;
    }
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    const std::int64_t elapsed = now - lastFreeFishTime;
    if (elapsed < 0) {
        // The clock was set back: nothing is credited, and the interval starts again
        // from the clock's new now so later refills do not wait for the old time.
        engine::Log::Warning(
            "GameMgr: the clock is behind the last energy refill; no energy is credited");
        lastFreeFishTime = now;
        CurResidueEngryCdTime = static_cast<float>(interval);
        return;
    }
    if (interval <= 0) {
        CurResidueEngryCdTime = 0;
        return;
    }
    // Whole intervals are credited; the part of an interval already waited is kept.
    const std::int64_t whole = elapsed / interval;
    const std::int64_t room = engryMaxNum - engryNum;
    engryNum += static_cast<int>(std::min(whole, room));
    if (engryNum < engryMaxNum) {
        lastFreeFishTime += whole * interval;
        CurResidueEngryCdTime = static_cast<float>(interval - (elapsed - whole * interval));
    } else {
        CurResidueEngryCdTime = static_cast<float>(interval);
    }
    UpdateEngryShow();
}

engine::Coroutine GameMgr::UpdateEngryCd() {
    while (true) {
        if (engryNum < engryMaxNum && !engryCdPending_) {
            engryCdPending_ = true;
            engryCdDue_ = gameClock_ + std::max(0.0f, CurResidueEngryCdTime);
            ArmEngryCdTimer();
        }
        co_await engine::WaitForSeconds{1};
    }
}

void GameMgr::ArmEngryCdTimer() {
    const double left = std::max(0.0, engryCdDue_ - gameClock_);
    engine::Ref<GameMgr> self(this);
    engryCdTimer = TimerTool::OpenOnce(static_cast<float>(left), [self] {
        if (GameMgr* gm = self.get()) gm->OnEngryCdTimer();
    });
}

void GameMgr::OnEngryCdTimer() {
    engryNum = std::max(engryNum, std::min(engryMaxNum, engryNum + 1));
    UpdateEngryShow();
    lastFreeFishTime = GameDataUtils::getCurDayTotalSeconds();
    CurResidueEngryCdTime = static_cast<float>(engryCDTime) * 60.0f;
    engryCdPending_ = false;
    if (TimerTool* timer = engryCdTimer.get()) timer->Stop();
    engryCdTimer.reset();
}

float GameMgr::EngryCdTimeLeft() const {
    if (!engryCdPending_) return 0;
    return static_cast<float>(std::max(0.0, engryCdDue_ - gameClock_));
}
