/*
 * Builds and drives the editing screen over the open session, and the small overlay shown while a
 * level is tried. The widgets hold no level data of their own: clicks, keys and painting go to the
 * session's model, and Update ends with Refresh, which copies the model back into the widgets when
 * something it compares has changed. Steppers join the two directions with a pair of callbacks,
 * one that changes a value and one that returns its text. Refusals travel through the session's
 * message, written by Tell and shown by Refresh. Try and Back load the same scene again, after
 * BeginTry or EndTry has switched the session.
 */
#include "LevelEditorView.h"

#include <algorithm>
#include <cstdio>

#include "board/EditorLevelMgr.h"
#include "board/LevelEditorMap.h"
#include "config/ResourcesMgr.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "scenes/templates/UITemplateKit.h"
#include "ui/LanguageMgr.h"
#include "ui/UILayers.h"
#include "ui/UIMgr.h"

namespace {

using Kit = scenes::UITemplateKit;
using Piece = LevelEditorData::ItemPiece;
using engine::Vector2;

constexpr engine::Color kCream{0.99f, 0.95f, 0.86f, 1};
constexpr engine::Color kProblemRed{0.86f, 0.16f, 0.16f, 1};
constexpr engine::Color kProblemFill{0.95f, 0.2f, 0.2f, 0.45f};
constexpr engine::Color kCursor{1, 1, 1, 0.35f};
constexpr engine::Color kSelected{1.0f, 0.78f, 0.15f, 1};
constexpr engine::Color kAnchorDot{1.0f, 0.85f, 0.2f, 1};
// Twelve tiles at a step of 86 take 1032 units, and the back panel adds 30, so the palette is 1062
// wide on a canvas 1080 wide.
constexpr int kPaletteColumns = 12;
constexpr float kTile = 80, kTileStep = 86;
// Height of the centre of the palette's top row. Heights count upwards from the middle of the
// canvas, so the reference top edge is at 960.
constexpr float kPaletteTopY = 822;
constexpr int kSmallText = 30;

// Gives null both without a session and with one that has no model, so a caller that gets a
// pointer may use s->model unchecked. Button callbacks call it at the time of the click instead of
// keeping a pointer from when the button was built.
LevelEditorMap::Session* CurrentSession() {
    LevelEditorMap::Session* s = LevelEditorMap::session();
    return s && s->model ? s : nullptr;
}

// The steppers move speeds and delays by 0.5, which one decimal shows exactly; std::to_string
// would print 1.5 as 1.500000.
std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// Returns English text that is also a key of kTexts, so callers pass it through Tr. A value
// outside the four names counts as Normal.
const char* DifficultyName(LevelEditorData::LevelDifficulty d) {
    switch (d) {
        case LevelEditorData::LevelDifficulty::Easy:
            return "Easy";
        case LevelEditorData::LevelDifficulty::Normal:
            return "Normal";
        case LevelEditorData::LevelDifficulty::Hard:
            return "Hard";
        case LevelEditorData::LevelDifficulty::SuperHard:
            return "Super hard";
    }
    return "Normal";
}

// The English text is itself the lookup key, so it must match the string given to Tr character for
// character.
struct Translation {
    const char* en;
    const char* zh;
};
// One row serves every use of its English text: "Normal" is both a difficulty and a wave type. A
// caption reworded in the code has to be reworded here too, or the Chinese screen shows it in
// English. Singular and plural need separate rows even where the Chinese is the same.
constexpr Translation kTexts[] = {
    {"Level editor", "关卡编辑器"},
    {"Level", "关卡"},
    {"Undo", "撤销"},
    {"Redo", "重做"},
    {"Save", "保存"},
    {"Try", "试玩"},
    {"Back to the editor", "返回编辑器"},
    {"Lives", "生命"},
    {"Difficulty", "难度"},
    {"Wave", "波次"},
    {"Add", "添加"},
    {"Hide", "隐藏"},
    {"Remove", "删除"},
    {"Normal", "普通"},
    {"Boss", "首领"},
    {"Boss id", "首领编号"},
    {"Boss HP", "首领血量"},
    {"Speed", "速度"},
    {"Delay", "间隔"},
    {"Easy", "简单"},
    {"Hard", "困难"},
    {"Super hard", "极难"},
    {"Brush", "画笔"},
    {"anchor", "锚点"},
    {"cells", "格"},
    {"Left click or drag paints, right click erases", "左键点击或拖动绘制，右键擦除"},
    {"Saves go to", "保存到"},
    {"problems", "个问题"},
    {"problem", "个问题"},
    {"Save again to save anyway", "再次保存以强制保存"},
    {"as read", "读取时"},
    {"nothing to undo", "没有可撤销的步骤"},
    {"nothing to redo", "没有可重做的步骤"},
};

}  // namespace

// Searches the table from the top and falls back to the English text when there is no row, no
// language manager, or another language is set. A missing translation therefore stays readable.
std::string LevelEditorView::Tr(const char* english) {
    const LanguageMgr* lang = LanguageMgr::getInst();
    const bool zh = lang && lang->languageId == static_cast<int>(MyLanguage::CN);
    if (!zh) return english;
    for (const Translation& t : kTexts) {
        // The string_view makes this compare characters; two bare const char pointers would
        // compare addresses.
        if (std::string_view(t.en) == english) return t.zh;
    }
    return english;
}

