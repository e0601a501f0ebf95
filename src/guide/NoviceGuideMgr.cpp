/*
 * Runs the level tutorials as chains of named steps. Init reads the guide row of the current
 * level, startGuide schedules the first step, and RunStep maps each name to one of the
 * open...GuideMode methods, giving it a callback that schedules the next step or finishes the
 * guide. A mode stops game time, highlights its targets and waits for a tap; the tap's callback
 * starts time again before it moves on. The steps share curDialogIndex, so the lines in the guide
 * row must stand in the order in which the steps show them.
 */
#include "guide/NoviceGuideMgr.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Level.h"
#include "board/TouchManager.h"
#include "board/items/Item.h"
#include "config/ResourcesMgr.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "guide/NoviceGuideView.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/BullectSpawner.h"
#include "lane/NormalBullet.h"
#include "lane/RunWayPanel.h"
#include "ui/GamePanel.h"
#include "ui/LanguageMgr.h"
#include "ui/SkillCardItem.h"
#include "ui/SkillCardPanel.h"
#include "ui/UIMgr.h"
#include "util/EventManager.h"
#include "util/TimerTool.h"

namespace {

// Dialogue positions, passed on to LoadDialogStyle.
constexpr int kDialogTop = 1;
constexpr int kDialogBottom = 2;
// Searched for by name under the HUD, so it must equal the object's name there.
constexpr const char* kLifeIconName = "lifeIcon";
constexpr const char* kGuide6Event = "Guide_6";

// "3:4" → the cell in column 3, row 4; none for a malformed position.
Cell* CellAt(const std::string& pos) {
    const std::size_t colon = pos.find(':');
    if (colon == std::string::npos) return nullptr;
    const int x = std::atoi(pos.substr(0, colon).c_str());
    const int y = std::atoi(pos.substr(colon + 1).c_str());
    GameMgr* gm = GameMgr::getInst();
    Level* level = gm ? gm->level.get() : nullptr;
    Board* board = level ? level->board.get() : nullptr;
    return board ? board->CellAt(x, y) : nullptr;
}

// Depth first with the root included, so the first match in child order wins when a name occurs
// twice.
engine::Transform* FindByName(engine::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name == name) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (engine::Transform* t = FindByName(root->GetChild(i), name)) return t;
    }
    return nullptr;
}

// None when there is no screen manager, no HUD, or the panel is not a GamePanel.
const SkillCardPanel* CurrentHand() {
    UIMgr* ui = UIMgr::getInst();
    const auto* hud = ui ? dynamic_cast<const GamePanel*>(ui->GamePanel()) : nullptr;
    return hud ? hud->skillCardPanel.get() : nullptr;
}

void SetTimeScale(float scale) {
    engine::Time::timeScale = scale;
}

void SetCanTouch(bool canTouch) {
    if (GameMgr* gm = GameMgr::getInst()) gm->isCanTouch = canTouch;
}

// Drops the depth; a missing camera or transform gives the point (0, 0).
engine::Vector2 ScreenPointOf(const engine::Camera* camera, const engine::Transform* t) {
    if (!camera || !t) return {};
    const engine::Vector3 p = camera->WorldToScreenPoint(t->position());
    return {p.x, p.y};
}

}  // namespace

NoviceGuideMgr* NoviceGuideMgr::getInst() {
    return inst_.get();
}

// The listener's lambda holds a bare pointer to this object, so it has to be unregistered before
// the object is gone.
NoviceGuideMgr::~NoviceGuideMgr() {
    if (EventManager* events = EventManager::getInst()) {
        events->StopListening(kGuide6Event, Guide6Listener());
    }
}

void NoviceGuideMgr::Awake() {
    inst_ = this;
}

void NoviceGuideMgr::Start() {
    Init();
}

// Built anew for each StartListening and StopListening. A lambda cannot be compared with another,
// so the object and the name are what can match the two; keep both the same in each call.
Event_CallBack NoviceGuideMgr::Guide6Listener() {
    return Event_CallBack(static_cast<const engine::Object*>(this), "LevelGuideEvent",
                          [this](engine::Object* sender) { LevelGuideEvent(sender); });
}

