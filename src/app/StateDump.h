#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

struct DumpContext {
    std::uint64_t seed = 0;
    int level = 0;
};

// The state at the end of a headless run: clock, the game manager's public fields,
// the 64 cells (Y 0..7 outer, X 0..7 inner), cards dealt and the kept log lines.
nlohmann::ordered_json BuildStateDump(const DumpContext& context);

// Writes the dump as indented JSON; false (with a log line) when it cannot.
bool WriteStateDump(const std::string& path, const DumpContext& context);

}  // namespace app
