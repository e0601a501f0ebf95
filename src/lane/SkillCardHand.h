#pragma once

#include <optional>

#include "types/BallCombineInfo.h"
#include "types/SkillCardType.h"

// One card dealt by the board: its kind and, for ball cards, the colour record.
struct DealtCard {
    SkillCardType type = SkillCardType::None;
    std::optional<BallCombineInfo> info;

    bool operator==(const DealtCard&) const = default;
};

// What gameplay asks of the hand of skill cards on the HUD (the screen layer's
// SkillCardPanel): the board deals cards into it, a fired card spends one, the
// level's score counts what is left. The hand registers itself while it lives.
class SkillCardHand {
public:
    virtual ~SkillCardHand();

    // The hand on screen, or none.
    static SkillCardHand* getInst();

    // Deals one card; `info` is given for ball cards only.
    virtual void CreatSkillCareItem(SkillCardType type, std::optional<BallCombineInfo> info) = 0;
    // Spends one card of the kind; `info` is the colour record that leaves with it.
    virtual void RemoveUseCard(SkillCardType type, std::optional<BallCombineInfo> info) = 0;
    // At least one stack is held.
    virtual bool haveSkillCard() const = 0;
    // 1 per single card held, 2 per combined card.
    virtual int GetCurSkillCardScore() const = 0;

protected:
    void RegisterHand();

private:
    static inline SkillCardHand* instance_ = nullptr;
};

// The score of `count` cards of a kind: 1 each for the single kinds, 2 each for the
// combined ones.
int SkillCardScore(SkillCardType type, int count);
