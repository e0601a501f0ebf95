/*
 * Applies buffs to an EntityBuff holder and steps the engine to pin down when they start, tick,
 * stack and end. The tests turn a BuffCfg into a pooled BuffDataActor with counting callbacks,
 * hand it to DoBuff and compare the counts and times with the fixed clock. An application whose id
 * is already running acts on the running buff or is dropped; it does not start itself. The last
 * tests change the holder's list from inside callbacks or destroy the holder. The pool is static,
 * so its sizes are compared with an earlier reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "config/BuffCfg.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "lane/BuffDataActor.h"
#include "lane/EntityBuff.h"

namespace {

constexpr float kStep = 0.02f;
// Float sums of 0.02 may reach a limit one step late.
constexpr float kStepSlack = kStep * 1.5f;

BuffCfg OnceCfg(int id, float seconds, BuffOverlap overlap) {
    BuffCfg cfg;
    cfg.buffID = id;
    cfg.buffOverlap = overlap;
    cfg.buffCalculate = BuffCalculateType::Once;
    cfg.maxLimit = seconds;
    cfg.numData = 0.5f;
    return cfg;
}

BuffCfg FrequencyCfg(int id, float period, float seconds) {
    BuffCfg cfg;
    cfg.buffID = id;
    cfg.buffOverlap = BuffOverlap::None;
    cfg.buffCalculate = BuffCalculateType::Frequency;
    cfg.frequencyTime = period;
    cfg.maxLimit = seconds;
    return cfg;
}

// Start and end counts and end times of the buffs a test makes.
struct Trace {
    int starts = 0;
    int ends = 0;
    std::vector<float> endTimes;
};

// An entity with a buff holder, driven one frame per physics step of 0.02 s.
class BuffTest : public ::testing::Test {
protected:
    // Tests with a table of cases call this again for each case. The reset comes first, so that
    // the former holder is gone and the clock starts again.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        holderObject = engine::GameObject::Create("Attacker");
        holder = holderObject->AddComponent<EntityBuff>();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }

    static float Now() { return engine::Time::fixedTime; }
    // Rounds to the nearest step, since a float quotient such as 0.6 / 0.02 may land just below a
    // whole number and truncation would lose a step.
    static void Run(float seconds) {
        const int steps = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < steps; ++i)
            engine::Engine::Get().Step(kStep);
    }

    // The callbacks refer to the trace, so it must outlive a buff that can still start or end.
    // Now() is read inside the callback and gives the step of the end.
    BuffDataActor::Ptr Make(const BuffCfg& cfg, Trace& trace) {
        BuffDataActor::Ptr buff = BuffDataActor::CreateData(cfg);
        buff->OnStart.push_back([&trace] { ++trace.starts; });
        buff->OnFinsh.push_back([&trace] {
            ++trace.ends;
            trace.endTimes.push_back(Now());
        });
        return buff;
    }

    engine::GameObject* holderObject = nullptr;
    EntityBuff* holder = nullptr;
};

TEST_F(BuffTest, SecondApplicationFollowsTheOverlapRule) {
    struct Case {
        BuffOverlap overlap;
        float end;
    };
    // A 3 s buff applied at t = 0 and again at t = 2.
    for (const Case& c : {Case{BuffOverlap::ResterTime, 5}, Case{BuffOverlap::AddTime, 6},
                          Case{BuffOverlap::None, 3}, Case{BuffOverlap::AddLayer, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.overlap));
        SetUp();
        Trace first, second;
        holder->DoBuff(Make(OnceCfg(1001, 3, c.overlap), first));
        Run(2);
        // The running buff takes the effect. At t = 2 a restart gives 2 + 3 = 5, added time gives
        // 3 + 3 = 6, None leaves the end at 3, and a new layer also restarts the clock, hence 5.
        holder->DoBuff(Make(OnceCfg(1001, 3, c.overlap), second));
        EXPECT_EQ(holder->buffs.size(), 1u);
        Run(7);

        EXPECT_EQ(first.starts, 1);
        ASSERT_EQ(first.ends, 1);
        EXPECT_NEAR(first.endTimes[0], c.end, kStepSlack);
        EXPECT_EQ(second.starts, 0);
        EXPECT_EQ(second.ends, 0);
        EXPECT_FALSE(holder->IsExitBuff(1001));
    }
}

TEST_F(BuffTest, AddLayerGrowsUpToTheMostLayers) {
    struct Case {
        int maxLayer;
        int layer;  // after three applications
        int addLayerCalls;
    };
    // With a most of 2 the second application makes layer 2 and calls back once, and the third
    // finds the limit reached. With 5 there are two calls and three layers. A most of 0 still
    // leaves the one layer the buff starts with.
    for (const Case& c : {Case{0, 1, 0}, Case{2, 2, 1}, Case{5, 3, 2}}) {
        SCOPED_TRACE(c.maxLayer);
        SetUp();
        BuffCfg cfg = OnceCfg(7, 3, BuffOverlap::AddLayer);
        cfg.maxLayer = c.maxLayer;
        Trace trace;
        std::vector<float> layerValues;
        BuffDataActor::Ptr buff = Make(cfg, trace);
        buff->OnAddLayer.push_back([&](float value) { layerValues.push_back(value); });
        holder->DoBuff(std::move(buff));
        for (int i = 0; i < 2; ++i) {
            Run(1);
            // Nothing writes to this trace, as the new buff never starts, so it may go at the end
            // of the pass.
            Trace ignored;
            holder->DoBuff(Make(cfg, ignored));
        }
        EXPECT_EQ(holder->getBuffLayer(7), c.layer);
        EXPECT_EQ(layerValues, std::vector<float>(c.addLayerCalls, cfg.numData));
        // The clock is back at 0 even when the layer could not grow, so a refused layer still
        // prolongs the buff.
        EXPECT_FLOAT_EQ(holder->GetCurBuffData(7)->CurTime(), 0);
        Run(3 + kStepSlack);
        EXPECT_EQ(trace.ends, 1);
        EXPECT_EQ(holder->getBuffLayer(7), 0);
    }
}

TEST_F(BuffTest, OnceReportsTheTimeLeftEveryStep) {
    Trace trace;
    std::vector<float> left;
    BuffDataActor::Ptr buff = Make(OnceCfg(1, 0.1f, BuffOverlap::None), trace);
    buff->OnCurTime.push_back([&](float t) { left.push_back(t); });
    holder->DoBuff(std::move(buff));
    Run(0.2f);
    ASSERT_GE(left.size(), 5u);
    // The report comes after the step is taken off: 0.1 - 0.02 = 0.08 in the first step and 0.1 -
    // 4 * 0.02 = 0.02 in the fourth.
    EXPECT_NEAR(left[0], 0.08f, 1e-4f);
    EXPECT_NEAR(left[3], 0.02f, 1e-4f);
    EXPECT_EQ(trace.ends, 1);
    // It ends in the first step with no time left.
    EXPECT_LE(left.back(), 0);
    EXPECT_GT(left[left.size() - 2], 0);
}

TEST_F(BuffTest, FrequencyBuffCallsEachPeriodAndOnceMoreAtItsEnd) {
    Trace trace;
    std::vector<float> calls;
    BuffDataActor::Ptr buff = Make(FrequencyCfg(2, 1, 5), trace);
    BuffDataBase* running = buff.get();
    buff->OnFrequency.push_back([&] {
        calls.push_back(Now());
        // A period has elapsed unless this is the end call.
        if (!running->IsFinish()) {
            // The clock is set back before the callback runs, so a subscriber sees 0 and not the
            // full period.
            EXPECT_FLOAT_EQ(running->CurTime(), 0);
        }
    });
    holder->DoBuff(std::move(buff));
    Run(7);

    ASSERT_EQ(trace.ends, 1);
    ASSERT_GE(calls.size(), 5u);
    // Each period comes in the first step after a second has gathered since the last.
    float last = 0;
    // Leaves out the last call, which marks the end and may follow a period after a shorter time.
    // The bounds allow 0.99 s to 1.03 s, since the gathered steps may reach 1 a step late.
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        EXPECT_GE(calls[i] - last, 1 - kStep / 2) << i;
        EXPECT_LT(calls[i] - last, 1 + kStepSlack) << i;
        last = calls[i];
    }
    // The end comes in the first step after 5 s without a period, with one more call.
    const float end = trace.endTimes[0];
    EXPECT_FLOAT_EQ(calls.back(), end);
    EXPECT_GE(end, 5 - kStep / 2);
    EXPECT_LT(end, 5 + kStepSlack);
    EXPECT_LT(end - last, 1 - kStep / 2);
}

// A period of 0 has elapsed in every step, and a step with a period does not end the buff, so the
// limit of 1 s passes without effect. Ten seconds at 0.02 s give 500 calls.
TEST_F(BuffTest, FrequencyBuffWithPeriodZeroCallsEveryStepAndNeverEnds) {
    Trace trace;
    int calls = 0;
    BuffDataActor::Ptr buff = Make(FrequencyCfg(3, 0, 1), trace);
    buff->OnFrequency.push_back([&] { ++calls; });
    holder->DoBuff(std::move(buff));
    Run(10);
    EXPECT_EQ(calls, 500);
    EXPECT_EQ(trace.ends, 0);
    EXPECT_TRUE(holder->IsExitBuff(3));
}

TEST_F(BuffTest, CacheBuffEndsWhenAnyCheckSaysSo) {
    // The limit is 0 seconds, yet the buff lasts 50 steps below: a Cache buff ends by its checks
    // and not by its time.
    BuffCfg cfg = OnceCfg(4, 0, BuffOverlap::None);
    cfg.buffCalculate = BuffCalculateType::Cache;
    Trace trace;
    bool done = false;
    int asked = 0;
    BuffDataActor::Ptr buff = Make(cfg, trace);
    buff->OnCheckCache.push_back([&] { return done; });
    buff->OnCheckCache.push_back([&] { return ++asked, false; });
    holder->DoBuff(std::move(buff));
    Run(1);
    EXPECT_EQ(trace.ends, 0);
    EXPECT_EQ(asked, 50);
    done = true;
    Run(kStep);
    EXPECT_EQ(trace.ends, 1);
    // The second check is asked even in the step where the first has already said yes.
    EXPECT_EQ(asked, 51);
}

TEST_F(BuffTest, PoolTakesBackClosedAndRejectedBuffsSoAWarmLevelAllocatesNothing) {
    Trace trace;
    // Hits on an attacker: one slow runs, the hits during it are rejected.
    auto slowedByHits = [&] {
        // Hits at about 0.1, 0.2, 0.3 and 0.4 s each restart the 0.5 s clock, so the slow ends
        // near 0.9 s, within the closing run of 1 s.
        holder->DoBuff(Make(OnceCfg(1001, 0.5f, BuffOverlap::ResterTime), trace));
        for (int hit = 0; hit < 4; ++hit) {
            Run(0.1f);
            holder->DoBuff(Make(OnceCfg(1001, 0.5f, BuffOverlap::ResterTime), trace));
        }
        Run(1);
    };
    slowedByHits();
    const std::size_t warm = BuffDataActor::poolCache.size();
    ASSERT_GE(warm, 2u);

    for (int round = 0; round < 3; ++round) {
        const BuffDataActor* idle = BuffDataActor::poolCache.top().get();
        BuffDataActor::Ptr slow = Make(OnceCfg(1001, 0.5f, BuffOverlap::ResterTime), trace);
        EXPECT_EQ(slow.get(), idle);
        holder->DoBuff(std::move(slow));
        for (int hit = 0; hit < 4; ++hit) {
            Run(0.1f);
            holder->DoBuff(Make(OnceCfg(1001, 0.5f, BuffOverlap::ResterTime), trace));
            // One buff is out, the running slow. The rejected one went back within DoBuff; a pool
            // that lost it would shrink with each hit.
            EXPECT_EQ(BuffDataActor::poolCache.size(), warm - 1);
        }
        Run(1);
        EXPECT_EQ(BuffDataActor::poolCache.size(), warm);
    }
    EXPECT_EQ(trace.starts, 4);
    EXPECT_EQ(trace.ends, 4);

    // A buff comes out of the pool as new, whatever it was before.
    BuffDataActor::Ptr reused = BuffDataActor::CreateData(FrequencyCfg(9, 0.25f, 2));
    EXPECT_EQ(reused->buffID, 9);
    EXPECT_EQ(reused->BuffCalculate, BuffCalculateType::Frequency);
    EXPECT_FLOAT_EQ(reused->FrequencyTime(), 0.25f);
    EXPECT_FLOAT_EQ(reused->MaxLimit(), 2);
    EXPECT_FLOAT_EQ(reused->CurTime(), 0);
    EXPECT_FALSE(reused->IsFinish());
    EXPECT_EQ(reused->CurLayer(), 0);
    // Old subscribers must be gone, since those from Make refer to a trace that may no longer
    // exist when the buff is reused.
    EXPECT_TRUE(reused->OnStart.empty() && reused->OnFinsh.empty());
}

TEST_F(BuffTest, DestroyedHolderDropsRunningBuffsWithoutEndCallbacks) {
    Trace trace;
    // The finish callback owns a share of this token, so the weak pointer tells when the callback
    // itself has been destroyed.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> alive = token;
    BuffDataActor::Ptr buff = Make(OnceCfg(1002, 5, BuffOverlap::None), trace);
    buff->OnFinsh.push_back([token] { ++*token; });
    token.reset();
    holder->DoBuff(std::move(buff));
    Run(1);
    const std::size_t pooled = BuffDataActor::poolCache.size();

    engine::Destroy(holderObject);
    Run(kStep);
    EXPECT_EQ(trace.ends, 0);
    EXPECT_TRUE(alive.expired());  // the buff and its subscribers are gone
    // Unchanged, so the buff was freed with its holder and did not go back to the pool.
    EXPECT_EQ(BuffDataActor::poolCache.size(), pooled);
}

// The basket hold: its end starts the fuse on the same holder while it ticks.
TEST_F(BuffTest, EndCallbackMayStartTheNextBuffOnTheSameHolder) {
    Trace hold, fuse, slow;
    float fuseStart = -1;
    holder->DoBuff(Make(OnceCfg(1001, 3, BuffOverlap::ResterTime), slow));
    BuffDataActor::Ptr basket = Make(OnceCfg(1002, 1, BuffOverlap::None), hold);
    basket->OnFinsh.push_back([&] {
        BuffDataActor::Ptr next = Make(OnceCfg(1003, 1, BuffOverlap::None), fuse);
        next->OnStart.push_back([&] { fuseStart = Now(); });
        holder->DoBuff(std::move(next));
    });
    holder->DoBuff(std::move(basket));
    Run(1.5f);

    ASSERT_EQ(hold.ends, 1);
    EXPECT_EQ(fuse.starts, 1);
    EXPECT_FLOAT_EQ(fuseStart, hold.endTimes[0]);
    EXPECT_FALSE(holder->IsExitBuff(1002));
    ASSERT_TRUE(holder->IsExitBuff(1003));
    Run(1);
    ASSERT_EQ(fuse.ends, 1);
    // Started during the hold's last step, it ticks from the next one.
    EXPECT_NEAR(fuse.endTimes[0], hold.endTimes[0] + 1, kStepSlack);
    // If the fuse also ticked in the hold's last step, it would end about 0.98 s after the hold,
    // below this bound of 0.99 s.
    EXPECT_GT(fuse.endTimes[0], hold.endTimes[0] + 1 - kStep / 2);
    EXPECT_EQ(slow.ends, 0);
    ASSERT_EQ(holder->buffs.size(), 1u);
    EXPECT_EQ(holder->buffs[0]->buffID, 1001);
}

TEST_F(BuffTest, CallbacksMayCloseBuffsWhileTheHolderTicks) {
    Trace first, ticking, reapplied;
    int periods = 0;
    holder->DoBuff(Make(OnceCfg(1, 10, BuffOverlap::None), first));
    // Closes an earlier buff and then itself from its own period call.
    BuffDataActor::Ptr buff = Make(FrequencyCfg(2, 0.5f, 10), ticking);
    buff->OnFrequency.push_back([&] {
        ++periods;
        // Takes out an element ahead of the one being ticked, so the holder's walk must survive a
        // shift of the list as well as the removal of the current buff.
        holder->CloseBuff(1);
        holder->CloseBuff(2);
    });
    buff->OnFinsh.push_back([&] {
        // The closing buff has left the list: applying its id again starts a new one.
        holder->DoBuff(Make(OnceCfg(2, 1, BuffOverlap::None), reapplied));
    });
    holder->DoBuff(std::move(buff));
    Run(0.6f);

    // Closing by id ends a Frequency buff without the extra call that running out its limit makes.
    EXPECT_EQ(periods, 1);
    EXPECT_EQ(first.ends, 1);
    EXPECT_EQ(ticking.ends, 1);
    EXPECT_EQ(reapplied.starts, 1);
    ASSERT_EQ(holder->buffs.size(), 1u);
    // The limit tells the two buffs of id 2 apart: the closed one had 10 s, the one started by its
    // end callback has 1 s.
    EXPECT_FLOAT_EQ(holder->buffs[0]->MaxLimit(), 1);
    Run(1);
    EXPECT_EQ(reapplied.ends, 1);
    EXPECT_TRUE(holder->buffs.empty());
}

}  // namespace
