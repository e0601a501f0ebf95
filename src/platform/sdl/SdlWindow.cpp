/*
 * Starts SDL's video, owns the window with its SDL renderer, and paces the game's frames.
 * InitVideo has to succeed before Open, and Open before events are pumped or frames timed. Open
 * and later size changes go through UpdateMapping, which hands one mapping to the input, the
 * renderer and the engine's Screen, so that touches and pictures agree. NextFrameDelta and Idle
 * share the two clock values lastFrame_ and deadline_.
 */
#include "SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Picture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace platform::sdl {

namespace {
// The ceiling on a reported frame: after a stall of 0.5 s the game advances by 0.1 s, and the rest
// is dropped.
constexpr float kLongestFrame = 0.1f;
constexpr const char* kIconSprite = "Textures/UI/AppIcon";
}  // namespace

bool InitVideo(std::string& error) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Cube Siege");
    // A touch is a touch: no synthetic mouse clicks beside it, and the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    // With no display SDL falls back to windows nobody can see; only take those
    // when they are asked for by name (tests, benchmarks).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The names must match exactly: "dummy" passes when SDL_VIDEODRIVER is "dummy", but fails when
    // the variable is unset.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "SDL finds no display, only its invisible '" + driver + "' video driver";
        return false;
    }
    return true;
}

void QuitSdl() {
    SDL_Quit();
}

// The order matters: renderer_ holds textures that belong to sdl_, and as a member it would
// otherwise outlive it. The null checks cover an Open that failed halfway or never ran.
SdlWindow::~SdlWindow() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const WindowOptions& options, const std::optional<FontFile>& font,
                     std::string& error) {
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdl_ = SDL_CreateRenderer(window_, -1, flags);
    // The software fallback is requested without vsync, which is why vsync_ is read back from the
    // renderer rather than taken from the options.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, font);
    // Sprites are scaled at most a few percent: no need to hold up the frame for
    // dozens of rasterisations at once.
    renderer_->SetRasterBudget(48);
    SetIcon();
    UpdateMapping();
    const char* driver = SDL_GetCurrentVideoDriver();
    engine::Log::Info(std::string("window: ") + (driver ? driver : "?") + " video, " +
                      rendererName() + " renderer" + (vsync_ ? " with vsync" : ""));
    // The clock starts after the setup above, so the first frame doesn't include its time.
    lastFrame_ = SDL_GetPerformanceCounter();
    deadline_ = lastFrame_;
    return true;
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0) return "none";
    return info.name;
}

// The icon is optional: any failure here returns quietly and Open carries on.
void SdlWindow::SetIcon() {
    auto file = engine::Resources::LocateWith(kIconSprite, {".svg"});
    if (!file) return;
    std::string error;
    auto picture = Picture::Load(*file, error);
    Bitmap bitmap;
    if (!picture || !picture->Render(64, 64, bitmap)) return;
    // The surface borrows the bitmap's pixels, so bitmap must outlive it; a row is 64 * 4 = 256
    // bytes.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), 64, 64, 32, 64 * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlWindow::UpdateMapping() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Window size is in points and output size in pixels: at a display scale of 2, 540 x 960
    // points give 1080 x 1920 pixels. If the query fails, the two are taken as equal.
    if (SDL_GetRendererOutputSize(sdl_, &ow, &oh) != 0) {
        ow = ww;
        oh = wh;
    }
    mapping_ = ScreenMapping::For(ww, wh, ow, oh);
    input_.SetMapping(mapping_, ww, wh);
    renderer_->SetViewport(mapping_.viewport);
    engine::Screen::SetResolution(mapping_.viewport.w, mapping_.viewport.h);
}

void SdlWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            // Remapping comes before Handle, so this event and those after it meet the new
            // mapping.
            UpdateMapping();
        }
        input_.Handle(e);
    }
}

void SdlWindow::Idle() {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100)) {
        SDL_PushEvent(&e);  // PumpEvents handles it
    }
    // Coming back must not count the time away as one long frame.
    lastFrame_ = SDL_GetPerformanceCounter();
    deadline_ = lastFrame_;
}

float SdlWindow::NextFrameDelta() {
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    const int target = engine::Time::targetFrameRate;
    if (target > 0) {
        // With 1,000,000 ticks a second and a target of 60, a period is 16,666 ticks. A target of
        // 0 or less skips the wait altogether.
        const std::uint64_t period = freq / static_cast<std::uint64_t>(target);
        // Deadlines advance by whole periods so the average rate holds even when
        // vsync rounds single frames up; after a stall they start over from now.
        deadline_ += period;
        std::uint64_t now = SDL_GetPerformanceCounter();
        if (now > deadline_ + period) deadline_ = now;
        while (now < deadline_) {
            const double ms =
                static_cast<double>(deadline_ - now) * 1000.0 / static_cast<double>(freq);
            // Sleeps until about 1 ms before the deadline, then polls the counter, since SDL_Delay
            // can overshoot. With 5 ms left it sleeps 4.
            if (ms > 1.0) SDL_Delay(static_cast<Uint32>(std::max(1.0, ms - 1.0)));
            now = SDL_GetPerformanceCounter();
        }
    }
    // Read after the wait, so the delta includes it.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    float dt =
        static_cast<float>(static_cast<double>(now - lastFrame_) / static_cast<double>(freq));
    lastFrame_ = now;
    return std::clamp(dt, 0.0f, kLongestFrame);
}

// With vsync this can block until the display refreshes; that time counts towards the next delta.
void SdlWindow::Present() {
    SDL_RenderPresent(sdl_);
}

}  // namespace platform::sdl