NoviceGuideView* NoviceGuideMgr::View() {
    return noviceGuideView.get();
}

// Starts nothing unless the game manager asks for a guide, the scene is not the level editor and
// the current level has a guide row.
void NoviceGuideMgr::Init() {
    GameMgr* gm = GameMgr::getInst();
    if (!gm || !gm->isStartGuide) return;
    if (engine::SceneManager::activeSceneName() == Level::kLevelEditorScene) return;
    // An overlay that is already open is used again. Without one noviceGuideView stays empty, and
    // startGuide reports it.
    if (!noviceGuideView) {
        UIMgr* ui = UIMgr::getInst();
        noviceGuideView = ui ? dynamic_cast<NoviceGuideView*>(ui->OpenGuidePanel()) : nullptr;
    }
    if (engine::GameObject* settings = engine::GameObject::Find("Settings"))
        touchManager = settings->GetComponent<TouchManager>();
    targetCamera = engine::Camera::main();
    ResourcesMgr* resources = ResourcesMgr::getInst();
    curGuideInfo = resources ? resources->getGuideInfo(gm->curLevel) : std::nullopt;
    if (!curGuideInfo) return;
    // The guide rows build their lines from the language table.
    if (!GuideInfo::HasLanguageTxtSource() && LanguageMgr::getInst()) {
        // Looks the language manager up at each call instead of capturing it, since the source
        // stays installed in GuideInfo and may be used after that manager is gone.
        GuideInfo::SetLanguageTxtSource([](int id) {
            LanguageMgr* language = LanguageMgr::getInst();
            return language ? language->getLanguageTxt(id) : std::string();
        });
    }
    dialogMsgLanguageLst = curGuideInfo->getDialogeMsgLanguageLst();
    // The guide's number comes from the row's targetLevel, which is also what gets recorded as
    // finished, not from curLevel.
    startGuide(curGuideInfo->targetLevel);
}

void NoviceGuideMgr::startGuide(int targetLevel) {
    GameMgr* gm = GameMgr::getInst();
    // A guide listed here has been completed through FinishGuide or was already in the list, and
    // is not played again.
    if (gm && std::find(gm->curGuideFinishLevel.begin(), gm->curGuideFinishLevel.end(),
                        targetLevel) != gm->curGuideFinishLevel.end()) {
        engine::Log::Info(">>>>>>>>>>>>>> " + std::to_string(targetLevel) + " 已经完成引导");
        return;
    }
    if (targetLevel < 1 || targetLevel > kGuideCount) return;
    // Checked before runningGuide is set, so a guide that cannot be shown does not count as
    // running.
    if (!View()) {
        engine::Log::Error("NoviceGuideMgr: no guide overlay; guide " +
                           std::to_string(targetLevel) + " does not run");
        return;
    }
    runningGuide = targetLevel;
    curDialogIndex = 0;
    // Guide 2 begins with "LevelGuide_2_1". It runs on the next frame, not inside Start.
    StartCoroutine(StepAfter("LevelGuide_" + std::to_string(targetLevel) + "_1", 0, true));
}

// Leaves curStepName empty until the next step runs. A delay of zero or less means the next frame,
// so a step is not run from inside the callback that scheduled it.
void NoviceGuideMgr::ScheduleStep(std::string name, float seconds) {
    curStepName.clear();
    StartCoroutine(StepAfter(std::move(name), seconds, seconds <= 0));
}

// The name is taken by value because the coroutine outlives the call; a reference could dangle by
// the time the wait is over.
engine::Coroutine NoviceGuideMgr::StepAfter(std::string name, float seconds, bool nextFrame) {
    if (nextFrame) {
        co_await engine::NextFrame{};
    } else {
        co_await engine::WaitForSeconds{seconds};
    }
    RunStep(name);
}

