/*
 * Steps the shared engine with a constant time step, checking for a quit request before each
 * frame.
 */
#include "HeadlessPlatform.h"

#include "engine/Engine.h"

namespace platform {

int HeadlessPlatform::RunFrames(int frames) {
    engine::Engine& e = engine::Engine::Get();
    int ran = 0;
    while (ran < frames && !e.quitRequested()) {
        e.Step(kFrameSeconds);
        ++ran;
    }
    framesRun_ += ran;
    return ran;
}

}  // namespace platform
