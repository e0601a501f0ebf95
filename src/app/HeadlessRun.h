#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <ostream>
#include <vector>

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "InputScript.h"
#include "platform/headless/HeadlessPlatform.h"

namespace app {

class Finger;

// Sets the engine up from the options (resource root, data directory, seed),
// registers the scenes and loads "Loading".
void Boot(const Options& options);

// One headless run: boots, starts the level when asked, then plays frame by frame
// with the input script and the built-in player. Tests step it themselves.
class HeadlessSession {
public:
    explicit HeadlessSession(const Options& options);
    ~HeadlessSession();

    // False, with the reason on `err`, when the script, the managers or the level
    // cannot be set up.
    bool Start(std::ostream& err);
    bool Finished() const;
    void StepFrame();

    int framesRun() const { return framesRun_; }
    double levelSeconds() const;

private:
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

}  // namespace app
