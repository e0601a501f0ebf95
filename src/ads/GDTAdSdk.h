#pragma once

#include <atomic>
#include <string>

#include "ads/BaseAdSdk.h"

// The GDT network. It lives on the Android side of the app: the adapter calls the
// activity's methods through the ad manager's bridge and hears back through
// `AdManager::receiveGDT`, which passes the network's message to AndroidEventBack.
class GDTAdSdk : public BaseAdSdk {
public:
    // Activity methods of the network.
    static constexpr const char* kIsReadyMethod = "IsReadyGDTRewardVideo";
    static constexpr const char* kLoadMethod = "LoadGDTAds";
    static constexpr const char* kShowMethod = "ShowGDTAds";

    using BaseAdSdk::ShowAd;
    bool IsReady(AdPlayType type) override;
    void OnInit() override;
    bool LoadAd() override;
    void ShowAd() override;
    void PreLoadAd(AdPlayType type) override;
    // "reward", "close", "Skipped", "click"; any other text is a failure. Texts are
    // compared exactly. A show rewards once, however often the network says "reward".
    void AndroidEventBack(const std::string& dataStr) override;

private:
    std::atomic<bool> rewarded_{false};
};
