#include "ScreenshotRun.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "HeadlessRun.h"
#include "ScreenOpener.h"
#include "StateDump.h"
#include "engine/DrawList.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/PngWriter.h"

namespace app {

namespace {
// Frames played before the picture when the options give no stop: one second of
// the level, or past the start-up's loading panel (about three seconds) to the
// start screen.
constexpr int kDefaultLevelFrames = 60;
// At 1/60 s a frame this is four seconds, one more than the loading panel takes.
constexpr int kDefaultStartUpFrames = 240;

bool Render(const Options& given, std::vector<std::uint8_t>& rgba, std::ostream& err,
            std::string* summary) {
    Options options = given;
    if (options.frames < 0 && options.seconds < 0 && !options.untilEnd) {
        options.frames = options.level > 0 ? kDefaultLevelFrames : kDefaultStartUpFrames;
    }
    const auto font = platform::sdl::FindDefaultFont();
    if (!font) {
        err << "cubesiege: " << platform::sdl::MissingFontMessage() << "\n";
        return false;
    }
    platform::sdl::OffscreenTarget target;
    std::string error;
    if (!target.Create(options.width, options.height, font, error)) {
        err << "cubesiege: " << error << "\n";
        return false;
    }
    HeadlessSession session(options);
    if (!session.Start(err)) return false;
    // Only the last frame is drawn: the frames before it build no draw list. An
    // opened screen gets its last 90 frames to pop in and tick once.
    const bool drawing = engine::DrawListBuilder::enabled();
    engine::DrawListBuilder::SetEnabled(false);
    const int openAt = options.openScreen.empty() ? -1 : std::max(0, options.frames - 90);
    for (int frame = 0; !session.Finished(); ++frame) {
        if (frame == openAt && !OpenScreenForPicture(options.openScreen)) {
            engine::DrawListBuilder::SetEnabled(drawing);
            err << "cubesiege: cannot open " << options.openScreen << "\n";
            return false;
        }
        session.StepFrame();
    }
    session.StopRecording();
    engine::DrawListBuilder::SetEnabled(drawing);
    // The finished frame's list, drawn at full quality.
    target.renderer().SetRasterBudget(0);
    target.renderer().Draw(engine::DrawListBuilder::Build());
    if (!target.ReadPixels(rgba)) {
        err << "cubesiege: cannot read the picture back\n";
        return false;
    }
    if (!options.dumpPath.empty() &&
        (!WriteStepDumps(session, options.dumpPath) ||
         !WriteStateDump(options.dumpPath, DumpContext{options.seed, options.level}))) {
        err << "cubesiege: cannot write the dump " << options.dumpPath << "\n";
        return false;
    }
    if (summary) *summary = RunSummary(session, options);
    return true;
}
}  // namespace

bool RenderOffscreen(const Options& options, std::vector<std::uint8_t>& rgba, std::ostream& err) {
    return Render(options, rgba, err, nullptr);
}

int RunScreenshot(const Options& options, std::ostream& out) {
    std::vector<std::uint8_t> rgba;
    std::string summary;
    // Exit code 2 covers the run, the drawing and the dump; 1 means the picture was made but the
    // PNG could not be written.
    if (!Render(options, rgba, std::cerr, &summary)) return 2;
    std::string error;
    if (!platform::sdl::WritePng(options.screenshotPath, options.width, options.height, rgba.data(),
                                 error)) {
        std::cerr << "cubesiege: " << error << "\n";
        return 1;
    }
    out << summary;
    return 0;
}

}  // namespace app
