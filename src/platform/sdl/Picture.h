#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdl {

// Pixels with straight (not premultiplied) alpha, 8 bits per channel in the byte
// order R, G, B, A, rows from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// A sprite's source picture, an SVG document (parsed once, rasterised at any size
// with librsvg) or a PNG file (scaled with cairo).
class Picture {
public:
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // None, with the reason in `error`, when the file cannot be read or parsed.
    static std::unique_ptr<Picture> Load(const std::filesystem::path& file, std::string& error);
    // Parses an SVG document held in memory.
    static std::unique_ptr<Picture> FromSvg(const std::string& document, std::string& error);

    // The picture's own size in pixels.
    double width() const { return width_; }
    double height() const { return height_; }

    // Draws the whole picture stretched to width x height pixels.
    bool Render(int width, int height, Bitmap& out) const;

private:
    Picture() = default;
    struct Handles;
    std::unique_ptr<Handles> handles_;
    double width_ = 0, height_ = 0;
};

// Turns cairo's premultiplied ARGB32 rows (native byte order) into straight RGBA,
// giving fully transparent pixels the colour of their visible neighbours so that
// filtering never pulls dark fringes in around the shapes.
void ToStraightRgba(const std::uint8_t* argb, int width, int height, int stride, Bitmap& out);

}  // namespace platform::sdl
