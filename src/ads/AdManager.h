#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdConfig.h"
#include "ads/AdTypes.h"
#include "ads/BaseAdSdk.h"
#include "engine/AndroidBridge.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

// The game's one front for ads. Shows the ad of the first ready network of the
// ranking, keeps the adapters loaded with a preload loop on game time, and hands
// every outcome to the asking screen on the main loop's frame tick: adapters may
// report from their networks' threads, so outcomes are queued under a lock and
// delivered by Update. A watched ad rewards once, however often its network
// reports the reward; outcomes of an earlier show never reach a later caller.
// Messages the phone side sends to this component by method name ("receiveGDT")
// arrive through the engine's bridge on the main thread.
class AdManager : public engine::Component, public engine::IMessageReceiver {
public:
    ~AdManager() override;
    static AdManager* Instance();

    AdCallback callBack;
    std::atomic<bool> waitReward{false};
    std::vector<AdType> ad_rankingList;
    std::map<AdType, std::unique_ptr<BaseAdSdk>> adsInstanceDic;
    bool m_IsNeedLoad = false;
    float m_WaitLoadTime = 5;
    AdConfig config;

    static constexpr float kPreloadGapSeconds = 3;

    void Awake() override;
    // Registers the engine maker's and the Vungle adapters (where none is
    // registered yet) and starts the preload loop.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowAd(AdPlayType adPlayType, AdCallback cb);
    void ShowAdRanking(AdPlayType adPlayType, AdType adType);
    bool IsReadyAd(AdPlayType adPlayType);
    void SetPlayList(std::vector<AdType> newList);
    // Loads the ads of the adapter registered under UnionAdSdk; nothing without one.
    void LoadUnion();
    // Passes a GDT network message to the adapter registered under GDTAdSdk;
    // nothing without one.
    void receiveGDT(const std::string& dataStr);
    // Calls the current activity's method `functionName` with the one text `data`.
    void sendToAndroid(const std::string& functionName, const std::string& data);
    bool sendToAndroidBool(const std::string& functionName, const std::string& data);
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
    void RewardUser(bool isReward, int adRewardType);
    void RegisterAdSdk(AdType type, std::unique_ptr<BaseAdSdk> sdk);

    // True while a shown ad has not ended (its caller has not heard its last outcome).
    bool IsShowing() const { return showing_; }

private:
    engine::Coroutine PreLoadLoop();
    // The receiver handed to an adapter for show number `show`; safe from any thread.
    AdCallback Relay(std::uint64_t show);
    void Deliver(AdResultType result);

    static inline engine::Ref<AdManager> instance_;

    std::mutex mutex_;
    std::vector<std::pair<std::uint64_t, AdResultType>> pending_;
    std::uint64_t showId_ = 0;
    bool rewarded_ = false;
    bool showing_ = false;
};
