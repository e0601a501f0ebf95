/*
 * Checks how the event bus adds, calls and drops listeners, both for named events and for
 * languageEvent. A listener built by Rec notes its tag when called, and a test compares the noted
 * tags, or the names of the records left, after a series of StartListening, TriggerEvent and
 * StopListening calls. The bus outlives each test, so the fixture empties it on both sides.
 * Listeners are matched by owner and operation, not by their function, which lets a test
 * unsubscribe with one built anew. Two small components serve as owners that the engine can
 * destroy.
 */
#include "util/EventManager.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Object;

// The bus is process-wide: each test starts and ends with it empty.
class EventManagerTest : public testsupport::EngineFixture {
protected:
    // The base fixture comes up first and goes down last, so both clearings run between the two.
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        Clear();
    }
    void TearDown() override {
        // Listeners from Rec hold a pointer to the test object, so they have to leave the bus
        // before that object is destroyed. One left behind would write into a dead `calls` on a
        // later trigger.
        Clear();
        testsupport::EngineFixture::TearDown();
    }
    // Empties both parts of the bus directly instead of through StopListening, so leftovers go
    // whatever their owner or operation was.
    static void Clear() {
        bus->callbackList.clear();
        bus->languageEvent = {};
    }

    // A listener for `operation` of `owner` that records `tag` when called.
    Event_CallBack Rec(const void* owner, const std::string& operation, const std::string& tag) {
        // `tag` is copied into the function, which outlives this call. The sender is ignored, so
        // tests that care about it build their listener by hand.
        return {owner, operation, [this, tag](Object*) { calls.push_back(tag); }};
    }
    // Names come in list order, so a dropped record shows as a gap and a new one by its place.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const EventArg& arg : bus->callbackList)
            out.push_back(arg.ArgName);
        return out;
    }

    static inline EventManager* bus = EventManager::getInst();
    std::vector<std::string> calls;
    // Plain owners of listeners.
    int guide = 0, panel = 0;
};

TEST_F(EventManagerTest, GetInstIsTheSingleInstance) {
    // `bus` was fetched when the static member was initialised, so an early call is compared with
    // a later one.
    EXPECT_EQ(EventManager::getInst(), bus);
}

TEST_F(EventManagerTest, TriggeringANameNobodyListensToDoesNothing) {
    bus->StartListening("Guide_6", Rec(&guide, "LevelGuideEvent", "guide"));
    bus->TriggerEvent("Guide_7", nullptr);
    bus->TriggerEvent("guide_6", nullptr);  // names compare exactly
    EXPECT_TRUE(calls.empty());
    // The two triggers that missed must not leave records of their own behind.
    EXPECT_EQ(Names(), std::vector<std::string>{"Guide_6"});
    bus->TriggerEvent("Guide_6", nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"guide"});
}

TEST_F(EventManagerTest, ListenersGetTheSenderInTheOrderTheyWereAdded) {
    GameObject* cell = GameObject::Create("cell");
    // Pairs of listener and sender, so that one comparison covers both the order and the argument.
    std::vector<std::pair<std::string, Object*>> got;
    bus->StartListening("Guide_6", {&guide, "A", [&](Object* s) { got.push_back({"A", s}); }});
    bus->StartListening("Guide_6", {&panel, "B", [&](Object* s) { got.push_back({"B", s}); }});
    bus->TriggerEvent("Guide_6", cell);
    bus->TriggerEvent("Guide_6", nullptr);
    using Got = std::vector<std::pair<std::string, Object*>>;
    // Each trigger runs through A and then B before the next one starts. A null sender is handed
    // on like any other and does not cancel the call.
    EXPECT_EQ(got, (Got{{"A", cell}, {"B", cell}, {"A", nullptr}, {"B", nullptr}}));
}

TEST_F(EventManagerTest, StoppingAListenerThatIsNotThereLeavesTheOthers) {
    bus->StartListening("e", Rec(&guide, "OnE", "guide"));
    bus->StopListening("e", Rec(&panel, "OnE", "x"));    // other owner
    bus->StopListening("e", Rec(&guide, "Other", "x"));  // other operation
    bus->StopListening("unknown", Rec(&guide, "OnE", "x"));
    // An empty listener matches nothing; it is not a way to remove all listeners of a name.
    bus->StopListening("e", {});
    EXPECT_EQ(Names(), std::vector<std::string>{"e"});
    bus->TriggerEvent("e", nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"guide"});
}

