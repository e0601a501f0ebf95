#include "HeadlessRun.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "AutoPlayer.h"
#include "EditorRun.h"
#include "InputScript.h"
#include "StateDump.h"
#include "ads/LocalAdNetwork.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/EditorLevelMgr.h"
#include "board/Level.h"
#include "board/LevelEditorMap.h"
#include "config/GameDataUtils.h"
#include "config/ResourcesMgr.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "guide/NoviceGuideMgr.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "ui/GamePanel.h"
#include "ui/PausePopups.h"
#include "ui/SkillCardItem.h"
#include "ui/SkillCardPanel.h"
#include "ui/StartPanel.h"
#include "ui/UIBase.h"
#include "ui/UILayers.h"
#include "ui/UIMgr.h"

namespace app {

namespace {
// A level run never outlasts one game hour, even with --until-end.
constexpr double kLongestLevelSeconds = 3600;
// A run that stops on the level's clock ends anyway once that clock has stood
// still this long (real seconds) with nothing left in its script to move it.
constexpr double kLongestStandstillSeconds = 60;

// The hand on the HUD, or none.
const SkillCardPanel* CurrentHand() {
    UIMgr* ui = UIMgr::getInst();
    const auto* hud = ui ? dynamic_cast<const ::GamePanel*>(ui->GamePanel()) : nullptr;
    return hud ? hud->skillCardPanel.get() : nullptr;
}

Board* CurrentBoard() {
    GameMgr* mgr = GameMgr::getInst();
    Level* level = mgr ? mgr->level.get() : nullptr;
    return level ? level->board.get() : nullptr;
}

// The built-in player plays only while a level runs: after its end the board stays
// loaded under the screens, and a tap there would press whatever button lies over it.
bool LevelRunning() {
    const GameMgr* mgr = GameMgr::getInst();
    return mgr && mgr->isStart;
}

}  // namespace

// Puts the player's finger down on the centre of a board cell for one frame.
class Finger {
public:
    bool Press(int x, int y) {
        Board* board = CurrentBoard();
        Cell* cell = board ? board->CellAt(x, y) : nullptr;
        engine::Camera* camera = engine::Camera::main();
        if (!cell || !camera) return false;
        engine::Vector3 screen = camera->WorldToScreenPoint(cell->transform()->position());
        engine::Input::PushPointer(engine::PointerAction::Down, screen.x, screen.y);
        down_ = true;
        lastX_ = screen.x;
        lastY_ = screen.y;
        return true;
    }
    // Puts the finger down on a point of the screen.
    void PressScreen(engine::Vector2 screen) {
        engine::Input::PushPointer(engine::PointerAction::Down, screen.x, screen.y);
        down_ = true;
        lastX_ = screen.x;
        lastY_ = screen.y;
    }
    // Lifts a finger put down on the previous frame.
    void Release() {
        if (!down_) return;
        engine::Input::PushPointer(engine::PointerAction::Up, lastX_, lastY_);
        down_ = false;
    }
    bool down() const { return down_; }

private:
    bool down_ = false;
    float lastX_ = 0, lastY_ = 0;
};

GameMgr* FinishStartUp(std::ostream& err) {
    // The start-up loads the start scene behind the loading panel; it takes about
    // three seconds, and a scene loaded before it ends would be replaced.
    constexpr int kStartUpFrames = 60 * 60;
    GameMgr* mgr = GameMgr::getInst();
    if (!mgr) {
        err << "cubesiege: the game managers did not start\n";
        return nullptr;
    }
    platform::HeadlessPlatform startUp;
    for (int frame = 0; mgr && !mgr->IsStartUpDone() && frame < kStartUpFrames; ++frame) {
        startUp.RunFrames(1);
        mgr = GameMgr::getInst();
    }
    if (!mgr || !mgr->IsStartUpDone()) {
        err << "cubesiege: the game did not finish starting up\n";
        return nullptr;
    }
    return mgr;
}

namespace {

bool LoadScript(const std::string& path, std::vector<ScriptAction>& actions, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "cubesiege: cannot read the script " << path << "\n";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    ScriptParse parsed = ParseInputScript(ss.str(), path);
    for (const std::string& e : parsed.errors)
        err << e << "\n";
    if (!parsed.errors.empty()) return false;
    actions = std::move(parsed.actions);
    return true;
}

// Starts a level the way the level popup does, once the game has started up: the
// level number, the game scene, then GameMgr.StartGame, which takes the chosen props
// from the bag (a prop not in the bag is not used, with a warning), sets the lives
// of the level and spends one energy.
bool StartLevel(int level, const std::vector<int>& props, std::ostream& err) {
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    if (!GameMgr::getInst() || !levels) {
        err << "cubesiege: the game managers did not start\n";
        return false;
    }
    if (!levels->getLevelData(level)) {
        err << "cubesiege: there is no level " << level << "\n";
        return false;
    }
    GameMgr* mgr = FinishStartUp(err);
    if (!mgr) return false;
    mgr->curLevel = level;
    if (!mgr->CanStartLevel()) {
        err << "cubesiege: no energy left to start level " << level << " (energy " << mgr->engryNum
            << "/" << mgr->engryMaxNum << "); wait for the refill or use another --data-dir\n";
        return false;
    }
    // A level run replays from its seed whatever the start-up drew before it.
    engine::Random::InitState(engine::Random::seed());
    if (!engine::SceneManager::LoadSceneNow("game")) return false;
    // The popup closes the start screen as it starts the level.
    GameScreens::Get().CloseStartPanel();
    mgr->curReliveAdTimeMultiply = 1;
    if (!mgr->StartGame(props)) {
        err << "cubesiege: level " << level << " did not start\n";
        return false;
    }
    return true;
}
}  // namespace

void SetClock(const Options& options) {
    // Headless runs (and a window given --now) read a virtual clock: the start
    // instant plus the game's unscaled time, so a run never sees the machine's clock.
    if (!options.headless && options.screenshotPath.empty() && !options.nowGiven) {
        GameDataUtils::SetClockSource({});
        return;
    }
    constexpr std::int64_t kYearOneToUnixEpoch = 719162LL * 86400;
    const std::int64_t start = (options.nowGiven ? options.now : kDefaultNow) - kYearOneToUnixEpoch;
    GameDataUtils::SetClockSource([start] {
        using Ticks = GameDataUtils::Ticks;
        GameDataUtils::ClockReading r;
        const auto elapsed = std::chrono::duration_cast<Ticks>(
            std::chrono::duration<double>(static_cast<double>(engine::Time::unscaledTime)));
        r.now = std::chrono::sys_time<Ticks>(std::chrono::seconds(start)) + elapsed;
        return r;
    });
}

bool Boot(const Options& options, std::ostream& err) {
    // --assets brings a folder searched before the game's own resource tree.
    engine::Resources::SetRoot(GameAssetsDir());
    engine::Resources::SetOverlay(options.assetsDir);
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    // The terminal shows warnings and errors; the log file every line.
    engine::Log::SetEchoLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    engine::Log::OpenFile(engine::Application::persistentDataPath() / kLogFileName);
    engine::Log::Info("resources: " + engine::Resources::Root().string());
    SetClock(options);
    engine::Random::InitState(options.seed);
    LocalAdNetwork::answer = LocalAdNetwork::Answer::Reward;
    if (!options.ads.empty()) {
        LocalAdNetwork::ParseAnswer(options.ads, LocalAdNetwork::answer);
    } else if (!options.headless && options.screenshotPath.empty()) {
        LocalAdNetwork::answer = LocalAdNetwork::Answer::Panel;
    }
    StartPanel::showDebugLevel = options.dev;
    PausePopups::showDebugLevel = options.dev;
    scenes::RegisterAll();
    engine::SceneManager::LoadSceneNow("Loading");
    // Every rule of the game reads the tables: without them nothing can run.
    ResourcesMgr* resources = ResourcesMgr::getInst();
    if (!resources || !resources->gameExcelCfg()) {
        err << "cubesiege: the configuration asset \"Data/ExcelData/GameExcelInfo\" could not be "
               "loaded (its problems are listed above); the game cannot start\n";
        return false;
    }
    return true;
}

HeadlessSession::HeadlessSession(const Options& options)
    : options_(options),
      autoplayer_(options.casualBot ? AutoPlayer::Bot::Casual : AutoPlayer::Bot::Greedy),
      finger_(std::make_unique<Finger>()) {}

bool HeadlessSession::Start(std::ostream& err) {
    if (!options_.scriptPath.empty() && !LoadScript(options_.scriptPath, script_, err))
        return false;
    // The editor's lines belong to editor runs, the player's taps and cards to plays;
    // dump lines need a dump to be written beside.
    bool misplaced = false;
    for (const ScriptAction& a : script_) {
        const bool editorLine = IsEditorAction(a.kind);
        if (a.kind == ScriptAction::Kind::Dump) {
            if (options_.dumpPath.empty()) {
                err << "cubesiege: " << options_.scriptPath << ":" << a.line
                    << ": dump needs --dump FILE.json (step dumps are written beside it)\n";
                misplaced = true;
            }
        } else if (editorLine && options_.editorLevel == 0) {
            err << options_.scriptPath << ":" << a.line
                << ": paint, erase, undo, redo and save are for the level editor (--editor N)\n";
            misplaced = true;
        } else if (!editorLine && a.kind != ScriptAction::Kind::Click && options_.editorLevel > 0) {
            err << options_.scriptPath << ":" << a.line
                << ": the editor takes paint, erase, undo, redo, save, click and dump lines\n";
            misplaced = true;
        }
    }
    if (misplaced) return false;
    if (!Boot(options_, err)) return false;
    // Opened once the data directory is known: an editor's header names its level folder.
    if (!options_.recordPath.empty()) {
        std::string error;
        if (!recorder_.Open(options_.recordPath, options_, error)) {
            err << error << "\n";
            return false;
        }
    }
    if (options_.editorLevel > 0) {
        framesRun_ += headless_.RunFrames(1);  // the managers wake and start
        if (!OpenEditor(options_, err)) return false;
        // The steps taken on the editor's board and with its keys, as its script lines.
        LevelEditorMap::Session* editor = LevelEditorMap::session();
        if (editor && recorder_.open()) {
            editor->onStep = [this](const LevelEditorMap::Step& step) {
                ScriptAction a;
                a.at = ScriptSeconds();
                a.x = step.x;
                a.y = step.y;
                a.path = step.piece;
                switch (step.kind) {
                    case LevelEditorMap::Step::Kind::Paint:
                        a.kind = ScriptAction::Kind::Paint;
                        break;
                    case LevelEditorMap::Step::Kind::Erase:
                        a.kind = ScriptAction::Kind::Erase;
                        break;
                    case LevelEditorMap::Step::Kind::Undo:
                        a.kind = ScriptAction::Kind::Undo;
                        break;
                    case LevelEditorMap::Step::Kind::Redo:
                        a.kind = ScriptAction::Kind::Redo;
                        break;
                }
                recorder_.Write(a);
            };
        }
    }
    if (options_.level > 0) {
        framesRun_ += headless_.RunFrames(1);  // the managers wake and start
        if (!StartLevel(options_.level, options_.props, err)) return false;
        // The tutorial looks at this on the level scene's first frame.
        if (GameMgr* mgr = GameMgr::getInst()) mgr->isStartGuide = options_.guide;
        levelStart_ = engine::Time::time;
        inLevel_ = true;
    }
    runStart_ = engine::Time::unscaledTime;
    return true;
}

double HeadlessSession::ScriptSeconds() const {
    return inLevel_ ? levelSeconds() : engine::Time::unscaledTime - runStart_;
}

void HeadlessSession::StopRecording() {
    recorder_.Close(levelSeconds(), framesInLevel_);
}

double HeadlessSession::levelSeconds() const {
    return engine::Time::time - levelStart_ + guideSeconds_;
}

bool HeadlessSession::Finished() const {
    if (engine::Engine::Get().quitRequested()) return true;
    // An editor run without a stop ends once its script has been carried out (and its
    // last press has been lifted, so a last click takes effect).
    if (options_.editorLevel > 0 && options_.frames < 0)
        return framesRun_ > 0 && nextAction_ >= script_.size() && due_.empty() &&
               !finger_->down();
    if (options_.frames >= 0) return framesInLevel_ >= options_.frames;
    const bool stuck = nextAction_ >= script_.size() && due_.empty() &&
                       standingStill_ >= kLongestStandstillSeconds;
    if (options_.seconds >= 0) return levelSeconds() + 1e-9 >= options_.seconds || stuck;
    if (options_.untilEnd) {
        GameMgr* mgr = GameMgr::getInst();
        return !mgr || !mgr->isStart || levelSeconds() >= kLongestLevelSeconds || stuck;
    }
    return true;
}

void HeadlessSession::StepFrame() {
    FeedInput();
    Count(headless_.RunFrames(1));
}

void HeadlessSession::StepFrame(float seconds) {
    // The window's own presses, seen before the frame acts on them (the finger's
    // presses are recorded where they are made).
    if (recorder_.open()) {
        engine::Input::QueuedPointerDowns(platformDowns_);
        for (engine::Vector2 point : platformDowns_)
            recorder_.Point(ScriptSeconds(), point);
    }
    FeedInput();
    if (engine::Engine::Get().quitRequested()) return;
    engine::Engine::Get().Step(seconds);
    Count(1);
}

void HeadlessSession::Count(int frames) {
    framesRun_ += frames;
    framesInLevel_ += frames;
    // A tutorial step stands the game still until its target is tapped: the script's
    // clock runs on meanwhile, so a line can tap the guided target.
    const NoviceGuideMgr* guide = NoviceGuideMgr::getInst();
    if (inLevel_ && guide && guide->IsStepShown() && engine::Time::timeScale == 0)
        guideSeconds_ += engine::Time::unscaledDeltaTime;
    const double now = levelSeconds();
    standingStill_ = now == lastLevelSeconds_ ? standingStill_ + engine::Time::unscaledDeltaTime : 0;
    lastLevelSeconds_ = now;
}

void HeadlessSession::FeedInput() {
    // Without the tutorial: also for levels that the screens start (no --level).
    if (!options_.guide) {
        if (GameMgr* mgr = GameMgr::getInst()) mgr->isStartGuide = false;
    }
    finger_->Release();
    // A level run counts its script in game seconds of the level; a run from the
    // start screen in real seconds, which go on while a popup has stopped the game.
    if (inLevel_ || !script_.empty()) {
        const double elapsed = ScriptSeconds();
        while (nextAction_ < script_.size() && script_[nextAction_].at <= elapsed + 1e-9) {
            due_.push_back(script_[nextAction_++]);
        }
        // Dump lines take the state as the previous frames left it; the editor's lines
        // act at once, in order. Neither needs the finger.
        while (!due_.empty() && (due_.front().kind == ScriptAction::Kind::Dump ||
                                 IsEditorAction(due_.front().kind))) {
            const ScriptAction& a = due_.front();
            if (a.kind == ScriptAction::Kind::Dump) {
                engine::Log::Info("script line " + std::to_string(a.line) + ": dump " + a.path);
                stepDumps_.emplace_back(a.path, BuildStateDump({options_.seed, options_.level}));
            } else {
                ApplyEditorAction(a);
                ScriptAction done = a;
                done.at = elapsed;
                recorder_.Write(done);
            }
            due_.pop_front();
        }
        // One finger: taps due in the same frame go down on consecutive frames.
        if (!finger_->down() && !due_.empty()) {
            const ScriptAction& a = due_.front();
            bool pressed = false;
            if (a.kind == ScriptAction::Kind::Card) {
                pressed = PressCard(a.card, "script line " + std::to_string(a.line));
            } else if (a.kind == ScriptAction::Kind::Click) {
                pressed = PressControl(a.path, "script line " + std::to_string(a.line));
            } else if (a.kind == ScriptAction::Kind::Type) {
                pressed = TypeInto(a.path, a.text, "script line " + std::to_string(a.line));
            } else if (!(pressed = finger_->Press(a.x, a.y))) {
                engine::Log::Warning("script line " + std::to_string(a.line) + ": no board to tap");
            }
            // A press on the editor's board is written as the step it took (a paint).
            if (pressed && !(a.kind == ScriptAction::Kind::Click && PlayRecorder::IsEditorCell(
                                                                        FindControl(a.path)))) {
                ScriptAction done = a;
                done.at = elapsed;
                recorder_.Write(done);
            }
            due_.pop_front();
        } else if (!finger_->down() && options_.autoplay && FollowGuide()) {
            // The built-in player taps what the tutorial's finger points at, and nothing
            // else while a tutorial runs.
        } else if (!finger_->down() && options_.autoplay && LevelRunning()) {
            std::vector<AutoPlayer::HeldStack> held;
            if (const SkillCardPanel* hand = CurrentHand()) {
                for (const SkillCardItem* stack : hand->Stacks())
                    held.push_back({stack->skillCardType, stack->cardNum});
            }
            const SkillCardType card = autoplayer_.ChooseCard(held, engine::Time::time);
            if (card != SkillCardType::None) {
                if (PressCard(card, "autoplay")) recorder_.Card(elapsed, card);
            } else if (Board* board = CurrentBoard()) {
                if (Cell* cell = autoplayer_.ChooseTap(*board, engine::Time::time)) {
                    if (finger_->Press(cell->X, cell->Y)) recorder_.Tap(elapsed, cell->X, cell->Y);
                }
            }
        }
    }
}

bool HeadlessSession::FollowGuide() {
    const NoviceGuideMgr* guide = NoviceGuideMgr::getInst();
    const bool lifting = guidedPress_;
    guidedPress_ = false;
    if (!guide || guide->runningGuide == 0) return false;
    if (lifting) return true;
    if (std::optional<engine::Vector2> point = guide->GuidedPoint()) {
        engine::Log::Info("autoplay: guided tap at " + guide->curStepName);
        recorder_.Point(ScriptSeconds(), *point);
        finger_->PressScreen(*point);
        guidedPress_ = true;
    }
    return true;
}

bool HeadlessSession::PressCard(SkillCardType kind, const std::string& who) {
    const SkillCardPanel* hand = CurrentHand();
    SkillCardItem* stack = hand ? hand->GetStack(kind) : nullptr;
    engine::Transform* click =
        stack ? stack->transform()->Find(SkillCardItem::kClickPath) : nullptr;
    std::optional<engine::Vector2> point =
        click ? engine::EventSystem::ScreenPointOf(click->gameObject()) : std::nullopt;
    if (!point) {
        engine::Log::Warning(who + ": card " + ToString(kind) +
                             ": the hand holds no such stack; nothing pressed");
        return false;
    }
    engine::Log::Info(who + ": card " + ToString(kind) + " pressed (" +
                      std::to_string(stack->cardNum) + " held)");
    finger_->PressScreen(*point);
    return true;
}

bool HeadlessSession::PressControl(const std::string& path, const std::string& who) {
    engine::GameObject* control = FindControl(path);
    std::optional<engine::Vector2> point = control && control->activeInHierarchy()
                                               ? engine::EventSystem::ScreenPointOf(control)
                                               : std::nullopt;
    if (point && UIBase::IsClosing(control)) {
        // Its popup plays its close animation and takes no press; the finger would
        // land on whatever lies behind it.
        engine::Log::Warning(who + ": click " + path + ": its popup is closing; nothing pressed");
        return false;
    }
    if (!point) {
        engine::Log::Warning(who + ": click " + path +
                             ": no such control on screen; nothing pressed");
        return false;
    }
    engine::Log::Info(who + ": click " + path);
    finger_->PressScreen(*point);
    return true;
}

bool HeadlessSession::TypeInto(const std::string& path, const std::string& text,
                               const std::string& who) {
    engine::GameObject* control = FindControl(path);
    engine::InputField* field = control && control->activeInHierarchy()
                                    ? control->GetComponent<engine::InputField>()
                                    : nullptr;
    if (!field || !field->IsInteractable()) {
        engine::Log::Warning(who + ": type " + path +
                             ": no such text field on screen; nothing typed");
        return false;
    }
    field->SetText(text);
    engine::Log::Info(who + ": type " + path + " \"" + field->text() + "\"");
    return true;
}

namespace {
// The object at `path` below a layer. When several screens of the layer share the
// path's first name (a popup closing while a new copy opens), the one that stays
// wins; a copy on its way out is the answer only when no other has the path.
engine::Transform* FindInLayer(engine::Transform* layer, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view screen = path.substr(0, slash);
    engine::Transform* leaving = nullptr;
    for (engine::Transform* child : layer->children()) {
        if (child->gameObject()->name != screen) continue;
        engine::Transform* t =
            slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        if (!t) continue;
        if (!child->gameObject()->IsDestroying() && !UIBase::IsClosing(child->gameObject()))
            return t;
        if (!leaving) leaving = t;
    }
    return leaving;
}
}  // namespace

engine::GameObject* FindControl(const std::string& path) {
    // A path from a layer ("UILT_Popout/winPopups/bg/nextButton"), or from a screen
    // in any layer ("winPopups/bg/nextButton"); the front layer wins.
    if (engine::GameObject* go = engine::GameObject::Find(path)) return go;
    for (UILayers layer :
         {UILayers::UILT_Loading, UILayers::UILT_GuideView, UILayers::UILT_Popout,
          UILayers::UILT_View, UILayers::UILT_Background, UILayers::UILT_Default}) {
        engine::GameObject* root = engine::GameObject::Find(UILayerName(layer));
        if (!root) continue;
        if (engine::Transform* t = FindInLayer(root->transform(), path);
            t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
        if (path.rfind(std::string(UILayerName(layer)) + "/", 0) == 0) {
            const std::string rest = path.substr(std::string(UILayerName(layer)).size() + 1);
            if (engine::Transform* t = FindInLayer(root->transform(), rest)) return t->gameObject();
        }
    }
    return nullptr;
}

HeadlessSession::~HeadlessSession() {
    // The editor's session outlives this one: it no longer reports here.
    if (LevelEditorMap::Session* editor = LevelEditorMap::session()) editor->onStep = nullptr;
}

std::string StepDumpPath(const std::string& dumpPath, const std::string& name) {
    std::filesystem::path path(dumpPath);
    std::filesystem::path file = path.stem();
    file += "." + name;
    file += path.has_extension() ? path.extension() : std::filesystem::path(".json");
    return (path.parent_path() / file).string();
}

bool WriteStepDumps(const HeadlessSession& session, const std::string& dumpPath) {
    bool ok = true;
    for (const auto& [name, dump] : session.stepDumps()) {
        if (!WriteDumpFile(StepDumpPath(dumpPath, name), dump)) ok = false;
    }
    return ok;
}

int RunHeadless(const Options& options, std::ostream& out) {
    // Nothing looks at a headless run's picture, so no draw list is built for it.
    const bool drawing = engine::DrawListBuilder::enabled();
    engine::DrawListBuilder::SetEnabled(false);
    struct RestoreDrawing {
        bool was;
        ~RestoreDrawing() { engine::DrawListBuilder::SetEnabled(was); }
    } restore{drawing};
    HeadlessSession session(options);
    if (!session.Start(std::cerr)) return 2;
    while (!session.Finished())
        session.StepFrame();
    session.StopRecording();
    // The app quits here: the save is written as on a device.
    engine::Engine::Get().BroadcastApplicationQuit();

    if (!options.dumpPath.empty() &&
        (!WriteStepDumps(session, options.dumpPath) ||
         !WriteStateDump(options.dumpPath, DumpContext{options.seed, options.level}))) {
        return 1;
    }
    out << RunSummary(session, options);
    return 0;
}

std::string RunSummary(const HeadlessSession& session, const Options& options) {
    char line[200];
    std::snprintf(line, sizeof line, "frames=%d game_time=%.3f seed=%llu scene=%s",
                  session.framesRun(), static_cast<double>(engine::Time::time),
                  static_cast<unsigned long long>(options.seed),
                  engine::SceneManager::activeSceneName().c_str());
    std::string out = line;
    if (options.level > 0) {
        out += " level=" + std::to_string(options.level);
        out += std::string(" result=") + LevelResultName();
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, " level_time=%.3f", session.levelSeconds());
        out += seconds;
    }
    out += "\n";
    return out;
}

}  // namespace app
