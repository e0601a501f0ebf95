/*
 * Writes play to a file in the text form that ParseInputScript reads back. Open creates the file
 * and puts the header in; after that Tap, Card and Click each fill a ScriptAction, Line turns it
 * into text, and Write appends and flushes it. Point sits in front of them and works out from a
 * screen position which of the three a press was. The shared state is the file handle: while it is
 * null, before Open or after Close, writing does nothing.
 */
#include "PlayRecorder.h"

#include <charconv>

#include "EditorRun.h"
#include "board/Cell.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/PointerEventData.h"
#include "engine/Transform.h"
#include "scenes/LevelEditorView.h"
#include "ui/SkillCardItem.h"

namespace app {

namespace {
// to_chars without a precision gives the shortest text that reads back to the same double, such as
// "1.25", and it fits easily in the buffer. It may use an exponent for tiny values, which the
// script parser accepts.
std::string Seconds(double at) {
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, at);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(at);
}

// Comma-separated without spaces, so the list stays one command-line argument: {6, 9} gives "6,9".
std::string PropsText(const std::vector<int>& props) {
    std::string out;
    for (int id : props)
        out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}
}  // namespace

// Covers a run that ends without Close: the file then lacks its closing line, but the presses are
// already flushed.
PlayRecorder::~PlayRecorder() {
    if (file_) std::fclose(file_);
}

// Each line starts with '#', so the parser skips the whole header, including the replay command,
// and the file can be passed to --script unchanged.
std::string PlayRecorder::Header(const Options& o, const std::string& path) {
    std::string h = "# Cube Siege play recorded with --record\n";
    std::string why;
    // Worked out before any text is added because the folder goes into both the comment and the
    // replay command, and `why` is printed beside it.
    const std::string levelDir =
        o.editorLevel > 0 ? EditorLevelDir(o, why).string() : std::string();
    if (o.editorLevel > 0) {
        h += "# level " + std::to_string(o.editorLevel) +
             " in the level editor (--editor; times are real seconds since the start)\n";
        h += "# level folder " + levelDir + " (" + why +
             "): replay it with the folder as the run started with it\n";
    } else {
        h += o.level > 0 ? "# level " + std::to_string(o.level) + "\n"
                         : std::string(
                               "# level none (played from the start screen; times are real "
                               "seconds since the start)\n");
    }
    h += "# seed " + std::to_string(o.seed) + "\n";
    h += "# props " + (o.props.empty() ? std::string("none") : PropsText(o.props)) + "\n";
    if (!o.guide) h += "# guide off (--no-guide)\n";
    if (o.autoplay)
        h += std::string("# played by the built-in player (") +
             (o.casualBot ? "casual: its reaction draws are part of the play, so the replay "
                            "differs from here on"
                          : "greedy") +
             ")\n";
    if (!o.headless)
        h += "# played in the window: its frame times vary, so a headless replay presses on the "
             "nearest 1/60 s frame\n";
    h += "# replay it from the save the run started with (a fresh --data-dir when it started "
         "fresh):\n";
    // Options are added only where the run used them, while the seed is always written. Level 5,
    // seed 7 and props 6 and 9 give "--headless --level 5 --seed 7 --props 6,9 --script" and the
    // path; a run from the start screen has no --level.
    std::string command = "#   cubesiege --headless";
    if (o.level > 0) command += " --level " + std::to_string(o.level);
    if (o.editorLevel > 0)
        command += " --editor " + std::to_string(o.editorLevel) + " --level-dir " + levelDir;
    command += " --seed " + std::to_string(o.seed);
    if (!o.props.empty()) command += " --props " + PropsText(o.props);
    if (!o.guide) command += " --no-guide";
    command += " --script " + path + " (and the stop given on the last line)\n";
    h += command;
    return h;
}

bool PlayRecorder::Open(const std::string& path, const Options& options, std::string& error) {
    // Replaces an existing file of that name. Binary mode keeps line ends as a bare '\n' on each
    // platform.
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cubesiege: --record: cannot write '" + path + "'";
        return false;
    }
    path_ = path;
    // Kept because Close is not given the options and needs both to choose its closing line.
    untilEnd_ = options.untilEnd;
    editor_ = options.editorLevel > 0;
    const std::string header = Header(options, path);
    std::fputs(header.c_str(), file_);
    std::fflush(file_);
    return true;
}

