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
const char* ToString(SkillCardType v);
