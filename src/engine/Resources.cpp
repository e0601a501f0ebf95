/*
 * Finds asset files by relative path and builds objects from registered templates. A file lookup
 * checks the text of the path, joins it to each search root with the overlay first, and accepts a
 * file only if its resolved location lies under that root. LoadJson builds on LoadText and
 * LoadText on Locate, so they share those checks. Templates involve no file: Instantiate runs the
 * registered builder on a fresh object. The roots and the template table live in one static
 * ResourceState.
 */
#include "Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "Engine.h"
#include "GameObject.h"
#include "JsonText.h"
#include "Log.h"
#include "Transform.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct ResourceState {
    fs::path root = "assets";
    fs::path overlay;
    std::uint64_t version = 1;
    // The transparent comparison lets find take a string_view without building a string. Key order
    // is also what makes TemplatePaths sorted.
    std::map<std::string, Template, std::less<>> templates;
};

ResourceState& State() {
    // Created on first use, so a template can be registered from another file's static
    // initialiser.
    static ResourceState s;
    return s;
}

// Resource paths come from game data: keep them inside the resource tree.
bool IsSafeRelative(std::string_view path) {
    // Joining an absolute path to a root with / would drop the root altogether.
    if (path.empty() || path.front() == '/') return false;
    fs::path p(path);
    // Compares whole path parts, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

// True when `file`, with every link followed, is still inside `root`: a link in the
// resource tree may point within it, never out of it.
bool WithinRoot(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    // canonical fails on a path that does not exist, and any failure counts as outside.
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return false;
    const fs::path realFile = fs::canonical(file, ec);
    if (ec) return false;
    auto r = realRoot.begin();
    auto f = realFile.begin();
    // Walks part by part, because a plain text prefix test would take "assets2/x" to be inside
    // "assets". The root itself counts as inside.
    for (; r != realRoot.end(); ++r, ++f) {
        if (f == realFile.end() || *r != *f) return false;
    }
    return true;
}

void RefuseOutsideLink(const fs::path& file) {
    Log::Error("resource " + file.string() + " links outside its resource root; refused");
}
}  // namespace

void Resources::SetRoot(fs::path root) {
    // Compared before the move below replaces the old value. Setting the same root again leaves
    // the version alone, so caches stay valid.
    if (root != State().root) ++State().version;
    State().root = std::move(root);
}

std::uint64_t Resources::rootsVersion() {
    return State().version;
}
const fs::path& Resources::Root() {
    return State().root;
}

void Resources::SetOverlay(fs::path overlay) {
    if (overlay != State().overlay) ++State().version;
    State().overlay = std::move(overlay);
}

std::vector<fs::path> Resources::SearchRoots() {
    std::vector<fs::path> roots;
    if (!State().overlay.empty()) roots.push_back(State().overlay);
    roots.push_back(State().root);
    return roots;
}

