/*
 * Plays a range of levels many times with the game's own program and turns the outcomes into a CSV
 * table and an SVG plot. RunReport leads: it parses the options, checks that the output can be
 * written, then gives the process pool one task per play. The pool's two callbacks share a results
 * array indexed by task: one describes the next play, the other reads an ended play's dump and
 * output into its slot and removes its folder. Once the pool returns, the plays are folded level
 * by level into figures for both writers. A failed play carries its reason in a problem text,
 * which keeps it out of the averages.
 */
#include "LevelReport.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "PlayPool.h"

namespace report {

namespace fs = std::filesystem;

namespace {

// Exit status for arguments, an output folder or a game program that cannot be used; failures
// after those checks give 1.
constexpr int kUsage = 2;

// Accepts text when the whole of it is one decimal number. from_chars stops at the first foreign
// character, so the test of ptr refuses "12x", and ec refuses a number too large for int. A
// leading minus parses, so callers check the range themselves. On "12x" `out` already holds 12, so
// its value counts only when the result is true.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The reason a failed play gives: the game's last own message, or its exit status,
// with the first error it logged (a broken level asset names its fault there).
std::string FailureOf(const std::string& stderrText, int exitStatus) {
    // `last` is overwritten by each matching line, while `firstError` is kept once it has text.
    // The lines "[error] bad mesh", "[error] no map" and "cubesiege: cannot load" thus give
    // "cannot load (bad mesh)". The offsets 11 and 8 below are the lengths of the two prefixes and
    // must change with them.
    std::string last, firstError;
    std::istringstream lines(stderrText);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("cubesiege: ", 0) == 0) last = line.substr(11);
        if (firstError.empty() && line.rfind("[error] ", 0) == 0) firstError = line.substr(8);
    }
    if (last.empty()) last = "the game exited with status " + std::to_string(exitStatus);
    return firstError.empty() ? last : last + " (" + firstError + ")";
}

// snprintf rounds to the given decimals, so 0.9634 with 3 decimals gives "0.963". Text of more
// than 63 characters is cut to fit the buffer.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Text without a comma, quote or newline goes out as it is. Otherwise the field is quoted, each
// inner quote is doubled and a newline becomes a space, which keeps a level on one line: a,"b"
// becomes "a,""b""".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c == '\n' ? ' ' : c;
    }
    return quoted + "\"";
}

// Escapes one input character at a time into a new string, so the & of an entity just written is
// not escaped again. Other bytes, UTF-8 sequences among them, pass unchanged.
std::string XmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A folder of its own for every play: its save, its dump and its output.
fs::path MakeScratch(std::string& error) {
    // mkdtemp writes its choice over the six trailing X in place, so the pattern must be a string
    // that can be changed, and it then holds the folder's path. On failure the empty path returned
    // tells RunReport to stop.
    std::string pattern = (fs::temp_directory_path() / "cubesiege-report-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a scratch folder in " + fs::temp_directory_path().string();
        return {};
    }
    return pattern;
}

}  // namespace

