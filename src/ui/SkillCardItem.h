#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "types/BallCombineInfo.h"
#include "types/SkillCardType.h"
#include "ui/UIBase.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Text;
class Transform;
struct PointerEventData;
}  // namespace engine

class SkillCard;
class TimerTool;

// One stack of the hand: the kind's card picture, how many cards of it are held,
// and the card object whose SkillCard fires them. A press spends one card (unless
// the field is empty) with a sparkle and a glow, under a cooldown mask that hides
// one second after the latest press.
class SkillCardItem : public UIBase {
public:
    static constexpr const char* kImagePath = "skillcardItem/cardImage";
    static constexpr const char* kTextPath = "skillcardItem/Text";
    static constexpr const char* kXingPath = "skillcardItem/xing2";
    static constexpr const char* kLightPath = "skillcardItem/light";
    static constexpr const char* kMaskPath = "skillcardItem/Mask";
    static constexpr const char* kAnimPath = "skillcardItem";
    static constexpr const char* kClickPath = "skillcardItem/clickImg";
    static constexpr const char* kCardTemplate = "card";
    static constexpr const char* kOpenAnim = "SkillCardXingAnim";
    static constexpr const char* kCloseAnim = "SkillCardXingAnimClose";
    static constexpr float kMaskSeconds = 1;

    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Text> cardNumTxt;
    engine::Ref<engine::Transform> tr_Xing;
    engine::Ref<engine::Transform> tr_Light;
    engine::Ref<engine::Animation> anim;
    int cardNum = 0;
    SkillCardType skillCardType = SkillCardType::None;
    std::vector<BallCombineInfo> ballCombineInfos;
    engine::Ref<engine::Transform> tr_Mask;
    engine::Ref<TimerTool> maskTimer;
    engine::Ref<engine::GameObject> inistateObj;
    // The last card was spent and the stack leaves when this timer ends, unless a
    // card of its kind is dealt first.
    engine::Ref<TimerTool> leaveTimer;

    SkillCardType getSkillCardType() const { return skillCardType; }

    void Awake() override;
    void Init(int cardNum, SkillCardType type, std::optional<BallCombineInfo> info);
    void InitDrag();
    void registerClickEvent();
    void useSkill(engine::PointerEventData* event);
    void PointerEvent(engine::PointerEventData* event);
    void showMask(float time, std::function<void()> callback);
    void SetNumShow();
    void OnPointerDownEvent();

    // The stack's card object's effect, or none.
    SkillCard* Card() const;
    // Leaving after its last card, waiting to disappear.
    bool IsLeaving() const;
    // The picture takes the colour of the ball the next press fires.
    void ShowBallColor();
};
