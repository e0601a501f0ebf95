/*
 * Follows scene changes through the lifecycle calls they cause. The fixture registers two small
 * scenes whose recorders append to one shared call list, so a test can compare the exact order in
 * which old objects go and new ones arrive. LoadSceneNow switches at once, LoadScene during the
 * next step, and LoadSceneAsync over several steps with growing progress. Tests that compare calls
 * first clear the list, so that it holds just the change under test.
 */
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Coroutine.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

using namespace engine;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

namespace {

class SceneTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builders capture this, so these scenes may be loaded only while the fixture that
        // registered them is alive; SetUp registers them again for each test.
        SceneManager::RegisterScene("SceneTest/Menu", [this] {
            GameObject* menu = GameObject::Create("Menu");
            menu->AddComponent<Recorder>("menu", &calls);
            GameObject::Create("Button", menu->transform())
                ->AddComponent<Recorder>("button", &calls);
            GameObject::Create("Music")->AddComponent<Recorder>("music", &calls);
        });
        SceneManager::RegisterScene("SceneTest/Game", [this] {
            GameObject::Create("Board")->AddComponent<Recorder>("board", &calls);
        });
    }
};

// Never returns: it counts once per resume, so the total tells how many frames the coroutine
// survived.
Coroutine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame{};
    }
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndCallsBackBeforeTheNewScenesFirstFrame) {
    SceneManager::LoadSceneNow("SceneTest/Menu");
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneTest/Menu");
    // Lets the menu's Start calls happen now, so they are gone from the list once it is cleared.
    Step(1);
    calls.clear();

    auto op = SceneManager::LoadSceneAsync("SceneTest/Game");
    ASSERT_NE(op, nullptr);
    // Attaching the callback after the request is early enough, because the load advances only
    // when a frame is stepped.
    op->completed = [this](AsyncOperation& done) {
        calls.push_back("completed:" + SceneManager::activeSceneName());
        EXPECT_TRUE(done.isDone);
    };
    EXPECT_TRUE(SceneManager::isLoading());
    // The first sample is taken before any step, and the cap of 20 ends the loop if the load never
    // finishes.
    std::vector<float> progress{op->progress};
    while (!op->isDone && progress.size() < 20) {
        Step(1);
        progress.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    // Three samples mean at least one value between 0 and 1, so the load may not finish in a
    // single step.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress[i], progress[i - 1]) << i;
    EXPECT_FALSE(SceneManager::isLoading());
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneTest/Game");

    // Start belongs to the new scene's first frame, so board.Start appears only after one more
    // step, behind the completion callback.
    Step(1);
    EXPECT_EQ(calls, (Calls{"menu.OnDisable", "button.OnDisable", "music.OnDisable",
                            "menu.OnDestroy", "button.OnDestroy", "music.OnDestroy", "board.Awake",
                            "board.OnEnable", "completed:SceneTest/Game", "board.Start"}));
}

TEST_F(SceneTest, SurvivorsKeepRunningAcrossALoad) {
    SceneManager::LoadSceneNow("SceneTest/Menu");
    GameObject* music = GameObject::Find("Music");
    ASSERT_NE(music, nullptr);
    GameObject* track = GameObject::Create("Track", music->transform());
    auto* trackRec = track->AddComponent<Recorder>("track", &calls);
    // Keeping the parent keeps its children: Track is never marked itself, yet counts as kept.
    DontDestroyOnLoad(music);
    EXPECT_TRUE(Engine::Get().IsDontDestroyOnLoad(track));
    int ticks = 0;
    trackRec->StartCoroutine(CountFrames(&ticks));
    // Ref reports whether its object still exists, which a raw pointer to a destroyed object could
    // not.
    Ref<GameObject> musicRef(music), menuRef(GameObject::Find("Menu"));
    Step(1);
    calls.clear();

    SceneManager::LoadScene("SceneTest/Game");
    Step(2);
    EXPECT_TRUE(musicRef);
    EXPECT_FALSE(menuRef);
    EXPECT_EQ(GameObject::Find("Music/Track"), track);
    // One count when the coroutine starts and one for each of the three steps, so 1 + 1 + 2 = 4.
    // Update runs only in the steps, hence 3 below.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(calls, (Calls{"menu.OnDisable", "button.OnDisable", "menu.OnDestroy",
                            "button.OnDestroy", "board.Awake", "board.OnEnable", "board.Start"}));
    EXPECT_EQ(trackRec->updates, 3);
}

TEST_F(SceneTest, LoadSceneActivatesAtTheEndOfTheCurrentFrame) {
    SceneManager::LoadSceneNow("SceneTest/Menu");
    auto op = SceneManager::LoadScene("SceneTest/Game");
    ASSERT_NE(op, nullptr);
    // The request alone changes nothing: the old scene stays active until the frame is stepped.
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneTest/Menu");
    Step(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneTest/Game");
    EXPECT_NE(GameObject::Find("Board"), nullptr);
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
}

TEST_F(SceneTest, HeldActivationWaitsAtNinetyPercent) {
    SceneManager::LoadSceneNow("SceneTest/Menu");
    auto op = SceneManager::LoadSceneAsync("SceneTest/Game");
    op->allowSceneActivation = false;
    Step(10);
    // However many frames pass, progress stops at 0.9 while activation is held; the last tenth
    // stands for the activation itself, which follows one step after release.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneTest/Menu");
    op->allowSceneActivation = true;
    Step(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneTest/Game");
}

TEST_F(SceneTest, UnknownSceneIsNoneAndLogged) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("SceneTest/Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::LoadSceneNow("SceneTest/Nowhere"));
    EXPECT_TRUE(Logged(LogLevel::Error, "scene 'SceneTest/Nowhere' is not registered"));
    // A refused request must not leave a load pending.
    EXPECT_FALSE(SceneManager::isLoading());
}

TEST_F(SceneTest, TearDownDisablesEverythingBeforeDestroyingAnything) {
    SceneManager::LoadSceneNow("SceneTest/Menu");
    Step(1);
    calls.clear();
    SceneManager::LoadSceneNow("SceneTest/Game");
    ASSERT_GE(calls.size(), 6u);
    // Every object is disabled before the first is destroyed, so an OnDisable handler can still
    // reach the others. Only the first six calls are compared, as the board's own calls follow
    // them.
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 6),
              (Calls{"menu.OnDisable", "button.OnDisable", "music.OnDisable", "menu.OnDestroy",
                     "button.OnDestroy", "music.OnDestroy"}));
}

}  // namespace