// The parser reads words by position, so the order here must match its branches: a tap at 1.25 on
// cell 3, 4 becomes "at 1.25 tap 3 4". A new kind needs a case here as well as a branch there,
// otherwise only the time is written.
std::string PlayRecorder::Line(const ScriptAction& a) {
    std::string line = "at " + Seconds(a.at) + " ";
    switch (a.kind) {
        case ScriptAction::Kind::Tap:
            line += "tap " + std::to_string(a.x) + " " + std::to_string(a.y);
            break;
        case ScriptAction::Kind::Card:
            line += std::string("card ") + ToString(a.card);
            break;
        case ScriptAction::Kind::Click:
            line += "click " + a.path;
            break;
        case ScriptAction::Kind::Dump:
            line += "dump " + a.path;
            break;
        case ScriptAction::Kind::Type:
            line += "type " + a.path + " " + a.text;
            break;
        case ScriptAction::Kind::Paint:
            line += "paint " + std::to_string(a.x) + " " + std::to_string(a.y) + " " + a.path;
            break;
        case ScriptAction::Kind::Erase:
            line += "erase " + std::to_string(a.x) + " " + std::to_string(a.y);
            break;
        case ScriptAction::Kind::Undo:
            line += "undo";
            break;
        case ScriptAction::Kind::Redo:
            line += "redo";
            break;
        case ScriptAction::Kind::Save:
            line += a.confirm ? "save confirm" : "save";
            break;
    }
    return line;
}

void PlayRecorder::Write(const std::string& line) {
    // Lets callers record a press without first asking whether a recording is open.
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

// Goes through a ScriptAction, as Card and Click do, so that Line stays the one place that knows
// the text form.
void PlayRecorder::Tap(double at, int x, int y) {
    ScriptAction a;
    a.at = at;
    a.kind = ScriptAction::Kind::Tap;
    a.x = x;
    a.y = y;
    Write(Line(a));
}

void PlayRecorder::Card(double at, SkillCardType kind) {
    ScriptAction a;
    a.at = at;
    a.kind = ScriptAction::Kind::Card;
    a.card = kind;
    Write(Line(a));
}

void PlayRecorder::Click(double at, const std::string& path) {
    ScriptAction a;
    a.at = at;
    a.kind = ScriptAction::Kind::Click;
    a.path = path;
    Write(Line(a));
}

// Climbs from the object to the root and puts each name in front: "nextButton", then
// "bg/nextButton", then "winPopups/bg/nextButton". Null gives an empty path.
std::string PlayRecorder::PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/") + path;
    return path;
}

bool PlayRecorder::IsEditorCell(const engine::GameObject* object) {
    return object && object->GetComponent<EditorCell>();
}

// The UI is tried before the board, and the first match decides, so one press gives at most one
// line.
void PlayRecorder::Point(double at, engine::Vector2 screen) {
    if (!file_) return;
    if (engine::GameObject* hit = engine::EventSystem::Raycast(screen)) {
        // The editor writes down the step the press takes on its board.
        if (IsEditorCell(hit)) return;
        // The ray may hit a picture inside the stack, so the stack is looked for among the
        // parents. It is written by its kind, since a script names a card and not a place on the
        // screen.
        if (const SkillCardItem* stack = hit->GetComponentInParent<SkillCardItem>()) {
            Card(at, stack->skillCardType);
            return;
        }
        // The control that takes the press; a picture that only blocks the pointer is
        // pressed as itself, so the replay is blocked the same way.
        engine::GameObject* control = hit;
        // Climbs to the nearest object that handles a click or a press: hitting a label inside a
        // button records the button. If no parent handles it, `control` stays the object that was
        // hit.
        for (engine::Transform* t = hit->transform(); t; t = t->parent()) {
            engine::GameObject* g = t->gameObject();
            if (g->GetComponent<engine::IPointerClickHandler>() ||
                g->GetComponent<engine::IPointerDownHandler>()) {
                control = g;
                break;
            }
        }
        // A name with a space cannot stand in a script line.
        const std::string path = PathOf(control);
        if (path.find_first_of(" \t#") == std::string::npos) Click(at, path);
        // A hit on the UI ends here even when no line was written; otherwise the press would also
        // be recorded as a tap on the cell behind it.
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    engine::Collider2D* collider = engine::Physics2D::OverlapPoint({world.x, world.y});
    // Colliders without this tag are not board cells and leave no line.
    if (!collider || !collider->gameObject()->CompareTag("CellCollider")) return;
    if (const Cell* cell = collider->gameObject()->GetComponent<Cell>()) Tap(at, cell->X, cell->Y);
}

void PlayRecorder::Close(double levelSeconds, int levelFrames) {
    if (!file_) return;
    // Editor runs get no stop option, so this branch comes before the choice between --until-end
    // and a count.
    if (editor_) {
        Write("# stopped after " + Seconds(levelSeconds) + " seconds, " +
              std::to_string(levelFrames) +
              " frames: replay with no stop (an editor run ends after its last line)");
        std::fclose(file_);
        file_ = nullptr;
        return;
    }
    // Without --until-end both measures are given: 600 frames and 10 seconds become "--frames 600
    // (headless) or --seconds 10".
    std::string stop = untilEnd_ ? "--until-end"
                                 : "--frames " + std::to_string(levelFrames) +
                                       " (headless) or --seconds " + Seconds(levelSeconds);
    Write("# stopped at level time " + Seconds(levelSeconds) + " after " +
          std::to_string(levelFrames) + " frames: replay with " + stop);
    std::fclose(file_);
    // Cleared so that the destructor does not close the file twice and a second Close returns at
    // once.
    file_ = nullptr;
}

}  // namespace app
