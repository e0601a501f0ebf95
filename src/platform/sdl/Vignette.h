#pragma once

#include "Picture.h"
#include "engine/Math.h"

namespace platform::sdl {

// The screen background: the camera's clear colour, darkening towards the edges
// and corners (to about 73 % at the corners, as #1B2340 goes to #141A30), with an
// ordered dither so the slow gradient shows no bands. Opaque.
void MakeVignette(engine::Color background, int width, int height, Bitmap& out);

}  // namespace platform::sdl
