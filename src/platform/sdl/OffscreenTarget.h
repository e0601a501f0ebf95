#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FontLocator.h"
#include "SdlRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

// A picture in memory drawn by SDL's software renderer: no window and no display
// needed (screenshots, tests, benchmarks).
class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Sets the engine's Screen to the letterboxed viewport of width x height. False
    // (with the reason) when SDL cannot make the surface or the renderer.
    bool Create(int width, int height, const std::optional<FontFile>& font, std::string& error);

    SdlRenderer& renderer() { return *renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixels drawn so far, RGBA, rows from the top.
    bool ReadPixels(std::vector<std::uint8_t>& rgba) const;
    bool WritePng(const std::string& path, std::string& error) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    int width_ = 0, height_ = 0;
};

}  // namespace platform::sdl
