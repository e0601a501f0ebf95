// Reading what comes from outside: JSON of any depth, preferences that cannot be
// read, the log file and the temporary files of a write that did not finish.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "EngineTestSupport.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The limit lies between 64 and 65 levels. The million open brackets must be turned down without
// exhausting the stack, and the deep array inside an object shows that the count does not apply to
// the outermost value alone. The 40 braces stay below the limit and fail as malformed text. The
// last case is just 5 levels deep, however much space it holds.
TEST(JsonTextTest, NestingIsCappedWhereverItDeepens) {
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {
        {std::string(64, '[') + std::string(64, ']'), true},
        {std::string(65, '[') + std::string(65, ']'), false},
        {std::string(1000000, '['), false},
        {"{\"a\":" + std::string(500000, '[') + std::string(500000, ']') + "}", false},
        {std::string(40, '{'), false},
        {"[" + std::string(30, ' ') + "{\"a\":[{\"b\":[]}]}]", true},
    };
    for (const Case& c : cases) {
        std::string problem;
        std::optional<nlohmann::json> doc = ParseJsonText(c.text, &problem);
        // The text is cut for the failure output, as some cases are a million characters long.
        EXPECT_EQ(doc.has_value(), c.ok) << c.text.substr(0, 80);
        if (!c.ok) {
            EXPECT_FALSE(problem.empty());
            // The message has to stay short as well, even when the input it reports on is huge.
            EXPECT_LE(problem.size(), 160u) << problem;
        }
    }
}

// The limit of 40 includes the dots: a quote, 36 letters and 3 dots make 40, and so do the 7
// characters that open the array, 30 letters and 3 dots. A shortened text loses its closing quote
// and brackets.
TEST(JsonTextTest, ValueTextsStayShortWhateverTheValue) {
    nlohmann::json big = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i)
        big.push_back({{"k", std::string(50, 'v')}});
    struct Case {
        nlohmann::json value;
        std::string text;
    } cases[] = {
        {nlohmann::json(12), "12"},
        {nlohmann::json("abc"), "\"abc\""},
        {nlohmann::json::array({1, 2}), "[1,2]"},
        {nlohmann::json{{"a", 1}}, "{\"a\":1}"},
        {nlohmann::json(std::string(100000, 'x')), "\"" + std::string(36, 'x') + "..."},
        {big, "[{\"k\":\"" + std::string(30, 'v') + "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonValueText(c.value, 40), c.text);
}

class DataFilesTest : public enginetest::EngineTest {
protected:
    // Process id and test name keep test runs in separate directories, and anything left under the
    // same name is removed first. The preferences are reloaded after the path is set, so that they
    // come from this directory.
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = fs::temp_directory_path() /
               ("cs_datafiles_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Application::SetPersistentDataPath(dir_);
        PlayerPrefs::Reload();
    }
    // The log file is closed before its directory goes. Removing the directory's contents needs
    // owner rights on it, so these are granted first.
    void TearDown() override {
        Log::CloseFile();
        PlayerPrefs::Reload();
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
        EngineTest::TearDown();
    }
    fs::path Prefs() const { return dir_ / "prefs.json"; }

    fs::path dir_;
};

TEST_F(DataFilesTest, UnreadablePreferencesSayWhyAndAreKeptAsideBeforeAnyWrite) {
    struct Case {
        const char* name;
        std::string bytes;  // empty: a directory
        const char* why;
        const char* keptAs;
    } cases[] = {
        {"damaged", "{\"music\": 1", "is damaged", "prefs.json.damaged"},
        {"not an object", "[1, 2]", "is damaged", "prefs.json.damaged"},
        {"too deep", std::string(5000, '[') + std::string(5000, ']'), "nest deeper",
         "prefs.json.damaged"},
        {"a directory", "", "it is a directory", "prefs.json.unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty directory keeps a file set aside by the previous case from
        // satisfying this one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Log::Clear();
        PlayerPrefs::Reload();
        if (c.bytes.empty()) {
            // The inner directory makes it non-empty and later proves that it was moved together
            // with its contents.
            fs::create_directories(Prefs() / "inner");
        } else {
            std::ofstream(Prefs(), std::ios::binary) << c.bytes;
        }
        // The damaged text does contain a music value of 1. Getting the default 7 shows that
        // nothing is picked out of a broken file.
        EXPECT_EQ(PlayerPrefs::GetInt("music", 7), 7);
        EXPECT_TRUE(Logged(c.why));
        PlayerPrefs::SetInt("music", 1);
        if (c.bytes.empty()) {
            EXPECT_TRUE(fs::is_directory(dir_ / c.keptAs / "inner"));
        } else {
            EXPECT_EQ(ReadAll(dir_ / c.keptAs), c.bytes);
        }
        // Reloading forces a read from disk, so the 1 proves that a good file now stands where the
        // bad one was.
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("music", 7), 1);
    }
}

TEST_F(DataFilesTest, PreferencesWithoutReadPermissionSaySo) {
    // Permission bits do not stop root, so the failure could not be brought about.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    std::ofstream(Prefs()) << "{\"music\": 0}";
    fs::permissions(Prefs(), fs::perms::none);
    EXPECT_EQ(PlayerPrefs::GetInt("music", 7), 7);
    EXPECT_TRUE(Logged("Permission denied"));
    // Renaming needs rights on the directory and not on the file, so a file without any
    // permissions can still be set aside.
    EXPECT_TRUE(fs::exists(dir_ / "prefs.json.unreadable"));
}

// The half-written text sits in the temporary file and the complete one in the real file. The 0
// therefore shows which was read. Reading alone does the cleaning up, so the explicit removal
// finds nothing and answers false.
TEST_F(DataFilesTest, TheTemporaryFileOfAnUnfinishedWriteIsRemovedAtTheNextRead) {
    std::ofstream(Prefs()) << "{\"music\": 0}";
    std::ofstream(TemporaryFileOf(Prefs())) << "{\"mus";
    EXPECT_EQ(PlayerPrefs::GetInt("music", 7), 0);
    EXPECT_FALSE(fs::exists(TemporaryFileOf(Prefs())));
    EXPECT_FALSE(RemoveLeftoverTemporary(Prefs()));
}

// Lines logged before the file was opened are written to it as well. Opening the same path again
// stands for the next run and moves the earlier content to the .old name.
TEST_F(DataFilesTest, TheLogFileTakesEveryLineKeepsThePreviousRunAndStaysBounded) {
    const fs::path file = dir_ / "game.log";
    Log::Info("before the file");
    ASSERT_TRUE(Log::OpenFile(file, 4096));
    Log::Info("an info line");
    Log::Warning("a warning line");
    // Read while the log is still open, so lines must reach the file as they are logged and not at
    // closing.
    std::string first = ReadAll(file);
    EXPECT_NE(first.find("[info] before the file\n"), std::string::npos);
    EXPECT_NE(first.find("[info] an info line\n[warning] a warning line\n"), std::string::npos);
    ASSERT_TRUE(Log::OpenFile(file, 4096));
    EXPECT_EQ(ReadAll(dir_ / "game.log.old"), first);
    // A thousand lines come to nearly 16 KB, far past the limit of 4096 bytes. The 200 bytes of
    // slack in the check leave room for the closing notice.
    for (int i = 0; i < 1000; ++i)
        Log::Info("line " + std::to_string(i));
    const std::string second = ReadAll(file);
    EXPECT_LE(second.size(), 4096u + 200u);
    EXPECT_NE(second.find("reached its limit"), std::string::npos);
    // The kept lines are as before: the file changes nothing there.
    EXPECT_TRUE(Logged("line 999"));
}

}  // namespace
