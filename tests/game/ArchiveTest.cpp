/*
 * Checks the save record on its whole way: from the live game into an Archive, into JSON text,
 * onto the disk and back. The first tests prove that the field lists name each member, which lets
 * FieldCheck compare two records without a hand-written list that could fall behind. RichArchive
 * is the shared sample, with values chosen so that a lost field shows. The later tests run the
 * game itself: a file is put in place before Boot, which loads it, and Shutdown followed by
 * another Boot plays a restart.
 */
#include "GameFixture.h"

#include <initializer_list>
#include <map>
#include <set>
#include <type_traits>

#include "game/ArchiveFields.h"

namespace {

using gametest::GameTest;

// Copies each entry into a shared object of its own, so no two lists made here share an item.
PropItemList Props(std::initializer_list<PropItemInfo> entries) {
    PropItemList list;
    for (const PropItemInfo& e : entries)
        list.push_back(std::make_shared<PropItemInfo>(e));
    return list;
}

// An activity record with every field set, each to its own number drawn from `id`.
std::shared_ptr<ActivityInfo> FullActivity(ActivityType type, int id, AcitvityGoalType goal) {
    auto a = std::make_shared<ActivityInfo>();
    a->type = type;
    // The last digit of `id` drives the small numbers, and a different offset keeps them apart.
    // For id 103 the digit is 3, which gives FinishNum 4, winningNum 14, goalTypeNum 24, goalTime
    // 34 and goalNum 44, so two swapped fields would show. kEarlierSave spells out the results, so
    // a changed formula needs a changed text there.
    a->FinishNum = id % 10 + 1;
    ActivityExcelProps& p = a->activityExcelProps;
    p.id = id;
    p.type = type;
    p.goalTime = id % 10 + 31;
    p.goalType = goal;
    p.goalNum = id % 10 + 41;
    p.rewardGold = id % 10 + 300;
    p.propLists = Props({{2, id % 10 + 1}, {3, 1}});
    p.titleNameId = id + 100;
    p.acivityDesId = id + 200;
    a->winningNum = id % 10 + 11;
    a->isCanGet = true;
    a->lastActivityId = id + 1;
    // The literal is too large for 32 bits, so the sum is made in 64 bits, and a save path that
    // narrowed the time would fail the comparison.
    a->openAcitvityTime = 63848990000 + id;
    a->goalTypeNum = id % 10 + 21;
    a->isTodayGet = true;
    return a;
}

// A record with every field away from its new-record value, shared queue entries
// included.
Archive RichArchive() {
    // These values must stay in step with kEarlierSave, which is compared with this record field
    // by field.
    Archive a;
    a.loginNum = 12;
    a.curMaxLevel = 8;
    a.curLevel = 9;
    a.engryNum = 2;
    a.gold = 1234;
    a.lastOffLineTime = 63849000000;
    a.lastFreeFishTime = 63848999000;
    a.isMusic = false;
    a.isSound = false;
    a.isFirstEvaluate = true;
    a.isCanAgainEvaluate = false;
    a.isTodayEvaluate = true;
    a.lastEvaluateDate = "20240304";
    a.curTodayAdBuyEngryTime = 4;
    a.curTodayAdBuyLifeTime = 1;
    a.curTodayAdBuyPropsTime = 1;
    a.propDic = {{1, {1, 3}}, {3, {3, 1}}};
    auto stage = FullActivity(ActivityType::StageActivity, 902, AcitvityGoalType::Level);
    auto streak = FullActivity(ActivityType::WinActivity, 103, AcitvityGoalType::Winninglevel);
    auto quest = FullActivity(ActivityType::QuestActivity, 204, AcitvityGoalType::Yellow);
    auto daily = FullActivity(ActivityType::ActivityReward, 301, AcitvityGoalType::Ball);
    // The order matters: the queue is saved as positions, and the tests expect the streak at 1 and
    // the quest at 2.
    a.activityInfos = {stage, streak, quest, daily};
    PropItemExcelProps boost;
    boost.id = 11;
    boost.type = 5;
    boost.useType = 1;
    // 0.5, 1.5 and 0.25 have exact binary forms, so they come back from text unchanged and can be
    // compared for plain equality.
    boost.price = 0.5f;
    boost.propLists = Props({{1, 1}, {2, 1}});
    boost.rewardStageNum = 1.5f;
    boost.rewardTime = 0.25f;
    boost.prop_num = 2;
    boost.imageId = 12;
    boost.nameId = 111;
    a.useStagePropInfoList = {UseStagePropInfo{11, boost, 63848995000}};
    // The streak stands here twice on purpose. After loading, both entries must point to one
    // record, the same one that activityInfos holds.
    a.curActivityInfoQueue = {streak, quest, streak};
    a.curGuideFinishLevel = {1, 2, 4};
    a.languageId = 1;
    return a;
}

// Walks two records through their field list and expects every field to be equal
// (kSame), or every field of the first to differ from a new record's (kAllSet; the
// second is then the new record, and each list entry is held against a new entry).
// Every list is held against its record's members (below), so no field escapes.
class FieldCheck {
public:
    enum Mode { kSame, kAllSet };
    // The path grows with each level of nesting, so a failure names the exact field and not just
    // the record.
    explicit FieldCheck(Mode mode, std::string path = "") : mode_(mode), path_(std::move(path)) {}

