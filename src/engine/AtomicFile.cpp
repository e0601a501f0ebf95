/*
 * Replaces a file in three steps: write a temporary, sync it, rename it. A failing step logs the
 * error, removes the temporary if it was opened, and returns false with the target untouched.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "Log.h"

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents) {
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    // O_TRUNC drops what an interrupted run left behind. Mode 0600 keeps a newly created file
    // private to its owner.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("cannot write " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from p with what is left.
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
    // Must come before the rename, or a crash could leave the target name on incomplete data.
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
    return true;
}

}  // namespace engine
