// A play recorded with --record replays, through --script with the same seed and
// save, to the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/StateDump.h"
#include "config/GameDataUtils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/TestDir.h"

namespace {

namespace fs = std::filesystem;

class RecordedPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        dir_ = testsupport::FreshTestDir("cs_record");
    }
    // The directory goes last, once the log file is closed and the engine reset, so nothing is
    // still writing into it.
    void TearDown() override {
        engine::Log::CloseFile();
        engine::Engine::Reset();
        GameDataUtils::SetClockSource({});
        fs::remove_all(dir_);
    }

    // The dump of one run from a fresh data directory. The lines that say who pressed
    // ("autoplay: ...", "script line 7: ...") are left out: the rest must match.
    static nlohmann::json Play(const app::Options& o) {
        // The recording and the replay run in one process, so each must begin with a reset engine
        // and an empty log, or the second dump would carry traces of the first.
        engine::Engine::Reset();
        engine::Log::Clear();
        app::HeadlessSession session(o);
        std::ostringstream err;
        EXPECT_TRUE(session.Start(err)) << err.str();
        while (!session.Finished())
            session.StepFrame();
        // The recording is ended before the function returns because the caller then reads the
        // script back from disk. The session is still alive here, so the dump below sees its final
        // state.
        session.StopRecording();
        // Going through text gives plain json, whose objects sort their keys, so the comparison
        // doesn't depend on the order in which the dump was built.
        nlohmann::json dump = nlohmann::json::parse(app::BuildStateDump({o.seed, o.level}).dump());
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& line : dump["log"]) {
            const std::string text = line["text"].get<std::string>();
            // rfind with position 0 matches only at the start of the text, so a line that merely
            // mentions autoplay further on is kept and compared.
            if (text.rfind("autoplay:", 0) == 0 || text.rfind("script line ", 0) == 0) continue;
            kept.push_back(line);
        }
        dump["log"] = kept;
        return dump;
    }

    // A file that can't be opened reads as an empty string, which then fails the header checks in
    // the test.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
};

TEST_F(RecordedPlayTest, AnAutoplayRunReplaysToTheSameDump) {
    struct Case {
        int level;
        std::uint64_t seed;
        bool guide;
        std::vector<int> props;
        bool untilEnd;
    };
    // The first level with its tutorial (guided taps) for a while, and the boss level
    // with props played to its end, where the hand's cards are played.
    for (const Case& c : {Case{1, 31, true, {}, false}, Case{10, 1, false, {1, 2}, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Keeps the files of the two cases apart in the shared directory: level 10 uses rec10,
        // play10.txt and replay10.
        const std::string tag = std::to_string(c.level);
        app::Options rec;
        rec.headless = true;
        rec.level = c.level;
        rec.seed = c.seed;
        if (c.untilEnd) {
            rec.untilEnd = true;
        } else {
            rec.seconds = 90;
        }
        rec.autoplay = true;
        rec.guide = c.guide;
        rec.props = c.props;
        rec.dataDir = (dir_ / ("rec" + tag)).string();
        rec.recordPath = (dir_ / ("play" + tag + ".txt")).string();
        const nlohmann::json recorded = Play(rec);

        const std::string script = Read(rec.recordPath);
        // The newline is part of the match: without it, "# level 1" would also be found in "#
        // level 10".
        EXPECT_NE(script.find("# level " + tag + "\n"), std::string::npos) << script;
        EXPECT_NE(script.find("# seed " + std::to_string(c.seed) + "\n"), std::string::npos);
        EXPECT_NE(script.find(c.untilEnd ? "replay with --until-end" : "replay with --frames "),
                  std::string::npos);
        EXPECT_NE(script.find(c.props.empty() ? "# props none\n" : "# props 1,2\n"),
                  std::string::npos);
        const app::ScriptParse parsed = app::ParseInputScript(script, "play.txt");
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
        EXPECT_GT(parsed.actions.size(), 10u);
        if (!c.guide) {
            // Without a card among the actions the boss case could match while leaving the replay
            // of cards untested.
            bool cards = false;
            for (const app::ScriptAction& a : parsed.actions)
                cards |= a.kind == app::ScriptAction::Kind::Card;
            EXPECT_TRUE(cards) << "the run played no card; pick a level whose lanes press";
        }

        // Copying the options keeps level, seed, props, guide and end condition equal; only the
        // source of the input and the paths change. The record path is cleared so that the replay
        // doesn't write to the script it reads, and the new data directory keeps it from starting
        // on the save the recording left.
        app::Options replay = rec;
        replay.autoplay = false;
        replay.recordPath.clear();
        replay.scriptPath = rec.recordPath;
        replay.dataDir = (dir_ / ("replay" + tag)).string();
        const nlohmann::json replayed = Play(replay);
        EXPECT_EQ(recorded["cells"], replayed["cells"]);
        // Compared as a bool so that a mismatch prints at most 3000 characters of each dump
        // instead of both in full.
        EXPECT_TRUE(recorded == replayed) << "recorded:\n"
                                          << recorded.dump(1).substr(0, 3000) << "\nreplayed:\n"
                                          << replayed.dump(1).substr(0, 3000);
    }
}

}  // namespace
