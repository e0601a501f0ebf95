#pragma once

#include <cstdint>

// Kind of thing a board cell holds. There is no value 13.
enum class ItemType : std::int32_t {
    None = 0,
    NormalColorCube = 1,
    SkillItem = 2,
    Zombied = 3,
    Balloon = 4,
    Plank = 5,
    Plank1 = 501,
    Plank2 = 502,
    Cockhorse = 6,
    ColorPlank = 7,
    SteelBlock = 8,
    Blank = 9,
    Shoes = 10,
    ColorBalloon = 11,
    Basket = 12,
    MilkCarton = 14,
    Dandelion = 15,
    RollingLog = 16,
    RollingLog2 = 17,
    RollingLog3 = 18,
};

enum class ItemColor : std::int32_t {
    None = 0,
    Green = 1,
    Blue = 2,
    Red = 3,
    Yellow = 4,
};

// Ordered so that sorting puts balls first, then bombs, then rockets.
enum class ItemSkillType : std::int32_t {
    None = 0,
    BallCube = 1,
    Bomb = 2,
    RocketColum = 3,
    RocketRow = 4,
};

// The hint look of a colour cube.
enum class ItemSpriteState : std::int32_t {
    Common = 0,
    Seven = 1,
    Six = 2,
    Nine = 3,
};

// Kind of a multi-cell obstacle; the values equal the ItemType of its parts.
enum class CombineItemType : std::int32_t {
    None = 0,
    Cockhorse = 6,
    RollingLogCombine2 = 17,
    RollingLogCombine3 = 18,
};

enum class ItemPanelType : std::int32_t {
    None = 0,
    Pop = 1,
};

// Value names, letter for letter; used to name scene objects. Unknown values
// give "" (never a null pointer).
const char* ToString(ItemType v);
const char* ToString(ItemColor v);
const char* ToString(ItemSkillType v);
const char* ToString(ItemSpriteState v);
const char* ToString(CombineItemType v);
const char* ToString(ItemPanelType v);
