/*
 * Runs reward, full-screen and native ads as objects with listeners on top of a LocalAdNetwork. A
 * load stores a request listener and starts the placement; OnAdReady takes that listener out and
 * hands it a new ad, which it stores for a later show. OnAdStart and OnAdFinish find the video on
 * screen by its code id, and the ad's own listener turns the events into outcomes. Native ads are
 * shown through the Android bridge instead. mutex_ guards the ad and request pointers and is
 * released before listeners or the network are called.
 */
#include "ads/UnionAdSdk.h"

#include <utility>

#include "engine/AndroidBridge.h"
#include "engine/Log.h"

using engine::Log;

namespace {
constexpr int kVideoWidth = 1080, kVideoHeight = 1920;
constexpr int kNativeWidth = 600, kNativeHeight = 257;
}  // namespace

UnionAdSdk::UnionAdSdk(const AdConfig& config)
    : rewardAdId_android(config.rewardAdId_android),
      insertFull_android(config.insertFull_android),
      insertAdId_android(config.insertAdId_android),
      bannerAdId_android(config.bannerAdId_android),
      insertAdId_ios(config.insertAdId_ios),
      rewardAdId_ios(config.rewardAdId_ios),
      userId(config.unionUserId),
      mediaExtra(config.unionMediaExtra),
      network_("UnionAdSdk", config.localLoadSeconds, config.localShowSeconds) {
    // Initialize registers the listener, so it comes before OnInit, whose loads report back
    // through it. Called from a constructor, the virtual OnInit resolves to this class's own
    // version.
    network_.Initialize("UnionAdSdk", this);
    OnInit();
}

UnionAdSdk::~UnionAdSdk() = default;

void UnionAdSdk::OnInit() {
    LoadRewardAd();
    LoadFullScreenVideoAd();
}

bool UnionAdSdk::LoadAd() {
    LoadRewardAd();
    LoadFullScreenVideoAd();
    return true;
}

bool UnionAdSdk::IsReady(AdPlayType type) {
    std::lock_guard lock(mutex_);
    // A reward video stays in rewardAd_ while it plays, so its shown flag counts too. A
    // full-screen video leaves its member when its show begins, so being held is enough.
    if (type == AdPlayType::Reward) return rewardAd_ && !rewardAd_->shown;
    return fullScreenVideoAd_ != nullptr;
}

// A playing reward video still counts as held, so its replacement waits until it ends. A
// full-screen video can be replaced while it is still on screen.
void UnionAdSdk::PreLoadAd(AdPlayType type) {
    if (type == AdPlayType::Insert) {
        if (!fullScreenVideoAd()) LoadFullScreenVideoAd();
    } else if (type == AdPlayType::Reward) {
        if (!rewardAd()) LoadRewardAd();
    }
}

void UnionAdSdk::ShowAd() {
    // Reported before the show starts, because an instant answer delivers the final outcome inside
    // network_.Show.
    BaseAdSdk::ShowAd();
    switch (m_AdPlayType) {
        case AdPlayType::Banner:
            ShowNativeNannerAd();
            break;
        case AdPlayType::Insert:
            ShowFullScreenVideoAd();
            break;
        case AdPlayType::Reward:
            ShowRewardAd();
            break;
        case AdPlayType::None:
            break;
    }
}

void UnionAdSdk::Tick(float realSeconds) {
    network_.Tick(realSeconds);
}

UnionAdSdk::AdNative& UnionAdSdk::Loader() {
    std::lock_guard lock(mutex_);
    if (!adNative_) adNative_ = std::make_unique<AdNative>();
    return *adNative_;
}

void UnionAdSdk::Request(const AdSlot& slot) {
    Loader().requests.push_back(slot);
    // The network ignores a placement that is already loading or ready, so repeated requests do
    // not restart the countdown.
    network_.Load(slot.codeId);
}

void UnionAdSdk::LoadRewardAd() {
    // Any held video blocks the load, even one being shown, so code that wants a replacement drops
    // the old video first.
    if (rewardAd()) {
        Log::Warning("unionAd 广告已经加载");
        return;
    }
    AdSlot slot;
    slot.codeId = rewardAdId_android;
    slot.supportDeepLink = true;
    slot.imageWidth = kVideoWidth;
    slot.imageHeight = kVideoHeight;
    slot.rewardName = "金币";
    slot.rewardAmount = 3;
    slot.userId = userId;
    slot.mediaExtra = mediaExtra;
    slot.orientation = Orientation::Vertical;
    {
        // The listener is stored before the request, so the notification finds it, and the scope
        // ends first because Request locks mutex_ again in Loader. A repeated call during a load
        // replaces the listener while the running load goes on.
        std::lock_guard lock(mutex_);
        rewardRequest_ = std::make_unique<RewardVideoAdListener>(this);
    }
    Request(slot);
}

