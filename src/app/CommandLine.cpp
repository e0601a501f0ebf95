/*
 * Turns the program's arguments into Options and answers the questions that go with them: which
 * paths are usable, which resource folder to read, what to print for help and version.
 * ParseCommandLine reads the options one by one and then checks them against each other; it works
 * on text alone, so CheckPaths is a separate step on its result for what only the disk can tell.
 * Errors travel as text rather than exceptions: an empty message means success, and a message
 * names the option at fault. Number parsing goes through ParseNumber, which makes the same strict
 * reading apply to seeds, levels, sizes and dates.
 */
#include "CommandLine.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "ScreenOpener.h"

#ifndef CS_VERSION
// Used when the build passes no CS_VERSION definition; the same goes for the two folders below.
#define CS_VERSION "0.0.0"
#endif
#ifndef CS_ASSETS_DIR
#define CS_ASSETS_DIR "assets"
#endif
#ifndef CS_INSTALLED_ASSETS
// Relative to the folder holding the executable, not to the working directory: from /usr/bin it
// leads to /usr/share/cubesiege/assets.
#define CS_INSTALLED_ASSETS "../share/cubesiege/assets"
#endif

namespace app {

namespace {
// Succeeds only when the whole text is one number in T's range. std::from_chars skips no blanks
// and takes no leading plus, so " 5" and "+5" fail. After a failure `out` may already be changed
// ("12x" leaves 12 in it), so callers must drop it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The pointer test refuses trailing characters: for "12x" from_chars reports no error but
    // stops at the x.
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

// Checks the fixed layout first, then the digits, then the calendar, and gives no value as soon as
// one fails. 2025-01-01T00:00:00 is 739251 days after 0001-01-01, so it gives 739251 * 86400 =
// 63871286400, the value of kDefaultNow.
std::optional<std::int64_t> ParseInstant(const std::string& text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    // ParseNumber alone would take a minus sign, so "-5" could pass as a two-character month; each
    // character is therefore tested first. The length check above keeps every index used here
    // inside the text.
    auto digits = [&](std::size_t at, std::size_t n, int& out) {
        for (std::size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        return ParseNumber(text.substr(at, n), out);
    };
    if (!digits(0, 4, y) || !digits(5, 2, mo) || !digits(8, 2, d) || !digits(11, 2, h) ||
        !digits(14, 2, mi) || !digits(17, 2, sec))
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    // Four digits can spell year 0, which chrono accepts, hence the test on y. date.ok() knows the
    // month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. A leap second written
    // as :60 is refused.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    // sys_days counts from 1970-01-01 and is negative before it, so subtracting the count of
    // 0001-01-01 moves the origin. For 2025-01-01 that is 20089 - (-719162) = 739251.
    const std::int64_t daysFromYearOne =
        sys_days(date).time_since_epoch().count() -
        sys_days(year_month_day{year{1}, January, day{1}}).time_since_epoch().count();
    // The day count is 64 bits wide, which the product needs: present-day values are far beyond 32
    // bits. A time of 12:30:05 adds 43200 + 1800 + 5 = 45005.
    return daysFromYearOne * 86400 + h * 3600 + mi * 60 + sec;
}

// Reports the first problem found, in the order assets, script, record, data directory, and
// creates nothing itself. Options left empty are skipped. The error_code overloads keep the
// filesystem calls from throwing; `ec` is not read, so a query that fails counts as a no. That
// also lets the comparison of script and recording pass when the recording does not exist yet.
std::string CheckPaths(const Options& o) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!o.assetsDir.empty()) {
        // Existence is asked separately from the kind so that a mistyped path and a path to the
        // wrong kind of thing get different messages.
        if (!fs::exists(o.assetsDir, ec)) return "--assets: '" + o.assetsDir + "' does not exist";
        if (!fs::is_directory(o.assetsDir, ec))
            return "--assets: '" + o.assetsDir + "' is not a directory";
    }
    if (!o.scriptPath.empty()) {
        if (!fs::exists(o.scriptPath, ec)) return "--script: '" + o.scriptPath + "' does not exist";
        // Links are followed, so a link to a file passes, while a pipe or a device does not.
        if (!fs::is_regular_file(o.scriptPath, ec))
            return "--script: '" + o.scriptPath + "' is not a file";
    }
    // --- Recorded plays and the level editor ---
    if (!o.recordPath.empty()) {
        fs::path parent = fs::path(o.recordPath).parent_path();
        // A bare name such as play.txt has an empty parent path, which names no directory; it
        // stands for the working directory.
        if (parent.empty()) parent = ".";
        if (fs::is_directory(o.recordPath, ec))
            return "--record: '" + o.recordPath + "' is a directory";
        // The recording itself need not exist, but its folder must, as with runs/play.txt when
        // runs is missing.
        if (!fs::is_directory(parent, ec))
            return "--record: the directory of '" + o.recordPath + "' does not exist";
        // Recording over the script being played would lose it.
        if (!o.scriptPath.empty() && fs::equivalent(o.scriptPath, o.recordPath, ec))
            return "--record: '" + o.recordPath + "' is the --script being played";
    }
    if (!o.dataDir.empty()) {
        if (fs::exists(o.dataDir, ec)) {
            if (!fs::is_directory(o.dataDir, ec))
                return "--data-dir: '" + o.dataDir + "' is not a directory";
        } else {
            // A missing data directory is accepted one level deep only: saves/run1 passes when
            // saves exists, and is refused when saves is missing too.
            fs::path parent = fs::path(o.dataDir).parent_path();
            if (parent.empty()) parent = ".";
            if (!fs::is_directory(parent, ec))
                return "--data-dir: '" + o.dataDir + "' does not exist, nor does the directory " +
                       "it would be made in";
        }
    }
    return {};
}

std::string VersionText() {
    return std::string("cubesiege ") + CS_VERSION;
}

// Looks for the installed tree first and falls back to the folder fixed at build time, which is
// returned without a check.
std::string GameAssetsDir() {
    namespace fs = std::filesystem;
    // The installed tree lies at a fixed place relative to the program, so a prefix
    // can be moved (or packaged) as a whole.
    std::error_code ec;
    // /proc/self/exe is Linux's link to the running program, so the result does not depend on the
    // working directory or on how the program was started. Where it cannot be read, the fallback
    // below applies.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // lexically_normal removes the ".." by text alone, turning /opt/cs/bin/../share into
        // /opt/cs/share.
        const fs::path installed = (self.parent_path() / CS_INSTALLED_ASSETS).lexically_normal();
        // Asking for the level folder inside, not just the assets folder, passes over a tree that
        // holds no levels.
        if (fs::is_directory(installed / "Data" / "LevelData", ec)) return installed.string();
    }
    return CS_ASSETS_DIR;
}

