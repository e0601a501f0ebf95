/*
 * Drawing goes into an SDL surface in plain memory through a software renderer, which an
 * SdlRenderer wraps. Create has to succeed before renderer() is used; the pixels can then be read
 * back as RGBA, and the PNG output goes through that same read-back. The wrapper needs the SDL
 * renderer and that one needs the surface, so they are released in that order.
 */
#include "OffscreenTarget.h"

#include <SDL.h>

#include "Letterbox.h"
#include "PngWriter.h"
#include "engine/Screen.h"

namespace platform::sdl {

OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::Create(int width, int height, const std::optional<FontFile>& font,
                             std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the picture needs a positive size";
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error = std::string("SDL cannot make a surface: ") + SDL_GetError();
        return false;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        error = std::string("SDL has no software renderer: ") + SDL_GetError();
        return false;
    }
    width_ = width;
    height_ = height;
    renderer_ = std::make_unique<SdlRenderer>(sdl_, font);
    const Viewport vp = LetterboxViewport(width, height);
    renderer_->SetViewport(vp);
    engine::Screen::SetResolution(vp.w, vp.h);
    return true;
}

bool OffscreenTarget::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    if (!sdl_) return false;
    rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    // SDL_PIXELFORMAT_RGBA32 means bytes in R, G, B, A order on either endianness, so SDL converts
    // from the ARGB surface. Rows are packed: 100 pixels take 400 bytes.
    return SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4) ==
           0;
}

bool OffscreenTarget::WritePng(const std::string& path, std::string& error) const {
    std::vector<std::uint8_t> rgba;
    if (!ReadPixels(rgba)) {
        error = std::string("SDL cannot read the pixels back: ") + SDL_GetError();
        return false;
    }
    // Qualified because the member WritePng hides the free function of the same name.
    return platform::sdl::WritePng(path, width_, height_, rgba.data(), error);
}

}  // namespace platform::sdl