    // The field lists call Value, Record, List and Shared on whatever visitor they are given.
    // These names and their argument order must therefore fit the lists, and FieldAudit below
    // offers the same four for a single record.
    template <class T>
    void Value(const char* key, const T& a, const T& b) {
        Leaf(path_ + key, a, b);
    }
    template <class Fields, class T>
    void Record(const char* key, Fields fields, const T& a, const T& b) {
        Nested(path_ + key, fields, a, b);
    }
    template <class Fields, class T>
    void List(const char* key, Fields fields, const T& a, const T& b) {
        Items(path_ + key, a, b, [&](const std::string& at, const auto& x, const auto& y) {
            Nested(at, fields, x, y);
        });
    }
    // Like List, but the entries are pointers, which need a null check before they are followed.
    template <class Fields, class T>
    void Shared(const char* key, Fields fields, const T& a, const T& b) {
        Items(path_ + key, a, b, [&](const std::string& at, const auto& x, const auto& y) {
            NestedPtr(at, fields, x, y);
        });
    }

private:
    template <class T>
    void Leaf(const std::string& name, const T& a, const T& b) {
        // A list of props holds shared pointers, and comparing those with == would compare
        // addresses: a correctly loaded copy would fail. The entries are therefore followed and
        // compared by content. The choice is made at compile time because the code of one branch
        // would not compile for the types of another.
        if constexpr (std::is_same_v<T, PropItemList>) {
            Items(name, a, b, [&](const std::string& at, const auto& x, const auto& y) {
                NestedPtr(at, PropItemInfoFields, x, y);
            });
        } else if constexpr (std::is_same_v<T, std::map<int, PropItemInfo>>) {
            // Walks the map as a sequence of pairs and checks the key as well as the entry.
            // Against a new pair the key must differ from 0.
            Items(name, a, b, [&](const std::string& at, const auto& x, const auto& y) {
                Leaf(at + " key", x.first, y.first);
                Nested(at, PropItemInfoFields, x.second, y.second);
            });
        } else if (mode_ == kSame) {
            EXPECT_EQ(a, b) << name;
        } else {
            EXPECT_NE(a, b) << name << " keeps its new-record value";
        }
    }
    template <class Fields, class T>
    void Nested(const std::string& name, Fields fields, const T& a, const T& b) {
        // The sub-check adds to the name: with "a[1]" here and the key "id" inside, a failure
        // reads "a[1].id".
        FieldCheck sub(mode_, name + ".");
        fields(sub, a, b);
    }
    template <class Fields, class P>
    void NestedPtr(const std::string& name, Fields fields, const P& a, const P& b) {
        // In kAllSet mode the second pointer is null, because Items passes an empty entry. This
        // default object then takes its place in the comparison.
        const typename P::element_type none{};
        // An ASSERT leaves this function at once, which keeps the dereference below from touching
        // a null pointer. The walk over the other fields goes on.
        ASSERT_TRUE(a) << name << " is none";
        if (mode_ == kSame) {
            ASSERT_TRUE(b) << name << " is none";
        }
        Nested(name, fields, *a, b ? *b : none);
    }
    template <class Seq, class Each>
    void Items(const std::string& name, const Seq& a, const Seq& b, Each each) {
        if (mode_ == kSame) {
            // The loop below moves through `b` in step with `a` and has no end test for `b`, so
            // equal sizes must be settled first.
            ASSERT_EQ(a.size(), b.size()) << name;
        } else {
            // An empty list would make the loop run zero times and pass without having checked any
            // entry field.
            ASSERT_FALSE(a.empty()) << name << " is empty";
        }
        // For a list of pointers this is a null pointer, for a list of structs a new struct.
        const typename Seq::value_type none{};
        auto other = b.begin();
        std::size_t i = 0;
        for (const auto& x : a) {
            // `other` is read and moved on only in kSame mode. In kAllSet mode the new record's
            // list may be empty, so its iterator must not be dereferenced.
            const auto& y = mode_ == kSame ? *other++ : none;
            each(name + "[" + std::to_string(i++) + "]", x, y);
        }
    }