// Each option takes one value, so the arguments are read in pairs, and a lone last one is refused
// before its name is looked at. The first bad argument ends the parse without options; a repeated
// option takes its last value.
ReportParse ParseReportArgs(const std::vector<std::string>& args, const std::string& game) {
    ReportOptions o;
    o.game = game;
    // hardware_concurrency may return 0 when the number of cores is not known, and the pool needs
    // at least one job to start a play.
    o.jobs = std::max(1u, std::thread::hardware_concurrency());
    auto fail = [](std::string message) { return ReportParse{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size())
            return fail(a.rfind("--", 0) == 0 ? a + " needs a value" : "unexpected '" + a + "'");
        const std::string& v = args[++i];
        if (a == "--levels") {
            const std::size_t dash = v.find('-');
            int first = 0, last = 0;
            // A single number is a range of one level: "7" sets both ends to 7, and the comma
            // expression makes the test true. The split is at the first dash, so "-5" has an empty
            // first part and is refused.
            const bool ok = dash == std::string::npos ? ParseInt(v, first) && (last = first, true)
                                                      : ParseInt(v.substr(0, dash), first) &&
                                                            ParseInt(v.substr(dash + 1), last);
            if (!ok || first < 1 || last < first)
                return fail("--levels: '" + v +
                            "' is not a level range like 1-10 (levels from 1, first <= last)");
            o.firstLevel = first;
            o.lastLevel = last;
        } else if (a == "--plays") {
            if (!ParseInt(v, o.plays) || o.plays < 1)
                return fail("--plays: '" + v + "' is not a number of plays (1 or more)");
        } else if (a == "--jobs") {
            if (!ParseInt(v, o.jobs) || o.jobs < 1)
                return fail("--jobs: '" + v + "' is not a number of jobs (1 or more)");
        } else if (a == "--bot") {
            if (v != "greedy" && v != "casual")
                return fail("--bot: '" + v + "' is not a player (greedy or casual)");
            o.casual = v == "casual";
        } else if (a == "--out") {
            if (v.empty()) return fail("--out needs a folder");
            o.out = v;
        } else if (a == "--game") {
            if (v.empty()) return fail("--game needs the game's program");
            o.game = v;
        } else if (a == "--assets") {
            if (v.empty()) return fail("--assets needs a folder");
            o.assets = v;
        } else {
            return fail("report: unknown option '" + a + "'");
        }
    }
    return {o, {}};
}

// Plays count from 0, so play 0 gets seed 1 and play 99 gets seed 100. The level plays no part, so
// levels are compared on the same seeds.
std::uint64_t PlaySeed(int play) {
    return static_cast<std::uint64_t>(play) + 1;
}

// The first check that fails sets the problem and returns, with the level and seed already filled
// in. Figures read before a later failure stay in the result but do not count, because Summarise
// passes over a play with a problem.
PlayResult ReadPlay(int level, std::uint64_t seed, const std::string& dumpText,
                    const std::string& summaryText) {
    PlayResult p;
    p.level = level;
    p.seed = seed;
    // The last argument turns exceptions off: broken or empty text gives a discarded value, tested
    // next.
    const nlohmann::json dump = nlohmann::json::parse(dumpText, nullptr, false);
    if (dump.is_discarded() || !dump.is_object()) {
        p.problem = "the play's dump is not JSON";
        return p;
    }
    const std::string result = dump.value("result", "");
    // A play that is still "running" is accepted too. `won` stays false for it, so Summarise
    // counts it among the losses.
    if (result != "won" && result != "lost" && result != "running") {
        p.problem = "the play did not reach the level (result '" + result + "')";
        return p;
    }
    p.won = result == "won";
    p.wave = dump.value("curWaveNum", 0);
    // A dump without this object leaves the lives at 0, just as one without a log leaves the taps
    // and cards at 0.
    if (const auto g = dump.find("GameMgr"); g != dump.end() && g->is_object())
        p.livesLeft = g->value("curLifeNum", 0);
    if (const auto log = dump.find("log"); log != dump.end() && log->is_array()) {
        for (const auto& line : *log) {
            const std::string text = line.is_object() ? line.value("text", "") : "";
            // The counts rest on the exact wording of the game's log: the whole text for a tap,
            // the start and " pressed (" for a card. A change of these messages there must be
            // followed here, or the counts silently drop to 0.
            if (text == "ExecuteTouch") ++p.taps;
            if (text.rfind("autoplay: card ", 0) == 0 &&
                text.find(" pressed (") != std::string::npos)
                ++p.cards;
        }
    }
    const std::size_t at = summaryText.find("level_time=");
    if (at == std::string::npos) {
        p.problem = "the play's summary line gives no level_time";
        return p;
    }
    // 11 is the length of "level_time=". strtod stops at the first character that cannot belong to
    // the number, so other text may follow it.
    p.seconds = std::strtod(summaryText.c_str() + at + 11, nullptr);
    return p;
}