// Some pieces share a picture and are told apart by BadgeOf: the three planks use one crate, and
// the random kinds borrow a coloured sprite. When a new piece shares a picture, give it a badge as
// well.
const char* LevelEditorView::SpriteOf(Piece piece) {
    switch (piece) {
        case Piece::GreenCube:
            return "Textures/Board/GreenCubeSprite";
        case Piece::BlueCube:
            return "Textures/Board/BlueCubeSprite";
        case Piece::RedCube:
            return "Textures/Board/RedCubeSprite";
        case Piece::YellowCube:
            return "Textures/Board/YellowCubeSprite";
        case Piece::Bomb:
            return "Textures/Board/BombSprite";
        case Piece::RocketColum:
            return "Textures/Board/RocketUpSprite";
        case Piece::RocketRow:
            return "Textures/Board/RocketRightSprite";
        case Piece::BallCube:
            return "Textures/Board/BlueBallCubeSprite";
        case Piece::Balloon:
            return "Textures/Board/BalloonSprite";
        case Piece::Plank:
        case Piece::Plank1:
        case Piece::Plank2:
            return "Textures/Board/CrateLayer3Sprite";
        case Piece::Cockhorse:
            return "Textures/Board/CockhorseSprite";
        case Piece::SteelBlock:
            return "Textures/Board/SteelBlockSprite";
        case Piece::Blank:
            return "Textures/Board/BlankSprite";
        case Piece::Shoes:
            return "Textures/Board/ShoesSprite";
        case Piece::Basket:
            return "Textures/Board/BasketSprite";
        case Piece::Pop:
            return "Textures/Board/PopSprite";
        case Piece::MilkCarton:
            return "Textures/Board/MilkCarton1Sprite";
        case Piece::Dandelion:
            return "Textures/Board/DandelionSprite";
        case Piece::RollingLog:
            return "Textures/Board/RollingLog1Sprite";
        case Piece::RollingLog2:
            return "Textures/Board/RollingLog2Sprite";
        case Piece::RollingLog3:
            return "Textures/Board/RollingLog3Sprite";
        case Piece::redPlank:
            return "Textures/Board/Red_ColorPlankSprite";
        case Piece::greenPlank:
            return "Textures/Board/Green_ColorPlankSprite";
        case Piece::bluePlank:
            return "Textures/Board/Blue_ColorPlankSprite";
        case Piece::yellowPlank:
            return "Textures/Board/Yellow_ColorPlankSprite";
        case Piece::redBalloon:
            return "Textures/Board/Red_ColorBalloonSprite";
        case Piece::greenBalloon:
            return "Textures/Board/Green_ColorBalloonSprite";
        case Piece::blueBalloon:
            return "Textures/Board/Blue_ColorBalloonSprite";
        case Piece::yellowBalloon:
            return "Textures/Board/Yellow_ColorBalloonSprite";
        case Piece::RamdonCube:
            return "Textures/Board/GreenCubeSprite";
        case Piece::RamdonColorPlank:
            return "Textures/Board/Red_ColorPlankSprite";
        case Piece::RamdonColorBalloon:
            return "Textures/Board/Yellow_ColorBalloonSprite";
        // Empty is listed instead of a default label, so a compiler with switch warnings on can
        // point out a new piece that has no picture.
        case Piece::Empty:
            break;
    }
    return "";
}

// The plank badges run one ahead of the enumerator names: Plank shows 1, Plank1 shows 2 and Plank2
// shows 3.
const char* LevelEditorView::BadgeOf(Piece piece) {
    switch (piece) {
        case Piece::Plank:
            return "1";
        case Piece::Plank1:
            return "2";
        case Piece::Plank2:
            return "3";
        case Piece::RamdonCube:
        case Piece::RamdonColorPlank:
        case Piece::RamdonColorBalloon:
            return "?";
        default:
            return "";
    }
}

namespace {
// The size in cells of a piece's footprint and the offset of its centre from the
// anchor's centre, in cells.
void Footprint(Piece piece, Vector2& size, Vector2& centre) {
    // The offsets cover the cells besides the anchor, and the limits start at 0 so that the anchor
    // counts too. Offsets (1,0), (0,1) and (1,1) give a size of 2 by 2 and a centre of (0.5, 0.5).
    // A single-cell piece has no offsets and comes out as 1 by 1 with centre (0, 0).
    const auto parts = LevelEditModel::PartOffsets(piece);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (auto [dx, dy] : parts) {
        minX = std::min(minX, dx);
        maxX = std::max(maxX, dx);
        minY = std::min(minY, dy);
        maxY = std::max(maxY, dy);
    }
    size = {static_cast<float>(maxX - minX + 1), static_cast<float>(maxY - minY + 1)};
    // Dividing by 2.0f keeps the half cell of an even width; integer division would put a piece
    // two cells wide half a cell off.
    centre = {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f};
}
}  // namespace

// Creation order is drawing order here, later siblings on top. The background therefore comes
// first, and the buttons last, because BuildButtons also makes the problem box that has to cover
// the palette.
void LevelEditorView::Start() {
    canvas_ = engine::GameObject::Create("EditorCanvas");
    canvas_->AddComponent<engine::RectTransform>();
    auto* canvas = canvas_->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvas_->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // A match of 0 scales by width alone: the canvas stays 1080 units wide on every screen and its
    // height varies. On a screen 540 pixels wide one unit is half a pixel.
    scaler->matchWidthOrHeight = 0;
    Kit::Picture("Background", *canvas_, Kit::kScreenBackgroundSprite, {0, 0}, {1080, 1920}, false);
    titleLabel_ = Kit::LabelAt("Title", *canvas_, {0, 905}, {1040, 80}, 46, Kit::kLightText, true);
    Kit::Outline(*titleLabel_);
    BuildPalette(*canvas_);
    BuildSidePanel(*canvas_);
    BuildBoard(*canvas_);
    BuildButtons(*canvas_);
    // Has to follow all four builders, since it writes to the labels, cells and problem box they
    // create.
    Refresh();
}

