#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdConfig.h"
#include "ads/BaseAdSdk.h"
#include "ads/LocalAdNetwork.h"

// The Union network: a rewarded video, a full-screen video and native ads, each
// requested by its code id from the network's ad loader; the network answers each
// request through a listener object and each loaded video through the interaction
// and download listeners attached to it. Native ads are shown by the network's
// Android-side native-ad manager, reached through the engine's bridge. On the
// desktop the loader's requests go to the local network.
class UnionAdSdk : public BaseAdSdk, private LocalAdNetwork::Listener {
public:
    enum class Orientation { Vertical, Horizontal };
    enum class NativeAdType { None, Banner, InteractionAd };

    // One request to the network's ad loader.
    struct AdSlot {
        std::string codeId;
        bool supportDeepLink = false;
        int imageWidth = 0;
        int imageHeight = 0;
        std::string rewardName;
        int rewardAmount = 0;
        std::string userId;
        std::string mediaExtra;
        Orientation orientation = Orientation::Vertical;
        NativeAdType nativeAdType = NativeAdType::None;
        int adCount = 0;
    };

    // The network's ad loader; it keeps the requests it was given.
    struct AdNative {
        std::vector<AdSlot> requests;
    };

    class RewardAdInteractionListener;
    class FullScreenAdInteractionListener;
    class AppDownloadListener;

    // A loaded video with the listeners the adapter attached to it. `shown` is set
    // once it is on screen, so it no longer counts as ready.
    struct RewardVideoAd {
        std::string codeId;
        bool shown = false;
        std::unique_ptr<RewardAdInteractionListener> interaction;
        std::unique_ptr<AppDownloadListener> download;
    };
    struct FullScreenVideoAd {
        std::string codeId;
        std::unique_ptr<FullScreenAdInteractionListener> interaction;
        std::unique_ptr<AppDownloadListener> download;
    };
    struct NativeAd {
        std::string codeId;
    };

