#pragma once

#include <cstdint>
#include <string>

namespace platform::sdl {

// Writes 8-bit RGBA pixels (rows from the top) as a PNG file. False, with the
// reason in `error`, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
              std::string& error);

}  // namespace platform::sdl
