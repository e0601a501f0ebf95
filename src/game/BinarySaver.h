#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/Archive.h"

// Writes the save record to a file and reads it back (the form is ArchiveJson's).
// Writing replaces the file atomically: a crash or a failed write leaves the
// previous file as it was.
class BinarySaver {
public:
    // Puts `contents` at `target` as one step; false (logged) when it could not.
    using FileWriter = std::function<bool(const std::filesystem::path&, std::string_view)>;

    // False, with the cause in the log, when the file could not be written.
    bool SerializeObject(const Archive& toSerialize,
                         const std::filesystem::path& archiveFile) const;
    // The record in the file; none, with the cause in `problem`, when the file cannot
    // be opened or does not hold a readable record.
    std::unique_ptr<Archive> DeserializeObject(const std::filesystem::path& archiveFile,
                                               std::string* problem = nullptr) const;
    static bool hasFile(const std::filesystem::path& fileName);

    // Replaces the file writer (engine::WriteFileAtomically); an empty one restores it.
    // Tests use it to fail a write half-way.
    static void SetFileWriter(FileWriter writer);
};