    class RewardVideoAdListener {
    public:
        explicit RewardVideoAdListener(UnionAdSdk* sdk) : unionAdSdk(sdk) {}
        void OnError(int code, const std::string& message);
        void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad);
        void OnRewardVideoCached();
        void OnExpressRewardVideoAdLoad();
        UnionAdSdk* unionAdSdk;
    };
    class FullScreenVideoAdListener {
    public:
        explicit FullScreenVideoAdListener(UnionAdSdk* sdk) : unionAdSdk(sdk) {}
        void OnError(int code, const std::string& message);
        void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad);
        void OnFullScreenVideoCached();
        void OnExpressFullScreenVideoAdLoad();
        UnionAdSdk* unionAdSdk;
    };
    class NativeAdInteractionListener {
    public:
        explicit NativeAdInteractionListener(UnionAdSdk* sdk) : unionAdSdk(sdk) {}
        void OnAdShow();
        void OnAdClicked();
        void OnAdDismiss();
        UnionAdSdk* unionAdSdk;
    };
    class NativeAdListener {
    public:
        explicit NativeAdListener(UnionAdSdk* sdk) : unionAdSdk(sdk) {}
        void OnError(int code, const std::string& message);
        void OnNativeAdLoad(const std::vector<std::shared_ptr<NativeAd>>& ads);
        UnionAdSdk* unionAdSdk;
    };
    class FullScreenAdInteractionListener {
    public:
        FullScreenAdInteractionListener(UnionAdSdk* sdk, const FullScreenVideoAd* ad)
            : unionAdSdk(sdk), ad_(ad) {}
        void OnAdShow();
        void OnAdVideoBarClick();
        void OnAdClose();
        void OnVideoComplete();
        void OnVideoError();
        void OnSkippedVideo();
        UnionAdSdk* unionAdSdk;

    private:
        const FullScreenVideoAd* ad_;  // the video this listener is attached to
    };
    class RewardAdInteractionListener {
    public:
        RewardAdInteractionListener(UnionAdSdk* sdk, const RewardVideoAd* ad)
            : unionAdSdk(sdk), ad_(ad) {}
        void OnAdShow();
        void OnAdVideoBarClick();
        void OnVideoError();
        void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName);
        void OnVideoComplete();
        void OnAdClose();
        UnionAdSdk* unionAdSdk;
        bool adReward = false;

    private:
        const RewardVideoAd* ad_;  // the video this listener is attached to
        bool ended_ = false;       // an end (close or error) was reported
    };
    class AppDownloadListener {
    public:
        explicit AppDownloadListener(UnionAdSdk* sdk) : unionAdSdk(sdk) {}
        void OnIdle();
        void OnDownloadActive(long totalBytes, long currBytes, const std::string& fileName,
                              const std::string& appName);
        void OnDownloadPaused(long totalBytes, long currBytes, const std::string& fileName,
                              const std::string& appName);
        void OnDownloadFailed(long totalBytes, long currBytes, const std::string& fileName,
                              const std::string& appName);
        void OnDownloadFinished(long totalBytes, const std::string& fileName,
                                const std::string& appName);
        void OnInstalled(const std::string& fileName, const std::string& appName);
        UnionAdSdk* unionAdSdk;
    };

    // The network's Android-side class that hands out the native-ad manager.
    static constexpr const char* kNativeAdManagerClass = "com.cubesiege.ads.UnionNativeAdManager";

    explicit UnionAdSdk(const AdConfig& config);
    ~UnionAdSdk() override;

    std::string rewardAdId_android;
    std::string insertFull_android;
    std::string insertAdId_android;
    std::string bannerAdId_android;
    std::string insertAdId_ios;
    std::string rewardAdId_ios;
    std::string userId;
    std::string mediaExtra;

    using BaseAdSdk::ShowAd;
    bool IsReady(AdPlayType type) override;
    void OnInit() override;
    bool LoadAd() override;
    void ShowAd() override;
    void PreLoadAd(AdPlayType type) override;
    void Tick(float realSeconds) override;

    void LoadRewardAd();
    void LoadFullScreenVideoAd();
    bool ShowRewardAd();
    void ShowFullScreenVideoAd();
    void LoadNativeNannerAd();
    void LoadNativeIntersititialAd();
    void ShowNativeNannerAd();
    void ShowNativeIntersititialAd();
    // The Android-side native-ad manager's handle, fetched on first use.
    const std::string& GetNativeAdManager();
    void DisposeAds();

    // Held ads (safe from any thread).
    std::shared_ptr<RewardVideoAd> rewardAd();
    std::shared_ptr<FullScreenVideoAd> fullScreenVideoAd();
    std::shared_ptr<NativeAd> mBannerAd();
    std::shared_ptr<NativeAd> mIntersititialAd();
    // The listener of the native ad on screen; none before one is shown.
    NativeAdInteractionListener* nativeAdInteraction() { return nativeInteraction_.get(); }

    // The network's ad loader, made on first use.
    AdNative& Loader();
    LocalAdNetwork& network() { return network_; }

private:
    void OnAdReady(const std::string& placement) override;
    void OnAdError(const std::string& placement, const std::string& message) override;
    void OnAdStart(const std::string& placement) override;
    void OnAdFinish(const std::string& placement, bool completed, bool failed) override;

    // A request that the local network answers when the placement loads.
    void Request(const AdSlot& slot);
    void DropRewardAd(const RewardVideoAd* ad);
    void DropFullScreenVideoAd(const FullScreenVideoAd* ad);
    void SetNativeAds(const std::shared_ptr<NativeAd>& ad);
    void ReportOutcome(AdResultType result) { Report(result); }

    std::mutex mutex_;
    std::unique_ptr<AdNative> adNative_;
    std::shared_ptr<RewardVideoAd> rewardAd_;
    std::shared_ptr<FullScreenVideoAd> fullScreenVideoAd_;
    std::shared_ptr<NativeAd> bannerAd_;  // not used
    std::shared_ptr<NativeAd> mBannerAd_;
    std::shared_ptr<NativeAd> mIntersititialAd_;
    std::string activity;
    std::string mNativeAdManager;
    std::unique_ptr<NativeAdInteractionListener> nativeInteraction_;

    // Listeners of the requests the network has not answered yet, by code id.
    std::unique_ptr<RewardVideoAdListener> rewardRequest_;
    std::unique_ptr<FullScreenVideoAdListener> fullScreenRequest_;
    std::unique_ptr<NativeAdListener> bannerRequest_;
    std::unique_ptr<NativeAdListener> interstitialRequest_;
    // The videos on screen.
    std::shared_ptr<RewardVideoAd> showingReward_;
    std::shared_ptr<FullScreenVideoAd> showingFullScreen_;

    LocalAdNetwork network_;
};
