/*
 * Passes requests for rewarded videos to the installed function, and ShowForReward turns its
 * repeated result reports into at most one grant.
 */
#include "ui/RewardedAd.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"

void RewardedAd::Install(Shower shower) {
    shower_ = std::move(shower);
}

bool RewardedAd::Show(Callback onResult) {
    if (!shower_) {
        engine::Log::Warning("RewardedAd: no ad network; the rewarded video is skipped");
        return false;
    }
    shower_(std::move(onResult));
    return true;
}

bool RewardedAd::ShowForReward(const char* what, std::function<void()> grant) {
    // Shared on the heap because std::function may be copied; every copy of the callback then sees
    // the same flag.
    auto paid = std::make_shared<bool>(false);
    // Copied, since the callback may run after the caller's string is gone.
    std::string name = what;
    return Show([paid, name, grant = std::move(grant)](RewardedAdResult result) {
        switch (result) {
            case RewardedAdResult::Play:
                return;
            case RewardedAdResult::Reward:
                // A network that reports the reward twice pays once.
                if (*paid) return;
                *paid = true;
                if (grant) grant();
                return;
            default:
                engine::Log::Info(name + ": 广告播放失败");
                return;
        }
    });
}
