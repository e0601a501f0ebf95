/*
 * Connects the game's ad calls to a LocalAdNetwork and keeps one playable flag per placement id.
 * LoadAd and PreLoadAd request ads, the network's callbacks turn a flag on when its ad is ready
 * and off when it starts, and ShowAd passes on only a placement whose flag is on. Requests go out
 * only after OnInitialized has set isInit; until then a load call just repeats the initialization.
 */
#include "ads/VungleAdSdk.h"

#include "engine/Log.h"

VungleAdSdk::VungleAdSdk(const AdConfig& config)
    : appId(config.appId),
      insertPlacementID(config.insertPlacementID),
      rewardPlacementID(config.rewardPlacementID),
      bannerPlacementID(config.bannerPlacementID),
      network_("VungleAdSdk", config.localLoadSeconds, config.localShowSeconds) {
    // The flags are seeded before OnInit hands this object to the network as its listener. Two
    // equal ids would share one flag.
    for (const std::string* id : {&insertPlacementID, &rewardPlacementID, &bannerPlacementID}) {
        placements[*id] = false;
        engine::Log::Info("VungleAdSdk placement " + *id);
    }
    OnInit();
}

void VungleAdSdk::OnInit() {
    engine::Log::Info("初始化VungleAdSdk");
    network_.Initialize(appId, this);
}

bool VungleAdSdk::LoadAd() {
    // False means nothing was requested, so the caller has to ask again once initialization is
    // done.
    if (!isInit) {
        OnInit();
        return false;
    }
    for (const std::string* id : {&insertPlacementID, &rewardPlacementID, &bannerPlacementID}) {
        if (!Playable(*id)) network_.Load(*id);
    }
    return true;
}

const std::string* VungleAdSdk::PlacementOf(AdPlayType type) const {
    switch (type) {
        case AdPlayType::Reward:
            return &rewardPlacementID;
        case AdPlayType::Insert:
            return &insertPlacementID;
        case AdPlayType::Banner:
            return &bannerPlacementID;
        case AdPlayType::None:
            break;
    }
    return nullptr;
}

bool VungleAdSdk::Playable(const std::string& placement) {
    std::lock_guard lock(mutex_);
    // Uses find, so that asking about an unknown id does not add it to the map.
    auto it = placements.find(placement);
    return it != placements.end() && it->second;
}

void VungleAdSdk::SetPlayable(const std::string& placement, bool playable) {
    std::lock_guard lock(mutex_);
    placements[placement] = playable;
}

void VungleAdSdk::PreLoadAd(AdPlayType type) {
    if (!isInit) {
        OnInit();
        return;
    }
    const std::string* placement = PlacementOf(type);
    if (!placement) return;
    // The lock is released again before Load runs, so a callback arriving during that call can
    // take the non-recursive mutex.
    const bool playable = Playable(*placement);
    engine::Log::Info("VungleAdSdk加载" + std::string(AdPlayTypeName(type)) + "类型广告" +
                      (playable ? "True" : "False"));
    if (!playable) network_.Load(*placement);
}

bool VungleAdSdk::IsReady(AdPlayType type) {
    const std::string* placement = PlacementOf(type);
    if (!placement) return false;
    const bool playable = Playable(*placement);
    engine::Log::Info(std::string(AdPlayTypeName(type)) + "广告已经准备好" +
                      (playable ? "True" : "False"));
    return playable;
}

void VungleAdSdk::ShowAd() {
    BaseAdSdk::ShowAd();
    const std::string* placement = PlacementOf(m_AdPlayType);
    if (placement && Playable(*placement)) network_.Show(*placement);
}

void VungleAdSdk::Tick(float realSeconds) {
    network_.Tick(realSeconds);
}

void VungleAdSdk::OnInitialized() {
    engine::Log::Info("SDK initialized");
    isInit = true;
}

void VungleAdSdk::OnAdReady(const std::string& placement) {
    engine::Log::Info("VungleAdSdk playable: " + placement);
    SetPlayable(placement, true);
}

void VungleAdSdk::OnAdError(const std::string& placement, const std::string& message) {
    engine::Log::Info("VungleAdSdk load error: " + placement + " " + message);
    m_LoadAdFail = true;
}

void VungleAdSdk::OnAdStart(const std::string& placement) {
    engine::Log::Info("VungleAdSdk started: " + placement);
    SetPlayable(placement, false);
}

void VungleAdSdk::OnAdFinish(const std::string& placement, bool completed, bool failed) {
    engine::Log::Info("VungleAdSdk finished: " + placement + (completed ? " completed" : "") +
                      (failed ? " failed" : ""));
    // Completed on the reward placement gives Reward, completed on another gives Close, and not
    // completed gives Failed even when `failed` is false; that flag only reaches the log.
    if (!completed) {
        Report(AdResultType::Failed);
    } else {
        Report(placement == rewardPlacementID ? AdResultType::Reward : AdResultType::Close);
    }
}
