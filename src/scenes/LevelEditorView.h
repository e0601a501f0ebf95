#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/LevelEditModel.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A board cell of the editor: a raycast target that knows its cell.
class EditorCell : public engine::Component {
public:
    int x = 0, y = 0;
};

// The level editor on screen: the board at the size and place it has in the game,
// the palette of every kind a level can hold, the brush's name, the side panel with
// the waves, lives and difficulty, the buttons (Undo, Redo, Save, Try) and the line
// that tells the designer what was refused or what is wrong with the level. Left
// button or drag paints, right button erases; Ctrl+Z undoes, Ctrl+Y (or
// Ctrl+Shift+Z) redoes.
class LevelEditorView : public engine::Component {
public:
    // Design pixels of the 1080x1920 canvas, from its centre.
    static constexpr float kCell = 120;
    static constexpr float kBoardCentreY = -300;

    engine::Vector3 boardOrigin;

    void Start() override;
    void Update() override;

    // What a kind looks like: its sprite, and a badge ("2", "?") told apart by.
    static const char* SpriteOf(LevelEditorData::ItemPiece piece);
    static const char* BadgeOf(LevelEditorData::ItemPiece piece);
    // Texts of the editor in the current language (Chinese or English).
    static std::string Tr(const char* english);

private:
    struct CellParts {
        engine::Image* piece = nullptr;
        engine::Text* badge = nullptr;
        engine::Image* panel = nullptr;
        engine::Image* problem = nullptr;
        engine::Image* anchor = nullptr;
    };
    struct Stepper {
        engine::Text* value = nullptr;
        std::function<std::string()> show;
    };

    void BuildBoard(engine::GameObject& canvas);
    void BuildPalette(engine::GameObject& canvas);
    void BuildSidePanel(engine::GameObject& canvas);
    void BuildButtons(engine::GameObject& canvas);
    // A "- value +" control; `step` gets -1 or +1.
    void AddStepper(engine::GameObject& parent, const std::string& name, const std::string& label,
                    engine::Vector2 pos, float width, std::function<void(int)> step,
                    std::function<std::string()> show, float valueWidth = 90,
                    float buttonSize = 52);
    engine::GameObject* SmallButton(engine::GameObject& parent, const std::string& name,
                                    const std::string& label, engine::Vector2 pos,
                                    engine::Vector2 size, std::function<void()> onClick);
    void Refresh();
    void PaintAt(int x, int y);
    void EraseAt(int x, int y);
    void Tell(const LevelEditModel::Outcome& outcome);
    void Try();
    WaveInfo* CurrentWave(LevelEditorData& data);

    engine::GameObject* canvas_ = nullptr;
    std::array<CellParts, 64> cells_{};
    engine::Image* cursor_ = nullptr;
    std::vector<engine::Image*> paletteFrames_;
    engine::Text* brushLabel_ = nullptr;
    engine::Text* messageLabel_ = nullptr;
    engine::Text* titleLabel_ = nullptr;
    engine::GameObject* problemBox_ = nullptr;
    engine::Text* problemText_ = nullptr;
    std::vector<Stepper> steppers_;
    int wave_ = 0;
    // What the view last showed, to redraw only after a change.
    std::size_t shownUndo_ = static_cast<std::size_t>(-1), shownRedo_ = 0;
    std::string shownMessage_;
    int shownWave_ = -1;
    int strokeX_ = -1, strokeY_ = -1;
};

// While the level is tried: brings the editor back, unchanged, a moment after the
// level is won or lost, or at once when the designer leaves (the button or Esc).
class LevelEditorTry : public engine::Component {
public:
    static constexpr float kBackAfterSeconds = 2.5f;

    void Start() override;
    void Update() override;
    void Back();

private:
    float endedAt_ = -1;
    bool leaving_ = false;
};
