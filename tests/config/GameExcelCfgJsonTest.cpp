/*
 * Checks the conversion of the config tables to JSON and back, and loading them from the resource
 * tree. Most tests write the sample config to JSON, change one spot and read it again; FromJson
 * answers null and fills a list of problems when the document doesn't fit, while unknown keys
 * merely cause warnings. The AssetFolder fixture repeats this through real files by pointing the
 * shared resource root at a scratch folder. One further test loads the committed asset and is
 * skipped when that file is absent.
 */
#include "config/GameExcelCfgJson.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include <gtest/gtest.h>

#include "SampleConfig.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Going through text turns the writer's document into a plain nlohmann::json, the type the damage
// functions edit. Each call builds a new document, so damage done by one test can't reach another.
json SampleJson() {
    return json::parse(GameExcelCfgJson::ToJson(*MakeSampleConfig()).dump());
}

TEST(GameExcelCfgJson, WritesContainersInStoredOrder) {
    // Takes the writer's own document instead of SampleJson, because a plain nlohmann::json
    // iterates its keys in sorted order and would hide the stored order.
    auto doc = GameExcelCfgJson::ToJson(*MakeSampleConfig());
    std::vector<std::string> keys;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"itemPropsData", "itemPanelPropsData", "monsterPropsData",
                                        "bossPropsData", "buffPropsData", "bossSkillCardPropsData",
                                        "gameDetailPropsData", "propItemExcelPropsData",
                                        "activityExcelPropsData", "languageData", "guideData"}));
    EXPECT_TRUE(doc["languageData"].contains("languageAllData"));
    // The record type has an effect member, but the writer leaves it out; on reading, the key
    // counts as unknown.
    EXPECT_FALSE(doc["gameDetailPropsData"]["allLst"][0].contains("effect"));
    // Comparing dumped text also fixes the JSON type: a number written as a string would dump with
    // quotes around it.
    EXPECT_EQ(doc["monsterPropsData"]["allLst"][0]["speed"].dump(), "1.5");
    EXPECT_EQ(doc["buffPropsData"]["allLst"][0]["number"].dump(), "0.5");
    EXPECT_EQ(doc["propItemExcelPropsData"]["allLst"][1]["propLists"].dump(),
              R"([{"id":1,"num":1},{"id":2,"num":2}])");
    EXPECT_EQ(doc["itemPanelPropsData"]["allLst"][0]["itemProps"]["id"], 2001);
    EXPECT_EQ(doc["activityExcelPropsData"]["allLst"][1]["goalType"], 6);
}

TEST(GameExcelCfgJson, ReadsBackWhatItWrites) {
    testsupport::LogCapture log;
    auto original = GameExcelCfgJson::ToJson(*MakeSampleConfig());
    std::vector<std::string> problems;
    auto cfg = GameExcelCfgJson::FromJson(json::parse(original.dump()), problems);
    ASSERT_NE(cfg, nullptr);
    EXPECT_TRUE(problems.empty());
    // Writing the loaded config again compares all written fields at once, without a comparison
    // operator on the record types.
    EXPECT_EQ(GameExcelCfgJson::ToJson(*cfg), original);
    // Zero entries of any level, so a warning about a key that the writer emits and the reader
    // doesn't know would fail the test as well.
    EXPECT_EQ(engine::Log::Entries().size(), 0u);

    // Loaded records behave like imported ones: shared panel items, copied prop lists.
    auto panel = cfg->getItemPanelProps(2001);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->itemProps.get(), cfg->itemPanelPropsData.allLst[0].itemProps.get());
    EXPECT_EQ(cfg->GetPropItemProps(6)->propLists.at(1)->num, 2);
    EXPECT_EQ(cfg->getLanguageInfo(1)->languageLst,
              (std::vector<std::string>{"开始 d%", "Start d%"}));
}

struct BadField {
    // Becomes the test's name suffix, so it must be unique within the table and made of letters,
    // digits and underscores, as GoogleTest requires.
    const char* label;
    // Edits a valid sample document in place, at one spot.
    std::function<void(json&)> damage;
    const char* problem;
};

