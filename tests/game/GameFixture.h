#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "board/EditorLevelMgr.h"
#include "config/GameDataUtils.h"
#include "config/ResourcesMgr.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/ArchiveJson.h"
#include "game/ArchiveMgr.h"
#include "game/BinarySaver.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "game/PlayerprefsMg.h"
#include "support/EngineFixture.h"

namespace gametest {

// Game timestamps (seconds since year 1) of a UTC midnight, with the local clock at UTC.
inline std::int64_t DayStart(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    auto unix = duration_cast<seconds>(sys_days{year{y} / month{m} / day{d}}.time_since_epoch());
    return unix.count() + 62135596800LL;
}

// The device clock for a test: reads `now` (a game timestamp, local = UTC).
class FakeClock {
public:
    explicit FakeClock(std::int64_t start) : now(start) {
        GameDataUtils::SetClockSource([this] {
            using namespace std::chrono;
            GameDataUtils::ClockReading r;
            r.now = sys_time<GameDataUtils::Ticks>(
                duration_cast<GameDataUtils::Ticks>(seconds(now - 62135596800LL)));
            return r;
        });
    }
    ~FakeClock() { GameDataUtils::SetClockSource({}); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::int64_t now;
};

// The screens as the game manager sees them, recording what it asked for; the HUD
// exists when `hud` is set.
class FakeScreens : public GameScreens {
public:
    bool AsyncLoadScene(std::string_view sceneName, std::function<void()> loaded) override {
        if (!loadsScenes) return false;
        loadedScenes.emplace_back(sceneName);
        pendingLoad = std::move(loaded);
        return true;
    }
    // The loading panel has gone: the load's callback runs.
    void FinishLoad() {
        auto done = std::move(pendingLoad);
        pendingLoad = nullptr;
        if (done) done();
    }
    void OpenStartPanel() override { ++startPanels; }
    void OpenGamePanel() override { ++gamePanels; }
    void OpenWinPopUps() override { ++winPopups; }
    void OpenGameOverPopUps() override { ++gameOverPopups; }
    void OpenEvaluatePopups() override { ++evaluatePopups; }
    engine::Component* OpenGetActivityPopups(const std::shared_ptr<ActivityInfo>& info) override {
        shownRewards.push_back(info);
        return rewardPopup;
    }
    bool HasGamePanel() const override { return hud; }
    int GetObstacleScore() const override { return obstacleScore; }
    int GetCurSkillCardScore() const override { return cardScore; }
    int GetLanguageId() const override { return languageId; }
    void SetLanguageId(int id) override { languageId = id; }

    bool loadsScenes = false;
    std::vector<std::string> loadedScenes;
    std::function<void()> pendingLoad;
    int startPanels = 0, gamePanels = 0, winPopups = 0, gameOverPopups = 0, evaluatePopups = 0;
    std::vector<std::shared_ptr<ActivityInfo>> shownRewards;
    engine::Component* rewardPopup = nullptr;
    bool hud = false;
    int obstacleScore = 0;
    int cardScore = 0;
    int languageId = 7;
};

// A fresh engine, the real configuration and level assets, a data directory of the
// test's own, a pinned clock (2024-03-05 09:00) and stand-in screens.
class GameTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        engine::Random::InitState(1234);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dataDir = std::filesystem::temp_directory_path() /
                  ("cs_game_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::PlayerPrefs::Reload();
        GameScreens::Install(&screens);
        PlayerprefsMg::Clear();
        engine::SceneManager::RegisterScene("Start",
                                            [] { engine::GameObject::Create("StartScene"); });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GameScreens::Install(nullptr);
        BinarySaver::SetFileWriter({});
        engine::PlayerPrefs::Reload();
        std::filesystem::remove_all(dataDir);
    }

    // The first scene's managers, as at start-up; the save is read now.
    void Launch(bool isTest = false, bool clearSave = false) {
        MakePersistent("ResourcesMgr")->AddComponent<ResourcesMgr>();
        MakePersistent("EditorLevelMgr")->AddComponent<EditorLevelMgr>();
        engine::GameObject* saves = MakePersistent("ArchiveMgr");
        saves->SetActive(false);
        archives = saves->AddComponent<ArchiveMgr>();
        archives->isTest = isTest;
        archives->clearSave = clearSave;
        saves->SetActive(true);
        gm = MakePersistent("GameMgr")->AddComponent<GameMgr>();
    }
    // Launch and run frames until the start scene is there and the start-up is done
    // (a few frames; more when the screens stand-in holds the load).
    void Boot(bool isTest = false, bool clearSave = false) {
        Launch(isTest, clearSave);
        Step();
        WaitForStartUp();
    }
    void WaitForStartUp() {
        for (int i = 0; i < 10 && !gm->IsStartUpDone(); ++i)
            Step();
    }
    // The app goes away: the engine and everything in it are gone.
    void Shutdown() {
        engine::Engine::Reset();
        gm = nullptr;
        archives = nullptr;
        engine::PlayerPrefs::Reload();
        engine::Log::Clear();
    }

    static engine::GameObject* MakePersistent(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        engine::DontDestroyOnLoad(go);
        return go;
    }
    // Game time in steps of `step` seconds.
    static void Play(double seconds, float step = 0.5f) {
        for (double t = 0; t < seconds - 1e-9; t += step)
            engine::Engine::Get().Step(step);
    }

    std::filesystem::path SavePath() const { return dataDir / ArchiveMgr::ArchiveName; }
    void WriteSave(const Archive& a) const {
        ASSERT_TRUE(BinarySaver().SerializeObject(a, SavePath()));
    }
    void WriteBytes(const std::filesystem::path& p, const std::string& bytes) const {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string ReadBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A played save: not fresh, at level 4.
    static Archive PlayedSave() {
        Archive a;
        a.loginNum = 6;
        a.curMaxLevel = 3;
        a.curLevel = 4;
        a.engryNum = 5;
        a.gold = 250;
        return a;
    }

    std::filesystem::path dataDir;
    FakeClock clock{DayStart(2024, 3, 5) + 9 * 3600};
    FakeScreens screens;
    ArchiveMgr* archives = nullptr;
    GameMgr* gm = nullptr;
};

}  // namespace gametest