// The interval keeps a width even when all plays are won or lost: 100 wins of 100 give a centre of
// 0.9815 and a half width of 0.0185, thus 0.963 to 1. The clamps keep rounding from pushing an end
// outside 0 to 1, and the early return keeps n = 0 out of the divisions.
std::pair<double, double> WilsonInterval(int wins, int n) {
    if (n <= 0) return {0, 1};
    // The 97.5 % point of the normal distribution, which leaves 2.5 % on either side.
    constexpr double z = 1.959963984540054;
    const double p = static_cast<double>(wins) / n;
    const double z2n = z * z / n;
    const double centre = (p + z2n / 2) / (1 + z2n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4 * n)) / (1 + z2n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// The mean fields first serve as running sums and become means when divided by the number of plays
// at the end. Wins and losses add up to `plays`.
LevelFigures Summarise(int level, const std::vector<PlayResult>& plays) {
    LevelFigures f;
    f.level = level;
    std::vector<double> seconds;
    double lossWaves = 0;
    for (const PlayResult& p : plays) {
        // The level keeps the first problem met. Such a play adds to no figure, so f.plays can be
        // smaller than the number of plays passed in.
        if (!p.problem.empty()) {
            if (f.problem.empty()) f.problem = p.problem;
            continue;
        }
        ++f.plays;
        seconds.push_back(p.seconds);
        f.meanSeconds += p.seconds;
        f.meanLives += p.livesLeft;
        f.meanTaps += p.taps;
        f.meanCards += p.cards;
        if (p.won) {
            ++f.wins;
        } else {
            ++f.losses;
            lossWaves += p.wave;
        }
    }
    if (f.plays > 0) {
        const double n = f.plays;
        f.winRate = f.wins / n;
        f.meanSeconds /= n;
        f.meanLives /= n;
        f.meanTaps /= n;
        f.meanCards /= n;
        std::sort(seconds.begin(), seconds.end());
        // Nearest rank.
        const auto rank = static_cast<std::size_t>(std::ceil(0.9 * n));
        // Ranks count from 1, hence the minus one. With 15 plays, 0.9 * 15 = 13.5 rounds up to
        // rank 14, which is index 13 of the sorted times.
        f.p90Seconds = seconds[std::max<std::size_t>(rank, 1) - 1];
    }
    // Needs its own guard, for a level can have plays and no loss. The 0 that then stays is left
    // out by ReportCsv.
    if (f.losses > 0) f.meanLossWave = lossWaves / f.losses;
    std::tie(f.low, f.high) = WilsonInterval(f.wins, f.plays);
    return f;
}

std::string ReportCsv(const std::vector<LevelFigures>& levels) {
    std::string csv =
        "level,plays,wins,win_rate,win_rate_low95,win_rate_high95,mean_time_s,p90_time_s,"
        "mean_lives_left,mean_taps,mean_cards_used,mean_loss_wave,problem\n";
    for (const LevelFigures& f : levels) {
        csv += std::to_string(f.level) + "," + std::to_string(f.plays) + "," +
               std::to_string(f.wins) + ",";
        if (f.plays > 0) {
            // The order of the fields must match the header line above.
            csv += Fixed(f.winRate, 3) + "," + Fixed(f.low, 3) + "," + Fixed(f.high, 3) + "," +
                   Fixed(f.meanSeconds, 1) + "," + Fixed(f.p90Seconds, 1) + "," +
                   Fixed(f.meanLives, 2) + "," + Fixed(f.meanTaps, 1) + "," +
                   Fixed(f.meanCards, 2) + ",";
            // An empty field, so that no losses is not read as losses at wave 0.
            csv += f.losses > 0 ? Fixed(f.meanLossWave, 2) : "";
        } else {
            // Eight commas part the nine empty fields from win_rate to mean_loss_wave. With the
            // comma before the problem the row keeps the header's 13 columns.
            csv += ",,,,,,,,";
        }
        csv += "," + CsvField(f.problem) + "\n";
    }
    return csv;
}

TargetBand TargetFor(int level) {
    if (level <= kTutorialLevels) return kTutorialTarget;
    // The share of the way from the last tutorial level to the last campaign level, held at 1
    // beyond it. Level 18 gives 12 / 24 = 0.5, so its band runs from 0.95 - 0.5 * 0.65 = 0.625 to
    // 1 - 0.5 * 0.5 = 0.75.
    const double t = std::min(
        1.0, static_cast<double>(level - kTutorialLevels) / (kCampaignLevels - kTutorialLevels));
    return {kTutorialTarget.low + t * (kLastLevelTarget.low - kTutorialTarget.low),
            kTutorialTarget.high + t * (kLastLevelTarget.high - kTutorialTarget.high)};
}

// Builds the picture as text from back to front, since SVG paints later elements over earlier
// ones: the band, the grid, the intervals, the curve and at last the points.
std::string ReportSvg(const std::vector<LevelFigures>& levels, const ReportOptions& options) {
    constexpr double kW = 760, kH = 440, kLeft = 70, kRight = 30, kTop = 60, kBottom = 60;
    const double plotW = kW - kLeft - kRight, plotH = kH - kTop - kBottom;
    // At least 1, so that x has no division by zero without levels.
    const std::size_t n = std::max<std::size_t>(levels.size(), 1);
    // Each level has a slot of equal width and stands in its middle, placed by its position in the
    // vector and not by its number. With 10 levels the plot is 660 wide and the first stands at 70
    // + 660 * 0.05 = 103.
    auto x = [&](std::size_t i) { return kLeft + plotW * (static_cast<double>(i) + 0.5) / n; };
    // SVG's y grows downwards, so the rate is turned over: 1 lies at 60, 0.5 at 220 and 0 at 380.
    auto y = [&](double rate) { return kTop + plotH * (1 - rate); };
    auto f1 = [](double v) { return Fixed(v, 1); };

    std::string s;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + f1(kW) + "\" height=\"" + f1(kH) +
         "\" viewBox=\"0 0 " + f1(kW) + " " + f1(kH) +
         "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"13\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    const std::string title =
        "Win rate by level: " + std::string(options.casual ? "casual" : "greedy") + " player, " +
        std::to_string(options.plays) + " plays per level";
    s += "<text x=\"" + f1(kW / 2) + "\" y=\"28\" text-anchor=\"middle\" font-size=\"17\" " +
         "font-weight=\"bold\">" + XmlText(title) + "</text>\n";
    // The target band: it falls with the level, so it is drawn through the levels'
    // centres and held flat out to the plot's edges.
    if (!levels.empty()) {
        std::string upper, lower;
        auto point = [&](double px, double rate) { return f1(px) + "," + f1(y(rate)) + " "; };
        upper += point(kLeft, TargetFor(levels.front().level).high);
        lower = point(kLeft, TargetFor(levels.front().level).low);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const TargetBand t = TargetFor(levels[i].level);
            upper += point(x(i), t.high);
            // The upper edge is appended and the lower one prepended, so one runs left to right
            // and the other back again. Joined, they go once round the band; in the same direction
            // the polygon would cross itself.
            lower = point(x(i), t.low) + lower;
        }
        upper += point(kLeft + plotW, TargetFor(levels.back().level).high);
        lower = point(kLeft + plotW, TargetFor(levels.back().level).low) + lower;
        std::string points = upper + lower;
        // Each point ends with a space; the last one is dropped.
        points.pop_back();
        s += "<polygon class=\"target\" points=\"" + points +
             "\" fill=\"#4caf50\" fill-opacity=\"0.18\"/>\n";
    }
    // Its key above the plot, where no point can cover it.
    s += "<rect x=\"" + f1(kLeft + plotW - 360) + "\" y=\"" + f1(kTop - 20) +
         "\" width=\"14\" height=\"12\" fill=\"#4caf50\" fill-opacity=\"0.35\"/>\n";
    s += "<text x=\"" + f1(kLeft + plotW) + "\" y=\"" + f1(kTop - 10) +
         "\" text-anchor=\"end\" fill=\"#2e7d32\">target " + Fixed(kTutorialTarget.low * 100, 0) +
         "–" + Fixed(kTutorialTarget.high * 100, 0) + " % to level " +
         std::to_string(kTutorialLevels) + ", falling to " + Fixed(kLastLevelTarget.low * 100, 0) +
         "–" + Fixed(kLastLevelTarget.high * 100, 0) + " % at " + std::to_string(kCampaignLevels) +
         "</text>\n";
    // Grid and axes.
    for (int pct = 0; pct <= 100; pct += 10) {
        const double gy = y(pct / 100.0);
        s += "<line x1=\"" + f1(kLeft) + "\" y1=\"" + f1(gy) + "\" x2=\"" + f1(kLeft + plotW) +
             "\" y2=\"" + f1(gy) + "\" stroke=\"#dddddd\"/>\n";
        // A text's y is its baseline, so 4 units lower brings the digits level with the grid line.
        s += "<text x=\"" + f1(kLeft - 8) + "\" y=\"" + f1(gy + 4) + "\" text-anchor=\"end\">" +
             std::to_string(pct) + " %</text>\n";
    }
    s += "<rect x=\"" + f1(kLeft) + "\" y=\"" + f1(kTop) + "\" width=\"" + f1(plotW) +
         "\" height=\"" + f1(plotH) + "\" fill=\"none\" stroke=\"#444444\"/>\n";
    s += "<text x=\"" + f1(kLeft + plotW / 2) + "\" y=\"" + f1(kH - 16) +
         "\" text-anchor=\"middle\">level</text>\n";
    s += "<text x=\"18\" y=\"" + f1(kTop + plotH / 2) + "\" text-anchor=\"middle\" " +
         "transform=\"rotate(-90 18 " + f1(kTop + plotH / 2) + ")\">win rate</text>\n";
    // The curve, its 95 % intervals, and the levels that could not be played.
    std::string curve, problems;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelFigures& f = levels[i];
        s += "<text x=\"" + f1(x(i)) + "\" y=\"" + f1(kTop + plotH + 20) +
             "\" text-anchor=\"middle\">" + std::to_string(f.level) + "</text>\n";
        // A level can have both a problem and finished plays; it then gets the cross near the
        // bottom as well as its point.
        if (!f.problem.empty()) {
            problems += (problems.empty() ? "" : ", ") + std::to_string(f.level);
            s += "<text x=\"" + f1(x(i)) + "\" y=\"" + f1(y(0) - 8) +
                 "\" text-anchor=\"middle\" fill=\"#c62828\" font-size=\"18\">×<title>" +
                 XmlText(f.problem) + "</title></text>\n";
        }
        // A level without plays adds no point, and the curve runs straight from its left neighbour
        // to its right one.
        if (f.plays == 0) continue;
        curve += (curve.empty() ? "" : " ") + f1(x(i)) + "," + f1(y(f.winRate));
        s += "<line x1=\"" + f1(x(i)) + "\" y1=\"" + f1(y(f.low)) + "\" x2=\"" + f1(x(i)) +
             "\" y2=\"" + f1(y(f.high)) + "\" stroke=\"#1565c0\" stroke-width=\"2\"/>\n";
        for (double r : {f.low, f.high}) {
            s += "<line x1=\"" + f1(x(i) - 6) + "\" y1=\"" + f1(y(r)) + "\" x2=\"" + f1(x(i) + 6) +
                 "\" y2=\"" + f1(y(r)) + "\" stroke=\"#1565c0\" stroke-width=\"2\"/>\n";
        }
    }
    if (!curve.empty()) {
        s += "<polyline points=\"" + curve +
             "\" fill=\"none\" stroke=\"#0d47a1\" stroke-width=\"2.5\"/>\n";
    }
    // A second pass, so that the points lie over the finished curve.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelFigures& f = levels[i];
        if (f.plays == 0) continue;
        s += "<circle cx=\"" + f1(x(i)) + "\" cy=\"" + f1(y(f.winRate)) +
             "\" r=\"5\" fill=\"#0d47a1\"><title>level " + std::to_string(f.level) + ": " +
             std::to_string(f.wins) + "/" + std::to_string(f.plays) + " won</title></circle>\n";
    }
    s += "<text x=\"" + f1(kLeft) + "\" y=\"" + f1(kH - 16) +
         "\" fill=\"#555555\" font-size=\"11\">bars: 95 % interval (Wilson)</text>\n";
    if (!problems.empty()) {
        s += "<text x=\"" + f1(kLeft + plotW) + "\" y=\"" + f1(kH - 16) +
             "\" text-anchor=\"end\" fill=\"#c62828\" font-size=\"11\">× a problem (see " +
             "report.csv): level " + problems + "</text>\n";
    }
    s += "</svg>\n";
    return s;
}