TEST_F(EventManagerTest, AListenerBuiltAnewForTheSameOperationUnsubscribes) {
    bus->StartListening("e", Rec(&guide, "OnE", "first"));
    bus->StopListening("e", Rec(&guide, "OnE", "rebuilt"));
    // Taking out the last listener takes the record with it, so the list is empty rather than
    // holding "e" with no listeners.
    EXPECT_TRUE(bus->callbackList.empty());
}

// Adding does not look for duplicates, so every StartListening needs a StopListening of its own.
TEST_F(EventManagerTest, TheSameListenerTwiceIsCalledTwiceAndRemovedOneAtATime) {
    bus->StartListening("e", Rec(&guide, "OnE", "g"));
    bus->StartListening("e", Rec(&guide, "OnE", "g"));
    bus->TriggerEvent("e", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"g", "g"}));
    calls.clear();
    bus->StopListening("e", Rec(&guide, "OnE", "g"));
    bus->TriggerEvent("e", nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"g"});
}

TEST_F(EventManagerTest, StopTakesOutTheLastOccurrence) {
    bus->StartListening("e", Rec(&guide, "OnE", "g1"));
    bus->StartListening("e", Rec(&panel, "OnE", "p"));
    bus->StartListening("e", Rec(&guide, "OnE", "g2"));
    // The search runs from the end: of g1, p, g2 the two guide entries match, and g2 goes. Taking
    // the first match would leave p, g2 instead.
    bus->StopListening("e", Rec(&guide, "OnE", "any"));
    bus->TriggerEvent("e", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"g1", "p"}));
}

TEST_F(EventManagerTest, StoppingTheOnlyListenerDropsTheRecordAndANewOneGoesLast) {
    bus->StartListening("x", Rec(&guide, "OnX", "x"));
    bus->StartListening("y", Rec(&guide, "OnY", "y"));
    bus->StopListening("x", Rec(&guide, "OnX", "x"));
    EXPECT_EQ(Names(), std::vector<std::string>{"y"});
    // The old place of "x" was lost with its record, so it now comes after "y" although it was
    // first to begin with.
    bus->StartListening("x", Rec(&guide, "OnX", "x"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"y", "x"}));
}

TEST_F(EventManagerTest, ListenerThatStopsItselfIsCalledOnceInThatTriggerOnly) {
    bus->StartListening("Guide_6", {&guide, "LevelGuideEvent", [&](Object*) {
                                        calls.push_back("guide");
                                        // The listener removes itself while the trigger is still
                                        // running. The trigger must still reach "panel" behind it,
                                        // neither skipping it nor calling it twice.
                                        bus->StopListening("Guide_6",
                                                           Rec(&guide, "LevelGuideEvent", ""));
                                    }});
    bus->StartListening("Guide_6", Rec(&panel, "OnGuide", "panel"));
    bus->TriggerEvent("Guide_6", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"guide", "panel"}));
    // Cleared so that the next comparison sees the second trigger alone.
    calls.clear();
    bus->TriggerEvent("Guide_6", nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"panel"});
}

TEST_F(EventManagerTest, OnlyListenerStoppingItselfDropsTheRecord) {
    int called = 0;
    bus->StartListening("Guide_6", {&guide, "LevelGuideEvent", [&](Object*) {
                                        ++called;
                                        // Nobody else listens, so the whole record disappears
                                        // during its own trigger. The second trigger then finds no
                                        // such name and `called` stays at 1.
                                        bus->StopListening("Guide_6",
                                                           Rec(&guide, "LevelGuideEvent", ""));
                                    }});
    bus->TriggerEvent("Guide_6", nullptr);
    bus->TriggerEvent("Guide_6", nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(bus->callbackList.empty());
}

TEST_F(EventManagerTest, ChangesMadeDuringATriggerCountFromTheNextOne) {
    // Makes the changes happen in the first trigger only. Without it the second one would add
    // "late" again.
    bool added = false;
    bus->StartListening("e", {&guide, "OnE", [&](Object*) {
                                  calls.push_back("guide");
                                  if (added) return;
                                  added = true;
                                  bus->StartListening("e", Rec(&panel, "Late", "late"));
                                  // "doomed" is stopped before its turn but is still called this
                                  // time, because the trigger works on the listeners as they stood
                                  // when it began. For the same reason "late" has to wait.
                                  bus->StopListening("e", Rec(&panel, "Doomed", ""));
                                  // A new event's record appears while the trigger runs.
                                  bus->StartListening("other", Rec(&panel, "Other", "other"));
                              }});
    bus->StartListening("e", Rec(&panel, "Doomed", "doomed"));
    bus->TriggerEvent("e", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"guide", "doomed"}));
    calls.clear();
    bus->TriggerEvent("e", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"guide", "late"}));
    // "e" keeps its place through the changes, since it had a listener at each moment; "other" was
    // added behind it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"e", "other"}));
}