// There is no check for a held video here: PreLoadAd and OnAdClose make it themselves, and LoadAd
// relies on the network ignoring a placement it already has.
void UnionAdSdk::LoadFullScreenVideoAd() {
    AdSlot slot;
    slot.codeId = insertFull_android;
    slot.supportDeepLink = true;
    slot.imageWidth = kVideoWidth;
    slot.imageHeight = kVideoHeight;
    slot.orientation = Orientation::Horizontal;
    {
        std::lock_guard lock(mutex_);
        fullScreenRequest_ = std::make_unique<FullScreenVideoAdListener>(this);
    }
    Request(slot);
}

// Returns false only when there is no unshown video to take. One that is taken but cannot play
// still gives true, and its listener reports the failure.
bool UnionAdSdk::ShowRewardAd() {
    Log::Info("UnionAds ShowRewardAd");
    std::shared_ptr<RewardVideoAd> ad;
    {
        std::lock_guard lock(mutex_);
        // Testing and marking under one lock lets a single caller take the video. showingReward_
        // is set before network_.Show because OnAdStart, and with an instant answer OnAdFinish,
        // runs inside that call and looks there.
        if (rewardAd_ && !rewardAd_->shown) {
            ad = rewardAd_;
            ad->shown = true;
            showingReward_ = ad;
        }
    }
    if (!ad) {
        Log::Warning("请先加载广告");
        return false;
    }
    // False means the show never started, so no OnAdFinish follows and the error is raised here. A
    // show that starts and then fails returns true, which keeps the failure from being reported
    // twice.
    if (!network_.Show(ad->codeId)) {
        // The network no longer has it: the video cannot play.
        if (ad->interaction) ad->interaction->OnVideoError();
    }
    return true;
}

void UnionAdSdk::ShowFullScreenVideoAd() {
    std::shared_ptr<FullScreenVideoAd> ad;
    {
        std::lock_guard lock(mutex_);
        // Taking the video out in one locked step means it is shown once, and leaves the member
        // free for a preload during the show.
        ad = std::exchange(fullScreenVideoAd_, nullptr);
        if (ad) showingFullScreen_ = ad;
    }
    if (!ad) {
        Log::Warning("请先加载广告");
        return;
    }
    if (!network_.Show(ad->codeId) && ad->interaction) ad->interaction->OnVideoError();
}

void UnionAdSdk::LoadNativeNannerAd() {
    if (mBannerAd()) {
        Log::Warning("广告已经加载");
        return;
    }
    AdSlot slot;
    slot.codeId = bannerAdId_android;
    slot.supportDeepLink = true;
    slot.imageWidth = kNativeWidth;
    slot.imageHeight = kNativeHeight;
    slot.nativeAdType = NativeAdType::Banner;
    slot.adCount = 1;
    {
        std::lock_guard lock(mutex_);
        bannerRequest_ = std::make_unique<NativeAdListener>(this);
    }
    Request(slot);
}

void UnionAdSdk::LoadNativeIntersititialAd() {
    // An ad from a banner load also stops this one, because SetNativeAds fills both members.
    if (mIntersititialAd()) {
        Log::Warning("广告已经加载");
        return;
    }
    AdSlot slot;
    slot.codeId = insertAdId_android;
    slot.supportDeepLink = true;
    slot.imageWidth = kNativeWidth;
    slot.imageHeight = kNativeHeight;
    slot.nativeAdType = NativeAdType::InteractionAd;
    slot.adCount = 1;
    {
        std::lock_guard lock(mutex_);
        interstitialRequest_ = std::make_unique<NativeAdListener>(this);
    }
    Request(slot);
}

