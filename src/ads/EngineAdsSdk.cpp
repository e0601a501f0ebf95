/*
 * Serves rewarded and interstitial placements from one LocalAdNetwork. Loads are requested at
 * construction and by the preload calls; Tick moves them on, and the network's notifications come
 * back through the listener methods, where a finished show becomes one outcome for the callback.
 */
#include "ads/EngineAdsSdk.h"

#include "engine/Log.h"

EngineAdsSdk::EngineAdsSdk(const AdConfig& config)
    : platform_id_android(config.platform_id_android),
      rewoardedId(config.rewoardedId),
      insertId(config.insertId),
      interstitialVideo(config.interstitialVideo),
      bannerAds(config.bannerAds),
      testMode(config.testMode),
      network_("EngineAdsSdk", config.localLoadSeconds, config.localShowSeconds) {
    OnInit();
}

void EngineAdsSdk::OnInit() {
    // Registers the listener before the loads, so their notifications have somewhere to go.
    network_.Initialize(platform_id_android, this);
    network_.Load(rewoardedId);
    network_.Load(insertId);
}

bool EngineAdsSdk::LoadAd() {
    network_.Load(rewoardedId);
    return true;
}

bool EngineAdsSdk::IsReady(AdPlayType type) {
    return network_.IsReady(type == AdPlayType::Reward ? rewoardedId : insertId);
}

void EngineAdsSdk::PreLoadAd(AdPlayType type) {
    if (type != AdPlayType::Reward && type != AdPlayType::Insert) return;
    const std::string& placement = type == AdPlayType::Reward ? rewoardedId : insertId;
    if (!network_.IsReady(placement)) network_.Load(placement);
}

void EngineAdsSdk::ShowAd() {
    // Play goes out before the network is asked, because an instant answer delivers the final
    // outcome inside Show. The qualified name also keeps this from calling itself.
    BaseAdSdk::ShowAd();
    if (m_AdPlayType == AdPlayType::Insert) {
        if (network_.IsReady(insertId)) network_.Show(insertId);
    } else if (m_AdPlayType == AdPlayType::Reward) {
        if (network_.IsReady(rewoardedId)) network_.Show(rewoardedId);
    }
}

void EngineAdsSdk::Tick(float realSeconds) {
    network_.Tick(realSeconds);
}

void EngineAdsSdk::OnAdReady(const std::string& placement) {
    engine::Log::Info("EngineAdsSdk ready: " + placement);
    // An error on either placement sets the flag, but only the rewarded one clears it.
    if (placement == rewoardedId) m_LoadAdFail = false;
}

void EngineAdsSdk::OnAdError(const std::string& placement, const std::string& message) {
    engine::Log::Info("EngineAdsSdk error: " + placement + " " + message);
    m_LoadAdFail = true;
}

void EngineAdsSdk::OnAdStart(const std::string& placement) {
    engine::Log::Info("EngineAdsSdk started: " + placement);
}

void EngineAdsSdk::OnAdFinish(const std::string& placement, bool completed, bool failed) {
    if (failed) {
        engine::Log::Warning("EngineAdsSdk show failed: " + placement);
        Report(AdResultType::Failed);
    } else if (!completed) {
        engine::Log::Info("EngineAdsSdk skipped: " + placement);
        Report(AdResultType::Close);
    } else {
        // Only a watched rewarded ad pays out; an interstitial watched to the end reports Close.
        Report(placement == rewoardedId ? AdResultType::Reward : AdResultType::Close);
    }
}
