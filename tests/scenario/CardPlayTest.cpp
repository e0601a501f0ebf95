#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "lane/Boss.h"
#include "lane/RunWayPanel.h"

namespace {

class CardPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(options.dataDir);
    }
    void Prepare(int level, std::uint64_t seed) {
        options.headless = true;
        options.level = level;
        options.seed = seed;
        // The cards are played by hand here, not under the tutorial of layouts 1-6.
        options.guide = false;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        options.dataDir = (std::filesystem::temp_directory_path() /
                           ("cs_cards_" + std::to_string(::getpid()) + "_" + info->name()))
                              .string();
        std::filesystem::remove_all(options.dataDir);
    }
    // Runs the session to its end and returns the dump.
    nlohmann::ordered_json Run() {
        app::HeadlessSession session(options);
        std::ostringstream err;
        EXPECT_TRUE(session.Start(err)) << err.str();
        while (!session.Finished())
            session.StepFrame();
        return app::BuildStateDump({options.seed, options.level});
    }
    static int AttackersOnLanes(const nlohmann::ordered_json& dump) {
        int n = 0;
        for (const auto& lane : dump["lanes"])
            n += static_cast<int>(lane["attackers"].size());
        return n;
    }
    app::Options options;
};

TEST_F(CardPlayTest, AScriptedCardPressFiresOnTheLanesAndANamedKindNotHeldIsReported) {
    Prepare(5, 5);
    options.seconds = 17.5;
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/card-run.script";
    const nlohmann::ordered_json pressed = Run();
    ASSERT_TRUE(engine::Log::Contains("script line 15: card Rocket_Bomb pressed (1 held)"));
    EXPECT_TRUE(engine::Log::Contains(
        "script line 16: card Rocket_Rocket: the hand holds no such stack; nothing pressed"));
    EXPECT_TRUE(engine::Log::Contains("OnTriggerEnter : Attacker"));
    // The spent stack has left the row; the others keep their counts and colours.
    const auto& hand = pressed["hud"]["hand"];
    ASSERT_EQ(hand.size(), 3u);
    EXPECT_EQ(hand[0]["kind"], "Bomb");
    EXPECT_EQ(hand[0]["count"], 2);
    EXPECT_EQ(hand[2]["kind"], "Ball");
    EXPECT_EQ(hand[2]["ballColors"], nlohmann::ordered_json::array({"Green"}));
    EXPECT_EQ(pressed["hud"]["skillCardScore"], 4);

    // The same run without the presses: the cross stood on the front lane (lane 6,
    // its attacker the lowest) and swept its attacker away; lane 1's was above it.
    engine::Engine::Reset();
    engine::Log::Clear();
    options.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/digest-run.script";
    const nlohmann::ordered_json unpressed = Run();
    const auto& before = unpressed["lanes"];
    const auto& after = pressed["lanes"];
    ASSERT_EQ(before[6]["attackers"].size(), 1u);
    ASSERT_EQ(before[1]["attackers"].size(), 1u);
    EXPECT_LT(before[6]["attackers"][0]["y"].get<float>(),
              before[1]["attackers"][0]["y"].get<float>());
    EXPECT_TRUE(after[6]["attackers"].empty());
    EXPECT_EQ(after[1]["attackers"].size(), 1u);
    EXPECT_EQ(AttackersOnLanes(pressed), AttackersOnLanes(unpressed) - 1);
    EXPECT_EQ(unpressed["hud"]["hand"][2]["kind"], "Rocket_Bomb");
    EXPECT_EQ(unpressed["hud"]["hand"][2]["count"], 1);
}

TEST_F(CardPlayTest, TheBossOfLevelTenFallsToTheCardsOfAutoplay) {
    Prepare(10, 1);
    options.autoplay = true;
    options.untilEnd = true;
    app::HeadlessSession session(options);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    float bossHealthSeen = 0;
    bool bossSeen = false;
    while (!session.Finished()) {
        session.StepFrame();
        const RunWayPanel* field = RunWayPanel::getInst();
        if (field && !field->allBosss.empty()) {
            const Boss* boss = field->allBosss.front();
            bossHealthSeen = std::max(bossHealthSeen, boss->hp + boss->defense);
            // From here on the kept log lines tell the boss wave only.
            if (!bossSeen) engine::Log::Clear();
            bossSeen = true;
        }
    }
    ASSERT_TRUE(bossSeen);
    EXPECT_GT(bossHealthSeen, 0);
    GameMgr* gm = GameMgr::getInst();
    const int waves = static_cast<int>(gm->curlevelEditorData->waveList.size());
    EXPECT_EQ(gm->curWaveNum, waves + 1) << "the level is won";
    EXPECT_GT(gm->curLifeNum, 0);
    // No bullet flies in a boss wave: the cards pressed while it walked beat it.
    EXPECT_TRUE(engine::Log::Contains("autoplay: card"));
    EXPECT_FALSE(engine::Log::Contains("reached the board"));
}

}  // namespace
