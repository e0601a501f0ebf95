/*
 * Keeps a plain pointer to the hand registered last and scores cards by kind.
 */
#include "lane/SkillCardHand.h"

SkillCardHand::~SkillCardHand() {
    // An older hand destroyed after a newer one registered must not clear the newer one's entry.
    if (instance_ == this) instance_ = nullptr;
}

SkillCardHand* SkillCardHand::getInst() {
    return instance_;
}

void SkillCardHand::RegisterHand() {
    instance_ = this;
}

int SkillCardScore(SkillCardType type, int count) {
    switch (type) {
        case SkillCardType::Rocket:
        case SkillCardType::Ball:
        case SkillCardType::Bomb:
            return count;
        case SkillCardType::Rocket_Rocket:
        case SkillCardType::Rocket_Ball:
        case SkillCardType::Rocket_Bomb:
        case SkillCardType::Bomb_Ball:
        case SkillCardType::Bomb_Bomb:
        case SkillCardType::Ball_Ball:
            // Three combined cards score 6, three single ones 3.
            return 2 * count;
        default:
            return 0;
    }
}
