// The configuration asset reader: any document gives tables or problems, never a
// crash.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameExcelCfgJson.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

// Neither a document that fails to parse nor a null configuration counts as a failure here; only a
// crash or an escaping exception does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    if (std::optional<nlohmann::json> doc = engine::ParseJsonText(text, &problem)) {
        std::vector<std::string> problems;
        std::unique_ptr<GameExcelCfg> cfg = GameExcelCfgJson::FromJson(*doc, problems);
        if (cfg) {
            // InitData runs on whatever FromJson accepted, and the result must still be writable
            // as JSON text afterwards.
            cfg->InitData();
            (void)GameExcelCfgJson::ToJson(*cfg).dump();
        }
    }
    engine::Log::Clear();
    return 0;
}