// Works in three passes over the grid, so every background exists before the first piece. A piece
// that spans several cells would otherwise be covered by the backgrounds of cells made after it.
void LevelEditorView::BuildBoard(engine::GameObject& canvas) {
    const float half = kCell * 4;
    Kit::Picture("BoardFrame", canvas, "Textures/Board/BoardFrame", {0, kBoardCentreY},
                 {half * 2 + 36, half * 2 + 36}, true)
        ->raycastTarget = false;
    engine::GameObject* board =
        Kit::Rect("Board", canvas, {0, kBoardCentreY}, {half * 2, half * 2});
    // Backgrounds first, then panels, pieces (a multi-cell piece over its parts), marks.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Centres the grid on the board: column 0 lies 3.5 cells left of the middle and column
            // 7 lies 3.5 cells right. Row 0 is the bottom row. Update and Refresh use the same
            // formula for the cursor and the pieces, so a change here must be made there too.
            const Vector2 pos{(x - 3.5f) * kCell, (y - 3.5f) * kCell};
            const std::string name = "Cell" + std::to_string(x) + "_" + std::to_string(y);
            engine::Image* bg = Kit::Picture(name, *board, "Textures/Board/CellBackground", pos,
                                             {kCell, kCell}, false);
            // Gives the background its coordinates, so that Update can turn the object under the
            // pointer into a cell.
            auto* cell = bg->gameObject()->AddComponent<EditorCell>();
            cell->x = x;
            cell->y = y;
            // Cells are stored row by row: cell (3, 2) has index 2 * 8 + 3 = 19. Refresh uses the
            // same index for its problem marks.
            CellParts& parts = cells_[static_cast<std::size_t>(y * 8 + x)];
            parts.panel = Kit::Picture("Panel", *board, "Textures/Board/PopSprite", pos,
                                       {kCell, kCell}, false);
            // Everything laid over a background lets the pointer through. Update looks for
            // EditorCell on the very object that was hit, so an overlay that caught the ray would
            // make its cell impossible to paint.
            parts.panel->raycastTarget = false;
        }
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Vector2 pos{(x - 3.5f) * kCell, (y - 3.5f) * kCell};
            CellParts& parts = cells_[static_cast<std::size_t>(y * 8 + x)];
            // Each cell gets a picture of its own, without a sprite yet; Refresh chooses the
            // sprite, size and place, and hides the picture where nothing is anchored.
            parts.piece = Kit::Picture("Piece" + std::to_string(x) + "_" + std::to_string(y),
                                       *board, nullptr, pos, {kCell * 0.9f, kCell * 0.9f}, false);
            parts.piece->raycastTarget = false;
            parts.piece->preserveAspect = true;
            // A child of the piece's picture, so it moves and disappears with the piece.
            parts.badge = Kit::LabelAt("Badge", *parts.piece->gameObject(), {30, -30}, {60, 60}, 40,
                                       Kit::kLightText, true);
            Kit::Outline(*parts.badge);
            // A child of the board and not of the piece: Refresh shifts a multi-cell picture to
            // the middle of its footprint, while this mark has to stay on the anchor's cell.
            parts.anchor = Kit::Picture("Anchor", *board, "Textures/Lane/SelectRing", pos,
                                        {kCell * 0.5f, kCell * 0.5f}, false);
            parts.anchor->color = kAnchorDot;
            parts.anchor->raycastTarget = false;
        }
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Vector2 pos{(x - 3.5f) * kCell, (y - 3.5f) * kCell};
            CellParts& parts = cells_[static_cast<std::size_t>(y * 8 + x)];
            // Made in a pass of its own after all pieces, so the half-clear red lies over a piece
            // that reaches in from another cell. It is 6 units smaller than the cell, which leaves
            // a gap of 3 on each side.
            parts.problem =
                Kit::Picture("Problem", *board, nullptr, pos, {kCell - 6, kCell - 6}, false);
            parts.problem->color = kProblemFill;
            parts.problem->raycastTarget = false;
        }
    }
    cursor_ =
        Kit::Picture("Cursor", *board, "Textures/Lane/SelectRing", {0, 0}, {kCell, kCell}, false);
    cursor_->color = kCursor;
    cursor_->raycastTarget = false;
    // Stays hidden until Update finds a cell under the pointer.
    cursor_->gameObject()->SetActive(false);
}

void LevelEditorView::BuildPalette(engine::GameObject& canvas) {
    const auto& kinds = LevelEditModel::PaletteKinds();
    // Rounds up, so a part-filled last row counts: 30 kinds give (30 + 11) / 12 = 3 rows, and 24
    // kinds give 2.
    const int rows = static_cast<int>((kinds.size() + kPaletteColumns - 1) / kPaletteColumns);
    // Centred halfway between the first and last rows; with three rows that is 822 - 86 = 736.
    Kit::Picture("PaletteBack", canvas, Kit::kPanelSprite,
                 {0, kPaletteTopY - (rows - 1) * kTileStep / 2},
                 {kPaletteColumns * kTileStep + 30, rows * kTileStep + 26}, true)
        ->raycastTarget = false;
    engine::GameObject* palette = Kit::Rect("Palette", canvas, {0, 0}, {0, 0});
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const LevelBrush brush = kinds[i];
        const int col = static_cast<int>(i) % kPaletteColumns;
        const int row = static_cast<int>(i) / kPaletteColumns;
        // Column 0 sits at -5.5 * 86 = -473 and column 11 at 473, and rows go downwards from the
        // top one.
        const Vector2 pos{(col - (kPaletteColumns - 1) / 2.0f) * kTileStep,
                          kPaletteTopY - row * kTileStep};
        const std::string name = LevelEditModel::NameOf(brush);
        engine::Image* frame =
            Kit::Picture(name, *palette, nullptr, pos, {kTile + 4, kTile + 4}, false);
        // Invisible until Refresh tints the frame of the chosen brush. The button sits on this
        // frame, and the pictures on top of it let the pointer through.
        frame->color = {0, 0, 0, 0};
        auto* button = frame->gameObject()->AddComponent<engine::Button>();
        // The brush is captured by value because the loop's local is gone by the time of a click.
        // Nothing is redrawn here; the next Refresh shows the choice.
        button->onClick.AddListener([brush] {
            if (LevelEditorMap::Session* s = CurrentSession()) s->brush = brush;
        });
        // Refresh pairs frames with PaletteKinds by index, so exactly one frame is added per kind,
        // in the same order.
        paletteFrames_.push_back(frame);
        // A panel brush is drawn with the Pop picture, whatever its piece field holds.
        const Piece shown = brush.panel ? Piece::Pop : brush.piece;
        Vector2 size, centre;
        Footprint(shown, size, centre);
        // A multi-cell piece keeps its shape, shrunk to the tile.
        const float scale = (kTile - 8) / std::max(size.x, size.y);
        // The longer side fills 72 of the tile's 80 units. A single cell is drawn 72 by 72, a
        // piece of 2 by 1 cells 72 by 36, and one of 2 by 2 gets 36 units per cell.
        engine::Image* icon = Kit::Picture("Icon", *frame->gameObject(), SpriteOf(shown), {0, 0},
                                           {size.x * scale, size.y * scale}, false);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        if (size.x > 1 || size.y > 1) {
            // The anchor's place within the piece.
            const Vector2 anchor{-centre.x * scale, -centre.y * scale};
            // The icon is centred on the tile, so the anchor lies at minus the footprint's centre.
            // For a piece of 2 by 2 cells reaching right and up that is (-18, -18), the middle of
            // its lower left cell.
            engine::Image* dot =
                Kit::Picture("Anchor", *frame->gameObject(), "Textures/Lane/SelectRing", anchor,
                             {scale * 0.7f, scale * 0.7f}, false);
            dot->color = kAnchorDot;
            dot->raycastTarget = false;
        }
        if (const char* badge = BadgeOf(shown); *badge) {
            engine::Text* t = Kit::LabelAt("Badge", *frame->gameObject(), {22, -20}, {40, 40}, 34,
                                           Kit::kLightText, true);
            Kit::Outline(*t);
            t->text = badge;
        }
    }
    // Puts the brush label 68 units under the centre of the last row: 822 - 172 - 68 = 582 for
    // three rows. More rows push it down towards the side panel, whose back reaches up to 541.
    const float below = kPaletteTopY - (rows - 1) * kTileStep - 68;
    brushLabel_ = Kit::LabelAt("Brush", canvas, {0, below}, {1040, 50}, 34, Kit::kLightText, true);
    Kit::Outline(*brushLabel_);
}

