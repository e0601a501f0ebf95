#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The tutorial overlay: dims the screen, lets the lifted targets show through the
// dimming, shows one dialogue box at the top or bottom, points a finger at the one
// target that may be tapped and catches that tap with an invisible button over it.
// The guide script drives it step by step.
class NoviceGuideView : public ViewBase {
public:
    // Child paths in the template "NoviceGuidePanel".
    static constexpr const char* kTipsPath = "Go_Tips";
    static constexpr const char* kTopPath = "Top";
    static constexpr const char* kDownPath = "Down";
    static constexpr const char* kFingerPath = "FingerAnim";
    static constexpr const char* kMiddlePath = "Middle";
    static constexpr const char* kMaskPath = "GuideMask";
    static constexpr const char* kGuideButtonPath = "Btn_Guide";
    static constexpr const char* kSkipPath = "Btn_Skip";
    static constexpr const char* kMessagePath = "Tr_TextTip";
    static constexpr const char* kTextPath = "Text";
    static constexpr const char* kSpeakerPath = "Speaker";
    static constexpr const char* kNextPath = "Btn_Next";
    static constexpr const char* kClosePath = "Tr_TextTip/Btn_Close";
    // The board finger's template, and the text ids of the speaker and the close button.
    static constexpr const char* kBoardFingerTemplate = "Prefabs/Effect/FingerAnim";
    static constexpr int kSpeakerTextId = 800;
    static constexpr int kCloseTextId = 801;
    // The render layer and UI sorting order that draw above the mask.
    static constexpr int kLiftLayer = 10;
    static constexpr int kLiftSortingOrder = 10;
    // Half the side of the lit square around a lifted scene object, in world units.
    static constexpr float kLiftHalfSize = 0.5f;

    engine::Ref<engine::Transform> go_Tips;
    engine::Ref<engine::Transform> tr_DialogTop;
    engine::Ref<engine::Transform> tr_DialogDown;
    engine::Ref<engine::GameObject> fingerAnim;
    engine::Ref<engine::GameObject> fingerTr3D;
    engine::Ref<engine::Transform> Middle;
    engine::Ref<engine::GameObject> GuideMask;
    engine::Ref<engine::Button> btn_Guide;
    engine::Ref<engine::Button> btn_Skip;
    engine::Ref<engine::Text> txt_DialogMessage;
    engine::Ref<engine::Text> txt_Speaker;
    engine::Ref<engine::Transform> tr_DialogMessage;
    engine::Ref<engine::Button> btn_NextMessage;
    engine::Ref<engine::Button> btn_Close;
    int curTxtIndex = 0;
    std::vector<engine::Ref<engine::RectTransform>> hightLightRectTargetLst;
    std::vector<engine::Ref<engine::Transform>> hightLightTargetLst;

    void InitView() override;
    void OpenView() override {}
    void RefreshView() override {}
    void CloseView() override;

    void OpenGuide();
    void setTargetHightLight(const std::vector<engine::Transform*>& trArray);
    void setTargetHightLight(const std::vector<engine::RectTransform*>& rectArray);
    void hideTargetHightLight();
    void ShowDialogueTxt(const std::vector<std::string>& desLst, std::function<void()> overCallBack,
                         bool immediately);
    void OpenDialogueAnim(std::function<void()> overCallBack);
    void CloseDialogueAnim();
    void LoadDialogStyle(int type);
    void CloseDialogue();
    // `UIlocalPos` is the target's point on the screen canvas (screen pixels).
    void OpenFinger_New3D(engine::Vector2 UIlocalPos, engine::Vector3 targetPos,
                          std::function<void()> clickAction);
    void OpenFinger_UI(engine::RectTransform* target, std::function<void()> clickAction);
    void OpenFinger_UI_Close(std::function<void()> clickAction);
    void CloseFinger();

    // True while a step waits for its click.
    bool IsWaitingClick() const { return waitingClick_; }
    // The screen point the finger points at while a step waits; (0, 0) otherwise.
    engine::Vector2 ClickPoint() const { return clickPoint_; }
    bool IsMaskShown() const;

private:
    void WireGuideButton(std::function<void()> clickAction);
    // Cuts the dimming around the lit rectangles (screen pixels).
    void RebuildMask();
    void PlaceOnScreen(engine::RectTransform* rect, const engine::Rect& screen) const;
    void ShowFinger(engine::GameObject* finger, engine::Vector2 screen);
    void RefreshTexts();

    std::vector<engine::Rect> litRects_;
    std::vector<engine::Ref<engine::GameObject>> dimPieces_;
    bool waitingClick_ = false;
    engine::Vector2 clickPoint_;
};
