/*
 * Checks the level report from its arithmetic up to whole runs of the tool. The first tests call
 * the report functions directly with hand-made plays and compare figures, CSV fields and SVG
 * coordinates with numbers worked out beforehand. The later ones go through RunTool, which calls
 * report::RunReport in this process with the path of the game binary, and then read the files it
 * wrote into a ScratchFolder. Lines and Fields take the CSV apart, and BandPoints does the same
 * for the shaded area of the chart.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/LevelReport.h"

namespace {

namespace fs = std::filesystem;
using report::PlayResult;

// A file that cannot be opened gives an empty string, so a missing report shows up in the checks
// on its content.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A final newline adds no empty line: "a\nb\n" gives two entries.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Splits at every comma and knows nothing of quotes. Empty fields are kept, so "1,,x" gives three,
// and a comma at the end gives an empty last field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // For the last field comma is npos; the count is then far too large and substr cuts it to
        // the rest of the line.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// Owns a fresh folder for as long as the object lives; everything written below it goes when the
// test's scope ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "report-test-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so pattern holds the real
        // name afterwards. It returns null on failure, which leaves path_ empty.
        path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The overload with an error code does not throw when removal fails; an exception leaving
        // a destructor would end the process.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Returns the tool's exit status, and hands over its progress text when the caller passes a string
// for it.
int RunTool(std::vector<std::string> args, std::string* said = nullptr) {
    std::ostringstream progress;
    const int status = report::RunReport(args, CS_GAME_BINARY, progress, false);
    if (said) *said = progress.str();
    return status;
}

TEST(WilsonIntervalTest, MatchesTheScoreIntervalAt95Percent) {
    struct Case {
        int wins, n;
        double low, high;
    };
    // For 5 of 10 with z = 1.96 the centre is 0.5 and the half width 0.2634, giving 0.2366 to
    // 0.7634. Ten wins of ten still leave a lower bound of 10 / (10 + 3.84) = 0.7225. Without
    // plays there is nothing to divide by and the interval is the whole range 0 to 1.
    for (const Case& c :
         {Case{5, 10, 0.2366, 0.7634}, Case{10, 10, 0.7225, 1.0}, Case{0, 10, 0.0, 0.2775},
          Case{90, 100, 0.8256, 0.9448}, Case{0, 0, 0.0, 1.0}}) {
        auto [low, high] = report::WilsonInterval(c.wins, c.n);
        EXPECT_NEAR(low, c.low, 5e-4) << c.wins << "/" << c.n;
        EXPECT_NEAR(high, c.high, 5e-4) << c.wins << "/" << c.n;
    }
}

TEST(TargetBandTest, TutorialLevelsAimHighThenTheBandFallsInAStraightLineToLevelThirty) {
    struct Case {
        int level;
        double low, high;
    } cases[] = {
        {1, 0.95, 1.00},   {6, 0.95, 1.00},   // the tutorial boards
        {18, 0.625, 0.75},                    // half way between 6 and 30
        {30, 0.30, 0.50},  {45, 0.30, 0.50},  // held after the last level
    };
    for (const Case& c : cases) {
        const report::TargetBand t = report::TargetFor(c.level);
        EXPECT_NEAR(t.low, c.low, 1e-9) << "level " << c.level;
        EXPECT_NEAR(t.high, c.high, 1e-9) << "level " << c.level;
    }
    // Starts at 7 because its neighbour 6 is the last level of the flat part. From there each
    // level lowers the upper edge by 0.50 / 24 = 0.0208 and the lower edge by 0.65 / 24 = 0.0271.
    for (int level = 7; level <= 30; ++level) {
        EXPECT_LT(report::TargetFor(level).high, report::TargetFor(level - 1).high) << level;
        EXPECT_LT(report::TargetFor(level).low, report::TargetFor(level - 1).low) << level;
    }
}

// The points of the shaded band's polygon, in drawing order.
std::vector<std::pair<double, double>> BandPoints(const std::string& svg) {
    std::vector<std::pair<double, double>> points;
    const std::size_t at = svg.find("<polygon class=\"target\" points=\"");
    // Without a band the list stays empty, and the caller's check on the number of points fails.
    if (at == std::string::npos) return points;
    // 8 is the length of the text points=" including its quote, so from is the first character of
    // the coordinates.
    const std::size_t from = svg.find("points=\"", at) + 8;
    std::istringstream in(svg.substr(from, svg.find('"', from) - from));
    // Points are separated by white space and each is an "x,y" pair, so "60,76 100,92" gives two.
    for (std::string point; in >> point;) {
        const std::size_t comma = point.find(',');
        points.emplace_back(std::stod(point.substr(0, comma)), std::stod(point.substr(comma + 1)));
    }
    return points;
}

TEST(ReportSvgTest, TheShadedBandFollowsEachLevelsTarget) {
    std::vector<report::LevelFigures> levels;
    for (int level = 5; level <= 30; level += 5) {
        report::LevelFigures f;
        f.level = level;
        f.plays = 10;
        f.wins = 5;
        f.winRate = 0.5;
        f.low = 0.2;
        f.high = 0.8;
        levels.push_back(f);
    }
    const std::string svg = report::ReportSvg(levels, {});
    const auto points = BandPoints(svg);
    // Upper edge: the plot's left edge, one point per level, the right edge; then the
    // lower edge back.
    ASSERT_EQ(points.size(), 2 * (levels.size() + 2)) << svg;
    // The plot runs from y 60 (100 %) to y 380 (0 %).
    auto rate = [](double y) { return (380 - y) / 320; };
    // Six levels give 2 * (6 + 2) = 16 points. Indices 1 to 6 are the upper edge from level 5 to
    // 30, and the lower edge runs back, so level 5 is matched by index 14 and level 30 by index 9.
    // Both points of a level must share the same x.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const report::TargetBand t = report::TargetFor(levels[i].level);
        EXPECT_NEAR(rate(points[i + 1].second), t.high, 0.001) << "level " << levels[i].level;
        EXPECT_NEAR(rate(points[points.size() - 2 - i].second), t.low, 0.001)
            << "level " << levels[i].level;
        EXPECT_DOUBLE_EQ(points[i + 1].first, points[points.size() - 2 - i].first);
    }
    EXPECT_LT(points.front().first, points[1].first) << "held out to the left edge";
    // The edge points repeat the nearest level's target: 100 % for level 5 at index 0, and 50 %
    // for level 30 at index 7.
    EXPECT_NEAR(rate(points.front().second), 1.0, 0.001);
    EXPECT_NEAR(rate(points[levels.size() + 1].second), 0.5, 0.001) << "right edge, level 30";
    EXPECT_NE(svg.find("target 95–100 % to level 6, falling to 30–50 % at 30"), std::string::npos);
}

TEST(SummariseTest, FiguresCountPlayedRunsOnlyAndTheLossWaveComesFromLosses) {
    std::vector<PlayResult> plays;
    for (int i = 1; i <= 10; ++i) {
        PlayResult p;
        p.level = 4;
        p.won = i <= 7;
        // Times fall as i grows, so the 90th percentile comes out right only if they are sorted:
        // the ninth play as listed took 20 seconds, the ninth in ascending order 90.
        p.seconds = 10.0 * (11 - i);  // 100, 90, ..., 10
        p.livesLeft = p.won ? 3 : 0;
        p.wave = p.won ? 5 : i - 6;  // losses in waves 2, 3, 4
        p.taps = 20;
        p.cards = i % 2;
        plays.push_back(p);
    }
    // Carries only a problem. It must change none of the counts or means below, yet its text has
    // to reach the figures.
    PlayResult broken;
    broken.problem = "the game was stopped by signal 9";
    plays.push_back(broken);

    const report::LevelFigures f = report::Summarise(4, plays);
    EXPECT_EQ(f.plays, 10);
    EXPECT_EQ(f.wins, 7);
    EXPECT_EQ(f.losses, 3);
    EXPECT_DOUBLE_EQ(f.winRate, 0.7);
    EXPECT_DOUBLE_EQ(f.meanSeconds, 55);
    EXPECT_DOUBLE_EQ(f.p90Seconds, 90) << "nearest rank: the 9th of 10";
    EXPECT_DOUBLE_EQ(f.meanLives, 2.1);
    EXPECT_DOUBLE_EQ(f.meanCards, 0.5);
    // The three losses ended in waves 2, 3 and 4. Taking in the seven wins at wave 5 would give
    // 4.4 instead.
    EXPECT_DOUBLE_EQ(f.meanLossWave, 3);
    EXPECT_EQ(f.problem, broken.problem);

    const report::LevelFigures none = report::Summarise(5, {broken});
    EXPECT_EQ(none.plays, 0);
    // Entry 0 is the header, so entry 1 is the row of the only level.
    const std::vector<std::string> row = Fields(Lines(report::ReportCsv({none}))[1]);
    ASSERT_EQ(row.size(), 13u);
    EXPECT_EQ(row[0], "5");
    EXPECT_EQ(row[3], "") << "no win rate without plays";
    EXPECT_EQ(row[12], broken.problem);
}

TEST(ReadPlayTest, TapsAndCardsComeFromTheLogAndTheTimeFromTheSummaryLine) {
    // The js delimiter is needed because the log text contains a closing bracket followed by a
    // quote, which would end a plain raw string.
    const std::string dump = R"js({"result":"lost","curWaveNum":3,"GameMgr":{"curLifeNum":0},
        "log":[{"level":"info","text":"ExecuteTouch11>>>>>>>>>>>>True"},
               {"level":"info","text":"ExecuteTouch"},
               {"level":"info","text":"ExecuteTouch"},
               {"level":"info","text":"autoplay: card Bomb pressed (2 held)"},
               {"level":"warning","text":"autoplay: card Bomb: the hand holds no such stack; nothing pressed"}]})js";
    const PlayResult p = report::ReadPlay(
        2, 7, dump,
        "frames=9 game_time=50.000 seed=7 scene=game level=2 result=lost level_time=47.250\n");
    EXPECT_EQ(p.problem, "");
    EXPECT_FALSE(p.won);
    EXPECT_EQ(p.wave, 3);
    EXPECT_EQ(p.livesLeft, 0);
    // Only entries that read exactly ExecuteTouch are taps; the first entry merely begins with
    // that word.
    EXPECT_EQ(p.taps, 2);
    // The warning also names a card and the word pressed, but no card was played, so it must not
    // count.
    EXPECT_EQ(p.cards, 1);
    // The summary line holds two times; level_time is the one taken, not game_time=50.000.
    EXPECT_DOUBLE_EQ(p.seconds, 47.25);

    // Three ways a play is unusable: a dump that is not JSON, a result that is neither won nor
    // lost, and a summary line without level_time. Each must set problem.
    EXPECT_NE(report::ReadPlay(2, 7, "{not json", "level_time=1").problem, "");
    EXPECT_NE(report::ReadPlay(2, 7, R"({"result":"none"})", "level_time=1").problem, "");
    EXPECT_NE(report::ReadPlay(2, 7, R"({"result":"won"})", "frames=1").problem, "");
}

TEST(ReportUsageTest, BadInputExitsTwoWithAMessage) {
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "a-file";
    // A regular file where a folder is wanted: neither the file itself nor a path below it can
    // become the output folder, whatever rights the user has.
    std::ofstream(file) << "x";
    const std::string out = (scratch.path() / "out").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--plays", "0", "--out", out}, "--plays"},
        {{"--plays", "x", "--out", out}, "--plays"},
        {{"--levels", "3-1", "--out", out}, "--levels"},
        {{"--levels", "0-2", "--out", out}, "--levels"},
        {{"--levels", "1-", "--out", out}, "--levels"},
        {{"--levels", "a-b", "--out", out}, "--levels"},
        {{"--jobs", "0", "--out", out}, "--jobs"},
        {{"--bot", "lazy", "--out", out}, "--bot"},
        {{"--out"}, "--out needs a value"},
        {{"--speed", "2"}, "unknown option"},
        {{"--plays", "1", "--out", (file / "sub").string()}, "cannot write the report"},
        {{"--plays", "1", "--out", file.string()}, "cannot write the report"},
    };
    for (const Case& c : cases) {
        std::string said;
        // An output folder that cannot be written ends with the same status as a bad option, so
        // the message is what tells the cases apart.
        EXPECT_EQ(RunTool(c.args, &said), 2) << c.args[0] << " " << c.args.back();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
    EXPECT_FALSE(fs::exists(out)) << "nothing is written on bad usage";
}

TEST(ReportUsageTest, DefaultsAreTenLevelsAHundredPlaysOnEveryCore) {
    const report::ReportParse parsed = report::ParseReportArgs({}, "game");
    // The options are dereferenced below, so the test has to stop here when parsing gave none.
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->firstLevel, 1);
    EXPECT_EQ(parsed.options->lastLevel, 10);
    EXPECT_EQ(parsed.options->plays, 100);
    // The number of cores depends on the machine, so only the lower limit can be checked.
    EXPECT_GE(parsed.options->jobs, 1);
    EXPECT_FALSE(parsed.options->casual);
    // A single number sets both ends of the range.
    const report::ReportParse one = report::ParseReportArgs({"--levels", "7"}, "game");
    ASSERT_TRUE(one.options);
    EXPECT_EQ(one.options->firstLevel, 7);
    EXPECT_EQ(one.options->lastLevel, 7);
}

// Two levels, a few plays, by the real game.
TEST(ReportRunTest, TheSameSeedsGiveTheSameFiguresWithAnyNumberOfJobs) {
    ScratchFolder scratch;
    const fs::path a = scratch.path() / "a", b = scratch.path() / "b";
    // The two runs differ only in jobs and folder. With four jobs plays may finish in another
    // order, and nothing of that order may reach the CSV, which is compared byte for byte.
    ASSERT_EQ(RunTool({"--levels", "1-2", "--plays", "3", "--jobs", "4", "--out", a.string()}), 0);
    ASSERT_EQ(RunTool({"--levels", "1-2", "--plays", "3", "--jobs", "1", "--out", b.string()}), 0);
    const std::string csv = Read(a / "report.csv");
    EXPECT_EQ(csv, Read(b / "report.csv"));

    const std::vector<std::string> lines = Lines(csv);
    // The header and one row for each level. This also catches two missing reports, which would
    // both read as empty and compare equal above.
    ASSERT_EQ(lines.size(), 3u) << csv;
    EXPECT_EQ(lines[0],
              "level,plays,wins,win_rate,win_rate_low95,win_rate_high95,mean_time_s,p90_time_s,"
              "mean_lives_left,mean_taps,mean_cards_used,mean_loss_wave,problem");
    for (int level = 1; level <= 2; ++level) {
        // The header takes index 0 and the levels start at 1, so the level number is also the
        // index of its row.
        const std::vector<std::string> row = Fields(lines[level]);
        ASSERT_EQ(row.size(), 13u) << lines[level];
        EXPECT_EQ(row[0], std::to_string(level));
        EXPECT_EQ(row[1], "3");
        EXPECT_EQ(row[12], "") << "no problem";
        // std::stod throws on an empty field, so a column left blank fails the test as well.
        EXPECT_GT(std::stod(row[6]), 0) << "the plays took game time";
        EXPECT_GT(std::stod(row[9]), 0) << "the player tapped";
    }
    const std::string svg = Read(a / "report.svg");
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find("greedy player, 3 plays per level"), std::string::npos);
}

TEST(ReportRunTest, ALevelThatCannotBeLoadedIsReportedAndTheReportGoesOn) {
    ScratchFolder scratch;
    const fs::path assets = scratch.path() / "assets";
    fs::create_directories(assets / "Data" / "LevelData");
    // The folder holds nothing but this unreadable level, while levels 1 and 3 are still expected
    // to play.
    std::ofstream(assets / "Data" / "LevelData" / "Level2.json") << "{ this is not a level";
    const fs::path out = scratch.path() / "out";
    std::string said;
    // The status stays 0 although a level fails: the fault is told in the report's problem column
    // and not by the exit status.
    ASSERT_EQ(RunTool({"--levels", "1-3", "--plays", "1", "--bot", "casual", "--assets",
                       assets.string(), "--out", out.string()},
                      &said),
              0)
        << said;
    const std::vector<std::string> lines = Lines(Read(out / "report.csv"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Fields(lines[1])[1], "1") << "level 1 played";
    const std::vector<std::string> broken = Fields(lines[2]);
    EXPECT_EQ(broken[1], "0");
    // Searches the whole row, since Fields would split a message that contains commas.
    EXPECT_NE(lines[2].find("there is no level 2"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("Level2.json"), std::string::npos) << "the asset's fault named";
    EXPECT_EQ(Fields(lines[3])[1], "1") << "level 3 played after it";
    const std::string svg = Read(out / "report.svg");
    EXPECT_NE(svg.find("casual player"), std::string::npos);
    // The < begins the tag after the text, so level 2 must be the last one named: a list that went
    // on to level 3 would not match.
    EXPECT_NE(svg.find("a problem (see report.csv): level 2<"), std::string::npos);
}

}  // namespace
