#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using app::ParseCommandLine;

TEST(CommandLineTest, ReadsEveryOption) {
    auto r = ParseCommandLine({"--headless", "--seed", "42", "--frames", "120", "--data-dir",
                               "/tmp/x", "--assets", "/tmp/a"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->assetsDir, "/tmp/a");
}

TEST(CommandLineTest, RejectsBadInputWithAMessageNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--frames", "ten"}, "--frames"}, {{"--frames", "-3"}, "--frames"},
        {{"--frames"}, "--frames"},        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},      {{"--data-dir"}, "--data-dir"},
        {{"--bogus"}, "--bogus"},
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.mentions;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, UsageListsEveryOption) {
    std::string usage = app::UsageText();
    for (const char* opt :
         {"--headless", "--seed", "--frames", "--data-dir", "--assets", "--help"}) {
        EXPECT_NE(usage.find(opt), std::string::npos) << opt;
    }
}

TEST(HeadlessRunTest, RunsTheLoadingSceneAndSummarises) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    app::Options o;
    o.headless = true;
    o.frames = 120;
    o.seed = 7;
    o.dataDir = (std::filesystem::temp_directory_path() / "cs_app_test").string();
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(o, out), 0);
    EXPECT_EQ(out.str(), "frames=120 game_time=2.000 seed=7 scene=Loading\n");
}