std::optional<fs::path> Resources::LocateWith(std::string_view path,
                                              std::initializer_list<const char*> extensions) {
    if (!IsSafeRelative(path)) return std::nullopt;
    std::error_code ec;
    // All extensions are tried in one root before the next root, so "a.txt" in the overlay wins
    // over "a.json" in the main root.
    for (const fs::path& root : SearchRoots()) {
        fs::path base = root / fs::path(path);
        for (const char* ext : extensions) {
            fs::path candidate = base;
            // Appends the text as it is, so "a.b" becomes "a.b.json"; nothing after an existing
            // dot is replaced.
            candidate += ext;
            if (!fs::is_regular_file(candidate, ec)) continue;
            if (WithinRoot(root, candidate)) return candidate;
            // A refused link does not end the search: the remaining extensions and roots still get
            // their turn.
            RefuseOutsideLink(candidate);
        }
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
    return LocateWith(path, {"", ".json", ".txt"});
}

bool Resources::FolderExists(std::string_view folder) {
    if (!IsSafeRelative(folder)) return false;
    std::error_code ec;
    for (const fs::path& root : SearchRoots()) {
        const fs::path dir = root / fs::path(folder);
        if (fs::is_directory(dir, ec) && WithinRoot(root, dir)) return true;
    }
    return false;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // Locate makes the same check but returns none for both cases; testing here gives a refused
    // path its own message.
    if (!IsSafeRelative(path)) {
        Log::Error("resource path \"" + std::string(path) +
                   "\" is not inside the resource root; refused");
        return std::nullopt;
    }
    auto file = Locate(path);
    if (!file) {
        Log::Error("resource not found: \"" + std::string(path) + "\" under " +
                   State().root.string());
        return std::nullopt;
    }
    // Binary mode keeps the bytes and line endings as they are on disk.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("cannot read " + file->string());
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    std::string problem;
    auto parsed = ParseJsonText(*text, &problem);
    if (!parsed) {
        // LoadText hands back only the text, so the file is located again to name it in the
        // message.
        Log::Error("invalid JSON in " + Locate(path)->string() + ": " + problem);
        return std::nullopt;
    }
    return parsed;
}

std::vector<AssetEntry> Resources::LoadAll(std::string_view folder) {
    std::vector<AssetEntry> out;
    if (!IsSafeRelative(folder)) {
        Log::Error("resource folder \"" + std::string(folder) +
                   "\" is not inside the resource root; refused");
        return out;
    }
    if (!FolderExists(folder)) {
        Log::Error("resource folder not found: \"" + std::string(folder) + "\"");
        return out;
    }
    std::string rel = std::string(folder);
    // Gives entries a full resource path: folder "Data" and file "Level3.json" become
    // "Data/Level3", which can be passed back to LoadText.
    if (!rel.empty() && rel.back() != '/') rel += '/';
    std::error_code ec;
    // Every root adds its files; a name in the overlay hides the same name below it
    // when the file is looked up (Locate searches the overlay first).
    for (const fs::path& root : SearchRoots()) {
        fs::path dir = root / fs::path(folder);
        if (!fs::is_directory(dir, ec) || !WithinRoot(root, dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file()) continue;
            if (!WithinRoot(root, entry.path())) {
                RefuseOutsideLink(entry.path());
                continue;
            }
            // stem drops only the last extension, so "a.b.json" is listed as "a.b".
            std::string name = entry.path().stem().string();
            out.push_back({name, rel + name});
        }
    }
    // Directory iteration has no specified order, so sorting keeps results from depending on the
    // file system.
    std::sort(out.begin(), out.end(),
              [](const AssetEntry& a, const AssetEntry& b) { return a.name < b.name; });
    return out;
}

void Resources::RegisterTemplate(std::string path, std::function<void(GameObject& root)> build) {
    // The template takes its own copy of the path because the string is then moved into the map
    // key. Registering a path again replaces its builder.
    Template t{path, std::move(build)};
    State().templates[std::move(path)] = std::move(t);
}

bool Resources::HasTemplate(std::string_view path) {
    return State().templates.find(path) != State().templates.end();
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    paths.reserve(State().templates.size());
    for (const auto& [path, tpl] : State().templates)
        paths.push_back(path);
    return paths;
}

const Template* Resources::LoadTemplate(std::string_view path) {
    auto it = State().templates.find(path);
    // The pointer refers into the map, whose nodes stay put when others are added; it is valid
    // until ClearTemplates.
    return it == State().templates.end() ? nullptr : &it->second;
}

void Resources::ClearTemplates() {
    State().templates.clear();
}

GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
    Engine& e = Engine::Get();
    // Creation, building and parenting all happen inside the batch, which closes only once the
    // object is complete and in its place.
    e.BeginBatch();
    // "UI/Panel" gives "Panel". Without a slash find_last_of returns npos, and npos + 1 wraps to
    // 0, so the whole path is the name.
    std::string name = tpl.path.substr(tpl.path.find_last_of('/') + 1);
    GameObject* go = GameObject::Create(name);
    // The builder runs before SetParent, so it works on an object that has not yet been placed
    // under the requested parent. An empty builder leaves a bare object.
    if (tpl.build) tpl.build(*go);
    if (parent) go->transform()->SetParent(parent, worldPositionStays);
    e.AddBatchRoot(go);
    e.EndBatch();
    return go;
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent, bool worldPositionStays) {
    const Template* tpl = Resources::LoadTemplate(templatePath);
    if (!tpl) {
        Log::Error("template not found: \"" + std::string(templatePath) + "\"");
        return nullptr;
    }
    return Instantiate(*tpl, parent, worldPositionStays);
}

}  // namespace engine
