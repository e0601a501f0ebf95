/*
 * Checks how the program turns its arguments into options and how headless runs act on them.
 * ParseCommandLine gives either options or an error text, and CheckPaths then looks at the disk
 * for options that have already parsed. The headless tests skip the parser, fill app::Options by
 * hand and compare the printed summary and the dump files. They share one process-wide engine, so
 * each resets it before its run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/EditorRun.h"
#include "app/HeadlessRun.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using app::ParseCommandLine;

TEST(CommandLineTest, ReadsEveryOption) {
    auto r = ParseCommandLine({"--headless", "--seed", "42", "--frames", "120", "--data-dir",
                               "/tmp/x", "--assets", "/tmp/a"});
    // ASSERT, not EXPECT: the lines below dereference the optional, so the test has to stop here
    // when parsing failed.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->assetsDir, "/tmp/a");
}

// A rejected command line gives no options at all, and its error must contain the quoted text. The
// cases cover values of the wrong form, missing values, numbers out of range and options that
// don't go together. For example, 18446744073709551616 is 2 to the power of 64, one more than an
// unsigned 64-bit number can hold, and 2025-02-30 has the right shape but is no calendar day.
TEST(CommandLineTest, RejectsBadInputWithAMessageNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        // Must appear somewhere in the error. Where two options clash, the longer text also pins
        // which rule is reported.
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
        {{"--level", "1", "--autoplay", "--bot", "lazy"}, "--bot"},
        {{"--level", "1", "--bot", "casual"}, "--bot needs --autoplay"},
        {{"--autoplay", "--frames", "1"}, "--autoplay needs --level or --script"},
        {{"--level", "1", "--seconds", "inf"}, "--seconds"},
        {{"--level", "1", "--seconds", "nan"}, "--seconds"},
        {{"--level", "1", "--seconds", "1e30"}, "--seconds"},
        {{"--level", "1", "--seconds", "86401"}, "--seconds"},
        {{"--level", "1e30"}, "--level"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--now", "2025-02-30T00:00:00"}, "--now"},
        {{"--now", "0000-01-01T00:00:00"}, "--now"},
        {{"--now", "2025-01-01 00:00:00"}, "--now"},
        {{"--now", "2025-01-01T24:00:00"}, "--now"},
        {{"--now"}, "--now"},
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.mentions;
        // A substring search, so the message may say more than the quoted text.
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, TheBuiltInPlayerIsGreedyUnlessCasualIsAsked) {
    // Without --bot the parser must still accept --autoplay and leave casualBot false.
    auto greedy = ParseCommandLine({"--level", "1", "--autoplay"});
    ASSERT_TRUE(greedy.options) << greedy.error;
    EXPECT_FALSE(greedy.options->casualBot);
    auto casual = ParseCommandLine({"--level", "1", "--autoplay", "--bot", "casual"});
    ASSERT_TRUE(casual.options) << casual.error;
    EXPECT_TRUE(casual.options->casualBot);
}

TEST(CommandLineTest, UsageListsEveryOption) {
    std::string usage = app::UsageText();
    // Esc isn't an option, but the help text has to mention it as well.
    for (const char* opt : {"--headless", "--seed", "--frames", "--data-dir", "--assets", "--help",
                            "--screenshot", "--size", "--bot", "Esc", "--now", "--verbose"}) {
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
    // An empty argument list is valid. It must leave the defaults: 540 by 960, no screenshot and
    // not headless.
    auto d = ParseCommandLine({});
    ASSERT_TRUE(d.options);
    EXPECT_EQ(d.options->width, 540);
    EXPECT_EQ(d.options->height, 960);
    EXPECT_TRUE(d.options->screenshotPath.empty());
    EXPECT_FALSE(d.options->headless);
}

TEST(CommandLineTest, ReadsTheClocksStartAndVerbose) {
    auto r = ParseCommandLine({"--now", "2030-06-15T12:30:05", "--verbose"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->nowGiven);
    EXPECT_TRUE(r.options->verbose);
    // The clock counts whole seconds, so the expected value is midnight of that day plus 43200 +
    // 1800 + 5 = 45005.
    EXPECT_EQ(r.options->now,
              app::ParseInstant("2030-06-15T00:00:00").value() + 12 * 3600 + 30 * 60 + 5);
    // Instants count seconds from 0001-01-01T00:00:00, which is 0. One day and one second later is
    // 86400 + 1 = 86401. The leap day 2024-02-29 lies 307 days before 2025-01-01, the default
    // clock: 366 days in the year less the 59 before it.
    struct Case {
        const char* text;
        std::int64_t seconds;
    } cases[] = {
        {"0001-01-01T00:00:00", 0},
        {"0001-01-02T00:00:01", 86401},
        {"2025-01-01T00:00:00", app::kDefaultNow},
        {"9999-12-31T23:59:59", 315537897599},
        {"2024-02-29T00:00:00", app::kDefaultNow - 307 * 86400},
    };
    // Comparing with an optional turns a failed parse into an ordinary mismatch, with no empty
    // value dereferenced.
    for (const Case& c : cases)
        EXPECT_EQ(app::ParseInstant(c.text), std::optional<std::int64_t>(c.seconds)) << c.text;
}

// Each of these command lines must parse, whatever is on the disk. CheckPaths alone reports a bad
// path, as a text that is empty when nothing is wrong.
TEST(CommandLineTest, PathsThatDoNotExistOrAreOfTheWrongKindAreNamed) {
    namespace fs = std::filesystem;
    // The process id keeps test programs that run at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("cs_paths_" + std::to_string(::getpid()));
    // An id can come round again, so a folder left by an earlier process is cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before CheckPaths looks for it.
    std::ofstream(dir / "file.txt") << "at 1 tap 1 1\n";
    // Neither missing path is created. They differ in their parent, which is what decides for
    // --data-dir: a new folder inside an existing one is accepted, one inside a missing folder is
    // refused.
    const std::string folder = (dir / "folder").string(), file = (dir / "file.txt").string(),
                      missing = (dir / "missing").string(),
                      deepMissing = (dir / "missing" / "deeper").string();
    struct Case {
        std::vector<std::string> args;
        std::string mentions;  // empty: the paths are fine
    } cases[] = {
        {{"--assets", folder, "--data-dir", folder}, ""},
        {{"--data-dir", missing}, ""},  // made in an existing folder
        {{"--level", "1", "--script", file}, ""},
        {{"--assets", missing}, "--assets: '" + missing + "' does not exist"},
        {{"--assets", file}, "--assets: '" + file + "' is not a directory"},
        {{"--level", "1", "--script", missing}, "--script: '" + missing + "' does not exist"},
        {{"--level", "1", "--script", folder}, "--script: '" + folder + "' is not a file"},
        {{"--data-dir", file}, "--data-dir: '" + file + "' is not a directory"},
        {{"--data-dir", deepMissing}, "--data-dir: '" + deepMissing + "' does not exist"},
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        ASSERT_TRUE(r.options) << r.error;
        const std::string problem = app::CheckPaths(*r.options);
        if (c.mentions.empty()) {
            EXPECT_EQ(problem, "") << c.args[1];
        } else {
            // rfind with position 0 can only match at the very start, so a result of 0 means that
            // the message begins with the expected text. More may follow it.
            EXPECT_EQ(problem.rfind(c.mentions, 0), 0u) << problem;
        }
    }
    fs::remove_all(dir);
}

TEST(HeadlessRunTest, StartsUpThroughLoadingIntoStartAndSummarises) {
    engine::Log::SetEcho(false);
    // Earlier tests in the same process may have left objects and time in the shared engine. The
    // exact summary below needs a run that starts from nothing.
    engine::Engine::Reset();
    app::Options o;
    o.headless = true;
    // A run advances 60 frames per game second, so 120 frames give the game_time=2.000 in the
    // summary.
    o.frames = 120;
    o.seed = 7;
    o.dataDir = (std::filesystem::temp_directory_path() / "cs_app_test").string();
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(o, out), 0);
    // Start-up loads "Start" behind the loading panel within the first two seconds.
    EXPECT_EQ(out.str(), "frames=120 game_time=2.000 seed=7 scene=Start\n");
}

// A script's dump lines write the state of their moment beside the run's dump; a
// script with dump lines and no --dump is refused before the run starts.
TEST(HeadlessRunTest, DumpLinesWriteStepDumpsBesideTheRunsDump) {
    namespace fs = std::filesystem;
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    const fs::path dir = fs::temp_directory_path() / "cs_app_step_dumps";
    // Without this, the checks that the dumps exist could pass on files from an earlier run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // The inner block closes the stream, so the whole script is on disk before a session reads
        // it.
        std::ofstream script(dir / "s.script");
        script << "at 1 dump early\nat 4 dump home   # the start screen is up\n";
    }
    app::Options o;
    o.headless = true;
    // 300 frames are five game seconds, enough for both dump lines, at 1 and at 4 seconds, to come
    // due.
    o.frames = 300;
    o.dataDir = (dir / "data").string();
    o.scriptPath = (dir / "s.script").string();
    std::ostringstream out;
    {
        std::ostringstream err;
        // dumpPath is still empty here, so Start must fail and name the script and the line of its
        // first dump. The session ends with this block, before the engine is reset for the real
        // run.
        app::HeadlessSession refused(o);
        EXPECT_FALSE(refused.Start(err));
        EXPECT_NE(err.str().find("s.script:1: dump needs --dump"), std::string::npos) << err.str();
    }
    engine::Engine::Reset();
    // The step dumps take their names from this path: run.json and the step name early give
    // run.early.json.
    o.dumpPath = (dir / "run.json").string();
    EXPECT_EQ(app::RunHeadless(o, out), 0);
    ASSERT_TRUE(fs::exists(dir / "run.early.json"));
    ASSERT_TRUE(fs::exists(dir / "run.home.json"));
    std::ifstream early(dir / "run.early.json"), home(dir / "run.home.json");
    const auto e = nlohmann::ordered_json::parse(early);
    const auto h = nlohmann::ordered_json::parse(home);
    // A dump line fires on the frame of its time: 1 second is frame 60, and 4 seconds are frame
    // 240.
    EXPECT_EQ(e["frame"], 60);
    EXPECT_EQ(h["frame"], 240);
    // The whole array is compared, so any other panel still open at that moment would fail the
    // test.
    EXPECT_EQ(h["screens"], nlohmann::ordered_json::array({"UILT_View/startPanel"}));
    // The step name goes between the stem and the extension. Building the expected text with
    // fs::path keeps the separator right for the platform.
    EXPECT_EQ(app::StepDumpPath("out/a.json", "x"), (fs::path("out") / "a.x.json").string());
    engine::Engine::Reset();
    fs::remove_all(dir);
}

// --- Recorded plays and the level editor ---
TEST(CommandLineTest, ReadsTheRecordingAndTheEditorAndRefusesTheirMisuse) {
    auto r = ParseCommandLine({"--editor", "4", "--level-dir", "/tmp/l", "--record", "p.txt"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->editorLevel, 4);
    EXPECT_EQ(r.options->levelDir, "/tmp/l");
    EXPECT_EQ(r.options->recordPath, "p.txt");
    // The first three are missing or bad values. The others are sound on their own but clash with
    // another option, or lack the one they need.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--record"}, "--record needs a file"},
        {{"--editor", "0"}, "--editor"},
        {{"--editor", "x"}, "--editor"},
        {{"--editor", "2", "--level", "2"}, "--editor opens the level editor"},
        {{"--editor", "2", "--seconds", "3"}, "the editor stops with --frames"},
        {{"--level-dir", "/tmp"}, "--level-dir needs --editor"},
    };
    for (const Case& c : cases) {
        auto bad = ParseCommandLine(c.args);
        EXPECT_FALSE(bad.options) << c.mentions;
        EXPECT_NE(bad.error.find(c.mentions), std::string::npos) << bad.error;
    }
    for (const char* opt : {"--record", "--editor", "--level-dir"})
        EXPECT_NE(app::UsageText().find(opt), std::string::npos) << opt;
    // Recording over the script being played would lose it.
    const std::string script =
        (std::filesystem::temp_directory_path() / ("cs_rec_" + std::to_string(::getpid())))
            .string();
    // The script has to exist, otherwise CheckPaths could complain about a missing --script and
    // never reach the clash with --record.
    std::ofstream(script) << "at 1 tap 0 0\n";
    // The parser accepts the same path for both options; the clash is found only by CheckPaths.
    auto same = ParseCommandLine({"--level", "1", "--script", script, "--record", script});
    ASSERT_TRUE(same.options);
    EXPECT_NE(app::CheckPaths(*same.options).find("is the --script being played"),
              std::string::npos);
    std::filesystem::remove(script);
    // The parser doesn't mind that the folder is missing. CheckPaths must report it, naming
    // --record.
    auto noDir = ParseCommandLine({"--record", "/no/such/folder/p.txt"});
    ASSERT_TRUE(noDir.options);
    EXPECT_NE(app::CheckPaths(*noDir.options).find("--record"), std::string::npos);
}

// The level folder of the source tree is chosen only if the executable's path lies inside the
// build folder and that level folder exists. In the other cases the choice is the levels folder
// under the data directory.
TEST(EditorLevelDirTest, TheSourceTreesLevelsOnlyForTheProgramBuiltInThatTree) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("cs_leveldir_" + std::to_string(getpid()));
    const fs::path tree = root / "src", levels = tree / "assets" / "Data" / "LevelData";
    // Only folders are made, never an executable, so the choice has to work from the executable's
    // path alone.
    fs::create_directories(levels);
    fs::create_directories(tree / "build" / "src" / "app");
    fs::create_directories(root / "install" / "bin");
    const fs::path data = root / "home" / "data";
    struct Case {
        fs::path executable;
        fs::path buildDir;
        fs::path sourceLevels;
        fs::path expected;
        // Compared in full with the reason that the function writes to its last argument.
        std::string why;
    };
    const fs::path inBuild = tree / "build" / "src" / "app" / "cubesiege";
    // The paths are compared by folder, not by raw text. A trailing slash on the build folder
    // changes nothing, and build/src/../cubesiege counts as build/cubesiege, which is inside.
    // build-copy shares the first letters of build but is a different folder, and an empty
    // executable path is inside nothing.
    for (const Case& c : {
             Case{inBuild, tree / "build", levels, levels, "the game's level folder"},
             Case{inBuild, tree / "build/", levels, levels, "the game's level folder"},
             Case{tree / "build" / "src" / ".." / "cubesiege", tree / "build", levels, levels,
                  "the game's level folder"},
             // Installed elsewhere while the tree is still there.
             Case{root / "install" / "bin" / "cubesiege", tree / "build", levels,
                  data / "levels", "the data directory"},
             // A folder whose name only starts like the build folder's.
             Case{tree / "build-copy" / "cubesiege", tree / "build", levels, data / "levels",
                  "the data directory"},
             Case{tree / "cubesiege", tree / "build", levels, data / "levels",
                  "the data directory"},
             // Built there, but the tree's level folder is gone.
             Case{inBuild, tree / "build", tree / "gone", data / "levels", "the data directory"},
             Case{{}, tree / "build", levels, data / "levels", "the data directory"},
         }) {
        std::string why;
        EXPECT_EQ(app::ChooseEditorLevelDir(c.executable, c.buildDir, c.sourceLevels, data, why),
                  c.expected)
            << c.executable;
        EXPECT_EQ(why, c.why) << c.executable;
    }
    fs::remove_all(root);
}
