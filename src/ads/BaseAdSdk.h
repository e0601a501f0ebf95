#pragma once

#include <atomic>
#include <string>

#include "ads/AdTypes.h"

// One ad network behind the ad manager. An adapter initialises its network when it
// is made, loads ads when the preload loop asks, answers readiness, shows, and turns
// the network's notifications into outcomes for `callBack`. Notifications may come
// from the network's own thread: the adapters only touch their own flags there and
// pass outcomes to `callBack`, which the ad manager makes safe from any thread.
class BaseAdSdk {
public:
    virtual ~BaseAdSdk() = default;

    AdPlayType m_AdPlayType = AdPlayType::None;
    int m_AdRewardTypeDefine = 0;
    AdCallback callBack;
    std::atomic<bool> m_LoadAdFail{false};
    std::atomic<bool> _isReadyReward{false};
    std::atomic<bool> _isReadyInsert{false};

    virtual bool IsReady(AdPlayType type);
    virtual void OnInit() = 0;
    virtual bool LoadAd() = 0;
    // Reports Play; an adapter's override does this first, then shows its ad.
    virtual void ShowAd();
    virtual void PreLoadAd(AdPlayType type);
    virtual void AndroidEventBack(const std::string& dataStr);
    // Advances a network that runs inside the game (the desktop one) by real seconds.
    virtual void Tick(float realSeconds);

    void ShowAd(AdPlayType adPlayType, AdCallback cb);

protected:
    void Report(AdResultType result);
};
