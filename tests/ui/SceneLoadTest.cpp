#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "ui/GameConst.h"
#include "ui/LoadingPanel.h"

namespace uitest {
namespace {

std::vector<std::string> order;

// Sits in every test scene and notes its first frame.
class SceneProbe : public engine::Component {
public:
    void Start() override { order.push_back("scene first frame"); }
};

// Notes the bar's progress each frame once the frame's updates have run (so before
// a scene load ends the frame).
class ProgressProbe : public engine::Component {
public:
    std::vector<float>* out = nullptr;
    void LateUpdate() override {
        if (LoadingPanel* panel = UIMgr::getInst()->loadingPanel.get())
            out->push_back(panel->curPrg);
    }
};

void BuildProbeScene(const char* name) {
    engine::GameObject::Create(name)->AddComponent<SceneProbe>();
}

class SceneLoadTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        order.clear();
        engine::SceneManager::RegisterScene(GameConst::GameScene, [] { BuildProbeScene("Level"); });
        engine::SceneManager::RegisterScene(GameConst::StartScene, [] { BuildProbeScene("Home"); });
    }
    LoadingPanel* Panel() const { return ui->loadingPanel.get(); }
    bool PanelShown() const { return Panel() && Panel()->gameObject()->activeInHierarchy(); }

    // Runs frames until the scene has been replaced (at most `limit` frames),
    // noting the panel's progress each frame.
    void RunUntilActive(const std::string& scene, std::vector<float>& progress, int limit = 300) {
        auto* go = engine::GameObject::Create("ProgressProbe");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<ProgressProbe>()->out = &progress;
        for (int i = 0; i < limit && engine::SceneManager::activeSceneName() != scene; ++i)
            Step();
        progress.push_back(Panel()->curPrg);
        engine::Destroy(go);
    }
};

TEST_F(SceneLoadTest, ThePanelIsMadeOnceInTheLoadingLayerAndOpensWithAnEmptyBar) {
    ui->AsyncLoadScene(GameConst::GameScene, nullptr);
    LoadingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), Layer(UILayers::UILT_Loading)->transform());
    ASSERT_TRUE(panel->img_Forward);
    EXPECT_EQ(panel->img_Forward->gameObject()->name, "Img_ForwardBar");
    EXPECT_FLOAT_EQ(panel->img_Forward->fillAmount, 0);
    EXPECT_TRUE(PanelShown());
    // The caption comes from the language table (text 8).
    ASSERT_TRUE(panel->txt_Loading);
    EXPECT_EQ(panel->txt_Loading->text, language->getLanguageTxt(LoadingPanel::kCaptionTextId));
    EXPECT_FALSE(panel->txt_Loading->text.empty());

    std::vector<float> progress;
    RunUntilActive(GameConst::GameScene, progress);
    Step();
    EXPECT_FALSE(PanelShown());

    ui->AsyncLoadScene(GameConst::StartScene, nullptr);
    EXPECT_EQ(Panel(), panel);
    EXPECT_TRUE(PanelShown());
    // Empty again; the first step is on its way.
    EXPECT_FLOAT_EQ(panel->img_Forward->fillAmount, 0);
    EXPECT_GE(panel->curPrg, 0.2f);
    EXPECT_LE(panel->curPrg, 0.3f);
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Loading)), 1);
}

// Two or three steps of 0.2 to 0.3 every half second, the load once the bar shows
// half; from then on the bar follows the load, ending full.
TEST_F(SceneLoadTest, TheBarStepsThenFollowsTheLoadsProgressToTheEnd) {
    ui->AsyncLoadScene(GameConst::GameScene, nullptr);
    const float firstStep = Panel()->curPrg;
    EXPECT_GE(firstStep, 0.2f);
    EXPECT_LE(firstStep, 0.3f);
    EXPECT_FALSE(engine::SceneManager::isLoading());

    std::vector<float> progress;
    RunUntilActive(GameConst::GameScene, progress);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), GameConst::GameScene);
    EXPECT_FLOAT_EQ(progress.back(), 1);
    std::vector<float> distinct{firstStep};
    for (float p : progress) {
        EXPECT_GE(p, distinct.back());
        if (p != distinct.back()) distinct.push_back(p);
    }
    // Fake steps (two or three), then the load's own progress values at or above
    // the last fake step, then 1.
    std::vector<float> loadValues;
    for (int k = 1; k <= engine::SceneManager::loadFrames; ++k) {
        loadValues.push_back(0.9f * static_cast<float>(k) /
                             static_cast<float>(engine::SceneManager::loadFrames));
    }
    auto isLoadValue = [&](float p) {
        return std::find(loadValues.begin(), loadValues.end(), p) != loadValues.end();
    };
    ASSERT_GE(distinct.size(), 4u);
    EXPECT_FLOAT_EQ(distinct.back(), 1);
    std::vector<float> fake;
    for (float p : distinct) {
        if (p != 1 && !isLoadValue(p)) fake.push_back(p);
    }
    ASSERT_GE(fake.size(), 2u);
    ASSERT_LE(fake.size(), 3u);
    for (std::size_t i = 1; i < fake.size(); ++i) {
        EXPECT_GE(fake[i] - fake[i - 1], 0.2f - 1e-5f);
        EXPECT_LE(fake[i] - fake[i - 1], 0.3f + 1e-5f);
    }
    EXPECT_GE(fake.back(), UIMgr::kLoadStartProgress);
    // Every load value from the last fake step up shows, the 0.9 of a finished load
    // among them.
    for (float v : loadValues) {
        if (v < fake.back()) continue;
        EXPECT_TRUE(std::find(distinct.begin(), distinct.end(), v) != distinct.end()) << v;
    }
}