// Relabels the kit's secondary button through its child named "Text"; if there is no such child
// the button still works but keeps the kit's look.
engine::GameObject* LevelEditorView::SmallButton(engine::GameObject& parent,
                                                 const std::string& name, const std::string& label,
                                                 Vector2 pos, Vector2 size,
                                                 std::function<void()> onClick) {
    engine::Button* b = Kit::SecondaryButton(name, parent, pos, size);
    if (auto* t = b->transform()->Find("Text")) {
        auto* text = t->gameObject()->GetComponent<engine::Text>();
        text->text = label;
        // The text is at most 36 and at most 60% of the button's height: a button 92 high gets 36,
        // one 36 high gets 21.
        text->fontSize = std::min(kSmallText + 6, static_cast<int>(size.y * 0.6f));
    }
    b->onClick.AddListener([onClick] { onClick(); });
    return b->gameObject();
}

// Builds a row of label, minus, value and plus. The buttons call step with -1 or +1, and any
// limits are the business of that callback. The value is not written here: show is kept in
// steppers_ and Refresh asks it for the text, so it must cope with a missing session or wave.
void LevelEditorView::AddStepper(engine::GameObject& parent, const std::string& name,
                                 const std::string& label, Vector2 pos, float width,
                                 std::function<void(int)> step, std::function<std::string()> show,
                                 float valueWidth, float buttonSize) {
    engine::GameObject* row = Kit::Rect(name, parent, pos, {width, buttonSize + 4});
    const float controls = buttonSize * 2 + valueWidth;
    // The label takes what the controls leave, less a gap of 8, so a labelled row has to be wider
    // than its two buttons and value together.
    const float labelWidth = label.empty() ? 0 : width - controls - 8;
    if (!label.empty()) {
        engine::Text* l =
            Kit::LabelAt("Label", *row, {-width / 2 + labelWidth / 2, 0},
                         {labelWidth, buttonSize + 4}, kSmallText, Kit::kPanelText, true);
        l->text = label;
        l->alignment = engine::TextAnchor::MiddleRight;
    }
    // The controls sit at the right end of the row (centred when it has no label).
    const float x0 = label.empty() ? -controls / 2 : width / 2 - controls;
    // For the attacker counts, with no label, buttons of 40 and a value of 52, the controls take
    // 132 and x0 is -66. Minus then sits at -46, the value at 0 and plus at 46.
    SmallButton(*row, "Minus", "-", {x0 + buttonSize / 2, 0}, {buttonSize - 4, buttonSize - 4},
                [step] { step(-1); });
    engine::Text* value =
        Kit::LabelAt("Value", *row, {x0 + buttonSize + valueWidth / 2, 0},
                     {valueWidth, buttonSize + 4}, kSmallText, Kit::kPanelText, true);
    SmallButton(*row, "Plus", "+", {x0 + buttonSize + valueWidth + buttonSize / 2, 0},
                {buttonSize - 4, buttonSize - 4}, [step] { step(+1); });
    steppers_.push_back({value, std::move(show)});
}

// Brings wave_ back into range and stores it, because removing a wave or undoing can leave it past
// the end: with two waves left, 3 becomes 1. The pointer goes into waveList, so it holds good
// until that list is next changed. Null means the level has no waves.
WaveInfo* LevelEditorView::CurrentWave(LevelEditorData& data) {
    if (data.waveList.empty()) return nullptr;
    wave_ = std::clamp(wave_, 0, static_cast<int>(data.waveList.size()) - 1);
    return &data.waveList[static_cast<std::size_t>(wave_)];
}

