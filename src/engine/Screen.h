#pragma once

namespace engine {

// The drawing surface in pixels, origin at the bottom-left corner. The platform
// sets it to the area it draws into (the letterboxed part of the window); headless
// runs keep the portrait default.
struct Screen {
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static inline int width = kDefaultWidth;
    static inline int height = kDefaultHeight;

    // Sizes below one pixel are raised to one.
    static void SetResolution(int w, int h);
    static float aspect() { return static_cast<float>(width) / static_cast<float>(height); }
};

}  // namespace engine
