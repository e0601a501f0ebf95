// The four activities: stage, win streak, timed quest and daily reward.
#include <algorithm>

#include "config/GameDataUtils.h"
#include "config/ResourcesMgr.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"

namespace {
// The win streak pays steps 1 to 5, then starts again.
constexpr int kWinSteps = 5;
}  // namespace

// Builds one fresh record per activity type and replaces the whole list, so progress in earlier
// records is not carried over. Without tables the records still exist, which keeps lookups by type
// working.
void GameMgr::InitActivityInfo() {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    if (!resources) {
        engine::Log::Error(
            "GameMgr: no configuration tables; the activities start without rewards");
    }
    auto stage = std::make_shared<ActivityInfo>();
    stage->type = ActivityType::StageActivity;
    auto streak = std::make_shared<ActivityInfo>();
    streak->type = ActivityType::WinActivity;
    auto quest = std::make_shared<ActivityInfo>();
    quest->type = ActivityType::QuestActivity;
    auto daily = std::make_shared<ActivityInfo>();
    daily->type = ActivityType::ActivityReward;
    if (resources) {
        if (auto record = resources->getRandomStageActivityProp())
            stage->activityExcelProps = *record;
        streak->activityExcelProps = resources->getWinActivityPropByNum(1);
        if (auto record = resources->getQuestActivityPropByNum(0)) {
            quest->activityExcelProps = *record;
            // Remembers which quest is running; later lookups pass this id to fetch the quest that
            // follows.
            quest->lastActivityId = record->id;
        }
        if (auto record = resources->getActivityRewardProp()) daily->activityExcelProps = *record;
    }
    quest->openAcitvityTime = GameDataUtils::getCurDayTotalSeconds();
    activityInfos = {stage, streak, quest, daily};
}

// Hands out the shared record itself, not a copy, so callers change the live activity. The result
// is null when the list holds no such type, for example before it is filled.
std::shared_ptr<ActivityInfo> GameMgr::GetActivityInfobyType(ActivityType type) {
    for (const auto& info : activityInfos) {
        if (info && info->type == type) return info;
    }
    engine::Log::Error("没有这个活动存档 + " + std::to_string(static_cast<int>(type)));
    return nullptr;
}

void GameMgr::AddQuestActivityGoalNum(AcitvityGoalType goalType) {
    // This tally counts every reported event, even when the running quest wants another kind.
    ++questGoalCounts[goalType];
    // Called for every destroyed item; before the save is loaded there is no quest.
    for (const auto& info : activityInfos) {
        if (!info || info->type != ActivityType::QuestActivity) continue;
        // A quest that ran out (perhaps while the game was closed) gives way to the
        // next before this event counts, so the event counts for the new quest.
        if (!info->isCanGet && QuestTimeIsUp(*info))
            CheckActivityIsCanGet(ActivityType::QuestActivity);
        // Compared only after the possible switch above, which rewrites this same record in place,
        // so the kind tested is the new quest's.
        if (info->activityExcelProps.goalType != goalType) return;
        info->goalTypeNum += 1;
        // Reached in time: due now, so the end of its time cannot take it away.
        if (!info->isCanGet && info->goalTypeNum >= info->activityExcelProps.goalNum) {
            info->isCanGet = true;
            enqueueQueueActivityInfo(info);
        }
        return;
    }
}

bool GameMgr::QuestTimeIsUp(const ActivityInfo& info) const {
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    // Minutes to seconds, widened before multiplying. With goalTime 30 the limit is 1800: 1799
    // elapsed seconds is still in time, 1800 is up. A clock set back gives a negative difference,
    // which does not count as up for a positive limit.
    const std::int64_t limit = static_cast<std::int64_t>(info.activityExcelProps.goalTime) * 60;
    return now - info.openAcitvityTime >= limit;
}

void GameMgr::TodayFirstWinAcitvityReward() {
    std::shared_ptr<ActivityInfo> daily = GetActivityInfobyType(ActivityType::ActivityReward);
    // Only marks the reward due and queues nothing. GetAcivityAward sets isTodayGet, which stops
    // later wins from making it due again while that flag stays set.
    if (daily && !daily->isTodayGet) daily->isCanGet = true;
}

void GameMgr::ClearWinActivityData() {
    std::shared_ptr<ActivityInfo> streak = GetActivityInfobyType(ActivityType::WinActivity);
    if (!streak) return;
    // The two counters and the step 1 reward belong together, because the reward held is the one
    // for step FinishNum + 1.
    streak->FinishNum = 0;
    streak->winningNum = 0;
    if (ResourcesMgr* resources = ResourcesMgr::getInst())
        streak->activityExcelProps = resources->getWinActivityPropByNum(1);
}