int RunReport(const std::vector<std::string>& args, const std::string& game, std::ostream& progress,
              bool terminal) {
    ReportParse parsed = ParseReportArgs(args, game);
    if (!parsed.options) {
        progress << "cubesiege-levels: " << parsed.error << "\n";
        return kUsage;
    }
    // A reference into `parsed`, which must live as long as the callbacks below use the options.
    const ReportOptions& o = *parsed.options;
    std::error_code ec;
    fs::create_directories(o.out, ec);
    const fs::path csvPath = o.out / "report.csv", svgPath = o.out / "report.svg";
    {
        // Opening for append tests the writing without emptying a report that is already there.
        // The block closes the file again before the plays start.
        std::ofstream probe(csvPath, std::ios::binary | std::ios::app);
        // The error code of create_directories is not looked at above, because a folder that could
        // not be made is caught here.
        if (!fs::is_directory(o.out, ec) || !probe) {
            progress << "cubesiege-levels: cannot write the report into " << o.out.string()
                     << " (not a folder that can be written)\n";
            return kUsage;
        }
    }
    if (access(o.game.c_str(), X_OK) != 0) {
        progress << "cubesiege-levels: the game program " << o.game
                 << " cannot be run (give it with --game)\n";
        return kUsage;
    }
    std::string error;
    const fs::path scratch = MakeScratch(error);
    if (scratch.empty()) {
        progress << "cubesiege-levels: " << error << "\n";
        return 1;
    }

    const int levelCount = o.lastLevel - o.firstLevel + 1;
    // Tasks are numbered level by level. With 100 plays from level 1 on, task 250 is level 1 + 250
    // / 100 = 3 and play 250 % 100 = 50, thus seed 51. The callbacks and the grouping at the end
    // rely on this layout.
    const std::size_t total = static_cast<std::size_t>(levelCount) * o.plays;
    std::vector<PlayResult> results(total);
    std::vector<bool> levelFailed(levelCount, false);
    std::size_t nextTask = 0, done = 0;
    const auto started = std::chrono::steady_clock::now();
    auto folderOf = [&](std::size_t task) { return scratch / std::to_string(task); };
    int lastLevel = o.firstLevel;
    // The carriage return takes the cursor back to the start of the line, so each call writes over
    // the one before. Without a terminal nothing is shown.
    auto show = [&](bool last) {
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (terminal) {
            progress << "\rreport: " << done << "/" << total << " plays (level " << lastLevel
                     << ", " << (o.casual ? "casual" : "greedy") << " player), " << Fixed(wall, 0)
                     << " s " << (last ? "\n" : "") << std::flush;
        }
    };

    RunJobs(
        o.jobs,
        [&](Job& job, std::size_t& index) {
            // A level that failed to load is not tried again.
            while (nextTask < total && levelFailed[nextTask / o.plays]) {
                // A skipped play takes no process but still counts as done, so the progress can
                // reach the total. Plays of the level that are already running go on to their end.
                const std::size_t skipped = nextTask++;
                results[skipped].level = o.firstLevel + static_cast<int>(skipped / o.plays);
                results[skipped].problem = "skipped";
                ++done;
            }
            if (nextTask >= total) return false;
            index = nextTask++;
            const int level = o.firstLevel + static_cast<int>(index / o.plays);
            const std::uint64_t seed = PlaySeed(static_cast<int>(index % o.plays));
            const fs::path dir = folderOf(index);
            // Makes the play's own folder along with "data". It must be there before the job
            // starts, as the output files are opened in it.
            fs::create_directories(dir / "data", ec);
            job.argv = {o.game,
                        "--headless",
                        "--level",
                        std::to_string(level),
                        "--seed",
                        std::to_string(seed),
                        "--autoplay",
                        "--bot",
                        o.casual ? "casual" : "greedy",
                        "--until-end",
                        "--dump",
                        (dir / "dump.json").string(),
                        "--data-dir",
                        (dir / "data").string()};
            if (!o.assets.empty()) {
                job.argv.push_back("--assets");
                job.argv.push_back(o.assets);
            }
            job.stdoutFile = dir / "out.txt";
            job.stderrFile = dir / "err.txt";
            // Set before the play runs, because the callback for its end is given just the index
            // and takes the level and seed from here.
            results[index].level = level;
            results[index].seed = seed;
            return true;
        },
        [&](std::size_t index, const JobEnd& end) {
            PlayResult& r = results[index];
            const fs::path dir = folderOf(index);
            // The order matters: the exit status means something only for a play that started and
            // exited normally, and the dump is read only after status 0.
            if (!end.started || !end.problem.empty()) {
                r.problem = end.problem;
            } else if (end.exitStatus != 0) {
                r.problem = FailureOf(ReadFile(dir / "err.txt"), end.exitStatus);
            } else {
                r = ReadPlay(r.level, r.seed, ReadFile(dir / "dump.json"),
                             ReadFile(dir / "out.txt"));
            }
            // Whatever the problem was, the level's plays that have not been handed out yet are
            // given up.
            if (!r.problem.empty()) levelFailed[index / o.plays] = true;
            lastLevel = r.level;
            // Must follow the reading of the files above. Removing each folder at once keeps the
            // scratch folder small over a long report.
            fs::remove_all(dir, ec);
            ++done;
            show(false);
        });
    show(true);
    fs::remove_all(scratch, ec);

    std::vector<LevelFigures> figures;
    for (int i = 0; i < levelCount; ++i) {
        // The level's slice of the results. The cast comes before the product, so that a large
        // number of plays does not overflow int.
        std::vector<PlayResult> plays(
            results.begin() + static_cast<std::ptrdiff_t>(i) * o.plays,
            results.begin() + static_cast<std::ptrdiff_t>(i + 1) * o.plays);
        // "skipped" only follows the real problem of the level.
        std::erase_if(plays, [](const PlayResult& p) { return p.problem == "skipped"; });
        figures.push_back(Summarise(o.firstLevel + i, plays));
    }
    std::ofstream csv(csvPath, std::ios::binary | std::ios::trunc);
    csv << ReportCsv(figures);
    std::ofstream svg(svgPath, std::ios::binary | std::ios::trunc);
    svg << ReportSvg(figures, o);
    if (!csv || !svg) {
        progress << "cubesiege-levels: cannot write " << csvPath.string() << " or "
                 << svgPath.string() << "\n";
        return 1;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    progress << "report: " << total << " plays of " << levelCount << " level"
             << (levelCount == 1 ? "" : "s") << " in " << Fixed(wall, 1) << " s with " << o.jobs
             << " job" << (o.jobs == 1 ? "" : "s") << "; wrote " << csvPath.string() << " and "
             << svgPath.string() << "\n";
    return 0;
}

}  // namespace report