void UnionAdSdk::ShowNativeNannerAd() {
    std::shared_ptr<NativeAd> ad = mBannerAd();
    if (!ad) {
        Log::Warning("请先加载广告");
        return;
    }
    const std::string manager = GetNativeAdManager();
    if (!nativeInteraction_) nativeInteraction_ = std::make_unique<NativeAdInteractionListener>(this);
    engine::AndroidBridge::CallObject(manager, "showNativeBannerAd", ad->codeId);
}

void UnionAdSdk::ShowNativeIntersititialAd() {
    std::shared_ptr<NativeAd> ad = mIntersititialAd();
    if (!ad) {
        Log::Warning("请先加载广告");
        return;
    }
    const std::string manager = GetNativeAdManager();
    if (!nativeInteraction_) nativeInteraction_ = std::make_unique<NativeAdInteractionListener>(this);
    engine::AndroidBridge::CallObject(manager, "showNativeIntersititialAd", ad->codeId);
}

const std::string& UnionAdSdk::GetNativeAdManager() {
    // Fetched on first use and then kept. An empty answer leaves the string empty, so the next
    // call asks again.
    if (mNativeAdManager.empty()) {
        activity = engine::AndroidBridge::kCurrentActivity;
        mNativeAdManager =
            engine::AndroidBridge::CallStatic(kNativeAdManagerClass, "getNativeAdManager");
    }
    return mNativeAdManager;
}

// Releases the held ads but leaves pending requests and the showing references, so a video on
// screen still reaches its listener when it ends.
void UnionAdSdk::DisposeAds() {
    std::lock_guard lock(mutex_);
    rewardAd_.reset();
    fullScreenVideoAd_.reset();
    mBannerAd_.reset();
    mIntersititialAd_.reset();
}

// The copy made under the lock keeps the video alive for the caller even if the member is dropped
// right afterwards.
std::shared_ptr<UnionAdSdk::RewardVideoAd> UnionAdSdk::rewardAd() {
    std::lock_guard lock(mutex_);
    return rewardAd_;
}
std::shared_ptr<UnionAdSdk::FullScreenVideoAd> UnionAdSdk::fullScreenVideoAd() {
    std::lock_guard lock(mutex_);
    return fullScreenVideoAd_;
}
std::shared_ptr<UnionAdSdk::NativeAd> UnionAdSdk::mBannerAd() {
    std::lock_guard lock(mutex_);
    return mBannerAd_;
}
std::shared_ptr<UnionAdSdk::NativeAd> UnionAdSdk::mIntersititialAd() {
    std::lock_guard lock(mutex_);
    return mIntersititialAd_;
}

// The pointer is only compared, not followed. Once both members let go, the video and its listener
// live just as long as the copies callers hold.
void UnionAdSdk::DropRewardAd(const RewardVideoAd* ad) {
    std::lock_guard lock(mutex_);
    // Only the listener's own video: a later one may already be held.
    if (rewardAd_.get() == ad) rewardAd_.reset();
    if (showingReward_.get() == ad) showingReward_.reset();
}

void UnionAdSdk::DropFullScreenVideoAd(const FullScreenVideoAd* ad) {
    std::lock_guard lock(mutex_);
    if (fullScreenVideoAd_.get() == ad) fullScreenVideoAd_.reset();
}

void UnionAdSdk::SetNativeAds(const std::shared_ptr<NativeAd>& ad) {
    std::lock_guard lock(mutex_);
    // One native ad serves both uses. The members share ownership, so clearing the interstitial
    // leaves the banner in place.
    mBannerAd_ = ad;
    mIntersititialAd_ = ad;
}

// The local network's notifications, routed to the listeners of the requests and
// of the video on screen.

void UnionAdSdk::OnAdReady(const std::string& placement) {
    // Requests are moved out under the lock and called after it, because the load callbacks take
    // mutex_ themselves. Moving them also means each request is answered once.
    std::unique_ptr<RewardVideoAdListener> reward;
    std::unique_ptr<FullScreenVideoAdListener> fullScreen;
    std::unique_ptr<NativeAdListener> native;
    {
        std::lock_guard lock(mutex_);
        if (placement == rewardAdId_android) reward = std::move(rewardRequest_);
        if (placement == insertFull_android) fullScreen = std::move(fullScreenRequest_);
        if (placement == bannerAdId_android) native = std::move(bannerRequest_);
        // If banner and interstitial use the same id, the first notification answers the banner
        // request and the interstitial one stays pending instead of being overwritten and lost.
        if (placement == insertAdId_android && !native) native = std::move(interstitialRequest_);
    }
    if (reward) {
        auto ad = std::make_shared<RewardVideoAd>();
        ad->codeId = placement;
        // The load callback stores the video before the cached notice follows.
        reward->OnRewardVideoAdLoad(ad);
        reward->OnRewardVideoCached();
    }
    if (fullScreen) {
        auto ad = std::make_shared<FullScreenVideoAd>();
        ad->codeId = placement;
        fullScreen->OnFullScreenVideoAdLoad(ad);
        fullScreen->OnFullScreenVideoCached();
    }
    if (native) native->OnNativeAdLoad({std::make_shared<NativeAd>(NativeAd{placement})});
}