// Lays out five rows of controls. The small lambdas defined first are copied into the callbacks,
// and each looks the session up again when it runs, so none holds a pointer into the model between
// frames.
void LevelEditorView::BuildSidePanel(engine::GameObject& canvas) {
    // Centre of the first row and the distance between rows. The back panel is centred on the
    // third row at 506 - 124 = 382 and is 318 high.
    const float top = 506, step = 62;
    Kit::Picture("SideBack", canvas, Kit::kPanelSprite, {0, top - 2 * step}, {1060, 5 * step + 8},
                 true)
        ->raycastTarget = false;
    engine::GameObject* side = Kit::Rect("Side", canvas, {0, 0}, {0, 0});
    // Every change of level data from this panel goes through the model's Edit, never straight
    // into data(). Keep new controls on the same path.
    auto edit = [](auto change) {
        if (LevelEditorMap::Session* s = CurrentSession()) s->model->Edit(change);
    };
    // Read access for the show callbacks; null without a session, which they turn into an empty
    // text.
    auto data = []() -> const LevelEditorData* {
        LevelEditorMap::Session* s = CurrentSession();
        return s ? &s->model->data() : nullptr;
    };
    // Row 1: lives and difficulty.
    AddStepper(
        *side, "Lives", Tr("Lives"), {-270, top}, 480,
        [edit](int d) {
            // At least one life remains, however often minus is pressed.
            edit([d](LevelEditorData& l) { l.maxAttackers = std::max(1, l.maxAttackers + d); });
        },
        [data] { return data() ? std::to_string(data()->maxAttackers) : std::string(); });
    AddStepper(
        *side, "Difficulty", Tr("Difficulty"), {250, top}, 520,
        [edit](int d) {
            edit([d](LevelEditorData& l) {
                // Works on the number behind the enum and stops at 1 and 4, so minus on the lowest
                // difficulty leaves it unchanged.
                int v = std::clamp(static_cast<int>(l.levelDifficulty) + d, 1, 4);
                l.levelDifficulty = static_cast<LevelEditorData::LevelDifficulty>(v);
            });
        },
        [data] { return data() ? Tr(DifficultyName(data()->levelDifficulty)) : std::string(); });
    // Row 2: which wave, adding and removing one.
    AddStepper(
        *side, "Wave", Tr("Wave"), {-270, top - step}, 480, [this](int d) { wave_ += d; },
        [this, data] {
            // Shows the position counted from 1: wave_ 1 of three waves reads "2/3", and a level
            // without waves reads "0/0". The clamp affects the text alone and leaves wave_ as it
            // is.
            if (!data()) return std::string();
            const int n = static_cast<int>(data()->waveList.size());
            return n == 0
                       ? std::string("0/0")
                       : std::to_string(std::clamp(wave_, 0, n - 1) + 1) + "/" + std::to_string(n);
        });
    SmallButton(*side, "AddWave", Tr("Add"), {130, top - step}, {200, 56}, [this, edit] {
        // Copies the current wave and puts the copy right after it, or starts from a default
        // WaveInfo when the list is empty. The copy is taken by value before insert, which may
        // move the list's storage. With three waves and wave_ 1, the copy lands at index 2 and
        // becomes the current one, shown as "3/4".
        edit([this](LevelEditorData& l) {
            WaveInfo w = l.waveList.empty()
                             ? WaveInfo{}
                             : l.waveList[static_cast<std::size_t>(
                                   std::clamp(wave_, 0, static_cast<int>(l.waveList.size()) - 1))];
            l.waveList.insert(
                l.waveList.begin() + std::min<std::ptrdiff_t>(
                                         wave_ + 1, static_cast<std::ptrdiff_t>(l.waveList.size())),
                w);
        });
        ++wave_;
    });
    SmallButton(*side, "RemoveWave", Tr("Remove"), {370, top - step}, {220, 56}, [this, edit] {
        // wave_ is left alone, so the wave that moves into the gap becomes current. After the last
        // of three is removed, wave_ is still 2 and the readers clamp it, which shows "2/2".
        edit([this](LevelEditorData& l) {
            if (!l.waveList.empty())
                l.waveList.erase(l.waveList.begin() +
                                 std::clamp(wave_, 0, static_cast<int>(l.waveList.size()) - 1));
        });
    });
    // Finds the wave inside Edit, in the data Edit hands over, so the change lands in the model's
    // own copy. Without a wave the change is not called.
    auto waveEdit = [this, edit](auto change) {
        edit([this, change](LevelEditorData& l) {
            if (WaveInfo* w = CurrentWave(l)) change(*w);
        });
    };
    // The read-only counterpart of CurrentWave: it clamps a copy of wave_ and stores nothing. Its
    // pointer is used at once by the show callbacks and must not be kept.
    auto wave = [this, data]() -> const WaveInfo* {
        const LevelEditorData* l = data();
        if (!l || l->waveList.empty()) return nullptr;
        return &l->waveList[static_cast<std::size_t>(
            std::clamp(wave_, 0, static_cast<int>(l->waveList.size()) - 1))];
    };
    // Row 3: kind, boss id and hit points.
    AddStepper(
        *side, "WaveType", "", {-400, top - 2 * step}, 250,
        [waveEdit](int) {
            // With two kinds the direction has no meaning, so minus and plus both switch to the
            // other kind.
            waveEdit([](WaveInfo& w) {
                w.waveType = w.waveType == WaveType::Boss ? WaveType::Normal : WaveType::Boss;
            });
        },
        [wave] {
            return wave() ? Tr(wave()->waveType == WaveType::Boss ? "Boss" : "Normal")
                          : std::string("-");
        },
        140);
    AddStepper(
        *side, "BossId", Tr("Boss id"), {-45, top - 2 * step}, 400,
        [waveEdit](int d) { waveEdit([d](WaveInfo& w) { w.bossId = std::max(0, w.bossId + d); }); },
        [wave] { return wave() ? std::to_string(wave()->bossId) : std::string("-"); });
    AddStepper(
        *side, "BossHp", Tr("Boss HP"), {330, top - 2 * step}, 380,
        [waveEdit](int d) {
            // Hit points move 50 at a click and stop at 0, so minus on 30 gives 0.
            waveEdit([d](WaveInfo& w) { w.bossHp = std::max(0, w.bossHp + d * 50); });
        },
        [wave] { return wave() ? std::to_string(wave()->bossHp) : std::string("-"); });
    // Row 4: the six attacker kinds' counts, each under its own figure.
    for (int k = 0; k < WaveInfo::kMonsterKinds; ++k) {
        // Each kind has a column 172 wide, from -430 to 430 at the centres. The figure covers x -
        // 86 to x - 42 and its stepper x - 42 to x + 86, so they touch without overlapping;
        // changing one width means moving the other.
        const float x = (k - 2.5f) * 172;
        engine::Image* face =
            Kit::Picture("Monster" + std::to_string(k + 1), *side,
                         ("Textures/Monster/Monster" + std::to_string(k + 1) + "/Walk1").c_str(),
                         {x - 64, top - 3 * step}, {44, 44}, false);
        face->preserveAspect = true;
        face->raycastTarget = false;
        AddStepper(
            *side, "Count" + std::to_string(k + 1), "", {x + 22, top - 3 * step}, 128,
            [waveEdit, k](int d) {
                waveEdit([k, d](WaveInfo& w) {
                    auto& c = w.monsterCount[static_cast<std::size_t>(k)];
                    // Counts are indexed from 0 although the pictures are numbered from 1. The
                    // upper limit is the one named in LevelJson.
                    c = std::clamp(c + d, 0, LevelJson::kMaxMonsterCount);
                });
            },
            [wave, k] {
                return wave() ? std::to_string(wave()->monsterCount[static_cast<std::size_t>(k)])
                              : std::string("-");
            },
            52, 40);
    }
    // Row 5: speed and the spawn delays.
    AddStepper(
        *side, "Speed", Tr("Speed"), {-330, top - 4 * step}, 380,
        [waveEdit](int d) {
            waveEdit([d](WaveInfo& w) {
                // The speed factor stops at 0.5, so minus cannot bring a wave to a standstill.
                w.moveSpeedFactor = std::max(0.5f, w.moveSpeedFactor + 0.5f * d);
            });
        },
        [wave] { return wave() ? OneDecimal(wave()->moveSpeedFactor) : std::string("-"); });
    AddStepper(
        *side, "MinDelay", Tr("Delay"), {60, top - 4 * step}, 380,
        [waveEdit](int d) {
            waveEdit([d](WaveInfo& w) {
                // The lower delay cannot pass the upper one: at 1.0 and 1.0, plus changes nothing
                // until the upper delay is raised.
                w.minSpawnDelay = std::clamp(w.minSpawnDelay + 0.5f * d, 0.0f, w.maxSpawnDelay);
            });
        },
        [wave] { return wave() ? OneDecimal(wave()->minSpawnDelay) : std::string("-"); });
    AddStepper(
        *side, "MaxDelay", "", {370, top - 4 * step}, 240,
        [waveEdit](int d) {
            waveEdit([d](WaveInfo& w) {
                // The other half of that rule: the upper delay stops at the lower one. With 1.0
                // and 1.5, the first minus gives 1.0 and the next has no effect.
                w.maxSpawnDelay = std::max(w.minSpawnDelay, w.maxSpawnDelay + 0.5f * d);
            });
        },
        [wave] { return wave() ? OneDecimal(wave()->maxSpawnDelay) : std::string("-"); });
}

