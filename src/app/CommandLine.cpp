#include "CommandLine.h"

#include <charconv>
#include <limits>

namespace app {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::string UsageText() {
    return "usage: cubesiege [options]\n"
           "\n"
           "  --headless         run without a window (fixed 1/60 s frames)\n"
           "  --seed S           seed of every random draw (unsigned integer; default 0)\n"
           "  --frames N         stop after N frames (non-negative integer)\n"
           "  --data-dir DIR     keep the save and preferences in DIR instead of the\n"
           "                     user's data directory\n"
           "  --assets DIR       read the resource tree from DIR\n"
           "  --help             show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a value");
            if (!ParseNumber(v, o.seed)) return fail("--seed: '" + v + "' is not an unsigned integer");
            o.seedGiven = true;
        } else if (a == "--frames") {
            if (!value(v)) return fail("--frames needs a value");
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames: '" + v + "' is not a non-negative integer");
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
    return {o, {}};
}

}  // namespace app
