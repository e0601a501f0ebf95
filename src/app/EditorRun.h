#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "CommandLine.h"
#include "InputScript.h"

namespace app {

// Where the editor reads and saves LevelN.json: --level-dir, else the game's own
// level folder when the game runs from its source tree, else "levels" in the data
// directory. `why` says which, for the editor's panel and the log.
std::filesystem::path EditorLevelDir(const Options& options, std::string& why);

// The default of EditorLevelDir: `sourceLevels` when the running program
// (`executable`) lies under the build folder of that source tree (`buildDir`) and
// the folder is there, else `dataDir`/levels. An installed or copied program
// never writes into a source tree.
std::filesystem::path ChooseEditorLevelDir(const std::filesystem::path& executable,
                                           const std::filesystem::path& buildDir,
                                           const std::filesystem::path& sourceLevels,
                                           const std::filesystem::path& dataDir,
                                           std::string& why);

// Opens the level editor once the game has started up: level N's layout from the
// level folder, else the game's own level N, else a new empty layout; then the scene
// "LevelEditor". False, with the reason on `err`, when it cannot.
bool OpenEditor(const Options& options, std::ostream& err);

// Carries out one of the editor's script lines on the open editor; refusals are
// logged as warnings naming the line.
void ApplyEditorAction(const ScriptAction& action);

// When the window closes on edits that were not saved, keeps them as
// DATA_DIR/editor-unsaved/LevelN.json (and says so), so closing the window never
// loses a designer's work. Nothing happens without an editor or unsaved edits.
void KeepUnsavedEdits(std::ostream& out);

}  // namespace app