    Mode mode_;
    std::string path_;
};

// Pointers are followed and contents compared, so this can't tell a shared record from an equal
// copy. Tests that care about sharing compare the pointers themselves.
void ExpectSameArchive(const Archive& a, const Archive& b) {
    FieldCheck check(FieldCheck::kSame);
    ArchiveFields(check, a, b);
}

// Converts to anything: an aggregate's member count is the most of these its braces take.
struct AnyMember {
    // Declared without a body, which is enough because it is used only inside a requires
    // expression, and that is never evaluated.
    template <class T>
    operator T() const;
};

// Tries the braces with one more AnyMember each time until they no longer compile, then returns
// how many were taken. A struct of two members accepts one and two but refuses three, so the
// answer is 2. A nested struct counts as one, since AnyMember converts straight to it. This works
// only for aggregates: a record given a constructor would no longer be counted by its members.
template <class T, class... Taken>
constexpr std::size_t MemberCount() {
    if constexpr (requires { T{Taken{}..., AnyMember{}}; }) {
        return MemberCount<T, Taken..., AnyMember>();
    } else {
        return sizeof...(Taken);
    }
}

// The members a field list hands out, and their keys.
struct FieldAudit {
    std::size_t fields = 0;
    // Addresses identify the members. A field list must therefore pass the member itself; a copy
    // would have an address that says nothing about the record.
    std::set<const void*> members;
    std::set<std::string> keys;

