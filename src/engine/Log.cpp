/*
 * Keeps one process-wide list of log lines and optionally echoes them to stderr. The level
 * shortcuts all go through Write, and the query functions scan the same list.
 */
#include "Log.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
    std::deque<LogEntry> entries;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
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
    // The filter relies on the enumerators being declared in rising severity. It limits the echo
    // alone; lines below the level are still stored.
    if (s.echo && level >= s.echoLevel) {
        // A string_view need not end in a null, so the length is passed explicitly.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    s.entries.push_back({level, std::string(text)});
    // One line is added per call, so dropping one from the front is enough to hold the limit.
    if (s.entries.size() > kKeptLines) s.entries.pop_front();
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