TEST_F(EventManagerTest, CombinedListenersAreAddedAndRemovedTogether) {
    // One value holding two listeners, which StartListening appends as a pair.
    Event_CallBack both = Rec(&guide, "A", "a") + Rec(&panel, "B", "b");
    bus->StartListening("e", Rec(&guide, "A", "a0"));
    bus->StartListening("e", both);
    bus->TriggerEvent("e", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a", "b"}));
    // The bus holds a0, a, b. a0 has the same owner and operation as a, yet it stays: the pair is
    // looked for as a run, and only the last two entries form A, B.
    bus->StopListening("e", both);
    calls.clear();
    bus->TriggerEvent("e", nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"a0"});
}

// Counts its calls. As a component it goes away with its object, which the plain int owners cannot
// show.
struct Tutor : engine::Component {
    int heard = 0;
    void OnGuide(Object*) { ++heard; }
};

TEST_F(EventManagerTest, ListenerOfAFreedObjectIsSkippedAndDropped) {
    // A scene left before its event came: the owner is gone but never unsubscribed.
    GameObject* old = GameObject::Create("NoviceGuideMgr");
    bus->StartListening(
        "Guide_6", Event_CallBack::Member(old->AddComponent<Tutor>(), "OnGuide", &Tutor::OnGuide));
    engine::Destroy(old);
    // Destroy takes effect at the end of the frame, so a step is needed before the owner is really
    // gone.
    Step();

    // The trigger must not call into the freed component. It drops the dead listener, and the
    // record too, because nothing else was in it.
    bus->TriggerEvent("Guide_6", nullptr);
    EXPECT_TRUE(bus->callbackList.empty());

    // The same object name as before, but a new owner. It is called once, so nothing of the old
    // subscription is carried over.
    Tutor* fresh = GameObject::Create("NoviceGuideMgr")->AddComponent<Tutor>();
    bus->StartListening("Guide_6", Event_CallBack::Member(fresh, "OnGuide", &Tutor::OnGuide));
    bus->TriggerEvent("Guide_6", nullptr);
    EXPECT_EQ(fresh->heard, 1);
}

// updateLanguage takes a string instead of a sender, so it fits languageEvent and not the named
// events.
struct Label : engine::Component {
    std::vector<std::string> updates;
    void updateLanguage(const std::string& data) { updates.push_back("[" + data + "]"); }
};

TEST_F(EventManagerTest, LanguageListenersComeAndGoByOwnerAndOperation) {
    // An event without listeners tests false, so callers can check it before calling.
    EXPECT_FALSE(bus->languageEvent);
    Label* title = GameObject::Create("title")->AddComponent<Label>();
    Label* hint = GameObject::Create("hint")->AddComponent<Label>();
    // Builds a new listener on each call, so what is subtracted below is never the value that was
    // added.
    auto listen = [](Label* l) {
        return EventManager::LanguageEvent::Member(l, "updateLanguage", &Label::updateLanguage);
    };
    bus->languageEvent += listen(title);
    bus->languageEvent += listen(hint);
    ASSERT_TRUE(bus->languageEvent);
    bus->languageEvent("");
    EXPECT_EQ(title->updates, std::vector<std::string>{"[]"});
    EXPECT_EQ(hint->updates, std::vector<std::string>{"[]"});

    bus->languageEvent -= listen(title);  // built anew, same operation of the same object
    bus->languageEvent("");
    // title was called once, before it left; hint heard both calls.
    EXPECT_EQ(title->updates.size(), 1u);
    EXPECT_EQ(hint->updates.size(), 2u);

    bus->languageEvent -= listen(hint);
    // Removing the last listener brings the event back to the state that tests false.
    EXPECT_FALSE(bus->languageEvent);
}

}  // namespace
