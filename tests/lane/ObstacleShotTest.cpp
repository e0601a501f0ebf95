/*
 * Sets obstacles on a real board, hits them and follows the shots they send into the lanes. Most
 * tests fill the board, put an item in a cell and call TryExecute or EffectToAttacker on it; the
 * shots are then counted by kind in the shared ShotRecord list. Attackers stand parked but keep a
 * speed, so that holds and slows can be read from moveSpeed. Later cases cover shots that lose
 * their target or the level, the carton's recharge, and logs that leave the top row by themselves.
 * The boss takes the place of the attackers in the last two.
 */
#include <algorithm>
#include <set>
#include <string>

#include "LaneFixture.h"
#include "board/ItemFactory.h"
#include "board/ItemPanel.h"
#include "board/items/BasketItem.h"
#include "board/items/CombineItemBase.h"
#include "board/items/DandelionItem.h"
#include "board/items/MilkCartonItem.h"
#include "board/items/RollingLogCombineItem.h"
#include "board/items/RollingLogItem.h"
#include "lane/BasketBullet.h"
#include "lane/DandelionBullet.h"
#include "lane/ItemShots.h"
#include "lane/MilkCartonBullet.h"
#include "lane/PopItemPanelBullet.h"
#include "lane/RollingLogBullet.h"
#include "support/LogCapture.h"

namespace lanetest {
namespace {

// Looks before each step, so a boss already there is returned without moving time. Null when none
// has come within the given seconds.
Boss* WaitForBoss(RunWayPanel* panel, double seconds) {
    for (int i = 0; i < seconds * 60 && panel->allBosss.empty(); ++i)
        engine::Engine::Get().Step(kFrame);
    return panel->allBosss.empty() ? nullptr : panel->allBosss.front();
}

class ObstacleShotTest : public LaneTest {
protected:
    // Replaces the item of board cell [x, y] by a new item.
    Item* PutItem(int x, int y, ItemInfo info) {
        Cell* cell = CurrentBoard()->Cells[x][y];
        // The old item goes first, since a cell holds one item. If the factory makes nothing, the
        // caller gets null and no new item is set.
        if (Item* old = cell->Item()) old->ReOrderDestory();
        Item* item = ItemFactory::CreateItem(info, CurrentBoard()->ItemsParent.get());
        if (!item) return nullptr;
        cell->SetItem(item);
        item->transform()->SetPosition(cell->transform()->position());
        return item;
    }
    Item* PutObstacle(int x, int y, ItemType type) {
        return PutItem(x, y, {type, ItemColor::None, ItemSkillType::None, false});
    }

    // Held: it would walk but its speed is gone. Slowed: part of it is gone.
    static bool Held(const AttackerBase* a) { return a->BaseSpeed() > 0 && a->moveSpeed == 0; }
    static bool Slowed(const AttackerBase* a) {
        return a->moveSpeed > 0 && a->moveSpeed < a->BaseSpeed() - 1e-6f;
    }

    // Shots out now, by kind.
    static int InFlight(const std::string& kind) {
        const auto& all = ShotRecord::InFlight();
        // A destroyed shot can stay in the record until its destruction is carried out, so those
        // on their way out are left out of the count.
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const ShotRecord* r) {
            return kind == r->kind && !r->gameObject()->IsDestroying();
        }));
    }

    // An attacker of lane `lane` at world height y, not walking (but with a speed
    // that holds and slows show on).
    Attacker* Standing(int lane, float y, int hp = 10) {
        Attacker* a = Spawn(lane, Monster(hp, 0, 1.5f), 5);
        Park(a, y);
        return a;
    }

    // Info lines that read exactly `text`.
    static std::size_t LinesLike(const std::string& text) {
        return testsupport::LogCapture::CountLines(engine::LogLevel::Info, text);
    }
};

