#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ad networks' identifiers, read from the data asset "Data/AdConfig" at start.
// A missing asset or field, or a value not of its network's form, is logged with
// the file and the field; a missing field leaves that identifier empty, and an
// empty placement never becomes ready, so no ad of it is offered.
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
    // UnionAdSdk: code ids of the rewarded video, the full-screen video, the native
    // interstitial and the native banner; the iOS ids stay unset on Android; the
    // user id and media-extra text go with every rewarded-video request.
    std::string rewardAdId_android;
    std::string insertFull_android;
    std::string insertAdId_android;
    std::string bannerAdId_android;
    std::string insertAdId_ios;
    std::string rewardAdId_ios;
    std::string unionUserId;
    std::string unionMediaExtra;
    // The desktop stand-in network: seconds before a requested ad is ready, and the
    // length of the shown ad's countdown.
    float localLoadSeconds = 1.5f;
    float localShowSeconds = 5.0f;

    // Every problem found while reading, as logged ("FILE: Section.field: ...").
    std::vector<std::string> problems;

    static constexpr const char* kAssetPath = "Data/AdConfig";

    // The values of the asset; defaults (logged) where it or a field is missing.
    static AdConfig Load(std::string_view path = kAssetPath);
    // The values of JSON text; `file` names it in the messages.
    static AdConfig Parse(std::string_view text, std::string_view file);
};