class GameExcelCfgJsonValidation : public ::testing::TestWithParam<BadField> {};

TEST_P(GameExcelCfgJsonValidation, NamesContainerRecordAndField) {
    json doc = SampleJson();
    GetParam().damage(doc);
    std::vector<std::string> problems;
    EXPECT_EQ(GameExcelCfgJson::FromJson(doc, problems), nullptr);
    // The whole list is compared, so one fault must yield exactly one message, with no follow-up
    // complaints about the same record or container.
    EXPECT_EQ(problems, (std::vector<std::string>{GetParam().problem}));
}

// Returns a reference into doc, so assigning to the result or erasing from it changes the
// document. The non-const operator[] creates what it doesn't find: a misspelt container name would
// silently add a new entry and leave the intended record untouched.
json& Rec(json& doc, const char* container, int index, const char* list = "allLst") {
    return doc[container][list][index];
}

// Rec takes zero-based positions, while messages name a record by its id where that could be read:
// position 1 of itemPropsData is id 501. Without a readable id the position is shown, as in
// MissingKeyNamesIndex, and in NestedItemNotObject, where the panel's id sits inside the itemProps
// object that was overwritten. Nested fields get a path such as propLists[1].num. 1e39 and
// 3000000000 are valid JSON numbers, so they are caught by range checks against float and int,
// with a different message than a wrong type.
INSTANTIATE_TEST_SUITE_P(
    Damage, GameExcelCfgJsonValidation,
    ::testing::Values(
        BadField{"TextForInt", [](json& d) { Rec(d, "itemPropsData", 1)["clean_time"] = "2"; },
                 "GameExcelInfo: itemPropsData record id 501: field \"clean_time\" must be an "
                 "integer"},
        BadField{"FractionForInt", [](json& d) { Rec(d, "itemPropsData", 1)["clean_time"] = 2.5; },
                 "GameExcelInfo: itemPropsData record id 501: field \"clean_time\" must be an "
                 "integer"},
        BadField{"MissingField", [](json& d) { Rec(d, "itemPropsData", 0).erase("if_down"); },
                 "GameExcelInfo: itemPropsData record id 1: field \"if_down\" is missing"},
        BadField{"MissingKeyNamesIndex", [](json& d) { Rec(d, "monsterPropsData", 0).erase("id"); },
                 "GameExcelInfo: monsterPropsData record index 0: field \"id\" is missing"},
        BadField{"TextForFloat", [](json& d) { Rec(d, "monsterPropsData", 0)["speed"] = "fast"; },
                 "GameExcelInfo: monsterPropsData record id 1: field \"speed\" must be a number"},
        BadField{"NumberForText", [](json& d) { Rec(d, "bossPropsData", 0)["iconPath"] = 5; },
                 "GameExcelInfo: bossPropsData record id 101: field \"iconPath\" must be a "
                 "string"},
        BadField{
            "NestedItemField",
            [](json& d) { Rec(d, "itemPanelPropsData", 0)["itemProps"]["clean_type"] = nullptr; },
            "GameExcelInfo: itemPanelPropsData record id 2001: field "
            "\"itemProps.clean_type\" must be an integer"},
        BadField{"NestedItemNotObject",
                 [](json& d) { Rec(d, "itemPanelPropsData", 0)["itemProps"] = 3; },
                 "GameExcelInfo: itemPanelPropsData record index 0: field \"itemProps\" must "
                 "be an object"},
        BadField{"PropEntryField",
                 [](json& d) { Rec(d, "propItemExcelPropsData", 1)["propLists"][1]["num"] = "2"; },
                 "GameExcelInfo: propItemExcelPropsData record id 6: field "
                 "\"propLists[1].num\" must be an integer"},
        BadField{"PropListAsCellText",
                 [](json& d) { Rec(d, "activityExcelPropsData", 0)["propLists"] = "1-1"; },
                 "GameExcelInfo: activityExcelPropsData record id 1: field \"propLists\" must "
                 "be an array of {\"id\": int, \"num\": int}"},
        BadField{"EnumAsText", [](json& d) { Rec(d, "activityExcelPropsData", 2)["type"] = "2"; },
                 "GameExcelInfo: activityExcelPropsData record id 3: field \"type\" must be an "
                 "integer"},
        BadField{"OneTranslation",
                 [](json& d) {
                     // The braces build a JSON array with one element, one short of the required
                     // pair.
                     Rec(d, "languageData", 0, "languageAllData")["languageLst"] = {"只有中文"};
                 },
                 "GameExcelInfo: languageData record id 1: field \"languageLst\" must be an "
                 "array of exactly two strings (Chinese, English)"},
        BadField{
            "TranslationNotText",
            [](json& d) { Rec(d, "languageData", 0, "languageAllData")["languageLst"][1] = 3; },
            "GameExcelInfo: languageData record id 1: field \"languageLst[1]\" must be a "
            "string"},
        BadField{"IntListEntry",
                 [](json& d) { Rec(d, "guideData", 0)["dialogMsgIdList"][1] = "12"; },
                 "GameExcelInfo: guideData record id 1: field \"dialogMsgIdList[1]\" must be "
                 "an integer"},
        BadField{"FloatOutOfRange",
                 [](json& d) { Rec(d, "gameDetailPropsData", 0)["number"] = 1e39; },
                 "GameExcelInfo: gameDetailPropsData record id 1: field \"number\" must be a "
                 "number within the float range"},
        BadField{"IntOutOfRange",
                 [](json& d) { Rec(d, "bossSkillCardPropsData", 0)["Ad"] = 3000000000LL; },
                 "GameExcelInfo: bossSkillCardPropsData record id 1: field \"Ad\" must be an "
                 "integer between -2147483648 and 2147483647"},
        BadField{"RecordNotObject", [](json& d) { Rec(d, "activityExcelPropsData", 0) = 5; },
                 "GameExcelInfo: activityExcelPropsData record index 0: must be an object"},
        BadField{"ContainerMissing", [](json& d) { d.erase("guideData"); },
                 "GameExcelInfo: container \"guideData\" is missing"},
        BadField{"ContainerNotObject", [](json& d) { d["buffPropsData"] = json::array(); },
                 "GameExcelInfo: container \"buffPropsData\" must be an object {\"allLst\": "
                 "[...]}"},
        BadField{"WrongListName",
                 [](json& d) {
                     // The nested braces build an object with the single key allLst, the list name
                     // used by the other tables but not by this one.
                     d["languageData"] = {{"allLst", json::array()}};
                 },
                 "GameExcelInfo: languageData: field \"languageAllData\" is missing"},
        BadField{"ListNotArray", [](json& d) { d["buffPropsData"]["allLst"] = json::object(); },
                 "GameExcelInfo: buffPropsData: field \"allLst\" must be an array"}),
    [](const ::testing::TestParamInfo<BadField>& info) { return std::string(info.param.label); });

