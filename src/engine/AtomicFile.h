#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `contents` to a temporary file beside `target`, flushes it to disk and
// renames it over `target`, so a crash mid-write keeps the previous file.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

// The temporary file WriteFileAtomically writes beside `target`.
std::filesystem::path TemporaryFileOf(const std::filesystem::path& target);

// Removes the temporary file a process killed while writing `target` left behind;
// true when there was one.
bool RemoveLeftoverTemporary(const std::filesystem::path& target);

// Reads a whole file into `text`. False, with the reason in `problem` ("it is a
// directory", "Permission denied"), when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string* problem);

// Moves `path` aside to `name` in the same folder (or `name-2`, `name-3`, ... when
// taken), keeping its bytes. The new path, or an empty one (with the reason in
// `problem`) when it could not be kept.
std::filesystem::path KeepFileAside(const std::filesystem::path& path, const std::string& name,
                                    std::string* problem);

}  // namespace engine
