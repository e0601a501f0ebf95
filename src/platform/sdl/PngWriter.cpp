/*
 * Encodes a block of RGBA pixels to a PNG file with libpng. The library reports errors by a long
 * jump, so the function is arranged to have one cleanup path for both outcomes, and a file that
 * could not be completed is deleted.
 */
#include "PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::sdl {

namespace {
// libpng does not allow an error handler to return. The message goes into the caller's error
// string, passed as the error pointer, before the jump back to setjmp.
void OnPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
              std::string& error) {
    if (width <= 0 || height <= 0 || !rgba) {
        error = "no pixels to write";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        error = "libpng does not start";
        return false;
    }
    // Built before setjmp, because a jump past a vector created later would skip its destructor.
    // At width 10, row 3 starts at byte 120.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
            rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
    }
    bool ok = false;
    // A libpng error lands here again with a nonzero value and skips the block. ok is set last, so
    // it is still false then.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a full disk may only show up here.
    if (std::fclose(file) != 0 && ok) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok && error.empty()) error = "cannot encode the PNG";
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace platform::sdl