void NoviceGuideMgr::Update() {
    // The tutorial attacker of script 6 went without turning a cube (nothing left to
    // turn, or the level ended): the board must not stay locked.
    if (waitingGuide6_ && !guide6Attacker_ && engine::Time::timeScale != 0) {
        // Both the flag and the listener go before the guide ends, so this branch runs once and a
        // later event cannot start step 6_2.
        waitingGuide6_ = false;
        if (EventManager* events = EventManager::getInst())
            events->StopListening(kGuide6Event, Guide6Listener());
        SetCanTouch(true);
        AbortGuide("the guide's attacker is gone before it reached the board");
    }
}

// Records the guide once, which keeps startGuide from playing it again. The overlay is not closed
// here; the callbacks close it before they call this.
void NoviceGuideMgr::FinishGuide() {
    GameMgr* gm = GameMgr::getInst();
    if (gm && runningGuide > 0 &&
        std::find(gm->curGuideFinishLevel.begin(), gm->curGuideFinishLevel.end(), runningGuide) ==
            gm->curGuideFinishLevel.end()) {
        gm->curGuideFinishLevel.push_back(runningGuide);
    }
    engine::Log::Info("NoviceGuideMgr: guide " + std::to_string(runningGuide) + " finished");
    runningGuide = 0;
    curStepName.clear();
}

// Ends the guide without recording it, so it can be played again later. It starts time but does
// not unlock touch: a caller that may have locked the board calls SetCanTouch(true) itself.
void NoviceGuideMgr::AbortGuide(const std::string& why) {
    // Logged first, because the number and the step name are cleared below.
    engine::Log::Warning("NoviceGuideMgr: guide " + std::to_string(runningGuide) + " " +
                         curStepName + " ends: " + why);
    SetTimeScale(1);
    if (NoviceGuideView* view = View()) view->CloseView();
    runningGuide = 0;
    curStepName.clear();
}

bool NoviceGuideMgr::IsStepShown() const {
    const NoviceGuideView* view = noviceGuideView.get();
    return view && view->IsMaskShown();
}

bool NoviceGuideMgr::IsWaitingClick() const {
    const NoviceGuideView* view = noviceGuideView.get();
    return view && view->IsWaitingClick();
}

std::optional<engine::Vector2> NoviceGuideMgr::GuidedPoint() const {
    if (!IsWaitingClick()) return std::nullopt;
    // IsWaitingClick() is true only with a view present, so the pointer can be used here.
    return noviceGuideView->ClickPoint();
}

// Positions with no matching item are left out, so the result can be shorter than posArray but
// holds no null entries.
std::vector<engine::Transform*> NoviceGuideMgr::getPieceLst(
    const std::string& type, const std::vector<std::string>& posArray) const {
    std::vector<engine::Transform*> out;
    for (const std::string& pos : posArray) {
        if (engine::Transform* t = getPiece(pos, type)) out.push_back(t);
    }
    return out;
}

// Matches the item's kind as well as its place: asking for a skill item at "4:3" finds nothing
// while a plain cube lies there.
engine::Transform* NoviceGuideMgr::getPiece(const std::string& posStr,
                                            const std::string& type) const {
    Cell* cell = CellAt(posStr);
    Item* item = cell ? cell->Item() : nullptr;
    if (!item || type != ToString(item->GetItemType())) return nullptr;
    return item->transform();
}

std::vector<engine::Transform*> NoviceGuideMgr::getSkillLst(
    const std::vector<std::string>& posArray) const {
    return getPieceLst(SkillItem, posArray);
}

engine::Transform* NoviceGuideMgr::getSkill(const std::string& posStr) const {
    return getPiece(posStr, SkillItem);
}

std::vector<engine::Transform*> NoviceGuideMgr::getNormalBulletLst() const {
    std::vector<engine::Transform*> out;
    BullectSpawner* spawner = BullectSpawner::getInst();
    engine::Transform* parent = spawner ? spawner->bulletParent.get() : nullptr;
    if (!parent) return out;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* t = parent->GetChild(i);
        // Inactive children stay under the parent and are passed over, so only bullets in play are
        // highlighted.
        if (t->gameObject()->activeSelf() && t->gameObject()->GetComponent<NormalBullet>())
            out.push_back(t);
    }
    return out;
}