void UnionAdSdk::OnAdError(const std::string& placement, const std::string& message) {
    // Consumes the request as OnAdReady does, so the next attempt needs a new load call to set a
    // listener.
    std::unique_ptr<RewardVideoAdListener> reward;
    std::unique_ptr<FullScreenVideoAdListener> fullScreen;
    std::unique_ptr<NativeAdListener> native;
    {
        std::lock_guard lock(mutex_);
        if (placement == rewardAdId_android) reward = std::move(rewardRequest_);
        if (placement == insertFull_android) fullScreen = std::move(fullScreenRequest_);
        if (placement == bannerAdId_android) native = std::move(bannerRequest_);
        if (placement == insertAdId_android && !native) native = std::move(interstitialRequest_);
    }
    // The three OnError handlers discard the code and log only the message.
    constexpr int kNoFill = 20001;
    if (reward) reward->OnError(kNoFill, message);
    if (fullScreen) fullScreen->OnError(kNoFill, message);
    if (native) native->OnError(kNoFill, message);
}

void UnionAdSdk::OnAdStart(const std::string& placement) {
    std::shared_ptr<RewardVideoAd> reward;
    std::shared_ptr<FullScreenVideoAd> fullScreen;
    {
        std::lock_guard lock(mutex_);
        // Both showing members are tested against the placement, so a start notice reaches only
        // the video it belongs to.
        if (showingReward_ && showingReward_->codeId == placement) reward = showingReward_;
        if (showingFullScreen_ && showingFullScreen_->codeId == placement)
            fullScreen = showingFullScreen_;
    }
    if (reward && reward->interaction) reward->interaction->OnAdShow();
    if (fullScreen && fullScreen->interaction) fullScreen->interaction->OnAdShow();
}

void UnionAdSdk::OnAdFinish(const std::string& placement, bool completed, bool failed) {
    // Copies keep the videos (and their listeners) alive while the listeners run.
    std::shared_ptr<RewardVideoAd> reward;
    std::shared_ptr<FullScreenVideoAd> fullScreen;
    {
        std::lock_guard lock(mutex_);
        if (showingReward_ && showingReward_->codeId == placement) reward = showingReward_;
        if (showingFullScreen_ && showingFullScreen_->codeId == placement) {
            // The full-screen video is taken out here, so a repeated finish finds nothing. The
            // reward video stays until DropRewardAd, and ended_ in its listener absorbs a repeat.
            fullScreen = std::exchange(showingFullScreen_, nullptr);
        }
    }
    if (reward && reward->interaction) {
        RewardAdInteractionListener& l = *reward->interaction;
        if (failed) {
            l.OnVideoError();
        } else {
            if (completed) {
                // Verification must come before the close, because OnAdClose reads the flag it
                // sets. A watched video therefore reports Reward then Close, one closed early only
                // Close, and a failed one only Failed.
                l.OnRewardVerify(true, 3, "金币");
                l.OnVideoComplete();
            }
            l.OnAdClose();
        }
    }
    if (fullScreen && fullScreen->interaction) {
        FullScreenAdInteractionListener& l = *fullScreen->interaction;
        if (failed) {
            l.OnVideoError();
        } else {
            // A watched video reports just Close, while one closed early reports Skipped and then
            // Close.
            if (completed) {
                l.OnVideoComplete();
            } else {
                l.OnSkippedVideo();
            }
            l.OnAdClose();
        }
    }
}

// Listeners.

void UnionAdSdk::RewardVideoAdListener::OnError(int code, const std::string& message) {
    (void)code;
    Log::Warning("OnRewardError: " + message);
    // Only reward loads touch this flag; full-screen and native errors are just logged.
    unionAdSdk->m_LoadAdFail = true;
}

