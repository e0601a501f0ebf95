/*
 * Turns the argument list into an Options value or one error message. ParseCommandLine walks the
 * arguments once, checking each value as it is read, and returns at the first problem; checks
 * between options come after the walk, so the order of arguments does not matter to them. Nothing
 * is printed and no file is opened here: the caller gets the result and the usage text as strings.
 * Options keeps defaults outside the accepted ranges, such as frames -1 and level 0, to mark an
 * option that was not given.
 */
#include "CommandLine.h"

#include <charconv>
#include <limits>

namespace app {

namespace {
// Accepts only text that is a number from start to end: "12x" fails because parsing stops before
// the x, and from_chars takes no leading space or plus sign. A value too large for T fails too.
// out may already be changed when this returns false, as with "12x", so callers must drop it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

// Written by hand, apart from the parser: a new option, default or limit must be changed in both
// places.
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
           "  --size WxH         window size in points, or screenshot size in pixels\n"
           "                     (default 540x960; the picture keeps 9:16 with bars)\n"
           "  --seed S           seed of every random draw (unsigned integer; default 0)\n"
           "  --frames N         stop after N frames (non-negative integer)\n"
           "  --seconds T        stop after T seconds of game time in the level\n"
           "  --until-end        run the level until it is won or lost (at most one game hour)\n"
           "  --level N          start level N as the level popup would\n"
           "  --props 1,2        board props taken into the level (ids 1 rocket, 2 bomb,\n"
           "                     3 colour ball; needs --level)\n"
           "  --script FILE      play the input script FILE (lines 'at SECONDS tap X Y')\n"
           "  --autoplay         let the built-in player tap the largest group\n"
           "  --dump FILE.json   write the state at the end of the run to FILE.json\n"
           "  --data-dir DIR     keep the save and preferences in DIR instead of the\n"
           "                     user's data directory\n"
           "  --assets DIR       a resource folder searched before the game's own (a test\n"
           "                     can bring its own level assets)\n"
           "  --help             show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--seed --headless" reports that '--headless'
        // is not an unsigned integer.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later bad argument still gives an error instead of
            // help.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a value");
            if (!ParseNumber(v, o.seed))
                return fail("--seed: '" + v + "' is not an unsigned integer");
            o.seedGiven = true;
        } else if (a == "--frames") {
            if (!value(v)) return fail("--frames needs a value");
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames: '" + v + "' is not a non-negative integer");
        } else if (a == "--seconds") {
            if (!value(v)) return fail("--seconds needs a value");
            // Written as a negated >= so that NaN, which from_chars can read, is refused; a test
            // for seconds < 0 would let it through.
            if (!ParseNumber(v, o.seconds) || !(o.seconds >= 0))
                return fail("--seconds: '" + v + "' is not a non-negative number");
        } else if (a == "--until-end") {
            o.untilEnd = true;
        } else if (a == "--level") {
            if (!value(v)) return fail("--level needs a value");
            if (!ParseNumber(v, o.level) || o.level < 1)
                return fail("--level: '" + v + "' is not a level number (1 or more)");
        } else if (a == "--props") {
            if (!value(v) || v.empty()) return fail("--props needs a list like 1,2");
            // A repeated --props replaces the earlier list.
            o.props.clear();
            std::size_t start = 0;
            // The <= lets an empty last item be seen: "1," has size 2 and start becomes 2, so the
            // item is empty and refused. "1,1" passes and keeps both ids.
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
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--dump") {
            if (!value(v) || v.empty()) return fail("--dump needs a file");
            o.dumpPath = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshotPath = v;
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs a value like 540x960");
            // Splits at the first x; "540x960x2" leaves "960x2" as the height, which ParseNumber
            // refuses.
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
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    if (o.headless && !o.screenshotPath.empty())
        return fail("--screenshot renders offscreen by itself; drop --headless");
    if (o.headless && o.sizeGiven) return fail("--size is for the window and --screenshot");
    if (!o.props.empty() && o.level == 0) return fail("--props needs --level");
    if ((o.autoplay || !o.scriptPath.empty()) && o.level == 0)
        return fail(std::string(o.autoplay ? "--autoplay" : "--script") + " needs --level");
    // Each limit given adds 1. The unset value is -1, so --frames 0 counts as given; --frames 10
    // with --until-end makes 2 and is refused.
    int stops = (o.frames >= 0) + (o.seconds >= 0) + o.untilEnd;
    if (stops > 1) return fail("give only one of --frames, --seconds and --until-end");
    // Both limits are measured in the level; --frames is also accepted without one.
    if ((o.seconds >= 0 || o.untilEnd) && o.level == 0)
        return fail(std::string(o.untilEnd ? "--until-end" : "--seconds") + " needs --level");
    return {o, {}};
}

}  // namespace app