// One attacker: the seeds find no target and vanish at once. Three attackers: one
// seed pins each of them, the other three vanish.
TEST_F(ObstacleShotTest, DandelionSeedsPinOneFreeAttackerEachAndTheRestVanish) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    Attacker* first = Standing(2, 4);
    Item* lone = PutObstacle(3, 3, ItemType::Dandelion);
    lone->TryExecute();
    for (int i = 0; i < DandelionItem::kSeeds; ++i)
        EXPECT_EQ(LinesLike("i: " + std::to_string(i)), 1u) << i;
    EXPECT_EQ(InFlight("Dandelion"), 0);
    EXPECT_FALSE(first->isDandelionTarget);
    EXPECT_EQ(gm->obstacleCounts[ItemType::Dandelion], 1);

    Attacker* second = Standing(5, 4.2f);
    Attacker* third = Standing(6, 3.8f);
    PutObstacle(4, 3, ItemType::Dandelion)->TryExecute();
    // Six seeds and three free attackers: a seed marks its target when it is fired, which keeps
    // the next seed from choosing the same one.
    EXPECT_EQ(InFlight("Dandelion"), 3);
    for (Attacker* a : {first, second, third})
        EXPECT_TRUE(a->isDandelionTarget);
    Seconds(1.5);
    EXPECT_EQ(InFlight("Dandelion"), 0);
    for (Attacker* a : {first, second, third}) {
        // The mark reserves an attacker during the flight alone. After the arrival the hold shows
        // in the speed.
        EXPECT_TRUE(Held(a));
        EXPECT_FALSE(a->isDandelionTarget) << "the mark goes with its seed";
    }
}

TEST_F(ObstacleShotTest, APopPanelPopsOnlyWithTheCubeOnItAndSlowsAnAttacker) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    Attacker* target = Standing(1, 4, 10);
    Cell* cell = CurrentBoard()->Cells[2][2];
    ItemPanel* panel =
        ItemFactory::CreateItemPanel(ItemPanelType::Pop, CurrentBoard()->ItemPanelParent.get());
    ASSERT_NE(panel, nullptr);
    cell->SetItemPanel(panel);
    Item* cube = cell->Item();
    ASSERT_EQ(cube->GetItemType(), ItemType::NormalColorCube);
    // A hit that does not destroy the cube leaves the panel alone.
    cube->clean_time = 2;
    // With clean_time at 2 the first hit leaves the cube in place, and the second destroys it and
    // pops the panel in the same call.
    cube->TryExecute();
    EXPECT_EQ(cell->ItemPanel(), panel);
    EXPECT_EQ(InFlight("Pop"), 0);

    cube->TryExecute();
    EXPECT_EQ(cell->ItemPanel(), nullptr);
    EXPECT_EQ(InFlight("Pop"), 1);
    Seconds(1.5);
    EXPECT_EQ(InFlight("Pop"), 0);
    EXPECT_TRUE(Slowed(target));
    EXPECT_EQ(LinesLike("4444444444"), 1u);
}

TEST_F(ObstacleShotTest, ABasketThrowsANetOnEveryHitAndAHeldAttackerIsBlownAwayWithoutALife) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    // Far apart, so that no basket blast reaches a neighbour.
    std::vector<engine::Ref<Attacker>> all;
    for (int lane = 0; lane < 8; ++lane)
        all.emplace_back(Standing(lane, lane % 2 ? 3.0f : 4.6f));
    Item* basket = PutObstacle(4, 3, ItemType::Basket);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(basket->TryExecute());
    EXPECT_EQ(InFlight("Basket"), 5);
    EXPECT_EQ(CurrentBoard()->Cells[4][3]->Item(), basket);
    Seconds(1);
    // References, because the attackers will be removed while this list is in use; a gone one
    // reads as false.
    std::vector<engine::Ref<Attacker>> held;
    for (const auto& a : all)
        if (Held(a.get())) held.push_back(a);
    // Five nets can hold five attackers at most. Fewer is allowed, so the test does not depend on
    // every net finding a target of its own.
    EXPECT_GE(held.size(), 1u);
    EXPECT_LE(held.size(), 5u);
    const int lives = gm->curLifeNum;
    Seconds(3);
    for (const auto& a : held)
        EXPECT_FALSE(a) << "a held attacker is removed by its blast";
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& a) { return bool(a); }),
              static_cast<long>(all.size() - held.size()));
    EXPECT_EQ(gm->curLifeNum, lives);
    EXPECT_TRUE(gm->obstacleCounts.empty()) << "a basket is never destroyed by hits";
}

