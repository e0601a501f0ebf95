// A headless run holds nothing of the machine: its clock is virtual, its dump names
// no folder of this machine, and every log line goes to the log file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/StateDump.h"
#include "config/GameDataUtils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/Archive.h"
#include "game/BinarySaver.h"
#include "support/TestDir.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder in dir_. Run fills the options of a session, WriteWaitingSave lays
// down a save for it to load, and DumpOf plays such a session to its end and returns the dump as
// text.
class CleanRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Log::Clear();
        dir_ = testsupport::FreshTestDir("cs_clean");
    }
    // The log file lies in dir_, so it is closed before the folder goes. The empty clock source
    // keeps a session's clock from reaching the next test.
    void TearDown() override {
        engine::Log::CloseFile();
        engine::Engine::Reset();
        GameDataUtils::SetClockSource({});
        fs::remove_all(dir_);
    }
    // Level, seed and autoplay are fixed, so two runs differ only in length and folder. An empty
    // sub puts the data straight into dir_.
    app::Options Run(double seconds, const char* sub = "") const {
        app::Options o;
        o.headless = true;
        o.level = 1;
        o.seed = 9;
        o.seconds = seconds;
        o.autoplay = true;
        o.dataDir = (dir_ / sub).string();
        return o;
    }
    // A save part-way through an energy cooldown that began ten minutes before the
    // fixed start instant.
    void WriteWaitingSave(const fs::path& dir) const {
        const std::int64_t now = app::kDefaultNow;
        Archive a;
        a.loginNum = 3;
        a.engryNum = 2;
        // Both instants count back from kDefaultNow, not from the start in the options, so a
        // session started later finds a longer wait.
        a.lastFreeFishTime = now - 600;
        a.lastOffLineTime = now - 600;
        fs::create_directories(dir);
        ASSERT_TRUE(BinarySaver().SerializeObject(a, dir / "AAAA"));
    }
    // The save is written before the session exists, since Start has to find it. Log lines end up
    // in the dump, so the log is cleared first or a second dump would also carry the lines of the
    // first.
    std::string DumpOf(const app::Options& o) const {
        engine::Engine::Reset();
        engine::Log::Clear();
        WriteWaitingSave(o.dataDir);
        app::HeadlessSession session(o);
        std::ostringstream err;
        EXPECT_TRUE(session.Start(err)) << err.str();
        while (!session.Finished())
            session.StepFrame();
        return app::BuildStateDump({o.seed, o.level}).dump();
    }

    fs::path dir_;
};

TEST_F(CleanRunTest, TheClockStartsAtTheFixedInstantOrAtNowAndFollowsGameTime) {
    for (const auto& [given, start] :
         {std::pair{false, app::kDefaultNow},
          std::pair{true, app::ParseInstant("2031-07-04T18:00:00").value()}}) {
        app::Options o = Run(30);
        o.nowGiven = given;
        o.now = start;
        engine::Engine::Reset();
        app::HeadlessSession session(o);
        std::ostringstream err;
        ASSERT_TRUE(session.Start(err)) << err.str();
        while (!session.Finished())
            session.StepFrame();
        // The cast drops the fraction, so the check below asks for at least 31 s of unscaled time
        // from a run of 30 s.
        const auto elapsed = static_cast<std::int64_t>(engine::Time::unscaledTime);
        EXPECT_GT(elapsed, 30);
        EXPECT_EQ(GameDataUtils::getCurDayTotalSeconds(), start + elapsed);
    }
}

TEST_F(CleanRunTest, TheSameSeedAndSaveGiveTheSameDumpWithTheCooldownFromTheVirtualClock) {
    const std::string first = DumpOf(Run(10, "a"));
    const std::string second = DumpOf(Run(10, "b"));
    // With both ends given, mismatch stops at the shorter text. The message then shows up to 200
    // characters from the first difference.
    auto at = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first;
    EXPECT_TRUE(first == second) << "the dumps differ at: "
                                 << first.substr(static_cast<std::size_t>(at - first.begin()), 200);
    const nlohmann::json dump = nlohmann::json::parse(first);
    const float left = dump["GameMgr"]["engryCdTimeLeft"].get<float>();
    EXPECT_GT(left, 0.0f);
    // A start 1000 s later finds that much more of the cooldown waited.
    app::Options later = Run(10, "c");
    later.nowGiven = true;
    later.now = app::kDefaultNow + 1000;
    const nlohmann::json laterDump = nlohmann::json::parse(DumpOf(later));
    // The 1000 s come off one for one: 1500 s left would become 500.
    EXPECT_FLOAT_EQ(laterDump["GameMgr"]["engryCdTimeLeft"].get<float>(), left - 1000);
    // The dump names no folder of this machine.
    EXPECT_EQ(first.find(dir_.string()), std::string::npos) << "the dump names the data folder";
    EXPECT_EQ(first.find(CS_ASSETS_DIR), std::string::npos);
    // The placeholder must be present, which shows that the path was logged and replaced rather
    // than never written.
    EXPECT_NE(first.find("save path:DATA_DIR/AAAA"), std::string::npos);
}

// Both runs use dir_ itself, so the second finds the log of the first and has to move it to the
// .old name.
TEST_F(CleanRunTest, EveryLineGoesToTheLogFileAndThePreviousRunsIsKept) {
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(Run(2), out), 0);
    ASSERT_EQ(app::RunHeadless(Run(2), out), 0);
    // Closing first puts the last lines on disk before they are read back.
    engine::Log::CloseFile();
    for (const char* name : {"cubesiege.log", "cubesiege.log.old"}) {
        std::ifstream in(dir_ / name);
        std::stringstream text;
        text << in.rdbuf();
        // Unlike the dump, the log file keeps the real path.
        EXPECT_NE(text.str().find("[info] save path:" + (dir_ / "AAAA").string()),
                  std::string::npos)
            << name;
        EXPECT_NE(text.str().find("[info] ExecuteTouch"), std::string::npos) << name;
    }
}

}  // namespace
