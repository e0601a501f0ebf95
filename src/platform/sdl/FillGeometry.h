#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/RenderTypes.h"

namespace platform::sdl {

// The part of a filled image that shows, as triangles (three points each) in
// coordinates normalised to the image's rectangle: (0, 0) its bottom-left corner,
// (1, 1) its top-right. Horizontal and vertical fills reveal a strip from the
// origin's side; radial fills sweep from the origin, clockwise or not, about the
// image's centre (360), the middle of the origin's edge (180) or the origin's
// corner (90). See engine::FillOrigin for the origins.
void FillTriangles(engine::FillMethod method, float amount, int origin, bool clockwise,
                   std::vector<engine::Vector2>& out);

}  // namespace platform::sdl
