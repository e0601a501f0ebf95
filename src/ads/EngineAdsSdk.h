/*
 * Adapts a LocalAdNetwork held by value to the BaseAdSdk interface. The listener base is private,
 * so outside code cannot call the notifications, and the using-declaration keeps the two-argument
 * ShowAd visible beside the override that would hide it.
 */
#pragma once

#include <memory>

#include "ads/AdConfig.h"
#include "ads/BaseAdSdk.h"
#include "ads/LocalAdNetwork.h"

// The engine maker's ad network: a rewarded and an interstitial placement.
class EngineAdsSdk : public BaseAdSdk, private LocalAdNetwork::Listener {
public:
    explicit EngineAdsSdk(const AdConfig& config);

    std::string platform_id_android;
    std::string rewoardedId;
    std::string insertId;
    std::string interstitialVideo;
    std::string bannerAds;
    bool testMode = false;

    using BaseAdSdk::ShowAd;
    bool IsReady(AdPlayType type) override;
    void OnInit() override;
    bool LoadAd() override;
    void ShowAd() override;
    void PreLoadAd(AdPlayType type) override;
    void Tick(float realSeconds) override;

    LocalAdNetwork& network() { return network_; }

private:
    void OnAdReady(const std::string& placement) override;
    void OnAdError(const std::string& placement, const std::string& message) override;
    void OnAdStart(const std::string& placement) override;
    void OnAdFinish(const std::string& placement, bool completed, bool failed) override;

    // Keeps a plain pointer to this object as its listener, so both must stay at one address.
    LocalAdNetwork network_;
};
