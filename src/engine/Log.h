#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines are echoed to stderr (unless muted; warnings and errors
// only, unless the echo level says otherwise), written to the log file once one is
// open, and the most recent ones are kept in memory so tests and the headless dump
// can read them.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void SetEcho(bool echo);
    static void SetEchoLevel(LogLevel minimum);

    // Writes every line, info included, to `path` from now on, starting with the
    // lines kept so far. The file of the previous run is kept beside it as
    // "PATH.old"; once the file holds `maxBytes` it says so and takes no more lines.
    static bool OpenFile(const std::filesystem::path& path, std::size_t maxBytes = kFileBytes);
    static void CloseFile();

    static const std::deque<LogEntry>& Entries();
    static void Clear();
    static std::size_t Count(LogLevel level);
    // True when any kept line contains `fragment`.
    static bool Contains(std::string_view fragment);

    static constexpr std::size_t kKeptLines = 4096;
    static constexpr std::size_t kFileBytes = 4 << 20;
};

}  // namespace engine
