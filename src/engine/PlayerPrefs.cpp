/*
 * Keeps the preferences as one JSON object in memory and mirrors it to a file. Reads and writes go
 * through Data(), which loads the file on first use, after Reload, or when the data directory has
 * changed. Each setter and delete updates the object and then rewrites the whole file.
 */
#include "PlayerPrefs.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Application.h"
#include "AtomicFile.h"
#include "Log.h"

namespace engine {

namespace {
// An empty optional means not loaded yet, which differs from a loaded object without keys.
std::optional<nlohmann::json>& Cache() {
    static std::optional<nlohmann::json> cache;
    return cache;
}

std::filesystem::path PrefsFile() {
    return Application::persistentDataPath() / "prefs.json";
}

nlohmann::json& Data() {
    // The data directory can be changed (--data-dir, tests): follow it.
    static std::filesystem::path cachedFile;
    auto& cache = Cache();
    if (cache && cachedFile == PrefsFile()) return *cache;
    cachedFile = PrefsFile();
    // Starting from an empty object makes a missing file behave like one with no preferences.
    cache = nlohmann::json::object();
    std::ifstream in(PrefsFile());
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        // The `false` turns parse exceptions off; bad text gives a discarded value, which fails
        // the is_object test just as a top-level array does.
        auto parsed = nlohmann::json::parse(ss.str(), nullptr, false);
        if (parsed.is_object()) {
            cache = std::move(parsed);
        } else {
            Log::Error("preferences file " + PrefsFile().string() +
                       " is damaged; starting with defaults");
        }
    }
    return *cache;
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
    // A value of another type counts as absent: a stored 2.5 returns the default here, whereas
    // GetFloat accepts a stored integer 3 as 3.0.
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
    WriteFileAtomically(PrefsFile(), Data().dump(2));
}

void PlayerPrefs::Reload() {
    // Drops only the memory copy; the file stays untouched.
    Cache().reset();
}

}  // namespace engine
