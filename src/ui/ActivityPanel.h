#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/ActivityExcelProps.h"
#include "config/PropItemExcelProps.h"
#include "engine/Object.h"
#include "game/ActivityInfo.h"
#include "game/UseStagePropInfo.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class TimerTool;
class LongTimeActiveItem;
class ShortTimeActiveItem;

// The start screen's activities: the stage and win-streak items, the quest item with
// its countdown and one item per running timed boost. On its first frame it pops up
// the first due reward; the others follow one after the other.
class ActivityPanel : public engine::Component {
public:
    engine::Ref<engine::Transform> stageRewardTr, winRewardTr, questRewardTr, buffShowTr;
    engine::Ref<LongTimeActiveItem> stageReward, winReward;
    engine::Ref<ShortTimeActiveItem> questReward;

    static ActivityPanel* getInst();
    ~ActivityPanel() override;
    void Awake() override;
    void Start() override;

    void Init();
    void UpdateBuffShow();
    void UpdateShow(ActivityType type);

private:
    void ShowBuffs();
    static inline engine::Ref<ActivityPanel> instance_;
};

// The stage and win-streak items: a title, a bar and a dot once a reward is due.
class LongTimeActiveItem : public UIBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> sliderFillImage;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> silderTxt;
    engine::Ref<engine::Transform> dianTr;
    engine::Ref<engine::Button> activityBtn;
    ActivityType activityType = ActivityType::StageActivity;
    ActivityExcelProps activityProps;
    std::shared_ptr<ActivityInfo> activityInfo;
    int stageLevelNum = 10;

    // Language texts: "通过第" and "关" around the level number.
    static constexpr int kStagePrefixId = 452;
    static constexpr int kStageSuffixId = 453;
    static constexpr int kWinSteps = 5;

    void Awake() override;
    void Init(ActivityType type);
    void updateLanguage(const std::string& data) override;
};

// The quest item, or a timed boost's item: a title and a countdown.
class ShortTimeActiveItem : public UIBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> titileText;
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Button> activityBtn;
    bool isBuff = false;
    ActivityType activityType = ActivityType::QuestActivity;
    ActivityExcelProps activityProps;
    std::shared_ptr<ActivityInfo> activityInfo;
    engine::Ref<TimerTool> activityCdTimer;
    UseStagePropInfo info;
    std::optional<PropItemExcelProps> itemExcelProps;

    // Language texts shown when the countdown ends.
    static constexpr int kQuestOverId = 454;
    static constexpr int kBuffOverId = 455;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Init(ActivityType type);
    void BuffInit(const UseStagePropInfo& buff);
    void updateLanguage(const std::string& data) override;

private:
    void ShowTime();
    void CloseTimer();
    int endTextId_ = 0;
};
