/*
 * Maps the item enums to their enumerator names, with one overload per enum chosen by the
 * argument's static type. Each switch lists its enumerators and has no default, so a compiler that
 * warns about unhandled enum values can point out a missing name. The results are string literals,
 * which live as long as the program: callers may keep the pointer and must not free it.
 */
#include "board/items/ItemEnums.h"

// Matching is by exact value, not by range, so the gaps in the numbering matter: 501 gives
// "Plank1", while 13 or 500 gives "".
const char* ToString(ItemType v) {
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
    // Reached when a number cast to the enum matches no case. Without this return such a value
    // would run off the end of the function, which is undefined behaviour.
    return "";
}

const char* ToString(ItemColor v) {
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

const char* ToString(ItemSkillType v) {
    switch (v) {
        case ItemSkillType::None:
            return "None";
        case ItemSkillType::BallCube:
            return "BallCube";
        case ItemSkillType::Bomb:
            return "Bomb";
        case ItemSkillType::RocketColum:
            // The spelling is part of the returned text, so changing it also changes whatever is
            // named or looked up by it.
            return "RocketColum";
        case ItemSkillType::RocketRow:
            return "RocketRow";
    }
    return "";
}

const char* ToString(ItemSpriteState v) {
    switch (v) {
        case ItemSpriteState::Common:
            return "Common";
        // The name doesn't follow the number: Seven has value 1 and Six has value 2.
        case ItemSpriteState::Seven:
            return "Seven";
        case ItemSpriteState::Six:
            return "Six";
        case ItemSpriteState::Nine:
            return "Nine";
    }
    return "";
}

// The same number can give another text than the ItemType overload: 17 is "RollingLogCombine2"
// here and "RollingLog2" there, while 6 is "Cockhorse" in both.
const char* ToString(CombineItemType v) {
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

const char* ToString(ItemPanelType v) {
    switch (v) {
        case ItemPanelType::None:
            return "None";
        case ItemPanelType::Pop:
            return "Pop";
    }
    return "";
}
