/*
 * Picks an ad network for each request and carries its outcomes back to the caller. ShowAd walks
 * the ranking, takes the first ready adapter and gives it a receiver from Relay, which only queues
 * outcomes under mutex_. Update then drains that queue once a frame and passes the outcomes that
 * still belong to the current show to callBack. Beside this, PreLoadLoop keeps asking the ranked
 * adapters for new ads. Awake must run before Start, since the adapters are built from the
 * configuration it loads.
 */
#include "ads/AdManager.h"

#include <algorithm>

#include "ads/EngineAdsSdk.h"
#include "ads/VungleAdSdk.h"
#include "engine/Log.h"
#include "engine/Time.h"

AdManager::~AdManager() {
    // A later manager may have taken over the pointer in its Awake; destroying the older one must
    // not clear it.
    if (instance_.get() == this) instance_.reset();
}

AdManager* AdManager::Instance() {
    return instance_.get();
}

void AdManager::Awake() {
    instance_ = this;
    m_WaitLoadTime = 5;
    ad_rankingList = {AdType::EngineAdsSdk, AdType::UnionAdSdk, AdType::GDTAdSdk,
                      AdType::GoogleAdSdk, AdType::VungleAdSdk};
    config = AdConfig::Load();
}

void AdManager::Start() {
    // An adapter registered before Start, under the same type, is kept.
    if (!adsInstanceDic.contains(AdType::EngineAdsSdk)) {
        RegisterAdSdk(AdType::EngineAdsSdk, std::make_unique<EngineAdsSdk>(config));
    }
    if (!adsInstanceDic.contains(AdType::VungleAdSdk)) {
        RegisterAdSdk(AdType::VungleAdSdk, std::make_unique<VungleAdSdk>(config));
    }
    m_IsNeedLoad = true;
    StartCoroutine(PreLoadLoop());
}

void AdManager::OnDestroy() {
    m_IsNeedLoad = false;
}

void AdManager::OnApplicationPause(bool paused) {
    engine::Log::Info(paused ? "AdManager: VungleAdSdk paused" : "AdManager: VungleAdSdk resumed");
}

void AdManager::RegisterAdSdk(AdType type, std::unique_ptr<BaseAdSdk> sdk) {
    adsInstanceDic[type] = std::move(sdk);
}

// The receiver captures `this`, so an adapter must not use it once the manager is gone. The show
// number travels with the outcome and lets Update recognise late reports.
AdCallback AdManager::Relay(std::uint64_t show) {
    return [this, show](AdResultType result) {
        std::lock_guard lock(mutex_);
        pending_.emplace_back(show, result);
        if (result == AdResultType::Reward) waitReward = true;
    };
}

void AdManager::ShowAd(AdPlayType adPlayType, AdCallback cb) {
    engine::Log::Info(">>>>>>>>>ShowAd AdManager OnClick : type:" +
                      std::string(AdPlayTypeName(adPlayType)));
    for (AdType type : ad_rankingList) {
        auto it = adsInstanceDic.find(type);
        if (it == adsInstanceDic.end() || !it->second->IsReady(adPlayType)) continue;
        std::uint64_t show;
        {
            // The lock ends before the adapter is called: the receiver takes the same mutex, so an
            // adapter reporting from inside its ShowAd would otherwise deadlock.
            std::lock_guard lock(mutex_);
            show = ++showId_;
        }
        callBack = std::move(cb);
        rewarded_ = false;
        showing_ = true;
        it->second->ShowAd(adPlayType, Relay(show));
        return;
    }
}

void AdManager::ShowAdRanking(AdPlayType adPlayType, AdType adType) {
    // Erasing first keeps the type from appearing twice. The new order is lasting: moving the last
    // of five types to the front shifts the other four back by one for later shows and preloads
    // too.
    std::erase(ad_rankingList, adType);
    ad_rankingList.insert(ad_rankingList.begin(), adType);
    engine::Log::Info(">>>>>>>>>ShowAd AdManager OnClick : type:" +
                      std::string(AdPlayTypeName(adPlayType)));
    for (AdType type : ad_rankingList) {
        auto it = adsInstanceDic.find(type);
        if (it == adsInstanceDic.end()) continue;
        if (!it->second->IsReady(adPlayType)) {
            engine::Log::Info(">>>>>>>>>>>adType not ready:" + std::string(AdTypeName(adType)));
            continue;
        }
        // Outcomes of this path are only logged; callBack, the show number and IsShowing are left
        // as they were.
        it->second->ShowAd(adPlayType, [](AdResultType result) {
            engine::Log::Info("callBack>>>>>>>>>>>>>>>>>>>:" +
                              std::string(AdResultTypeName(result)));
        });
        return;
    }
}

