#pragma once

#include <string>

#include "ads/LocalAdNetwork.h"

// The desktop's stand-in for the Android side of the GDT network: it answers the
// activity methods that `GDTAdSdk` calls through the bridge ("LoadGDTAds",
// "IsReadyGDTRewardVideo", "ShowGDTAds") from a local network, and sends the
// network's messages back to the ad manager's "receiveGDT" as the phone does:
// "reward" then "close" for a video watched to the end, "close" for one closed
// early, "failed" for one that failed. Installing it takes the bridge's responders.
class LocalGDTActivity : private LocalAdNetwork::Listener {
public:
    static constexpr const char* kPlacement = "GDTRewardVideo";
    static constexpr const char* kReceiver = "AdManager";
    static constexpr const char* kReceiveMethod = "receiveGDT";

    LocalGDTActivity(float loadSeconds, float showSeconds);
    ~LocalGDTActivity() override;

    void Install();
    void Tick(float realSeconds) { network_.Tick(realSeconds); }
    LocalAdNetwork& network() { return network_; }

private:
    void OnAdReady(const std::string& placement) override;
    void OnAdError(const std::string& placement, const std::string& message) override;
    void OnAdStart(const std::string& placement) override;
    void OnAdFinish(const std::string& placement, bool completed, bool failed) override;
    void Send(const char* text);

    LocalAdNetwork network_;
    bool installed_ = false;
};
