#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        std::cerr << "cubesiege: " << parsed.error << "\n(try --help)\n";
        return 2;
    }
    app::Options options = *parsed.options;
    if (options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    bool hasStop = options.frames >= 0 || options.seconds >= 0 || options.untilEnd;
    if (!options.headless) {
        std::cerr << "cubesiege: this build has no desktop window yet; running headless\n";
        if (!hasStop) options.frames = 600;
    } else if (!hasStop) {
        std::cerr << "cubesiege: --headless needs --frames N, --seconds T or --until-end\n"
                     "(try --help)\n";
        return 2;
    }
    return app::RunHeadless(options, std::cout);
}
