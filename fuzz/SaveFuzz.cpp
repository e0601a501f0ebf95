// The save reader: any file gives a record or a reason, never a crash, and a record
// written back reads the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/ArchiveJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    std::unique_ptr<Archive> archive = ArchiveJson::FromText(text, &problem);
    if (archive) {
        const std::string written = ArchiveJson::ToText(*archive);
        std::string again;
        std::unique_ptr<Archive> back = ArchiveJson::FromText(written, &again);
        if (!back || ArchiveJson::ToText(*back) != written) __builtin_trap();
    } else if (problem.empty()) {
        __builtin_trap();  // a refused file always says why
    }
    engine::Log::Clear();
    return 0;
}