// Builds the bottom row of buttons, the message line just above it and the problem box. It runs
// after the other builders so that the box ends up in front.
void LevelEditorView::BuildButtons(engine::GameObject& canvas) {
    const float y = -902;
    SmallButton(canvas, "Undo", Tr("Undo"), {-390, y}, {230, 92}, [this] {
        if (LevelEditorMap::Session* s = CurrentSession()) {
            // Undo just reports whether there was a step, so the Outcome that Tell expects is put
            // together here. Success carries no text and clears the message; the refusal text is a
            // key of kTexts, which Tell translates.
            Tell(s->model->Undo() ? LevelEditModel::Outcome{true, {}, {}}
                                  : LevelEditModel::Outcome{false, "nothing to undo", {}});
        }
    });
    SmallButton(canvas, "Redo", Tr("Redo"), {-130, y}, {230, 92}, [this] {
        if (LevelEditorMap::Session* s = CurrentSession()) {
            Tell(s->model->Redo() ? LevelEditModel::Outcome{true, {}, {}}
                                  : LevelEditModel::Outcome{false, "nothing to redo", {}});
        }
    });
    // Save and Try use the kit's primary style and so bypass SmallButton; the caption is set by
    // hand and the kit's font size stays.
    engine::Button* save = Kit::PrimaryButton("Save", canvas, {130, y}, {230, 92});
    if (auto* t = save->transform()->Find("Text"))
        t->gameObject()->GetComponent<engine::Text>()->text = Tr("Save");
    // No result is taken here; Refresh shows the session's message and problem list.
    save->onClick.AddListener([] { LevelEditorMap::Save(); });
    engine::Button* tryButton = Kit::PrimaryButton("Try", canvas, {390, y}, {230, 92});
    if (auto* t = tryButton->transform()->Find("Text"))
        t->gameObject()->GetComponent<engine::Text>()->text = Tr("Try");
    tryButton->onClick.AddListener([this] { Try(); });
    messageLabel_ =
        Kit::LabelAt("Message", canvas, {0, -827}, {1070, 40}, 26, Kit::kLightText, true);
    Kit::Outline(*messageLabel_);
    // The problems of a save, with their cells marked on the board: over the palette,
    // so the side panel (where a missing wave is added) stays in reach, and hidden
    // with its button to pick from the palette again.
    problemBox_ = Kit::Picture("Problems", canvas, Kit::kPanelSprite, {0, 736}, {1060, 290}, true)
                      ->gameObject();
    problemText_ =
        Kit::LabelAt("Text", *problemBox_, {-95, 0}, {830, 270}, 28, kProblemRed, true);
    problemText_->alignment = engine::TextAnchor::MiddleLeft;
    SmallButton(*problemBox_, "Hide", Tr("Hide"), {430, 95}, {170, 64}, [this] {
        // The flag lives in the session, where Refresh checks it before showing the box again. The
        // box is also closed directly, because hiding it changes none of the values Refresh
        // compares, and Refresh would return before reaching the box.
        if (LevelEditorMap::Session* s = CurrentSession()) s->problemsHidden = true;
        problemBox_->SetActive(false);
    });
    problemBox_->SetActive(false);
}

// Turns an outcome into the session's message: success clears it, refusal sets it and marks it as
// a problem for the red colour. In Chinese, reasonZh wins if present; otherwise the English reason
// goes through Tr. The log gets the English reason in either language. No widget is touched, as
// Refresh notices the changed message.
void LevelEditorView::Tell(const LevelEditModel::Outcome& outcome) {
    LevelEditorMap::Session* s = CurrentSession();
    if (!s) return;
    const LanguageMgr* lang = LanguageMgr::getInst();
    const bool zh = lang && lang->languageId == static_cast<int>(MyLanguage::CN);
    std::string shown =
        zh && !outcome.reasonZh.empty() ? outcome.reasonZh : Tr(outcome.reason.c_str());
    s->message = outcome.done ? std::string() : shown;
    s->messageIsProblem = !outcome.done;
    if (!outcome.done) engine::Log::Info("editor: " + outcome.reason);
}

void LevelEditorView::PaintAt(int x, int y) {
    LevelEditorMap::Session* s = CurrentSession();
    if (!s) return;
    // Reported before the model decides, so a paint the model refuses is passed to Took as well.
    // EraseAt keeps the same order.
    LevelEditorMap::Took(
        {LevelEditorMap::Step::Kind::Paint, x, y, LevelEditModel::NameOf(s->brush)});
    Tell(s->model->Paint(x, y, s->brush));
}

void LevelEditorView::EraseAt(int x, int y) {
    LevelEditorMap::Session* s = CurrentSession();
    if (!s) return;
    LevelEditorMap::Took({LevelEditorMap::Step::Kind::Erase, x, y, {}});
    Tell(s->model->Erase(x, y));
}

