/*
 * Sends each log line to up to three places: stderr, an open log file and a bounded list in
 * memory. Info, Warning and Error all go through Write, which applies the echo level to stderr
 * alone. OpenFile replays the kept lines into the new file, so what was logged before it opened is
 * not lost while still in memory. All of them share the one LogState.
 */
#include "Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

namespace {
struct LogState {
    std::deque<LogEntry> entries;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Warning;
    std::FILE* file = nullptr;
    std::size_t fileBytes = 0;
    std::size_t fileLimit = 0;
    bool fileFull = false;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

// Buffered: info lines reach the file in blocks; a warning or an error is flushed at
// once with everything before it, so a crash loses at most the last info lines.
void WriteToFile(LogState& s, LogLevel level, std::string_view text) {
    if (!s.file || s.fileFull) return;
    const std::string_view prefix = Prefix(level);
    const std::size_t size = prefix.size() + text.size() + 1;
    // With a limit of 100 and 95 bytes written, the info line "ab" needs 7 + 2 + 1 = 10 and does
    // not fit. The notice goes in instead, even past the limit, and fileFull then shuts out
    // shorter lines too, so the file has no gaps before its end.
    if (s.fileBytes + size > s.fileLimit) {
        const std::string notice = "[warning] the log file reached its limit of " +
                                   std::to_string(s.fileLimit) +
                                   " bytes; later lines are left out\n";
        std::fwrite(notice.data(), 1, notice.size(), s.file);
        std::fflush(s.file);
        s.fileBytes += notice.size();
        s.fileFull = true;
        return;
    }
    std::fwrite(prefix.data(), 1, prefix.size(), s.file);
    std::fwrite(text.data(), 1, text.size(), s.file);
    std::fputc('\n', s.file);
    // Relies on LogLevel being declared in rising order of severity, as does the echo test in
    // Write.
    if (level >= LogLevel::Warning) std::fflush(s.file);
    s.fileBytes += size;
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.echo && level >= s.echoLevel) {
        // The length is passed along because a string_view need not end in a zero byte.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    WriteToFile(s, level, text);
    s.entries.push_back({level, std::string(text)});
    if (s.entries.size() > kKeptLines) s.entries.pop_front();
}

bool Log::OpenFile(const std::filesystem::path& path, std::size_t maxBytes) {
    CloseFile();
    LogState& s = State();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::path old = path;
        old += ".old";
        // The error code overload keeps a failed rename from throwing; opening the file goes ahead
        // either way.
        std::filesystem::rename(path, old, ec);
    }
    s.file = std::fopen(path.c_str(), "w");
    if (!s.file) {
        // No file is open at this point, so the warning reaches stderr and the kept lines only.
        Write(LogLevel::Warning,
              "cannot write the log file " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // Must come before the first write, as setvbuf is only allowed on a fresh stream.
    std::setvbuf(s.file, nullptr, _IOFBF, 64 * 1024);
    s.fileBytes = 0;
    s.fileLimit = maxBytes;
    s.fileFull = false;
    // Calls WriteToFile rather than Write, which would add to the list being walked and echo the
    // lines again.
    for (const LogEntry& e : s.entries)
        WriteToFile(s, e.level, e.text);
    return true;
}

// Closing flushes the buffered info lines, and the null pointer makes later writes skip the file.
// Calling it with no file open does nothing.
void Log::CloseFile() {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetEcho(bool echo) {
    State().echo = echo;
}
void Log::SetEchoLevel(LogLevel minimum) {
    State().echoLevel = minimum;
}
const std::deque<LogEntry>& Log::Entries() {
    return State().entries;
}
// Empties the memory list alone, which Count and Contains search; the file keeps its lines.
void Log::Clear() {
    State().entries.clear();
}

std::size_t Log::Count(LogLevel level) {
    std::size_t n = 0;
    for (const auto& e : State().entries)
        n += e.level == level ? 1 : 0;
    return n;
}

bool Log::Contains(std::string_view fragment) {
    for (const auto& e : State().entries) {
        if (e.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
