#pragma once

#include <string>
#include <string_view>

// The ad networks' identifiers, read from the data asset "Data/AdConfig" at start.
// A missing asset or field is logged and leaves that identifier empty; an empty
// placement never becomes ready, so no ad of it is offered.
struct AdConfig {
    // EngineAdsSdk
    std::string platform_id_android;
    std::string rewoardedId;
    std::string insertId;
    std::string interstitialVideo;
    std::string bannerAds;
    bool testMode = false;
    // VungleAdSdk
    std::string appId;
    std::string insertPlacementID;
    std::string rewardPlacementID;
    std::string bannerPlacementID;
    // The desktop stand-in network: seconds before a requested ad is ready, and the
    // length of the shown ad's countdown.
    float localLoadSeconds = 1.5f;
    float localShowSeconds = 5.0f;

    static constexpr const char* kAssetPath = "Data/AdConfig";

    // The values of the asset; defaults (logged) where it or a field is missing.
    static AdConfig Load(std::string_view path = kAssetPath);
};