// Without a view the callback is dropped, not called.
void NoviceGuideMgr::openDialogMsg(const std::string& str, int posType,
                                   std::function<void()> overCallBack) {
    NoviceGuideView* view = View();
    if (!view) return;
    view->ShowDialogueTxt({str}, std::move(overCallBack), true);
    view->LoadDialogStyle(posType);
}

// Shows the line at curDialogIndex and moves the index on. A row with too few lines still moves
// the index and calls done at once, so a short row does not stop the guide.
void NoviceGuideMgr::ShowDialogLine(int posType, std::function<void()> done) {
    if (curDialogIndex >= static_cast<int>(dialogMsgLanguageLst.size())) {
        engine::Log::Warning("NoviceGuideMgr: the guide row holds no dialogue line " +
                             std::to_string(curDialogIndex));
        ++curDialogIndex;
        if (done) done();
        return;
    }
    const std::string line = dialogMsgLanguageLst[static_cast<std::size_t>(curDialogIndex)];
    // Moved on before the line is shown, so whatever done triggers already sees the next index.
    ++curDialogIndex;
    openDialogMsg(line, posType, std::move(done));
}

// Shared by the cube, skill item and cell steps: the player taps one board target, and the same
// tap is then played on the board.
void NoviceGuideMgr::openCommolGuideMode(const std::vector<engine::Transform*>& higthLightArray,
                                         engine::Transform* clickTarget,
                                         std::function<void()> overCallBack, bool showDialogMsg) {
    NoviceGuideView* view = View();
    if (!clickTarget || !view) {
        // The guided item is gone (a fall or a blast moved it): the step is passed over.
        engine::Log::Warning("NoviceGuideMgr: " + curStepName + " finds no item to tap; skipped");
        if (showDialogMsg) ++curDialogIndex;
        if (overCallBack) overCallBack();
        return;
    }
    view->OpenGuide();
    SetTimeScale(0);
    view->setTargetHightLight(higthLightArray);
    if (showDialogMsg) ShowDialogLine(kDialogTop, {});
    // Taken once, when the step opens; the callback taps this point and not the place where the
    // player pressed.
    const engine::Vector2 screen = ScreenPointOf(targetCamera.get(), clickTarget);
    // The tap may come after this object is destroyed, so the callback holds a reference it can
    // test instead of a bare pointer.
    engine::Ref<NoviceGuideMgr> self(this);
    view->OpenFinger_New3D(screen, clickTarget->position(), [self, screen, overCallBack] {
        NoviceGuideMgr* mgr = self.get();
        // Time and touch are restored before the manager is tested, so the game does not stay
        // frozen if the manager is gone.
        SetTimeScale(1);
        SetCanTouch(true);
        if (!mgr) return;
        // Comes after SetCanTouch(true), so the board is unlocked when it receives the tap.
        if (TouchManager* touch = mgr->touchManager.get()) touch->TouchEvent(screen);
        if (NoviceGuideView* v = mgr->View()) v->CloseView();
        if (overCallBack) overCallBack();
    });
}

// The target is looked up apart from the highlights: if its cube is gone the step is skipped, even
// when the other cubes are still there.
void NoviceGuideMgr::openNormalGuideMode(const std::vector<std::string>& piecePosS,
                                         const std::string& targetPiece,
                                         std::function<void()> overCallBack, bool showDialogMsg) {
    openCommolGuideMode(getPieceLst(NormalColorCube, piecePosS),
                        getPiece(targetPiece, NormalColorCube), std::move(overCallBack),
                        showDialogMsg);
}

void NoviceGuideMgr::openSkillItemGuideMode(const std::vector<std::string>& skillPosS,
                                            const std::string& targetSkill,
                                            std::function<void()> overCallBack,
                                            bool showDialogMsg) {
    openCommolGuideMode(getSkillLst(skillPosS), getSkill(targetSkill), std::move(overCallBack),
                        showDialogMsg);
}

