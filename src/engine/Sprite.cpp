/*
 * Reads sprite metadata from picture files and caches it by path. Sprites::Get looks at
 * hand-registered sprites first, then at the file cache, and on a miss calls LoadEntry, which
 * tries the SVG parser and then the PNG header. A generation counter rises when sprites are
 * registered or cached files are dropped. SpriteLookup compares it to decide whether its stored
 * pointer may still be used.
 */
#include "Sprite.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "Log.h"
#include "Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// An entry with found false records a failed load, so the file search and its error are not
// repeated until the cache is dropped.
struct SpriteEntry {
    bool found = false;
    SpriteInfo info;
};

// Get hands out pointers into these maps. Map nodes stay put when others are inserted, so a
// pointer holds until its map is cleared, and each clear comes with a new generation.
struct SpriteState {
    std::map<std::string, SpriteInfo, std::less<>> registered;
    std::map<std::string, SpriteEntry, std::less<>> loaded;
    std::uint64_t rootsVersion = 0;
    int generation = 0;
};

SpriteState& State() {
    static SpriteState s;
    return s;
}

// Numbers separated by spaces or commas, as SVG writes them.
int ParseNumbers(std::string_view text, float* out, int max) {
    // Returns how many numbers were read and stops at the first thing that is not one, so callers
    // compare the count with what they need. "512px" gives 512; in "50% 20" the percent sign ends
    // the parse after one number.
    int n = 0;
    std::size_t i = 0;
    while (i < text.size() && n < max) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t' ||
                                   text[i] == '\n' || text[i] == '\r'))
            ++i;
        if (i >= text.size()) break;
        float v = 0;
        auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
        if (ec != std::errc()) break;
        out[n++] = v;
        i = static_cast<std::size_t>(ptr - text.data());
        // Skip a unit suffix such as "px".
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
            ++i;
    }
    return n;
}

// Returns the quoted value as a view into the tag, or an empty view when there is none. A match
// needs whitespace before it and an equals sign after it, so a search for "width" passes over
// "stroke-width".
std::string_view Attribute(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        bool startOk = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                                   tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
        std::size_t p = pos + name.size();
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ')
                ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char q = tag[p];
                // Searches for the same quote character that opened the value, so the other kind
                // may appear inside it.
                std::size_t end = tag.find(q, p + 1);
                if (end == std::string_view::npos) return {};
                return tag.substr(p + 1, end - p - 1);
            }
        }
        pos = p;
    }
    return {};
}

bool ReadPngSize(const std::string& bytes, SpriteInfo& out) {
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes is the least that covers the height field, which is read from offsets 20 to 23.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSig, 8) != 0) return false;
    // PNG stores integers with the highest byte first, so the value is assembled by hand whatever
    // the machine's byte order: bytes 0, 0, 2, 0 give 512.
    auto be32 = [&](std::size_t at) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
               (std::uint32_t(b[2]) << 8) | std::uint32_t(b[3]);
    };
    out.size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return out.size.x > 0 && out.size.y > 0;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Files are cached per resource root; a new root drops them.
void CheckRoot(SpriteState& s) {
    if (s.rootsVersion != Resources::rootsVersion()) {
        s.loaded.clear();
        s.rootsVersion = Resources::rootsVersion();
        ++s.generation;
    }
}

SpriteEntry LoadEntry(std::string_view path) {
    SpriteEntry entry;
    // Resource paths come from game data: LocateWith keeps them inside the tree.
    for (const char* ext : {".svg", ".png", ""}) {
        // Extensions are tried in order, so an .svg wins over a .png for the same path.
        auto located = Resources::LocateWith(path, {ext});
        if (!located) continue;
        const fs::path& candidate = *located;
        auto bytes = ReadFile(candidate);
        if (!bytes) continue;
        // ParseSvg leaves the info untouched when it fails, so the PNG reader starts from the
        // defaults and fills in just the size.
        if (Sprites::ParseSvg(*bytes, entry.info) || ReadPngSize(*bytes, entry.info)) {
            entry.found = true;
            return entry;
        }
        // An unreadable format ends the search here; later extensions are not tried.
        Log::Error("sprite file is neither SVG nor PNG: " + candidate.string());
        return entry;
    }
    return entry;
}
}  // namespace

