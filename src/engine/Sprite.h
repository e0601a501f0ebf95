#pragma once

#include <string>
#include <string_view>

#include "Math.h"

namespace engine {

// What the engine knows of a sprite picture: its size in pixels, how many pixels
// make one world unit, its pivot and its nine-slice borders.
//
// Sprites are SVG (or PNG) files under the resource tree, named by resource path
// without extension ("Textures/Item/red" is assets/Textures/Item/red.svg). The size
// is the SVG's width/height (or its viewBox). Optional attributes on the <svg>
// element: data-ppu="100" (pixels per unit), data-pivot="0.5 0.5" and
// data-slice="left bottom right top" (nine-slice borders in pixels).
struct SpriteInfo {
    Vector2 size;  // pixels
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels

    Vector2 worldSize() const { return size / pixelsPerUnit; }
    bool hasBorder() const {
        return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    }
};

class Sprites {
public:
    // None (and one error line per path) when no such sprite exists.
    static const SpriteInfo* Get(std::string_view path);
    // Registers a sprite by hand (generated pictures, tests); wins over files.
    static void Register(std::string path, SpriteInfo info);
    static void Clear();
    // Changes whenever cached entries may have been dropped.
    static int generation();
    // Reads the metadata of an SVG document's root element; none when it is not SVG.
    static bool ParseSvg(std::string_view document, SpriteInfo& out);
};

namespace detail {
// A renderer's cached lookup of its sprite path.
struct SpriteLookup {
    const SpriteInfo* Get(const std::string& path) const;

private:
    mutable std::string path_;
    mutable const SpriteInfo* info_ = nullptr;
    mutable int generation_ = -1;
};
}  // namespace detail

}  // namespace engine
