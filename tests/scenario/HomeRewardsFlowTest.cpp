#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/StateDump.h"
#include "config/ActivityExcelProps.h"
#include "config/GameDetailProps.h"
#include "config/PropItemExcelProps.h"
#include "config/ResourcesMgr.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "types/PropType.h"

namespace {

using nlohmann::ordered_json;

// The home screens' whole loop from a fresh save, by the script's clicks: ten won
// levels with every due reward claimed, the shop's energy refill and a prop bought
// for gold, the language switched to English and back. Every expected number comes
// from the tables and the step before, not from a recorded run.
class HomeRewardsFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
        // The fresh save takes the device's language: Chinese here, whatever the
        // machine's, so the switch to English is a change.
        if (const char* language = std::getenv("LANGUAGE")) savedLanguage_ = language;
        ::setenv("LANGUAGE", "zh_CN", 1);
        options.headless = true;
        options.guide = false;
        options.autoplay = true;
        options.frames = 60 * 975;
        options.scriptPath =
            std::string(CS_TESTS_DIR) + "/scenario/data/home-rewards-shop-language.script";
        const std::string base =
            (std::filesystem::temp_directory_path() / ("cs_home_" + std::to_string(::getpid())))
                .string();
        options.dataDir = base + "_data";
        // The step dumps stay in memory here; the path only has to be given.
        options.dumpPath = base + ".json";
        std::filesystem::remove_all(options.dataDir);
        // Nothing looks at the picture: no draw list each frame, as in a headless run.
        drawing_ = engine::DrawListBuilder::enabled();
        engine::DrawListBuilder::SetEnabled(false);
    }
    void TearDown() override {
        if (savedLanguage_) {
            ::setenv("LANGUAGE", savedLanguage_->c_str(), 1);
        } else {
            ::unsetenv("LANGUAGE");
        }
        engine::DrawListBuilder::SetEnabled(drawing_);
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(options.dataDir);
    }

    app::Options options;

private:
    bool drawing_ = true;
    std::optional<std::string> savedLanguage_;
};

const ordered_json* Activity(const ordered_json& dump, ActivityType type) {
    for (const auto& a : dump["GameMgr"]["activityInfos"]) {
        if (a["type"] == static_cast<int>(type)) return &a;
    }
    return nullptr;
}

int BagCount(const ordered_json& dump, int propId) {
    const ordered_json& bag = dump["GameMgr"]["propDic"];
    const std::string key = std::to_string(propId);
    return bag.contains(key) ? bag[key].get<int>() : 0;
}

bool HasBoost(const ordered_json& dump, int type) {
    for (const auto& b : dump["GameMgr"]["useStagePropInfoList"]) {
        if (b["type"] == type) return true;
    }
    return false;
}