// Reading goes on after a bad record and into later containers, so one run shows all the faults.
// The messages follow container order, itemPropsData before guideData, and the comparison depends
// on that order.
TEST(GameExcelCfgJson, ReportsEveryProblemAtOnce) {
    json doc = SampleJson();
    Rec(doc, "itemPropsData", 0).erase("des");
    Rec(doc, "guideData", 1)["targetLevel"] = "7";
    std::vector<std::string> problems;
    EXPECT_EQ(GameExcelCfgJson::FromJson(doc, problems), nullptr);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "GameExcelInfo: itemPropsData record id 1: field \"des\" is missing",
                  "GameExcelInfo: guideData record id 2: field \"targetLevel\" must be an "
                  "integer"}));
}

// A wrong top-level type ends the check with a single message; no list of missing containers
// follows.
TEST(GameExcelCfgJson, RejectsADocumentThatIsNotAnObject) {
    std::vector<std::string> problems;
    EXPECT_EQ(GameExcelCfgJson::FromJson(json::array(), problems), nullptr);
    EXPECT_EQ(problems,
              (std::vector<std::string>{"GameExcelInfo: the asset must be a JSON object"}));
}

// An unknown key, unlike a missing one, doesn't fail the load. The value "x" must not slip into
// the record's effect member either, although the names match.
TEST(GameExcelCfgJson, UnknownKeysAreWarnedAboutAndIgnored) {
    testsupport::LogCapture log;
    json doc = SampleJson();
    Rec(doc, "gameDetailPropsData", 0)["effect"] = "x";
    doc["notATable"] = 1;
    std::vector<std::string> problems;
    auto cfg = GameExcelCfgJson::FromJson(doc, problems);
    ASSERT_NE(cfg, nullptr);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(cfg->gameDetailPropsData.allLst[0].effect, "");
    EXPECT_EQ(
        testsupport::LogCapture::CountContaining(engine::LogLevel::Warning,
                                                 "gameDetailPropsData record id 1: unknown field "
                                                 "\"effect\" ignored"),
        1u);
    EXPECT_EQ(testsupport::LogCapture::CountContaining(engine::LogLevel::Warning,
                                                       "unknown container \"notATable\""),
              1u);
}

