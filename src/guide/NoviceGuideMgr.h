#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/GuideInfo.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "types/SkillCardType.h"
#include "util/EventManager.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine
class Attacker;
class Cell;
class Item;
class NoviceGuideView;
class TouchManager;

// Runs the scripted tutorial of level layouts 1 to 6. Each step freezes the game,
// dims the screen with the overlay, lifts its targets, shows a dialogue line and a
// finger on the one thing to tap; the tap resumes the game, is carried out for real
// and schedules the next step. A guide whose last step is done is added to
// GameMgr.curGuideFinishLevel and does not run again.
class NoviceGuideMgr : public engine::Component {
public:
    static constexpr const char* NormalColorCube = "NormalColorCube";
    static constexpr const char* SkillItem = "SkillItem";
    static constexpr int kGuideCount = 6;
    // Seconds of game time between a blast and the next step.
    static constexpr float kAfterTapDelay = 0.7f;
    static constexpr float kAfterComboPartDelay = 0.5f;
    static constexpr float kBeforeCardDelay = 10.0f;
    static constexpr float kGuide6SlowDownDelay = 1.2f;
    static constexpr float kGuide6SpawnSpeed = 200;
    static constexpr float kGuide6WalkSpeed = 10;
    static constexpr int kGuide6MonsterId = 1;

    static NoviceGuideMgr* getInst();

    engine::Ref<NoviceGuideView> noviceGuideView;
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::RectTransform> uiCanvas;
    std::vector<std::string> dialogMsgLanguageLst;
    int curDialogIndex = 0;
    std::optional<GuideInfo> curGuideInfo;
    engine::Ref<TouchManager> touchManager;
    std::function<void()> nextAction;
    engine::Ref<Cell> cacheGuide6Cell;

    // The step now shown or waited for ("LevelGuide_2_1"); empty when none is.
    std::string curStepName;
    // The guide now running (1 to 6), 0 when none is.
    int runningGuide = 0;

    ~NoviceGuideMgr() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Init();
    void startGuide(int targetLevel);

    void openCommolGuideMode(const std::vector<engine::Transform*>& higthLightArray,
                             engine::Transform* clickTarget, std::function<void()> overCallBack,
                             bool showDialogMsg);
    void openNormalGuideMode(const std::vector<std::string>& piecePosS,
                             const std::string& targetPiece, std::function<void()> overCallBack,
                             bool showDialogMsg);
    void openSkillItemGuideMode(const std::vector<std::string>& skillPosS,
                                const std::string& targetSkill, std::function<void()> overCallBack,
                                bool showDialogMsg);
    void openCloseGuideMode(const std::vector<engine::Transform*>& hightLights, int dialogPosType,
                            std::function<void()> overCallBack);
    void openSkillCardGuideMode(SkillCardType skillCardType, std::function<void()> overCallBack,
                                bool showDialogMsg);
    void openUIGuideMode(const std::vector<engine::RectTransform*>& higthLightArray,
                         engine::RectTransform* clickTarget, std::function<void()> overCallBack,
                         bool showDialogMsg);

    std::vector<engine::Transform*> getPieceLst(const std::string& type,
                                                const std::vector<std::string>& posArray) const;
    engine::Transform* getPiece(const std::string& posStr, const std::string& type) const;
    std::vector<engine::Transform*> getSkillLst(const std::vector<std::string>& posArray) const;
    engine::Transform* getSkill(const std::string& posStr) const;
    std::vector<engine::Transform*> getNormalBulletLst() const;
    void openDialogMsg(const std::string& str, int posType, std::function<void()> overCallBack);
    void LevelGuideEvent(engine::Object* sender);

    // Runs the named step now ("LevelGuide_1_1" … "LevelGuide_6_3"); false for a name
    // that is no step.
    bool RunStep(const std::string& name);
    // True while a step's overlay is up.
    bool IsStepShown() const;
    // True while a step waits for the player's tap on the finger's target.
    bool IsWaitingClick() const;
    // The screen point the finger points at while a step waits for its tap.
    std::optional<engine::Vector2> GuidedPoint() const;

private:
    static inline engine::Ref<NoviceGuideMgr> inst_;
    void ScheduleStep(std::string name, float seconds);
    engine::Coroutine StepAfter(std::string name, float seconds, bool nextFrame);
    // Shows the next dialogue line at `posType`; `done` runs when the box is open.
    void ShowDialogLine(int posType, std::function<void()> done);
    // The guide's last step is done: it counts as finished.
    void FinishGuide();
    // Ends the running guide without counting it: the game is left running and touchable.
    void AbortGuide(const std::string& why);
    NoviceGuideView* View();
    Event_CallBack Guide6Listener();
    bool waitingGuide6_ = false;
    engine::Ref<Attacker> guide6Attacker_;
};
