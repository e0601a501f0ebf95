#include "ads/AdConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

void Read(const nlohmann::json& section, const char* sectionName, const char* key,
          std::string& out) {
    auto it = section.find(key);
    if (it == section.end() || !it->is_string()) {
        engine::Log::Warning(std::string("AdConfig: no text ") + sectionName + "." + key);
        return;
    }
    out = it->get<std::string>();
}

template <class T>
void ReadValue(const nlohmann::json& section, const char* key, T& out) {
    auto it = section.find(key);
    if (it != section.end() && (it->is_number() || it->is_boolean())) out = it->get<T>();
}

}  // namespace

AdConfig AdConfig::Load(std::string_view path) {
    AdConfig config;
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(path);
    if (!json || !json->is_object()) {
        engine::Log::Error("AdConfig: no ad settings at " + std::string(path));
        return config;
    }
    const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& engineAds =
        json->contains("EngineAdsSdk") ? (*json)["EngineAdsSdk"] : empty;
    const nlohmann::json& vungle = json->contains("VungleAdSdk") ? (*json)["VungleAdSdk"] : empty;
    const nlohmann::json& local = json->contains("Local") ? (*json)["Local"] : empty;
    Read(engineAds, "EngineAdsSdk", "platform_id_android", config.platform_id_android);
    Read(engineAds, "EngineAdsSdk", "rewoardedId", config.rewoardedId);
    Read(engineAds, "EngineAdsSdk", "insertId", config.insertId);
    Read(engineAds, "EngineAdsSdk", "interstitialVideo", config.interstitialVideo);
    Read(engineAds, "EngineAdsSdk", "bannerAds", config.bannerAds);
    ReadValue(engineAds, "testMode", config.testMode);
    Read(vungle, "VungleAdSdk", "appId", config.appId);
    Read(vungle, "VungleAdSdk", "insertPlacementID", config.insertPlacementID);
    Read(vungle, "VungleAdSdk", "rewardPlacementID", config.rewardPlacementID);
    Read(vungle, "VungleAdSdk", "bannerPlacementID", config.bannerPlacementID);
    ReadValue(local, "loadSeconds", config.localLoadSeconds);
    ReadValue(local, "showSeconds", config.localShowSeconds);
    return config;
}
