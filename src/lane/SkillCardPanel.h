#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "lane/BallCombineInfo.h"
#include "lane/SkillCardType.h"

// One card dealt by the board: its kind and, for ball cards, the colour record.
struct DealtCard {
    SkillCardType type = SkillCardType::None;
    std::optional<BallCombineInfo> info;

    bool operator==(const DealtCard&) const = default;
};

// The hand of skill cards on the HUD, reached through getInst() while the HUD is up.
//
// The card stacks (pictures, counts, presses that fire a card) come with the hand
// work; until then the hand keeps the cards dealt to it, in dealing order.
class SkillCardPanel : public engine::Component {
public:
    ~SkillCardPanel() override;

    // The instance registered when it woke, or none when no hand is shown.
    static SkillCardPanel* getInst();

    void Awake() override;

    // Deals one card; `info` is given for ball cards only.
    void CreatSkillCareItem(SkillCardType type, std::optional<BallCombineInfo> info);

    std::vector<DealtCard> dealtCards;

private:
    static inline engine::Ref<SkillCardPanel> instance_;
};
