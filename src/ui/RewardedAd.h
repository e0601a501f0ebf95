#pragma once

#include <functional>

// How a rewarded video ended, as the ad layer reports it.
enum class RewardedAdResult { Play, Reward, Failed, Skipped };

// The screens' door to rewarded videos. The ad layer installs the function that
// shows one; without it no ad can play, the request is logged and nothing is granted.
class RewardedAd {
public:
    using Callback = std::function<void(RewardedAdResult)>;
    using Shower = std::function<void(Callback)>;

    static void Install(Shower shower);
    // Shows a rewarded video; `onResult` may run several times (Play, then the end).
    // False when no ad layer is installed.
    static bool Show(Callback onResult);
    // Runs `grant` once on Reward; other outcomes except Play are logged as failures
    // with `what`.
    static bool ShowForReward(const char* what, std::function<void()> grant);

private:
    static inline Shower shower_;
};
