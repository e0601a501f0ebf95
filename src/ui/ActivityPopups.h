#pragma once

#include <memory>
#include <string>

#include "config/ActivityExcelProps.h"
#include "config/PropItemInfo.h"
#include "engine/Object.h"
#include "game/ActivityInfo.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine
class TimerTool;

// The details of an activity: title, description, time left and a button to play.
class ActivityPopups : public ViewBase {
public:
    engine::Ref<engine::Text> titleTxt, desTxt, timeCdTxt;
    engine::Ref<engine::Image> activityImage;
    engine::Ref<engine::Button> closeBtn, startBtn;
    int ActivityId = 0;
    std::shared_ptr<ActivityInfo> activityInfo;
    engine::Ref<TimerTool> timeCdTimer;

    // Language texts: no time limit; the quest has ended; the play button.
    static constexpr int kNoLimitId = 9;
    static constexpr int kEndedId = 10;
    static constexpr int kPlayId = 56;

    void InitView() override;
    void Update() override;
    void InitShow(const std::shared_ptr<ActivityInfo>& info, engine::Ref<TimerTool> timer);
    void updateLanguage(const std::string& data) override;

private:
    bool hasTimer_ = false;
    void ShowTime();
};

// The reward popup: the player claims first, then sees what the reward held and
// closes it, which brings up the next due reward.
class ActivityGetPopups : public ViewBase {
public:
    engine::Ref<engine::Transform> getTr, closeTr, closeBtnTr, awardShowTr;
    engine::Ref<engine::Text> titleTxt, goldTxt;
    engine::Ref<engine::Button> closeBtn, getBtn;
    std::shared_ptr<ActivityInfo> activityInfo;
    // The record claimed, kept to list its props after the activity moved on.
    ActivityExcelProps claimedProps;
    bool claimed = false;

    // Language texts: the title before and after claiming, the claim and close buttons.
    static constexpr int kClaimId = 11;
    static constexpr int kRewardsId = 12;
    static constexpr int kCloseId = 61;

    void InitView() override;
    void OpenView() override;
    void Init(const std::shared_ptr<ActivityInfo>& info);
    void GetActivityAward();
    void updateLanguage(const std::string& data) override;
    void CloseOnClick();
};

// One prop of a claimed reward: its icon and count.
class ActivityAwardPropItem : public UIBase {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> numTxt;
    PropItemInfo propItemInfo;

    void Awake() override;
    void Init(const PropItemInfo& prop);
};
