/*
 * Reads the command line and hands the run to one of three front ends: screenshot, window or
 * headless.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        std::cerr << "cubesiege: " << parsed.error << "\n(try --help)\n";
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    // The order decides: a screenshot path wins over --headless, and Render fills in its own
    // default stop, so the check for a missing stop further down concerns plain headless runs
    // only.
    if (!options.screenshotPath.empty()) return app::RunScreenshot(options, std::cout);
    if (!options.headless) return app::RunWindowed(options, std::cout);
    if (options.frames < 0 && options.seconds < 0 && !options.untilEnd) {
        std::cerr << "cubesiege: --headless needs --frames N, --seconds T or --until-end\n"
                     "(try --help)\n";
        return 2;
    }
    return app::RunHeadless(options, std::cout);
}