// The limits and defaults here are written out by hand: 86400 repeats kLongestSeconds and 540x960
// the initial size in Options, so a change there needs one here too.
std::string UsageText() {
    return "usage: cubesiege [options]\n"
           "\n"
           "Opens the game in a window on its start screen (--level N goes straight into\n"
           "level N). Mouse or touch plays; Esc or closing the window quits.\n"
           "\n"
           "  --headless         run without a window (fixed 1/60 s frames)\n"
           "  --screenshot FILE.png\n"
           "                     render offscreen (software renderer, no display needed)\n"
           "                     after --frames N (default 60 in a level, 240 on the start\n"
           "                     screen) and write the picture\n"
           "  --open SCREEN      with --screenshot on the start screen: open shop, buy,\n"
           "                     settings, activity, reward, claimed, buffs or rating\n"
           "                     before the picture\n"
           "  --size WxH         window size in points, or screenshot size in pixels\n"
           "                     (default 540x960; the picture keeps 9:16 with bars)\n"
           "  --seed S           seed of every random draw (unsigned integer; default 0)\n"
           "  --frames N         stop after N frames (non-negative integer)\n"
           "  --seconds T        stop after T seconds of game time in the level (at most\n"
           "                     86400)\n"
           "  --until-end        run the level until it is won or lost (at most one game hour)\n"
           "                     (both also stop once the game has stood still for a\n"
           "                     minute with nothing left in the script)\n"
           "  --level N          start level N as the level popup would\n"
           "  --props 1,2        board props taken into the level (ids 1 rocket, 2 bomb,\n"
           "                     3 colour ball; needs --level)\n"
           "  --script FILE      play the input script FILE (lines 'at SECONDS tap X Y',\n"
           "                     'at SECONDS card KIND', 'at SECONDS click UI/PATH' and\n"
           "                     'at SECONDS dump NAME'; seconds of game time in a level, of\n"
           "                     real time from the start screen)\n"
           "  --record FILE      write what the player does (taps, card presses, clicks with\n"
           "                     their game times) to FILE as an input script, after\n"
           "                     comment lines naming the level, seed and props; --script\n"
           "                     FILE with the same --seed and save replays it\n"
           "  --editor N         open the level editor on level N's layout (a new empty one\n"
           "                     when there is none); headless with --script it runs the\n"
           "                     editor's lines 'at T paint X Y KIND', 'at T erase X Y',\n"
           "                     'at T undo', 'at T redo', 'at T save' and stops after them\n"
           "  --level-dir DIR    where the editor reads and saves LevelN.json (default: the\n"
           "                     game's level folder when run from the source tree, else\n"
           "                     the folder levels in the data directory)\n"
           "  --ads ANSWER       how the desktop ad network answers a shown ad: reward,\n"
           "                     close, fail (no ad ever loads) or panel (the ad panel with\n"
           "                     its countdown; the window's default)\n"
           "  --dev              developer option: the debug level fields of the start\n"
           "                     screen and the pause popup\n"
           "  --autoplay         let the built-in player tap the best move and fire its\n"
           "                     skill cards when the lanes press (needs --level, or a\n"
           "                     --script whose clicks start the levels)\n"
           "  --bot greedy|casual\n"
           "                     how the built-in player plays: greedy (the default, the\n"
           "                     best move at once) or casual (one of the larger moves after\n"
           "                     a human reaction time, cards only late; needs --autoplay)\n"
           "  --no-guide         play the level without its tutorial script\n"
           "  --dump FILE.json   write the state at the end of the run to FILE.json\n"
           "  --data-dir DIR     keep the save and preferences in DIR instead of the\n"
           "                     user's data directory\n"
           "  --assets DIR       a resource folder searched before the game's own (a test\n"
           "                     can bring its own level assets)\n"
           "  --now YYYY-MM-DDTHH:MM:SS\n"
           "                     the clock's start (headless and screenshot runs start\n"
           "                     from 2025-01-01T00:00:00 without it; the window from the\n"
           "                     device's clock)\n"
           "  --verbose          show info lines on the terminal too (they always go to\n"
           "                     the log file cubesiege.log in the data directory)\n"
           "  --help             show this text\n"
           "  --version          show the game's version\n";
}

