/*
 * Turns authored level layouts into the grid descriptions a board is built from. Awake publishes
 * the component as the shared instance and fills a dictionary of levels keyed by number. InitMap
 * looks a level up there, then converts each piece and panel position to a cell, rejects those off
 * the board and writes the rest into a fresh grid. The translation is static and reads no
 * dictionary, so a layout built in code takes the same path as a loaded one. Random kinds get
 * their colour during translation, so two grids of one level can differ.
 */
#include "board/EditorLevelMgr.h"

#include <cmath>
#include <string>

#include "board/LevelJson.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using Piece = LevelEditorData::ItemPiece;

// The defaults describe a plain item without colour or skill, so each case of GetItemInfo names
// only what differs from that.
ItemInfo Info(ItemType type, ItemColor color = ItemColor::None,
              ItemSkillType skill = ItemSkillType::None, bool combine = false) {
    return ItemInfo{type, color, skill, combine};
}

// A uniform draw of Green, Blue, Red or Yellow (1 to 4).
ItemColor RandomColor() {
    // The upper bound of the integer range is exclusive, so 5 is not drawn.
    return static_cast<ItemColor>(engine::Random::Range(1, 5));
}

}  // namespace

void EditorLevelMgr::Awake() {
    // The latest component to wake replaces any earlier one as the shared instance.
    instance = this;
    InitDataDictionary();
}

void EditorLevelMgr::OnDestroy() {
    // Only the current holder clears the pointer. Destroying an older component must not take away
    // the instance a newer one has set.
    if (instance == this) instance = nullptr;
}

void EditorLevelMgr::InitDataDictionary() {
    LevelFolder folder = LevelJson::LoadFolder(LevelDataPath);
    for (const LevelProblem& p : folder.problems)
        engine::Log::Error(p.ToString());
    // The whole dictionary is replaced, so a number that is gone from the folder is gone here too.
    // Layouts that callers already hold stay alive through their shared pointers.
    levelDataDic = std::move(folder.levels);
}

std::shared_ptr<const LevelEditorData> EditorLevelMgr::getLevelData(int levelNum) const {
    // find is used because operator[] would insert an empty entry for an unknown number, and does
    // not compile in a const method.
    auto it = levelDataDic.find(levelNum);
    if (it == levelDataDic.end()) {
        engine::Log::Error("no level data numbered " + std::to_string(levelNum) + " under " +
                           LevelDataPath);
        return nullptr;
    }
    return it->second;
}

std::unique_ptr<LevelData> EditorLevelMgr::InitMap(int levelNum) const {
    auto data = getLevelData(levelNum);
    // getLevelData has already logged the unknown number, so the null is passed on without a
    // second error.
    if (!data) return nullptr;
    return InitMap(*data);
}

std::unique_ptr<LevelData> EditorLevelMgr::InitMap(const LevelEditorData& data) {
    auto grid = std::make_unique<LevelData_Load>();
    // The size is set before the loops below write to any cell.
    grid->InitGridData(LevelJson::kBoardSize, LevelJson::kBoardSize);
    // Loading drops records that fall outside the board; data built in code is checked
    // here too, so the grid is never written outside 8x8.
    for (const auto& piece : data.ItemPieces()) {
        engine::Vector2 pos = getStandePos(piece.position());
        if (!IsOnBoard(pos)) {
            engine::Log::Error("level " + data.name + ": piece outside the board skipped");
            continue;
        }
        grid->SetGridData(pos, GetItemInfo(piece.itemPieceType()));
    }
    for (const auto& panel : data.ItemPanels()) {
        engine::Vector2 pos = getStandePos(panel.position());
        if (!IsOnBoard(pos)) {
            engine::Log::Error("level " + data.name + ": panel outside the board skipped");
            continue;
        }
        // Border is the one panel kind that becomes a Pop panel. Any other kind is still written,
        // as None.
        grid->SetItemPanelData(pos, panel.itemPanelType() == LevelEditorData::ItemPanel::Border
                                        ? ItemPanelType::Pop
                                        : ItemPanelType::None);
    }
    return grid;
}

// The authoring plane is x and z, so z becomes the board's y and the height is ignored. A piece at
// (3.5, 0, 6.5) lands in cell 3:6. Truncation goes towards zero, so x = 0.2 gives -0.3 and then
// column 0, while x = -0.5 gives -1, which IsOnBoard rejects.
engine::Vector2 EditorLevelMgr::getStandePos(engine::Vector3 pos) {
    return {std::trunc(pos.x - 0.5f), std::trunc(pos.z - 0.5f)};
}

