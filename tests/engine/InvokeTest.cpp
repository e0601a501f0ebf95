/*
 * Checks delayed and repeating calls by the frame numbers in which they fire. A plain component
 * hosts the calls, and callbacks write Time::frameCount into a list owned by the test. With 60
 * frames to the second, a delay of d seconds set before the first frame fires in frame d * 60.
 * Delays follow scaled time and belong to the component that asked for them.
 */
#include <vector>

#include "EngineTestSupport.h"

using namespace engine;

namespace {

class InvokeTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Component>();
    }
    void TearDown() override {
        Time::timeScale = 1;
        EngineTest::TearDown();
    }
    // The callback keeps the bare pointer, so the list has to live until the last Step of the
    // test.
    std::function<void()> Mark(std::vector<int>* at) {
        return [at] { at->push_back(Time::frameCount); };
    }
    Component* host = nullptr;
};

TEST_F(InvokeTest, InvokeFiresOnceAfterItsDelay) {
    std::vector<int> at;
    host->Invoke("Fire", 0.5f, Mark(&at));
    EXPECT_TRUE(host->IsInvoking("Fire"));
    EXPECT_TRUE(host->IsInvoking());
    Step(40);
    // 0.5 s * 60 = frame 30, and the ten further frames show that it does not fire again.
    EXPECT_EQ(at, (std::vector<int>{30}));
    EXPECT_FALSE(host->IsInvoking("Fire"));
}

TEST_F(InvokeTest, InvokeRepeatingKeepsItsRate) {
    std::vector<int> at;
    host->InvokeRepeating("Tick", 0.25f, 0.25f, Mark(&at));
    Step(60);
    EXPECT_EQ(at, (std::vector<int>{15, 30, 45, 60}));
    EXPECT_TRUE(host->IsInvoking("Tick"));
}

TEST_F(InvokeTest, CancelInvokeByNameLeavesOtherNames) {
    std::vector<int> fire, tick;
    host->Invoke("Fire", 0.1f, Mark(&fire));
    host->InvokeRepeating("Tick", 0.1f, 0.1f, Mark(&tick));
    host->CancelInvoke("Fire");
    EXPECT_FALSE(host->IsInvoking("Fire"));
    EXPECT_TRUE(host->IsInvoking("Tick"));
    Step(12);
    EXPECT_TRUE(fire.empty());
    // Twelve frames are 0.2 s, so the repeating call has fired in frames 6 and 12.
    EXPECT_EQ(tick.size(), 2u);

    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    Step(12);
    EXPECT_EQ(tick.size(), 2u);
}

TEST_F(InvokeTest, RepeatingCallMayCancelItself) {
    int n = 0;
    host->InvokeRepeating("Tick", 0.1f, 0.1f, [&] {
        // Cancelling removes the entry whose callback is running at that moment. Left alone, it
        // would fire about ten times in 60 frames.
        if (++n == 3) host->CancelInvoke("Tick");
    });
    Step(60);
    EXPECT_EQ(n, 3);
}

// Both components sit on one object and use the same name, so neither the object nor the name is
// enough to pick the call to cancel.
TEST_F(InvokeTest, CancelOnlyTouchesTheCallingComponent) {
    Component* other = host->gameObject()->AddComponent<Component>();
    std::vector<int> mine, theirs;
    host->Invoke("Fire", 0.1f, Mark(&mine));
    other->Invoke("Fire", 0.1f, Mark(&theirs));
    host->CancelInvoke("Fire");
    Step(10);
    EXPECT_TRUE(mine.empty());
    EXPECT_EQ(theirs, (std::vector<int>{6}));
}

TEST_F(InvokeTest, TimeScaleZeroHoldsDelayedCalls) {
    std::vector<int> at;
    host->Invoke("Fire", 0.1f, Mark(&at));
    Time::timeScale = 0;
    Step(100);
    EXPECT_TRUE(at.empty());
    Time::timeScale = 1;
    Step(6);
    // The 100 paused frames add nothing to the delay, and the 6 frames of 0.1 s start counting
    // afterwards: 100 + 6 = 106.
    EXPECT_EQ(at, (std::vector<int>{106}));
}

TEST_F(InvokeTest, DelayedCallsDieWithTheirComponent) {
    std::vector<int> at;
    host->Invoke("Fire", 0.1f, Mark(&at));
    Destroy(host->gameObject());
    Step(10);
    EXPECT_TRUE(at.empty());
}

// Disabling stops the per-frame hooks but not the delayed calls, which end with destruction or
// cancelling.
TEST_F(InvokeTest, DisabledComponentStillGetsItsDelayedCalls) {
    std::vector<int> at;
    host->Invoke("Fire", 0.1f, Mark(&at));
    host->SetEnabled(false);
    Step(10);
    EXPECT_EQ(at, (std::vector<int>{6}));
}

}  // namespace
