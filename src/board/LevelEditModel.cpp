/*
 * Edits a level layout held by value, keeping whole-layout snapshots for undo and redo. An edit
 * works on a copy of the current data and reaches the model through Commit, so a refused edit
 * leaves both the layout and the history as they were. Pieces and panels are stored as flat lists
 * with authoring positions, and the cell lookups scan those lists, converting each position back
 * to a board cell. Validation and saving both go through the shipped text, so what is checked is
 * what gets written.
 */
#include "board/LevelEditModel.h"

#include <charconv>
#include <cmath>
#include <tuple>

#include "board/EditorLevelMgr.h"
#include "engine/AtomicFile.h"

namespace {

using Piece = LevelEditorData::ItemPiece;
using Panel = LevelEditorData::ItemPanel;

// One table serves both directions, name to piece and piece to name. Both searches are linear and
// take the first match, so a name or piece value entered twice would hide its later entry.
struct NamedPiece {
    const char* name;
    Piece piece;
};

// Palette order; the names are the level asset's own.
constexpr NamedPiece kPieces[] = {
    {"RedCube", Piece::RedCube},
    {"GreenCube", Piece::GreenCube},
    {"BlueCube", Piece::BlueCube},
    {"YellowCube", Piece::YellowCube},
    {"Bomb", Piece::Bomb},
    {"RocketColum", Piece::RocketColum},
    {"RocketRow", Piece::RocketRow},
    {"BallCube", Piece::BallCube},
    {"Plank", Piece::Plank},
    {"Plank1", Piece::Plank1},
    {"Plank2", Piece::Plank2},
    {"Balloon", Piece::Balloon},
    {"SteelBlock", Piece::SteelBlock},
    {"Blank", Piece::Blank},
    {"Shoes", Piece::Shoes},
    {"Basket", Piece::Basket},
    {"MilkCarton", Piece::MilkCarton},
    {"Dandelion", Piece::Dandelion},
    {"RollingLog", Piece::RollingLog},
    {"redPlank", Piece::redPlank},
    {"greenPlank", Piece::greenPlank},
    {"bluePlank", Piece::bluePlank},
    {"yellowPlank", Piece::yellowPlank},
    {"redBalloon", Piece::redBalloon},
    {"greenBalloon", Piece::greenBalloon},
    {"blueBalloon", Piece::blueBalloon},
    {"yellowBalloon", Piece::yellowBalloon},
    {"RamdonCube", Piece::RamdonCube},
    {"RamdonColorPlank", Piece::RamdonColorPlank},
    {"RamdonColorBalloon", Piece::RamdonColorBalloon},
    {"RollingLog2", Piece::RollingLog2},
    {"RollingLog3", Piece::RollingLog3},
    {"Cockhorse", Piece::Cockhorse},
};

// The pop panel: the game builds it from the panel list ("Border"); the piece value
// "Pop" builds nothing, so painting Pop puts down the panel.
constexpr const char* kPanelName = "Pop";

// Board cells count from 0 and authoring positions from 1: cell (0, 0) is stored as (1, 0, 1) and
// cell (7, 2) as (8, 0, 3). The row goes into z, not y.
engine::Vector3 PositionOf(int x, int y) {
    return {static_cast<float>(x + 1), 0.0f, static_cast<float>(y + 1)};
}

// The reverse of PositionOf, by way of the level editor's own conversion. The casts drop any
// fraction, so lookups compare whole cells and not float positions.
std::pair<int, int> CellOf(engine::Vector3 position) {
    engine::Vector2 c = EditorLevelMgr::getStandePos(position);
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

bool OnBoard(int x, int y) {
    return x >= 0 && y >= 0 && x < LevelJson::kBoardSize && y < LevelJson::kBoardSize;
}

// Names the zero-based board cell, not the authoring position, which is one higher on both axes.
std::string CellText(int x, int y) {
    return "column " + std::to_string(x) + ", row " + std::to_string(y);
}

std::string CellTextZh(int x, int y) {
    return "第" + std::to_string(x) + "列第" + std::to_string(y) + "行";
}

LevelEditModel::Outcome Refused(std::string reason, std::string reasonZh) {
    return {false, std::move(reason), std::move(reasonZh)};
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The panel goes in last, after the pieces in table order.
const std::vector<LevelBrush>& LevelEditModel::PaletteKinds() {
    static const std::vector<LevelBrush> kinds = [] {
        std::vector<LevelBrush> out;
        for (const NamedPiece& p : kPieces)
            out.push_back({false, p.piece, Panel::Empty});
        out.push_back({true, Piece::Empty, Panel::Border});
        return out;
    }();
    return kinds;
}

// The match is exact and case-sensitive. Both panel names give the same brush, and NameOf turns
// that brush back into "Pop". "Empty" is not in the table, so it gives no brush.
std::optional<LevelBrush> LevelEditModel::BrushOfName(std::string_view name) {
    if (name == kPanelName || name == "Border")
        return LevelBrush{true, Piece::Empty, Panel::Border};
    for (const NamedPiece& p : kPieces) {
        if (name == p.name) return LevelBrush{false, p.piece, Panel::Empty};
    }
    return std::nullopt;
}

// A panel brush is named without looking at its piece or panel kind. A piece that is missing from
// the table comes out as "Empty".
std::string LevelEditModel::NameOf(const LevelBrush& brush) {
    if (brush.panel) return kPanelName;
    for (const NamedPiece& p : kPieces) {
        if (p.piece == brush.piece) return p.name;
    }
    return "Empty";
}

std::string LevelEditModel::KindNames() {
    std::string out;
    for (const LevelBrush& b : PaletteKinds())
        out += (out.empty() ? "" : ", ") + NameOf(b);
    return out;
}

// An empty list means a single-cell piece; Paint relies on this to tell which pieces may be
// replaced under an obstacle's parts. The offsets come from LevelJson, so the editor keeps no
// second list of footprints.
std::vector<std::pair<int, int>> LevelEditModel::PartOffsets(Piece piece) {
    return LevelJson::CoveredOffsets(piece);
}

LevelEditorData LevelEditModel::EmptyLevel(int levelNum) {
    LevelEditorData d;
    d.name = "Level" + std::to_string(levelNum);
    d.EditorName(d.name);
    // A wave the validator accepts, so a new level can be tried at once.
    d.waveList.front().monsterCount[0] = 5;
    return d;
}

// A fresh model has no history and is not dirty. The level number decides the file name; the name
// inside the data is not consulted for it.
LevelEditModel::LevelEditModel(LevelEditorData data, int levelNum)
    : data_(std::move(data)), levelNum_(levelNum) {}

// Finds only pieces anchored on the cell. If two share it, the one earlier in the list wins. The
// index goes stale as soon as the list is erased from.
int LevelEditModel::PieceAt(const LevelEditorData& d, int x, int y) const {
    for (std::size_t i = 0; i < d.itemPiece.size(); ++i) {
        if (CellOf(d.itemPiece[i].position()) == std::pair{x, y}) return static_cast<int>(i);
    }
    return -1;
}

// A piece anchored on the cell takes precedence over an obstacle reaching into it. Otherwise each
// anchor plus its offsets is tried: an anchor at (2, 3) with an offset of (1, 0) covers (3, 3).
int LevelEditModel::PieceCovering(const LevelEditorData& d, int x, int y) const {
    if (int own = PieceAt(d, x, y); own >= 0) return own;
    for (std::size_t i = 0; i < d.itemPiece.size(); ++i) {
        auto [ax, ay] = CellOf(d.itemPiece[i].position());
        for (auto [dx, dy] : PartOffsets(d.itemPiece[i].itemPieceType())) {
            if (ax + dx == x && ay + dy == y) return static_cast<int>(i);
        }
    }
    return -1;
}

int LevelEditModel::PanelAt(const LevelEditorData& d, int x, int y) const {
    for (std::size_t i = 0; i < d.itemPanels.size(); ++i) {
        if (CellOf(d.itemPanels[i].position()) == std::pair{x, y}) return static_cast<int>(i);
    }
    return -1;
}

// The checks run before the copy is changed, and the order matters: board edge, then foreign
// cover, then the reach of the parts, then overlap. Panels and pieces are independent layers, so a
// panel may go under an existing piece and is tested only against other panels.
LevelEditModel::Outcome LevelEditModel::Paint(int x, int y, const LevelBrush& brush) {
    if (!OnBoard(x, y))
        return Refused(CellText(x, y) + " is outside the 8x8 board",
                       CellTextZh(x, y) + "在8x8棋盘之外");
    LevelEditorData next = data_;
    if (brush.panel) {
        if (PanelAt(next, x, y) >= 0)
            return Refused("a pop panel is already at " + CellText(x, y),
                           CellTextZh(x, y) + "已有泡泡格");
        next.itemPanels.emplace_back(brush.panelKind, LevelItemBehaviour::ItemType::Panel,
                                     PositionOf(x, y), engine::Vector3{0, 0, 0},
                                     engine::Vector3{1, 1, 1}, 0, "");
        Commit(std::move(next));
        return {true, {}, {}};
    }
    const std::string name = NameOf(brush);
    // A cell that is a part of a bigger obstacle anchored elsewhere is that obstacle's.
    if (int covering = PieceCovering(next, x, y);
        covering >= 0 && PieceAt(next, x, y) != covering) {
        auto [ax, ay] = CellOf(next.itemPiece[static_cast<std::size_t>(covering)].position());
        const std::string cover =
            NameOf({false, next.itemPiece[static_cast<std::size_t>(covering)].itemPieceType(),
                    Panel::Empty});
        return Refused(
            CellText(x, y) + " is covered by the " + cover + " anchored at " + CellText(ax, ay) +
                "; erase it first",
            CellTextZh(x, y) + "被锚定在" + CellTextZh(ax, ay) + "的" + cover + "占据，请先擦除它");
    }
    const auto parts = PartOffsets(brush.piece);
    for (auto [dx, dy] : parts) {
        const int px = x + dx, py = y + dy;
        // With an offset of (1, 0), painting at column 7 would need column 8 and is refused,
        // although the anchor itself is on the board.
        if (!OnBoard(px, py))
            return Refused("a " + name + " at " + CellText(x, y) + " would reach " +
                               CellText(px, py) + ", outside the board",
                           CellTextZh(x, y) + "的" + name + "会伸到棋盘外的" + CellTextZh(px, py));
    }
    // The footprint may not touch another multi-cell obstacle; single pieces under the
    // parts give way, as they do when the game builds the level.
    std::vector<std::pair<int, int>> footprint{{x, y}};
    for (auto [dx, dy] : parts)
        footprint.push_back({x + dx, y + dy});
    for (auto [fx, fy] : footprint) {
        const int i = PieceCovering(next, fx, fy);
        if (i < 0) continue;
        const auto& other = next.itemPiece[static_cast<std::size_t>(i)];
        // Single-cell pieces pass here because they are removed further down.
        if (PartOffsets(other.itemPieceType()).empty()) continue;
        auto [ox, oy] = CellOf(other.position());
        if (ox == x && oy == y) continue;  // the obstacle on the anchor itself is replaced
        const std::string otherName = NameOf({false, other.itemPieceType(), Panel::Empty});
        return Refused("a " + name + " at " + CellText(x, y) + " would overlap the " + otherName +
                           " anchored at " + CellText(ox, oy),
                       CellTextZh(x, y) + "的" + name + "会与锚定在" + CellTextZh(ox, oy) + "的" +
                           otherName + "重叠");
    }
    // Painting the same kind again is refused, so it adds no undo step that changes nothing.
    const int own = PieceAt(next, x, y);
    if (own >= 0 && next.itemPiece[static_cast<std::size_t>(own)].itemPieceType() == brush.piece)
        return Refused("a " + name + " is already at " + CellText(x, y),
                       CellTextZh(x, y) + "已经是" + name);
    LevelEditorData::ItemSavePiece piece(brush.piece, LevelItemBehaviour::ItemType::Piece,
                                         PositionOf(x, y), engine::Vector3{0, 0, 0},
                                         engine::Vector3{1, 1, 1}, 0, "");
    if (own >= 0) {
        // Replaced in place, keeping the authored rotation, scale, layer and tag.
        const auto& old = next.itemPiece[static_cast<std::size_t>(own)];
        // The new piece is fully built from `old` before the assignment overwrites the element
        // that `old` refers to. Only the kind changes, and the list position stays the same.
        next.itemPiece[static_cast<std::size_t>(own)] =
            LevelEditorData::ItemSavePiece(brush.piece, old.type(), old.position(), old.rotation(),
                                           old.scale(), old.itemLayer(), old.itemTag());
    } else {
        next.itemPiece.push_back(piece);
    }
    // The pieces under the new obstacle's parts go.
    for (auto [dx, dy] : parts) {
        // The index is looked up afresh for each part, because every erase shifts the entries
        // behind it. `own` may no longer be right after this loop. The overlap check has already
        // turned away multi-cell obstacles here, so only single pieces are removed.
        const int i = PieceAt(next, x + dx, y + dy);
        if (i >= 0) next.itemPiece.erase(next.itemPiece.begin() + i);
    }
    Commit(std::move(next));
    return {true, {}, {}};
}

// Erasing any covered cell removes the whole obstacle, not just that part. Where a piece and a
// panel share a cell, the first call takes the piece and a second one takes the panel.
LevelEditModel::Outcome LevelEditModel::Erase(int x, int y) {
    if (!OnBoard(x, y))
        return Refused(CellText(x, y) + " is outside the 8x8 board",
                       CellTextZh(x, y) + "在8x8棋盘之外");
    LevelEditorData next = data_;
    if (int i = PieceCovering(next, x, y); i >= 0) {
        next.itemPiece.erase(next.itemPiece.begin() + i);
    } else if (int p = PanelAt(next, x, y); p >= 0) {
        next.itemPanels.erase(next.itemPanels.begin() + p);
    } else {
        return Refused("nothing to erase at " + CellText(x, y),
                       CellTextZh(x, y) + "没有可擦除的东西");
    }
    Commit(std::move(next));
    return {true, {}, {}};
}

// The current layout is moved to the undo stack before `next` replaces it; the other way round the
// old state would be lost. A new edit drops the redo stack, since those states no longer follow
// from the current one.
void LevelEditModel::Commit(LevelEditorData next) {
    undo_.push_back(std::move(data_));
    data_ = std::move(next);
    redo_.clear();
    dirty_ = true;
}

// The current layout moves to the redo stack before the previous one is taken back. The level
// counts as dirty afterwards, even when the undo returns to the state last saved.
bool LevelEditModel::Undo() {
    if (undo_.empty()) return false;
    redo_.push_back(std::move(data_));
    data_ = std::move(undo_.back());
    undo_.pop_back();
    dirty_ = true;
    return true;
}

bool LevelEditModel::Redo() {
    if (redo_.empty()) return false;
    undo_.push_back(std::move(data_));
    data_ = std::move(redo_.back());
    redo_.pop_back();
    dirty_ = true;
    return true;
}

// Off the board the default view comes back, with no piece and anchor -1, -1. On a part cell the
// anchor coordinates point to the obstacle's own cell and `anchor` is false. The panel is looked
// up separately, so both can be reported.
LevelEditModel::CellView LevelEditModel::At(int x, int y) const {
    CellView v;
    if (!OnBoard(x, y)) return v;
    if (int i = PieceCovering(data_, x, y); i >= 0) {
        const auto& p = data_.itemPiece[static_cast<std::size_t>(i)];
        v.piece = p.itemPieceType();
        std::tie(v.anchorX, v.anchorY) = CellOf(p.position());
        v.anchor = v.anchorX == x && v.anchorY == y;
    }
    v.panel = PanelAt(data_, x, y) >= 0;
    return v;
}

// Writes the layout to text and parses it again, keeping only the problems; the parsed level is
// discarded and the model is unchanged.
std::vector<LevelProblem> LevelEditModel::Validate() const {
    std::vector<LevelProblem> problems;
    LevelJson::FromText(ShippedText(), FileName(), problems);
    return problems;
}

// Reads the list index out of the field text: a field starting with "itemPiece[12]" gives the cell
// of piece 12. The index is applied to the current lists, so a problem should be resolved before
// further edits shift them. Other fields, a missing number or an index past the end give none.
std::optional<std::pair<int, int>> LevelEditModel::CellOfProblem(
    const LevelProblem& problem) const {
    for (const char* list : {"itemPiece[", "itemPanels["}) {
        const std::string prefix = list;
        if (problem.field.rfind(prefix, 0) != 0) continue;
        std::size_t index = 0;
        const char* begin = problem.field.data() + prefix.size();
        auto [end, ec] = std::from_chars(begin, problem.field.data() + problem.field.size(), index);
        if (ec != std::errc()) return std::nullopt;
        const bool pieces = prefix == "itemPiece[";
        if (pieces && index < data_.itemPiece.size())
            return CellOf(data_.itemPiece[index].position());
        if (!pieces && index < data_.itemPanels.size())
            return CellOf(data_.itemPanels[index].position());
    }
    return std::nullopt;
}

bool LevelEditModel::Save(const std::filesystem::path& dir, bool confirmed, std::string& error) {
    const std::vector<LevelProblem> problems = Validate();
    if (!problems.empty() && !confirmed) {
        error = FileName() + " has " + std::to_string(problems.size()) + " problem" +
                (problems.size() == 1 ? "" : "s") + " (first: " + problems.front().ToString() +
                "); not saved until confirmed";
        return false;
    }
    std::error_code ec;
    // The result of creating the directory is not checked here; if the directory is unusable, the
    // write below fails and reports it.
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path target = dir / FileName();
    if (!engine::WriteFileAtomically(target, ShippedText())) {
        error = "cannot write " + target.string();
        return false;
    }
    // Cleared only after a successful write, so a failed save stays dirty. The undo history is
    // kept across a save.
    dirty_ = false;
    return true;
}
