/*
 * Runs the game in an SDL window and falls back to a headless run when video or the window cannot
 * be opened. RunWindowed sets up video, font, window and sound in that order, then repeats a loop
 * of events, one game step and presenting until a quit or a stop condition. SdlSession owns the
 * window and the sound device and takes them down in its destructor, so each way out of the inner
 * block closes SDL.
 */
#include "WindowRun.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "EditorRun.h"
#include "HeadlessRun.h"
#include "StateDump.h"
#include "engine/AudioPlayer.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

namespace {
constexpr const char* kMusic = "Music";
// The notice in PlayHeadlessInstead spells this number out as text, so the two must change
// together.
constexpr double kFallbackSeconds = 60;

// Negative numbers mean "not given", so a stop at frame 0 or second 0 counts as a stop.
bool HasStop(const Options& o) {
    return o.frames >= 0 || o.seconds >= 0 || o.untilEnd;
}

int PlayHeadlessInstead(const Options& options, const std::string& why, std::ostream& out) {
    std::cerr << "cubesiege: no display available (" << why
              << "); playing headless instead (--headless --autoplay --seconds 60)\n";
    // Works on a copy, so the caller's options stay as parsed. A level or stop that was given is
    // kept.
    Options o = options;
    o.headless = true;
    o.autoplay = true;
    if (o.level == 0) o.level = 1;
    if (!HasStop(o)) o.seconds = kFallbackSeconds;
    return RunHeadless(o, out);
}

// The game's music and sound switches are its manager's flags.
void FollowSoundSwitches() {
    if (GameMgr* mgr = GameMgr::getInst()) {
        engine::AudioPlayer::SetMusicOn(mgr->isMusic);
        engine::AudioPlayer::SetSoundOn(mgr->isSound);
    }
}

// Hands SDL back in order whatever way the run ends.
struct SdlSession {
    // The engine's raw pointers are cleared before their targets go. The resets are explicit
    // because members are destroyed only after this body, which would be after QuitSdl.
    ~SdlSession() {
        engine::DrawListBuilder::SetRenderer(nullptr);
        engine::AudioPlayer::SetDevice(nullptr);
        audio.reset();
        window.reset();
        platform::sdl::QuitSdl();
    }
    std::unique_ptr<platform::sdl::SdlWindow> window;
    std::unique_ptr<platform::sdl::SdlAudio> audio;
};
}  // namespace

int RunWindowed(const Options& options, std::ostream& out) {
    std::string error;
    if (!platform::sdl::InitVideo(error)) {
        platform::sdl::QuitSdl();
        return PlayHeadlessInstead(options, error, out);
    }
    const auto font = platform::sdl::FindDefaultFont();
    if (!font) {
        platform::sdl::QuitSdl();
        std::cerr << "cubesiege: " << platform::sdl::MissingFontMessage() << "\n";
        return 2;
    }
    std::optional<int> code;
    {
        // The block ends SDL before the headless fallback below starts. A code of -1 stands for a
        // window that did not open.
        SdlSession sdl;
        sdl.window = std::make_unique<platform::sdl::SdlWindow>();
        platform::sdl::WindowOptions wo;
        wo.width = options.width;
        wo.height = options.height;
        if (!sdl.window->Open(wo, font, error)) {
            code = -1;
        } else {
            platform::sdl::SdlWindow& window = *sdl.window;
            sdl.audio = std::make_unique<platform::sdl::SdlAudio>();
            std::string audioError;
            if (sdl.audio->Open(audioError)) {
                engine::AudioPlayer::SetDevice(sdl.audio.get());
            } else {
                engine::Log::Warning(audioError + "; the game plays without sound");
            }
            platform::sdl::SdlAudio* audio = sdl.audio.get();
            window.input().SetPauseListener([audio](bool paused) { audio->Pause(paused); });
            engine::DrawListBuilder::SetRenderer(&window.renderer());

            // Declared after sdl and so destroyed before it, while the renderer and sound device
            // are still in place.
            HeadlessSession session(options);
            if (!session.Start(std::cerr)) return 2;
            FollowSoundSwitches();
            engine::AudioPlayer::PlayMusic(kMusic);
            engine::Engine& engine = engine::Engine::Get();
            const bool stops = HasStop(options);
            while (true) {
                const float dt = window.NextFrameDelta();
                window.PumpEvents();
                if (engine.quitRequested() || (stops && session.Finished())) break;
                // Events are pumped before this test, so a minimised window can still be restored
                // or closed; the game itself does not step meanwhile.
                if (window.minimised()) {
                    window.Idle();
                    continue;
                }
                session.StepFrame(dt);
                FollowSoundSwitches();
                window.Present();
            }
            session.StopRecording();
            KeepUnsavedEdits(out);
            engine.BroadcastApplicationQuit();
            // Taken while the session is alive and after the quit broadcast, so it includes what
            // that changed. If the step dumps fail, the final dump is not attempted and no summary
            // is printed.
            if (!options.dumpPath.empty() &&
                (!WriteStepDumps(session, options.dumpPath) ||
                 !WriteStateDump(options.dumpPath, DumpContext{options.seed, options.level}))) {
                code = 1;
            } else {
                out << RunSummary(session, options);
                code = 0;
            }
        }
    }
    if (*code < 0) return PlayHeadlessInstead(options, error, out);
    return *code;
}

}  // namespace app
