#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

struct DumpContext {
    std::uint64_t seed = 0;
    int level = 0;
};

// The state at the end of a headless run: clock, the game manager's public fields,
// the 64 cells (Y 0..7 outer, X 0..7 inner), cards dealt and the kept log lines.
nlohmann::ordered_json BuildStateDump(const DumpContext& context);

// How the level of the run stands: "running", "won" or "lost" ("none" before a
// level starts).
const char* LevelResultName();

// The folders of this machine that log lines may name (the data directory, the
// resource root and the overlay), each with the placeholder the dump shows instead.
std::vector<std::pair<std::string, const char*>> MachinePaths();
std::string WithoutMachinePaths(std::string text,
                                const std::vector<std::pair<std::string, const char*>>& paths);

// Writes the dump as indented JSON; false (with a log line) when it cannot.
bool WriteStateDump(const std::string& path, const DumpContext& context);
// Writes a dump taken earlier; false (logged) when the file cannot be written.
bool WriteDumpFile(const std::string& path, const nlohmann::ordered_json& dump);

}  // namespace app