// A net, bubble or seed whose target is gone before it arrives is removed at once;
// none acts on an attacker that died or broke through.
TEST_F(ObstacleShotTest, AShotWhoseTargetIsGoneIsRemovedAtOnce) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    std::vector<Attacker*> all;
    for (int lane = 0; lane < 8; ++lane)
        all.push_back(Standing(lane, 5));
    PutObstacle(3, 3, ItemType::Basket)->TryExecute();
    PutObstacle(4, 3, ItemType::Dandelion)->TryExecute();
    ASSERT_EQ(InFlight("Basket"), 1);
    ASSERT_EQ(InFlight("Dandelion"), 6);
    // Half of them die, the other half break through, while the shots fly.
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The chosen targets are not known here, so each attacker is put out of play, in lanes 0,
        // 2, 4 and 6 by death and in the others by the break-through flag. Whatever a shot had
        // chosen is then no longer valid.
        if (i % 2 == 0) {
            all[i]->ReduceHpAll();
        } else {
            all[i]->isChangedCube = true;
        }
    }
    Frames(2);
    EXPECT_EQ(InFlight("Basket"), 0);
    EXPECT_EQ(InFlight("Dandelion"), 0);
    Seconds(1.5);
    for (Attacker* x : all)
        EXPECT_FALSE(Held(x));
}

TEST_F(ObstacleShotTest, NoShotOutlivesTheEndOfTheLevel) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    for (int lane = 0; lane < 8; ++lane)
        Standing(lane, 5);
    PutObstacle(3, 3, ItemType::Basket)->TryExecute();
    PutObstacle(4, 3, ItemType::Dandelion)->TryExecute();
    Item* milk = PutObstacle(5, 3, ItemType::MilkCarton);
    // One hit left, so the next one destroys the carton and fires its shot; a fresh carton takes
    // three.
    milk->clean_time = 1;
    milk->TryExecute();
    ASSERT_EQ(InFlight("Basket"), 1);
    ASSERT_EQ(InFlight("Dandelion"), 6);
    ASSERT_EQ(InFlight("MilkCarton"), 1);
    gm->Win();
    Frames(2);
    // Checks the whole record and not one kind, so shots still being destroyed would show up too.
    // The two frames before it let the destruction finish.
    EXPECT_TRUE(ShotRecord::InFlight().empty());
}

TEST_F(ObstacleShotTest, AMilkCartonTakesALaneOfItsOwnAndNoneWhenEveryLaneHasOne) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    auto* carton = dynamic_cast<MilkCartonItem*>(PutObstacle(3, 3, ItemType::MilkCarton));
    ASSERT_NE(carton, nullptr);
    // Only the destroying hit fires.
    carton->TryExecute();
    carton->TryExecute();
    EXPECT_EQ(InFlight("MilkCarton"), 0);
    carton->TryExecute();
    EXPECT_EQ(InFlight("MilkCarton"), 1);
    // Fires seven more shots without a hit, which makes eight with the one above, one for each
    // lane.
    for (int i = 1; i < 8; ++i)
        carton->EffectToAttacker();
    std::set<int> lanes;
    for (RunWayItem* lane : panel->runWayList) {
        EXPECT_EQ(lane->milkCartonBullets.size(), 1u) << "lane " << lane->runWayId;
        lanes.insert(lane->runWayId);
    }
    EXPECT_EQ(lanes.size(), 8u);
    // A ninth finds no lane and goes.
    carton->EffectToAttacker();
    Frames(1);
    EXPECT_EQ(InFlight("MilkCarton"), 8);
}

TEST_F(ObstacleShotTest, AMilkCartonWithFewerThanTwoLanesGoesAtOnce) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    auto* carton = dynamic_cast<MilkCartonItem*>(PutObstacle(3, 3, ItemType::MilkCarton));
    ASSERT_NE(carton, nullptr);
    // Keeps the eight lanes, as the list is cut to one below and must be whole again before the
    // scene is taken down.
    std::vector<RunWayItem*> all = panel->runWayList;
    panel->runWayList.resize(1);
    carton->EffectToAttacker();
    Frames(1);
    EXPECT_EQ(InFlight("MilkCarton"), 0);
    EXPECT_TRUE(all[0]->milkCartonBullets.empty());
    panel->runWayList = all;
}