void UnionAdSdk::RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) {
    Log::Info("OnRewardVideoAdLoad");
    unionAdSdk->m_LoadAdFail = false;
    // The ad owns its listeners, and this one gets a plain pointer back, which avoids an ownership
    // cycle. Both are attached before the ad is stored, so a show cannot pick it up without them.
    ad->interaction = std::make_unique<RewardAdInteractionListener>(unionAdSdk, ad.get());
    ad->download = std::make_unique<AppDownloadListener>(unionAdSdk);
    std::lock_guard lock(unionAdSdk->mutex_);
    unionAdSdk->rewardAd_ = std::move(ad);
}

void UnionAdSdk::RewardVideoAdListener::OnRewardVideoCached() {
    Log::Info("OnRewardVideoCached");
}

void UnionAdSdk::RewardVideoAdListener::OnExpressRewardVideoAdLoad() {
    Log::Info("OnExpressRewardVideoAdLoad");
}

void UnionAdSdk::FullScreenVideoAdListener::OnError(int code, const std::string& message) {
    (void)code;
    Log::Warning("OnFullScreenError: " + message);
}

void UnionAdSdk::FullScreenVideoAdListener::OnFullScreenVideoAdLoad(
    std::shared_ptr<FullScreenVideoAd> ad) {
    Log::Info("OnFullScreenAdLoad");
    // Attached before the video is published under the lock, as for reward videos.
    ad->interaction = std::make_unique<FullScreenAdInteractionListener>(unionAdSdk, ad.get());
    ad->download = std::make_unique<AppDownloadListener>(unionAdSdk);
    std::lock_guard lock(unionAdSdk->mutex_);
    unionAdSdk->fullScreenVideoAd_ = std::move(ad);
}

void UnionAdSdk::FullScreenVideoAdListener::OnFullScreenVideoCached() {
    Log::Info("OnFullScreenVideoCached");
}

void UnionAdSdk::FullScreenVideoAdListener::OnExpressFullScreenVideoAdLoad() {
    Log::Info("OnExpressFullScreenVideoAdLoad");
}

void UnionAdSdk::NativeAdInteractionListener::OnAdShow() {
    Log::Info("NativeAd OnAdShow");
}

void UnionAdSdk::NativeAdInteractionListener::OnAdClicked() {
    Log::Info("NativeAd OnAdClicked");
    unionAdSdk->ReportOutcome(AdResultType::Click);
}

void UnionAdSdk::NativeAdInteractionListener::OnAdDismiss() {
    Log::Info("NativeAd OnAdDismiss");
    {
        // Cleared first because LoadNativeIntersititialAd returns early while an ad is held. The
        // lock has its own scope since that method takes it too.
        std::lock_guard lock(unionAdSdk->mutex_);
        unionAdSdk->mIntersititialAd_.reset();
    }
    unionAdSdk->LoadNativeIntersititialAd();
    unionAdSdk->ReportOutcome(AdResultType::Close);
}

void UnionAdSdk::NativeAdListener::OnError(int code, const std::string& message) {
    (void)code;
    Log::Warning("OnNativeAdError: " + message);
}

void UnionAdSdk::NativeAdListener::OnNativeAdLoad(
    const std::vector<std::shared_ptr<NativeAd>>& ads) {
    // Only the first ad is kept, and an empty list leaves the current ads as they are.
    if (!ads.empty()) unionAdSdk->SetNativeAds(ads.front());
    Log::Info("OnNativeAdLoad");
}

void UnionAdSdk::FullScreenAdInteractionListener::OnAdShow() {
    Log::Info("FullScreenAd OnAdShow");
}

void UnionAdSdk::FullScreenAdInteractionListener::OnAdVideoBarClick() {
    Log::Info("FullScreenAd OnAdVideoBarClick");
    unionAdSdk->ReportOutcome(AdResultType::Click);
}

void UnionAdSdk::FullScreenAdInteractionListener::OnAdClose() {
    Log::Info("FullScreenAd OnAdClose");
    unionAdSdk->ReportOutcome(AdResultType::Close);
    // The shown video was dropped when it began; a newer one, loaded meanwhile by a
    // preload, is kept and not requested again.
    UnionAdSdk* sdk = unionAdSdk;
    sdk->DropFullScreenVideoAd(ad_);
    if (!sdk->fullScreenVideoAd()) sdk->LoadFullScreenVideoAd();
}

