#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/LevelEditorData.h"
#include "board/LevelJson.h"

// What the level editor's brush puts down: a piece, or a cell panel.
struct LevelBrush {
    bool panel = false;
    LevelEditorData::ItemPiece piece = LevelEditorData::ItemPiece::Empty;
    LevelEditorData::ItemPanel panelKind = LevelEditorData::ItemPanel::Empty;

    bool operator==(const LevelBrush&) const = default;
};

// The editing of one level layout, its waves, lives and difficulty, with undo and
// redo over the whole session. Cells are board cells (X 0..7 left to right, Y 0..7
// bottom to top); a piece is stored at the authoring position (X + 1, 0, Y + 1) the
// shipped levels use. A piece painted on a cell that holds one replaces it in the
// list (so a saved level differs from the loaded one only by the cells changed);
// a multi-cell obstacle replaces the pieces under its parts, and is refused when it
// would cross the board's edge or overlap another multi-cell obstacle.
class LevelEditModel {
public:
    // Every kind the palette offers, in palette order: cubes, special items,
    // obstacles with their layers, colour planks and balloons, random kinds, multi-cell
    // obstacles, then the panel.
    static const std::vector<LevelBrush>& PaletteKinds();
    // The brush of a level asset name ("RedCube", "RollingLog3", "Pop" or "Border" for
    // the pop panel); none for an unknown name.
    static std::optional<LevelBrush> BrushOfName(std::string_view name);
    static std::string NameOf(const LevelBrush& brush);
    static std::string KindNames();
    // The cells a multi-cell piece covers besides its anchor, as (dx, dy).
    static std::vector<std::pair<int, int>> PartOffsets(LevelEditorData::ItemPiece piece);

    // A new layout: the default level of that number with no pieces and one wave of
    // five attackers of the first kind.
    static LevelEditorData EmptyLevel(int levelNum);

    LevelEditModel(LevelEditorData data, int levelNum);

    struct Outcome {
        bool done = false;
        std::string reason;    // why it was refused, for the designer
        std::string reasonZh;  // the same in Chinese, for the editor's Chinese screen
    };
    Outcome Paint(int x, int y, const LevelBrush& brush);
    // Removes the piece at (or covering) the cell, else its panel.
    Outcome Erase(int x, int y);
    // Side-panel edits: `change` is applied as one undoable step.
    template <class F>
    void Edit(F&& change) {
        LevelEditorData next = data_;
        change(next);
        Commit(std::move(next));
    }
    bool Undo();
    bool Redo();
    std::size_t undoDepth() const { return undo_.size(); }
    std::size_t redoDepth() const { return redo_.size(); }

    // What covers a cell: the piece (anchor or part of a multi-cell piece) and panel.
    struct CellView {
        LevelEditorData::ItemPiece piece = LevelEditorData::ItemPiece::Empty;
        bool anchor = false;  // the cell is the piece's own (not a part of a bigger one)
        int anchorX = -1, anchorY = -1;
        bool panel = false;  // a pop panel under the cell
    };
    CellView At(int x, int y) const;

    // The validator's problems with the level as it would be saved.
    std::vector<LevelProblem> Validate() const;
    // The board cell a problem names (its piece or panel), if any.
    std::optional<std::pair<int, int>> CellOfProblem(const LevelProblem& problem) const;

    std::string ShippedText() const { return LevelJson::ToShippedText(data_); }
    // Writes DIR/LevelN.json atomically. A level with problems is written only when
    // `confirmed`; false with the reason on `error` otherwise or when it cannot be written.
    bool Save(const std::filesystem::path& dir, bool confirmed, std::string& error);

    const LevelEditorData& data() const { return data_; }
    int levelNum() const { return levelNum_; }
    std::string FileName() const { return "Level" + std::to_string(levelNum_) + ".json"; }
    bool dirty() const { return dirty_; }

private:
    void Commit(LevelEditorData next);
    // Index into itemPiece of the piece whose own cell is (x, y), or -1.
    int PieceAt(const LevelEditorData& d, int x, int y) const;
    // Index of the piece covering (x, y), anchored elsewhere or not, or -1.
    int PieceCovering(const LevelEditorData& d, int x, int y) const;
    int PanelAt(const LevelEditorData& d, int x, int y) const;

    LevelEditorData data_;
    int levelNum_ = 0;
    std::vector<LevelEditorData> undo_, redo_;
    bool dirty_ = false;
};
