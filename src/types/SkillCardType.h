#pragma once

#include <cstdint>

// Kinds of skill card. A card's value is also the id of its boss-damage record.
enum class SkillCardType : std::int32_t {
    None = 0,
    Rocket = 1,
    Ball = 2,
    Bomb = 3,
    Rocket_Rocket = 4,
    Rocket_Ball = 5,
    Rocket_Bomb = 6,
    Bomb_Ball = 7,
    Bomb_Bomb = 8,
    Ball_Ball = 9,
    // Not a card: the tutorial's word for "any combined card".
    MutilplySkill = 1001,
};

// Value names, letter for letter; "" for an unknown value.

inline const char* ToString(SkillCardType v) {
    switch (v) {
        case SkillCardType::None:
            return "None";
        case SkillCardType::Rocket:
            return "Rocket";
        case SkillCardType::Ball:
            return "Ball";
        case SkillCardType::Bomb:
            return "Bomb";
        case SkillCardType::Rocket_Rocket:
            return "Rocket_Rocket";
        case SkillCardType::Rocket_Ball:
            return "Rocket_Ball";
        case SkillCardType::Rocket_Bomb:
            return "Rocket_Bomb";
        case SkillCardType::Bomb_Ball:
            return "Bomb_Ball";
        case SkillCardType::Bomb_Bomb:
            return "Bomb_Bomb";
        case SkillCardType::Ball_Ball:
            return "Ball_Ball";
        case SkillCardType::MutilplySkill:
            return "MutilplySkill";
    }
    return "";
}
