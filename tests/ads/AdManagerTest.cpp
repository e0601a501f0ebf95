/*
 * Tests how the ad manager ranks networks, hands outcomes to the caller and preloads, then checks
 * the adapters and the ad panel of the desktop network. The manager tests put fakes in place of
 * the networks, so that readiness and outcomes are set by hand. The later fixtures use real
 * adapters with a scripted answer, which is static and is reset after a test. Results through the
 * manager need a Step to arrive, while an adapter used directly answers inside the call or, with
 * the panel, when the countdown or the close button ends it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdPanel.h"
#include "ads/EngineAdsSdk.h"
#include "ads/LocalAdNetwork.h"
#include "ads/VungleAdSdk.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace {

// A network whose readiness the test sets; it records each show and reports
// whatever the test makes it report.
class FakeSdk : public BaseAdSdk {
public:
    int shows = 0;
    int preloads = 0;
    void OnInit() override {}
    // Claims success but leaves readiness alone; tests set the ready flag themselves.
    bool LoadAd() override { return true; }
    void PreLoadAd(AdPlayType) override { ++preloads; }
    // Counts the show and then takes the normal path of the base class. Tests hear Play without
    // sending it, so it comes from the shared show code and not from this fake.
    void ShowAd() override {
        ++shows;
        BaseAdSdk::ShowAd();
    }
    // Gives tests a way to report an outcome, on whichever thread they call it from.
    void Send(AdResultType result) { Report(result); }
};

class AdManagerTest : public testsupport::EngineFixture {
protected:
    // The fakes are registered before the first Step. Their addresses are read before the move,
    // since the manager owns them afterwards.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        LocalAdNetwork::answer = LocalAdNetwork::Answer::Reward;
        auto* go = engine::GameObject::Create("AdManager");
        ads = go->AddComponent<AdManager>();
        auto e = std::make_unique<FakeSdk>();
        auto v = std::make_unique<FakeSdk>();
        engineAds = e.get();
        vungle = v.get();
        ads->RegisterAdSdk(AdType::EngineAdsSdk, std::move(e));
        ads->RegisterAdSdk(AdType::VungleAdSdk, std::move(v));
        Step();
    }
    void TearDown() override {
        LocalAdNetwork::answer = LocalAdNetwork::Answer::Reward;
        EngineFixture::TearDown();
    }
    void Show() {
        ads->ShowAd(AdPlayType::Reward, [this](AdResultType r) { heard.push_back(r); });
    }

    AdManager* ads = nullptr;
    FakeSdk* engineAds = nullptr;
    FakeSdk* vungle = nullptr;
    std::vector<AdResultType> heard;
};

// The engine network comes first by default: with both ready it is shown, with only the other
// ready that one is, and with neither the call shows nothing.
TEST_F(AdManagerTest, ShowsTheFirstReadyNetworkOfTheRanking) {
    struct Case {
        bool engineReady, vungleReady;
        int engineShows, vungleShows;
    };
    for (const Case c :
         {Case{true, true, 1, 0}, Case{false, true, 0, 1}, Case{false, false, 0, 0}}) {
        engineAds->shows = vungle->shows = 0;
        engineAds->_isReadyReward = c.engineReady;
        vungle->_isReadyReward = c.vungleReady;
        EXPECT_EQ(ads->IsReadyAd(AdPlayType::Reward), c.engineReady || c.vungleReady);
        Show();
        EXPECT_EQ(engineAds->shows, c.engineShows);
        EXPECT_EQ(vungle->shows, c.vungleShows);
    }
    // Moves the other network to the front for rewarded ads. Both are ready below, so the order
    // alone decides.
    ads->ShowAdRanking(AdPlayType::Reward, AdType::VungleAdSdk);
    engineAds->_isReadyReward = vungle->_isReadyReward = true;
    engineAds->shows = vungle->shows = 0;
    Show();
    EXPECT_EQ(vungle->shows, 1);
    EXPECT_EQ(engineAds->shows, 0);
}

TEST_F(AdManagerTest, OutcomesFromAnotherThreadReachTheCallerOnTheFrameTickRewardingOnce) {
    engineAds->_isReadyReward = true;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    ads->ShowAd(AdPlayType::Reward, [&](AdResultType r) {
        heard.push_back(r);
        threads.push_back(std::this_thread::get_id());
    });
    // Two rewards are sent from a second thread to prove that one is dropped. After the join
    // everything has been reported, so the empty list shows that delivery waits for the frame.
    std::thread network([this] {
        engineAds->Send(AdResultType::Reward);
        engineAds->Send(AdResultType::Reward);
        engineAds->Send(AdResultType::Close);
    });
    network.join();
    EXPECT_TRUE(heard.empty()) << "nothing is delivered outside the frame tick";
    Step();
    EXPECT_EQ(heard, (std::vector{AdResultType::Play, AdResultType::Reward, AdResultType::Close}));
    for (auto id : threads)
        EXPECT_EQ(id, mainThread);
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(AdManagerTest, AnEarlierShowsLateOutcomeDoesNotReachTheNextCaller) {
    engineAds->_isReadyReward = true;
    std::vector<AdResultType> first;
    ads->ShowAd(AdPlayType::Reward, [&](AdResultType r) { first.push_back(r); });
    // A copy, because the next show stores a new relay in the same field. Calling the copy later
    // imitates a network that answers after its show has been replaced.
    const AdCallback firstRelay = engineAds->callBack;
    Step();
    Show();
    const AdCallback secondRelay = engineAds->callBack;
    Step();
    firstRelay(AdResultType::Reward);
    Step();
    // The late Reward reaches neither caller: the second has heard just its own Play, and the
    // first list is checked at the end.
    EXPECT_EQ(heard, std::vector{AdResultType::Play});
    secondRelay(AdResultType::Reward);
    Step();
    EXPECT_EQ(heard, (std::vector{AdResultType::Play, AdResultType::Reward}));
    EXPECT_EQ(first, std::vector{AdResultType::Play});
}

TEST_F(AdManagerTest, PreloadLoopRunsOnGameTimeAndStandsStillWhilePaused) {
    engine::Time::timeScale = 0;
    // These are 12 s of frames, longer than the 5 s and 3 s waits together, so a loop on real time
    // would have preloaded by now.
    Step(60 * 12);
    EXPECT_EQ(engineAds->preloads, 0);
    engine::Time::timeScale = 1;
    // Two spare frames put the check safely past the 5 s mark but well before the next preload.
    Step(60 * 5 + 2);
    EXPECT_EQ(engineAds->preloads, 1);  // Reward; Insert follows 3 s later
    Step(60 * 3 + 2);
    EXPECT_EQ(engineAds->preloads, 2);
}

// The real adapters on the desktop network.
class LocalAdsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        config = AdConfig::Load();
    }
    void TearDown() override {
        LocalAdNetwork::answer = LocalAdNetwork::Answer::Reward;
        EngineFixture::TearDown();
    }
    // Loads, shows and returns what the adapter reported. There is no manager, so the outcomes are
    // in the list when ShowAd returns. The ad must have been requested beforehand; the tick only
    // lets the load finish.
    template <class Sdk>
    std::vector<AdResultType> Play(Sdk& sdk, AdPlayType type) {
        std::vector<AdResultType> out;
        sdk.Tick(config.localLoadSeconds + 0.1f);
        EXPECT_TRUE(sdk.IsReady(type));
        sdk.ShowAd(type, [&](AdResultType r) { out.push_back(r); });
        EXPECT_FALSE(sdk.IsReady(type)) << "a shown ad is used up";
        return out;
    }
    AdConfig config;
};

TEST_F(LocalAdsTest, ConfigurationHoldsTheNetworksIdentifiers) {
    EXPECT_EQ(config.platform_id_android.size(), 7u);
    EXPECT_EQ(config.rewoardedId.size(), 13u);
    EXPECT_EQ(config.appId.size(), 24u);
    EXPECT_EQ(config.rewardPlacementID.size(), 17u);
    EXPECT_GT(config.localLoadSeconds, 0);
}

// The adapters differ on an ad closed early: one reports Close and the other Failed. An insert ad
// gives no Reward in either, even when the answer is Reward.
TEST_F(LocalAdsTest, OutcomesOfEachAdapterByAnswer) {
    using A = LocalAdNetwork::Answer;
    using R = AdResultType;
    struct Case {
        A answer;
        AdPlayType type;
        std::vector<R> engineAds, vungle;
    };
    const Case cases[] = {
        {A::Reward, AdPlayType::Reward, {R::Play, R::Reward}, {R::Play, R::Reward}},
        {A::Close, AdPlayType::Reward, {R::Play, R::Close}, {R::Play, R::Failed}},
        {A::Reward, AdPlayType::Insert, {R::Play, R::Close}, {R::Play, R::Close}},
    };
    for (const Case& c : cases) {
        LocalAdNetwork::answer = c.answer;
        EngineAdsSdk e(config);
        VungleAdSdk v(config);
        // This adapter has to be told to load, while the engine adapter becomes ready without a
        // preload call.
        v.PreLoadAd(c.type);
        EXPECT_EQ(Play(e, c.type), c.engineAds);
        EXPECT_EQ(Play(v, c.type), c.vungle);
    }
}

// The answer is set before the manager is created, so no load can succeed. Thirty seconds cover
// several preload rounds, and a show with nothing ready does not even report Play.
TEST_F(LocalAdsTest, FailModeNeverMakesAnAdReadySoNothingIsShown) {
    LocalAdNetwork::answer = LocalAdNetwork::Answer::Fail;
    auto* go = engine::GameObject::Create("AdManager");
    AdManager* ads = go->AddComponent<AdManager>();
    Step(60 * 30);
    EXPECT_FALSE(ads->IsReadyAd(AdPlayType::Reward));
    int heard = 0;
    ads->ShowAd(AdPlayType::Reward, [&](AdResultType) { ++heard; });
    Step();
    EXPECT_EQ(heard, 0);
}

}  // namespace

namespace {

// The ad panel's countdown runs on real time; closing before its end is a closed ad.
class AdPanelTest : public LocalAdsTest {
protected:
    // The base SetUp runs first, then the answer is switched to the panel; the inherited TearDown
    // puts it back. The button is created before the AdPanel component is added, as the panel
    // finds closeBtn by itself and nothing here assigns it.
    void SetUp() override {
        LocalAdsTest::SetUp();
        LocalAdNetwork::answer = LocalAdNetwork::Answer::Panel;
        engine::Resources::RegisterTemplate(
            LocalAdNetwork::kPanelTemplate, [](engine::GameObject& root) {
                auto* bg = engine::GameObject::Create("bg", root.transform());
                engine::GameObject::Create("CloseBtn", bg->transform())
                    ->AddComponent<engine::Button>();
                root.AddComponent<AdPanel>();
            });
    }
};

TEST_F(AdPanelTest, WatchedToTheEndRewardsAndClosedEarlyDoesNot) {
    for (const bool closeEarly : {false, true}) {
        EngineAdsSdk e(config);
        e.Tick(config.localLoadSeconds + 0.1f);
        std::vector<AdResultType> out;
        e.ShowAd(AdPlayType::Reward, [&](AdResultType r) { out.push_back(r); });
        // Set after the load and the show, so that it stops just the countdown if that ran on game
        // time.
        engine::Time::timeScale = 0;  // the game behind the panel may be paused
        engine::GameObject* shown = engine::GameObject::Find("AdPanel");
        AdPanel* panel = shown ? shown->GetComponent<AdPanel>() : nullptr;
        ASSERT_NE(panel, nullptr);
        // One second of frames must not finish the ad, so localShowSeconds has to be longer than 1
        // for this test to hold.
        Step(60);
        EXPECT_EQ(out, std::vector{AdResultType::Play}) << "still counting down";
        if (closeEarly) {
            panel->closeBtn->onClick.Invoke();
        } else {
            // Together with the second already spent this runs 1 s past the countdown.
            Step(static_cast<int>(config.localShowSeconds * 60));
        }
        Step();
        // Restored inside the loop, so the second round starts with running time.
        engine::Time::timeScale = 1;
        EXPECT_EQ(out, (std::vector{AdResultType::Play,
                                    closeEarly ? AdResultType::Close : AdResultType::Reward}));
    }
}

}  // namespace
