/*
 * Drives the ad network adapters and the ad settings through a running manager or directly, with
 * scripted network answers and a recorded phone bridge in place of real networks. Outcomes that go
 * through the manager are queued when they are reported, from whatever thread, and reach the
 * caller at a later Step. An adapter used without the manager calls its callback at once, so those
 * tests read the results without stepping. The scripted answer is one static value shared by the
 * networks, which is why the fixture sets it again around a test. Load times come from the loaded
 * settings, so tests advance time in terms of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdConfig.h"
#include "ads/AdManager.h"
#include "ads/GDTAdSdk.h"
#include "ads/LocalAdNetwork.h"
#include "ads/LocalGDTActivity.h"
#include "ads/UnionAdSdk.h"
#include "engine/AndroidBridge.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"

namespace {

using engine::AndroidBridge;
using R = AdResultType;
using A = LocalAdNetwork::Answer;

// How often the activity method `method` was called through the bridge.
std::size_t CallsOf(std::string_view method) {
    const auto& calls = AndroidBridge::calls();
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&](const AndroidBridge::Call& c) { return c.method == method; }));
}

// A running ad manager (with the networks it registers itself) whose ranking
// the test chooses.
class AdaptersTest : public testsupport::EngineFixture {
protected:
    // The answer is set before the manager exists, because the networks it registers may start
    // loading on their own. The bridge log is cleared last, after the first Step, so that a test
    // counts calls made by its own actions and none from start-up.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        LocalAdNetwork::answer = A::Reward;
        config = AdConfig::Load();
        ads = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
        Step();
        AndroidBridge::ClearCalls();
    }
    // The answer is static and outlives the fixture, so a test that leaves it at Fail or Close
    // would change the next one.
    void TearDown() override {
        LocalAdNetwork::answer = A::Reward;
        EngineFixture::TearDown();
    }
    // Appends the result and the delivering thread together, so entry i of one list belongs to
    // entry i of the other.
    void Show() {
        ads->ShowAd(AdPlayType::Reward, [this](R r) {
            heard.push_back(r);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // The manager takes ownership, so the raw pointer has to be read before the move and is valid
    // while the manager keeps the adapter. The play list is cut down to this one network, so the
    // manager's readiness and shows depend on it alone.
    GDTAdSdk* RegisterGDT() {
        auto sdk = std::make_unique<GDTAdSdk>();
        GDTAdSdk* raw = sdk.get();
        ads->RegisterAdSdk(AdType::GDTAdSdk, std::move(sdk));
        ads->SetPlayList({AdType::GDTAdSdk});
        return raw;
    }
    // Works like RegisterGDT, except that the constructor already requests both videos; a test
    // that counts requests after this call does not start from zero.
    UnionAdSdk* RegisterUnion() {
        auto sdk = std::make_unique<UnionAdSdk>(config);
        UnionAdSdk* raw = sdk.get();
        ads->RegisterAdSdk(AdType::UnionAdSdk, std::move(sdk));
        ads->SetPlayList({AdType::UnionAdSdk});
        return raw;
    }

    AdConfig config;
    // Owned by its game object, not by the fixture.
    AdManager* ads = nullptr;
    std::vector<R> heard;
    std::vector<std::thread::id> threads;
};

// Readiness is followed from no load, through half a load, to a finished one. The two ticks add up
// to one and a half load times, so the second passes the end wherever the activity rounds.
TEST_F(AdaptersTest, GDTReadinessFollowsTheActivitysLoadOfItsVideo) {
    LocalGDTActivity activity(config.localLoadSeconds, config.localShowSeconds);
    activity.Install();
    GDTAdSdk* gdt = RegisterGDT();
    EXPECT_FALSE(ads->IsReadyAd(AdPlayType::Reward));
    gdt->PreLoadAd(AdPlayType::Reward);
    EXPECT_EQ(CallsOf(GDTAdSdk::kLoadMethod), 1u);
    activity.Tick(config.localLoadSeconds / 2);
    EXPECT_FALSE(gdt->IsReady(AdPlayType::Reward)) << "still loading";
    activity.Tick(config.localLoadSeconds);
    EXPECT_TRUE(ads->IsReadyAd(AdPlayType::Reward));
    EXPECT_FALSE(gdt->IsReady(AdPlayType::Insert)) << "only rewarded videos";
    // Neither call may reach the activity: the rewarded video is ready, and the other type is one
    // this adapter does not load. The load count therefore stays at 1 from the first preload.
    gdt->PreLoadAd(AdPlayType::Reward);
    gdt->PreLoadAd(AdPlayType::Insert);
    EXPECT_EQ(CallsOf(GDTAdSdk::kLoadMethod), 1u) << "a ready video is not loaded again";
    for (const auto& call : AndroidBridge::calls()) {
        EXPECT_TRUE(call.argument.empty()) << call.method;
        EXPECT_TRUE(call.target.empty()) << call.method << " goes to the activity";
    }
}

// Follows one show from the bridge call to the caller. The activity gets no further tick after
// Show, so its messages are already waiting when the single Step delivers them.
TEST_F(AdaptersTest, GDTShowCallsTheActivityAndItsMessagesReachTheCallerOnTheMainThread) {
    LocalGDTActivity activity(config.localLoadSeconds, config.localShowSeconds);
    activity.Install();
    GDTAdSdk* gdt = RegisterGDT();
    gdt->PreLoadAd(AdPlayType::Reward);
    activity.Tick(config.localLoadSeconds + 0.1f);
    Show();
    EXPECT_EQ(CallsOf(GDTAdSdk::kShowMethod), 1u);
    // Checked before IsReady below, since readiness is asked through the bridge as well and could
    // add a later call.
    EXPECT_EQ(AndroidBridge::calls().back().method, GDTAdSdk::kShowMethod);
    EXPECT_FALSE(gdt->IsReady(AdPlayType::Reward)) << "the shown video is used up";
    Step();
    EXPECT_EQ(heard, (std::vector{R::Play, R::Reward, R::Close}));
    for (auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_FALSE(ads->IsShowing());
}

// The message texts are matched with their case: "Skipped" gives Skipped, while "skipped" and
// "Reward" are not recognised and end as Failed. Three "reward" messages followed by "close" give
// one Reward and one Close.
TEST_F(AdaptersTest, GDTMessagesFromAnotherThreadGiveTheirOutcomeRewardingOnce) {
    struct Case {
        std::vector<std::string> messages;
        std::vector<R> outcomes;  // after Play
    };
    const Case cases[] = {
        {{"reward", "reward", "reward", "close"}, {R::Reward, R::Close}},
        {{"close"}, {R::Close}},
        {{"failed"}, {R::Failed}},
        {{"click", "close"}, {R::Click, R::Close}},
        {{"Skipped"}, {R::Skipped}},
        {{"skipped"}, {R::Failed}},
        {{"Reward"}, {R::Failed}},
    };
    RegisterGDT();
    // Answers yes to the readiness question alone, so each show goes ahead without a load having
    // to finish.
    AndroidBridge::SetBoolResponder(
        [](const AndroidBridge::Call& c) { return c.method == GDTAdSdk::kIsReadyMethod; });
    for (const Case& c : cases) {
        heard.clear();
        threads.clear();
        Show();
        // The messages come from a second thread, as they may on a phone. It is joined before the
        // check, so they have all been sent by then and an empty list proves that they wait for a
        // frame. Play waits in the same way.
        std::thread phone([&] {
            for (const std::string& m : c.messages)
                AndroidBridge::SendMessage("AdManager", "receiveGDT", m);
        });
        phone.join();
        EXPECT_TRUE(heard.empty()) << "nothing arrives between frames";
        Step(2);
        // The expected list is Play followed by the outcomes of the case, so {"click", "close"}
        // must be heard as Play, Click, Close.
        std::vector<R> expected{R::Play};
        expected.insert(expected.end(), c.outcomes.begin(), c.outcomes.end());
        EXPECT_EQ(heard, expected) << c.messages.front();
        for (auto id : threads)
            EXPECT_EQ(id, std::this_thread::get_id());
    }
}

// No manager is involved, so the once-per-show limit seen here is the adapter's own. The second
// round must hear Reward again, which shows that ShowAd resets the limit. Nothing was loaded
// either: ShowAd calls the activity without asking whether a video is ready.
TEST_F(AdaptersTest, GDTAdapterReportsOneRewardPerShow) {
    GDTAdSdk gdt;
    std::vector<R> out;
    for (int show = 0; show < 2; ++show) {
        out.clear();
        gdt.ShowAd(AdPlayType::Reward, [&](R r) { out.push_back(r); });
        gdt.AndroidEventBack("reward");
        gdt.AndroidEventBack("reward");
        EXPECT_EQ(out, (std::vector{R::Play, R::Reward})) << "show " << show;
    }
    EXPECT_EQ(CallsOf(GDTAdSdk::kShowMethod), 2u);
}

// Runs the two entry points first without their adapters and then with them, on the same manager,
// so the second half proves that the silence of the first came from the missing adapters.
TEST_F(AdaptersTest, LoadUnionAndReceiveGDTDoNothingUntilTheirAdaptersAreRegistered) {
    EXPECT_EQ(ads->adsInstanceDic.size(), 2u) << "the game registers two networks";
    ads->SetPlayList({AdType::EngineAdsSdk});
    // Turns the load time into frames at 60 a second with 0.2 s to spare: a load of 1 s would give
    // about 72 frames.
    Step(static_cast<int>((config.localLoadSeconds + 0.2f) * 60));
    ASSERT_TRUE(ads->IsReadyAd(AdPlayType::Reward));
    // With this answer the local network grants no reward, so a Reward in the list could come only
    // from the stray GDT messages.
    LocalAdNetwork::answer = A::Close;
    Show();
    ads->LoadUnion();
    // Called once directly and once by name through the bridge, because both ways must cope with
    // the missing adapter.
    ads->receiveGDT("reward");
    AndroidBridge::SendMessage("AdManager", "receiveGDT", "reward");
    Step(2);
    EXPECT_EQ(heard, (std::vector{R::Play, R::Close})) << "no GDT reward without its adapter";
    EXPECT_FALSE(ads->adsInstanceDic.contains(AdType::UnionAdSdk));
    EXPECT_FALSE(ads->adsInstanceDic.contains(AdType::GDTAdSdk));
    EXPECT_TRUE(AndroidBridge::calls().empty());
    EXPECT_FALSE(Logged("has no receiver")) << "the manager takes receiveGDT messages";

    UnionAdSdk* sdk = RegisterUnion();
    // Registration has already sent requests, so the new ones are counted from here. No frame has
    // passed since, so the first videos are still loading, and LoadUnion asks for both again all
    // the same.
    const std::size_t before = sdk->Loader().requests.size();
    ads->LoadUnion();
    ASSERT_EQ(sdk->Loader().requests.size(), before + 2) << "both videos";
    EXPECT_EQ(sdk->Loader().requests[before].codeId, config.rewardAdId_android);
    EXPECT_EQ(sdk->Loader().requests[before + 1].codeId, config.insertFull_android);

    RegisterGDT();
    // Says yes to whatever the bridge is asked, which makes the GDT adapter ready without a load.
    AndroidBridge::SetBoolResponder([](const AndroidBridge::Call&) { return true; });
    heard.clear();
    Show();
    ads->receiveGDT("reward");
    Step();
    EXPECT_EQ(heard, (std::vector{R::Play, R::Reward}));
}

// The constructor itself sends both requests, the rewarded video first and the full-screen one
// second. Later tests rely on that order when they index the list.
TEST_F(AdaptersTest, UnionRequestsItsVideosWithTheConfiguredCodeIds) {
    UnionAdSdk sdk(config);
    // A reference to the loader's own list, so the size check at the end sees requests made in
    // between.
    const auto& requests = sdk.Loader().requests;
    ASSERT_EQ(requests.size(), 2u);
    const UnionAdSdk::AdSlot& reward = requests[0];
    EXPECT_EQ(reward.codeId, config.rewardAdId_android);
    EXPECT_TRUE(reward.supportDeepLink);
    EXPECT_EQ(reward.imageWidth, 1080);
    EXPECT_EQ(reward.imageHeight, 1920);
    EXPECT_EQ(reward.rewardName, "金币");
    EXPECT_EQ(reward.rewardAmount, 3);
    EXPECT_EQ(reward.userId, config.unionUserId);
    EXPECT_EQ(reward.mediaExtra, config.unionMediaExtra);
    EXPECT_EQ(reward.orientation, UnionAdSdk::Orientation::Vertical);
    EXPECT_EQ(requests[1].codeId, config.insertFull_android);
    EXPECT_EQ(requests[1].orientation, UnionAdSdk::Orientation::Horizontal);

    EXPECT_FALSE(sdk.IsReady(AdPlayType::Reward));
    sdk.Tick(config.localLoadSeconds + 0.1f);
    EXPECT_TRUE(sdk.IsReady(AdPlayType::Reward));
    EXPECT_TRUE(sdk.IsReady(AdPlayType::Insert));
    // Asking directly for a loaded video logs a warning, while PreLoadAd passes over it. Neither
    // adds a request.
    sdk.LoadRewardAd();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "unionAd 广告已经加载"));
    sdk.PreLoadAd(AdPlayType::Reward);
    sdk.PreLoadAd(AdPlayType::Insert);
    EXPECT_EQ(requests.size(), 2u) << "loaded videos are not requested again";
}

// The failure flag is shared by the two videos. Only the rewarded one is asked for again below,
// and its success is enough to lower the flag, so a lowered flag does not mean that both are
// loaded.
TEST_F(AdaptersTest, UnionLoadErrorsAreLoggedAndTheNextPreloadAsksAgain) {
    LocalAdNetwork::answer = A::Fail;
    UnionAdSdk sdk(config);
    sdk.Tick(config.localLoadSeconds + 0.1f);
    EXPECT_FALSE(sdk.IsReady(AdPlayType::Reward));
    EXPECT_FALSE(sdk.IsReady(AdPlayType::Insert));
    EXPECT_TRUE(sdk.m_LoadAdFail);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "OnRewardError: no fill"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "OnFullScreenError: no fill"));
    LocalAdNetwork::answer = A::Reward;
    sdk.PreLoadAd(AdPlayType::Reward);
    sdk.Tick(config.localLoadSeconds + 0.1f);
    EXPECT_TRUE(sdk.IsReady(AdPlayType::Reward));
    EXPECT_FALSE(sdk.m_LoadAdFail);
}

// The same answer means different things for the two types. Reward on a full-screen video gives
// just Close, as there is nothing to grant, and Close gives Skipped and then Close. Fail ends the
// show with Failed and no Close follows.
TEST_F(AdaptersTest, UnionShowOutcomesByAnswerAndTheVideoIsReplacedAfterwards) {
    struct Case {
        A answer;
        AdPlayType type;
        std::vector<R> outcomes;
    };
    const Case cases[] = {
        {A::Reward, AdPlayType::Reward, {R::Play, R::Reward, R::Close}},
        {A::Close, AdPlayType::Reward, {R::Play, R::Close}},
        {A::Fail, AdPlayType::Reward, {R::Play, R::Failed}},
        {A::Reward, AdPlayType::Insert, {R::Play, R::Close}},
        {A::Close, AdPlayType::Insert, {R::Play, R::Skipped, R::Close}},
        {A::Fail, AdPlayType::Insert, {R::Play, R::Failed}},
    };
    for (const Case& c : cases) {
        // The video has to load under Reward, because Fail would also make the load fail and leave
        // nothing to show. The answer of the case is set after the load and affects the show
        // alone.
        LocalAdNetwork::answer = A::Reward;
        UnionAdSdk sdk(config);
        sdk.Tick(config.localLoadSeconds + 0.1f);
        ASSERT_TRUE(sdk.IsReady(c.type));
        LocalAdNetwork::answer = c.answer;
        std::vector<R> out;
        sdk.ShowAd(c.type, [&](R r) { out.push_back(r); });
        EXPECT_EQ(out, c.outcomes) << static_cast<int>(c.answer) << " " << static_cast<int>(c.type);
        EXPECT_FALSE(sdk.IsReady(c.type)) << "a shown video is used up";
        // Put back before the preload for the same reason: the replacement must be able to load
        // even after the Fail cases.
        LocalAdNetwork::answer = A::Reward;
        sdk.PreLoadAd(c.type);
        sdk.Tick(config.localLoadSeconds + 0.1f);
        EXPECT_TRUE(sdk.IsReady(c.type)) << "a new video is loaded";
    }
    // The log is searched over all the cases, and the rewarded one supplies this line. The amount
    // and the name are those the reward request was sent with.
    EXPECT_TRUE(Logged("verify:True amount:3 name:金币"));
    EXPECT_TRUE(Logged("UnionAds ShowRewardAd"));
}

// The network's own reports are repeated by hand before the frame that delivers them, so five
// outcomes have been reported but three may arrive.
TEST_F(AdaptersTest, UnionRewardReachesTheCallerOnceThroughTheManager) {
    UnionAdSdk* sdk = RegisterUnion();
    Step(static_cast<int>((config.localLoadSeconds + 0.2f) * 60));
    ASSERT_TRUE(ads->IsReadyAd(AdPlayType::Reward));
    // This shared pointer keeps the video and its callbacks alive after the adapter has let go of
    // it, which is what makes the repeated reports below possible.
    const std::shared_ptr<UnionAdSdk::RewardVideoAd> shown = sdk->rewardAd();
    Show();
    EXPECT_EQ(sdk->rewardAd(), nullptr) << "the watched video is dropped";
    // A network that reports the reward and the close again grants nothing more.
    shown->interaction->OnRewardVerify(true, 3, "金币");
    shown->interaction->OnAdClose();
    EXPECT_TRUE(heard.empty()) << "delivered on the frame tick";
    Step();
    EXPECT_EQ(heard, (std::vector{R::Play, R::Reward, R::Close}));
    Step(static_cast<int>((config.localLoadSeconds + 0.2f) * 60));
    EXPECT_TRUE(ads->IsReadyAd(AdPlayType::Reward)) << "a new video was requested";
}

// The adapter is not ticked, so no load has finished for the three types. ShowAd still reports
// Play before it finds nothing to show, and no outcome follows it; ShowRewardAd returns false
// instead.
TEST_F(AdaptersTest, UnionShowWithNothingLoadedOnlyWarns) {
    LocalAdNetwork::answer = A::Fail;
    UnionAdSdk sdk(config);
    for (AdPlayType type : {AdPlayType::Reward, AdPlayType::Insert, AdPlayType::Banner}) {
        std::vector<R> out;
        sdk.ShowAd(type, [&](R r) { out.push_back(r); });
        EXPECT_EQ(out, std::vector{R::Play});
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "请先加载广告"));
    EXPECT_FALSE(sdk.ShowRewardAd());
}

// Follows the native ad through load, show, click and dismissal, and checks which object on the
// Android side receives each call.
TEST_F(AdaptersTest, UnionNativeAdsShowThroughTheNativeAdManager) {
    UnionAdSdk sdk(config);
    std::vector<R> out;
    // Nothing is loaded yet; the call is made to hand over the callback. The click and the
    // dismissal further down are reported to it, after the Play it gives now.
    sdk.ShowAd(AdPlayType::Banner, [&](R r) { out.push_back(r); });
    sdk.LoadNativeNannerAd();
    sdk.Tick(config.localLoadSeconds + 0.1f);
    ASSERT_NE(sdk.mBannerAd(), nullptr);
    EXPECT_EQ(sdk.mBannerAd(), sdk.mIntersititialAd()) << "one native ad serves both";
    EXPECT_EQ(sdk.mBannerAd()->codeId, config.bannerAdId_android);
    // The banner load has filled this slot too, so the call warns instead of sending a request.
    sdk.LoadNativeIntersititialAd();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "广告已经加载"));

    AndroidBridge::ClearCalls();
    sdk.ShowNativeNannerAd();
    sdk.ShowNativeIntersititialAd();
    const auto& calls = AndroidBridge::calls();
    // Two shows make three calls: the manager object is fetched once from its class, and both
    // shows then go to that object.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].target, UnionAdSdk::kNativeAdManagerClass);
    EXPECT_EQ(calls[0].method, "getNativeAdManager");
    EXPECT_EQ(calls[1].method, "showNativeBannerAd");
    EXPECT_EQ(calls[2].method, "showNativeIntersititialAd");
    EXPECT_EQ(calls[1].target, sdk.GetNativeAdManager());
    EXPECT_EQ(calls[2].argument, config.bannerAdId_android);

    ASSERT_NE(sdk.nativeAdInteraction(), nullptr);
    // Counted before the dismissal, which drops the ad and requests a new one. The replacement
    // uses the insert id and the interaction type, not the banner id of the first load.
    const std::size_t requests = sdk.Loader().requests.size();
    sdk.nativeAdInteraction()->OnAdClicked();
    sdk.nativeAdInteraction()->OnAdDismiss();
    EXPECT_EQ(out, (std::vector{R::Play, R::Click, R::Close}));
    EXPECT_EQ(sdk.mIntersititialAd(), nullptr);
    ASSERT_EQ(sdk.Loader().requests.size(), requests + 1);
    EXPECT_EQ(sdk.Loader().requests.back().codeId, config.insertAdId_android);
    EXPECT_EQ(sdk.Loader().requests.back().nativeAdType, UnionAdSdk::NativeAdType::InteractionAd);
    sdk.DisposeAds();
    EXPECT_FALSE(sdk.IsReady(AdPlayType::Reward));
    EXPECT_EQ(sdk.mBannerAd(), nullptr);
}

// Problems are collected and logged rather than thrown, so Parse returns a usable object even for
// text that is not JSON.
TEST_F(AdaptersTest, AdSettingsAreValidatedNamingTheFileAndTheField) {
    EXPECT_EQ(config.problems, std::vector<std::string>{}) << "the game's own settings";
    EXPECT_EQ(config.rewardAdId_android.size(), 9u);
    EXPECT_EQ(config.unionUserId.size(), 7u);
    EXPECT_EQ(config.unionMediaExtra.size(), 11u);
    struct Case {
        std::string json;
        std::string problem;
    };
    // Some values are wrong in a single respect: 945318244 has nine digits but lacks its quotes,
    // the appId has 24 hexadecimal digits but in capitals, and "38642a5" has seven characters but
    // one is a letter.
    const Case cases[] = {
        {R"({"UnionAdSdk": {"rewardAdId_android": "12345"}})",
         "t.json: UnionAdSdk.rewardAdId_android: expected 9 decimal digits, got \"12345\""},
        {R"({"UnionAdSdk": {"insertFull_android": 945318244}})",
         "t.json: UnionAdSdk.insertFull_android: not a text: 945318244"},
        {R"({})", "t.json: UnionAdSdk.insertAdId_android: missing"},
        {R"({"UnionAdSdk": {"userId": ""}})",
         "t.json: UnionAdSdk.userId: expected a text that is not empty"},
        {R"({"VungleAdSdk": {"appId": "5F2C8A91D4E07B36A1C95E20"}})",
         "t.json: VungleAdSdk.appId: expected 24 lower-case hexadecimal digits"},
        {R"({"VungleAdSdk": {"rewardPlacementID": "REWARDVID_6317043"}})",
         "t.json: VungleAdSdk.rewardPlacementID: expected an upper-case word"},
        {R"({"EngineAdsSdk": {"platform_id_android": "38642a5"}})",
         "t.json: EngineAdsSdk.platform_id_android: expected 7 decimal digits"},
        {R"({"UnionAdSdk": 3})", "t.json: UnionAdSdk: not an object"},
        {R"([1])", "t.json: (file): not an object"},
        {R"({"UnionAdSdk": )", "t.json: (file): invalid JSON"},
    };
    for (const Case& c : cases) {
        const AdConfig parsed = AdConfig::Parse(c.json, "t.json");
        // A case leaves out other fields, and missing fields are problems too, so the expected one
        // is searched for in the list. Comparing the start lets a message go on with further
        // detail.
        const bool found = std::any_of(parsed.problems.begin(), parsed.problems.end(),
                                       [&](const std::string& p) { return p.starts_with(c.problem); });
        EXPECT_TRUE(found) << c.problem;
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, c.problem)) << c.problem;
    }
    // An empty section makes its required fields missing, so this would list the iOS ids if they
    // were required.
    const AdConfig unset = AdConfig::Parse(R"({"UnionAdSdk": {}})", "t.json");
    EXPECT_FALSE(std::any_of(unset.problems.begin(), unset.problems.end(),
                             [](const std::string& p) { return p.find("_ios") != std::string::npos; }))
        << "the iOS ids may stay unset";
}

}  // namespace