bool Shows(const ordered_json& dump, const std::string& screen) {
    const auto& screens = dump["screens"];
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

int Detail(ResourcesMgr& res, GameDetailData id) {
    auto detail = res.getGameDetailProps(static_cast<int>(id));
    EXPECT_TRUE(detail.has_value()) << static_cast<int>(id);
    return detail ? static_cast<int>(detail->number) : 0;
}

// What claiming every reward due in `before` pays, by the offered records.
struct Payout {
    int gold = 0;
    int energy = 0;  // energy points of energy packs
    int boosts = 0;
    std::map<int, int> bag;
};

Payout DuePayout(ResourcesMgr& res, const ordered_json& before) {
    Payout pay;
    for (const auto& a : before["GameMgr"]["activityInfos"]) {
        if (!a["isCanGet"].get<bool>()) continue;
        auto record = res.getActivityExcelPropsbyId(a["recordId"].get<int>());
        EXPECT_TRUE(record.has_value()) << a.dump();
        if (!record) continue;
        pay.gold += record->rewardGold;
        for (const auto& entry : record->propLists) {
            auto prop = entry ? res.getPropItemProps(entry->id) : std::nullopt;
            if (!prop) continue;
            if (prop->useType == 0) {
                pay.bag[prop->id] += entry->num;
            } else if (prop->type == PropType::EngryPack) {
                pay.energy += entry->num * prop->prop_num;
            } else {
                pay.boosts += 1;
            }
        }
    }
    return pay;
}

TEST_F(HomeRewardsFlowTest, TenWinsClaimTheirRewardsThenTheShopAndTheLanguageSwitch) {
    app::HeadlessSession session(options);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    while (!session.Finished())
        session.StepFrame();
    std::map<std::string, ordered_json> step;
    for (const auto& [name, dump] : session.stepDumps())
        step[name] = dump;
    ResourcesMgr* res = ResourcesMgr::getInst();
    ASSERT_NE(res, nullptr);
    const int engryMax = Detail(*res, GameDetailData::engry_MaxNum);
    constexpr int kStreakSteps = 5;
    constexpr int kStageLevels = 10;

    int gold = 0;
    int energy = engryMax;  // a fresh save starts full
    bool energyFree = false;
    std::map<int, int> bag;
    std::size_t boosts = 0;
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::string wonName = "won" + std::to_string(level);
        const std::string homeName = "home" + std::to_string(level);
        ASSERT_TRUE(step.count(wonName) && step.count(homeName));
        const ordered_json& won = step[wonName];
        const ordered_json& home = step[homeName];
        const ordered_json& g = won["GameMgr"];

        // Won and back home, the level's score paid and one energy spent (none
        // while an unlimited-energy boost runs).
        EXPECT_EQ(won["result"], "won");
        EXPECT_EQ(g["curMaxLevel"], level);
        EXPECT_TRUE(Shows(won, "UILT_View/startPanel"));
        EXPECT_TRUE(Shows(won, "UILT_Popout/activityGetPopups")) << "a due reward pops up";
        gold += g["CurAllScore"].get<int>();
        EXPECT_EQ(g["gold"], gold);
        if (!energyFree) energy -= 1;
        EXPECT_EQ(g["engryNum"], energy);

        // A streak reward per win (steps 1-5, then again); the stage reward at 10.
        const ordered_json* streak = Activity(won, ActivityType::WinActivity);
        const ordered_json* stage = Activity(won, ActivityType::StageActivity);
        ASSERT_TRUE(streak && stage);
        EXPECT_EQ((*streak)["winningNum"], (level - 1) % kStreakSteps + 1);
        EXPECT_TRUE((*streak)["isCanGet"].get<bool>());
        EXPECT_EQ((*stage)["isCanGet"].get<bool>(), level % kStageLevels == 0);

        // Every due reward claimed once: gold, bag props, energy packs and boosts of
        // the records they offered.
        const Payout pay = DuePayout(*res, won);
        gold += pay.gold;
        energy = std::min(engryMax, energy + pay.energy);
        for (const auto& [id, n] : pay.bag)
            bag[id] += n;
        boosts += static_cast<std::size_t>(pay.boosts);
        const ordered_json& h = home["GameMgr"];
        EXPECT_EQ(h["gold"], gold);
        EXPECT_EQ(h["engryNum"], energy);
        for (int id : {1, 2, 3})
            EXPECT_EQ(BagCount(home, id), bag[id]) << "prop " << id;
        EXPECT_EQ(h["useStagePropInfoList"].size(), boosts);
        EXPECT_EQ(h["curActivityInfoQueue"], 0);
        for (const auto& a : h["activityInfos"])
            EXPECT_FALSE(a["isCanGet"].get<bool>()) << a.dump();
        EXPECT_EQ(home["screens"], ordered_json::array({"UILT_View/startPanel"}));
        energyFree = HasBoost(home, PropType::EngryBuff);
    }
    // The tenth win paid the first stage reward and restarted the streak.
    EXPECT_EQ((*Activity(step["home10"], ActivityType::StageActivity))["FinishNum"], 1);
    EXPECT_EQ((*Activity(step["home10"], ActivityType::WinActivity))["winningNum"], 0);

    // The shop: the refill costs the price per point for each missing point.
    const ordered_json& shop = step["shop"];
    EXPECT_TRUE(Shows(shop, "UILT_View/shopPanel"));
    const int missing = engryMax - shop["GameMgr"]["engryNum"].get<int>();
    gold -= Detail(*res, GameDetailData::shop_buyEngry_gold) * missing;
    EXPECT_EQ(step["refilled"]["GameMgr"]["engryNum"], engryMax);
    EXPECT_EQ(step["refilled"]["GameMgr"]["gold"], gold);
    // Three rockets for their price, through the buy popup the shop opened.
    EXPECT_TRUE(Shows(step["buyPopup"], "UILT_Popout/buyPopups"));
    gold -= Detail(*res, GameDetailData::rocket_cost);
    EXPECT_EQ(step["bought"]["GameMgr"]["gold"], gold);
    EXPECT_EQ(BagCount(step["bought"], 1), bag[1] + Detail(*res, GameDetailData::buy_min_num));
    EXPECT_FALSE(Shows(step["bought"], "UILT_Popout/buyPopups"));

    // The language: English, then Chinese again, from the settings' list.
    EXPECT_EQ(step["shop"]["GameMgr"]["languageId"], 0);
    EXPECT_TRUE(Shows(step["english"], "UILT_Popout/settingPopups"));
    EXPECT_EQ(step["english"]["GameMgr"]["languageId"], 1);
    EXPECT_EQ(step["chinese"]["GameMgr"]["languageId"], 0);
    EXPECT_EQ(step["end"]["screens"], ordered_json::array({"UILT_View/startPanel"}));
    EXPECT_EQ(step["end"]["GameMgr"]["gold"], gold);
}

}  // namespace
