#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "FontLocator.h"
#include "engine/RenderTypes.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// One laid-out line: its white glyphs as a texture (none for an empty line), its
// size in pixels and its left edge within the block.
struct TextLine {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float x = 0;
};

// Lines of text laid out at one pixel size, aligned within the block's width.
struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0, height = 0;  // pixels
    float lineStep = 0;           // pixels from one line's top to the next
    int pixelSize = 0;
};

// Texts drawn with SDL2_ttf in one font at any pixel size. Laid-out blocks (their
// lines rendered to textures) are cached by text, size and layout, and dropped
// when unused for a few seconds.
class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontFile font);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when the font file could not be opened (logged).
    bool ok() const { return ok_; }
    const FontFile& font() const { return font_; }

    struct Style {
        int pixelSize = 16;  // the font's em size in pixels
        engine::FontStyle fontStyle = engine::FontStyle::Normal;
        engine::TextAlignment alignment = engine::TextAlignment::Left;
        float lineSpacing = 1;
        float wrapWidth = 0;  // pixels; 0 or less: no wrapping
    };
    // Lays `text` out; the block stays valid until the next BeginFrame.
    const TextBlock& Layout(std::string_view text, const Style& style);
    // The em size whose line height is `pixels`.
    int PixelSizeForLineHeight(float pixels);
    float MeasureWidth(std::string_view text, int pixelSize, engine::FontStyle style);

    void BeginFrame();
    std::size_t cachedBlocks() const { return blocks_.size(); }

private:
    TTF_Font* Font(int pixelSize, engine::FontStyle style);
    SDL_Texture* LineTexture(TTF_Font* font, const std::string& text, int& w, int& h);
    static void Free(TextBlock& block);

    struct CachedFont {
        TTF_Font* font;
        long lastUsed;
    };
    struct CachedBlock {
        TextBlock block;
        long lastUsed;
    };

    SDL_Renderer* renderer_;
    FontFile font_;
    bool ok_ = false;
    float lineHeightPerEm_ = 1.25f;
    std::map<int, CachedFont> fonts_;  // key: pixel size * 4 + style
    std::unordered_map<std::string, CachedBlock> blocks_;
    long frame_ = 0;
    std::string scratch_;
};

}  // namespace platform::sdl
