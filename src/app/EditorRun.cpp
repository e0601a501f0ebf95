/*
 * Runs the level editor from the command line: it picks the level folder, loads a layout, opens
 * the editing session and its scene, plays script lines on it and keeps edits that were not saved.
 * The shared state is the session held by LevelEditorMap. OpenEditor sets it up, and
 * ApplyEditorAction and KeepUnsavedEdits fetch it anew on each call and cope with there being
 * none. Start-up has to be finished before the session and scene are opened.
 */
#include "EditorRun.h"
#include "HeadlessRun.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "board/EditorLevelMgr.h"
#include "board/LevelEditorMap.h"
#include "board/LevelJson.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "platform/headless/HeadlessPlatform.h"

namespace app {

namespace fs = std::filesystem;

// Decides from its arguments and the disk, without asking where the program runs. The source
// levels are chosen only when the executable lies inside the build folder and the levels folder
// still exists; otherwise it is `levels` in the data directory, which is not created here. `why`
// receives the wording for the log.
fs::path ChooseEditorLevelDir(const fs::path& executable, const fs::path& buildDir,
                              const fs::path& sourceLevels, const fs::path& dataDir,
                              std::string& why) {
    std::error_code ec;
    // Resolves links so that both paths are compared in the same form; a path that cannot be
    // resolved is used as written.
    auto real = [](const fs::path& p) {
        std::error_code e;
        const fs::path r = fs::weakly_canonical(p, e);
        return (e ? p : r).lexically_normal();
    };
    // The test compares whole path names, not characters: /src/build2/game is not inside
    // /src/build. Requiring the folder to have fewer names than the program also keeps std::equal
    // from reading past the program's path.
    bool fromTree = false;
    if (!executable.empty() && !buildDir.empty()) {
        const fs::path self = real(executable);
        fs::path build = real(buildDir);
        // "/src/build/" ends in an empty name, which would match nothing in the program's path.
        if (build.filename().empty()) build = build.parent_path();  // a trailing slash
        // The program's path starts with every name of the build folder's.
        fromTree = std::distance(build.begin(), build.end()) <
                       std::distance(self.begin(), self.end()) &&
                   std::equal(build.begin(), build.end(), self.begin());
    }
    if (fromTree && fs::is_directory(sourceLevels, ec)) {
        why = "the game's level folder";
        return sourceLevels;
    }
    why = "the data directory";
    return dataDir / "levels";
}

// An explicit --level-dir wins and is returned unchecked.
fs::path EditorLevelDir(const Options& options, std::string& why) {
    if (!options.levelDir.empty()) {
        why = "--level-dir";
        return options.levelDir;
    }
    // Run from the source tree, the editor saves straight into the game's levels.
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link is passed on as an empty path, which counts as not running from the
    // source tree.
    return ChooseEditorLevelDir(ec ? fs::path() : self, CS_BUILD_DIR,
                                fs::path(CS_ASSETS_DIR) / "Data" / "LevelData",
                                engine::Application::persistentDataPath(), why);
}

namespace {
// The layout the editor opens with, and where it came from (for the log).
// The cell a problem of the file names: the position of its piece or panel as
// written, when it lies on the board.
std::optional<std::pair<int, int>> CellInFile(const std::string& text, const LevelProblem& p) {
    // Only problems whose field starts with one of these list names and an index can be placed on
    // the board; others give no cell.
    for (const char* list : {"itemPiece", "itemPanels"}) {
        const std::string prefix = std::string(list) + "[";
        if (p.field.rfind(prefix, 0) != 0) continue;
        // strtoul stops at the closing bracket: "itemPiece[12]" gives 12.
        const std::size_t index = std::strtoul(p.field.c_str() + prefix.size(), nullptr, 10);
        // With exceptions off, broken JSON gives a discarded value that is not an object. The
        // tests that follow have to come before the lookups, since operator[] on a const object
        // requires the key to exist.
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (!doc.is_object() || !doc.contains(list) || !doc[list].is_array() ||
            index >= doc[list].size())
            return std::nullopt;
        const nlohmann::json& item = doc[list][index];
        if (!item.is_object() || !item.contains("position") || !item["position"].is_array() ||
            item["position"].size() != 3 || !item["position"][0].is_number() ||
            !item["position"][2].is_number())
            return std::nullopt;
        // A position is written as three numbers; the board cell comes from the first and third,
        // and the middle one is ignored.
        const engine::Vector2 cell = EditorLevelMgr::getStandePos(
            {item["position"][0].get<float>(), 0, item["position"][2].get<float>()});
        if (!EditorLevelMgr::IsOnBoard(cell)) return std::nullopt;
        return std::pair<int, int>{static_cast<int>(cell.x), static_cast<int>(cell.y)};
    }
    return std::nullopt;
}

// Tries the file in the level folder, then the game's own level, then an empty layout. A file that
// exists but cannot be read as a level ends the search with an error, so the editor does not open
// on some other layout under that level's number.
std::optional<LevelEditorData> LoadLayout(int level, const fs::path& dir, std::string& from,
                                          std::vector<LevelProblem>& fileProblems,
                                          std::vector<std::optional<std::pair<int, int>>>& cells,
                                          std::ostream& err) {
    const fs::path file = dir / ("Level" + std::to_string(level) + ".json");
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<LevelProblem> problems;
        // Problems can come with a usable layout as well as without one, so they are logged and
        // collected before the result is tested.
        std::optional<LevelEditorData> data =
            LevelJson::FromText(text.str(), file.filename().string(), problems);
        for (const LevelProblem& p : problems) {
            engine::Log::Warning("editor: " + p.ToString());
            // Adds an entry even when there is no cell, so that cells and problems stay matched by
            // index.
            cells.push_back(CellInFile(text.str(), p));
        }
        fileProblems = problems;
        if (!data) {
            err << "cubesiege: --editor: " << file.string()
                << " is not a level asset (see the problems above); fix it or move it away\n";
            return std::nullopt;
        }
        // The name follows the requested level, whatever the file says.
        data->name = "Level" + std::to_string(level);
        from = file.filename().string() + " in the level folder";
        return data;
    }
    if (EditorLevelMgr* levels = EditorLevelMgr::getInst()) {
        if (auto it = levels->levelDataDic.find(level); it != levels->levelDataDic.end()) {
            from = "the game's level " + std::to_string(level);
            return *it->second;
        }
    }
    from = "a new empty layout";
    return LevelEditModel::EmptyLevel(level);
}
}  // namespace