// Points the resource tree at a scratch folder for one test.
class AssetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before SetRoot replaces it; TearDown needs the old value to restore the
        // process-wide root for later tests.
        previousRoot_ = engine::Resources::Root();
        // The process id and the test name keep test programs that run at the same time out of
        // each other's folders.
        root_ = fs::temp_directory_path() /
                ("cs_config_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes leftovers of an earlier run that ended before TearDown and happened to have the
        // same process id.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Data/ExcelData");
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        // The root goes back before the folder is deleted, so it doesn't point at a removed
        // directory.
        engine::Resources::SetRoot(previousRoot_);
        fs::remove_all(root_);
    }
    void WriteAsset(const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a test calls Load. The file name has the .json ending, which the asset path in
        // the messages lacks.
        std::ofstream(root_ / "Data/ExcelData/GameExcelInfo.json") << text;
    }

    fs::path root_;
    fs::path previousRoot_;
    // Being a member, it covers SetUp, the test body and TearDown, and GoogleTest builds a new
    // fixture object for each test.
    testsupport::LogCapture log_;
};

TEST_F(AssetFolder, LoadsAValidAsset) {
    WriteAsset(SampleJson().dump(2));
    std::vector<std::string> problems;
    auto cfg = GameExcelCfgJson::Load(GameExcelCfg::kAssetPath, &problems);
    ASSERT_NE(cfg, nullptr);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(cfg->itemPropsData.allLst.size(), 2u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(AssetFolder, MissingAssetIsAnErrorNamingThePath) {
    std::vector<std::string> problems;
    EXPECT_EQ(GameExcelCfgJson::Load(GameExcelCfg::kAssetPath, &problems), nullptr);
    // An ASSERT, since the next lines index problems[0] and an empty list would make that
    // undefined behaviour.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("asset \"Data/ExcelData/GameExcelInfo\" not found under " +
                               root_.string()),
              std::string::npos);
    // The text handed back to the caller is also written to the log.
    EXPECT_TRUE(engine::Log::Contains(problems[0]));
}

TEST_F(AssetFolder, UnparseableAssetIsAnError) {
    // Cut off after the colon, so the JSON parser itself fails and the checks of containers and
    // fields aren't reached.
    WriteAsset("{\"itemPropsData\": ");
    std::vector<std::string> problems;
    EXPECT_EQ(GameExcelCfgJson::Load(GameExcelCfg::kAssetPath, &problems), nullptr);
    EXPECT_EQ(problems, (std::vector<std::string>{"GameExcelInfo: asset "
                                                  "\"Data/ExcelData/GameExcelInfo\" could not "
                                                  "be read as JSON"}));
}

