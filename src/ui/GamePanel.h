#pragma once

#include <map>
#include <string>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "types/ItemEnums.h"
#include "ui/ViewBase.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

class ObstacleItem;
class SkillCardPanel;

// The HUD of a running level, in the view layer over the lanes and the board: the
// top bar with the lives, the wave counter, the obstacle counters and the pause
// button; the skill-card hand under the board; and, now and then while cards are
// held, a hint banner with an arrow pointing at the hand. The lives and the wave
// counter refresh every second of game time and whenever the lives change.
class GamePanel : public ViewBase {
public:
    static constexpr const char* kUpPath = "bg/up";
    static constexpr const char* kObstaclePath = "obstacle";
    static constexpr const char* kPausePath = "PauseButton";
    static constexpr const char* kLifeNumPath = "lifeIcon/lifeNumText";
    static constexpr const char* kWaveNumPath = "wave/wavenumTxt";
    static constexpr const char* kLifeLabelPath = "lifeIcon/Text";
    static constexpr const char* kWaveLabelPath = "wave/Text";
    static constexpr const char* kTipsPath = "bg/Tr_Tips";
    static constexpr const char* kTipsTextPath = "Img_tips/Text";
    static constexpr const char* kArrowPath = "bg/Tr_Arrow";
    static constexpr const char* kSkillCardPanelPath = "skillCardPanel";
    // Language texts: the two captions of the top bar and the banner's hint.
    static constexpr int kLifeLabelTextId = 20;
    static constexpr int kWaveLabelTextId = 21;
    static constexpr int kTipsTextId = 22;

    engine::Ref<SkillCardPanel> skillCardPanel;
    engine::Ref<engine::Transform> upTr;
    engine::Ref<engine::Transform> obstacleTr;
    engine::Ref<engine::Button> pauseBtn;
    engine::Ref<engine::Text> lifeNumTxt;
    engine::Ref<engine::Text> waveNumTxt;
    engine::Ref<engine::Text> lifeLabelTxt;
    engine::Ref<engine::Text> waveLabelTxt;
    engine::Ref<engine::Transform> tr_Tips;
    engine::Ref<engine::Animation> anim_TrTips;
    engine::Ref<engine::Text> txt_Tips;
    std::string tipsShowAnimName = "Tr_TipsAnimShow";
    std::string tipsStayAnimName = "Tr_TipsAnimStay";
    std::string tipsCloseAnimName = "Tr_TipsAnimClose";
    engine::Ref<engine::CanvasGroup> cg_TrArrow;
    std::map<ItemType, engine::Ref<ObstacleItem>> obstacleShowDic;
    // Kinds in the order they were first destroyed (the row's order).
    std::vector<ItemType> obstacleOrder;
    bool isShowTipsAnim = false;

    // Seconds of the hint check and the banner.
    static constexpr float kBusyWaitSeconds = 2;
    static constexpr int kMinHintWait = 5;
    static constexpr int kMaxHintWait = 9;
    static constexpr float kArrowFadeSeconds = 1;
    static constexpr float kArrowShownSeconds = 4;
    static constexpr float kTipsShowSeconds = 2;
    static constexpr float kTipsStaySeconds = 5;
    static constexpr float kTipsCloseSeconds = 2;

    void InitView() override;
    void RefreshView() override;
    void Start() override;
    void OnDestroy() override;
    void updateLanguage(const std::string& data) override;

    void UpdateWave(int curWaveNum, int maxWaveNum);
    void AddObstacleNum(ItemType _itemType);
    int GetObstacleScore() const;
    void UpdateClearObstacleShow();

    void PauseBtnOnClick();

private:
    engine::Coroutine RefreshLoop();
    engine::Coroutine HintLoop();
    engine::Coroutine TipsAnim();
    engine::Coroutine ArrowAnim();
};
