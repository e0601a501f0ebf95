// cubesiege-import: the designers' workbooks to the configuration asset, and back.
//
//   cubesiege-import [WORKBOOK_DIR] OUT.json               import; exit 1 on a bad workbook
//   cubesiege-import --write-workbooks [ASSET.json] WORKBOOK_DIR
//   cubesiege-import --help

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ExcelSheets.h"
#include "config/ExcelTool.h"
#include "config/GameExcelCfgJson.h"

#ifndef CS_ASSETS_DIR
// Used when the build passes no path; it is relative to the directory the program is started in.
#define CS_ASSETS_DIR "assets"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const fs::path kGameSheets = fs::path(CS_ASSETS_DIR) / "sheets";
const fs::path kGameAsset = fs::path(CS_ASSETS_DIR) / "Data" / "ExcelData" / "GameExcelInfo.json";

// Prints the default paths as built in, so the help shows where this program really looks.
void PrintUsage(std::ostream& out) {
    out << "Usage: cubesiege-import [WORKBOOK_DIR] OUT.json\n"
           "       cubesiege-import --write-workbooks [ASSET.json] WORKBOOK_DIR\n"
           "       cubesiege-import --help\n"
           "\n"
           "Reads the table workbooks (one .xlsx per table) in WORKBOOK_DIR and writes the\n"
           "configuration asset OUT.json. A missing workbook or sheet, an unreadable\n"
           "workbook or a value that stops the import is reported with the file and the\n"
           "sheet, and nothing is written.\n"
           "WORKBOOK_DIR defaults to the game's workbooks: "
        << kGameSheets.string()
        << "\n"
           "\n"
           "--write-workbooks writes the workbooks of the asset ASSET.json into\n"
           "WORKBOOK_DIR (the same asset gives the same bytes). ASSET.json defaults to the\n"
           "game's asset: "
        << kGameAsset.string()
        << "\n"
           "\n"
           "Exit status: 0 done, 1 failed, 2 bad usage.\n";
}

// Returns the exit status, so a caller can report and leave in one statement. Unlike Failed, it
// points to the help, because the command line itself was wrong.
int UsageError(const std::string& message) {
    std::cerr << "cubesiege-import: " << message << "\n"
              << "Try 'cubesiege-import --help'.\n";
    return kUsage;
}

int Failed(const std::string& message) {
    std::cerr << "cubesiege-import: " << message << "\n";
    return kFailed;
}

// Written beside the target first, so a failed write leaves the old file whole.
bool WriteFile(const fs::path& path, const std::string& text, std::string& error) {
    fs::path temp = path;
    // Appended to the whole name: OUT.json becomes OUT.json.tmp in the same directory. That keeps
    // both names on one file system, which a rename needs.
    temp += ".tmp";
    {
        // Binary keeps the text byte for byte, with no change of line ends.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Output is buffered, so a full disk may only show up here. Flushing before the test makes
        // the stream report it; the block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            error = path.string() + ": cannot write";
            return false;
        }
    }
    std::error_code ec;
    // Replaces an existing target, so a reader finds either the old file or the complete new one.
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        error = path.string() + ": cannot write (" + ec.message() + ")";
        return false;
    }
    return true;
}

// Counts through the JSON form, so it needs no knowledge of the single tables. Each top-level
// entry adds the size of its first member: entries with 3 and 5 records give 8.
std::size_t RecordCount(const GameExcelCfg& cfg) {
    std::size_t n = 0;
    nlohmann::ordered_json doc = GameExcelCfgJson::ToJson(cfg);
    for (const auto& container : doc)
        n += container.front().size();
    return n;
}

int Import(const fs::path& dir, const fs::path& out) {
    std::error_code ec;
    // With an error code the test does not throw, so a path that cannot be looked at is reported
    // like a missing one.
    if (!fs::is_directory(dir, ec)) return Failed(dir.string() + ": no such directory");
    std::string error;
    std::unique_ptr<GameExcelCfg> cfg = ExcelTool::CreateGameExcelCfg(dir, &error);
    // A null result means the import stopped, and `error` holds the reason. OUT.json has not been
    // touched at this point.
    if (!cfg) return Failed(error);
    if (!WriteFile(out, GameExcelCfgJson::ToText(*cfg), error)) return Failed(error);
    // Printed only after the file is in place, so a line on stdout means success.
    std::cout << out.string() << ": " << kExcelTables.size() << " tables, " << RecordCount(*cfg)
              << " records from " << dir.string() << "\n";
    return kDone;
}

int WriteWorkbooks(const fs::path& asset, const fs::path& dir) {
    std::ifstream in(asset, std::ios::binary);
    if (!in) return Failed(asset.string() + ": cannot read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last argument turns exceptions off: text that is not JSON comes back as a discarded
    // value, which the next line tests.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Failed(asset.string() + ": not JSON");
    std::vector<std::string> problems;
    std::unique_ptr<GameExcelCfg> cfg =
        GameExcelCfgJson::FromJson(doc, problems, asset.filename().string());
    if (!cfg) {
        // All problems are listed, not just the first, so an asset can be corrected in one go. The
        // closing line gives their number.
        for (const std::string& p : problems)
            std::cerr << p << "\n";
        return Failed(asset.string() + ": " + std::to_string(problems.size()) + " problem(s)");
    }
    std::string error;
    if (!ExcelSheets::WriteWorkbooks(*cfg, dir, error)) return Failed(error);
    std::cout << dir.string() << ": " << kExcelTables.size() << " workbooks, " << RecordCount(*cfg)
              << " records from " << asset.string() << "\n";
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    // The views point into argv, which lasts as long as main does.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    bool write = false;
    std::vector<fs::path> paths;
    // Options may stand anywhere among the paths. They are handled from left to right, so --help
    // works only if no unknown option comes before it.
    for (std::string_view a : args) {
        if (a == "--help" || a == "-h") {
            PrintUsage(std::cout);
            return kDone;
        }
        if (a == "--write-workbooks") {
            write = true;
        } else if (a.starts_with("-") && a != "-") {
            return UsageError("unknown option '" + std::string(a) + "'");
        } else {
            // A single "-" also lands here and is taken as an ordinary path.
            paths.emplace_back(std::string(a));
        }
    }
    if (paths.empty() || paths.size() > 2) {
        return UsageError(paths.empty() ? "missing arguments" : "too many arguments");
    }
    // With one path it is always the input that falls back to the game's own, and the path given
    // is where the output goes. No default is ever written to.
    if (write) {
        return paths.size() == 2 ? WriteWorkbooks(paths[0], paths[1])
                                 : WriteWorkbooks(kGameAsset, paths[0]);
    }
    return paths.size() == 2 ? Import(paths[0], paths[1]) : Import(kGameSheets, paths[0]);
}
