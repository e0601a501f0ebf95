#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "FontLocator.h"
#include "Letterbox.h"
#include "TextRenderer.h"
#include "TextureCache.h"
#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform::sdl {

// Draws the engine's draw list with an SDL renderer: sprites (tinted, flipped,
// nine-sliced, tiled), UI images (with fill amounts), world and UI texts, and
// particle bursts, pass by pass in list order, into the letterboxed viewport.
// An item with a clip rectangle is cut at it (consecutive items with the same clip
// share one clip setting).
// Sprites are rasterised from their SVG at the size they are shown; a sprite
// whose picture is missing is drawn as a magenta box (logged once). A camera that
// clears to a solid colour gets it as the screen background, darkened towards the
// edges (the art's vignette).
class SdlRenderer final : public engine::IRenderer {
public:
    // Without a font, texts are skipped (logged once).
    SdlRenderer(SDL_Renderer* renderer, const std::optional<FontFile>& font);
    ~SdlRenderer() override;

    // Where the game goes on the render target, in output pixels.
    void SetViewport(Viewport viewport) { viewport_ = viewport; }
    const Viewport& viewport() const { return viewport_; }
    // The bars around the viewport.
    void SetBarColor(engine::Color c) { barColor_ = c; }
    // New sprite rasterisations per frame, 0 for no limit (see TextureCache).
    void SetRasterBudget(int perFrame) { textures_.SetFrameBudget(perFrame); }

    void Draw(const engine::DrawList& list) override;

    // Engine screen pixels (origin bottom-left) to render-target pixels.
    engine::Vector2 ScreenToOutput(engine::Vector2 screen) const;

    struct FrameStats {
        int items = 0;
        int placeholders = 0;
        int particles = 0;
        int textLines = 0;
    };
    const FrameStats& lastFrame() const { return stats_; }
    TextureCache& textures() { return textures_; }
    TextRenderer* text() { return text_.get(); }

    static constexpr const char* kMagenta = "#FF00FF";

private:
    struct Affine {
        float a, b, c, d, tx, ty;  // output = (a x + c y + tx, b x + d y + ty)
        engine::Vector2 operator()(float x, float y) const {
            return {a * x + c * y + tx, b * x + d * y + ty};
        }
        float scaleX() const;
        float scaleY() const;
        bool axisAligned() const;
        // Turned by a quarter (either way), possibly mirrored.
        bool quarterTurn() const;
    };
    Affine ToOutput(const engine::Matrix4x4& screen) const;

    // A camera's solid clear: its colour with the screen's vignette.
    void ClearWithBackground(engine::Color colour);
    void DrawSprite(const engine::DrawItem& item);
    void DrawImage(const engine::DrawItem& item);
    void DrawText(const engine::DrawItem& item, bool ui);
    void DrawParticles(const engine::DrawItem& item, const engine::DrawPass& pass);
    // Sets the renderer's clip to a world rectangle (none: no clip) through the
    // pass's camera.
    void SetClip(const std::optional<engine::Rect>& world, const engine::DrawPass& pass);

    // Draws the picture over the local rectangle r (with u/v picked from the
    // texture, flips applied) or, with no texture, a flat quad.
    void Quad(const Affine& m, const engine::Rect& r, SDL_Texture* texture, float u0, float v0,
              float u1, float v1, engine::Color color);
    void Sliced(const engine::DrawItem& item, const Affine& m, engine::Rect r, float unitsPerPixel);
    void Tiled(const engine::DrawItem& item, const Affine& m, float unitsPerPixel);
    void Filled(const engine::DrawItem& item, const Affine& m, engine::Rect r,
                SDL_Texture* texture);
    void Placeholder(const engine::DrawItem& item, const Affine& m, const engine::Rect& r);
    TextureCache::Entry Picture(const engine::DrawItem& item, const Affine& m,
                                const engine::Rect& r);
    void Flush(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::unique_ptr<TextRenderer> text_;
    Viewport viewport_;
    engine::Color barColor_{0.078f, 0.102f, 0.188f, 1};  // #141A30
    float kx_ = 1, ky_ = 1;                              // engine screen pixel to output pixel
    float screenHeight_ = 0;
    int bgW_ = 0, bgH_ = 0, bgUnsettled_ = 0;  // the background picture's size
    FrameStats stats_;
    std::optional<engine::Rect> clip_;  // the clip in force, in world units
    bool clipEmpty_ = false;            // it lies outside the viewport: nothing shows
    bool warnedNoText_ = false;
    std::unordered_set<std::string> sparkLogged_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<engine::Vector2> fill_;
};

}  // namespace platform::sdl
