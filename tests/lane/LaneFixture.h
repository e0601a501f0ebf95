#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/FallManager.h"
#include "board/Level.h"
#include "board/LevelEditorData.h"
#include "board/items/Item.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/Boss.h"
#include "lane/BossSpawner.h"
#include "lane/BullectSpawner.h"
#include "lane/Points.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"
#include "scenes/GameScene.h"

namespace lanetest {

inline constexpr float kFrame = 1.0f / 60;

// The screens as the lanes see them: the wave counter, the end popups and the
// language.
class LaneScreens : public GameScreens {
public:
    void OpenGamePanel() override {}
    void OpenWinPopUps() override { ++winPopups; }
    void OpenGameOverPopUps() override { ++gameOverPopups; }
    void OpenEvaluatePopups() override {}
    bool HasGamePanel() const override { return false; }
    void RefreshGamePanel() override {}
    void UpdateWave(int cur, int max) override { waves.emplace_back(cur, max); }
    int GetLanguageId() const override { return languageId; }
    void SetLanguageId(int id) override { languageId = id; }

    int winPopups = 0;
    int gameOverPopups = 0;
    std::vector<std::pair<int, int>> waves;
    int languageId = 0;
};

// A normal wave of `count` monsters of kind 1 released without delays.
inline WaveInfo QuickWave(int count, float speedFactor = 5) {
    WaveInfo w;
    w.monsterCount = {count, 0, 0, 0, 0, 0};
    w.minSpawnDelay = 0;
    w.maxSpawnDelay = 0;
    w.maxRandomRoadTime = 0;
    w.moveSpeedFactor = speedFactor;
    return w;
}

inline WaveInfo BossWave(int bossId, int bossHp, float speedFactor = 5) {
    WaveInfo w = QuickWave(0, speedFactor);
    w.waveType = LevelEditorData::WaveType::Boss;
    w.bossId = bossId;
    w.bossHp = bossHp;
    return w;
}

// The real game scene (board, level controller, lane field) built from the
// templates the game registers, with a level of the test's own waves running.
class LaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Resources::ClearTemplates();
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        engine::Random::InitState(20240611);
        engine::Time::timeScale = 1;
        GameScreens::Install(&screens);
        resources = engine::GameObject::Create("ResourcesMgr")->AddComponent<ResourcesMgr>();
        ASSERT_NE(resources->gameExcelCfg(), nullptr) << "configuration asset did not load";
        gm = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        scenes::RegisterGameTemplates();
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::ClearTemplates();
        GameScreens::Install(nullptr);
        engine::Time::timeScale = 1;
        engine::Log::SetEcho(true);
    }

    // Starts a level with these waves: the scene is built and its first frame runs
    // (the board is laid out, the lanes are built and the wave loop starts).
    void StartLevel(std::vector<WaveInfo> waves, int lives = 5) {
        auto data = std::make_shared<LevelEditorData>();
        data->waveList = std::move(waves);
        data->maxAttackers = lives;
        gm->curlevelEditorData = data;
        gm->curLifeNum = lives;
        gm->isStart = true;
        gm->isCanTouch = true;
        scenes::BuildGameScene();
        panel = RunWayPanel::getInst();
        ASSERT_NE(panel, nullptr);
        Frames(1);
        ASSERT_EQ(panel->runWayList.size(), 8u);
        ASSERT_EQ(panel->allSpawner.size(), 8u);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Get().Step(kFrame);
    }
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    AttackerSpawner* Lane(int i) const { return panel->allSpawner[static_cast<std::size_t>(i)]; }

    static MonsterProps Monster(int hp, int defense, float speed = 1.5f) {
        MonsterProps p;
        p.id = 1;
        p.nameEng = "Grunt";
        p.nameChs = "小兵";
        p.hp = hp;
        p.defense = defense;
        p.speed = speed;
        p.iconPath = "Monster1";
        return p;
    }

    // An attacker made at once in lane i, outside any wave.
    Attacker* Spawn(int lane, MonsterProps props, float speedFactor) {
        return Lane(lane)->createAttackEvent(props, speedFactor);
    }

    // Places an attacker at a world height in its lane, standing still.
    static void Park(Attacker* a, float y) {
        engine::Vector3 p = a->transform()->position();
        a->transform()->SetPosition({p.x, y, p.z});
        a->isMove = false;
    }

    Board* CurrentBoard() const { return gm->level ? gm->level->board.get() : nullptr; }

    // Runs until the falls have filled the board.
    void FillBoard() {
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            bool full = true;
            for (int x = 0; x < 8 && full; ++x)
                for (int y = 0; y < 8 && full; ++y)
                    full = CurrentBoard()->Cells[x][y]->Item() != nullptr;
            if (full) return;
        }
        FAIL() << "the board did not fill";
    }

    // A cell of column x holding a colour cube, none when the column has none.
    Cell* CubeIn(int x, int skip = 0) const {
        for (int y = 0; y < 8; ++y) {
            Cell* c = CurrentBoard()->Cells[x][y];
            if (c->Item() && c->Item()->GetItemType() == ItemType::NormalColorCube && skip-- == 0)
                return c;
        }
        return nullptr;
    }

    LaneScreens screens;
    ResourcesMgr* resources = nullptr;
    GameMgr* gm = nullptr;
    RunWayPanel* panel = nullptr;
};

}  // namespace lanetest
