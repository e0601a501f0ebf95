// The levels that bring the obstacles that shoot (pop panels, milk cartons,
// dandelions, rolling logs of every length, a basket) and the last boss level (a
// rocking horse among them) played to their end on autoplay, with the lanes and the
// obstacle shots checked every frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/StateDump.h"
#include "board/items/CombineItemBase.h"
#include "board/items/Item.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "lane/AttackerSpawner.h"
#include "lane/BasketBullet.h"
#include "lane/ItemShots.h"
#include "lane/MilkCartonBullet.h"
#include "lane/RollingLogBullet.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"
#include "support/LaneInvariants.h"

namespace {

struct LevelCase {
    int level;
    // The shots its obstacles fire, over all seeds together.
    std::set<std::string> shots;
};

const LevelCase kLevels[] = {
    {11, {"Pop"}},    {14, {"MilkCarton"}}, {16, {"RollingLog"}},
    {17, {"Basket"}}, {22, {"Dandelion"}},  {30, {"MilkCarton"}},
};
constexpr std::uint64_t kSeeds[] = {1, 2, 3};

app::Options Autoplay(int level, std::uint64_t seed) {
    app::Options o;
    o.headless = true;
    o.level = level;
    o.seed = seed;
    o.untilEnd = true;
    o.autoplay = true;
    o.dataDir = (std::filesystem::temp_directory_path() /
                 ("cs_obstacles_" + std::to_string(::getpid()) + "_" + std::to_string(level) + "_" +
                  std::to_string(seed)))
                    .string();
    std::filesystem::remove_all(o.dataDir);
    return o;
}

// A waiting carton is listed by its own lane only, one per lane at most.
void ExpectCartonsRegistered(const RunWayPanel& panel, int frame) {
    for (const RunWayItem* lane : panel.runWayList) {
        ASSERT_LE(lane->milkCartonBullets.size(), 1u) << "frame " << frame;
        for (const MilkCartonBullet* carton : lane->milkCartonBullets)
            ASSERT_EQ(carton->runWayItem.get(), lane) << "frame " << frame;
    }
}

// No multi-cell controller stands without a part for more than the frame its last
// part went in.
void ExpectNoOrphanControllers(int frame) {
    for (const auto& go : engine::Engine::Get().objects()) {
        if (!go || go->IsDestroying()) continue;
        const CombineItemBase* whole = go->GetComponent<CombineItemBase>();
        if (!whole) continue;
        bool part = false;
        for (const auto& ref : whole->combineItems)
            part = part || (ref && !ref->gameObject()->IsDestroying());
        ASSERT_TRUE(part) << "frame " << frame << ": " << go->name << " has no part left";
    }
}

class ObstacleLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
    }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(ObstacleLevelsTest, ObstacleLevelsPlayToTheirEndWithEveryObstacleFiring) {
    for (const LevelCase& c : kLevels) {
        std::set<std::string> fired;
        for (std::uint64_t seed : kSeeds) {
            SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(seed));
            engine::Engine::Reset();
            engine::Log::Clear();
            const app::Options o = Autoplay(c.level, seed);
            app::HeadlessSession session(o);
            std::ostringstream err;
            ASSERT_TRUE(session.Start(err)) << err.str();
            int frame = 0;
            int endedAt = -1;
            // Orphans are allowed in the frame a last part goes; they must be gone by the next.
            int orphanCheckFrom = 0;
            while (!session.Finished()) {
                session.StepFrame();
                ++frame;
                const GameMgr* gm = GameMgr::getInst();
                const RunWayPanel* panel = RunWayPanel::getInst();
                ASSERT_NE(panel, nullptr);
                ASSERT_GE(gm->curLifeNum, 0);
                testsupport::ExpectAttackerListsConsistent(*panel, frame);
                ExpectCartonsRegistered(*panel, frame);
                if (frame > orphanCheckFrom) ExpectNoOrphanControllers(frame);
                if (HasFatalFailure()) return;
                for (const ShotRecord* r : ShotRecord::InFlight()) {
                    fired.insert(r->kind);
                    if (endedAt >= 0 && frame > endedAt + 1) {
                        ADD_FAILURE() << r->kind << " shot still out " << frame - endedAt
                                      << " frames after the level ended";
                        return;
                    }
                }
                if (endedAt < 0 && !gm->isStart) endedAt = frame;
            }
            // A few frames past the end: every shot has gone.
            for (int i = 0; i < 3; ++i)
                session.StepFrame();
            EXPECT_TRUE(ShotRecord::InFlight().empty());
            // Ended by a win or a loss (lives gone, or the boss at the board).
            const GameMgr* gm = GameMgr::getInst();
            EXPECT_FALSE(gm->isStart) << "the level did not end";
            EXPECT_GE(endedAt, 0);
            EXPECT_TRUE(gm->levelOutcome == GameMgr::LevelOutcome::Won ||
                        gm->levelOutcome == GameMgr::LevelOutcome::Lost);
            std::filesystem::remove_all(o.dataDir);
        }
        for (const std::string& kind : c.shots)
            EXPECT_EQ(fired.count(kind), 1u) << "level " << c.level << " never fired " << kind;
    }
}

// The dump lists the obstacle shots in flight by kind, with what each flies at.
TEST_F(ObstacleLevelsTest, TheDumpListsTheShotsInFlightWithTheirTargets) {
    app::Options o = Autoplay(9, 4);
    o.autoplay = false;
    o.untilEnd = false;
    o.seconds = 60;
    app::HeadlessSession session(o);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    session.StepFrame();
    RunWayPanel* panel = RunWayPanel::getInst();
    ASSERT_NE(panel, nullptr);
    std::optional<MonsterProps> props = ResourcesMgr::getInst()->getMonsterProps(1);
    ASSERT_TRUE(props.has_value());
    // One attacker in every lane, so that the net's random lane always has one.
    for (AttackerSpawner* lane : panel->allSpawner)
        lane->createAttackEvent(*props, 1);
    ItemShots::Fire<BasketBullet>("Basket", "Bullet/BasketBullet", {0, 0, 0});
    ItemShots::Fire<RollingLogBullet>("RollingLog", "Bullet/RollingLogBullet2", {-3.5f, 1, 0});
    const auto shots = app::BuildStateDump({o.seed, o.level})["itemShots"];
    ASSERT_EQ(shots.size(), 2u) << shots.dump();
    EXPECT_EQ(shots[0]["kind"], "Basket");
    EXPECT_EQ(shots[0]["target"]["kind"], "Attacker");
    EXPECT_GE(shots[0]["target"]["lane"], 0);
    EXPECT_EQ(shots[0]["target"]["at"].size(), 2u);
    EXPECT_EQ(shots[1]["kind"], "RollingLog");
    EXPECT_TRUE(shots[1]["target"].is_array()) << "the attackers riding on it";
    std::filesystem::remove_all(o.dataDir);
}

}  // namespace
