/*
 * Checks that ParseCommandLine turns an argument list into either a set of options or an error
 * text, and that RunHeadless plays a seeded run to its end and prints one summary line. The parser
 * cases pass the arguments without a program name and test `options` before reading through it.
 * The headless test starts the engine, so it resets the engine first.
 */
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
    // Each row is an argument list that must be refused, with the option its message has to
    // mention. The two rows with --headless hold options that are accepted elsewhere on their own;
    // it is the combination that fails.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--data-dir"}, "--data-dir"},
        {{"--bogus"}, "--bogus"},
        {{"--screenshot"}, "--screenshot"},
        {{"--headless", "--screenshot", "a.png", "--frames", "1"}, "--screenshot"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x960x2"}, "--size"},
        {{"--headless", "--size", "540x960", "--frames", "1"}, "--size"},
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.mentions;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, UsageListsEveryOption) {
    std::string usage = app::UsageText();
    for (const char* opt : {"--headless", "--seed", "--frames", "--data-dir", "--assets", "--help",
                            "--screenshot", "--size", "Esc"}) {
        EXPECT_NE(usage.find(opt), std::string::npos) << opt;
    }
}

TEST(CommandLineTest, ReadsTheScreenshotAndItsSize) {
    auto r =
        ParseCommandLine({"--screenshot", "/tmp/s.png", "--size", "1080x1920", "--frames", "5"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->screenshotPath, "/tmp/s.png");
    EXPECT_EQ(r.options->width, 1080);
    EXPECT_EQ(r.options->height, 1920);
    EXPECT_EQ(r.options->frames, 5);
    // An empty argument list is valid and yields the defaults.
    auto d = ParseCommandLine({});
    ASSERT_TRUE(d.options);
    EXPECT_EQ(d.options->width, 540);
    EXPECT_EQ(d.options->height, 960);
    EXPECT_TRUE(d.options->screenshotPath.empty());
    EXPECT_FALSE(d.options->headless);
}

TEST(HeadlessRunTest, StartsUpThroughLoadingIntoStartAndSummarises) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    app::Options o;
    o.headless = true;
    // 120 frames come out as 2.000 seconds of game time, a sixtieth of a second each, so a change
    // here also changes the expected line below.
    o.frames = 120;
    o.seed = 7;
    o.dataDir = (std::filesystem::temp_directory_path() / "cs_app_test").string();
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(o, out), 0);
    // Start-up loads "Start" behind the loading panel within the first two seconds.
    EXPECT_EQ(out.str(), "frames=120 game_time=2.000 seed=7 scene=Start\n");
}