void UnionAdSdk::FullScreenAdInteractionListener::OnVideoComplete() {
    Log::Info("FullScreenAd OnVideoComplete");
}

void UnionAdSdk::FullScreenAdInteractionListener::OnVideoError() {
    Log::Info("FullScreenAd OnVideoError");
    // Nothing is reloaded here. The video left its member when the show began, so the next
    // PreLoadAd can request another.
    unionAdSdk->ReportOutcome(AdResultType::Failed);
}

void UnionAdSdk::FullScreenAdInteractionListener::OnSkippedVideo() {
    Log::Info("FullScreenAd OnSkippedVideo");
    unionAdSdk->ReportOutcome(AdResultType::Skipped);
}

void UnionAdSdk::RewardAdInteractionListener::OnAdShow() {
    Log::Info("RewardAd OnAdShow");
    // Starts each show unrewarded, so only a verification during this show counts.
    adReward = false;
}

void UnionAdSdk::RewardAdInteractionListener::OnAdVideoBarClick() {
    Log::Info("RewardAd OnAdVideoBarClick");
    unionAdSdk->ReportOutcome(AdResultType::Click);
}

void UnionAdSdk::RewardAdInteractionListener::OnVideoError() {
    Log::Warning("RewardAd OnVideoError");
    adReward = false;
    // Whichever of OnVideoError and OnAdClose comes first ends the show. The other is then
    // ignored, so the outcome and the replacement load happen once.
    if (ended_) return;
    // A video that cannot play ends the show as a failure, and is replaced.
    ended_ = true;
    unionAdSdk->ReportOutcome(AdResultType::Failed);
    UnionAdSdk* sdk = unionAdSdk;
    // Dropping comes before loading, since LoadRewardAd refuses while a video is held.
    sdk->DropRewardAd(ad_);
    sdk->LoadRewardAd();
}

void UnionAdSdk::RewardAdInteractionListener::OnRewardVerify(bool rewardVerify, int rewardAmount,
                                                             const std::string& rewardName) {
    Log::Info("verify:" + std::string(rewardVerify ? "True" : "False") +
              " amount:" + std::to_string(rewardAmount) + " name:" + rewardName);
    // Amount and name are only logged. The flag waits for OnAdClose, which pays the reward out.
    adReward = rewardVerify;
}

void UnionAdSdk::RewardAdInteractionListener::OnVideoComplete() {
    Log::Info("RewardAd OnVideoComplete");
}

void UnionAdSdk::RewardAdInteractionListener::OnAdClose() {
    Log::Info("RewardAd OnAdClose");
    if (ended_) return;
    // Set before reporting, so a callback that leads back here cannot report the same show again.
    ended_ = true;
    if (adReward) unionAdSdk->ReportOutcome(AdResultType::Reward);
    adReward = false;
    unionAdSdk->ReportOutcome(AdResultType::Close);
    // The drop may release the last reference to the ad and, with it, this listener. The local
    // copy lets the load go ahead without touching a member afterwards.
    UnionAdSdk* sdk = unionAdSdk;
    sdk->DropRewardAd(ad_);
    sdk->LoadRewardAd();
}

// The download callbacks only log their state and report no outcome, so downloading an advertised
// app does not affect the show.
void UnionAdSdk::AppDownloadListener::OnIdle() {}

void UnionAdSdk::AppDownloadListener::OnDownloadActive(long, long, const std::string&,
                                                       const std::string&) {
    Log::Info("下载中，点击下载区域暂停");
}

void UnionAdSdk::AppDownloadListener::OnDownloadPaused(long, long, const std::string&,
                                                       const std::string&) {
    Log::Info("下载暂停，点击下载区域继续");
}

void UnionAdSdk::AppDownloadListener::OnDownloadFailed(long, long, const std::string&,
                                                       const std::string&) {
    Log::Warning("下载失败，点击下载区域重新下载");
}

void UnionAdSdk::AppDownloadListener::OnDownloadFinished(long, const std::string&,
                                                         const std::string&) {
    Log::Info("下载完成，点击下载区域重新下载");
}

void UnionAdSdk::AppDownloadListener::OnInstalled(const std::string&, const std::string&) {
    Log::Info("安装完成，点击下载区域打开");
}
