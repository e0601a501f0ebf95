#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace report {

// What `cubesiege-levels report` was asked for.
struct ReportOptions {
    int firstLevel = 1;
    int lastLevel = 10;
    int plays = 100;
    int jobs = 1;  // set to the number of cores by ParseReportArgs when not given
    bool casual = false;
    std::filesystem::path out = "report";
    std::string game;    // the game binary that plays
    std::string assets;  // a resource folder passed to the game with --assets
};

struct ReportParse {
    std::optional<ReportOptions> options;
    std::string error;  // set when options is empty
};

// Parses the arguments after "report". `game` is the default game binary.
ReportParse ParseReportArgs(const std::vector<std::string>& args, const std::string& game);

// The seed of one play: the plays of every level use seeds 1..N.
std::uint64_t PlaySeed(int play);

// One play of one level as the game's dump and summary line tell it.
struct PlayResult {
    int level = 0;
    std::uint64_t seed = 0;
    std::string problem;  // set when the play could not run; the figures below are void
    bool won = false;
    double seconds = 0;  // game seconds in the level until it ended
    int livesLeft = 0;
    int wave = 0;
    int taps = 0;
    int cards = 0;
};

// Reads a finished play from its dump (JSON) and the summary line on its stdout;
// sets `problem` when either cannot be read.
PlayResult ReadPlay(int level, std::uint64_t seed, const std::string& dumpText,
                    const std::string& summaryText);

// The figures of one level's plays.
struct LevelFigures {
    int level = 0;
    int plays = 0;
    int wins = 0;
    double winRate = 0, low = 0, high = 0;  // Wilson score interval, 95 %
    double meanSeconds = 0, p90Seconds = 0;
    double meanLives = 0, meanTaps = 0, meanCards = 0;
    int losses = 0;
    double meanLossWave = 0;  // only meaningful with losses
    std::string problem;      // the level could not be played
};

// Wilson score interval of `wins` out of `n` at 95 %: {low, high}; {0, 1} for n = 0.
std::pair<double, double> WilsonInterval(int wins, int n);

LevelFigures Summarise(int level, const std::vector<PlayResult>& plays);

// The CSV: a header line, then one line per level.
std::string ReportCsv(const std::vector<LevelFigures>& levels);

// The win rate a level is steered towards (the shaded band of the plot), for the
// greedy player: 95-100 % on the tutorial levels 1-6, then a band falling in a
// straight line to 30-50 % at level 30 (and staying there after it).
struct TargetBand {
    double low = 0, high = 0;
};
constexpr int kTutorialLevels = 6;
constexpr int kCampaignLevels = 30;
constexpr TargetBand kTutorialTarget{0.95, 1.0};
constexpr TargetBand kLastLevelTarget{0.30, 0.50};
TargetBand TargetFor(int level);

// The plot of the win rate by level with its intervals and the target band.
std::string ReportSvg(const std::vector<LevelFigures>& levels, const ReportOptions& options);

// Runs the whole report: plays, then writes OUT/report.csv and OUT/report.svg.
// Returns the exit status: 0 written, 1 the report could not be written, 2 bad usage.
// `progress` gets the progress line (rewritten in place when `terminal`).
int RunReport(const std::vector<std::string>& args, const std::string& game, std::ostream& progress,
              bool terminal);

}  // namespace report
