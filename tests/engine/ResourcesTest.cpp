/*
 * Exercises asset lookup, JSON loading, folder listing and template instantiation against a small
 * asset tree written to disk for each test. The fixture builds the tree in a temporary folder,
 * points the static resource root at it and restores the old root afterwards. One file lies beside
 * the root instead of in it, so the path and link tests have a real target that must stay out of
 * reach. Refused requests are checked by their empty result and mostly by the logged error as
 * well.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class ResourcesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousRoot_ = Resources::Root();
        // The test's name keeps the trees of different tests apart. For a parameterised test that
        // name contains a slash, so base_ then lies one level deeper, and Write creates the whole
        // chain.
        base_ = fs::temp_directory_path() /
                ("cs_resources_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left, since the listing tests compare exact folder
        // contents.
        fs::remove_all(base_);
        root_ = base_ / "assets";
        Write("Data/LevelData/Level2.json", R"({"level": 2})");
        Write("Data/LevelData/Level1.json", R"({"level": 1, "rows": [1, 2]})");
        Write("Data/LevelData/Level10.json", R"({"level": 10})");
        Write("Data/LevelData/Nested/Deep.json", R"({})");
        Write("Data/ExcelData/GameExcelInfo.json", R"({"tables": []})");
        // Cut off after the colon, so the file is found and the failure comes from parsing.
        Write("Data/Broken.json", R"({"level": )");
        Write("Texts/readme.txt", "hello");
        fs::create_directories(base_);
        // "../secret" leads to this existing file, so a refusal in the escape tests cannot be
        // explained by the file being absent.
        std::ofstream(base_ / "secret.json") << R"({"secret": true})";
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        // Root and templates are static and would otherwise carry over into the next test.
        Resources::SetRoot(previousRoot_);
        Resources::ClearTemplates();
        fs::remove_all(base_);
        EngineTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        // rel has to be relative, because joining an absolute path with operator/ would discard
        // root_.
        fs::path p = root_ / rel;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test reads it.
        std::ofstream(p) << text;
    }

    fs::path previousRoot_, base_, root_;
};

TEST_F(ResourcesTest, DataAssetsLoadByPathWithoutExtension) {
    auto level = Resources::LoadJson("Data/LevelData/Level1");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ((*level)["level"], 1);
    EXPECT_EQ((*level)["rows"].size(), 2u);
    EXPECT_EQ(Resources::LoadText("Texts/readme"), "hello");
    // The extension may also be spelled out; both forms find the same kind of asset.
    EXPECT_TRUE(Resources::LoadJson("Data/ExcelData/GameExcelInfo.json").has_value());
}

TEST_F(ResourcesTest, MissingAssetIsNoneAndLogged) {
    EXPECT_FALSE(Resources::LoadJson("Data/LevelData/Level99").has_value());
    EXPECT_TRUE(Logged(LogLevel::Error, "Data/LevelData/Level99"));
}

TEST_F(ResourcesTest, BrokenJsonIsNoneAndNamesTheFile) {
    EXPECT_FALSE(Resources::LoadJson("Data/Broken").has_value());
    EXPECT_TRUE(Logged(LogLevel::Error, "Broken.json"));
}

struct EscapeCase {
    const char* name;
    const char* path;
};

class PathEscape : public ResourcesTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(PathEscape, PathsCannotLeaveTheResourceRoot) {
    EXPECT_FALSE(Resources::Locate(GetParam().path).has_value());
    EXPECT_FALSE(Resources::LoadJson(GetParam().path).has_value());
    // The log has to quote the path just as the caller passed it, not in a resolved form.
    EXPECT_TRUE(Logged(LogLevel::Error, "\"" + std::string(GetParam().path) + "\""));
}

// "Data/../../secret" enters a real folder before climbing two levels, so a check for leading dots
// alone would let it through. The absolute case matters because joining it to the root would
// replace the root.
INSTANTIATE_TEST_SUITE_P(Cases, PathEscape,
                         ::testing::Values(EscapeCase{"Parent", "../secret"},
                                           EscapeCase{"Inner", "Data/../../secret"},
                                           EscapeCase{"Absolute", "/etc/hostname"},
                                           EscapeCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourcesTest, LoadAllListsTheFolderSortedByName) {
    std::vector<AssetEntry> all = Resources::LoadAll("Data/LevelData");
    std::vector<std::string> names, paths;
    for (const auto& e : all) {
        names.push_back(e.name);
        paths.push_back(e.path);
    }
    // Names sort as text, so Level10 precedes Level2: at the sixth character '1' is less than '2'.
    // Deep.json is missing because subfolders are not searched.
    EXPECT_EQ(names, (std::vector<std::string>{"Level1", "Level10", "Level2"}));
    EXPECT_EQ(paths[0], "Data/LevelData/Level1");
    // The listed paths must be usable as they are for a later load.
    for (const auto& p : paths)
        EXPECT_TRUE(Resources::LoadJson(p).has_value()) << p;
}

TEST_F(ResourcesTest, LoadAllOfAMissingOrEscapingFolderIsEmptyAndLogged) {
    EXPECT_TRUE(Resources::LoadAll("Data/Nowhere").empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "Data/Nowhere"));
    Log::Clear();
    EXPECT_TRUE(Resources::LoadAll("..").empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "\"..\""));
}

TEST_F(ResourcesTest, TemplatesInstantiateWithParentAndWorldPositionStays) {
    // The callback fills in a root object it is handed. It sets no name, so the instance takes the
    // last path segment, Bullet3.
    Resources::RegisterTemplate("Prefabs/Bullet/Bullet3", [](GameObject& root) {
        root.transform()->localPosition = {1, 0, 0};
        root.tag = "Bullet";
        GameObject::Create("Trail", root.transform());
    });
    ASSERT_TRUE(Resources::HasTemplate("Prefabs/Bullet/Bullet3"));
    Transform* parent = GameObject::Create("Lane")->transform();
    parent->localPosition = {0, 5, 0};
    parent->localScale = {2, 2, 2};

    GameObject* local = Instantiate("Prefabs/Bullet/Bullet3", parent, false);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->name, "Bullet3");
    EXPECT_EQ(local->tag, "Bullet");
    EXPECT_EQ(local->transform()->parent(), parent);
    // With false the template's local position is kept and the parent applies to it: x = 1 * 2 + 0
    // = 2 and y = 0 * 2 + 5 = 5.
    EXPECT_EQ(local->transform()->position(), (Vector3{2, 5, 0}));
    EXPECT_NE(local->transform()->Find("Trail"), nullptr);

    GameObject* stays = Instantiate("Prefabs/Bullet/Bullet3", parent, true);
    ASSERT_NE(stays, nullptr);
    EXPECT_EQ(stays->transform()->position(), (Vector3{1, 0, 0}));
    // With true the world position is kept and the local one is solved from it: x = (1 - 0) / 2 =
    // 0.5 and y = (0 - 5) / 2 = -2.5.
    EXPECT_EQ(stays->transform()->localPosition, (Vector3{0.5f, -2.5f, 0}));
    EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(ResourcesTest, TheRegisteredTemplatesAreListedSorted) {
    Resources::ClearTemplates();
    EXPECT_TRUE(Resources::TemplatePaths().empty());
    // Registered out of order, so the sorted result cannot come from insertion order.
    for (const char* path : {"Prefabs/UI/b", "Prefabs/Bullet/Bullet3", "Prefabs/UI/a"})
        Resources::RegisterTemplate(path, {});
    EXPECT_EQ(Resources::TemplatePaths(),
              (std::vector<std::string>{"Prefabs/Bullet/Bullet3", "Prefabs/UI/a", "Prefabs/UI/b"}));
}

TEST_F(ResourcesTest, MissingTemplateIsNoneAndLogged) {
    EXPECT_EQ(Instantiate("Prefabs/Nope"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Prefabs/Nope"));
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Nope"), nullptr);
    EXPECT_FALSE(Resources::HasTemplate("Prefabs/Nope"));
    // A failed Instantiate must not leave an empty root object behind.
    EXPECT_EQ(Engine::Get().liveObjectCount(), 0u);
}

}  // namespace

namespace {

TEST_F(ResourcesTest, ALinkIsFollowedOnlyWhileItStaysInsideTheRoot) {
    // Each of these link paths reads as if it lay inside the root; only resolving the link shows
    // where it leads. The folder link tests the same for a parent directory in the middle of a
    // path.
    fs::create_symlink(base_ / "secret.json", root_ / "Data/Outside.json");
    fs::create_symlink(root_ / "Data/LevelData/Level2.json", root_ / "Data/Inside.json");
    fs::create_directory_symlink(base_, root_ / "Data/Up");
    EXPECT_FALSE(Resources::Locate("Data/Outside"));
    EXPECT_FALSE(Resources::LoadJson("Data/Outside"));
    EXPECT_FALSE(Resources::LoadJson("Data/Up/secret"));
    EXPECT_TRUE(Logged("links outside its resource root"));
    auto inside = Resources::LoadJson("Data/Inside");
    ASSERT_TRUE(inside);
    EXPECT_EQ((*inside)["level"], 2);
    // The linked Level3 has to drop out of the listing, which therefore stays the same three names
    // as without it.
    fs::create_symlink(base_ / "secret.json", root_ / "Data/LevelData/Level3.json");
    std::vector<std::string> names;
    for (const AssetEntry& e : Resources::LoadAll("Data/LevelData"))
        names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Level1", "Level10", "Level2"}));
    EXPECT_FALSE(Resources::FolderExists("Data/Up"));
}

TEST_F(ResourcesTest, ADeeplyNestedAssetIsRefusedWithAShortMessage) {
    // Nesting this deep could exhaust the stack of a recursive parser, hence the limit of 64
    // levels. The second file is one unterminated string, whose parse error could repeat the whole
    // token in the log.
    Write("Data/Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    Write("Data/LongToken.json", "[\"" + std::string(100000, 'x'));
    EXPECT_FALSE(Resources::LoadJson("Data/Deep"));
    EXPECT_TRUE(Logged("nest deeper than 64 levels"));
    EXPECT_FALSE(Resources::LoadJson("Data/LongToken"));
    for (const LogEntry& e : Log::Entries())
        EXPECT_LT(e.text.size(), 400u) << e.text.substr(0, 100);
}

}  // namespace
