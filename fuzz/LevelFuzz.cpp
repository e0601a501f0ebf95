// The level asset reader: any text gives a level or problems, never a crash; the
// level it gives is written and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/LevelJson.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<LevelProblem> problems;
    std::optional<LevelEditorData> level = LevelJson::FromText(text, "Level1.json", problems);
    if (level) {
        std::vector<LevelProblem> again;
        std::optional<LevelEditorData> back = LevelJson::FromJson(
            nlohmann::json::parse(LevelJson::ToJson(*level).dump()), "Level1.json", again);
        if (!back) __builtin_trap();  // the writer always writes an object
    }
    engine::Log::Clear();
    return 0;
}
