#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/LevelEditModel.h"
#include "engine/Component.h"

// The level-editor map on the "LevelEditor" scene's object "[EDITOR]": the number of
// the level being edited (read by the game manager when a try starts) and the
// editing session. The session outlives the scene, so a try that reloads the scene
// comes back to the editor as it was left.
class LevelEditorMap : public engine::Component {
public:
    static constexpr const char* kObjectName = "[EDITOR]";

    // A step the designer took on the board (a paint or an erase, each cell of a drag
    // once) or with the keys (undo, redo), named as the editor's script lines name
    // it. The buttons are not steps: they are pressed as controls.
    struct Step {
        enum class Kind { Paint, Erase, Undo, Redo };
        Kind kind = Kind::Paint;
        int x = 0, y = 0;
        std::string piece;  // a paint's kind, by the level asset's name
    };

    struct Session {
        std::unique_ptr<LevelEditModel> model;
        std::filesystem::path levelDir;
        std::string levelDirWhy;  // "the game's level folder" or "the data directory"
        LevelBrush brush{false, LevelEditorData::ItemPiece::RedCube,
                         LevelEditorData::ItemPanel::Empty};
        // What the designer was last told: a refusal, a save, the problems of a save.
        std::string message;
        bool messageIsProblem = false;
        // Problems of the last save attempt (a second Save confirms them), or of the
        // file as it was read, with the cell each names when it names one.
        std::vector<LevelProblem> problems;
        std::vector<std::optional<std::pair<int, int>>> problemCells;
        bool problemsOfFile = false;
        // The designer put the list away; a save that lists problems shows it again.
        bool problemsHidden = false;
        bool awaitingConfirm = false;
        int saves = 0;
        // True while the level is being tried: the scene builds the fight, not the editor.
        bool trying = false;
        // The registry's own entries while the edited level stands in for them.
        std::map<int, std::shared_ptr<const LevelEditorData>> stashed;
        // Told of every step taken in the window (a recording writes them down).
        std::function<void(const Step&)> onStep;
    };
    // The session of this run, none before the editor opens.
    static Session* session();
    static void OpenSession(std::unique_ptr<LevelEditModel> model, std::filesystem::path dir,
                            std::string why);
    static void CloseSession();
    // Tells the session's onStep, when there is one.
    static void Took(const Step& step);

    // The map of the active scene, none outside the editor.
    static LevelEditorMap* Find();

    int leveNum = 0;

    // Saving as the editor's Save button does: problems are listed and the level is
    // written only when the same problems are saved again (the confirmation).
    static bool Save(bool confirmed = false);

    // A try: the edited level stands in for level leveNum in the registry (and for
    // the level its layout is read from, when a guide record names another), the game
    // manager is pointed at it without its tutorial, and the scene is to be reloaded
    // as the fight. EndTry puts the registry back; the editor comes back unchanged.
    static void BeginTry();
    static void EndTry();
};