// Handles keys first, then the pointer, and calls Refresh last, so a change shows in the frame in
// which it was made.
void LevelEditorView::Update() {
    LevelEditorMap::Session* s = CurrentSession();
    if (!s || !canvas_) return;
    const bool ctrl = engine::Input::GetKey(engine::KeyCode::LeftControl) ||
                      engine::Input::GetKey(engine::KeyCode::RightControl);
    const bool shift = engine::Input::GetKey(engine::KeyCode::LeftShift) ||
                       engine::Input::GetKey(engine::KeyCode::RightShift);
    // Ctrl+Z undoes and Ctrl+Shift+Z redoes; Ctrl+Y is a second way to redo. The else below keeps
    // one frame from taking both.
    if (ctrl && engine::Input::GetKeyDown(engine::KeyCode::Z)) {
        LevelEditorMap::Took(
            {shift ? LevelEditorMap::Step::Kind::Redo : LevelEditorMap::Step::Kind::Undo, 0, 0, {}});
        if (shift) {
            Tell(s->model->Redo() ? LevelEditModel::Outcome{true, {}, {}}
                                  : LevelEditModel::Outcome{false, "nothing to redo", {}});
        } else {
            Tell(s->model->Undo() ? LevelEditModel::Outcome{true, {}, {}}
                                  : LevelEditModel::Outcome{false, "nothing to undo", {}});
        }
    } else if (ctrl && engine::Input::GetKeyDown(engine::KeyCode::Y)) {
        LevelEditorMap::Took({LevelEditorMap::Step::Kind::Redo, 0, 0, {}});
        Tell(s->model->Redo() ? LevelEditModel::Outcome{true, {}, {}}
                              : LevelEditModel::Outcome{false, "nothing to redo", {}});
    }

    // The cell under the pointer: highlighted, painted while the left button is held
    // (each new cell of a drag once), erased by the right button.
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // Over a button or the palette the hit has no EditorCell, so a click there does not paint. The
    // cell is null as well when nothing is hit.
    engine::GameObject* hit = engine::EventSystem::Raycast({mouse.x, mouse.y});
    const EditorCell* cell = hit ? hit->GetComponent<EditorCell>() : nullptr;
    if (cell) {
        cursor_->gameObject()->SetActive(true);
        cursor_->rectTransform()->SetAnchoredPosition(
            {(cell->x - 3.5f) * kCell, (cell->y - 3.5f) * kCell});
        // A press paints at once; while the button is held, a cell is painted when it differs from
        // the last one painted. Resting on (2, 3) for many frames paints it once, moving to (3, 3)
        // paints that, and going back paints (2, 3) again. A drag that starts outside the board
        // begins painting at the first cell it enters.
        if (engine::Input::GetMouseButtonDown(0) ||
            (engine::Input::GetMouseButton(0) && (cell->x != strokeX_ || cell->y != strokeY_))) {
            strokeX_ = cell->x;
            strokeY_ = cell->y;
            PaintAt(cell->x, cell->y);
        }
        // Erasing acts on the press alone, so dragging with the right button held does not erase
        // further cells.
        if (engine::Input::GetMouseButtonDown(1)) EraseAt(cell->x, cell->y);
    } else {
        cursor_->gameObject()->SetActive(false);
    }
    // -1 matches no cell, so a later drag coming in from outside can start on the very cell where
    // the last stroke ended.
    if (!engine::Input::GetMouseButton(0)) strokeX_ = strokeY_ = -1;
    Refresh();
}

// Copies the session and model into the widgets, in two stages: the palette's tint on every call,
// and the rest once one of the compared values has changed.
void LevelEditorView::Refresh() {
    LevelEditorMap::Session* s = CurrentSession();
    if (!s) return;
    const LevelEditModel& model = *s->model;
    // The palette's choice is cheap to show every frame.
    const auto& kinds = LevelEditModel::PaletteKinds();
    for (std::size_t i = 0; i < kinds.size() && i < paletteFrames_.size(); ++i)
        paletteFrames_[i]->color = kinds[i] == s->brush ? kSelected : engine::Color{0, 0, 0, 0};
    // Skips validation and the redraw of 64 cells while nothing has changed. Edits are noticed by
    // the undo and redo depths, and the brush by its name in the label. Anything new that should
    // appear on screen has to change one of these values or get a comparison here; otherwise the
    // old picture stays up.
    if (model.undoDepth() == shownUndo_ && model.redoDepth() == shownRedo_ &&
        s->message == shownMessage_ && wave_ == shownWave_ &&
        brushLabel_->text.find(LevelEditModel::NameOf(s->brush)) != std::string::npos)
        return;
    shownUndo_ = model.undoDepth();
    shownRedo_ = model.redoDepth();
    shownMessage_ = s->message;
    shownWave_ = wave_;

    // The star shows that the model reports itself dirty.
    titleLabel_->text = Tr("Level editor") + " - " + Tr("Level") + " " +
                        std::to_string(model.levelNum()) + (model.dirty() ? " *" : "");
    {
        std::string brush = Tr("Brush") + ": " + LevelEditModel::NameOf(s->brush);
        // The offsets leave out the anchor, hence the + 1: three offsets read "4 cells". Panel
        // brushes and single-cell pieces get no such note.
        const auto parts = LevelEditModel::PartOffsets(s->brush.piece);
        if (!s->brush.panel && !parts.empty())
            brush += " (" + std::to_string(parts.size() + 1) + " " + Tr("cells") + ", " +
                     Tr("anchor") + " ●)";
        brushLabel_->text = brush;
    }
    // Cells: the piece drawn over its whole footprint from its anchor, marks for
    // anchors of multi-cell pieces and for the cells the validator names.
    std::array<bool, 64> problemCells{};
    // Checks the level as it is now, while s->problems and s->problemCells are lists kept in the
    // session. Both sources mark cells below, so a cell from the kept list stays red until the
    // session drops it.
    const std::vector<LevelProblem> problems = model.Validate();
    for (const LevelProblem& p : problems) {
        // Pairs hold the column first and the row second. A problem that belongs to no cell gives
        // no pair and appears in the text alone.
        if (auto c = model.CellOfProblem(p))
            problemCells[static_cast<std::size_t>(c->second * 8 + c->first)] = true;
    }
    for (const auto& c : s->problemCells) {
        if (c) problemCells[static_cast<std::size_t>(c->second * 8 + c->first)] = true;
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            CellParts& parts = cells_[static_cast<std::size_t>(y * 8 + x)];
            const LevelEditModel::CellView v = model.At(x, y);
            parts.panel->gameObject()->SetActive(v.panel);
            // A multi-cell piece is drawn once, by its anchor's cell; its other cells hide their
            // own picture, or the piece would appear several times.
            const bool drawn = v.piece != Piece::Empty && v.anchor;
            parts.piece->gameObject()->SetActive(drawn);
            const bool multi = drawn && !LevelEditModel::PartOffsets(v.piece).empty();
            parts.anchor->gameObject()->SetActive(multi);
            if (drawn) {
                Vector2 size, centre;
                Footprint(v.piece, size, centre);
                parts.piece->sprite = SpriteOf(v.piece);
                // The 0.94 leaves a thin rim, so neighbouring pieces do not touch.
                parts.piece->rectTransform()->SetSizeDelta(
                    {size.x * kCell * 0.94f, size.y * kCell * 0.94f});
                // Moves the picture from the anchor's cell to the middle of the footprint. A piece
                // of 2 by 2 cells anchored at (3, 4) has centre (0.5, 0.5) and lands at 0 cells
                // across and 1 cell up from the board's middle.
                parts.piece->rectTransform()->SetAnchoredPosition(
                    {(x + centre.x - 3.5f) * kCell, (y + centre.y - 3.5f) * kCell});
                parts.badge->text = BadgeOf(v.piece);
            }
            parts.problem->gameObject()->SetActive(
                problemCells[static_cast<std::size_t>(y * 8 + x)]);
        }
    }
    // Asks every stepper for its text again, since one change of wave alters most of the side
    // panel at once.
    for (Stepper& st : steppers_)
        st.value->text = st.show();

    // What the designer is told: the last refusal or save, else the level's problems.
    std::string message = s->message;
    // With no message waiting, gives the number of problems and spells out the first one.
    if (message.empty() && !problems.empty())
        message = std::to_string(problems.size()) + " " +
                  Tr(problems.size() == 1 ? "problem" : "problems") + ": " +
                  problems.front().field + ": " + problems.front().message;
    if (message.empty())
        message = Tr("Left click or drag paints, right click erases") + " · " + Tr("Saves go to") +
                  " " + s->levelDirWhy;
    messageLabel_->text = message;
    // Red as long as the level has any problem, even when the text shown is not itself a refusal.
    messageLabel_->color = s->messageIsProblem || !problems.empty()
                               ? engine::Color{1, 0.55f, 0.5f, 1}
                               : Kit::kLightText;

    // The list of a save's problems (or of the file as read) stays up until a save.
    const bool showProblems =
        (s->awaitingConfirm || s->problemsOfFile) && !s->problems.empty() && !s->problemsHidden;
    // The box needs a reason to show (a save awaiting confirmation, or problems found in the file
    // as read), a list that is not empty, and no earlier press of Hide.
    problemBox_->SetActive(showProblems);
    if (showProblems) {
        std::string text = s->problemsOfFile
                               ? model.FileName() + " " + Tr("as read") + ": " +
                                     std::to_string(s->problems.size()) + " " +
                                     Tr(s->problems.size() == 1 ? "problem" : "problems") + "\n"
                               : std::to_string(s->problems.size()) + " " +
                                     Tr(s->problems.size() == 1 ? "problem" : "problems") + " - " +
                                     Tr("Save again to save anyway") + "\n";
        // Lists five problems at most so the text fits the box; the heading still gives the full
        // number, so eight problems show as "8 problems" above five lines.
        for (std::size_t i = 0; i < s->problems.size() && i < 5; ++i)
            text += "• " + s->problems[i].field + ": " + s->problems[i].message + "\n";
        problemText_->text = text;
    }
}