    void Note(const char* key, const void* member) {
        // The plain count grows on each call while the sets swallow repeats, and the difference
        // between them reveals a duplicate.
        ++fields;
        members.insert(member);
        keys.insert(key);
    }
    template <class T>
    void Value(const char* key, const T& x) {
        Note(key, &x);
    }
    // The nested list is deliberately not followed. Its members would be added to the outer
    // record's count and spoil the comparison with MemberCount.
    template <class Fields, class T>
    void Record(const char* key, Fields, const T& x) {
        Note(key, &x);
    }
    template <class Fields, class T>
    void List(const char* key, Fields, const T& x) {
        Note(key, &x);
    }
    template <class Fields, class T>
    void Shared(const char* key, Fields, const T& x) {
        Note(key, &x);
    }
};

template <class T, class Fields>
void ExpectEveryMemberListedOnce(const char* record, Fields fields) {
    const T x{};
    FieldAudit audit;
    fields(audit, x);
    // The first two expectations need each other. If one of ten members is left out and another is
    // listed twice, the count is still 10, but only 9 different addresses are found.
    EXPECT_EQ(audit.fields, MemberCount<T>()) << record << ": a member is missing from its list";
    EXPECT_EQ(audit.members.size(), audit.fields) << record << ": a member is listed twice";
    EXPECT_EQ(audit.keys.size(), audit.fields) << record << ": a key is used twice";
}

TEST(ArchiveFieldsTest, EachListHoldsEveryMemberOfItsRecordOnce) {
    // The audit stops at one level, so each record type needs its own line here, and a new struct
    // added to the save needs one too.
    ExpectEveryMemberListedOnce<Archive>("Archive", ArchiveFields);
    ExpectEveryMemberListedOnce<ActivityInfo>("ActivityInfo", ActivityInfoFields);
    ExpectEveryMemberListedOnce<UseStagePropInfo>("UseStagePropInfo", UseStagePropInfoFields);
    ExpectEveryMemberListedOnce<ActivityExcelProps>("ActivityExcelProps", ActivityExcelPropsFields);
    ExpectEveryMemberListedOnce<PropItemExcelProps>("PropItemExcelProps", PropItemExcelPropsFields);
    ExpectEveryMemberListedOnce<PropItemInfo>("PropItemInfo", PropItemInfoFields);
}

TEST(ArchiveJsonTest, EveryFieldRoundTripsAndSharedRecordsStayShared) {
    const Archive original = RichArchive();
    // A field the save drops or misreads cannot hide behind its new-record value.
    const Archive fresh;
    FieldCheck allSet(FieldCheck::kAllSet);
    // Fails if the sample leaves a field at its new-record value, for instance after a new field
    // was added to Archive but not to RichArchive.
    ArchiveFields(allSet, original, fresh);
    std::string problem;
    std::unique_ptr<Archive> back = ArchiveJson::FromText(ArchiveJson::ToText(original), &problem);
    ASSERT_NE(back, nullptr) << problem;
    ExpectSameArchive(original, *back);
    // The queued records are the listed ones, not copies.
    EXPECT_EQ(back->curActivityInfoQueue[0].get(), back->activityInfos[1].get());
    EXPECT_EQ(back->curActivityInfoQueue[1].get(), back->activityInfos[2].get());
    EXPECT_EQ(back->curActivityInfoQueue[2].get(), back->activityInfos[1].get());
}

// RichArchive() as the save file of earlier builds holds it.
constexpr const char* kEarlierSave = R"({
  "version": 1,
  "loginNum": 12,
  "curMaxLevel": 8,
  "curLevel": 9,
  "engryNum": 2,
  "gold": 1234,
  "lastOffLineTime": 63849000000,
  "lastFreeFishTime": 63848999000,
  "isMusic": false,
  "isSound": false,
  "isFirstEvaluate": true,
  "isCanAgainEvaluate": false,
  "isTodayEvaluate": true,
  "lastEvaluateDate": "20240304",
  "curTodayAdBuyEngryTime": 4,
  "curTodayAdBuyLifeTime": 1,
  "curTodayAdBuyPropsTime": 1,
  "propDic": {"1": {"id": 1, "num": 3}, "3": {"id": 3, "num": 1}},
  "activityRecords": [
    {"type": 9, "FinishNum": 3, "activityExcelProps": {"id": 902, "type": 9, "goalTime": 33,
     "goalType": 1, "goalNum": 43, "rewardGold": 302, "propLists": [{"id": 2, "num": 3},
     {"id": 3, "num": 1}], "titleNameId": 1002, "acivityDesId": 1102}, "winningNum": 13,
     "isCanGet": true, "lastActivityId": 903, "openAcitvityTime": 63848990902,
     "goalTypeNum": 23, "isTodayGet": true},
    {"type": 1, "FinishNum": 4, "activityExcelProps": {"id": 103, "type": 1, "goalTime": 34,
     "goalType": 2, "goalNum": 44, "rewardGold": 303, "propLists": [{"id": 2, "num": 4},
     {"id": 3, "num": 1}], "titleNameId": 203, "acivityDesId": 303}, "winningNum": 14,
     "isCanGet": true, "lastActivityId": 104, "openAcitvityTime": 63848990103,
     "goalTypeNum": 24, "isTodayGet": true},
    {"type": 2, "FinishNum": 5, "activityExcelProps": {"id": 204, "type": 2, "goalTime": 35,
     "goalType": 7, "goalNum": 45, "rewardGold": 304, "propLists": [{"id": 2, "num": 5},
     {"id": 3, "num": 1}], "titleNameId": 304, "acivityDesId": 404}, "winningNum": 15,
     "isCanGet": true, "lastActivityId": 205, "openAcitvityTime": 63848990204,
     "goalTypeNum": 25, "isTodayGet": true},
    {"type": 3, "FinishNum": 2, "activityExcelProps": {"id": 301, "type": 3, "goalTime": 32,
     "goalType": 5, "goalNum": 42, "rewardGold": 301, "propLists": [{"id": 2, "num": 2},
     {"id": 3, "num": 1}], "titleNameId": 401, "acivityDesId": 501}, "winningNum": 12,
     "isCanGet": true, "lastActivityId": 302, "openAcitvityTime": 63848990301,
     "goalTypeNum": 22, "isTodayGet": true}
  ],
  "activityInfos": [0, 1, 2, 3],
  "useStagePropInfoList": [
    {"propId": 11, "propItemExcelProps": {"id": 11, "type": 5, "useType": 1, "price": 0.5,
     "propLists": [{"id": 1, "num": 1}, {"id": 2, "num": 1}], "rewardStageNum": 1.5,
     "rewardTime": 0.25, "prop_num": 2, "imageId": 12, "nameId": 111},
     "openBuffTime": 63848995000}
  ],
  "curActivityInfoQueue": [1, 2, 1],
  "curGuideFinishLevel": [1, 2, 4],
  "languageId": 1
})";

