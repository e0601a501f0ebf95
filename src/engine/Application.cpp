/*
 * Answers where private data is stored and which language the system uses, and forwards the quit
 * request to the engine. Both answers are worked out again on each call, so a new override or
 * environment value counts from the next call on.
 */
#include "Application.h"

#include <cstdlib>
#include <optional>

#include "Engine.h"
#include "Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& OverridePath() {
    static std::optional<fs::path> p;
    return p;
}

// A variable that is set but empty counts as unset. With neither variable usable, the data goes
// under the current directory.
fs::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "cubesiege";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "cubesiege";
    return fs::current_path() / "cubesiege-data";
}
}  // namespace

const fs::path& Application::persistentDataPath() {
    // Every call rewrites this one object, so a reference returned earlier changes with it; copy
    // the path to keep an old value.
    static fs::path resolved;
    resolved = OverridePath() ? *OverridePath() : DefaultDataPath();
    // Made again if it went away while the game runs.
    std::error_code ec;
    if (!fs::is_directory(resolved, ec)) {
        // Failure is reported through ec instead of an exception, and the path is returned even
        // when the directory could not be made.
        fs::create_directories(resolved, ec);
        if (ec)
            Log::Error("cannot create the data directory " + resolved.string() + ": " +
                       ec.message());
    }
    return resolved;
}

void Application::SetPersistentDataPath(fs::path dir) {
    OverridePath() = std::move(dir);
}

SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    if (locale.empty()) return SystemLanguage::Unknown;
    std::string lower;
    for (char c : locale)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // "zh_TW.UTF-8" becomes "zh_tw.utf-8" and matches "tw", giving Traditional; "zh_CN" matches
    // none of the three and gives Simplified.
    if (lower.rfind("zh", 0) == 0) {
        if (lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
            lower.find("hant") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // "c" must match whole or be followed by a dot, so "C.UTF-8" is English but "ca_ES" is
    // Unknown.
    if (lower.rfind("en", 0) == 0 || lower == "c" || lower.rfind("c.", 0) == 0 || lower == "posix")
        return SystemLanguage::English;
    return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
    // The first non-empty variable decides, even when its language is not recognised: LANGUAGE=fr
    // with LANG=en_US gives Unknown.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string value(v);
        // LANGUAGE may hold a priority list "zh_CN:en".
        if (auto colon = value.find(':'); colon != std::string::npos)
            value = value.substr(0, colon);
        return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

void Application::Quit() {
    Engine::Get().RequestQuit();
}

}  // namespace engine
