/*
 * Loads a sprite's source picture and rasterises it at a requested pixel size. A PNG becomes a
 * cairo surface at once, while any other file is read whole and parsed as SVG; both end up behind
 * the same handle struct with a natural size. Render draws either kind through cairo, scaled from
 * that size, into a temporary premultiplied surface. ToStraightRgba then converts the result to
 * straight alpha and fills in the colour of transparent edge pixels.
 */
#include "Picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform::sdl {

// Owns one library object: Load and FromSvg set either svg or png, never both, and Render picks
// its path by which one is set. Defined here so that the header needs neither cairo nor librsvg.
struct Picture::Handles {
    RsvgHandle* svg = nullptr;
    cairo_surface_t* png = nullptr;
    ~Handles() {
        if (svg) g_object_unref(svg);
        if (png) cairo_surface_destroy(png);
    }
};

// Defaulted here because unique_ptr can only delete Handles where the type is complete.
Picture::~Picture() = default;

namespace {
bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
}  // namespace

std::unique_ptr<Picture> Picture::FromSvg(const std::string& document, std::string& error) {
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                   document.size(), &gerr);
    if (!handle) {
        error = gerr ? gerr->message : "not an SVG document";
        if (gerr) g_error_free(gerr);
        return nullptr;
    }
    // Set before the size is asked for, since physical units are converted with it: a width of 1in
    // becomes 96 pixels.
    rsvg_handle_set_dpi(handle, 96);
    gdouble w = 0, h = 0;
    // The query fails when width or height cannot be turned into pixels on its own, as with
    // percentages. A viewBox of "0 0 24 24" then gives a 24 x 24 picture.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        // No absolute size: take the viewBox.
        gboolean hasW, hasH, hasViewBox;
        RsvgLength lw, lh;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
        if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) {
            g_object_unref(handle);
            error = "the SVG document has no size";
            return nullptr;
        }
        w = viewBox.width;
        h = viewBox.height;
    }
    std::unique_ptr<Picture> p(new Picture);
    p->handles_ = std::make_unique<Handles>();
    // From here the Picture owns the handle; the earlier exit had to unref it by hand.
    p->handles_->svg = handle;
    p->width_ = w;
    p->height_ = h;
    return p;
}

std::unique_ptr<Picture> Picture::Load(const std::filesystem::path& file, std::string& error) {
    const std::string name = file.string();
    // Only these two spellings select the PNG reader; a name ending in ".Png" goes to the SVG
    // parser.
    if (EndsWith(name, ".png") || EndsWith(name, ".PNG")) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(name.c_str());
        // cairo reports failure through the status of a surface object, not a null pointer, so the
        // failed surface is still destroyed.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            error = cairo_status_to_string(cairo_surface_status(s));
            cairo_surface_destroy(s);
            return nullptr;
        }
        std::unique_ptr<Picture> p(new Picture);
        p->handles_ = std::make_unique<Handles>();
        p->handles_->png = s;
        p->width_ = cairo_image_surface_get_width(s);
        p->height_ = cairo_image_surface_get_height(s);
        return p;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + name;
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return FromSvg(ss.str(), error);
}

bool Picture::Render(int width, int height, Bitmap& out) const {
    if (width <= 0 || height <= 0 || !handles_) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    // Maps the picture's own units to output pixels, each axis separately: a 20 x 10 picture
    // rendered at 40 x 40 is scaled by 2 and 4, so the aspect ratio is not kept.
    cairo_scale(cr, width / width_, height / height_);
    bool ok = true;
    if (handles_->svg) {
        // The viewport is in the picture's own units, because the scale above already does the
        // stretching.
        RsvgRectangle viewport{0, 0, width_, height_};
        GError* gerr = nullptr;
        ok = rsvg_handle_render_document(handles_->svg, cr, &viewport, &gerr);
        if (gerr) g_error_free(gerr);
    } else {
        cairo_set_source_surface(cr, handles_->png, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    // cairo may hold back drawing, so it must be flushed before the pixel memory is read directly.
    cairo_surface_flush(surface);
    // When the SVG fails to render, out keeps its previous contents.
    if (ok) {
        ToStraightRgba(cairo_image_surface_get_data(surface), width, height,
                       cairo_image_surface_get_stride(surface), out);
    }
    cairo_surface_destroy(surface);
    return ok;
}

void ToStraightRgba(const std::uint8_t* argb, int width, int height, int stride, Bitmap& out) {
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(argb + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* dst = out.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Skipping these pixels avoids a division by zero and leaves them as the zeros set by
            // assign.
            if (a == 0) continue;
            const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Undoes the premultiplication, with a / 2 added to round to nearest. Red 64 at alpha
            // 128 gives (64 * 255 + 64) / 128 = 128. The clamp matters when a colour exceeds its
            // alpha: 130 at alpha 128 would give 259, which does not fit a byte.
            dst[x * 4 + 0] = static_cast<std::uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
            dst[x * 4 + 1] = static_cast<std::uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
            dst[x * 4 + 2] = static_cast<std::uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
            dst[x * 4 + 3] = static_cast<std::uint8_t>(a);
        }
    }
    // One pass of colour bleeding into the transparent rim around shapes.
    std::vector<std::uint8_t>& px = out.rgba;
    const std::vector<std::uint8_t> src = px;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            // A transparent pixel takes the average colour of its visible neighbours among the
            // surrounding eight, so reds of 200 and 100 give 150. Its alpha stays 0, so it never
            // counts as a source itself and the bleed reaches just one pixel. With no visible
            // neighbour it stays black.
            if (src[i + 3] != 0) continue;
            unsigned sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::size_t j = (static_cast<std::size_t>(ny) * width + nx) * 4;
                    if (src[j + 3] == 0) continue;
                    sum[0] += src[j];
                    sum[1] += src[j + 1];
                    sum[2] += src[j + 2];
                    ++n;
                }
            }
            if (n == 0) continue;
            px[i] = static_cast<std::uint8_t>(sum[0] / n);
            px[i + 1] = static_cast<std::uint8_t>(sum[1] / n);
            px[i + 2] = static_cast<std::uint8_t>(sum[2] / n);
        }
    }
}

}  // namespace platform::sdl
