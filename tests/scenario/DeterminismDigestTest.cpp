#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// The digest of the dump of tests/scenario/data/digest-run.script on level 5 with
// seed 5. A change that is meant to alter play changes it: run this test, check
// that the change in play is the intended one, and paste the printed digest here.
constexpr std::uint64_t kPinnedDigest = 0x7928b6dfc54d9148ULL;

std::uint64_t Fnv1a64(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string Hex(std::uint64_t v) {
    char buf[19];
    std::snprintf(buf, sizeof buf, "0x%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string ScriptedDump() {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::Log::Clear();
    app::Options o;
    o.headless = true;
    o.level = 5;
    o.seed = 5;
    o.guide = false;
    o.seconds = 20;
    o.scriptPath = std::string(CS_TESTS_DIR) + "/scenario/data/digest-run.script";
    o.dataDir =
        (std::filesystem::temp_directory_path() / ("cs_digest_" + std::to_string(::getpid())))
            .string();
    std::filesystem::remove_all(o.dataDir);
    app::HeadlessSession session(o);
    std::ostringstream err;
    EXPECT_TRUE(session.Start(err)) << err.str();
    while (!session.Finished())
        session.StepFrame();
    std::string dump = app::BuildStateDump({o.seed, o.level}).dump();
    // The log names the data folder, which differs between machines and runs.
    for (std::size_t at = dump.find(o.dataDir); at != std::string::npos;
         at = dump.find(o.dataDir, at))
        dump.replace(at, o.dataDir.size(), "DATA_DIR");
    engine::Engine::Reset();
    std::filesystem::remove_all(o.dataDir);
    return dump;
}

}  // namespace

TEST(DeterminismDigestTest, TheScriptedRunMatchesItsPinnedDigest) {
    const std::string dump = ScriptedDump();
    // The script makes a bomb and a rocket and fires them as one combination; the
    // three cards it deals stand in the hand in that order.
    ASSERT_NE(dump.find("\"hand\":[{\"kind\":\"Bomb\",\"count\":2,\"ballColors\":[]},{\"kind\":"
                        "\"Rocket\",\"count\":1,\"ballColors\":[]},{\"kind\":\"Rocket_Bomb\""),
              std::string::npos)
        << "the script no longer plays its combination: " << dump.substr(0, 300);
    EXPECT_EQ(Hex(Fnv1a64(dump)), Hex(kPinnedDigest))
        << "play changed; if that is intended, pin the new digest above";
    EXPECT_EQ(dump, ScriptedDump()) << "two runs of the same script differ";
}
