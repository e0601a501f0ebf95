/*
 * Maps each card kind to its name through a switch without a default, so a compiler that warns
 * about unhandled enumerators can point out a newly added kind.
 */
#include "lane/SkillCardType.h"

const char* ToString(SkillCardType v) {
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
    // Reached when an integer cast to the enum matches no enumerator, such as 10; callers get a
    // valid empty string, not null.
    return "";
}
