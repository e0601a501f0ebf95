/*
 * Makes textures from pictures on demand and keeps them until they are replaced or memory runs
 * high. Get loads a path once through Find, rounds the size with QuantizeSize and then returns an
 * exact match, the nearest size when the frame's budget is spent, or a new rasterisation.
 * Generated keeps a separate map with one size per key, outside both the budget and Evict.
 * BeginFrame moves the frame counter that dates the textures, and bytes_ has to follow their
 * creation and removal, since it decides when Evict runs.
 */
#include "TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace platform::sdl {

namespace {
// Past this many bytes of textures, ones unused for kIdleFrames are dropped.
constexpr std::size_t kMemoryLimit = 96u << 20;
constexpr long kIdleFrames = 120;
constexpr int kLargestSide = 4096;

SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& b) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       b.width, b.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, b.rgba.data(), b.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    for (auto& [key, g] : generated_)
        SDL_DestroyTexture(g.entry.texture);
    for (auto& [path, source] : sources_) {
        for (Sized& s : source.sizes)
            SDL_DestroyTexture(s.entry.texture);
    }
}

// Sizes up to 64 stay exact. Above that the step is 1/32 of the power of two at or below the size:
// 300 lies above 256, the step is 8 and the result 304; 1000 has step 16 and becomes 1008. Zero
// and negative sizes become 1.
int TextureCache::QuantizeSize(int px) {
    px = std::clamp(px, 1, kLargestSide);
    if (px <= 64) return px;
    int pow2 = 64;
    while (pow2 * 2 <= px)
        pow2 *= 2;
    const int step = pow2 / 32;
    return std::min(kLargestSide, (px + step - 1) / step * step);
}

void TextureCache::RegisterSvg(const std::string& path, const std::string& document) {
    // Replaces whatever the path held, a failed lookup included. Entries handed out earlier for it
    // point to destroyed textures afterwards.
    Source& s = sources_[path];
    for (Sized& sized : s.sizes) {
        bytes_ -= static_cast<std::size_t>(sized.entry.width) * sized.entry.height * 4;
        SDL_DestroyTexture(sized.entry.texture);
    }
    s.sizes.clear();
    std::string error;
    s.picture = Picture::FromSvg(document, error);
    s.failed = !s.picture;
    if (s.failed) engine::Log::Error("built-in picture \"" + path + "\" does not parse: " + error);
}

TextureCache::Source& TextureCache::Find(const std::string& path, bool quiet) {
    auto it = sources_.find(path);
    if (it != sources_.end()) return it->second;
    // The entry is stored before loading is tried, so a failure is remembered and the disk is not
    // searched again for each draw.
    Source& s = sources_[path];
    auto file = engine::Resources::LocateWith(path, {".svg", ".png", ""});
    std::string error = "no such file under the resource tree";
    if (file) s.picture = Picture::Load(*file, error);
    if (!s.picture) {
        s.failed = true;
        if (!quiet)
            engine::Log::Error("cannot draw sprite \"" + path + "\" (" + error +
                               "); drawing a placeholder");
    }
    return s;
}

bool TextureCache::Has(const std::string& path, bool quiet) {
    return !Find(path, quiet).failed;
}

TextureCache::Entry TextureCache::Get(const std::string& path, int width, int height) {
    Source& s = Find(path);
    if (s.failed) return {};
    const int w = QuantizeSize(width), h = QuantizeSize(height);
    Sized* nearest = nullptr;
    long best = 0;
    for (Sized& sized : s.sizes) {
        if (sized.entry.width == w && sized.entry.height == h) {
            sized.lastUsed = frame_;
            return sized.entry;
        }
        // For 100 x 100, a cached 64 x 64 is 72 away and 128 x 128 only 56, so the larger one
        // stands in.
        const long d = std::labs(sized.entry.width - w) + std::labs(sized.entry.height - h);
        if (!nearest || d < best) {
            nearest = &sized;
            best = d;
        }
    }
    if (nearest && budget_ > 0 && rasterisedThisFrame_ >= budget_) {
        nearest->lastUsed = frame_;
        return nearest->entry;
    }
    if (!s.picture->Render(w, h, scratch_)) return nearest ? nearest->entry : Entry{};
    SDL_Texture* texture = Upload(renderer_, scratch_);
    if (!texture) return nearest ? nearest->entry : Entry{};
    ++rasterisedThisFrame_;
    ++rasterisedTotal_;
    bytes_ += static_cast<std::size_t>(w) * h * 4;
    // This may move the vector's elements, so nearest must not be used after it.
    s.sizes.push_back({{texture, w, h}, frame_});
    return s.sizes.back().entry;
}

TextureCache::Entry TextureCache::Generated(
    const std::string& key, int width, int height,
    const std::function<void(int width, int height, Bitmap&)>& make) {
    width = std::clamp(width, 1, kLargestSide);
    height = std::clamp(height, 1, kLargestSide);
    auto it = generated_.find(key);
    if (it != generated_.end()) {
        if (it->second.entry.width == width && it->second.entry.height == height) {
            it->second.lastUsed = frame_;
            return it->second.entry;
        }
        // A new size replaces the old texture, so an entry returned earlier for this key is no
        // longer valid.
        bytes_ -= static_cast<std::size_t>(it->second.entry.width) * it->second.entry.height * 4;
        SDL_DestroyTexture(it->second.entry.texture);
        generated_.erase(it);
    }
    // The callback must set the bitmap's size and pixels itself, because Upload reads both from
    // scratch_. Get uses the same buffer, so the callback must not call back into the cache.
    make(width, height, scratch_);
    SDL_Texture* texture = Upload(renderer_, scratch_);
    if (!texture) return {};
    bytes_ += static_cast<std::size_t>(width) * height * 4;
    Sized& g = generated_[key];
    g = Sized{{texture, width, height}, frame_};
    return g.entry;
}

void TextureCache::BeginFrame() {
    ++frame_;
    rasterisedThisFrame_ = 0;
    if (bytes_ > kMemoryLimit) Evict();
}

// Drops sizes unused for 120 frames or more, but keeps their pictures, so a later Get rasterises
// again without loading the file. Textures in recent use stay even if the total remains above the
// limit.
void TextureCache::Evict() {
    for (auto& [path, source] : sources_) {
        std::erase_if(source.sizes, [&](Sized& s) {
            if (frame_ - s.lastUsed < kIdleFrames) return false;
            bytes_ -= static_cast<std::size_t>(s.entry.width) * s.entry.height * 4;
            SDL_DestroyTexture(s.entry.texture);
            return true;
        });
    }
}

}  // namespace platform::sdl
