#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Transform;

// A template ("prefab"): a builder that fills a freshly created object.
struct Template {
    std::string path;
    std::function<void(GameObject& root)> build;
};

// A data asset found by LoadAll: its name (file name without extension) and path.
struct AssetEntry {
    std::string name;
    std::string path;  // resource path without extension, e.g. "Data/LevelData/Level3"
};

// Access to the resource tree under assets/. Paths are written without extension,
// the way the game names them ("Data/ExcelData/GameExcelInfo"). A missing path
// logs an error and returns none.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // A folder searched before the root (a test or a tool bringing its own assets);
    // an empty path removes it.
    static void SetOverlay(std::filesystem::path overlay);
    // The overlay (when set) followed by the root.
    static std::vector<std::filesystem::path> SearchRoots();
    // Changes whenever the root or the overlay changes, so caches of files can tell.
    static std::uint64_t rootsVersion();

    // File on disk for a resource path: tries the path as given, then with
    // ".json" and ".txt", in every search root. None when nothing exists.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    // The same with the given extensions, tried in order ("" is the path as given).
    static std::optional<std::filesystem::path> LocateWith(
        std::string_view path, std::initializer_list<const char*> extensions);
    static bool FolderExists(std::string_view folder);

    static std::optional<std::string> LoadText(std::string_view path);
    // Parses a JSON data asset; a parse failure logs the file and the parser's message.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // The data assets directly inside `folder`, sorted by name.
    static std::vector<AssetEntry> LoadAll(std::string_view folder);

    static void RegisterTemplate(std::string path, std::function<void(GameObject& root)> build);
    static bool HasTemplate(std::string_view path);
    // The paths of every registered template, sorted.
    static std::vector<std::string> TemplatePaths();
    static const Template* LoadTemplate(std::string_view path);
    static void ClearTemplates();
};

// Creates an object from a template, named after the template's last path segment.
GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// Looks the template up by path; none (and a log line) when it is not registered.
GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr,
                        bool worldPositionStays = false);

}  // namespace engine
