/*
 * Passes reward-video requests to the Android side as named bridge calls and turns the text it
 * sends back into outcomes. Without an ad manager instance nothing is ready and no call is sent.
 */
#include "ads/GDTAdSdk.h"

#include "ads/AdManager.h"
#include "engine/Log.h"

bool GDTAdSdk::IsReady(AdPlayType type) {
    if (type != AdPlayType::Reward) return false;
    AdManager* manager = AdManager::Instance();
    return manager && manager->sendToAndroidBool(kIsReadyMethod, "");
}

void GDTAdSdk::OnInit() {}

bool GDTAdSdk::LoadAd() {
    return true;
}

void GDTAdSdk::PreLoadAd(AdPlayType type) {
    if (type != AdPlayType::Reward || IsReady(type)) return;
    if (AdManager* manager = AdManager::Instance()) manager->sendToAndroid(kLoadMethod, "");
}

void GDTAdSdk::ShowAd() {
    // Cleared before the show call goes out, so the last ad's reward cannot block this one's.
    rewarded_ = false;
    BaseAdSdk::ShowAd();
    if (AdManager* manager = AdManager::Instance()) manager->sendToAndroid(kShowMethod, "");
}

void GDTAdSdk::AndroidEventBack(const std::string& dataStr) {
    if (dataStr == "reward") {
        // The exchange tests and sets in one step: the first "reward" reads false, a repeat reads
        // true.
        if (rewarded_.exchange(true)) {
            engine::Log::Info("GDTAdSdk: reward already reported for this ad");
            return;
        }
        Report(AdResultType::Reward);
    } else if (dataStr == "close") {
        Report(AdResultType::Close);
    } else if (dataStr == "Skipped") {
        Report(AdResultType::Skipped);
    } else if (dataStr == "click") {
        Report(AdResultType::Click);
    } else {
        Report(AdResultType::Failed);
    }
}
