/*
 * Checks the component that loads the config tables when it is created and then serves records,
 * audio, sprites, prefabs and UI objects. Each test writes its asset into a scratch resource tree,
 * creates the manager and queries it, so the files must be in place before CreateMgr. The engine,
 * the registered templates, the resource root and the log are shared by the process, which is why
 * the fixture resets them around each test.
 */
#include "config/ResourcesMgr.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include <gtest/gtest.h>

#include "SampleConfig.h"
#include "config/GameExcelCfgJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// A scratch resource tree and a fresh engine for every test.
class ResourcesMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ClearTemplates();
        // Saved before SetRoot replaces it, so TearDown can put it back.
        previousRoot_ = engine::Resources::Root();
        root_ = fs::temp_directory_path() /
                ("cs_resmgr_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Data/ExcelData");
        engine::Resources::SetRoot(root_);
        // Comes last, so that lines logged during the setup don't enter the counts made by the
        // tests.
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::ClearTemplates();
        engine::Resources::SetRoot(previousRoot_);
        fs::remove_all(root_);
    }

    // Has to run before CreateMgr, because the manager reads the asset when it is created and
    // would miss a file written later.
    void WriteAsset(const GameExcelCfg& cfg) {
        std::ofstream(root_ / "Data/ExcelData/GameExcelInfo.json")
            << GameExcelCfgJson::ToJson(cfg).dump();
    }
    // The content is a single letter and no real image or sound: the lookups tested here go by the
    // file's presence and name.
    void Touch(const std::string& relative) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "x";
    }
    // The returned pointer belongs to the engine's object and is dead once that object is
    // destroyed.
    ResourcesMgr* CreateMgr() {
        engine::GameObject* go = engine::GameObject::Create("ResourcesMgr");
        return go->AddComponent<ResourcesMgr>();
    }

    testsupport::LogCapture log_;
    fs::path root_;
    fs::path previousRoot_;
};

