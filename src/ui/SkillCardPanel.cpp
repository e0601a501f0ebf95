/*
 * Maps each card kind to its stack and handles the stack's life: created on the first deal, topped
 * up on later ones, and destroyed some time after its last card is spent. A spent stack stays in
 * the map until its leave timer fires, so being in the map does not mean holding cards, and the
 * queries test cardNum as well. The map finds stacks by kind, while the order on screen comes from
 * the children of cardParent.
 */
#include "ui/SkillCardPanel.h"

#include <algorithm>
#include <string>

#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/SkillCardItem.h"
#include "util/TimerTool.h"

void SkillCardPanel::Awake() {
    RegisterHand();
    cardParent = transform()->Find(kContentPath);
    mask = transform()->Find(kMaskPath);
    if (!cardParent) engine::Log::Error(std::string("SkillCardPanel: missing ") + kContentPath);
}

void SkillCardPanel::Start() {
    if (engine::Transform* m = mask.get()) m->gameObject()->SetActive(false);
}

void SkillCardPanel::CreatSkillCareItem(SkillCardType type, std::optional<BallCombineInfo> info) {
    auto found = skillCardDic.find(type);
    if (found != skillCardDic.end()) {
        if (SkillCardItem* stack = found->second.get()) {
            // The old timer must be closed, not just outlived. If the last card goes at 0, a new
            // one comes at 0.4 and is spent at 0.8, the stack should stay until 1.8; the first
            // timer would find a count of 0 at 1.0 and remove it early.
            if (TimerTool* leaving = stack->leaveTimer.get()) leaving->Close();
            stack->leaveTimer.reset();
            stack->Init(1, SkillCardType::None, info);
            return;
        }
        // The entry outlived its stack object, so it is dropped and a new stack is built below.
        skillCardDic.erase(found);
    }
    ResourcesMgr* res = ResourcesMgr::getInst();
    engine::Transform* parent = cardParent.get();
    engine::GameObject* go = res && parent ? res->getUI(kItemTemplate, parent, false) : nullptr;
    if (!go) {
        engine::Log::Error(std::string("SkillCardPanel: no stack made for ") + ToString(type));
        return;
    }
    SkillCardItem* stack = go->GetComponent<SkillCardItem>();
    if (!stack) {
        engine::Log::Error("SkillCardPanel: the stack template holds no SkillCardItem");
        // Without this the unusable object would remain as a child in the row.
        engine::Destroy(go);
        return;
    }
    stack->Init(1, type, info);
    skillCardDic[type] = stack;
}

void SkillCardPanel::RemoveUseCard(SkillCardType type, std::optional<BallCombineInfo> info) {
    auto found = skillCardDic.find(type);
    SkillCardItem* stack = found != skillCardDic.end() ? found->second.get() : nullptr;
    if (!stack || stack->cardNum <= 0) {
        engine::Log::Error(std::string("SkillCardPanel: no card to spend of ") + ToString(type));
        return;
    }
    if (info) {
        auto& infos = stack->ballCombineInfos;
        // Only the first equal entry is erased, so of two cards with the same ball data one
        // remains. If none matches, the count still goes down.
        if (auto it = std::find(infos.begin(), infos.end(), *info); it != infos.end())
            infos.erase(it);
    }
    stack->cardNum -= 1;
    stack->SetNumShow();
    // Redrawn after the erase, so the picture shows the ball that is now at the front.
    stack->ShowBallColor();
    if (stack->cardNum <= 0) Leave(type);
}

void SkillCardPanel::Leave(SkillCardType type) {
    // Called only once RemoveUseCard has found a live stack, which is why the pointer is used
    // unchecked; for an unknown kind the index operator would insert an empty entry.
    SkillCardItem* stack = skillCardDic[type].get();
    engine::Ref<SkillCardPanel> self(this);
    // The timer keeps the kind, not the stack pointer, and looks the stack up again when it fires.
    // A stack that has been given a card by then is left alone.
    stack->leaveTimer = TimerTool::OpenOnce(kLeaveSeconds, [self, type] {
        SkillCardPanel* panel = self.get();
        if (!panel) return;
        auto it = panel->skillCardDic.find(type);
        if (it == panel->skillCardDic.end()) return;
        SkillCardItem* leaving = it->second.get();
        if (leaving && leaving->cardNum > 0) return;
        if (leaving) engine::Destroy(leaving->gameObject());
        panel->skillCardDic.erase(it);
    });
}

bool SkillCardPanel::haveSkillCard() const {
    // An empty map would be the wrong test, since a stack waiting to leave is still in it with a
    // count of 0.
    return std::any_of(skillCardDic.begin(), skillCardDic.end(), [](const auto& entry) {
        const SkillCardItem* stack = entry.second.get();
        return stack && stack->cardNum > 0;
    });
}

int SkillCardPanel::GetCurSkillCardScore() const {
    int score = 0;
    for (const auto& [type, ref] : skillCardDic) {
        if (const SkillCardItem* stack = ref.get()) score += SkillCardScore(type, stack->cardNum);
    }
    return score;
}

SkillCardItem* SkillCardPanel::GetStack(SkillCardType type) const {
    auto found = skillCardDic.find(type);
    SkillCardItem* stack = found != skillCardDic.end() ? found->second.get() : nullptr;
    return stack && stack->cardNum > 0 ? stack : nullptr;
}

std::vector<SkillCardItem*> SkillCardPanel::Stacks() const {
    std::vector<SkillCardItem*> row;
    engine::Transform* parent = cardParent.get();
    if (!parent) return row;
    // The map is sorted by kind, so the row order has to be read from the child objects.
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* go = parent->GetChild(i)->gameObject();
        // An object marked for destruction can still be listed as a child.
        if (go->IsDestroying()) continue;
        if (SkillCardItem* stack = go->GetComponent<SkillCardItem>()) row.push_back(stack);
    }
    return row;
}
