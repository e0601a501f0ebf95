#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "lane/SkillCardHand.h"
#include "types/BallCombineInfo.h"
#include "types/SkillCardType.h"

namespace engine {
class Transform;
}

class SkillCardItem;

// The hand of skill cards under the board: one stack per kind, in the order the
// kinds were first dealt, in a row that scrolls sideways when it overflows.
//
// A stack whose last card is spent stays on screen for one more second, counting
// 0 and firing nothing; a card of its kind dealt meanwhile goes into it, so the
// kind keeps one stack and its place in the row.
class SkillCardPanel : public engine::Component, public SkillCardHand {
public:
    static constexpr const char* kContentPath = "Scroll View/Viewport/Content";
    static constexpr const char* kMaskPath = "Mask";
    static constexpr const char* kItemTemplate = "skillcardItem";
    static constexpr float kLeaveSeconds = 1;

    std::map<SkillCardType, engine::Ref<SkillCardItem>> skillCardDic;
    engine::Ref<engine::Transform> cardParent;
    engine::Ref<engine::Transform> mask;

    void Awake() override;
    void Start() override;

    void CreatSkillCareItem(SkillCardType type, std::optional<BallCombineInfo> info) override;
    void RemoveUseCard(SkillCardType type, std::optional<BallCombineInfo> info) override;
    bool haveSkillCard() const override;
    int GetCurSkillCardScore() const override;

    // The stack of the kind that holds cards, or none.
    SkillCardItem* GetStack(SkillCardType type) const;
    // The stacks in row order, those waiting to leave included.
    std::vector<SkillCardItem*> Stacks() const;

private:
    void Leave(SkillCardType type);
};
