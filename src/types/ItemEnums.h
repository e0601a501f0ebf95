/*
 * Gives item kinds, colours, skills and hint looks fixed 32-bit numbers and turns each value back
 * into its name. The values are written out, so inserting an entry does not shift the others. The
 * ToString() overloads are chosen by the enum type of the argument, which keeps equal numbers
 * apart: 1 is "Green" as an ItemColor but "BallCube" as an ItemSkillType.
 */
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
    // 501 and 502 lie far outside the run from 0 to 18, so these values cannot index a table sized
    // by the number of entries.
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
    // None sorts ahead of the balls, so a list that must begin with a ball has to leave it out.
    None = 0,
    BallCube = 1,
    Bomb = 2,
    RocketColum = 3,
    RocketRow = 4,
};

// The hint look of a colour cube.
enum class ItemSpriteState : std::int32_t {
    Common = 0,
    // The values do not follow the numbers in the names: Seven is 1 and Six is 2, so a count
    // cannot simply be cast to this type.
    Seven = 1,
    Six = 2,
    Nine = 3,
};

// Kind of a multi-cell obstacle; the values equal the ItemType of its parts.
enum class CombineItemType : std::int32_t {
    None = 0,
    Cockhorse = 6,
    // 17 and 18 equal ItemType::RollingLog2 and ItemType::RollingLog3. ItemType::RollingLog, 16,
    // has no counterpart here.
    RollingLogCombine2 = 17,
    RollingLogCombine3 = 18,
};

enum class ItemPanelType : std::int32_t {
    None = 0,
    Pop = 1,
};

// Value names, letter for letter; used to name scene objects. Unknown values
// give "" (never a null pointer).

inline const char* ToString(ItemType v) {
    // There is no default branch, so a compiler can warn when a new enumerator has no case.
    switch (v) {
        case ItemType::None:
            return "None";
        case ItemType::NormalColorCube:
            return "NormalColorCube";
        case ItemType::SkillItem:
            return "SkillItem";
        case ItemType::Zombied:
            return "Zombied";
        case ItemType::Balloon:
            return "Balloon";
        case ItemType::Plank:
            return "Plank";
        case ItemType::Plank1:
            return "Plank1";
        case ItemType::Plank2:
            return "Plank2";
        case ItemType::Cockhorse:
            return "Cockhorse";
        case ItemType::ColorPlank:
            return "ColorPlank";
        case ItemType::SteelBlock:
            return "SteelBlock";
        case ItemType::Blank:
            return "Blank";
        case ItemType::Shoes:
            return "Shoes";
        case ItemType::ColorBalloon:
            return "ColorBalloon";
        case ItemType::Basket:
            return "Basket";
        case ItemType::MilkCarton:
            return "MilkCarton";
        case ItemType::Dandelion:
            return "Dandelion";
        case ItemType::RollingLog:
            return "RollingLog";
        case ItemType::RollingLog2:
            return "RollingLog2";
        case ItemType::RollingLog3:
            return "RollingLog3";
    }
    // Reached by a number without an enumerator. The underlying type is fixed, so
    // static_cast<ItemType>(13) is a valid value and ends up here.
    return "";
}

inline const char* ToString(ItemColor v) {
    switch (v) {
        case ItemColor::None:
            return "None";
        case ItemColor::Green:
            return "Green";
        case ItemColor::Blue:
            return "Blue";
        case ItemColor::Red:
            return "Red";
        case ItemColor::Yellow:
            return "Yellow";
    }
    return "";
}

inline const char* ToString(ItemSkillType v) {
    switch (v) {
        case ItemSkillType::None:
            return "None";
        case ItemSkillType::BallCube:
            return "BallCube";
        case ItemSkillType::Bomb:
            return "Bomb";
        case ItemSkillType::RocketColum:
            return "RocketColum";
        case ItemSkillType::RocketRow:
            return "RocketRow";
    }
    return "";
}

inline const char* ToString(ItemSpriteState v) {
    switch (v) {
        case ItemSpriteState::Common:
            return "Common";
        case ItemSpriteState::Seven:
            return "Seven";
        case ItemSpriteState::Six:
            return "Six";
        case ItemSpriteState::Nine:
            return "Nine";
    }
    return "";
}

// Shares numbers with ItemType but not all names: 17 gives "RollingLogCombine2" here and
// "RollingLog2" there, so casting before the call changes the result.
inline const char* ToString(CombineItemType v) {
    switch (v) {
        case CombineItemType::None:
            return "None";
        case CombineItemType::Cockhorse:
            return "Cockhorse";
        case CombineItemType::RollingLogCombine2:
            return "RollingLogCombine2";
        case CombineItemType::RollingLogCombine3:
            return "RollingLogCombine3";
    }
    return "";
}

inline const char* ToString(ItemPanelType v) {
    switch (v) {
        case ItemPanelType::None:
            return "None";
        case ItemPanelType::Pop:
            return "Pop";
    }
    return "";
}