TEST(ArchiveJsonTest, ASaveOfEarlierBuildsReadsBackAndIsWrittenAgainTheSame) {
    std::string problem;
    std::unique_ptr<Archive> back = ArchiveJson::FromText(kEarlierSave, &problem);
    ASSERT_NE(back, nullptr) << problem;
    // In this text the records stand once, in activityRecords, while activityInfos and the queue
    // hold positions in that list. The queue [1, 2, 1] thus means streak, quest, streak.
    ExpectSameArchive(RichArchive(), *back);
    EXPECT_EQ(back->curActivityInfoQueue[0], back->activityInfos[1]);
    EXPECT_EQ(back->curActivityInfoQueue[1], back->activityInfos[2]);
    // The same keys, in the same order, with the same values.
    EXPECT_EQ(ArchiveJson::ToJson(*back), nlohmann::ordered_json::parse(kEarlierSave));
}

TEST(ArchiveJsonTest, AQueuedRecordNoLongerListedIsKept) {
    Archive a;
    auto old = std::make_shared<ActivityInfo>();
    old->type = ActivityType::QuestActivity;
    old->goalTypeNum = 5;
    // The record is in the queue but not in activityInfos. It still has to be written, and just
    // once, so that both entries lead to the same object after loading.
    a.curActivityInfoQueue = {old, old};
    std::unique_ptr<Archive> back = ArchiveJson::FromText(ArchiveJson::ToText(a), nullptr);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->curActivityInfoQueue.size(), 2u);
    EXPECT_EQ(back->curActivityInfoQueue[0]->goalTypeNum, 5);
    EXPECT_EQ(back->curActivityInfoQueue[0].get(), back->curActivityInfoQueue[1].get());
}

TEST(ArchiveJsonTest, AMissingFieldKeepsTheNewRecordsValue) {
    std::unique_ptr<Archive> back = ArchiveJson::FromText(R"({"loginNum": 4, "gold": 7})", nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->loginNum, 4);
    EXPECT_EQ(back->gold, 7);
    // The level of 1 and the music being on are not the zero values of their types, so they show
    // that the reader starts from a new record. The text has no version either, and is still
    // accepted.
    EXPECT_EQ(back->curLevel, 1);
    EXPECT_TRUE(back->isMusic);
}

struct BadRecordCase {
    const char* name;
    const char* text;
    const char* problem;  // part of the reported problem
};