// For steps that only explain something: there is no target, and a tap anywhere the close finger
// accepts ends the step. Always uses one dialogue line.
void NoviceGuideMgr::openCloseGuideMode(const std::vector<engine::Transform*>& hightLights,
                                        int dialogPosType, std::function<void()> overCallBack) {
    NoviceGuideView* view = View();
    if (!view) return;
    SetTimeScale(0);
    view->OpenGuide();
    view->setTargetHightLight(hightLights);
    engine::Ref<NoviceGuideMgr> self(this);
    // The close finger is opened from the line's callback, so the step cannot be closed before its
    // text is over.
    ShowDialogLine(dialogPosType, [self, overCallBack] {
        NoviceGuideMgr* mgr = self.get();
        NoviceGuideView* v = mgr ? mgr->View() : nullptr;
        if (!v) return;
        v->OpenFinger_UI_Close([self, overCallBack] {
            SetTimeScale(1);
            NoviceGuideMgr* m = self.get();
            if (NoviceGuideView* vv = m ? m->View() : nullptr) vv->CloseView();
            if (overCallBack) overCallBack();
        });
    });
}

// Used as the last step of guides 2 to 5, with FinishGuide as its callback.
void NoviceGuideMgr::openSkillCardGuideMode(SkillCardType skillCardType,
                                            std::function<void()> overCallBack,
                                            bool showDialogMsg) {
    NoviceGuideView* view = View();
    if (!view) return;
    SetTimeScale(0);
    view->OpenGuide();
    SkillCardItem* card = nullptr;
    if (const SkillCardPanel* hand = CurrentHand()) {
        for (SkillCardItem* stack : hand->Stacks()) {
            const int type = static_cast<int>(stack->skillCardType);
            // MutilplySkill stands for a range, not one card: types 4 to 9 match, 3 and 10 do not.
            // Other requests need the exact type, and the first matching stack wins.
            const bool match = skillCardType == SkillCardType::MutilplySkill
                                   ? type > 3 && type <= 9
                                   : stack->skillCardType == skillCardType;
            if (match) {
                card = stack;
                break;
            }
        }
    }
    // The dialogue index is not moved on here; no further step follows, and startGuide sets it
    // back to 0.
    if (!card) {
        engine::Log::Info(std::string("木有卡牌元素拉！！！！") + ToString(skillCardType));
        // Nothing to tap: the game goes on and the guide, at its last step, is done.
        SetTimeScale(1);
        SetCanTouch(true);
        view->CloseView();
        if (overCallBack) overCallBack();
        return;
    }
    view->setTargetHightLight(std::vector<engine::Transform*>{card->transform()});
    if (showDialogMsg) ShowDialogLine(kDialogBottom, {});
    // The card can be removed from the hand while the finger waits, so it is tested again at the
    // tap.
    engine::Ref<SkillCardItem> cardRef(card);
    engine::Ref<NoviceGuideMgr> self(this);
    view->OpenFinger_UI(card->gameObject()->GetComponent<engine::RectTransform>(),
                        [self, cardRef, overCallBack] {
                            SetTimeScale(1);
                            SetCanTouch(true);
                            // Hands the tap on to the card, so the tutorial plays it as a normal
                            // press would.
                            if (SkillCardItem* c = cardRef.get()) c->OnPointerDownEvent();
                            NoviceGuideMgr* mgr = self.get();
                            if (NoviceGuideView* v = mgr ? mgr->View() : nullptr) v->CloseView();
                            if (overCallBack) overCallBack();
                        });
}

