/*
 * Holds the show request an adapter works on and supplies the default behaviour adapters can
 * override.
 */
#include "ads/BaseAdSdk.h"

#include <utility>

#include "engine/Log.h"

bool BaseAdSdk::IsReady(AdPlayType type) {
    return type == AdPlayType::Reward ? _isReadyReward.load() : _isReadyInsert.load();
}

void BaseAdSdk::ShowAd() {
    Report(AdResultType::Play);
}

void BaseAdSdk::PreLoadAd(AdPlayType type) {
    (void)type;
}

void BaseAdSdk::AndroidEventBack(const std::string& dataStr) {
    (void)dataStr;
}

void BaseAdSdk::Tick(float realSeconds) {
    (void)realSeconds;
}

// The type and callback are stored first: the virtual ShowAd() reads one and reports Play through
// the other.
void BaseAdSdk::ShowAd(AdPlayType adPlayType, AdCallback cb) {
    m_AdPlayType = adPlayType;
    callBack = std::move(cb);
    engine::Log::Info("BaseAdSdk ShowAd: " + std::string(AdPlayTypeName(adPlayType)));
    ShowAd();
}

void BaseAdSdk::Report(AdResultType result) {
    if (callBack) callBack(result);
}
