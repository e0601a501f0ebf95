#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "InputScript.h"
#include "PlayRecorder.h"
#include "platform/headless/HeadlessPlatform.h"

namespace engine {
class GameObject;
}
class GameMgr;

namespace app {

class Finger;

// The log file in the data directory (the previous run's is kept as "….old").
inline constexpr const char* kLogFileName = "cubesiege.log";

// Sets the engine up from the options (resource root, data directory, seed),
// registers the scenes and loads "Loading". Opens the log file and sets the clock
// (virtual in headless runs, see SetClock). False, with the reason on `err`, when
// the configuration tables could not be loaded.
bool Boot(const Options& options, std::ostream& err);
// Headless and screenshot runs, and any run given --now, read a virtual clock that
// starts at --now (default kDefaultNow) and advances with the game's unscaled time;
// a window without --now reads the device clock.
void SetClock(const Options& options);
// Runs headless frames until the start-up flow has loaded the start scene (a scene
// loaded before that would be replaced). The game manager, or none with the reason
// on `err`.
GameMgr* FinishStartUp(std::ostream& err);

// One run of the game: boots, starts the level when asked, then plays frame by
// frame with the input script and the built-in player. Headless runs and tests
// step it by 1/60 s; the window steps it by its real frame time.
class HeadlessSession {
public:
    explicit HeadlessSession(const Options& options);
    ~HeadlessSession();

    // False, with the reason on `err`, when the script, the managers or the level
    // cannot be set up.
    bool Start(std::ostream& err);
    bool Finished() const;
    void StepFrame();
    void StepFrame(float seconds);

    // Ends the --record file with the line saying where the run stopped.
    void StopRecording();

    int framesRun() const { return framesRun_; }
    // The state dumps the script's dump lines took, in order, with their names.
    const std::vector<std::pair<std::string, nlohmann::ordered_json>>& stepDumps() const {
        return stepDumps_;
    }
    double levelSeconds() const;

private:
    // Lifts the finger of the previous frame and puts it down for the script's
    // next tap or the built-in player's choice.
    void FeedInput();
    void Count(int frames);
    // Presses the hand's stack of the kind as a finger would; without such a stack
    // it logs a warning naming `who` (the script line or the built-in player).
    bool PressCard(SkillCardType kind, const std::string& who);
    // Presses the UI control at `path`; logs and presses nothing when none is on screen.
    bool PressControl(const std::string& path, const std::string& who);
    // Writes `text` into the text field at `path` as a player would type it (what the
    // field's content type refuses is left out); logs and types nothing when none is
    // on screen.
    bool TypeInto(const std::string& path, const std::string& text, const std::string& who);
    // While a tutorial runs: taps the finger's target once it waits for it. False when
    // no tutorial runs.
    bool FollowGuide();
    // The clock the script runs on: game seconds of the level, or real seconds since
    // the start for a run from the start screen.
    double ScriptSeconds() const;

    Options options_;
    platform::HeadlessPlatform headless_;
    std::vector<ScriptAction> script_;
    std::size_t nextAction_ = 0;
    std::deque<ScriptAction> due_;
    AutoPlayer autoplayer_;
    std::unique_ptr<Finger> finger_;
    int framesRun_ = 0;
    int framesInLevel_ = 0;
    double levelStart_ = 0;
    // Unscaled seconds the level stood still under a tutorial step.
    double guideSeconds_ = 0;
    // Real seconds since the level's clock last moved (a lost level waiting for its
    // revive answer, a pause popup left open).
    double standingStill_ = 0;
    double lastLevelSeconds_ = -1;
    bool inLevel_ = false;
    // The built-in player pressed the guided target on the previous frame: the press
    // is lifted (and the step taken) this frame, so no second press follows it.
    bool guidedPress_ = false;
    float runStart_ = 0;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> stepDumps_;
    // --record: what the player does, as an input script.
    PlayRecorder recorder_;
    std::vector<engine::Vector2> platformDowns_;
};

// The file a script's dump line NAME is written to: beside the --dump file, its
// name with NAME put in before the extension ("run.json" and "won" give "run.won.json").
std::string StepDumpPath(const std::string& dumpPath, const std::string& name);
// Writes the session's step dumps beside `dumpPath`; false (logged) when one fails.
bool WriteStepDumps(const HeadlessSession& session, const std::string& dumpPath);

// Runs the game without a window until the options' stop condition and prints one
// summary line (and writes the dump when asked). Returns the process exit code.
int RunHeadless(const Options& options, std::ostream& out);

// The active UI object at `path`: from the scene's root, from a layer
// ("UILT_Popout/winPopups/bg/nextButton") or from a screen in any layer, the front
// layer first ("winPopups/bg/nextButton"); none when no such object is on screen.
engine::GameObject* FindControl(const std::string& path);

// The summary line of a run: "frames=N game_time=SECONDS seed=S scene=NAME [level=N]".
std::string RunSummary(const HeadlessSession& session, const Options& options);

}  // namespace app