// Needs a positive size to succeed. The other attributes are optional, and each keeps its default
// when missing or when it holds too few numbers.
bool Sprites::ParseSvg(std::string_view doc, SpriteInfo& out) {
    std::size_t start = doc.find("<svg");
    if (start == std::string_view::npos) return false;
    std::size_t end = doc.find('>', start);
    if (end == std::string_view::npos) return false;
    std::string_view tag = doc.substr(start, end - start);
    SpriteInfo info;
    float v[4];
    float w = 0, h = 0;
    // A percentage is relative to a container, so it counts as no width and leaves the size to the
    // viewBox.
    if (ParseNumbers(Attribute(tag, "width"), v, 1) == 1 &&
        Attribute(tag, "width").find('%') == std::string_view::npos)
        w = v[0];
    if (ParseNumbers(Attribute(tag, "height"), v, 1) == 1 &&
        Attribute(tag, "height").find('%') == std::string_view::npos)
        h = v[0];
    // If either side is missing, both come from the viewBox, which keeps its proportions: width
    // 200 without a height and a viewBox of "0 0 50 80" give 50 by 80.
    if ((w <= 0 || h <= 0) && ParseNumbers(Attribute(tag, "viewBox"), v, 4) == 4) {
        w = v[2];
        h = v[3];
    }
    if (w <= 0 || h <= 0) return false;
    info.size = {w, h};
    if (ParseNumbers(Attribute(tag, "data-ppu"), v, 1) == 1 && v[0] > 0) info.pixelsPerUnit = v[0];
    if (ParseNumbers(Attribute(tag, "data-pivot"), v, 2) == 2) info.pivot = {v[0], v[1]};
    if (ParseNumbers(Attribute(tag, "data-slice"), v, 4) == 4) {
        for (int i = 0; i < 4; ++i)
            info.border[i] = std::max(0.0f, v[i]);
    }
    // Written last, so a failed parse does not disturb the caller's value.
    out = info;
    return true;
}

const SpriteInfo* Sprites::Get(std::string_view path) {
    auto& s = State();
    if (auto it = s.registered.find(path); it != s.registered.end()) return &it->second;
    // Must run before the cache is searched, or an entry from the previous resource root could be
    // returned.
    CheckRoot(s);
    auto it = s.loaded.find(path);
    if (it == s.loaded.end()) {
        // Stored whether or not the load succeeded; a failure is logged once, here.
        it = s.loaded.emplace(std::string(path), LoadEntry(path)).first;
        if (!it->second.found) {
            std::string roots;
            for (const auto& r : Resources::SearchRoots())
                roots += (roots.empty() ? "" : ", ") + r.string();
            Log::Error("sprite not found: \"" + std::string(path) + "\" under " + roots);
        }
    }
    return it->second.found ? &it->second.info : nullptr;
}

void Sprites::Register(std::string path, SpriteInfo info) {
    auto& s = State();
    s.registered[std::move(path)] = info;
    // Makes lookups that cached a file's entry, or a null for this path, fetch again and find the
    // registered sprite.
    ++s.generation;
}

void Sprites::Clear() {
    auto& s = State();
    s.registered.clear();
    s.loaded.clear();
    ++s.generation;
}

int Sprites::generation() {
    auto& s = State();
    // Checking here lets a SpriteLookup notice a changed root by asking for the generation alone,
    // before it uses its old pointer.
    CheckRoot(s);
    return s.generation;
}

const SpriteInfo* detail::SpriteLookup::Get(const std::string& path) const {
    if (path.empty()) return nullptr;
    // The stored generation starts at -1 and the counter at 0, so the first call with a path
    // fetches. A null result is cached as well.
    if (generation_ != Sprites::generation() || path_ != path) {
        info_ = Sprites::Get(path);
        path_ = path;
        // Read after Get: a lookup may itself bump the generation (new root).
        generation_ = Sprites::generation();
    }
    return info_;
}

}  // namespace engine
