/*
 * Gives the platform tests a common way to build small pictures, load them from a private resource
 * folder and judge the pixels that come back. PixelAt picks a pixel from an RGBA buffer, Distance
 * and Near compare it with a colour, and Describe words it for a failure message. PlatformFixture
 * points the static engine state at a temporary folder during SetUp and puts the root and
 * resolution back in TearDown, so overriding fixtures must call its SetUp first.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SortingLayer.h"
#include "engine/Sprite.h"
#include "support/EngineFixture.h"

namespace platformtest {

// SDL without a display or a sound card.
inline void UseDummyDrivers() {
    // The last argument replaces a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Expects four bytes a pixel, rows from the top without padding, and x and y inside the picture.
// With a width of 180, pixel (90, 160) starts at byte (160 * 180 + 90) * 4 = 115560.
inline Rgba PixelAt(const std::vector<std::uint8_t>& px, int width, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// Sums the differences of red, green and blue, giving 0 to 765; alpha is ignored. Float channels
// are rounded to the nearest byte, so 0.5 compares as 128.
inline int Distance(Rgba p, engine::Color c) {
    auto d = [](int v, float f) { return std::abs(v - static_cast<int>(f * 255 + 0.5f)); };
    return d(p.r, c.r) + d(p.g, c.g) + d(p.b, c.b);
}

// The tolerance covers the sum of the channels: 12 allows 4 on each of them or 12 on one. The text
// must be a colour FromHtml can parse, as the result is dereferenced at once.
inline bool Near(Rgba p, const char* html, int tolerance = 12) {
    return Distance(p, *engine::Color::FromHtml(html)) <= tolerance;
}

inline std::string Describe(Rgba p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X/%d", p.r, p.g, p.b, p.a);
    return buf;
}

// A square SVG of one colour, or with a border of another colour `border` px wide.
inline std::string SquareSvg(const char* fill, int size = 64, const char* extra = "",
                             const char* rim = nullptr, int border = 0) {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) +
                    "\" height=\"" + std::to_string(size) + "\" " + extra + ">";
    if (rim) {
        s += "<rect width=\"" + std::to_string(size) + "\" height=\"" + std::to_string(size) +
             "\" fill=\"" + rim + "\"/>";
        // Painted over the full-size rim, so the rim shows only where this smaller square leaves
        // it uncovered: size 64 with border 16 leaves a 32 px middle at (16, 16).
        s += "<rect x=\"" + std::to_string(border) + "\" y=\"" + std::to_string(border) +
             "\" width=\"" + std::to_string(size - 2 * border) + "\" height=\"" +
             std::to_string(size - 2 * border) + "\" fill=\"" + fill + "\"/>";
    } else {
        s += "<rect width=\"" + std::to_string(size) + "\" height=\"" + std::to_string(size) +
             "\" fill=\"" + fill + "\"/>";
    }
    return s + "</svg>";
}

// A clean engine whose resource tree is a fresh temporary folder.
class PlatformFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        UseDummyDrivers();
        EngineFixture::SetUp();
        engine::Input::Reset();
        engine::SortingLayer::Define({"Default"});
        // Process id and test name together keep tests that run in parallel from sharing a folder.
        root_ = std::filesystem::temp_directory_path() /
                ("cs_platform_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Resources::SetOverlay({});
        engine::Resources::SetRoot(root_);
        engine::Sprites::Clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Sprites::Clear();
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth,
                                      engine::Screen::kDefaultHeight);
        // The root leaves the temporary folder before that folder is deleted.
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        std::filesystem::remove_all(root_);
    }

    // The path is relative to root_, and parent folders are made as needed. The unnamed stream
    // closes at the end of its statement, so the file is complete when the method returns.
    void WriteAsset(const std::string& path, const std::string& content) {
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    std::filesystem::path root_;
};

}  // namespace platformtest
