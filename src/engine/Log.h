#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines are echoed to stderr (unless muted) and the most recent
// ones are kept in memory so tests and the headless dump can read them.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void SetEcho(bool echo);
    static void SetEchoLevel(LogLevel minimum);

    static const std::deque<LogEntry>& Entries();
    static void Clear();
    static std::size_t Count(LogLevel level);
    // True when any kept line contains `fragment`.
    static bool Contains(std::string_view fragment);

    static constexpr std::size_t kKeptLines = 4096;
};

}  // namespace engine
