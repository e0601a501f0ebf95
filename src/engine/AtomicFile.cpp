/*
 * Saves, loads and sets aside whole files so that an interrupted save leaves the old contents or
 * the new ones under the target name, not a mixture. The bytes go to a sibling temporary file, are
 * flushed, then renamed into place; renaming before the flush could expose a file whose data never
 * reached the disk. The writer and the leftover cleanup both get the temporary name from
 * TemporaryFileOf, so they agree on it.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "Log.h"

namespace engine {

namespace fs = std::filesystem;

// Appends rather than replacing the extension: save.json gives save.json.tmp. Staying in the same
// folder normally keeps both names on one file system, which rename needs.
fs::path TemporaryFileOf(const fs::path& target) {
    fs::path tmp = target;
    tmp += ".tmp";
    return tmp;
}

bool WriteFileAtomically(const fs::path& target, std::string_view contents) {
    const fs::path tmp = TemporaryFileOf(target);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("cannot write " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    // write may take fewer bytes than asked: if 4096 of 10000 go out, p advances by 4096 and 5904
    // remain. Empty contents skip the loop.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("cannot write " + tmp.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Log::Error("cannot flush " + tmp.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        Log::Error("cannot replace " + target.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool RemoveLeftoverTemporary(const fs::path& target) {
    const fs::path tmp = TemporaryFileOf(target);
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(tmp, ec))) return false;
    if (!fs::remove(tmp, ec)) return false;
    Log::Info("removed " + tmp.string() + ", left by a write that did not finish");
    return true;
}

bool ReadWholeFile(const fs::path& path, std::string& text, std::string* problem) {
    auto fail = [&](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return fail("it is a directory");
    // Refused before open, since opening a pipe for reading can block until a writer appears.
    if (fs::exists(status) && !fs::is_regular_file(status)) return fail("it is not a regular file");
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    // Cleared only once the file is open, so an earlier failure leaves the caller's text as it
    // was; a later read error can leave part of the file in it.
    text.clear();
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may overwrite errno, so it is saved first.
            const int err = errno;
            ::close(fd);
            return fail(std::strerror(err));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

fs::path KeepFileAside(const fs::path& path, const std::string& name, std::string* problem) {
    fs::path target = path.parent_path() / name;
    std::error_code ec;
    // With save and save-2 taken, the result is save-3. A link counts as taken even when it points
    // nowhere.
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)) && n < 1000; ++n)
        target = path.parent_path() / (name + "-" + std::to_string(n));
    fs::rename(path, target, ec);
    if (!ec) return target;
    // Renaming can fail where copying works (another file system).
    std::error_code copyError;
    // A copy leaves the original at path. If copying fails too, problem still reports the rename
    // error.
    if (fs::is_regular_file(path, copyError) &&
        fs::copy_file(path, target, fs::copy_options::none, copyError))
        return target;
    if (problem) *problem = ec.message();
    return {};
}

}  // namespace engine