bool AdManager::IsReadyAd(AdPlayType adPlayType) {
    return std::any_of(ad_rankingList.begin(), ad_rankingList.end(), [&](AdType type) {
        auto it = adsInstanceDic.find(type);
        return it != adsInstanceDic.end() && it->second->IsReady(adPlayType);
    });
}

// Adapters left out of the list are neither shown nor preloaded, though Update still ticks them.
void AdManager::SetPlayList(std::vector<AdType> newList) {
    ad_rankingList = std::move(newList);
}

void AdManager::LoadUnion() {
    if (auto it = adsInstanceDic.find(AdType::UnionAdSdk); it != adsInstanceDic.end()) {
        it->second->LoadAd();
    }
}

void AdManager::receiveGDT(const std::string& dataStr) {
    if (auto it = adsInstanceDic.find(AdType::GDTAdSdk); it != adsInstanceDic.end()) {
        it->second->AndroidEventBack(dataStr);
    }
}

void AdManager::sendToAndroid(const std::string& functionName, const std::string& data) {
    engine::AndroidBridge::CallActivity(functionName, data);
}

bool AdManager::sendToAndroidBool(const std::string& functionName, const std::string& data) {
    return engine::AndroidBridge::CallActivityBool(functionName, data);
}

bool AdManager::ReceiveMessage(std::string_view method, const std::string& text) {
    if (method != "receiveGDT") return false;
    receiveGDT(text);
    return true;
}

void AdManager::RewardUser(bool isReward, int adRewardType) {
    (void)isReward;
    (void)adRewardType;
    StopAllCoroutines();
    m_IsNeedLoad = false;
    engine::Log::Info("AdManager 奖励用户 金币或钻石");
}

void AdManager::Update() {
    // Ticking comes before the swap, so an outcome reported from within Tick is delivered in the
    // same frame.
    for (auto& [type, sdk] : adsInstanceDic)
        sdk->Tick(engine::Time::unscaledDeltaTime);
    std::vector<std::pair<std::uint64_t, AdResultType>> outcomes;
    {
        std::lock_guard lock(mutex_);
        // Receivers run on the swapped-out copy, without the lock, and may therefore start another
        // show.
        outcomes.swap(pending_);
    }
    waitReward = false;
    for (const auto& [show, result] : outcomes) {
        // Compared afresh for each outcome: if the receiver of show 4 starts show 5, the remaining
        // outcomes of show 4 in this batch are dropped.
        if (show != showId_) continue;  // an ad that was replaced by a later show
        if (result == AdResultType::Reward) {
            if (rewarded_) continue;
            rewarded_ = true;
        }
        Deliver(result);
    }
}

void AdManager::Deliver(AdResultType result) {
    // Cleared before the receiver runs, so that a show started inside it can set the flag again
    // and keep it. Any result but Play and Click ends the show, Reward included.
    if (result != AdResultType::Play && result != AdResultType::Click) showing_ = false;
    // The receiver may show another ad, which replaces callBack.
    AdCallback receiver = callBack;
    if (receiver) receiver(result);
}

engine::Coroutine AdManager::PreLoadLoop() {
    engine::Log::Info("Start ProLoadAd");
    while (m_IsNeedLoad) {
        co_await engine::WaitForSeconds{m_WaitLoadTime};
        // The copy is needed because the ranking may be changed while the loop is suspended, which
        // would invalidate iterators into it.
        const std::vector<AdType> order = ad_rankingList;
        for (AdType type : order) {
            auto it = adsInstanceDic.find(type);
            if (it == adsInstanceDic.end()) continue;
            it->second->PreLoadAd(AdPlayType::Reward);
            // Types without an adapter cost no time. With two ranked adapters, the first is asked
            // for Reward at 5 seconds and Insert at 8, the second at 8 and 11, and the next pass
            // starts at 16.
            co_await engine::WaitForSeconds{kPreloadGapSeconds};
            if (auto again = adsInstanceDic.find(type); again != adsInstanceDic.end()) {
                again->second->PreLoadAd(AdPlayType::Insert);
            }
        }
    }
}
