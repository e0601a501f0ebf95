/*
 * Checks how sprite data is read from SVG files: first the parsing of the root element alone, then
 * finding files through the resource root with a cache in between. The second test changes global
 * state, namely the root, the sprite cache and the log, and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

TEST(SpriteTest, SvgRootElementGivesSizeAndOptions) {
    struct Case {
        const char* doc;
        bool ok;
        Vector2 size;
        float ppu;
        float left;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">)",
         true,
         {128, 128},
         100,
         0},
        {R"(<?xml version="1.0"?><svg width="256px" height="64" viewBox="0 0 128 32">)",
         true,
         {256, 64},
         100,
         0},
        {R"(<svg width="100%" height="100%" viewBox="0,0,90,30" data-ppu="128" data-slice="24 8 24 8">)",
         true,
         {90, 30},
         128,
         24},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", false, {}, 0, 0},
        {R"(<html></html>)", false, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        SpriteInfo info;
        ASSERT_EQ(Sprites::ParseSvg(c.doc, info), c.ok);
        // A rejected document promises nothing about info, so its zero values in the table are
        // only fillers.
        if (!c.ok) continue;
        EXPECT_EQ(info.size, c.size);
        EXPECT_FLOAT_EQ(info.pixelsPerUnit, c.ppu);
        EXPECT_FLOAT_EQ(info.border[0], c.left);
    }
}

TEST(SpriteTest, FilesAreFoundByResourcePathAndMissingOnesLogOnce) {
    namespace fs = std::filesystem;
    Log::SetEcho(false);
    Log::Clear();
    const fs::path root = fs::temp_directory_path() / "cs_sprite_test";
    fs::remove_all(root);
    fs::create_directories(root / "Textures" / "Item");
    std::ofstream(root / "Textures" / "Item" / "red.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" data-pivot="0.5 0"></svg>)";
    const fs::path oldRoot = Resources::Root();
    Resources::SetRoot(root);
    // Drops sprites cached by earlier tests, so the lookups below start from the files.
    Sprites::Clear();
    const SpriteInfo* red = Sprites::Get("Textures/Item/red");
    ASSERT_NE(red, nullptr);
    // 128 pixels at the default 100 per unit make 1.28 units.
    EXPECT_EQ(red->worldSize(), (Vector2{1.28f, 1.28f}));
    EXPECT_EQ(red->pivot, (Vector2{0.5f, 0}));
    EXPECT_EQ(Sprites::Get("Textures/Item/none"), nullptr);
    EXPECT_EQ(Sprites::Get("Textures/Item/none"), nullptr);
    // The failed lookup is remembered, so asking twice logs one error. The count is taken before
    // the next lookup, which may log its own.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u);
    EXPECT_EQ(Sprites::Get("../outside"), nullptr);
    Resources::SetRoot(oldRoot);
    EXPECT_EQ(Sprites::Get("Textures/Item/red"), nullptr);  // another tree, another cache
    fs::remove_all(root);
    Sprites::Clear();
    Log::SetEcho(true);
}

}  // namespace
