/*
 * Joins the record's text form from ArchiveJson to the file system, and lets the writing step be
 * swapped through one function shared by all savers.
 */
#include "game/BinarySaver.h"

#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "game/ArchiveJson.h"

namespace {
BinarySaver::FileWriter& Writer() {
    // Built on first use, so SetFileWriter also works while other static objects are still being
    // set up.
    static BinarySaver::FileWriter writer;
    return writer;
}
}  // namespace

void BinarySaver::SetFileWriter(FileWriter writer) {
    Writer() = std::move(writer);
}

bool BinarySaver::SerializeObject(const Archive& toSerialize,
                                  const std::filesystem::path& archiveFile) const {
    std::string text = ArchiveJson::ToText(toSerialize);
    // An empty std::function tests false, which selects the engine's atomic writer.
    bool written =
        Writer() ? Writer()(archiveFile, text) : engine::WriteFileAtomically(archiveFile, text);
    if (!written) engine::Log::Error("the save file " + archiveFile.string() + " was not written");
    return written;
}

std::unique_ptr<Archive> BinarySaver::DeserializeObject(const std::filesystem::path& archiveFile,
                                                        std::string* problem) const {
    std::string text, why;
    if (!engine::ReadWholeFile(archiveFile, text, &why)) {
        if (problem) *problem = "the file cannot be read: " + why;
        return nullptr;
    }
    return ArchiveJson::FromText(text, problem);
}

bool BinarySaver::hasFile(const std::filesystem::path& fileName) {
    // With the error code, a failed lookup gives false and does not throw.
    std::error_code ec;
    return std::filesystem::exists(fileName, ec);
}
