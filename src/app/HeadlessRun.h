#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "InputScript.h"
#include "platform/headless/HeadlessPlatform.h"

namespace app {

class Finger;

// Sets the engine up from the options (resource root, data directory, seed),
// registers the scenes and loads "Loading". False, with the reason on `err`, when
// the configuration tables could not be loaded.
bool Boot(const Options& options, std::ostream& err);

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

    int framesRun() const { return framesRun_; }
    double levelSeconds() const;

private:
    // Lifts the finger of the previous frame and puts it down for the script's
    // next tap or the built-in player's choice.
    void FeedInput();
    void Count(int frames);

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
    bool inLevel_ = false;
};

// Runs the game without a window until the options' stop condition and prints one
// summary line (and writes the dump when asked). Returns the process exit code.
int RunHeadless(const Options& options, std::ostream& out);

// The summary line of a run: "frames=N game_time=SECONDS seed=S scene=NAME [level=N]".
std::string RunSummary(const HeadlessSession& session, const Options& options);

}  // namespace app