TEST_F(SceneLoadTest, TheBarsFillCatchesUpWithTheProgressOnRealTime) {
    engine::Time::timeScale = 0;
    ui->AsyncLoadScene(GameConst::GameScene, nullptr);
    const float target = Panel()->curPrg;
    Step(19);  // the bar takes 0.3 s
    EXPECT_NEAR(Panel()->img_Forward->fillAmount, target, 1e-5f);
}

// The level scene's callback runs once the scene is built and before its first
// frame (so the level reads what the callback sets); the panel goes after it.
TEST_F(SceneLoadTest, TheCallbackOfALevelLoadRunsBeforeTheScenesFirstFrameAndThenThePanelCloses) {
    bool panelShownDuringCallback = false;
    int calls = 0;
    ui->AsyncLoadScene(GameConst::GameScene, [&] {
        ++calls;
        order.push_back("callback");
        panelShownDuringCallback = PanelShown();
        EXPECT_NE(engine::GameObject::Find("Level"), nullptr);
    });
    std::vector<float> progress;
    RunUntilActive(GameConst::GameScene, progress);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(panelShownDuringCallback);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(order, (std::vector<std::string>{"callback"}));
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "scene first frame"}));
    Step(200);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ui->prgCB);
}

// A retry after a lost level loads the level scene with the game paused.
TEST_F(SceneLoadTest, ALoadAskedForWhileThePausedGameStillCompletes) {
    engine::Time::timeScale = 0;
    int calls = 0;
    ui->AsyncLoadScene(GameConst::GameScene, [&] { ++calls; });
    std::vector<float> progress;
    RunUntilActive(GameConst::GameScene, progress);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), GameConst::GameScene);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(PanelShown());
}

// After the start scene the full bar stays a second, the panel slides up off the
// screen for a second, then the callback runs and the panel hides.
TEST_F(SceneLoadTest, TheStartScenesCallbackRunsOnceThePanelHasSlidAway) {
    float calledAt = -1;
    ui->AsyncLoadScene(GameConst::StartScene, [&] {
        calledAt = engine::Time::unscaledTime;
        EXPECT_NEAR(Panel()->transform()->localPosition.y, Panel()->slideOutLocalY, 1e-3f);
    });
    std::vector<float> progress;
    RunUntilActive(GameConst::StartScene, progress);
    const float readyAt = engine::Time::unscaledTime;
    EXPECT_LT(calledAt, 0);
    Step(55);
    EXPECT_TRUE(PanelShown());
    EXPECT_LT(calledAt, 0);
    EXPECT_NEAR(Panel()->transform()->localPosition.y, 0, 1e-3f);
    Step(35);
    EXPECT_GT(Panel()->transform()->localPosition.y, 0);
    EXPECT_LT(Panel()->transform()->localPosition.y, Panel()->slideOutLocalY);
    Step(40);
    ASSERT_GE(calledAt, 0);
    EXPECT_NEAR(calledAt - readyAt, 2.0f, 0.05f);
    EXPECT_FALSE(PanelShown());
    // The next load brings the panel back to its place.
    ui->AsyncLoadScene(GameConst::GameScene, nullptr);
    EXPECT_EQ(Panel()->transform()->localPosition, (engine::Vector3{0, 0, 0}));
}

TEST_F(SceneLoadTest, ACallbackThatStartsTheNextLoadKeepsThePanelUp) {
    int starts = 0;
    ui->AsyncLoadScene(GameConst::GameScene, [&] {
        ++starts;
        ui->AsyncLoadScene(GameConst::StartScene, nullptr);
    });
    std::vector<float> progress;
    RunUntilActive(GameConst::GameScene, progress);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(PanelShown());
    RunUntilActive(GameConst::StartScene, progress);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), GameConst::StartScene);
}

TEST_F(SceneLoadTest, AnUnknownSceneIsLoggedThePanelGoesAndTheCallbackNeverRuns) {
    int calls = 0;
    ui->AsyncLoadScene("NoSuchScene", [&] { ++calls; });
    Step(120);
    EXPECT_TRUE(engine::Log::Contains("NoSuchScene"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ui->prgCB);
}

}  // namespace
}  // namespace uitest
