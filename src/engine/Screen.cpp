/*
 * Sets the surface size with a floor that leaves aspect() a non-zero divisor.
 */
#include "Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetResolution(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

}  // namespace engine