// Returns false when start-up, the layout or the scene fails.
bool OpenEditor(const Options& options, std::ostream& err) {
    // The start-up flow would load the start scene over the editor: let it finish.
    GameMgr* mgr = FinishStartUp(err);
    if (!mgr) return false;
    std::string why;
    const fs::path dir = EditorLevelDir(options, why);
    std::string from;
    std::vector<LevelProblem> fileProblems;
    std::vector<std::optional<std::pair<int, int>>> cells;
    std::optional<LevelEditorData> data =
        LoadLayout(options.editorLevel, dir, from, fileProblems, cells, err);
    if (!data) return false;
    engine::Log::Info("editor: level " + std::to_string(options.editorLevel) + " from " + from +
                      "; saves go to " + dir.string() + " (" + why + ")");
    // The session takes over the model, and `data` is spent after this.
    LevelEditorMap::OpenSession(
        std::make_unique<LevelEditModel>(std::move(*data), options.editorLevel), dir, why);
    if (LevelEditorMap::Session* s = LevelEditorMap::session()) {
        s->problems = std::move(fileProblems);
        s->problemCells = std::move(cells);
        // Has to read the session's list: fileProblems was moved from just above.
        s->problemsOfFile = !s->problems.empty();
    }
    // The start-up left the start screen open; the editor is a screen of its own.
    GameScreens::Get().CloseStartPanel();
    if (!engine::SceneManager::LoadSceneNow("LevelEditor")) {
        err << "cubesiege: the scene LevelEditor did not load\n";
        return false;
    }
    return true;
}

// Does nothing without a session, a model or unsaved changes. The copy goes to a folder of its
// own, apart from the level folder.
void KeepUnsavedEdits(std::ostream& out) {
    LevelEditorMap::Session* s = LevelEditorMap::session();
    if (!s || !s->model || !s->model->dirty()) return;
    const fs::path dir = engine::Application::persistentDataPath() / "editor-unsaved";
    std::error_code ec;
    // The error is not looked at here, because a folder that could not be made shows up as a
    // failed write below.
    fs::create_directories(dir, ec);
    const fs::path file = dir / s->model->FileName();
    if (engine::WriteFileAtomically(file, s->model->ShippedText())) {
        out << "cubesiege: the editor's unsaved edits are kept in " << file.string() << "\n";
        engine::Log::Warning("editor: unsaved edits kept in " + file.string());
    } else {
        engine::Log::Error("editor: cannot keep the unsaved edits in " + file.string());
    }
}

// Runs one script line on the open session. A refusal is logged with its line number and shown in
// the session's message; it does not stop the script.
void ApplyEditorAction(const ScriptAction& a) {
    LevelEditorMap::Session* s = LevelEditorMap::session();
    const std::string who = "editor: script line " + std::to_string(a.line);
    if (!s || !s->model) {
        engine::Log::Warning(who + ": no editor is open");
        return;
    }
    LevelEditModel& model = *s->model;
    // Starts as done; Undo, Redo and Save replace it only when they fail.
    LevelEditModel::Outcome outcome{true, {}, {}};
    std::string what;
    switch (a.kind) {
        case ScriptAction::Kind::Paint: {
            what = "paint " + std::to_string(a.x) + " " + std::to_string(a.y) + " " + a.path;
            if (auto brush = LevelEditModel::BrushOfName(a.path)) {
                // The session's brush changes too, and stays chosen even if the model refuses the
                // paint.
                s->brush = *brush;
                outcome = model.Paint(a.x, a.y, *brush);
            }
            break;
        }
        case ScriptAction::Kind::Erase:
            what = "erase " + std::to_string(a.x) + " " + std::to_string(a.y);
            outcome = model.Erase(a.x, a.y);
            break;
        case ScriptAction::Kind::Undo:
            what = "undo";
            if (!model.Undo()) outcome = {false, "nothing to undo", {}};
            break;
        case ScriptAction::Kind::Redo:
            what = "redo";
            if (!model.Redo()) outcome = {false, "nothing to redo", {}};
            break;
        case ScriptAction::Kind::Save: {
            what = a.confirm ? "save confirm" : "save";
            // Save reports only yes or no, so the reason is taken from the session's message.
            if (!LevelEditorMap::Save(a.confirm)) outcome = {false, s->message, {}};
            break;
        }
        default:
            // Kinds that are not editor actions leave before anything is logged.
            return;
    }
    if (outcome.done) {
        engine::Log::Info(who + ": " + what);
        // Other successful actions clear the message of an earlier refusal; after a save the
        // message is left as it stands.
        if (a.kind != ScriptAction::Kind::Save) {
            s->message.clear();
            s->messageIsProblem = false;
        }
    } else {
        engine::Log::Warning(who + ": " + what + " refused: " + outcome.reason);
        s->message = outcome.reason;
        s->messageIsProblem = true;
    }
}

}  // namespace app