// Points at a HUD element. The tap only moves the guide on; unlike the board and card modes,
// nothing is passed to the target.
void NoviceGuideMgr::openUIGuideMode(const std::vector<engine::RectTransform*>& higthLightArray,
                                     engine::RectTransform* clickTarget,
                                     std::function<void()> overCallBack, bool showDialogMsg) {
    NoviceGuideView* view = View();
    if (!view || !clickTarget) {
        // Step 6_1 has locked the board and AbortGuide does not unlock it. A missing target ends
        // the guide here, while openCommolGuideMode skips the step and goes on.
        SetCanTouch(true);
        AbortGuide("no UI target to tap");
        return;
    }
    view->OpenGuide();
    SetTimeScale(0);
    view->setTargetHightLight(higthLightArray);
    if (showDialogMsg) ShowDialogLine(kDialogTop, {});
    engine::Ref<NoviceGuideMgr> self(this);
    view->OpenFinger_UI(clickTarget, [self, overCallBack] {
        SetTimeScale(1);
        SetCanTouch(true);
        NoviceGuideMgr* mgr = self.get();
        if (NoviceGuideView* v = mgr ? mgr->View() : nullptr) v->CloseView();
        if (overCallBack) overCallBack();
    });
}

// The event is used once: clearing the flag keeps Update from ending the guide when the attacker
// goes, and the listener is removed. A sender that is not a Cell leaves cacheGuide6Cell empty,
// which step 6_3 handles.
void NoviceGuideMgr::LevelGuideEvent(engine::Object* sender) {
    cacheGuide6Cell = dynamic_cast<Cell*>(sender);
    waitingGuide6_ = false;
    if (EventManager* events = EventManager::getInst())
        events->StopListening(kGuide6Event, Guide6Listener());
    ScheduleStep("LevelGuide_6_2", 0);
}

