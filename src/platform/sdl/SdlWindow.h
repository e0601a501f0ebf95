#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "FontLocator.h"
#include "Letterbox.h"
#include "SdlInput.h"
#include "SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

struct WindowOptions {
    int width = 540, height = 960;  // window points
    bool vsync = true;
    std::string title = "Cube Siege";
};

// Starts SDL's video. False, with SDL's reason, when there is no display.
bool InitVideo(std::string& error);
// Shuts every part of SDL down (after the windows and the audio are gone).
void QuitSdl();

// The game's desktop window: resizable, high-DPI aware, the picture kept at 9:16
// with bars around it, drawn with an accelerated renderer when there is one (with
// vsync) and SDL's software renderer otherwise. The engine's Screen is the
// letterboxed viewport in drawable pixels.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs InitVideo first. False, with the reason, when no window or renderer opens.
    bool Open(const WindowOptions& options, const std::optional<FontFile>& font,
              std::string& error);

    // Feeds the pending events to the engine and follows size changes.
    void PumpEvents();
    // True while minimised or hidden: the caller stops stepping and calls Idle.
    bool minimised() const { return input_.minimised(); }
    // Waits a little for events (used while minimised).
    void Idle();
    // Seconds since the previous frame, after waiting for the frame rate the game
    // asks for (engine::Time::targetFrameRate); at most 0.1 s.
    float NextFrameDelta();
    void Present();

    SdlRenderer& renderer() { return *renderer_; }
    InputTranslator& input() { return input_; }
    const ScreenMapping& mapping() const { return mapping_; }
    std::string rendererName() const;

private:
    void UpdateMapping();
    void SetIcon();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    InputTranslator input_;
    ScreenMapping mapping_;
    bool vsync_ = false;
    std::uint64_t lastFrame_ = 0;
    std::uint64_t deadline_ = 0;
};

}  // namespace platform::sdl
