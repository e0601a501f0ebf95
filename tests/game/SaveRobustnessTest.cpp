// Saves that cannot be read, saves with values at the ends of their ranges, and the
// leftovers of a write the game was killed in.
#include "GameFixture.h"

#include <climits>
#include <cstdint>
#include <limits>

#include <unistd.h>

#include "engine/AtomicFile.h"
#include "game/ArchiveJson.h"

namespace {

using gametest::GameTest;

// Gives balanced brackets, for example "[[[]]]" for 3, so the text is valid JSON and depth is the
// only reason to refuse it.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The nesting is tried at the root, under a plain field and inside a record of a list, so the
// limit has to hold wherever the value sits. The length check keeps the reason fit for a log line,
// however large the input is.
TEST(ArchiveJsonDepthTest, ADeeplyNestedFileIsRefusedWithAShortReason) {
    for (const std::string& text :
         {Nested(200000), R"({"gold": )" + Nested(100000) + "}",
          R"({"activityRecords": [{"activityExcelProps": )" + Nested(5000) + "}]}"}) {
        std::string problem;
        EXPECT_EQ(ArchiveJson::FromText(text, &problem), nullptr);
        EXPECT_NE(problem.find("nest deeper than"), std::string::npos) << problem;
        EXPECT_LT(problem.size(), 200u);
    }
}

TEST_F(GameTest, ASaveThatIsADirectorySaysSoAndIsKeptAside) {
    // The inner folder makes the directory non-empty, so finding it under the new name shows that
    // the contents were kept too.
    std::filesystem::create_directories(SavePath() / "inner");
    Boot();
    EXPECT_TRUE(Logged("it is a directory"));
    // The suffix is the fixture's pinned clock, 2024-03-05 09:00:00, which makes the name
    // predictable.
    const std::filesystem::path kept = dataDir / "AAAA.damaged-20240305-090000";
    EXPECT_TRUE(std::filesystem::is_directory(kept / "inner"));
    // With the directory moved away the save's name is free again, so saving works and the result
    // can be read back.
    ASSERT_TRUE(archives->SaveGame());
    EXPECT_NE(BinarySaver().DeserializeObject(SavePath()), nullptr);
}

TEST_F(GameTest, ASaveWithoutReadPermissionSaysSoAndIsKeptAside) {
    // Permission bits do not stop root, so the read would succeed and there would be nothing to
    // test.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    WriteSave(PlayedSave());
    std::filesystem::permissions(SavePath(), std::filesystem::perms::none);
    Boot();
    EXPECT_TRUE(Logged("Permission denied"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "AAAA.damaged-20240305-090000"));
}

TEST_F(GameTest, ASaveThatCannotBeKeptAsideIsNeverWrittenOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    WriteBytes(SavePath(), "{broken");
    // Renaming a file needs write access to its folder, so the broken save can be read but not
    // moved. Saving must then be refused, as writing would destroy the only copy.
    std::filesystem::permissions(
        dataDir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Boot();
    EXPECT_TRUE(Logged("could not be kept aside"));
    EXPECT_FALSE(archives->SaveGame());
    // Access is restored so that TearDown can delete the folder. The checks before this use
    // EXPECT, which carries on after a failure, so this line is still reached.
    std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(SavePath()), "{broken");
}

TEST_F(GameTest, TheTemporaryFileOfAKilledWriteIsRemovedAndTheSaveLoads) {
    WriteSave(PlayedSave());
    // The fragment holds a different gold value, so the 250 below can only have come from the
    // finished save.
    WriteBytes(engine::TemporaryFileOf(SavePath()), "{\"gold\": 99");
    Boot();
    EXPECT_FALSE(Logged("error archive."));
    EXPECT_EQ(gm->gold, 250);
    EXPECT_FALSE(std::filesystem::exists(engine::TemporaryFileOf(SavePath())));
}

// A save whose counts and timestamps sit at the ends of their types' ranges loads,
// says which values it mends, and plays on without overflowing.
TEST_F(GameTest, ValuesAtTheEndsOfTheirRangesAreMendedBeforeAnyArithmetic) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Each pass writes its own save, boots, plays and shuts down. The -1 pair covers values just
    // below zero, which are as invalid as the extremes.
    for (const auto& [count, stamp] :
         {std::pair{INT_MIN, kMin}, std::pair{INT_MAX, kMax}, std::pair{-1, std::int64_t{-1}}}) {
        SCOPED_TRACE(std::to_string(count) + " " + std::to_string(stamp));
        Archive a = PlayedSave();
        a.loginNum = count;
        a.engryNum = count;
        a.gold = count;
        a.curTodayAdBuyLifeTime = count;
        a.lastOffLineTime = stamp;
        a.lastFreeFishTime = stamp;
        a.propDic[1] = PropItemInfo{1, count};
        UseStagePropInfo boost;
        boost.propId = 1;
        boost.openBuffTime = stamp;
        // One hour added to a start time at the top of the range would overflow, so the timestamp
        // has to be mended before the boost's end is worked out.
        boost.propItemExcelProps.rewardTime = 1;
        a.useStagePropInfoList.push_back(boost);
        auto quest = std::make_shared<ActivityInfo>();
        quest->type = ActivityType::QuestActivity;
        quest->openAcitvityTime = stamp;
        quest->goalTypeNum = count;
        a.activityInfos.push_back(quest);
        WriteSave(a);
        Boot();
        EXPECT_FALSE(Logged("error archive."));
        EXPECT_TRUE(Logged("the save's lastFreeFishTime"));
        EXPECT_TRUE(Logged("the save's engryNum"));
        EXPECT_GE(gm->engryNum, 0);
        EXPECT_GE(gm->gold, 0);
        EXPECT_TRUE(GameDataUtils::IsTimestamp(gm->lastFreeFishTime));
        // Adding to a count still at INT_MAX would overflow, which is why these calls follow the
        // load.
        gm->AddGold(1000);
        gm->AddEngry(5);
        Play(120);
        ASSERT_TRUE(archives->SaveGame());
        // Shutting down removes the managers and clears the log, so the next pass boots afresh and
        // its log checks cannot match messages from this one.
        Shutdown();
    }
}

}  // namespace