// Reads left to right, then applies the rules between options once all are known, so their order
// on the line does not matter for those rules. The first error ends the parse and discards the
// half-filled Options. A repeated option that takes a value replaces the earlier one.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    // `--bot greedy` leaves casualBot at its default, so this flag is what tells it from no --bot
    // at all.
    bool botGiven = false;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it again as an
        // option. It is taken as it stands, even when it starts with dashes: `--seed --headless`
        // is reported as a bad seed.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Only a flag: reading goes on, and a mistake elsewhere on the line still yields an error
        // instead of options.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a value");
            if (!ParseNumber(v, o.seed))
                return fail("--seed: '" + v + "' is not an unsigned integer");
            // Tells an explicit `--seed 0` from the default seed, which is 0 as well.
            o.seedGiven = true;
        } else if (a == "--frames") {
            if (!value(v)) return fail("--frames needs a value");
            // Negative counts are refused because -1 in Options means no limit was given; 0 is a
            // valid limit.
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames: '" + v + "' is not a non-negative integer");
        } else if (a == "--seconds") {
            if (!value(v)) return fail("--seconds needs a value");
            // from_chars reads "inf" and "nan" as doubles, so finiteness is tested besides the
            // range. Exactly 86400 is still accepted.
            if (!ParseNumber(v, o.seconds) || !std::isfinite(o.seconds) || !(o.seconds >= 0) ||
                o.seconds > kLongestSeconds)
                return fail("--seconds: '" + v + "' is not a number of seconds from 0 to 86400");
        } else if (a == "--now") {
            if (!value(v)) return fail("--now needs a value like 2025-01-01T12:00:00");
            std::optional<std::int64_t> instant = ParseInstant(v);
            if (!instant)
                return fail("--now: '" + v + "' is not a date and time YYYY-MM-DDTHH:MM:SS");
            o.now = *instant;
            o.nowGiven = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--until-end") {
            o.untilEnd = true;
        } else if (a == "--level") {
            if (!value(v)) return fail("--level needs a value");
            // Level 0 is refused because 0 in Options means that no level was asked for.
            if (!ParseNumber(v, o.level) || o.level < 1)
                return fail("--level: '" + v + "' is not a level number (1 or more)");
        } else if (a == "--props") {
            if (!value(v) || v.empty()) return fail("--props needs a list like 1,2");
            o.props.clear();
            std::size_t start = 0;
            // The bound includes v.size() so that a trailing comma yields a last, empty item: "1,"
            // gives "1" and then "", which ParseNumber refuses. Repeated ids are kept, so "1,1"
            // gives two entries.
            while (start <= v.size()) {
                std::size_t comma = v.find(',', start);
                std::string item =
                    v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                int id = 0;
                if (!ParseNumber(item, id) || id < 1 || id > 3)
                    return fail("--props: '" + item + "' is not a board prop id (1, 2 or 3)");
                o.props.push_back(id);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file");
            o.scriptPath = v;
        } else if (a == "--ads") {
            if (!value(v)) return fail("--ads needs reward, close, fail or panel");
            if (v != "reward" && v != "close" && v != "fail" && v != "panel")
                return fail("--ads: '" + v + "' is not reward, close, fail or panel");
            o.ads = v;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--bot") {
            if (!value(v)) return fail("--bot needs greedy or casual");
            if (v != "greedy" && v != "casual")
                return fail("--bot: '" + v + "' is not a player (greedy or casual)");
            o.casualBot = v == "casual";
            botGiven = true;
        } else if (a == "--no-guide") {
            o.guide = false;
        } else if (a == "--dump") {
            if (!value(v) || v.empty()) return fail("--dump needs a file");
            o.dumpPath = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshotPath = v;
        } else if (a == "--open") {
            // The message takes its names from the same module that checks them.
            if (!value(v) || !IsOpenableScreen(v))
                return fail("--open needs one of: " + OpenableScreenNames());
            o.openScreen = v;
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs a value like 540x960");
            // Splits at the first x; a second one stays in the height, so "540x960x2" fails as a
            // number, as does the empty height of "540x".
            const std::size_t x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < 16 || o.height < 16 ||
                o.width > 8192 || o.height > 8192)
                return fail("--size: '" + v + "' is not WIDTHxHEIGHT (16 to 8192 each)");
            o.sizeGiven = true;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a directory");
            o.assetsDir = v;
            // --- Recorded plays and the level editor ---
        } else if (a == "--record") {
            if (!value(v) || v.empty()) return fail("--record needs a file");
            o.recordPath = v;
        } else if (a == "--editor") {
            if (!value(v)) return fail("--editor needs a level number");
            if (!ParseNumber(v, o.editorLevel) || o.editorLevel < 1)
                return fail("--editor: '" + v + "' is not a level number (1 or more)");
        } else if (a == "--level-dir") {
            if (!value(v) || v.empty()) return fail("--level-dir needs a directory");
            o.levelDir = v;
        } else {
            // Bare words land here too, since no argument is positional.
            return fail("unknown option '" + a + "'");
        }
    }
    // --- Recorded plays and the level editor ---
    if (o.editorLevel > 0 &&
        (o.level > 0 || o.autoplay || !o.props.empty() || !o.openScreen.empty()))
        return fail(
            "--editor opens the level editor; drop --level, --props, --autoplay and --open");
    // From here on the defaults serve as "not given": 0 for levels, -1 for limits, empty for texts
    // and lists.
    if (!o.levelDir.empty() && o.editorLevel == 0) return fail("--level-dir needs --editor");
    // --frames is left out of this test, as it may bound an editor run.
    if (o.editorLevel > 0 && (o.seconds >= 0 || o.untilEnd))
        return fail("the editor stops with --frames N or, headless, after its script");
    if (!o.openScreen.empty() && (o.screenshotPath.empty() || o.level > 0))
        return fail("--open is for --screenshot of the start screen");
    if (o.headless && !o.screenshotPath.empty())
        return fail("--screenshot renders offscreen by itself; drop --headless");
    // Goes by the flag, not the numbers, so --size is refused with --headless even when it repeats
    // the default size.
    if (o.headless && o.sizeGiven) return fail("--size is for the window and --screenshot");
    if (!o.props.empty() && o.level == 0) return fail("--props needs --level");
    // From the start screen only a script's clicks lead the player into the levels.
    if (o.autoplay && o.level == 0 && o.scriptPath.empty())
        return fail("--autoplay needs --level or --script");
    if (botGiven && !o.autoplay) return fail("--bot needs --autoplay");
    // Each comparison counts as 0 or 1. `--frames 0 --until-end` gives 2 and is refused, because a
    // limit of 0 frames is still a given limit.
    int stops = (o.frames >= 0) + (o.seconds >= 0) + o.untilEnd;
    if (stops > 1) return fail("give only one of --frames, --seconds and --until-end");
    // At most one of the two can be set by now, so the message names the option really used.
    if ((o.seconds >= 0 || o.untilEnd) && o.level == 0)
        return fail(std::string(o.untilEnd ? "--until-end" : "--seconds") + " needs --level");
    return {o, {}};
}

}  // namespace app
