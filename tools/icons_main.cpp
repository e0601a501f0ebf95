// cubesiege-icons: renders the game's icon at the sizes a desktop asks for.
//
//   cubesiege-icons ICON.svg OUT_DIR SIZE...   writes OUT_DIR/cubesiege-SIZE.png each
//
// The build runs it so that the installed icon theme has PNG pictures next to the
// scalable one. Exit status: 0 written, 1 failed, 2 bad usage.

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/sdl/Picture.h"
#include "platform/sdl/PngWriter.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: cubesiege-icons ICON.svg OUT_DIR SIZE...\n";
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > 4096) {
            std::cerr << "cubesiege-icons: '" << text << "' is not a size in pixels\n";
            return 2;
        }
        sizes.push_back(size);
    }
    std::string error;
    auto picture = platform::sdl::Picture::Load(argv[1], error);
    if (!picture) {
        std::cerr << "cubesiege-icons: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (int size : sizes) {
        platform::sdl::Bitmap bitmap;
        const std::string file = (out / ("cubesiege-" + std::to_string(size) + ".png")).string();
        if (!picture->Render(size, size, bitmap) ||
            !platform::sdl::WritePng(file, size, size, bitmap.rgba.data(), error)) {
            std::cerr << "cubesiege-icons: " << file << ": "
                      << (error.empty() ? "not drawn" : error) << "\n";
            return 1;
        }
    }
    return 0;
}
