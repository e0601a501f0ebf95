#include "HeadlessRun.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>

#include "AutoPlayer.h"
#include "InputScript.h"
#include "StateDump.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/EditorLevelMgr.h"
#include "board/Level.h"
#include "config/ResourcesMgr.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

namespace app {

namespace {
// A level run never outlasts one game hour, even with --until-end.
constexpr double kLongestLevelSeconds = 3600;

Board* CurrentBoard() {
    GameMgr* mgr = GameMgr::getInst();
    Level* level = mgr ? mgr->level.get() : nullptr;
    return level ? level->board.get() : nullptr;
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
    for (const ScriptAction& a : parsed.actions) {
        if (a.kind != ScriptAction::Kind::Tap) {
            parsed.errors.push_back(path + ":" + std::to_string(a.line) +
                                    ": only 'tap' actions can be played by this build");
        }
    }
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
    // The start-up loads the start scene behind the loading panel; it takes about
    // three seconds, and a level scene loaded before it ends would be replaced.
    constexpr int kStartUpFrames = 60 * 60;
    GameMgr* mgr = GameMgr::getInst();
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    if (!mgr || !levels) {
        err << "cubesiege: the game managers did not start\n";
        return false;
    }
    if (!levels->getLevelData(level)) {
        err << "cubesiege: there is no level " << level << "\n";
        return false;
    }
    platform::HeadlessPlatform startUp;
    for (int frame = 0; mgr && !mgr->IsStartUpDone() && frame < kStartUpFrames; ++frame) {
        startUp.RunFrames(1);
        mgr = GameMgr::getInst();
    }
    if (!mgr || !mgr->IsStartUpDone()) {
        err << "cubesiege: the game did not finish starting up\n";
        return false;
    }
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

bool Boot(const Options& options, std::ostream& err) {
    // --assets brings a folder searched before the game's own resource tree.
    engine::Resources::SetRoot(CS_ASSETS_DIR);
    engine::Resources::SetOverlay(options.assetsDir);
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    engine::Random::InitState(options.seed);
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
    : options_(options), finger_(std::make_unique<Finger>()) {}

bool HeadlessSession::Start(std::ostream& err) {
    if (!options_.scriptPath.empty() && !LoadScript(options_.scriptPath, script_, err))
        return false;
    if (!Boot(options_, err)) return false;
    if (options_.level > 0) {
        framesRun_ += headless_.RunFrames(1);  // the managers wake and start
        if (!StartLevel(options_.level, options_.props, err)) return false;
        levelStart_ = engine::Time::time;
        inLevel_ = true;
    }
    return true;
}

double HeadlessSession::levelSeconds() const {
    return engine::Time::time - levelStart_;
}

bool HeadlessSession::Finished() const {
    if (engine::Engine::Get().quitRequested()) return true;
    if (options_.frames >= 0) return framesInLevel_ >= options_.frames;
    if (options_.seconds >= 0) return levelSeconds() + 1e-9 >= options_.seconds;
    if (options_.untilEnd) {
        GameMgr* mgr = GameMgr::getInst();
        return !mgr || !mgr->isStart || levelSeconds() >= kLongestLevelSeconds;
    }
    return true;
}

void HeadlessSession::StepFrame() {
    FeedInput();
    Count(headless_.RunFrames(1));
}

void HeadlessSession::StepFrame(float seconds) {
    FeedInput();
    if (engine::Engine::Get().quitRequested()) return;
    engine::Engine::Get().Step(seconds);
    Count(1);
}

void HeadlessSession::Count(int frames) {
    framesRun_ += frames;
    framesInLevel_ += frames;
}

void HeadlessSession::FeedInput() {
    finger_->Release();
    if (inLevel_) {
        double elapsed = levelSeconds();
        while (nextAction_ < script_.size() && script_[nextAction_].at <= elapsed + 1e-9) {
            due_.push_back(script_[nextAction_++]);
        }
        // One finger: taps due in the same frame go down on consecutive frames.
        if (!finger_->down() && !due_.empty()) {
            const ScriptAction& a = due_.front();
            if (!finger_->Press(a.x, a.y)) {
                engine::Log::Warning("script line " + std::to_string(a.line) + ": no board to tap");
            }
            due_.pop_front();
        } else if (!finger_->down() && options_.autoplay) {
            if (Board* board = CurrentBoard()) {
                if (Cell* cell = autoplayer_.ChooseTap(*board, engine::Time::time)) {
                    finger_->Press(cell->X, cell->Y);
                }
            }
        }
    }
}

HeadlessSession::~HeadlessSession() = default;

int RunHeadless(const Options& options, std::ostream& out) {
    HeadlessSession session(options);
    if (!session.Start(std::cerr)) return 2;
    while (!session.Finished())
        session.StepFrame();
    // The app quits here: the save is written as on a device.
    engine::Engine::Get().BroadcastApplicationQuit();

    if (!options.dumpPath.empty() &&
        !WriteStateDump(options.dumpPath, DumpContext{options.seed, options.level})) {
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
    if (options.level > 0) out += " level=" + std::to_string(options.level);
    out += "\n";
    return out;
}

}  // namespace app
