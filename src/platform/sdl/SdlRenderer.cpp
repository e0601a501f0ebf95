/*
 * Paints a draw list through SDL: Draw clears the output, works out the scale from the engine's
 * screen to output pixels, and hands each item to the drawer for its kind. The drawers turn the
 * item's matrix into an Affine that yields pixels relative to the viewport with y running down.
 * Pictures, patches, tiles and text lines then go through Quad, while partial fills and particles
 * send their own triangles. The scale kx_, ky_, the screenHeight_ and the current clip are shared
 * state that Draw sets up, so the drawers and SetClip rely on running inside it.
 */
#include "SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FillGeometry.h"
#include "ParticleBurst.h"
#include "Vignette.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace platform::sdl {

namespace {

using engine::Color;
using engine::DrawItem;
using engine::Rect;
using engine::Vector2;

// A soft white spark for bursts whose effect has no picture of its own.
constexpr const char* kSparkPath = "platform/Spark";
constexpr const char* kSparkSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF"/>
<stop offset="0.55" stop-color="#FFF" stop-opacity="0.9"/>
<stop offset="1" stop-color="#FFF" stop-opacity="0"/></radialGradient></defs>
<circle cx="32" cy="32" r="31" fill="url(#g)"/></svg>)svg";

// Clamping comes before the cast because a Uint8 would wrap: 1.2 gives 306, which would be stored
// as 50 instead of 255.
SDL_Color ToSdl(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Gives the same area with sizes that are not negative, so x = 5, width = -2 becomes x = 3, width
// = 2. The drawers can then treat x, y as the lower-left corner.
Rect Normalised(Rect r) {
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

// Triangles carry their colour in their vertices; a copy's modulation must not add to it.
void Unmodulated(SDL_Texture* texture) {
    if (!texture) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// A raster size is at least 1, so a picture shrunk to 0.2 pixels still gets a texture. The sign is
// dropped because mirrored items yield negative sizes.
int Pixels(float v) {
    return std::max(1, static_cast<int>(std::lround(std::fabs(v))));
}

}  // namespace

// The length of one item unit along x in output pixels. Being a length, it stays positive when the
// item is turned or mirrored.
float SdlRenderer::Affine::scaleX() const {
    return std::hypot(a, b);
}
float SdlRenderer::Affine::scaleY() const {
    return std::hypot(c, d);
}
// The tolerance is relative to the scale, so the answer does not depend on how large the item is
// shown. Mirrored items and half turns pass too, which is why Quad works out flips from the
// corners. A zero scale fails the strict comparison.
bool SdlRenderer::Affine::axisAligned() const {
    return std::fabs(b) < 1e-4f * scaleX() && std::fabs(c) < 1e-4f * scaleY();
}
// True when the item's x axis runs vertically and its y axis horizontally, in either direction and
// mirrored or not.
bool SdlRenderer::Affine::quarterTurn() const {
    return std::fabs(a) < 1e-4f * scaleX() && std::fabs(d) < 1e-4f * scaleY();
}

// A font that fails to load leaves text_ null, the same state as having no font; DrawText then
// skips texts and the rest is drawn as usual.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::optional<FontFile>& font)
    : renderer_(renderer), textures_(renderer) {
    textures_.RegisterSvg(kSparkPath, kSparkSvg);
    if (font) {
        text_ = std::make_unique<TextRenderer>(renderer, *font);
        if (!text_->ok()) text_.reset();
    }
}

SdlRenderer::~SdlRenderer() = default;

// Screen y grows upwards and output y downwards, so the y terms change sign and the offset is
// measured from the top: at scale 1 on a screen 1000 high, an origin at y = 300 lands at 700. The
// viewport's corner is left out because SDL adds it while the viewport is set.
SdlRenderer::Affine SdlRenderer::ToOutput(const engine::Matrix4x4& s) const {
    return {s.m[0] * kx_,  -s.m[1] * ky_, s.m[4] * kx_,
            -s.m[5] * ky_, s.m[12] * kx_, (screenHeight_ - s.m[13]) * ky_};
}

// Unlike ToOutput, this includes the viewport's corner, so the result counts from the corner of
// the whole output.
Vector2 SdlRenderer::ScreenToOutput(Vector2 screen) const {
    return {static_cast<float>(viewport_.x) + screen.x * kx_,
            static_cast<float>(viewport_.y) + (screenHeight_ - screen.y) * ky_};
}

// The bars are painted first, over the whole output, and the viewport is set afterwards so that
// everything else stays inside it. Within the list, passes and items are painted in order, later
// ones over earlier ones.
void SdlRenderer::Draw(const engine::DrawList& list) {
    stats_ = {};
    textures_.BeginFrame();
    if (text_) text_->BeginFrame();

    SDL_RenderSetViewport(renderer_, nullptr);
    const SDL_Color bar = ToSdl(barColor_);
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(renderer_);
    // With nothing to draw into, only the bars show. The test also keeps the divisions below from
    // dividing by zero.
    if (viewport_.w <= 0 || viewport_.h <= 0 || list.screenWidth() <= 0 ||
        list.screenHeight() <= 0) {
        return;
    }
    const SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderSetViewport(renderer_, &vp);
    // Output pixels per screen unit: a list 1080 wide in a viewport 540 wide gives 0.5.
    kx_ = static_cast<float>(viewport_.w) / static_cast<float>(list.screenWidth());
    ky_ = static_cast<float>(viewport_.h) / static_cast<float>(list.screenHeight());
    screenHeight_ = static_cast<float>(list.screenHeight());

    bool cleared = false;
    for (const engine::DrawPass& pass : list.passes()) {
        // Clips are world rectangles placed by the pass's matrix, so one must not carry over: the
        // same rectangle could lie elsewhere in the next pass. Dropping it here also lets the
        // background cover the whole viewport.
        SetClip(std::nullopt, pass);
        if (pass.kind == engine::DrawPassKind::Camera &&
            pass.clearFlags == engine::CameraClearFlags::SolidColor) {
            ClearWithBackground(pass.backgroundColor);
            cleared = true;
        } else if (!cleared) {
            // Nothing cleared the screen yet: start from black, as a camera-less screen.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            const SDL_Rect all{0, 0, viewport_.w, viewport_.h};
            SDL_RenderFillRect(renderer_, &all);
            cleared = true;
        }
        for (int i = pass.first; i < pass.first + pass.count; ++i) {
            const DrawItem& item = list[static_cast<std::size_t>(i)];
            ++stats_.items;
            // Items in a row with an equal clip share one SDL call.
            if (item.clip != clip_) SetClip(item.clip, pass);
            // An item inside an empty clip is counted in the statistics but not drawn.
            if (clipEmpty_) continue;
            switch (item.kind) {
                case engine::DrawKind::Sprite:
                    DrawSprite(item);
                    break;
                case engine::DrawKind::UIImage:
                    DrawImage(item);
                    break;
                case engine::DrawKind::Text:
                    DrawText(item, false);
                    break;
                case engine::DrawKind::UIText:
                    DrawText(item, true);
                    break;
                case engine::DrawKind::Particles:
                    DrawParticles(item, pass);
                    break;
            }
        }
    }
    // A list without passes still leaves the viewport black rather than in the bars' colour.
    if (!cleared) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        const SDL_Rect all{0, 0, viewport_.w, viewport_.h};
        SDL_RenderFillRect(renderer_, &all);
    }
    // SDL keeps its clip and viewport between frames, so both are put back, and clip_ is reset to
    // agree with SDL's state.
    if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    clipEmpty_ = false;
    SDL_RenderSetViewport(renderer_, nullptr);
}

// clip_ records the rectangle asked for even when it turns out empty, so Draw's comparison does
// not bring the following items with the same clip back here. While clipEmpty_ is set SDL's own
// clip may be out of date, which does no harm because those items are skipped.
void SdlRenderer::SetClip(const std::optional<Rect>& world, const engine::DrawPass& pass) {
    const bool wasSet = clip_.has_value();
    clip_ = world;
    clipEmpty_ = false;
    if (!world) {
        if (wasSet) SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // An orthographic camera keeps the rectangle axis-aligned: its two corners are
    // enough. SDL clips in output pixels relative to the viewport; edges are snapped
    // as the sprites' are.
    const engine::Vector3 a = pass.worldToScreen.MultiplyPoint({world->x, world->y, 0});
    const engine::Vector3 b = pass.worldToScreen.MultiplyPoint({world->xMax(), world->yMax(), 0});
    auto px = [](float v, int most) {
        return std::clamp(static_cast<int>(std::lround(v)), 0, most);
    };
    // Clamping to the viewport makes a clip that lies wholly outside collapse: in a viewport 400
    // wide, edges at 450 and 600 both become 400, and the clip counts as empty.
    const int x0 = px(std::min(a.x, b.x) * kx_, viewport_.w);
    const int x1 = px(std::max(a.x, b.x) * kx_, viewport_.w);
    // The top edge comes from the larger screen y, since output y runs the other way.
    const int y0 = px((screenHeight_ - std::max(a.y, b.y)) * ky_, viewport_.h);
    const int y1 = px((screenHeight_ - std::min(a.y, b.y)) * ky_, viewport_.h);
    if (x1 <= x0 || y1 <= y0) {
        // SDL reads an empty rectangle as no clip at all.
        clipEmpty_ = true;
        return;
    }
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

// The shaded picture is made once per colour and size and then copied each frame; a flat fill
// stands in when no texture can be had.
void SdlRenderer::ClearWithBackground(Color colour) {
    const SDL_Color c = ToSdl(colour);
    char key[48];
    // The colour is part of the cache key, so another background gets its own picture: red 255,
    // green 128, blue 0 ends in FF8000.
    std::snprintf(key, sizeof key, "platform/Background/%02X%02X%02X", c.r, c.g, c.b);
    // While the window is being resized the last picture is stretched; it is made
    // anew at the exact size once the size has held for a few frames.
    constexpr int kSettleFrames = 10;
    // The first picture is made at once because bgW_ is 0. After that bgUnsettled_ counts frames
    // in a row whose viewport differs from the picture's size; the tenth adopts the size of that
    // moment, and a return to the old size starts the count again.
    if (viewport_.w != bgW_ || viewport_.h != bgH_) {
        if (bgW_ == 0 || ++bgUnsettled_ >= kSettleFrames) {
            bgW_ = viewport_.w;
            bgH_ = viewport_.h;
            bgUnsettled_ = 0;
        }
    } else {
        bgUnsettled_ = 0;
    }
    const TextureCache::Entry e = textures_.Generated(
        key, bgW_, bgH_, [colour](int w, int h, Bitmap& out) { MakeVignette(colour, w, h, out); });
    if (e.texture) {
        // Without blending the copy replaces whatever earlier passes left in the viewport.
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect all{0, 0, viewport_.w, viewport_.h};
        SDL_RenderCopy(renderer_, e.texture, nullptr, &all);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    const SDL_Rect all{0, 0, viewport_.w, viewport_.h};
    SDL_RenderFillRect(renderer_, &all);
}

// Draws r with the part of the texture from (u0, v0) at its top-left to (u1, v1) at its
// bottom-right, or in flat colour when there is no texture. Upright rectangles become plain
// copies, textured quarter turns become rotated copies, and the rest become two triangles.
void SdlRenderer::Quad(const Affine& m, const Rect& r, SDL_Texture* texture, float u0, float v0,
                       float u1, float v1, Color color) {
    // Corners bottom-left, bottom-right, top-right, top-left; v runs down the texture.
    Vector2 p[4] = {m(r.x, r.y), m(r.xMax(), r.y), m(r.xMax(), r.yMax()), m(r.x, r.yMax())};
    const SDL_Color c = ToSdl(color);
    if (m.axisAligned()) {
        // Whole pixels keep pictures rasterised at their shown size one to one,
        // and a plain copy is much faster than triangles in the software renderer.
        for (Vector2& q : p)
            q = {std::round(q.x), std::round(q.y)};
        // Rounding the corners rather than the size lets neighbouring patches share an edge: 10.4
        // to 20.6 and 20.6 to 30.4 become 10 to 21 and 21 to 30. A mirrored transform swaps the
        // corners, hence the minimum and the absolute value.
        const SDL_FRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y),
                            std::fabs(p[1].x - p[0].x), std::fabs(p[0].y - p[3].y)};
        // A rectangle whose opposite edges round to the same pixel is not drawn.
        if (dst.w <= 0 || dst.h <= 0) return;
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const int sx0 = static_cast<int>(std::lround(u0 * static_cast<float>(tw)));
        const int sx1 = static_cast<int>(std::lround(u1 * static_cast<float>(tw)));
        const int sy0 = static_cast<int>(std::lround(v0 * static_cast<float>(th)));
        const int sy1 = static_cast<int>(std::lround(v1 * static_cast<float>(th)));
        const SDL_Rect src{std::min(sx0, sx1), std::min(sy0, sy1), std::abs(sx1 - sx0),
                           std::abs(sy1 - sy0)};
        if (src.w <= 0 || src.h <= 0) return;
        int flip = SDL_FLIP_NONE;
        // The picture is flipped when either the corners or the texture coordinates run backwards;
        // when both do, they cancel out. In the vertical test, p[3] is the top corner and lies at
        // the smaller y when upright.
        if ((p[1].x < p[0].x) != (sx1 < sx0)) flip |= SDL_FLIP_HORIZONTAL;
        if ((p[3].y > p[0].y) != (sy1 < sy0)) flip |= SDL_FLIP_VERTICAL;
        // The tint stays on the texture, which the cache shares between items, so it is set before
        // each copy.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    if (texture && m.quarterTurn()) {
        // SDL draws two triangles that cover an axis-aligned rectangle as a plain
        // copy of the texture, dropping the turn of their texture coordinates: a
        // picture turned by a quarter would show unturned. Copy it turned instead.
        const Vector2 ux = u1 >= u0 ? p[1] - p[0] : p[0] - p[1];  // texture x
        const Vector2 vy = v1 >= v0 ? p[0] - p[3] : p[3] - p[0];  // texture y (down)
        // These are the sizes before turning, as SDL turns the destination about its centre: a 40
        // x 20 picture that shows 20 wide and 40 high is passed as 40 x 20.
        const float w = ux.magnitude(), h = vy.magnitude();
        if (w <= 0 || h <= 0) return;
        const Vector2 centre = (p[0] + p[2]) * 0.5f;
        // Clockwise on the screen: +90 turns the texture's x axis downwards.
        const double angle = ux.y > 0 ? 90 : -90;
        const bool vyExpectedLeft = angle > 0;
        // A clockwise quarter turn sends the texture's downward axis to the left, and the opposite
        // turn sends it to the right. If vy points the other way the item is mirrored as well, and
        // the vertical flip supplies that.
        const int flip = (vy.x < 0) == vyExpectedLeft ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const int sx0 = static_cast<int>(std::lround(std::min(u0, u1) * static_cast<float>(tw)));
        const int sx1 = static_cast<int>(std::lround(std::max(u0, u1) * static_cast<float>(tw)));
        const int sy0 = static_cast<int>(std::lround(std::min(v0, v1) * static_cast<float>(th)));
        const int sy1 = static_cast<int>(std::lround(std::max(v0, v1) * static_cast<float>(th)));
        const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
        if (src.w <= 0 || src.h <= 0) return;
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // The bottom corners take v1 because v runs down the texture while the corners are listed from
    // the bottom. The two triangles share the diagonal from corner 0 to corner 2.
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex v[6];
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const int k = kOrder[i];
        v[i].position = {p[k].x, p[k].y};
        v[i].color = c;
        v[i].tex_coord = {uv[k][0], uv[k][1]};
    }
    Unmodulated(texture);
    SDL_RenderGeometry(renderer_, texture, v, 6, nullptr, 0);
}

// Chooses the raster size for a picture that fills r. For upright items it must round the edges
// exactly as Quad does: edges at 10.4 and 20.6 cover 11 pixels, although the width of 10.2 alone
// would round to 10, and the copy would be rescaled.
TextureCache::Entry SdlRenderer::Picture(const DrawItem& item, const Affine& m, const Rect& r) {
    float w = r.width * m.scaleX(), h = r.height * m.scaleY();
    if (m.axisAligned()) {
        const Vector2 a = m(r.x, r.y), b = m(r.xMax(), r.yMax());
        w = std::round(b.x) - std::round(a.x);
        h = std::round(b.y) - std::round(a.y);
    }
    return textures_.Get(item.resource, Pixels(w), Pixels(h));
}

// Marks a picture that cannot be drawn. The item's own alpha is kept, so an item faded to nothing
// shows no marker either.
void SdlRenderer::Placeholder(const DrawItem& item, const Affine& m, const Rect& r) {
    ++stats_.placeholders;
    Color c = *Color::FromHtml(kMagenta);
    c.a = item.color.a;
    Quad(m, r, nullptr, 0, 0, 1, 1, c);
}

namespace {
// Mirrors the item's space about the centre of r for the flips.
template <class A>
A Mirrored(A m, const Rect& r, bool flipX, bool flipY) {
    // Replaces x by cx2 - x: for a rectangle from 2 to 6, cx2 is 8, so 2 and 6 change places. The
    // offset must be moved before the axis is negated, since it uses the old a and b.
    if (flipX) {
        const float cx2 = 2 * (r.x + r.width / 2);
        m.tx += m.a * cx2;
        m.ty += m.b * cx2;
        m.a = -m.a;
        m.b = -m.b;
    }
    if (flipY) {
        const float cy2 = 2 * (r.y + r.height / 2);
        m.tx += m.c * cy2;
        m.ty += m.d * cy2;
        m.c = -m.c;
        m.d = -m.d;
    }
    return m;
}
}  // namespace

// Slicing needs a known border and tiling a known picture size; without them the sprite is
// stretched over r as one picture.
void SdlRenderer::DrawSprite(const DrawItem& item) {
    const Rect r = Normalised(item.rect);
    if (r.width <= 0 || r.height <= 0) return;
    const Affine m = Mirrored(ToOutput(item.screen), r, item.flipX, item.flipY);
    const engine::SpriteInfo* info = engine::Sprites::Get(item.resource);
    const float unitsPerPixel = info ? 1.0f / info->pixelsPerUnit : 0.01f;
    if (info && item.imageType == engine::ImageType::Sliced && info->hasBorder()) {
        Sliced(item, m, r, unitsPerPixel);
    } else if (info && item.imageType == engine::ImageType::Tiled) {
        Tiled(item, m, unitsPerPixel);
    } else {
        const TextureCache::Entry e = Picture(item, m, r);
        if (!e.texture) {
            Placeholder(item, m, r);
            return;
        }
        Quad(m, r, e.texture, 0, 0, 1, 1, item.color);
    }
}

// An image without a resource is a plain coloured rectangle and may still be partly filled. One
// that names a picture which cannot be found gets the placeholder.
void SdlRenderer::DrawImage(const DrawItem& item) {
    Rect r = Normalised(item.rect);
    if (r.width <= 0 || r.height <= 0) return;
    const Affine m = Mirrored(ToOutput(item.screen), r, item.flipX, item.flipY);
    if (item.resource.empty()) {
        if (item.imageType == engine::ImageType::Filled) {
            Filled(item, m, r, nullptr);
        } else {
            Quad(m, r, nullptr, 0, 0, 1, 1, item.color);
        }
        return;
    }
    const bool drawable = textures_.Has(item.resource);  // says once when it is not
    const engine::SpriteInfo* info = engine::Sprites::Get(item.resource);
    if (!drawable || !info) {
        Placeholder(item, m, r);
        return;
    }
    // Item units per picture pixel, a hundred times the factor for sprites: at 100 pixels per unit
    // a pixel is 1 unit wide here, at 50 it is 2.
    const float unitsPerPixel = 100.0f / info->pixelsPerUnit;
    const bool simpleShape =
        item.imageType == engine::ImageType::Simple || item.imageType == engine::ImageType::Filled;
    // Shrinks r around its centre to the picture's proportions: a square picture in a 200 x 100
    // rectangle gets 100 x 100, moved 50 to the right. The centre must not move, because m was
    // already mirrored about it.
    if (item.preserveAspect && simpleShape && info->size.x > 0 && info->size.y > 0) {
        const float aspect = info->size.x / info->size.y;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    switch (item.imageType) {
        // A picture without a border has nothing to slice and is stretched like a simple one.
        case engine::ImageType::Sliced:
            if (info->hasBorder()) {
                Sliced(item, m, r, unitsPerPixel);
                return;
            }
            break;
        case engine::ImageType::Tiled:
            Tiled(item, m, unitsPerPixel);
            return;
        case engine::ImageType::Filled: {
            const TextureCache::Entry e = Picture(item, m, r);
            if (!e.texture) {
                Placeholder(item, m, r);
                return;
            }
            Filled(item, m, r, e.texture);
            return;
        }
        default:
            break;
    }
    const TextureCache::Entry e = Picture(item, m, r);
    if (!e.texture) {
        Placeholder(item, m, r);
        return;
    }
    Quad(m, r, e.texture, 0, 0, 1, 1, item.color);
}

// Draws nine patches so that the corners keep their size while the edges and the middle stretch.
// The texture is rasterised at the picture's natural size on the output, not at the size of r, to
// keep the corners sharp.
void SdlRenderer::Sliced(const DrawItem& item, const Affine& m, Rect r, float unitsPerPixel) {
    const engine::SpriteInfo* info = engine::Sprites::Get(item.resource);
    if (!info) return;
    const TextureCache::Entry e =
        textures_.Get(item.resource, Pixels(info->size.x * unitsPerPixel * m.scaleX()),
                      Pixels(info->size.y * unitsPerPixel * m.scaleY()));
    if (!e.texture) {
        Placeholder(item, m, r);
        return;
    }
    float left = item.border[0], bottom = item.border[1], right = item.border[2],
          top = item.border[3];
    // Borders wider than the rectangle shrink together, as the engine's UI does.
    if (left + right > r.width && left + right > 0) {
        // With left 30 and right 10 in a width of 20 the factor is 0.5, giving 15 and 5. The
        // texture coordinates below stay as they are, so the whole corner is squeezed rather than
        // cut.
        const float f = r.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float f = r.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMax(), r.yMax() - top, r.y + bottom, r.y};  // top to bottom
    // Positions use the item's border in item units, while texture coordinates use the picture's
    // border as a share of its size. Both lists of rows start at the top, so the top border, index
    // 3, comes first in vs.
    const float us[4] = {0, info->border[0] / info->size.x, 1 - info->border[2] / info->size.x, 1};
    const float vs[4] = {0, info->border[3] / info->size.y, 1 - info->border[1] / info->size.y, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect patch = Rect::MinMaxRect(xs[i], ys[j + 1], xs[i + 1], ys[j]);
            // A missing border, or a middle used up by shrunken ones, leaves patches with no area.
            if (patch.width <= 1e-6f || patch.height <= 1e-6f) continue;
            Quad(m, patch, e.texture, us[i], vs[j], us[i + 1], vs[j + 1], item.color);
        }
    }
}

// Lays copies from the bottom-left corner, each at the picture's natural size, and cuts those that
// pass the right or top edge.
void SdlRenderer::Tiled(const DrawItem& item, const Affine& m, float unitsPerPixel) {
    const engine::SpriteInfo* info = engine::Sprites::Get(item.resource);
    const Rect r = Normalised(item.rect);
    if (!info) return;
    const float tw = info->size.x * unitsPerPixel, th = info->size.y * unitsPerPixel;
    const TextureCache::Entry e =
        textures_.Get(item.resource, Pixels(tw * m.scaleX()), Pixels(th * m.scaleY()));
    if (!e.texture) {
        Placeholder(item, m, r);
        return;
    }
    // The small allowance absorbs rounding noise: a width of 3.00001 tiles gives 3 columns instead
    // of a fourth, invisible one.
    const int nx = static_cast<int>(std::ceil(r.width / tw - 1e-4f));
    const int ny = static_cast<int>(std::ceil(r.height / th - 1e-4f));
    constexpr int kMostTiles = 4096;
    // The cap bounds the work for one item: 100 x 41 tiles would be 4100 copies, so a single
    // stretched picture is drawn instead.
    if (tw <= 0 || th <= 0 || nx <= 0 || ny <= 0 || static_cast<long>(nx) * ny > kMostTiles) {
        Quad(m, r, e.texture, 0, 0, 1, 1, item.color);
        return;
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float x0 = r.x + static_cast<float>(i) * tw,
                        y0 = r.y + static_cast<float>(j) * th;
            // With tiles 10 wide in a width of 25, the third is 5 wide and u1 is 0.5. A tile cut
            // to 4 of its 10 units in height gets vTop = 0.6, the lowest 40% of the picture.
            const float x1 = std::min(r.xMax(), x0 + tw), y1 = std::min(r.yMax(), y0 + th);
            // A cut tile shows the picture's left and bottom part.
            const float u1 = (x1 - x0) / tw, vTop = 1 - (y1 - y0) / th;
            Quad(m, Rect::MinMaxRect(x0, y0, x1, y1), e.texture, 0, vTop, u1, 1, item.color);
        }
    }
}

// FillTriangles gives points from 0 to 1 with y upwards; each is scaled into r for its position
// and used again, with y turned over, as its texture coordinate. The picture is therefore
// uncovered in place, not squeezed into the visible part. fill_ and vertices_ are scratch buffers
// refilled on each use.
void SdlRenderer::Filled(const DrawItem& item, const Affine& m, Rect r, SDL_Texture* texture) {
    fill_.clear();
    FillTriangles(item.fillMethod, item.fillAmount, item.fillOrigin, item.fillClockwise, fill_);
    if (fill_.empty()) return;
    const SDL_Color c = ToSdl(item.color);
    vertices_.clear();
    for (const Vector2& n : fill_) {
        const Vector2 p = m(r.x + n.x * r.width, r.y + n.y * r.height);
        vertices_.push_back({{p.x, p.y}, c, {n.x, 1 - n.y}});
    }
    Unmodulated(texture);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
}

// Text is laid out in output pixels, converted to item units by dividing by sx and sy, and mapped
// back by Quad. UI text is aligned within its rectangle and may wrap and fit itself to it; other
// text hangs from the item's origin, and its font size is taken as a line height.
void SdlRenderer::DrawText(const DrawItem& item, bool ui) {
    if (!text_) {
        if (!warnedNoText_) {
            engine::Log::Warning("texts are not drawn: no font");
            warnedNoText_ = true;
        }
        return;
    }
    const Affine m = ToOutput(item.screen);
    const float sx = m.scaleX(), sy = m.scaleY();
    // Text scaled to nothing is skipped, since sizes are divided by both scales below.
    if (sx <= 1e-6f || sy <= 1e-6f) return;
    const Rect r = Normalised(item.rect);

    TextRenderer::Style style;
    style.fontStyle = item.fontStyle;
    style.alignment = item.lineAlignment;
    style.lineSpacing = item.lineSpacing;
    style.wrapWidth = ui && item.wrap ? r.width * sx : 0;
    if (ui) {
        style.pixelSize = Pixels(item.fontSize * sy);
    } else {
        style.pixelSize = text_->PixelSizeForLineHeight(item.fontSize * sy);
    }
    const std::string_view text = item.text;
    const TextBlock* block = &text_->Layout(text, style);
    if (ui && item.bestFit && item.bestFitMaxSize >= item.bestFitMinSize) {
        // The largest size between the two that fits the rectangle.
        auto fits = [&](int size) {
            style.pixelSize = Pixels(static_cast<float>(size) * sy);
            const TextBlock& b = text_->Layout(text, style);
            // Half a pixel of slack keeps rounding from rejecting a size that just fits.
            return b.width <= r.width * sx + 0.5f && b.height <= r.height * sy + 0.5f;
        };
        // Tries the largest size first, then halves the range, which assumes that a size fits
        // whenever a larger one does. If none fits, the smallest is used.
        int lo = std::max(1, item.bestFitMinSize), hi = std::max(lo, item.bestFitMaxSize);
        if (fits(hi)) {
            lo = hi;
        } else {
            while (lo < hi) {
                // Rounding up lets the search end: with 10 and 11 left it tries 11, whereas
                // rounding down would try 10 again and again.
                const int mid = (lo + hi + 1) / 2;
                if (fits(mid)) {
                    lo = mid;
                } else {
                    hi = mid - 1;
                }
            }
        }
        // fits leaves the style at the last size tried, which need not be the chosen one, so the
        // text is laid out once more.
        style.pixelSize = Pixels(static_cast<float>(lo) * sy);
        block = &text_->Layout(text, style);
    }
    if (block->lines.empty()) return;

    const float bw = block->width / sx, bh = block->height / sy;
    // The nine alignments are numbered row by row: 5 gives column 2 and row 1, the middle right.
    const int column = static_cast<int>(item.alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(item.alignment) / 3;     // upper, middle, lower
    float left, top;
    if (ui) {
        left = column == 0 ? r.x : (column == 1 ? r.x + (r.width - bw) / 2 : r.xMax() - bw);
        // top is the block's upper edge with y upwards: a block 40 high centred in a rectangle
        // from 0 to 100 starts at 70 and ends at 30.
        top = row == 0 ? r.yMax() : (row == 1 ? r.y + (r.height + bh) / 2 : r.y + bh);
    } else {
        left = column == 0 ? 0 : (column == 1 ? -bw / 2 : -bw);
        top = row == 0 ? 0 : (row == 1 ? bh / 2 : bh);
    }
    // Text textures are drawn one to one: snap the block's corner, not each edge.
    Affine snapped = m;
    if (m.axisAligned()) {
        // Moving the whole transform keeps the distances between the lines while the block's
        // corner lands on a whole pixel.
        const Vector2 corner = m(left, top);
        snapped.tx += std::round(corner.x) - corner.x;
        snapped.ty += std::round(corner.y) - corner.y;
    }
    // The outline in item units, at least about one output pixel wide.
    float outline = 0;
    if (item.textOutlineWidth > 0 && item.textOutline.a > 0)
        outline = std::max(item.textOutlineWidth, 1.0f / std::min(sx, sy));
    // The diagonal steps use 0.7, about 1 / √2, so all eight copies lie at nearly the same
    // distance from the line.
    static constexpr float kRing[8][2] = {{1, 0},        {-1, 0},       {0, 1},
                                          {0, -1},       {0.7f, 0.7f},  {-0.7f, 0.7f},
                                          {0.7f, -0.7f}, {-0.7f, -0.7f}};
    float endX = left;
    float lineTop = top, lineHeight = 0;
    for (std::size_t i = 0; i < block->lines.size(); ++i) {
        const TextLine& line = block->lines[i];
        const float y1 = top - static_cast<float>(i) * block->lineStep / sy;
        const float x0 = left + line.x / sx;
        const float x1 = x0 + static_cast<float>(line.width) / sx;
        const float y0 = y1 - static_cast<float>(line.height) / sy;
        // A line without a texture draws nothing but still takes up its step, as the position
        // comes from the line's index.
        if (line.texture) {
            if (outline > 0) {
                // Eight copies in the outline's colour around the line, then the line.
                for (int k = 0; k < 8; ++k) {
                    const float dx = kRing[k][0] * outline, dy = kRing[k][1] * outline;
                    Quad(snapped, Rect::MinMaxRect(x0 + dx, y0 + dy, x1 + dx, y1 + dy),
                         line.texture, 0, 0, 1, 1, item.textOutline);
                }
            }
            Quad(snapped, Rect::MinMaxRect(x0, y0, x1, y1), line.texture, 0, 0, 1, 1, item.color);
            ++stats_.textLines;
        }
        // After the loop these describe the last line, where the caret goes; on a line without a
        // texture it stands at the start.
        endX = line.texture ? x1 : x0;
        lineTop = y1;
        lineHeight = static_cast<float>(line.height) / sy;
    }
    if (item.caret) {
        // The caret is a sixteenth of the text's pixel size wide, 2 pixels at size 32 and never
        // under 1, and covers the middle 80% of the line's height.
        const float w = std::max(1.0f, static_cast<float>(block->pixelSize) / 16.0f) / sx;
        Quad(snapped,
             Rect::MinMaxRect(endX, lineTop - lineHeight * 0.9f, endX + w,
                              lineTop - lineHeight * 0.1f),
             nullptr, 0, 0, 1, 1, item.color);
    }
}

// Recomputes each particle from the burst's time and seed, so nothing is kept between frames, and
// sends the burst to SDL as one batch of triangles.
void SdlRenderer::DrawParticles(const DrawItem& item, const engine::DrawPass& pass) {
    if (item.count <= 0 || item.duration <= 0) return;
    const engine::Matrix4x4& w = pass.worldToScreen;
    // Output pixels per world unit, taken from the length of the world's y axis on the screen.
    const float unitPx = std::hypot(w.m[4], w.m[5]) * ky_;
    if (unitPx <= 0) return;
    bool own = !item.resource.empty() && textures_.Has(item.resource, /*quiet=*/true);
    // The lookup is quiet because this warning replaces its message; insert reports success only
    // the first time, so each picture is named once.
    if (!own && !item.resource.empty() && sparkLogged_.insert(item.resource).second) {
        engine::Log::Warning("particle picture \"" + item.resource +
                             "\" not found; its bursts are drawn as round sparks");
    }
    // Doubling from 8 to 128 keeps the number of cached sizes small while bursts vary. The factor
    // 1.3 is the largest that ParticleAt applies to the size: 0.5 units at 100 pixels per unit may
    // reach 65 pixels and takes the 128 raster.
    int raster = 8;
    while (raster < 128 && static_cast<float>(raster) < item.startSize * 1.3f * unitPx)
        raster *= 2;
    const TextureCache::Entry e = textures_.Get(own ? item.resource : kSparkPath, raster, raster);
    if (!e.texture) return;

    BurstParams params{item.time,       item.duration,  item.count,
                       item.startSpeed, item.startSize, item.seed};
    vertices_.clear();
    for (int i = 0; i < item.count; ++i) {
        const BurstParticle p = ParticleAt(params, i);
        // An alpha of 0.004 is about one step of 255, too faint to see.
        if (p.alpha <= 0.004f || p.size <= 0) continue;
        const engine::Vector3 world{item.position.x + p.offset.x, item.position.y + p.offset.y,
                                    item.position.z};
        const engine::Vector3 s = w.MultiplyPoint(world);
        const Vector2 centre{s.x * kx_, (screenHeight_ - s.y) * ky_};
        const float half = p.size * unitPx / 2;
        const float rad = p.rotation * engine::Mathf::Deg2Rad;
        // Both are already scaled by half the side, so the corners need only sums. Without a turn
        // sn is 0 and the first corner is half a side left of and below the centre, matching
        // texture corner (0, 1).
        const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        // Corners of the turned square (screen y runs down here).
        const Vector2 corner[4] = {{centre.x - cs + sn, centre.y + sn + cs},
                                   {centre.x + cs + sn, centre.y - sn + cs},
                                   {centre.x + cs - sn, centre.y - sn - cs},
                                   {centre.x - cs - sn, centre.y + sn - cs}};
        static constexpr float kUv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        Color c = item.color;
        c.a *= p.alpha;
        const SDL_Color sc = ToSdl(c);
        static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
        for (int k : kOrder) {
            vertices_.push_back({{corner[k].x, corner[k].y}, sc, {kUv[k][0], kUv[k][1]}});
        }
        ++stats_.particles;
    }
    if (!vertices_.empty()) {
        Unmodulated(e.texture);
        SDL_RenderGeometry(renderer_, e.texture, vertices_.data(),
                           static_cast<int>(vertices_.size()), nullptr, 0);
    }
}

}  // namespace platform::sdl
