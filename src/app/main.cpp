/*
 * Parses the command line, answers help, version and bad input directly, and passes other runs to
 * the screenshot, window or headless runner. Exit code 2 marks a refused command line. Runs made
 * in this process return through ShutDown; the headless-only build hands window and screenshot
 * requests to the full program instead.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#ifndef CS_HEADLESS_ONLY
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"
#else
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#endif
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
// A clean shutdown: every object and every running sequence is destroyed before the
// process ends, and the log file is closed.
int ShutDown(int code) {
    // The log closes last, so lines written while objects are destroyed can still reach the file.
    engine::Engine::Reset();
    engine::Log::CloseFile();
    return code;
}

#ifdef CS_HEADLESS_ONLY
// cubesiege-headless asked for a window or a screenshot: the full program beside it
// runs with the same arguments.
int HandOver(char** argv) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The full program is looked for in this one's own folder: /opt/x/cubesiege-headless leads to
    // /opt/x/cubesiege. If the link cannot be read, argv[0] supplies the folder.
    const std::filesystem::path full =
        (ec ? std::filesystem::path(argv[0]) : self).parent_path() / "cubesiege";
    argv[0] = const_cast<char*>(full.c_str());
    ::execv(full.c_str(), argv);
    // execv returns only on failure, so reaching this line means nothing was started.
    std::cerr << "cubesiege-headless: cannot start " << full.string()
              << " for a window or a screenshot: " << std::strerror(errno) << "\n";
    return 1;
}
#endif
}  // namespace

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
    if (options.version) {
        std::cout << app::VersionText() << "\n";
        return 0;
    }
    if (std::string problem = app::CheckPaths(options); !problem.empty()) {
        std::cerr << "cubesiege: " << problem << "\n";
        return 2;
    }
#ifdef CS_HEADLESS_ONLY
    if (!options.screenshotPath.empty() || !options.headless) return HandOver(argv);
#else
    if (!options.screenshotPath.empty()) return ShutDown(app::RunScreenshot(options, std::cout));
    if (!options.headless) return ShutDown(app::RunWindowed(options, std::cout));
#endif
    // A headless run has no player to close it, so it needs a stop; an editor level is exempt.
    if (options.frames < 0 && options.seconds < 0 && !options.untilEnd &&
        options.editorLevel == 0) {
        std::cerr << "cubesiege: --headless needs --frames N, --seconds T or --until-end\n"
                     "(try --help)\n";
        return 2;
    }
    return ShutDown(app::RunHeadless(options, std::cout));
}
