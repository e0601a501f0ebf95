#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// Sprite pictures rasterised at the pixel sizes they are drawn at, kept as SDL
// textures. Sizes above 64 pixels are rounded up to steps of about 3 % so that a
// tween that scales a sprite reuses a few textures instead of making one per
// frame; the small overshoot is filtered down when drawn.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    // The picture of the sprite at `path` (a resource path such as
    // "Textures/Board/RedCubeSprite") at about width x height pixels. None when the
    // picture cannot be found or read; that is logged once per path.
    Entry Get(const std::string& path, int width, int height);
    // A picture the platform makes itself, cached under `key` at width x height
    // (exactly, no rounding); `make` fills it when it is not cached yet.
    Entry Generated(const std::string& key, int width, int height,
                    const std::function<void(int width, int height, Bitmap&)>& make);
    // The same for a picture registered by hand (built-in pictures, tests).
    void RegisterSvg(const std::string& path, const std::string& document);
    // True when the picture exists (loading it if needed); `quiet` logs nothing
    // when it does not (the caller has its own fallback and says so).
    bool Has(const std::string& path, bool quiet = false);

    // New rasterisations allowed per frame (0: no limit). Past the limit a sprite
    // is drawn from its nearest cached size and rasterised on a later frame.
    void SetFrameBudget(int rasterisations) { budget_ = rasterisations; }
    // Starts a frame: resets the budget and drops textures not used for a while
    // once the cache holds more than its memory limit.
    void BeginFrame();

    std::size_t textureBytes() const { return bytes_; }
    int rasterisedThisFrame() const { return rasterisedThisFrame_; }
    int rasterisedTotal() const { return rasterisedTotal_; }

    static int QuantizeSize(int pixels);

private:
    struct Sized {
        Entry entry;
        long lastUsed = 0;
    };
    struct Source {
        std::unique_ptr<Picture> picture;
        bool failed = false;
        std::vector<Sized> sizes;
    };
    Source& Find(const std::string& path, bool quiet = false);
    void Evict();

    SDL_Renderer* renderer_;
    std::map<std::string, Source, std::less<>> sources_;
    std::map<std::string, Sized, std::less<>> generated_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
    int budget_ = 0;
    int rasterisedThisFrame_ = 0;
    int rasterisedTotal_ = 0;
    Bitmap scratch_;
};

}  // namespace platform::sdl
