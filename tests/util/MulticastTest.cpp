/*
 * Checks the list of listeners by itself, without named events: what makes two listeners equal,
 * which ones a removal takes, and what a call does while the list changes or owners die. Most
 * tests join listeners with + and then compare the calls or the size that remain.
 */
#include "util/Multicast.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using L = Listener<int>;
using M = Multicast<int>;

class MulticastTest : public testsupport::EngineFixture {};

TEST_F(MulticastTest, ListenersAreEqualByOwnerAndOperationOnly) {
    int a = 0, b = 0;
    GameObject* go = GameObject::Create("owner");
    GameObject* other = GameObject::Create("other");
    auto call1 = [](int) {};
    auto call2 = [](int) {};
    // Each row varies one thing: the function (still equal), the owner, or the case of the
    // operation (not equal). A null owner is a value like any other, so two free listeners with
    // one operation are equal.
    struct Case {
        L x, y;
        bool equal;
    } cases[] = {
        {L(&a, "Op", call1), L(&a, "Op", call2), true},
        {L(&a, "Op", call1), L(&b, "Op", call1), false},
        {L(&a, "Op", call1), L(&a, "op", call1), false},
        {L(go, "Op", call1), L(go, "Op", call2), true},
        {L(go, "Op", call1), L(other, "Op", call1), false},
        {L(nullptr, "Free", call1), L(nullptr, "Free", call2), true},
        {L(nullptr, "Free", call1), L(&a, "Free", call1), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].x == cases[i].y, cases[i].equal);
    }
}

TEST_F(MulticastTest, RemovingTakesOutTheLastRunOfTheListeners) {
    int owner = 0;
    std::vector<std::string> calls;
    auto rec = [&](const std::string& op, const std::string& tag) {
        return M(&owner, op, [&calls, tag](int) { calls.push_back(tag); });
    };
    M m = rec("A", "a1") + rec("B", "b1") + rec("A", "a2") + rec("B", "b2") + rec("C", "c");
    // The list is A B A B C and the run looked for is A B. The last such run is a2, b2, although
    // it is not at the end, so a1, b1, c remain.
    EXPECT_TRUE(m.Remove(rec("A", "") + rec("B", "")));
    m(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c"}));

    // Not there as one run in this order: nothing changes.
    EXPECT_FALSE(m.Remove(rec("B", "") + rec("A", "")));
    EXPECT_FALSE(m.Remove(rec("D", "")));
    // Removing an empty list removes nothing and says so by returning false.
    EXPECT_FALSE(m.Remove(M{}));
    EXPECT_EQ(m.size(), 3u);
}

TEST_F(MulticastTest, CopiesAreIndependentValues) {
    int owner = 0;
    int hits = 0;
    M first(&owner, "A", [&](int v) { hits += v; });
    M copy = first;
    copy += M(&owner, "B", [&](int v) { hits += 10 * v; });
    first(1);
    EXPECT_EQ(hits, 1);
    copy(1);
    // The copy calls both listeners: 1 + 1 + 10 * 1 = 12. The earlier call of `first` added just
    // 1, so the second listener did not reach the original.
    EXPECT_EQ(hits, 12);
    // The function may be left empty here, since removal compares owner and operation.
    copy -= M(&owner, "A", {});
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_FALSE(first == copy);
}

TEST_F(MulticastTest, CallRunsOverTheListenersAsTheyStoodWhenItBegan) {
    int owner = 0;
    std::vector<std::string> calls;
    M m;
    m += M(&owner, "Clear", [&](int) {
        calls.push_back("clear");
        // Replaces the list while it is being called. "after" still runs, and m is empty once the
        // call is over.
        m = M{};
    });
    m += M(&owner, "After", [&](int) { calls.push_back("after"); });
    m(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "after"}));
    EXPECT_TRUE(m.empty());
}

TEST_F(MulticastTest, ListenersOfFreedObjectsAreSkippedUntilPruned) {
    GameObject* gone = GameObject::Create("gone");
    GameObject* kept = GameObject::Create("kept");
    int hits = 0;
    M m = M(gone, "Op", [&](int) { hits += 100; }) + M(kept, "Op", [&](int) { ++hits; });
    engine::Destroy(gone);
    Step();
    // False tells that a dead listener was met. The live one is called all the same, so hits is 1
    // and not 101.
    EXPECT_FALSE(m.Invoke(0));
    EXPECT_EQ(hits, 1);
    // Returns how many were dropped; after this Invoke reports true again.
    EXPECT_EQ(m.PruneDead(), 1u);
    EXPECT_EQ(m.size(), 1u);
    EXPECT_TRUE(m.Invoke(0));
    EXPECT_EQ(hits, 2);
}

}  // namespace
