/*
 * Records dealt cards in a list; the last panel to wake is the shared instance, and destroying
 * another leaves it registered.
 */
#include "lane/SkillCardPanel.h"

SkillCardPanel::~SkillCardPanel() {
    if (instance_.get() == this) instance_.reset();
}

SkillCardPanel* SkillCardPanel::getInst() {
    return instance_.get();
}

void SkillCardPanel::Awake() {
    instance_ = this;
}

void SkillCardPanel::CreatSkillCareItem(SkillCardType type, std::optional<BallCombineInfo> info) {
    dealtCards.push_back(DealtCard{type, info});
}