// The carton lies at the foot of its lane and kills the attackers walking into it,
// one every 10 seconds and three in all; a dead one is walked through.
TEST_F(ObstacleShotTest, AWaitingMilkCartonKillsThreeAttackersTenSecondsApart) {
    // Empty waves pass every 5 seconds: enough of them to outlast the test.
    StartLevel(std::vector<WaveInfo>(8, QuickWave(0, 0)));
    // The test lasts about 22 s, 1.5 s of flight and two recharges of 10.1 s, while the eight
    // waves give about 40 s.
    FillBoard();
    auto* item = dynamic_cast<MilkCartonItem*>(PutObstacle(3, 3, ItemType::MilkCarton));
    item->EffectToAttacker();
    RunWayItem* lane = nullptr;
    for (RunWayItem* l : panel->runWayList)
        if (!l->milkCartonBullets.empty()) lane = l;
    ASSERT_NE(lane, nullptr);
    MilkCartonBullet* carton = lane->milkCartonBullets.front();
    Seconds(1.5);
    ASSERT_TRUE(carton->isCanHurt) << "it has arrived";
    EXPECT_NEAR(carton->transform()->position().y,
                gm->points->runWayDowny + MilkCartonBullet::kLieUp, 1e-3f);
    const float at = carton->transform()->position().y;
    const int lives = gm->curLifeNum;

    // Made 2 units above the carton and killed there, so that the two never meet while it is
    // alive; then it is set on the carton.
    Attacker* dead = Standing(lane->runWayId, at + 2);
    dead->ReduceHpAll();
    Park(dead, at);
    Frames(2);
    EXPECT_EQ(carton->deadAttacker, 0) << "the dead are not struck again";

    const engine::Ref<MilkCartonBullet> ref(carton);
    for (int kill = 1; kill <= 3; ++kill) {
        Attacker* walker = Standing(lane->runWayId, at + 2);
        Park(walker, at);
        Frames(2);
        EXPECT_EQ(walker->hp, 0) << "kill " << kill;
        if (kill < 3) {
            EXPECT_EQ(carton->deadAttacker, kill);
            // While it recharges the next one walks past.
            Attacker* lucky = Standing(lane->runWayId, at + 2);
            Park(lucky, at);
            Frames(2);
            EXPECT_GT(lucky->hp, 0);
            // Killed by the test so that it does not stand on the carton when the recharge ends
            // and take the next walker's place.
            lucky->ReduceHpAll();
            Seconds(MilkCartonBullet::kRechargeSeconds + 0.1);
        }
    }
    Frames(1);
    EXPECT_FALSE(ref) << "three kills and it is spent";
    EXPECT_TRUE(lane->milkCartonBullets.empty());
    EXPECT_EQ(gm->curLifeNum, lives);
}

TEST_F(ObstacleShotTest, ARollingLogLeavesTheTopRowAndCarriesAnAttackerUpItsLane) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    Item* log = PutObstacle(5, 7, ItemType::RollingLog);
    ASSERT_NE(dynamic_cast<RollingLogItem*>(log), nullptr);
    const engine::Ref<Item> logRef(log);
    Attacker* rider = Standing(5, 3.0f, 5);
    // The two waits bracket the half second: the log is still there at 0.4 s and gone at 0.6 s.
    Seconds(0.4);
    EXPECT_TRUE(logRef) << "it waits half a second in the top row";
    Seconds(0.2);
    EXPECT_FALSE(logRef);
    EXPECT_EQ(InFlight("RollingLog"), 1);
    EXPECT_TRUE(gm->obstacleCounts.empty()) << "a log leaving is not a destroyed obstacle";
    float lastY = rider->transform()->position().y;
    bool carried = false;
    for (int i = 0; i < 60 * 8 && InFlight("RollingLog") > 0; ++i) {
        Frames(1);
        const float y = rider->transform()->position().y;
        // It rides half a unit above the log, climbing with it.
        if (carried) {
            EXPECT_GE(y, lastY - 1e-4f);
        }
        // Set after the comparison, so the frame in which the log picks the rider up, and may move
        // it either way, is not held to the climb.
        carried = carried || rider->isRolling;
        lastY = y;
    }
    EXPECT_TRUE(carried);
    // One point for the whole ride, not one per frame of contact.
    EXPECT_EQ(rider->hp, 4);
    EXPECT_GE(lastY, gm->points->runWayUpy - 0.01f);
    Frames(2);
    EXPECT_FALSE(rider->isRolling);
    EXPECT_TRUE(rider->isMove);
}

