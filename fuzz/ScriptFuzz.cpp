// The input-script parser: any text gives actions or messages, never a crash; every
// action it keeps is within the board and at a finite time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::ScriptParse parsed = app::ParseInputScript(text, "fuzz.script");
    for (const app::ScriptAction& a : parsed.actions) {
        if (!std::isfinite(a.at) || a.at < 0) __builtin_trap();
        if (a.kind == app::ScriptAction::Kind::Tap && (a.x < 0 || a.x > 7 || a.y < 0 || a.y > 7))
            __builtin_trap();
    }
    return 0;
}