class BadRecordTest : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(BadRecordTest, IsRejectedWithTheFieldNamed) {
    std::string problem;
    // A rejected text gives null instead of a half-filled record, and the reason comes back
    // through `problem`.
    EXPECT_EQ(ArchiveJson::FromText(GetParam().text, &problem), nullptr);
    EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
}

// The cases run from broken syntax to well-formed JSON with a bad value. 99999999999 is a valid
// integer but exceeds the largest 32-bit one, 2147483647; the dangling entry asks for position 0
// of an empty list. The path of the nested case shows that list positions are reported too. Case
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordTest,
    ::testing::Values(
        BadRecordCase{"NotJson", "{\"gold\": 12", "not valid JSON"},
        BadRecordCase{"NotAnObject", "[1, 2]", "does not hold a save record"},
        BadRecordCase{"WrongType", R"({"gold": "lots"})", "\"gold\": must be an integer"},
        BadRecordCase{"OutOfRange", R"({"engryNum": 99999999999})",
                      "\"engryNum\": is out of range"},
        BadRecordCase{"BadPropId", R"({"propDic": {"x": {"id": 1, "num": 1}}})", "propDic.x"},
        BadRecordCase{"DanglingQueueEntry",
                      R"({"activityRecords": [], "curActivityInfoQueue": [0]})",
                      "curActivityInfoQueue[0]"},
        BadRecordCase{
            "NestedBadField",
            R"({"activityRecords": [{"activityExcelProps": {"propLists": [{"id": "a"}]}}]})",
            "activityRecords[0].activityExcelProps.propLists[0].id"},
        BadRecordCase{"NewerVersion", R"({"version": 99})", "\"version\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, TheGamesProgressSurvivesARestart) {
    Boot();
    gm->AddGold(321);
    gm->AddProp(2, 2);
    gm->AddProp(7, 1);
    gm->curLevel = 5;
    gm->curMaxLevel = 4;
    gm->isMusic = false;
    auto streak = gm->activityInfos[1];
    streak->winningNum = 2;
    gm->CheckActivityIsCanGet(ActivityType::WinActivity);
    ASSERT_EQ(gm->curActivityInfoQueue.size(), 1u);
    // Taken by value, because Shutdown ends the game that owns these objects before they are
    // compared.
    const ActivityExcelProps offered = streak->activityExcelProps;
    const PropItemExcelProps boost = gm->useStagePropInfoList.at(0).propItemExcelProps;
    // Moves the clock on, so that the offline time expected below can only come from the save and
    // not from the start of the game.
    clock.now += 600;
    // Sent to the background: the file is written.
    engine::Engine::Get().BroadcastApplicationPause(true);
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(archives->curArchive->lastOffLineTime, clock.now);
    Shutdown();

    // `gm` now belongs to a second launch, and the progress below can come only from the file.
    Boot();
    EXPECT_EQ(gm->gold, 321);
    EXPECT_EQ(gm->PropCount(2), 2);
    EXPECT_EQ(gm->curLevel, 5);
    EXPECT_EQ(gm->curMaxLevel, 4);
    EXPECT_FALSE(gm->isMusic);
    // A new game stands at 2 after its first launch, and this second launch adds one more.
    EXPECT_EQ(gm->loginNum, 3);
    ASSERT_EQ(gm->useStagePropInfoList.size(), 1u);
    EXPECT_EQ(gm->useStagePropInfoList[0].propItemExcelProps.rewardStageNum, boost.rewardStageNum);
    EXPECT_EQ(gm->useStagePropInfoList[0].propItemExcelProps.rewardTime, boost.rewardTime);
    ASSERT_EQ(gm->activityInfos.size(), 4u);
    EXPECT_EQ(gm->activityInfos[1]->winningNum, 2);
    EXPECT_EQ(gm->activityInfos[1]->activityExcelProps.id, offered.id);
    EXPECT_EQ(gm->activityInfos[1]->activityExcelProps.rewardGold, offered.rewardGold);
    ASSERT_EQ(gm->curActivityInfoQueue.size(), 1u);
    // Compares pointers: the reward in the queue must be the listed record, or a claim would
    // change one and leave the other due.
    EXPECT_EQ(gm->curActivityInfoQueue[0], gm->activityInfos[1]);
}

TEST_F(GameTest, TheManagersCopyOfTheRecordKeepsEveryField) {
    const Archive original = RichArchive();
    // Launch instead of Boot, so that the record can be swapped before loadSave reads it.
    Launch();
    *archives->curArchive = original;
    // Not a new day: the daily reset leaves the values alone.
    engine::PlayerPrefs::SetString("lastLoginDate", GameDataUtils::getCurDayString());
    gm->loadSave();
    // Loading keeps the stored time; the save further down replaces it with the current one.
    EXPECT_EQ(gm->lastOffLineTime, original.lastOffLineTime);
    Archive written;
    gm->save(written);
    Archive expected = original;
    expected.loginNum += 1;                // this launch
    expected.lastOffLineTime = clock.now;  // the moment of the save
    ExpectSameArchive(expected, written);
    // The record gets the live activity records, not copies.
    EXPECT_EQ(written.activityInfos, gm->activityInfos);
    EXPECT_EQ(written.curActivityInfoQueue, gm->curActivityInfoQueue);
}

TEST_F(GameTest, ReturningFromTheBackgroundWritesNothing) {
    Boot();
    engine::Engine::Get().BroadcastApplicationPause(false);
    // No file existed before, so this also shows that starting a new game writes nothing by
    // itself.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(Logged(">>>>>>>>>>>>>>>Archive Pause:false"));
    engine::Engine::Get().BroadcastApplicationQuit();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(Logged(">>>>>>>>>>>>>>>Archive Quit:"));
}

struct DamagedCase {
    const char* name;
    // A std::string and not a char pointer, because the bytes may contain zeros, which would end a
    // C string early.
    std::string bytes;
};

// GameTest already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface. TestWithParam would add a second copy of that base.
class DamagedSaveTest : public GameTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, IsKeptAsideAndANewGameStarts) {
    const std::string bytes = GetParam().bytes;
    WriteBytes(SavePath(), bytes);
    // A preference left from earlier play, to show below that a damaged save empties the store as
    // well.
    engine::PlayerPrefs::SetString("signDate", "20240305");
    Boot();
    EXPECT_TRUE(Logged("error archive."));
    EXPECT_TRUE(gm->HasLoadedSave());
    EXPECT_EQ(gm->loginNum, 2);
    EXPECT_EQ(gm->engryNum, 5);
    EXPECT_EQ(gm->curLevel, 1);
    // The damaged bytes are kept beside the save, unchanged.
    const std::filesystem::path kept = dataDir / "AAAA.damaged-20240305-090000";
    // The suffix is the date and time of the test clock, which makes the name predictable.
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(ReadBytes(kept), bytes);
    // The file was moved, not copied, which leaves the name free for the next save.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    // As on a first launch, the preference store starts empty.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("signDate"));
    // The new game is saved as usual.
    ASSERT_TRUE(archives->SaveGame());
    std::unique_ptr<Archive> written = BinarySaver().DeserializeObject(SavePath());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->loginNum, 2);
}