// Returns true when the name is known, even if the step could not be carried out, and false
// otherwise.
bool NoviceGuideMgr::RunStep(const std::string& name) {
    curStepName = name;
    engine::Log::Info("NoviceGuideMgr: " + name);
    engine::Ref<NoviceGuideMgr> self(this);
    // The closure keeps the bare character pointer, so step must be a string literal or something
    // else that lives as long as the program.
    auto next = [self](const char* step, float seconds) {
        return [self, step, seconds] {
            if (NoviceGuideMgr* mgr = self.get()) mgr->ScheduleStep(step, seconds);
        };
    };
    auto finish = [self] {
        if (NoviceGuideMgr* mgr = self.get()) mgr->FinishGuide();
    };
    if (name == "LevelGuide_1_1") {
        openNormalGuideMode({"3:3", "3:4"}, "3:3", next("LevelGuide_1_2", kAfterTapDelay), true);
    } else if (name == "LevelGuide_1_2") {
        openCloseGuideMode(getNormalBulletLst(), kDialogBottom, finish);
    } else if (name == "LevelGuide_2_1") {
        openNormalGuideMode({"3:4", "3:5", "4:3", "4:4", "4:5", "4:6"}, "4:3",
                            next("LevelGuide_2_2", kAfterTapDelay), true);
    } else if (name == "LevelGuide_2_2") {
        // The names are matched letter by letter, so the spelling passed here has to equal that of
        // the branch below.
        openSkillItemGuideMode({"4:3"}, "4:3", next("LevelGudie_2_3", kBeforeCardDelay), true);
    } else if (name == "LevelGudie_2_3") {
        openSkillCardGuideMode(SkillCardType::Rocket, finish, true);
    } else if (name == "LevelGuide_3_1") {
        openNormalGuideMode({"1:2", "2:1", "2:2", "3:0", "3:1", "3:2", "4:0", "4:1"}, "2:1",
                            next("LevelGuide_3_2", kAfterTapDelay), true);
    } else if (name == "LevelGuide_3_2") {
        openSkillItemGuideMode({"2:1"}, "2:1", next("LevelGuide_3_3", kBeforeCardDelay), true);
    } else if (name == "LevelGuide_3_3") {
        openSkillCardGuideMode(SkillCardType::Bomb, finish, true);
    } else if (name == "LevelGuide_4_1") {
        openNormalGuideMode({"2:3", "2:4", "3:3", "3:4", "3:5", "4:3", "4:4", "4:5", "5:4"}, "4:3",
                            next("LevelGuide_4_2", kAfterTapDelay), true);
    } else if (name == "LevelGuide_4_2") {
        openSkillItemGuideMode({"4:3"}, "4:3", next("LevelGuide_4_3", kBeforeCardDelay), true);
    } else if (name == "LevelGuide_4_3") {
        openSkillCardGuideMode(SkillCardType::Ball, finish, true);
    } else if (name == "LevelGuide_5_1") {
        openNormalGuideMode({"3:5"}, "3:5", next("LevelGuide_5_2", kAfterComboPartDelay), false);
    } else if (name == "LevelGuide_5_2") {
        openNormalGuideMode({"3:4"}, "3:4", next("LevelGuide_5_3", kAfterComboPartDelay), false);
    } else if (name == "LevelGuide_5_3") {
        openSkillItemGuideMode({"3:4", "3:3"}, "3:3", next("LevelGuide_5_4", kBeforeCardDelay),
                               true);
    } else if (name == "LevelGuide_5_4") {
        openSkillCardGuideMode(SkillCardType::MutilplySkill, finish, true);
    } else if (name == "LevelGuide_6_1") {
        // The board stays locked until the tap on the life icon in step 6_2, or until the guide is
        // aborted.
        SetCanTouch(false);
        RunWayPanel* lanes = RunWayPanel::getInst();
        AttackerSpawner* spawner =
            lanes && !lanes->allSpawner.empty() ? lanes->allSpawner.front() : nullptr;
        ResourcesMgr* resources = ResourcesMgr::getInst();
        std::optional<MonsterProps> props =
            resources ? resources->getMonsterProps(kGuide6MonsterId) : std::nullopt;
        // Sent down the first lane at the spawn speed; the timer below slows it after
        // kGuide6SlowDownDelay.
        Attacker* attacker =
            spawner && props ? spawner->createAttackEvent(*props, kGuide6SpawnSpeed) : nullptr;
        if (!attacker) {
            SetCanTouch(true);
            AbortGuide("no lane to send the guide's attacker down");
            return true;
        }
        guide6Attacker_ = attacker;
        // With guide6Attacker_, arms the check in Update that ends the guide if the attacker
        // disappears before the event comes.
        waitingGuide6_ = true;
        engine::Ref<Attacker> ref(attacker);
        const float speed = props->speed;
        // The attacker may be gone when the timer fires, so it is held by reference and its speed
        // is copied beforehand.
        TimerTool::OpenOnce(kGuide6SlowDownDelay, [ref, speed] {
            if (Attacker* a = ref.get()) {
                a->speedFactor = kGuide6WalkSpeed;
                // A table speed of 200 gives 2 times kGuide6WalkSpeed.
                a->moveSpeed = speed * 0.01f * kGuide6WalkSpeed;
            }
        });
        if (EventManager* events = EventManager::getInst()) {
            events->StartListening(kGuide6Event, Guide6Listener());
        }
    } else if (name == "LevelGuide_6_2") {
        engine::Log::Info(">>>>>>>>>>>>>>>Guide 6_2");
        UIMgr* ui = UIMgr::getInst();
        ViewBase* hud = ui ? ui->GamePanel() : nullptr;
        engine::Transform* icon = hud ? FindByName(hud->transform(), kLifeIconName) : nullptr;
        // Any missing link, from the screen manager to the icon, ends as a null rect, and
        // openUIGuideMode then aborts the guide.
        auto* rect = icon ? icon->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        openUIGuideMode({rect}, rect, next("LevelGuide_6_3", 0), true);
    } else if (name == "LevelGuide_6_3") {
        Cell* cell = cacheGuide6Cell.get();
        // Without a cell there is nothing to tap, and the guide is recorded as finished instead of
        // aborted.
        if (!cell) {
            FinishGuide();
            return true;
        }
        openCommolGuideMode({cell->transform()}, cell->transform(), finish, true);
    } else {
        // An unknown name must not remain as the current step.
        curStepName.clear();
        return false;
    }
    return true;
}