// Starts a trial fight from the level as it stands in the session. It does nothing without a
// session or either of the two managers.
void LevelEditorView::Try() {
    LevelEditorMap::Session* s = CurrentSession();
    GameMgr* mgr = GameMgr::getInst();
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    if (!s || !mgr || !levels) return;
    if (s->model->data().waveList.empty()) {
        // Refused before the session is switched, so the editor stays open and shows why. The
        // Chinese text comes with the outcome because kTexts has no row for this sentence.
        Tell({false, "the level has no wave to try", "这一关没有波次，无法试玩"});
        return;
    }
    // Comes before the load: the scene's builder reads the session's trying flag to choose between
    // the editor and the fight.
    LevelEditorMap::BeginTry();
    engine::SceneManager::LoadSceneAsync("LevelEditor");
}

// Puts a single button over the running game scene, on a canvas of its own with the editor's
// scaling, so the game's screens need no knowledge of the editor.
void LevelEditorTry::Start() {
    engine::GameObject* canvasGo = engine::GameObject::Create("TryCanvas");
    canvasGo->AddComponent<engine::RectTransform>();
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    // Over the HUD and its popups.
    canvas->sortingOrder = 500;
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 0;
    engine::Button* back = Kit::SecondaryButton("BackToEditor", *canvasGo, {150, 905}, {330, 80});
    if (auto* t = back->transform()->Find("Text")) {
        auto* text = t->gameObject()->GetComponent<engine::Text>();
        text->text = LevelEditorView::Tr("Back to the editor");
        text->fontSize = 32;
    }
    back->onClick.AddListener([this] { Back(); });
}

// Leaves the fight on Escape, or by itself some time after it is won or lost.
void LevelEditorTry::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Back();
        return;
    }
    const GameMgr* mgr = GameMgr::getInst();
    const bool ended = mgr && (mgr->levelOutcome == GameMgr::LevelOutcome::Won ||
                               mgr->levelOutcome == GameMgr::LevelOutcome::Lost);
    if (!ended) return;
    // A negative endedAt_ means the end has not been seen yet. The time is stamped once, in the
    // first frame after the outcome; stamping it every frame would keep the wait from running out.
    if (endedAt_ < 0) endedAt_ = engine::Time::unscaledTime;
    // Measured in unscaled time, which runs on even if the game has set timeScale to 0.
    if (engine::Time::unscaledTime - endedAt_ >= kBackAfterSeconds) Back();
}

// Clears away the fight's screens, restores the clock, ends the trial and loads the editor again.
// The button, Escape and the timer all end up here.
void LevelEditorTry::Back() {
    // The scene loads asynchronously, so this component can still be updated or clicked while it
    // waits. Without the flag the trial would be ended and the scene loaded a second time.
    if (leaving_) return;
    leaving_ = true;
    // The fight's screens go with it: the HUD and any popup of the win or the loss.
    if (UIMgr* ui = UIMgr::getInst()) ui->CloseGamePanel();
    if (engine::GameObject* popups = engine::GameObject::Find(UILayerName(UILayers::UILT_Popout))) {
        engine::Transform* layer = popups->transform();
        // Empties the popup layer but keeps the layer object itself. Counting down keeps the
        // remaining indices right even if a child leaves the list as soon as it is destroyed.
        for (int i = layer->childCount() - 1; i >= 0; --i)
            engine::Destroy(layer->GetChild(i)->gameObject());
    }
    // The time scale is global and outlives the scene, so a pause or slowdown left by the fight
    // would carry over into the editor.
    engine::Time::timeScale = 1;
    // As with BeginTry, the session is switched before the load, so that the builder makes the
    // editor and not another fight.
    LevelEditorMap::EndTry();
    engine::SceneManager::LoadSceneAsync("LevelEditor");
}