std::string TruncatedSave() {
    std::string full = ArchiveJson::ToText(RichArchive());
    // Half of the text leaves the outer brace open, so it can't be read as JSON.
    return full.substr(0, full.size() / 2);
}

// The explicit length 11 counts 3 bytes, the 7 letters and 1 last byte. Without it the string
// would end at the leading zero byte and repeat the Empty case. WrongShape is valid JSON and fails
// only on the type of a field.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         ::testing::Values(DamagedCase{"Truncated", TruncatedSave()},
                                           DamagedCase{"Garbage",
                                                       std::string("\x00\xff\x13garbage\x7f", 11)},
                                           DamagedCase{"Empty", ""},
                                           DamagedCase{"WrongShape", R"({"gold": [1, 2, 3]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, ASecondDamagedSaveTheSameSecondGetsItsOwnName) {
    // Takes the name that the next damaged file would get in this second, which forces the "-2"
    // suffix and shows that the older copy isn't overwritten.
    WriteBytes(dataDir / "AAAA.damaged-20240305-090000", "older");
    WriteBytes(SavePath(), "{broken");
    Boot();
    EXPECT_EQ(ReadBytes(dataDir / "AAAA.damaged-20240305-090000"), "older");
    EXPECT_EQ(ReadBytes(dataDir / "AAAA.damaged-20240305-090000-2"), "{broken");
}