TEST_F(AssetFolder, BadRecordFailsTheLoadAndIsLogged) {
    json doc = SampleJson();
    Rec(doc, "itemPropsData", 1)["clean_time"] = "3";
    WriteAsset(doc.dump());
    // Called without arguments: the default path leads to the same asset, and the problem is
    // logged even though no list is passed to collect it.
    EXPECT_EQ(GameExcelCfgJson::Load(), nullptr);
    const char* expected =
        "GameExcelInfo: itemPropsData record id 501: field \"clean_time\" must be an integer";
    // Counted before FindProblems runs, so whatever that call may log can't alter the number.
    EXPECT_EQ(testsupport::LogCapture::CountContaining(engine::LogLevel::Error, expected), 1u);
    EXPECT_EQ(GameExcelCfgJson::FindProblems(), (std::vector<std::string>{expected}));
}

// The committed content asset, once it exists, must load without a single problem.
TEST(GameExcelInfoAsset, CommittedAssetLoadsCleanly) {
    fs::path root = CS_ASSETS_DIR;
    if (!fs::exists(root / "Data/ExcelData/GameExcelInfo.json")) {
        GTEST_SKIP() << "no " << (root / "Data/ExcelData/GameExcelInfo.json").string() << " yet";
    }
    testsupport::LogCapture log;
    fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    std::vector<std::string> problems;
    auto cfg = GameExcelCfgJson::Load(GameExcelCfg::kAssetPath, &problems);
    // Restored straight after the load and ahead of the assertions: a failing ASSERT returns from
    // the test at once and would leave the changed root to the tests that follow.
    engine::Resources::SetRoot(previous);
    // Runs before the null check, so that a failed load lists its reasons before the ASSERT ends
    // the test.
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
    ASSERT_NE(cfg, nullptr);
    // A warning fails the test too, so a misspelt or leftover key in the asset is caught although
    // loading tolerates it.
    for (const auto& e : engine::Log::Entries()) {
        EXPECT_NE(e.level, engine::LogLevel::Warning) << e.text;
    }
    cfg->InitData();
    EXPECT_FALSE(cfg->guideData.allLst.empty());
    EXPECT_FALSE(cfg->itemPropsData.allLst.empty());
    // Every level of the campaign plays its own layout, and its boss has a name in
    // both languages.
    for (int level = 1; level <= 30; ++level) {
        std::optional<GuideInfo> guide = cfg->getGuideInfo(level);
        // ASSERT and not EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(guide) << "level " << level;
        EXPECT_EQ(guide->targetLevel, level);
    }
    for (int boss = 1; boss <= 3; ++boss) {
        auto props = cfg->getBossProps(boss);
        ASSERT_TRUE(props) << "boss " << boss;
        EXPECT_FALSE(props->nameEng.empty());
        EXPECT_FALSE(props->nameChs.empty());
    }
    // The end-of-content texts of the start screen.
    for (int id : {700, 701}) {
        const LanguageInfo* text = cfg->getLanguageInfo(id);
        ASSERT_NE(text, nullptr) << "text " << id;
        for (const std::string& t : text->languageLst)
            EXPECT_FALSE(t.empty()) << "text " << id;
    }
}

}  // namespace

namespace {

// An unknown key of any length is named in a line of bounded length.
TEST(GameExcelCfgJson, AHugeUnknownKeyIsNamedShortly) {
    testsupport::LogCapture capture;
    json doc = SampleJson();
    // Placed both as a container name and as a key inside a container, two spots that are reported
    // with different wording. The rest of the document is valid, so a config must still come back.
    const std::string key(100000, 'k');
    doc[key] = 1;
    doc["itemPropsData"][key] = 1;
    std::vector<std::string> problems;
    EXPECT_NE(GameExcelCfgJson::FromJson(doc, problems), nullptr);
    // Without this check the loop below would also pass on an empty log.
    ASSERT_TRUE(testsupport::LogCapture::Logged("unknown container"));
    for (const auto& e : engine::Log::Entries())
        EXPECT_LT(e.text.size(), 300u) << e.text.substr(0, 120);
}

}  // namespace
