#pragma once

#include <functional>
#include <string_view>

// Ad networks, by the value the ranking list stores.
enum class AdType {
    EngineAdsSdk = 0,
    GoogleAdSdk = 1,
    UnionAdSdk = 2,
    GDTAdSdk = 3,
    VungleAdSdk = 4
};

// Placement kinds.
enum class AdPlayType { None = 0, Banner = 1, Insert = 2, Reward = 3 };

// Outcomes reported to the screen that asked for an ad.
enum class AdResultType { Reward = 0, Close = 1, Skipped = 2, Click = 3, Failed = 4, Play = 5 };

// Reward kinds; no operation of the game reads them.
namespace AdRewardType {
inline constexpr int None = 0;
inline constexpr int Cion_100 = 301;
inline constexpr int Crystal_50 = 302;
}  // namespace AdRewardType

using AdCallback = std::function<void(AdResultType)>;

std::string_view AdTypeName(AdType type);
std::string_view AdPlayTypeName(AdPlayType type);
std::string_view AdResultTypeName(AdResultType type);
