#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Small key-value preferences kept in "prefs.json" in the app's data directory.
// Every change is written at once (atomically), so nothing is lost on a crash. A
// file that cannot be read is logged with the reason and moved aside
// ("prefs.json.damaged", "prefs.json.unreadable") before anything replaces it.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Forgets the in-memory copy; the next access reads the file again.
    static void Reload();
};

// The preferences held by the text of a "prefs.json": an object of keys. None, with
// the reason in `problem`, for anything else.
std::optional<nlohmann::json> ParsePreferencesText(std::string_view text, std::string* problem);

}  // namespace engine
