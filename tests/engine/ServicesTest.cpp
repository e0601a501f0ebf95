/*
 * Checks the services around the engine: stored preferences, atomic file writing, language
 * detection and the bridge that exchanges calls and messages with Android code. The fixture resets
 * the engine and the log and gives each test its own persistent data directory, which is deleted
 * afterwards. The language test needs none of this and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/AndroidBridge.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages are still recorded for Log::Contains with the echo off.
        Log::SetEcho(false);
        Engine::Reset();
        Log::Clear();
        dir_ = fs::temp_directory_path() /
               ("cs_services_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an interrupted run would bring in old preferences, so it is removed
        // first and again in TearDown.
        fs::remove_all(dir_);
        Application::SetPersistentDataPath(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ServicesTest, PlayerPrefsPersistAcrossReload) {
    PlayerPrefs::SetInt("lastLoginDate", 20261223);
    PlayerPrefs::SetString("lang", "中文");
    PlayerPrefs::SetFloat("volume", 0.5f);
    // There is no separate save call, so the setters' values must be in storage by the time Reload
    // reads it back. The same holds for DeleteKey below.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("lastLoginDate"), 20261223);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "中文");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    // A key of another type reads as the default.
    EXPECT_EQ(PlayerPrefs::GetInt("lang", -1), -1);
    PlayerPrefs::DeleteKey("lang");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
}

TEST_F(ServicesTest, DamagedPrefsFileStartsWithDefaultsAndSaysSo) {
    // SetUp removes the directory and does not create it, so it has to exist before the damaged
    // file can be written.
    fs::create_directories(dir_);
    std::ofstream(dir_ / "prefs.json") << "{not json";
    // Unreadable content must not stop loading: the getters fall back to their defaults and the
    // log names the file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("x", 3), 3);
    EXPECT_TRUE(Log::Contains("prefs.json"));
}

TEST_F(ServicesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    fs::create_directories(dir_);
    fs::path target = dir_ / "AAAA";
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    ASSERT_TRUE(WriteFileAtomically(target, "second"));
    std::ifstream in(target);
    // Stream buffer iterators copy every character, whitespace included, so leftovers of the first
    // write would show.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "second");
    // The temporary file stands beside the target, with ".tmp" added to its name.
    EXPECT_FALSE(fs::exists(dir_ / "AAAA.tmp"));
    // Missing parent directories are not created; the write reports false instead.
    EXPECT_FALSE(WriteFileAtomically(dir_ / "no" / "such" / "dir", "x"));
}

TEST(ApplicationTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    } cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"de_DE", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.expected) << c.locale;
    }
}

// Stands in for a component that takes messages from Android. The return value says whether the
// method was recognised; false is what lets the bridge report an unknown one.
struct AdListener : Component, IMessageReceiver {
    std::vector<std::string> got;
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        if (method != "onVideoComplete") return false;
        got.push_back(text);
        return true;
    }
};

TEST_F(ServicesTest, BridgeRecordsCallsAndDeliversMessagesOnTheNextFrame) {
    std::vector<std::string> answered;
    AndroidBridge::SetResponder(
        [&](const AndroidBridge::Call& c) { answered.push_back(c.method); });
    AndroidBridge::CallActivity("showRewardVideo", "code-1");
    ASSERT_EQ(AndroidBridge::calls().size(), 1u);
    EXPECT_EQ(AndroidBridge::calls()[0].argument, "code-1");
    // The responder has already run when CallActivity returns, with no frame stepped in between.
    EXPECT_EQ(answered, std::vector<std::string>{"showRewardVideo"});

    auto* go = GameObject::Create("AdManager");
    auto* listener = go->AddComponent<AdListener>();
    // The receiver is addressed by the name of its object, so this text must match the name given
    // to Create.
    AndroidBridge::SendMessage("AdManager", "onVideoComplete", "ok");
    AndroidBridge::SendMessage("AdManager", "unknownMethod", "x");
    // Messages wait in a queue until the next Step, so a receiver is not called from inside
    // SendMessage.
    EXPECT_TRUE(listener->got.empty());
    Engine::Get().Step(1.0f / 60);
    EXPECT_EQ(listener->got, std::vector<std::string>{"ok"});
    EXPECT_TRUE(Log::Contains("unknownMethod"));
}

}  // namespace
