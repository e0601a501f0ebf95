#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "InputScript.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

// Writes what the player does as an input script (--record FILE): the taps, card
// presses and clicks with the game times at which they went down, after a header of
// comment lines naming the level, the seed and the props. Each line is written (and
// flushed) as it happens, so a run that crashes still leaves its play behind.
// Times are written in the shortest form that reads back to the same number, so
// a headless replay puts every press on the frame it was recorded in.
class PlayRecorder {
public:
    PlayRecorder() = default;
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;
    ~PlayRecorder();

    // False (and the reason on `error`) when the file cannot be written.
    bool Open(const std::string& path, const Options& options, std::string& error);
    bool open() const { return file_ != nullptr; }

    void Write(const ScriptAction& action) { Write(Line(action)); }
    void Tap(double at, int x, int y);
    void Card(double at, SkillCardType kind);
    void Click(double at, const std::string& path);
    // A press on a point of the screen: a card stack of the hand, a UI control or a
    // board cell, whichever the point is on (UI in front of the board); nothing is
    // written for a point on none of them.
    void Point(double at, engine::Vector2 screen);
    // The closing comment line: where the run stopped, for the replay's stop option.
    void Close(double levelSeconds, int levelFrames);

    // One script line for an action ("at 1.25 tap 3 4").
    static std::string Line(const ScriptAction& action);
    // The header's comment lines, ending with the command that replays the file.
    static std::string Header(const Options& options, const std::string& path);
    // True for a cell of the editor's board: a press there is written as the step it
    // takes (paint), not as a click.
    static bool IsEditorCell(const engine::GameObject* object);
    // The UI path FindControl reads back to this object: from the scene's root.
    static std::string PathOf(const engine::GameObject* object);

private:
    void Write(const std::string& line);

    std::FILE* file_ = nullptr;
    std::string path_;
    bool untilEnd_ = false;
    bool editor_ = false;
};

}  // namespace app
