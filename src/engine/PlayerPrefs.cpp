/*
 * Keeps the preferences as one JSON object in memory, loaded from prefs.json on first use, and
 * writes the whole object back on every change. Access goes through Data, which loads again when
 * the file path changes or Reload has dropped the cache. Getters fall back to the default when a
 * key is absent or holds another type. A file that could be neither loaded nor moved aside blocks
 * writing, so changes then live in memory only.
 */
#include "PlayerPrefs.h"

#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Application.h"
#include "AtomicFile.h"
#include "JsonText.h"
#include "Log.h"

namespace engine {

namespace {
struct PrefsState {
    std::optional<nlohmann::json> cache;
    std::filesystem::path cachedFile;
    // Set when an unreadable file could not be moved aside: it is never written over.
    bool keepOffFile = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::filesystem::path PrefsFile() {
    return Application::persistentDataPath() / "prefs.json";
}

// Moves an unreadable preferences file aside so the next write does not lose it.
void KeepAside(const std::filesystem::path& file, const char* suffix) {
    std::string problem;
    std::filesystem::path kept =
        KeepFileAside(file, file.filename().string() + "." + suffix, &problem);
    if (!kept.empty()) {
        Log::Warning("the unreadable preferences file is kept as " + kept.string());
    } else {
        Log::Error("the unreadable preferences file " + file.string() +
                   " could not be kept aside (" + problem +
                   "); it is left as it is and "
                   "preferences are not saved");
        State().keepOffFile = true;
    }
}

nlohmann::json& Data() {
    // The data directory can be changed (--data-dir, tests): follow it.
    PrefsState& s = State();
    const std::filesystem::path file = PrefsFile();
    if (s.cache && s.cachedFile == file) return *s.cache;
    s.cachedFile = file;
    // Set before anything can fail, so the early returns below hand out a usable empty object.
    // keepOffFile is cleared as well, since it belonged to the former load.
    s.cache = nlohmann::json::object();
    s.keepOffFile = false;
    RemoveLeftoverTemporary(file);
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing and goes on to the read instead of passing for a first start.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return *s.cache;
    std::string text, problem;
    if (!ReadWholeFile(file, text, &problem)) {
        Log::Error("preferences file " + file.string() + " cannot be read (" + problem +
                   "); starting with defaults");
        KeepAside(file, "unreadable");
        return *s.cache;
    }
    std::optional<nlohmann::json> parsed = ParsePreferencesText(text, &problem);
    if (parsed) {
        s.cache = std::move(*parsed);
    } else {
        Log::Error("preferences file " + file.string() + " is damaged (" + problem +
                   "); starting with defaults");
        KeepAside(file, "damaged");
    }
    return *s.cache;
}

void Store(std::string_view key, nlohmann::json value) {
    Data()[std::string(key)] = std::move(value);
    PlayerPrefs::Save();
}
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto& d = Data();
    auto it = d.find(std::string(key));
    // Values from SetFloat are stored as floating-point numbers, so GetInt returns the default for
    // them, while GetFloat also takes integers: 3 set with SetInt reads as 3.0.
    return it != d.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto& d = Data();
    auto it = d.find(std::string(key));
    return it != d.end() && it->is_number() ? it->get<float>() : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& d = Data();
    auto it = d.find(std::string(key));
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Data().contains(std::string(key));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Data().erase(std::string(key));
    Save();
}

void PlayerPrefs::DeleteAll() {
    Data() = nlohmann::json::object();
    Save();
}

void PlayerPrefs::Save() {
    // Data comes first because loading may set keepOffFile, which the next line depends on.
    nlohmann::json& data = Data();
    if (State().keepOffFile) return;
    WriteFileAtomically(PrefsFile(), data.dump(2));
}

void PlayerPrefs::Reload() {
    // The next load also clears keepOffFile and so tries the file afresh. Values that were never
    // written are lost.
    State().cache.reset();
}

std::optional<nlohmann::json> ParsePreferencesText(std::string_view text, std::string* problem) {
    std::optional<nlohmann::json> parsed = ParseJsonText(text, problem);
    // Valid JSON such as [1, 2] or 5 parses but has no keys to look up.
    if (parsed && !parsed->is_object()) {
        if (problem) *problem = "it does not hold an object of keys";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine
