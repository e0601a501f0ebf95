// cubesiege-levels: checks the level assets.
//
//   cubesiege-levels validate [DIR]   every problem as FILE: FIELD: MESSAGE, then a
//                                     summary; exit 0 clean, 1 problems, 2 bad usage
//   cubesiege-levels report [...]     plays the levels many times; report.csv and .svg
//   cubesiege-levels --help

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/LevelJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "report/LevelReport.h"

#ifndef CS_ASSETS_DIR
// Used when the build sets no path; it is relative to the directory the program is started in.
#define CS_ASSETS_DIR "assets"
#endif
#ifndef CS_GAME_BINARY
// The game program handed to the report when the build names none.
#define CS_GAME_BINARY "cubesiege"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kClean = 0;
constexpr int kProblems = 1;
constexpr int kUsage = 2;

// The level folder is put in from the same parts that main uses for its default, so a change to
// one has to be made in the other.
void PrintUsage(std::ostream& out) {
    out << "Usage: cubesiege-levels validate [DIR]\n"
           "       cubesiege-levels report [--levels 1-10] [--plays N] [--jobs J]\n"
           "                               [--bot greedy|casual] [--out DIR]\n"
           "       cubesiege-levels --help\n"
           "\n"
           "validate  Reads every level asset (*.json) in DIR, files it by the digits of\n"
           "          its name and checks every field. Prints each problem as\n"
           "          FILE: FIELD: MESSAGE and a summary line.\n"
           "          DIR defaults to the game's level folder:\n"
           "          "
        << (fs::path(CS_ASSETS_DIR) / "Data" / "LevelData").string()
        << "\n"
           "\n"
           "report    Plays each level of the range (default 1-10) N times (default 100)\n"
           "          headless with seeds 1..N, J plays at a time (default: one per\n"
           "          core), by the built-in player (greedy, the default, or casual), and\n"
           "          writes DIR/report.csv and DIR/report.svg (default DIR: report).\n"
           "          --game FILE plays with another game program, --assets DIR gives\n"
           "          it a resource folder searched first. A level that cannot be\n"
           "          played gets its problem in the CSV. The plot shades each\n"
           "          level's target win rate: 95-100 % on levels 1-6, then a band\n"
           "          falling in a straight line to 30-50 % at level 30 (held after it).\n"
           "\n"
           "Exit status: 0 no problems (report: written), 1 problems found (report: not\n"
           "written), 2 bad usage or missing DIR.\n";
}

// Gives back the status for bad usage, so main can report and leave in one statement.
int UsageError(const std::string& message) {
    std::cerr << "cubesiege-levels: " << message << "\n"
              << "Try 'cubesiege-levels --help'.\n";
    return kUsage;
}

int Validate(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << "cubesiege-levels: " << dir.string() << ": no such directory\n";
        // A missing directory counts as bad usage (2) and not as a problem found (1), so a script
        // can tell a wrong path from bad levels.
        return kUsage;
    }
    // Problems go to stdout; the engine's own log lines would repeat them.
    engine::Log::SetEcho(false);
    // The given directory becomes the resource root, so the "." below means that directory. The
    // root has to be set before the folder is loaded.
    engine::Resources::SetRoot(dir);
    LevelFolder folder = LevelJson::LoadFolder(".");

    for (const LevelProblem& p : folder.problems) {
        // A problem without a file concerns the folder as a whole and is shown under its name.
        // Otherwise the directory is put in front, so the printed path works from where the
        // program was started.
        std::string file = p.file.empty() ? dir.string() : (dir / p.file).string();
        std::cout << file << ": " << p.field << ": " << p.message << "\n";
    }
    const auto n = folder.problems.size();
    // Assets read and levels filed are separate numbers, so an asset that was read but not filed
    // shows as a difference. The endings follow the counts: "1 problem", but "no problems".
    std::cout << dir.string() << ": " << folder.assetCount << " level asset"
              << (folder.assetCount == 1 ? "" : "s") << " read, " << folder.levels.size()
              << " filed, " << (n == 0 ? std::string("no") : std::to_string(n)) << " problem"
              << (n == 1 ? "" : "s") << "\n";
    // One problem is enough for status 1, even if levels could be filed.
    return n == 0 ? kClean : kProblems;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return UsageError("missing command");
    // Help is looked for in all arguments before the command is read, so `report --plays 5 --help`
    // prints the help and plays nothing.
    for (std::string_view a : args) {
        if (a == "--help" || a == "-h") {
            PrintUsage(std::cout);
            return kClean;
        }
    }
    if (args[0] == "report") {
        // All that follows the command is copied and passed on unchecked; the options of the
        // report are not looked at here.
        std::vector<std::string> rest(args.begin() + 1, args.end());
        // The last argument tells whether stderr is a terminal or goes to a file or pipe.
        return report::RunReport(rest, CS_GAME_BINARY, std::cerr, isatty(STDERR_FILENO) == 1);
    }
    if (args[0] != "validate") {
        // Only the wording depends on the dash; both cases end with status 2.
        if (args[0].starts_with("-"))
            return UsageError("unknown option '" + std::string(args[0]) + "'");
        return UsageError("unknown command '" + std::string(args[0]) + "'");
    }
    fs::path dir = fs::path(CS_ASSETS_DIR) / "Data" / "LevelData";
    bool haveDir = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view a = args[i];
        // A single "-" is refused here as well, so a directory whose name starts with a dash has
        // to be given as ./-name.
        if (a.starts_with("-")) return UsageError("unknown option '" + std::string(a) + "'");
        // `dir` starts out with the default, so it cannot show whether a directory was given; the
        // flag does. A second one is an error instead of replacing the first.
        if (haveDir)
            return UsageError("validate takes one directory, got '" + std::string(a) + "' too");
        dir = fs::path(std::string(a));
        haveDir = true;
    }
    return Validate(dir);
}
