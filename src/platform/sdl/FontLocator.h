#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::sdl {

struct FontFile {
    std::string path;
    int index = 0;  // face within a collection (.ttc)
    std::string family;
};

// The Debian package that brings the game's default font.
inline constexpr const char* kFontPackage = "fonts-wqy-microhei";

// The game's texts mix Chinese and Latin letters, so the default font must cover
// both: "WenQuanYi Micro Hei", else "Noto Sans CJK SC", else any installed font
// that covers Simplified Chinese. None when the machine has no such font.
std::optional<FontFile> FindDefaultFont();

// The first of `families` that is installed as itself (fontconfig's nearest
// substitute does not count). None when none is.
std::optional<FontFile> FindFontFamily(const std::vector<std::string>& families);

// The message shown when FindDefaultFont finds nothing.
std::string MissingFontMessage();

}  // namespace platform::sdl