// Marks a reward due and queues it, but never withdraws one: when the test fails, isCanGet stays
// as it was. Types without a case here are left untouched.
void GameMgr::CheckActivityIsCanGet(ActivityType type) {
    std::shared_ptr<ActivityInfo> info = GetActivityInfobyType(type);
    if (!info) return;
    bool due = false;
    switch (type) {
        case ActivityType::WinActivity:
            // Wins not yet paid for: winningNum 3 with FinishNum 2 is due, and the claim makes it
            // 3 against 3.
            due = info->FinishNum < info->winningNum;
            break;
        case ActivityType::QuestActivity: {
            const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
            // A reward earned in time stays due until it is claimed.
            if (!info->isCanGet && QuestTimeIsUp(*info)) {
                // Time is up: the next quest begins, with nothing due.
                if (ResourcesMgr* resources = ResourcesMgr::getInst()) {
                    if (auto next = resources->getQuestActivityPropByNum(info->lastActivityId)) {
                        info->activityExcelProps = *next;
                        info->lastActivityId = next->id;
                    }
                }
                // Runs even when no next quest was found; the old quest then starts over with its
                // full time and a zero count.
                info->openAcitvityTime = now;
                info->goalTypeNum = 0;
                return;
            }
            due = info->isCanGet || info->goalTypeNum >= info->activityExcelProps.goalNum;
            break;
        }
        case ActivityType::StageActivity:
            // With stageLevelNum 10 and FinishNum 2 the reward is due from curMaxLevel 30. If
            // several stages were passed at once, each claim raises FinishNum and a further check
            // finds the next.
            due = curMaxLevel >= stageLevelNum * (info->FinishNum + 1);
            break;
        default:
            break;
    }
    if (!due) return;
    info->isCanGet = true;
    enqueueQueueActivityInfo(info);
}

void GameMgr::enqueueQueueActivityInfo(const std::shared_ptr<ActivityInfo>& info) {
    if (!info) return;
    // Compares pointers, so it recognises the same record, not an equal one.
    if (std::find(curActivityInfoQueue.begin(), curActivityInfoQueue.end(), info) !=
        curActivityInfoQueue.end())
        return;
    curActivityInfoQueue.push_back(info);
}

engine::Component* GameMgr::dequeueQueueActivityInfo() {
    // A record no longer due (claimed since, or voided by the daily reset) is dropped.
    while (!curActivityInfoQueue.empty() &&
           !(curActivityInfoQueue.front() && curActivityInfoQueue.front()->isCanGet)) {
        curActivityInfoQueue.pop_front();
    }
    if (curActivityInfoQueue.empty()) {
        engine::Log::Info(">>>>>>>>>>> 木有活动了");
        return nullptr;
    }
    engine::Component* popup =
        GameScreens::Get().OpenGetActivityPopups(curActivityInfoQueue.front());
    // Leaving the queue does not settle the reward: isCanGet stays true until GetAcivityAward, so
    // a later check can queue the record again.
    if (popup) curActivityInfoQueue.pop_front();
    return popup;
}

void GameMgr::GetAcivityAward(const std::shared_ptr<ActivityInfo>& info) {
    if (!info) return;
    // A second claim of the same reward (a double tap, a stale popup) pays nothing.
    if (!info->isCanGet) {
        engine::Log::Info("GetAcivityAward: 奖励已领取 " +
                          std::to_string(static_cast<int>(info->type)));
        return;
    }
    info->FinishNum += 1;
    // Cleared before anything is paid, so a repeated call stops at the test above.
    info->isCanGet = false;
    // A copy, so the payout does not depend on the record, whose reward the switch below replaces.
    const ActivityExcelProps reward = info->activityExcelProps;
    gold += reward.rewardGold;
    // Refreshes the start and shop panels, since gold was changed directly here.
    UpdateEngryShow();
    for (const auto& entry : reward.propLists) {
        if (entry) AddProp(entry->id, entry->num);
    }
    ResourcesMgr* resources = ResourcesMgr::getInst();
    switch (info->type) {
        case ActivityType::WinActivity:
            // FinishNum already includes this claim, so the fifth one gives 5 > 4 and restarts the
            // streak. Both counters must drop together: FinishNum 0 against winningNum 5 would be
            // due again at once.
            if (info->FinishNum > kWinSteps - 1) {
                info->FinishNum = 0;
                info->winningNum = 0;
            }
            if (resources)
                info->activityExcelProps = resources->getWinActivityPropByNum(info->FinishNum + 1);
            break;
        case ActivityType::QuestActivity:
            info->goalTypeNum = 0;
            if (resources) {
                if (auto next = resources->getQuestActivityPropByNum(info->lastActivityId)) {
                    info->activityExcelProps = *next;
                    info->lastActivityId = next->id;
                }
            }
            // The next quest's time runs from the claim, so time spent waiting to collect is not
            // taken from it.
            info->openAcitvityTime = GameDataUtils::getCurDayTotalSeconds();
            break;
        case ActivityType::ActivityReward:
            info->isTodayGet = true;
            break;
        case ActivityType::StageActivity:
            if (resources) {
                if (auto next = resources->getRandomStageActivityProp())
                    info->activityExcelProps = *next;
            }
            break;
    }
    // Comes after the switch so that the display is updated with the next reward already in the
    // record.
    GameScreens::Get().UpdateActivityShow(info->type);
}