// Expects the whole numbers getStandePos returns. A negative zero from truncation passes as 0, and
// a NaN coordinate fails the comparisons and counts as off the board.
bool EditorLevelMgr::IsOnBoard(engine::Vector2 cell) {
    const float last = static_cast<float>(LevelJson::kBoardSize - 1);
    return cell.x >= 0 && cell.x <= last && cell.y >= 0 && cell.y <= last;
}

// Coloured planks and balloons share one type each and differ by colour, while Plank, Plank1 and
// Plank2 are separate types. RocketRow, for example, becomes a SkillItem with no colour and the
// RocketRow skill.
ItemInfo EditorLevelMgr::GetItemInfo(LevelEditorData::ItemPiece piece) {
    switch (piece) {
        case Piece::GreenCube:
            return Info(ItemType::NormalColorCube, ItemColor::Green);
        case Piece::BlueCube:
            return Info(ItemType::NormalColorCube, ItemColor::Blue);
        case Piece::RedCube:
            return Info(ItemType::NormalColorCube, ItemColor::Red);
        case Piece::YellowCube:
            return Info(ItemType::NormalColorCube, ItemColor::Yellow);
        case Piece::Bomb:
            return Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::Bomb);
        case Piece::RocketColum:
            return Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::RocketColum);
        case Piece::RocketRow:
            return Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::RocketRow);
        case Piece::BallCube:
            return Info(ItemType::SkillItem, ItemColor::None, ItemSkillType::BallCube);
        case Piece::Balloon:
            return Info(ItemType::Balloon);
        case Piece::Plank:
            return Info(ItemType::Plank);
        case Piece::Plank1:
            return Info(ItemType::Plank1);
        case Piece::Plank2:
            return Info(ItemType::Plank2);
        case Piece::Cockhorse:
            // Cockhorse, RollingLog2 and RollingLog3 carry the combine flag; the single RollingLog
            // does not.
            return Info(ItemType::Cockhorse, ItemColor::None, ItemSkillType::None, true);
        case Piece::SteelBlock:
            return Info(ItemType::SteelBlock);
        case Piece::Blank:
            return Info(ItemType::Blank);
        case Piece::Shoes:
            return Info(ItemType::Shoes);
        case Piece::Basket:
            return Info(ItemType::Basket);
        case Piece::MilkCarton:
            return Info(ItemType::MilkCarton);
        case Piece::Dandelion:
            return Info(ItemType::Dandelion);
        case Piece::RollingLog:
            return Info(ItemType::RollingLog);
        case Piece::RollingLog2:
            return Info(ItemType::RollingLog2, ItemColor::None, ItemSkillType::None, true);
        case Piece::RollingLog3:
            return Info(ItemType::RollingLog3, ItemColor::None, ItemSkillType::None, true);
        case Piece::redPlank:
            return Info(ItemType::ColorPlank, ItemColor::Red);
        case Piece::greenPlank:
            return Info(ItemType::ColorPlank, ItemColor::Green);
        case Piece::bluePlank:
            return Info(ItemType::ColorPlank, ItemColor::Blue);
        case Piece::yellowPlank:
            return Info(ItemType::ColorPlank, ItemColor::Yellow);
        case Piece::redBalloon:
            return Info(ItemType::ColorBalloon, ItemColor::Red);
        case Piece::greenBalloon:
            return Info(ItemType::ColorBalloon, ItemColor::Green);
        case Piece::blueBalloon:
            return Info(ItemType::ColorBalloon, ItemColor::Blue);
        case Piece::yellowBalloon:
            return Info(ItemType::ColorBalloon, ItemColor::Yellow);
        case Piece::RamdonCube:
            // The colour is drawn anew for each piece, so two random cubes of one layout can
            // differ.
            return Info(ItemType::NormalColorCube, RandomColor());
        case Piece::RamdonColorPlank:
            return Info(ItemType::ColorPlank, RandomColor());
        case Piece::RamdonColorBalloon:
            return Info(ItemType::ColorBalloon, RandomColor());
        // Empty, Pop (the pop panel comes through the panel list) and unnamed values.
        default:
            // InitMap still writes this default info to the grid for a piece that is on the board.
            return ItemInfo{};
    }
}
