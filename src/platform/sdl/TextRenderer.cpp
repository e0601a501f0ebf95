/*
 * Turns strings into blocks of line textures and caches both the blocks and the open fonts they
 * come from. Layout looks a block up by a key made of its text and style; on a miss it gets the
 * font, breaks the text with MeasureWidth as the ruler, renders the lines and then aligns them.
 * BeginFrame advances the frame counter that stamps both caches, and is the place where unused
 * blocks are freed. The block textures belong to this class and to the SDL renderer passed in,
 * which must still exist when the destructor runs.
 */
#include "TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "LineBreaker.h"
#include "engine/Log.h"

namespace platform::sdl {

namespace {
// About 3 seconds at 60 frames a second. BeginFrame looks only every 30th frame, so a block last
// used in frame 10 is kept in frame 180 and freed in frame 210.
constexpr long kIdleFrames = 180;
constexpr std::size_t kMaxFonts = 12;
constexpr int kSmallest = 4, kLargest = 512;

int TtfStyle(engine::FontStyle s) {
    switch (s) {
        case engine::FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case engine::FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case engine::FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        default:
            return TTF_STYLE_NORMAL;
    }
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontFile font)
    : renderer_(renderer), font_(std::move(font)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Log::Error(std::string("SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    // Measures the font once at 100 pixels: a height of 118 gives 1.18 per em. If the font does
    // not open, ok_ stays false and the default ratio remains.
    if (TTF_Font* probe = Font(100, engine::FontStyle::Normal)) {
        lineHeightPerEm_ = static_cast<float>(TTF_FontHeight(probe)) / 100.0f;
        ok_ = true;
    }
}

TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : blocks_)
        Free(cached.block);
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f.font);
}

// Returns an open font that the cache owns, or null if it cannot be opened. Use the pointer before
// asking for another size or style, since that call may close it to make room. The size is clamped
// before the key is built, so 600 and 512 share one font; size 40 with style value 1 has key 161,
// and keys stay distinct as long as style values are below 4.
TTF_Font* TextRenderer::Font(int pixelSize, engine::FontStyle style) {
    pixelSize = std::clamp(pixelSize, kSmallest, kLargest);
    const int key = pixelSize * 4 + static_cast<int>(style);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    if (fonts_.size() >= kMaxFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](auto& a, auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        // Lines and blocks drawn with it stay valid: they are textures already.
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    TTF_Font* f = TTF_OpenFontIndex(font_.path.c_str(), pixelSize, font_.index);
    if (!f) {
        engine::Log::Error("cannot open the font " + font_.path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(f, TtfStyle(style));
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = {f, frame_};
    return f;
}

int TextRenderer::PixelSizeForLineHeight(float pixels) {
    // With 1.25 per em, a line height of 50 pixels gives an em size of 40.
    return std::clamp(static_cast<int>(std::lround(pixels / lineHeightPerEm_)), kSmallest,
                      kLargest);
}

float TextRenderer::MeasureWidth(std::string_view text, int pixelSize, engine::FontStyle style) {
    TTF_Font* f = Font(pixelSize, style);
    if (!f || text.empty()) return 0;
    // A string_view need not end in a zero byte, which SDL_ttf needs; the copy reuses one buffer
    // between calls.
    scratch_.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, scratch_.c_str(), &w, &h);
    return static_cast<float>(w);
}

// TextLine has no destructor of its own, so this must run before a block is erased or its textures
// leak. Clearing the pointers makes a second call harmless.
void TextRenderer::Free(TextBlock& block) {
    for (TextLine& line : block.lines) {
        if (line.texture) SDL_DestroyTexture(line.texture);
        line.texture = nullptr;
    }
}

SDL_Texture* TextRenderer::LineTexture(TTF_Font* font, const std::string& text, int& w, int& h) {
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size is set before the texture is checked: a line whose texture fails still takes up its
    // room in the block. If the surface fails, the caller's values stay as they were.
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

const TextBlock& TextRenderer::Layout(std::string_view text, const Style& style) {
    const int px = std::clamp(style.pixelSize, kSmallest, kLargest);
    // A wrap width of 300 and a spacing of 1.2 enter the key as 300 and 120. Rounding lets widths
    // of 300.2 and 300.4 share the block laid out first. The text comes last, so a '|' inside it
    // cannot be taken for a separator.
    std::string key = std::to_string(px) + '|' + std::to_string(static_cast<int>(style.fontStyle)) +
                      '|' + std::to_string(static_cast<int>(style.alignment)) + '|' +
                      std::to_string(std::lround(style.wrapWidth)) + '|' +
                      std::to_string(std::lround(style.lineSpacing * 100)) + '|';
    key.append(text);
    if (auto it = blocks_.find(key); it != blocks_.end()) {
        it->second.lastUsed = frame_;
        return it->second.block;
    }
    CachedBlock& cached = blocks_[key];
    cached.lastUsed = frame_;
    TextBlock& block = cached.block;
    block.pixelSize = px;
    TTF_Font* font = Font(px, style.fontStyle);
    if (!font) return block;

    const MeasureText measure = [&](std::string_view piece) {
        return MeasureWidth(piece, px, style.fontStyle);
    };
    std::vector<std::string> lines = BreakLines(text, style.wrapWidth, measure);
    const int fontHeight = TTF_FontHeight(font);
    block.lineStep = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    for (const std::string& line : lines) {
        TextLine out;
        out.height = fontHeight;
        if (!line.empty()) {
            out.texture = LineTexture(font, line, out.width, out.height);
        }
        block.width = std::max(block.width, static_cast<float>(out.width));
        block.lines.push_back(out);
    }
    // Needs a second pass because the block's width is known only after its widest line. In a
    // block 200 wide, a line of 121 leaves 79: centred it starts at 39, a whole pixel, and
    // right-aligned at 79.
    for (TextLine& line : block.lines) {
        const float room = block.width - static_cast<float>(line.width);
        switch (style.alignment) {
            case engine::TextAlignment::Center:
                line.x = std::floor(room / 2);
                break;
            case engine::TextAlignment::Right:
                line.x = room;
                break;
            default:
                line.x = 0;
        }
    }
    const float n = static_cast<float>(block.lines.size());
    // The last line adds its own height, not a full step: three lines with step 50 and font height
    // 47 make 147.
    block.height = n > 0 ? block.lineStep * (n - 1) + static_cast<float>(fontHeight) : 0;
    return block;
}

void TextRenderer::BeginFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            Free(it->second.block);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
