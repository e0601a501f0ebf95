#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Writes `contents` to a temporary file beside `target`, flushes it to disk and
// renames it over `target`, so a crash mid-write keeps the previous file.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

}  // namespace engine