TEST_F(GameTest, AnInterruptedWriteKeepsThePreviousSave) {
    WriteSave(PlayedSave());
    const std::string before = ReadBytes(SavePath());
    Boot();
    gm->AddGold(1000);
    // The new bytes reach the temporary file, then the write stops short of the rename.
    BinarySaver::SetFileWriter([](const std::filesystem::path& target, std::string_view text) {
        // Leaves behind a third of the text under the temporary name, and the real save is never
        // touched. Returning false reports the failure to SaveGame.
        std::filesystem::path tmp = target;
        tmp += ".tmp";
        std::ofstream(tmp, std::ios::binary) << text.substr(0, text.size() / 3);
        return false;
    });
    EXPECT_FALSE(archives->SaveGame());
    EXPECT_TRUE(Logged("was not written"));
    EXPECT_EQ(ReadBytes(SavePath()), before);
    // The writer was set through a static call and would outlast this test, so it is taken out
    // again before the restart.
    BinarySaver::SetFileWriter({});
    Shutdown();
    Boot();
    EXPECT_FALSE(Logged("error archive."));
    // The 1000 added before the failed save are gone, and the values are those of the save written
    // at the start.
    EXPECT_EQ(gm->gold, 250);
    EXPECT_EQ(gm->curLevel, 4);
}

TEST_F(GameTest, ARealWriteReplacesTheSaveAndLeavesNoTemporaryFile) {
    WriteSave(PlayedSave());
    Boot();
    gm->AddGold(5);
    ASSERT_TRUE(archives->SaveGame());
    std::unique_ptr<Archive> written = BinarySaver().DeserializeObject(SavePath());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->gold, 255);
    // Looks through the whole folder, so a leftover is found whatever its name was before ".tmp".
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

struct FlagCase {
    const char* name;
    bool isTest;
    bool clearSave;
    // An expected result, not a setting: of the two flags only clearSave empties the preferences.
    bool prefsEmptied;
};

class DebugFlagTest : public GameTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(DebugFlagTest, StartsANewGameAndNeverOverwritesTheSave) {
    const FlagCase& c = GetParam();
    WriteSave(PlayedSave());
    const std::string before = ReadBytes(SavePath());
    engine::PlayerPrefs::SetString("signDate", "20240305");
    Boot(c.isTest, c.clearSave);
    // The save on disk has level 4, so a level of 1 shows that it was not loaded.
    EXPECT_EQ(gm->curLevel, 1);
    EXPECT_EQ(gm->loginNum, 2);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("signDate"), !c.prefsEmptied);
    // Makes the running game differ from the file. Pausing and quitting both save in a normal run,
    // so a write through either would change the bytes compared below.
    gm->AddGold(99);
    engine::Engine::Get().BroadcastApplicationPause(true);
    engine::Engine::Get().BroadcastApplicationQuit();
    EXPECT_EQ(ReadBytes(SavePath()), before);
}

INSTANTIATE_TEST_SUITE_P(Flags, DebugFlagTest,
                         ::testing::Values(FlagCase{"IsTest", true, false, false},
                                           FlagCase{"ClearSave", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, ASecondSaveManagerStaysIdle) {
    WriteSave(PlayedSave());
    Boot();
    engine::GameObject* other = MakePersistent("ArchiveMgr2");
    ArchiveMgr* second = other->AddComponent<ArchiveMgr>();
    EXPECT_EQ(ArchiveMgr::getInst(), archives);
    EXPECT_EQ(second->curArchive, nullptr);
    // With no record of its own the second manager refuses to save, so it can't replace the first
    // one's file.
    EXPECT_FALSE(second->SaveArchive());
}

}  // namespace
