// The preferences reader: any file gives preferences or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    std::optional<nlohmann::json> prefs = engine::ParsePreferencesText(text, &problem);
    if (prefs) {
        // Parsed preferences must have an object as their root; an array or a bare number getting
        // through stops the run.
        if (!prefs->is_object()) __builtin_trap();
        (void)prefs->dump(2);
    } else if (problem.empty()) {
        // A refusal has to come with a reason, so an empty problem text here counts as a failure.
        __builtin_trap();
    }
    engine::Log::Clear();
    return 0;
}
