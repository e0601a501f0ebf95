/*
 * Moves a save record between memory and disk, leaving the text form to ArchiveJson and the
 * replacing of the file to a writer function. The writer is shared by all BinarySaver objects, so
 * setting it affects every later save.
 */
#include "game/BinarySaver.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "game/ArchiveJson.h"

namespace {
// A function-local static is built on first use, so it is ready even if another static object asks
// for it during start-up.
BinarySaver::FileWriter& Writer() {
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
    bool written =
        Writer() ? Writer()(archiveFile, text) : engine::WriteFileAtomically(archiveFile, text);
    if (!written) engine::Log::Error("the save file " + archiveFile.string() + " was not written");
    return written;
}

std::unique_ptr<Archive> BinarySaver::DeserializeObject(const std::filesystem::path& archiveFile,
                                                        std::string* problem) const {
    std::ifstream in(archiveFile, std::ios::binary);
    if (!in) {
        if (problem) *problem = "the file cannot be opened";
        return nullptr;
    }
    std::ostringstream bytes;
    // The stream is opened in binary mode, so the bytes reach the parser unchanged; an empty file
    // arrives there as empty text.
    bytes << in.rdbuf();
    if (in.bad()) {
        if (problem) *problem = "the file cannot be read";
        return nullptr;
    }
    return ArchiveJson::FromText(bytes.str(), problem);
}

bool BinarySaver::hasFile(const std::filesystem::path& fileName) {
    // The error_code overload reports a failed lookup as false instead of throwing, so callers
    // treat it like a missing file.
    std::error_code ec;
    return std::filesystem::exists(fileName, ec);
}
