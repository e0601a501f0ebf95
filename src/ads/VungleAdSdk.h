/*
 * Declares an ad adapter that is its own network listener: the public calls ask for ads, and the
 * private overrides receive the network's answers and update the flags those calls read.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "ads/AdConfig.h"
#include "ads/BaseAdSdk.h"
#include "ads/LocalAdNetwork.h"

// The Vungle network: three placements whose playable flags the network reports.
class VungleAdSdk : public BaseAdSdk, private LocalAdNetwork::Listener {
public:
    explicit VungleAdSdk(const AdConfig& config);

    std::string appId;
    std::string insertPlacementID;
    std::string rewardPlacementID;
    std::string bannerPlacementID;
    // Set by OnInitialized; LoadAd and PreLoadAd request nothing while it is false.
    bool isInit = false;

    using BaseAdSdk::ShowAd;
    bool IsReady(AdPlayType type) override;
    void OnInit() override;
    bool LoadAd() override;
    void ShowAd() override;
    void PreLoadAd(AdPlayType type) override;
    void Tick(float realSeconds) override;

    bool Playable(const std::string& placement);
    LocalAdNetwork& network() { return network_; }

private:
    // The placement of a kind; none (empty) for other kinds.
    const std::string* PlacementOf(AdPlayType type) const;
    void SetPlayable(const std::string& placement, bool playable);

    void OnInitialized() override;
    void OnAdReady(const std::string& placement) override;
    void OnAdError(const std::string& placement, const std::string& message) override;
    void OnAdStart(const std::string& placement) override;
    void OnAdFinish(const std::string& placement, bool completed, bool failed) override;

    // Guards placements. Playable and SetPlayable lock it themselves, so neither may be called
    // with it held.
    std::mutex mutex_;
    std::map<std::string, bool> placements;
    // Declared last, so it is destroyed first, while the map and mutex its callbacks use still
    // exist.
    LocalAdNetwork network_;
};