TEST_F(ResourcesMgrTest, LoadsTheTablesWhenCreated) {
    WriteAsset(*MakeSampleConfig());
    ResourcesMgr* mgr = CreateMgr();
    EXPECT_EQ(ResourcesMgr::getInst(), mgr);
    EXPECT_TRUE(engine::Log::Contains("ResourcesMgr+++++++++++加载资源InitAllCfg()"));
    ASSERT_NE(mgr->gameExcelCfg(), nullptr);
    EXPECT_EQ(mgr->getItemProps(501)->clean_time, 2);
    EXPECT_EQ(mgr->getItemPanelProps(2001)->itemProps->id, 2001);
    EXPECT_EQ(mgr->getMonsterProps(1)->hp, 100);
    EXPECT_EQ(mgr->getBossProps(101)->hp, 5000);
    EXPECT_EQ(mgr->getBossSkillCardProps(1)->Ad, 20);
    EXPECT_EQ(mgr->getBuffProps(1001)->buffOverlap, BuffOverlap::ResterTime);
    EXPECT_FLOAT_EQ(mgr->getGameDetailProps(1)->number, 5);
    EXPECT_EQ(mgr->getPropItemProps(6)->nameId, 306);
    EXPECT_EQ(mgr->getActivityExcelPropsbyId(4)->rewardGold, 10);
    EXPECT_EQ(mgr->getGuideInfo(2)->targetLevel, 7);
    EXPECT_EQ(mgr->getGuideInfoLst().size(), 2u);
    EXPECT_EQ(mgr->getItemPropsLst().size(), 2u);
    // The same address twice shows that the getter hands out a reference to one kept list and not
    // a new copy per call.
    EXPECT_EQ(&mgr->getItemPropsLst(), &mgr->getItemPropsLst());
    EXPECT_EQ(mgr->getBuffPropsLst().size(), 1u);
    EXPECT_EQ(mgr->getActivityExcelProps().size(), 6u);
    EXPECT_EQ(mgr->GetLanguageData(), &mgr->gameExcelCfg()->languageData);
    // The test itself never calls InitData, so a filled quest list shows that the manager did the
    // split as part of loading.
    EXPECT_EQ(mgr->getActivityPropsbyType(ActivityType::QuestActivity)->size(), 2u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(ResourcesMgrTest, InstanceReadsAsNoneOnceDestroyed) {
    WriteAsset(*MakeSampleConfig());
    ResourcesMgr* mgr = CreateMgr();
    ASSERT_EQ(ResourcesMgr::getInst(), mgr);
    engine::DestroyImmediate(mgr->gameObject());
    // After the destruction mgr dangles and must not be used; getInst has to answer null instead
    // of returning that stale address.
    EXPECT_EQ(ResourcesMgr::getInst(), nullptr);
}

TEST_F(ResourcesMgrTest, WithoutAssetGettersReturnNoneAndSaySo) {
    ResourcesMgr* mgr = CreateMgr();
    EXPECT_EQ(mgr->gameExcelCfg(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("asset \"Data/ExcelData/GameExcelInfo\" not found"));
    // Drops the messages of the failed load, so the count below covers the getters alone: eight
    // calls, eight error lines.
    engine::Log::Clear();
    EXPECT_FALSE(mgr->getItemProps(1));
    EXPECT_FALSE(mgr->getGuideInfo(1));
    EXPECT_TRUE(mgr->getItemPropsLst().empty());
    EXPECT_EQ(mgr->GetLanguageData(), nullptr);
    EXPECT_EQ(mgr->getActivityPropsbyType(ActivityType::StageActivity), nullptr);
    EXPECT_FALSE(mgr->getRandomStageActivityProp());
    EXPECT_FALSE(mgr->getQuestActivityPropByNum(0));
    // This getter returns a record by value and has no empty state, so a caller recognises a miss
    // by id 0.
    EXPECT_EQ(mgr->getWinActivityPropByNum(1).id, 0);
    EXPECT_EQ(
        testsupport::LogCapture::CountContaining(engine::LogLevel::Error, "gameExcelCfg== null"),
        8u);
}

// An asset whose activity table is given as rows (id, type, goalNum).
std::unique_ptr<GameExcelCfg> ActivityConfig(
    std::initializer_list<std::tuple<int, int, int>> rows) {
    auto cfg = MakeSampleConfig();
    // Replaces just the activities; the other sample tables stay, so the written asset is still
    // complete and loads.
    cfg->activityExcelPropsData.allLst.clear();
    for (auto [id, type, goalNum] : rows) {
        // ReadData takes cell values, which is why the prop list is given as the text "1-1". A row
        // sets the id, type and goalNum that the tests depend on.
        cfg->activityExcelPropsData.ReadData({id, type, 30, 1, goalNum, id * 10, "1-1", 0, 0});
    }
    return cfg;
}

TEST_F(ResourcesMgrTest, WinEntryIsTheLastWithThatGoalOrAnEmptyOne) {
    // Entries 2 and 3 share goal 2 and the later one wins. Entry 4 has goal 2 as well, but its
    // type is 2, a quest, so it must not be picked.
    WriteAsset(*ActivityConfig({{1, 1, 1}, {2, 1, 2}, {3, 1, 2}, {4, 2, 2}}));
    ResourcesMgr* mgr = CreateMgr();
    EXPECT_EQ(mgr->getWinActivityPropByNum(1).id, 1);
    EXPECT_EQ(mgr->getWinActivityPropByNum(2).id, 3);
    ActivityExcelProps none = mgr->getWinActivityPropByNum(6);
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.goalNum, 0);
    EXPECT_EQ(none.rewardGold, 0);
    EXPECT_TRUE(none.propLists.empty());
}

TEST_F(ResourcesMgrTest, QuestAfterWrapsRoundToTheFirst) {
    // Quest ids out of order, one duplicated (told apart by goalNum), one win entry with
    // a quest-like id.
    WriteAsset(
        *ActivityConfig({{3, 2, 30}, {1, 2, 10}, {2, 2, 20}, {2, 2, 21}, {4, 1, 1}, {5, 9, 0}}));
    ResourcesMgr* mgr = CreateMgr();
    struct Case {
        int num, id, goalNum;
    };
    // The first quest means the first in stored order, id 3 here, not the lowest id. 0 and -1 both
    // lead to it, even though a quest with id 1 exists. After 1 comes id 2, the later of the two
    // duplicates, with goalNum 21. After 2 comes id 3. After 3 the only entry with id 4 is a win
    // entry, so the search wraps round to the first.
    for (Case c :
         {Case{0, 3, 30}, Case{1, 2, 21}, Case{2, 3, 30}, Case{3, 3, 30}, Case{-1, 3, 30}}) {
        auto q = mgr->getQuestActivityPropByNum(c.num);
        ASSERT_TRUE(q) << c.num;
        EXPECT_EQ(q->id, c.id) << "after quest " << c.num;
        EXPECT_EQ(q->goalNum, c.goalNum) << "after quest " << c.num;
    }
}

TEST_F(ResourcesMgrTest, QuestWithoutQuestsIsNone) {
    WriteAsset(*ActivityConfig({{1, 1, 1}}));
    ResourcesMgr* mgr = CreateMgr();
    EXPECT_FALSE(mgr->getQuestActivityPropByNum(0));
    EXPECT_TRUE(engine::Log::Contains("no QuestActivity entries"));
}

TEST_F(ResourcesMgrTest, RandomEntriesComeFromTheirListOnly) {
    WriteAsset(*ActivityConfig({{1, 9, 0}, {2, 3, 0}, {3, 9, 0}, {4, 1, 1}, {5, 3, 0}}));
    ResourcesMgr* mgr = CreateMgr();
    // The fixed seed makes the draws repeatable. With 64 draws from two entries per list, both are
    // expected to turn up, which the exact set comparisons below rely on; an entry of another type
    // would break them too.
    engine::Random::InitState(7);
    std::set<int> stage, reward;
    for (int i = 0; i < 64; ++i) {
        stage.insert(mgr->getRandomStageActivityProp()->id);
        reward.insert(mgr->getActivityRewardProp()->id);
    }
    EXPECT_EQ(stage, (std::set<int>{1, 3}));
    EXPECT_EQ(reward, (std::set<int>{2, 5}));

    // The same seed draws the same entries.
    std::vector<int> first, second;
    engine::Random::InitState(11);
    for (int i = 0; i < 16; ++i)
        first.push_back(mgr->getRandomStageActivityProp()->id);
    // Each draw moves the shared generator on, so it must be seeded again before the second run
    // can repeat the first.
    engine::Random::InitState(11);
    for (int i = 0; i < 16; ++i)
        second.push_back(mgr->getRandomStageActivityProp()->id);
    EXPECT_EQ(first, second);
}

TEST_F(ResourcesMgrTest, RandomEntryOfAnEmptyListIsNone) {
    WriteAsset(*ActivityConfig({{1, 1, 1}}));
    ResourcesMgr* mgr = CreateMgr();
    EXPECT_FALSE(mgr->getRandomStageActivityProp());
    EXPECT_FALSE(mgr->getActivityRewardProp());
    // One error for each of the two draws from an empty list.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2u);
}

TEST_F(ResourcesMgrTest, AudioIsCachedOnlyWhenAsked) {
    WriteAsset(*MakeSampleConfig());
    Touch("ResAudio/click.ogg");
    Touch("ResAudio/ui/win.wav");
    ResourcesMgr* mgr = CreateMgr();

    // The second argument asks the manager to keep the clip. The result holds the resource path
    // without an ending and the full path of the file that was found.
    auto click = mgr->getAudio("click", true);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->path, "ResAudio/click");
    EXPECT_EQ(click->file, root_ / "ResAudio/click.ogg");
    // With the file gone, only the cache can still answer. The next call passes false and yet
    // finds the clip, so the flag governs storing and not looking up.
    fs::remove(root_ / "ResAudio/click.ogg");
    EXPECT_TRUE(mgr->getAudio("click", false));  // served from the cache

    auto win = mgr->getAudio("ui/win", false);
    ASSERT_TRUE(win);
    fs::remove(root_ / "ResAudio/ui/win.wav");
    EXPECT_FALSE(mgr->getAudio("ui/win", false));  // not cached: looked up again
    EXPECT_EQ(
        testsupport::LogCapture::CountContaining(engine::LogLevel::Warning, "找不到对应的音频！"),
        1u);
}

// A miss is remembered as well when caching is asked for: the first "boom" warns and the two later
// calls stay silent, even the one with false. "hiss" is never cached, so both of its calls warn,
// which brings the total from 1 to 3.
TEST_F(ResourcesMgrTest, MissingCachedAudioWarnsOnce) {
    WriteAsset(*MakeSampleConfig());
    ResourcesMgr* mgr = CreateMgr();
    EXPECT_FALSE(mgr->getAudio("boom", true));
    EXPECT_FALSE(mgr->getAudio("boom", true));
    EXPECT_FALSE(mgr->getAudio("boom", false));
    EXPECT_EQ(
        testsupport::LogCapture::CountContaining(engine::LogLevel::Warning, "找不到对应的音频！"),
        1u);
    EXPECT_FALSE(mgr->getAudio("hiss", false));
    EXPECT_FALSE(mgr->getAudio("hiss", false));
    EXPECT_EQ(
        testsupport::LogCapture::CountContaining(engine::LogLevel::Warning, "找不到对应的音频！"),
        3u);
}

// The name is relative to Textures and has no ending; .svg and .png files are found, a .txt file
// isn't. A name with ".." is refused although it would lead to an existing image, and an empty
// name gives nothing.
TEST_F(ResourcesMgrTest, SpritesAreTheirPathWhenTheImageExists) {
    WriteAsset(*MakeSampleConfig());
    Touch("Textures/langan/langan1.svg");
    Touch("Textures/props/1.png");
    Touch("Textures/notes.txt");
    ResourcesMgr* mgr = CreateMgr();
    EXPECT_EQ(mgr->loadSprite("langan/langan1"), "Textures/langan/langan1");
    EXPECT_EQ(mgr->loadSprite("props/1"), "Textures/props/1");
    EXPECT_FALSE(mgr->loadSprite("props/2"));
    EXPECT_FALSE(mgr->loadSprite("notes"));
    EXPECT_FALSE(mgr->loadSprite("../Textures/props/1"));
    EXPECT_FALSE(mgr->loadSprite(""));
}

TEST_F(ResourcesMgrTest, PrefabsGoUnderTheGivenParentOrTheManager) {
    WriteAsset(*MakeSampleConfig());
    // The template's function captures this local by reference, so it may run only while the test
    // body is active. TearDown clears the registered templates.
    int builds = 0;
    engine::Resources::RegisterTemplate("Prefabs/FingerAnim",
                                        [&](engine::GameObject&) { ++builds; });
    ResourcesMgr* mgr = CreateMgr();
    engine::GameObject* board = engine::GameObject::Create("Board");

    engine::GameObject* finger = mgr->getPrefab("FingerAnim");
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->name, "FingerAnim");
    EXPECT_EQ(finger->transform()->parent(), mgr->transform());
    engine::GameObject* other = mgr->getPrefab("FingerAnim", board->transform());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->transform()->parent(), board->transform());
    // The function ran once per object made, so a second request builds a new object and doesn't
    // hand out the first again.
    EXPECT_EQ(builds, 2);

    engine::Log::Clear();
    EXPECT_EQ(mgr->getPrefab("NoSuchEffect"), nullptr);
    // An unknown prefab gives null without a single log line, so callers must check the result
    // themselves. getUI, in contrast, logs the path it didn't find.
    EXPECT_EQ(engine::Log::Entries().size(), 0u);

    // Taken before the lookup to show that loadTransfromPrefab returns the template itself and
    // creates no object in the scene.
    std::size_t live = engine::Engine::Get().liveObjectCount();
    const engine::Template* tpl = mgr->loadTransfromPrefab("FingerAnim");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->path, "Prefabs/FingerAnim");
    EXPECT_EQ(engine::Engine::Get().liveObjectCount(), live);
    EXPECT_EQ(mgr->loadTransfromPrefab("NoSuchEffect"), nullptr);
}

TEST_F(ResourcesMgrTest, UiGoesUnderTheCanvasUnlessGivenAParent) {
    WriteAsset(*MakeSampleConfig());
    engine::Resources::RegisterTemplate("Prefabs/UI/startPanel/startPanel",
                                        [](engine::GameObject&) {});
    ResourcesMgr* mgr = CreateMgr();
    // The canvas is created after the manager and never passed to it, so getUI has to find it at
    // the time of the call.
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* popupLayer = engine::GameObject::Create("PopupLayer", canvas->transform());

    engine::GameObject* panel = mgr->getUI("startPanel/startPanel");
    ASSERT_NE(panel, nullptr);
    // The object is named after the last part of the path "startPanel/startPanel", not after the
    // whole path.
    EXPECT_EQ(panel->name, "startPanel");
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());
    engine::GameObject* inLayer = mgr->getUI("startPanel/startPanel", popupLayer->transform());
    ASSERT_NE(inLayer, nullptr);
    EXPECT_EQ(inLayer->transform()->parent(), popupLayer->transform());

    EXPECT_EQ(mgr->getUI("missing"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Prefabs/UI/missing"));
}

}  // namespace