TEST_F(ObstacleShotTest, ATwoCellLogRisesLeavesAsOnePieceAndTakesItsControllerAlong) {
    StartLevel({QuickWave(0, 0)});
    FillBoard();
    // Without this the cells emptied below could be filled again before the log has risen into
    // them.
    gm->level->FallManager->StopAllFalls();
    const ItemInfo info{ItemType::RollingLog2, ItemColor::None, ItemSkillType::None, true};
    Item* anchor = PutItem(2, 4, info);
    Item* part = PutItem(3, 4, info);
    CombineItemBase* whole = ItemFactory::CreateCombineItem(info, CurrentBoard()->ItemsParent.get(),
                                                            std::vector<Item*>{anchor, part});
    ASSERT_NE(dynamic_cast<RollingLogCombineItem*>(whole), nullptr);
    const engine::Ref<CombineItemBase> ref(whole);
    // Opens rows 5 to 7 above both parts. The piece rises as one, so both columns must be free for
    // it to get from row 4 to row 7.
    for (int x : {2, 3})
        for (int y = 5; y < 8; ++y)
            CurrentBoard()->Cells[x][y]->Item()->ReOrderDestory();
    FallManager* falls = gm->level->FallManager.get();
    falls->DoUps();
    // The cell changes within the call, ahead of the rise on screen, so the board already counts
    // the log as being in the top row.
    EXPECT_EQ(anchor->Cell(), CurrentBoard()->Cells[2][7]);
    EXPECT_FALSE(falls->isFall);
    Seconds(0.4);
    EXPECT_FALSE(falls->isFall) << "the falls wait 0.45 s for a three-row rise";
    EXPECT_TRUE(ref) << "the log waits half a second in the top row";
    Seconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(InFlight("RollingLog"), 1);
    // Both cells must be released, or the falls starting now would find the top of these columns
    // taken.
    EXPECT_EQ(CurrentBoard()->Cells[2][7]->Item(), nullptr);
    EXPECT_EQ(CurrentBoard()->Cells[3][7]->Item(), nullptr);
    EXPECT_TRUE(falls->isFall);
    EXPECT_TRUE(gm->obstacleCounts.empty());
}

TEST_F(ObstacleShotTest, ARollingLogStrikesTheBossForFiftyAndLiftsIt) {
    StartLevel({BossWave(1, 300, 0)});
    Boss* boss = WaitForBoss(panel, 1);
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 at = boss->transform()->position();
    // Starts at the boss's own x, 0.6 below its lower edge, so that the log has to climb into it.
    ItemShots::Fire<RollingLogBullet>("RollingLog", "Bullet/RollingLogBullet",
                                      {at.x, boss->BossDownY() - 0.6f, 0});
    bool carried = false;
    for (int i = 0; i < 60 && !carried; ++i) {
        Frames(1);
        carried = boss->isRolling;
    }
    ASSERT_TRUE(carried);
    EXPECT_EQ(boss->hp, 250);
    Seconds(0.5);
    EXPECT_GT(boss->transform()->position().y, at.y);
}

// The basket removes a held boss, which ends the boss wave.
TEST_F(ObstacleShotTest, ABasketNetHoldsTheBossAndRemovesIt) {
    StartLevel({BossWave(1, 300, 1)});
    FillBoard();
    Boss* boss = WaitForBoss(panel, 1);
    ASSERT_NE(boss, nullptr);
    const engine::Ref<Boss> ref(boss);
    PutObstacle(3, 3, ItemType::Basket)->TryExecute();
    Seconds(1);
    // Held also asks for a base speed above 0, so a boss that never walked would not pass for a
    // held one.
    EXPECT_TRUE(Held(boss));
    Seconds(3);
    EXPECT_FALSE(ref);
    // The panel's list must let go of the boss too: WaitForBoss, for one, takes its front element
    // as a live boss.
    EXPECT_TRUE(panel->allBosss.empty());
}

}  // namespace
}  // namespace lanetest
