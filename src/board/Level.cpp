/*
 * Starts a level: it picks the layout number, fills the 8x8 board with items and panels, places
 * the player's props and hands the layout to the fall manager. Start leads to LevelStart, directly
 * or through a delayed coroutine, and LevelStart runs the steps in a fixed order, since each uses
 * what earlier ones set up. Layout data is checked before anything indexes it and is then kept in
 * _levelData, which building and falling share. Missing managers or data are mostly logged and the
 * start goes on with a fallback. The borders are drawn last, by a coroutine that runs after the
 * board is built.
 */
#include "board/Level.h"

#include <span>
#include <string>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/EditorLevelMgr.h"
#include "board/FallManager.h"
#include "board/GameBorder.h"
#include "board/ImageLibrary.h"
#include "board/ItemFactory.h"
#include "board/ItemPanel.h"
#include "board/ParticleLibrary.h"
#include "board/items/Item.h"
#include "config/PropItemExcelProps.h"
#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "game/UseStagePropInfo.h"
#include "lane/RunWayPanel.h"
#include "types/PropType.h"

namespace {

// Board width and height in cells. The loops below index the grids up to this without further
// checks, which is why a layout has to pass FullGrid first.
constexpr int kSize = 8;
// Draws GetRandomCell makes before it gives up.
constexpr int kRandomCellDraws = 64;
constexpr float kEditorStartDelay = 1.0f;

// Step from an obstacle's anchor to another cell it covers, in board coordinates.
struct Offset {
    int dx;
    int dy;
};

// The cells a multi-cell obstacle covers besides its anchor, in part order; empty
// for every other kind.
std::span<const Offset> CoveredCells(ItemType type) {
    // The tables are static because the returned span only points at them; plain local arrays
    // would be gone once the function returns. Their order fixes the part numbers: a Cockhorse
    // anchored at (3, 4) has part 0 there, part 1 at (4, 4), part 2 at (3, 3) and part 3 at (4,
    // 3).
    static constexpr Offset log3[] = {{1, 0}, {2, 0}};
    static constexpr Offset log2[] = {{1, 0}};
    static constexpr Offset cockhorse[] = {{1, 0}, {0, -1}, {1, -1}};
    switch (type) {
        case ItemType::RollingLog3:
            return log3;
        case ItemType::RollingLog2:
            return log2;
        case ItemType::Cockhorse:
            return cockhorse;
        default:
            return {};
    }
}

// The error line of a multi-cell obstacle authored where it does not fit.
const char* OffBoardError(ItemType type) {
    switch (type) {
        case ItemType::RollingLog3:
            return "RollingLog3障碍编辑在非法地带";
        case ItemType::RollingLog2:
            return "RollingLog2障碍编辑在非法地带";
        default:
            return "木马障碍编辑在非法地带";
    }
}

bool OnBoard(int x, int y) {
    return x >= 0 && x < kSize && y >= 0 && y < kSize;
}

// The grid holds the whole 8x8 board.
bool FullGrid(const LevelData& data) {
    // Grids are indexed [x][y], so the outer size is the number of columns. Only sizes that are
    // too small fail; columns or rows beyond the eighth pass and are not read by the loops here.
    if (data.GridData.size() < kSize || data.GridItemPanelData.size() < kSize) return false;
    for (int x = 0; x < kSize; ++x) {
        if (data.GridData[x].size() < kSize || data.GridItemPanelData[x].size() < kSize) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<LevelData> EmptyLayout() {
    auto empty = std::make_unique<LevelData_Load>();
    empty->InitGridData(kSize, kSize);
    return empty;
}

// Replaces the first occurrence only and returns the text unchanged when the token is absent.
std::string Replace(std::string text, const std::string& token, const std::string& value) {
    const std::size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

}  // namespace

// Registers in Awake, ahead of Start, so that the manager already knows its level when LevelStart
// runs.
void Level::Awake() {
    if (GameMgr* gm = GameMgr::getInst()) gm->level = this;
}

void Level::Start() {
    engine::Log::Info(">>>>>>>>>>>>>> 111111111111111111111");
    // In the editor scene the whole start is put off by kEditorStartDelay; in other scenes it is
    // finished, apart from the border coroutine, before Start returns.
    if (engine::SceneManager::activeSceneName() == kLevelEditorScene) {
        StartCoroutine(gameStart());
    } else {
        LevelStart();
    }
}

engine::Coroutine Level::gameStart() {
    co_await engine::WaitForSeconds{kEditorStartDelay};
    LevelStart();
}

void Level::LevelStart() {
    GameMgr* gm = GameMgr::getInst();
    int curLevel = 1;
    if (gm) {
        curLevel = gm->curLevel;
    } else {
        engine::Log::Error("Level: no game manager; level 1 is played");
    }
    std::optional<GuideInfo> guide;
    if (ResourcesMgr* resources = ResourcesMgr::getInst())
        guide = resources->getGuideInfo(curLevel);
    // The layout played can differ from the level number: with curLevel 12 and a guide record
    // whose targetLevel is 5, layout 5 is loaded. Later checks in this class go by LevelNoo, not
    // curLevel.
    if (guide) {
        LevelNoo = guide->targetLevel;
    } else {
        engine::Log::Error("Level: no guide record for level " + std::to_string(curLevel) +
                           "; the level's own layout is used");
        LevelNoo = curLevel;
    }
    std::string line = ">>>>>>>>>当前关卡：{0}；；；>>>>>>>>>>>>读取关卡：{1}";
    line = Replace(line, "{0}", std::to_string(curLevel));
    line = Replace(line, "{1}", std::to_string(LevelNoo));
    engine::Log::Info(line);

    // The factory must have its libraries before PrepareLevel asks for items, or it makes none.
    // StartFalls comes after PrepareLevel because it passes on the layout stored there.
    ItemFactory::Prepare(ImageLibrary.get(), ParticleLibrary.get());
    PrepareBoard();
    PrepareLevel(LevelNoo);
    StartFalls();
    if (RunWayPanel* lanes = RunWayPanel::getInst()) {
        lanes->Init();
    } else {
        engine::Log::Error("Level: no lane field; no wave starts");
    }
}

void Level::PrepareBoard() {
    if (::Board* b = board.get()) {
        b->Prepare();
    } else {
        engine::Log::Error("Level.board is not set: no board");
    }
}

void Level::PrepareLevel(int levelNo) {
    std::unique_ptr<LevelData> layout;
    if (const EditorLevelMgr* registry = EditorLevelMgr::getInst()) {
        layout = registry->InitMap(levelNo);
    } else {
        engine::Log::Error("Level: no level registry");
    }
    // A layout that is too small is dropped here and then takes the same path as one that was not
    // found.
    if (layout && !FullGrid(*layout)) {
        engine::Log::Error("Level: the layout of level data " + std::to_string(levelNo) +
                           " is not 8 by 8");
        layout.reset();
    }
    if (!layout) {
        engine::Log::Error("Level: no layout numbered " + std::to_string(levelNo) +
                           "; the board starts empty and fills with random cubes");
        layout = EmptyLayout();
    }
    // The layout is never null at this point, so the loops below can dereference _levelData. It is
    // stored before the board check, so the fall manager gets a layout even when there is no
    // board.
    _levelData = CheckLevelData(std::move(layout));

    ::Board* b = board.get();
    if (!b) {
        engine::Log::Error("Level.board is not set: nothing is built");
        return;
    }
    std::vector<Cell*> allCells;
    allCells.reserve(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Cell* cell = b->CellAt(x, y);
            if (!cell) continue;
            allCells.push_back(cell);
            const ItemInfo& info = _levelData->GridData[x][y];
            // Empty entries (the cells under a multi-cell obstacle among them) stay
            // empty without asking the factory.
            if (info == ItemInfo{}) continue;
            Item* item = CreatItem(info, cell);
            // Builds the remaining parts at once from the anchor's info; CheckLevelData has
            // emptied the covered entries, so this loop does not make a second item in those
            // cells.
            if (item && info.isCombineItem) CreateCombineParts(info, cell, item);
        }
    }

    // Panels are a separate pass with their own parent, independent of the items: a cell can hold
    // a panel and an item, or just one of them.
    engine::Transform* panelParent = b->ItemPanelParent.get();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const ItemPanelType type = _levelData->GridItemPanelData[x][y];
            Cell* cell = b->CellAt(x, y);
            if (type == ItemPanelType::None || !cell) continue;
            if (ItemPanel* panel = ItemFactory::CreateItemPanel(type, panelParent)) {
                cell->SetItemPanel(panel);
                panel->transform()->SetPosition(cell->transform()->position());
            }
        }
    }

    // A tutorial board is laid out for its script: a prop could replace a guided cube.
    if (LevelNoo >= 1 && LevelNoo < kFirstUnguidedLayout) {
        engine::Log::Info("Level: layout " + std::to_string(LevelNoo) +
                          " is a tutorial board; no props are placed");
    } else {
        // Has to follow the item loop, because props only replace colour cubes that are already on
        // the board.
        UseProps();
    }
    StartCoroutine(startCreateCor(std::move(allCells)));
}

// Expects the board to be set, which PrepareLevel has checked. The anchor goes in first, as the
// factory takes part 0 for the anchor.
void Level::CreateCombineParts(const ItemInfo& info, Cell* anchorCell, Item* anchor) {
    const std::span<const Offset> covered = CoveredCells(info.itemType);
    if (covered.empty()) return;
    std::vector<Item*> parts;
    parts.reserve(covered.size() + 1);
    parts.push_back(anchor);
    for (const Offset& o : covered) {
        Cell* cell = board->CellAt(anchorCell->X + o.dx, anchorCell->Y + o.dy);
        if (Item* part = cell ? CreatItem(info, cell) : nullptr) parts.push_back(part);
    }
    ItemFactory::CreateCombineItem(info, board->ItemsParent.get(), parts);
}

std::unique_ptr<LevelData> Level::CheckLevelData(std::unique_ptr<LevelData> levelData) {
    // Null or undersized data is handed back untouched, since the loops below index all 64
    // entries.
    if (!levelData || !FullGrid(*levelData)) return levelData;
    auto& grid = levelData->GridData;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const ItemInfo info = grid[x][y];
            if (!info.isCombineItem) continue;
            const std::span<const Offset> covered = CoveredCells(info.itemType);
            if (covered.empty()) continue;
            bool fits = true;
            // Every covered cell must lie on the board. A RollingLog3 at x = 5 reaches x = 7 and
            // fits; at x = 6 it would reach x = 8 and is removed. A Cockhorse in row 0 fails too,
            // because it needs row -1.
            for (const Offset& o : covered)
                fits = fits && OnBoard(x + o.dx, y + o.dy);
            if (!fits) {
                engine::Log::Error(OffBoardError(info.itemType));
                engine::Log::Error(std::string(ToString(info.itemType)) + " at [" +
                                   std::to_string(x) + ", " + std::to_string(y) +
                                   "] reaches past the edge of the board; it is left out");
                grid[x][y] = ItemInfo{};
                // Skipping the rest matters: the clearing loop below would otherwise index outside
                // the grid.
                continue;
            }
            // Whatever was authored under the obstacle is discarded. A RollingLog3 at (2, 5)
            // empties (3, 5) and (4, 5), which PrepareLevel then skips and the obstacle's own
            // parts fill.
            for (const Offset& o : covered)
                grid[x + o.dx][y + o.dy] = ItemInfo{};
        }
    }
    return levelData;
}

// Returns null when the cell or the board is missing or the factory declines the kind; the cell is
// then left as it was.
Item* Level::CreatItem(const ItemInfo& info, Cell* cell) {
    ::Board* b = board.get();
    if (!cell || !b) return nullptr;
    Item* item = ItemFactory::CreateItem(info, b->ItemsParent.get());
    if (!item) return nullptr;
    cell->SetItem(item);
    // The factory leaves a new item at the world origin, so it has to be moved onto its cell.
    item->transform()->SetPosition(cell->transform()->position());
    return item;
}

void Level::UseProps() {
    GameMgr* gm = GameMgr::getInst();
    if (!gm) return;
    // A copy: placing a prop must not depend on the list staying as it is.
    const std::vector<int> chosen = gm->curLvUseProp;
    for (int id : chosen)
        StartAutoUseProp(id);
    // The running boosts that bring props onto the board (expired ones dropped first).
    gm->UpdateBuffPropList();
    // Declared without a reference, so this too is a copy of the list and not a view of the
    // manager's own.
    const auto boosts = gm->useStagePropInfoList;
    for (const auto& boost : boosts)
        UseBoostProps(boost.propItemExcelProps);
}

// Boosts of other types place nothing. Each entry asks for its prop num times, so num 2 makes two
// separate random placements and num 0 none.
void Level::UseBoostProps(const PropItemExcelProps& boost) {
    if (boost.type != PropType::PropBuff) return;
    for (const auto& entry : boost.propLists) {
        if (!entry) continue;
        for (int n = 0; n < entry->num; ++n)
            StartAutoUseProp(entry->id);
    }
}

// Translates a prop id into a skill item and puts it in place of a random colour cube. An unknown
// id is logged and ignored, before any cell is drawn.
void Level::StartAutoUseProp(int id) {
    ItemInfo info;
    info.itemType = ItemType::SkillItem;
    switch (id) {
        case BoardProp::Rocket:
            if (!board) return;
            // The board chooses which rocket kind is placed, so this case needs the board even
            // before a cell is looked for.
            info.itemSkillType = board->GetItemTypeRocket();
            break;
        case BoardProp::Bomb:
            info.itemSkillType = ItemSkillType::Bomb;
            break;
        case BoardProp::BallCube:
            info.itemColor = ItemColor::Blue;
            info.itemSkillType = ItemSkillType::BallCube;
            break;
        default:
            engine::Log::Warning("Level: prop " + std::to_string(id) +
                                 " is not a board prop; nothing placed");
            return;
    }
    Cell* cell = GetRandomCell();
    if (!cell) {
        engine::Log::Info("************ cell == null");
        return;
    }
    ChangeCellItem(cell, info);
}

// Draws may hit the same cell twice, so null does not prove that no cube is left: with a single
// cube among 64 cells, 64 even draws miss it about 36% of the time. Obstacles, holes and empty
// cells are never returned.
Cell* Level::GetRandomCell() {
    const ::Board* b = board.get();
    if (!b) return nullptr;
    for (int draw = 0; draw < kRandomCellDraws; ++draw) {
        const int y = engine::Random::Range(0, kSize);
        const int x = engine::Random::Range(0, kSize);
        Cell* cell = b->CellAt(x, y);
        const Item* item = cell ? cell->Item() : nullptr;
        if (item && item->GetItemType() == ItemType::NormalColorCube) return cell;
    }
    return nullptr;
}

// Swaps the cell's item for a new one. Unlike CreatItem, it parents the new item to the cell
// itself and not to the board's ItemsParent.
void Level::ChangeCellItem(Cell* cell, const ItemInfo& info) {
    if (!cell) return;
    if (Item* old = cell->Item()) old->ReOrderDestory();
    Item* item = ItemFactory::CreateItem(info, cell->transform());
    if (!item) return;
    cell->SetItem(item);
    item->transform()->SetPosition(cell->transform()->position());
}

void Level::StartFalls() {
    // Set even when there is no fall manager, so this flag alone does not show that cells are
    // being refilled.
    isFall = true;
    ::FallManager* falls = FallManager.get();
    if (!falls) {
        engine::Log::Error("Level.FallManager is not set: the board is never refilled");
        return;
    }
    falls->_board = board;
    falls->_levelData = _levelData.get();
    falls->CreateFillingCells();
    // Switched on last, once the board, the layout and the filling cells are in place. The layout
    // is passed as a raw pointer that Level still owns, so it must not be replaced while the
    // manager uses it.
    falls->_isActive = true;
}

void Level::StopFalls() {
    isFall = false;
    if (::FallManager* falls = FallManager.get()) falls->_isActive = false;
}

// Takes the list by value: the coroutine keeps its own copy across the wait, after PrepareLevel
// and its local vector are gone.
engine::Coroutine Level::startCreateCor(std::vector<Cell*> cellLst) {
    co_await engine::WaitForEndOfFrame{};
    for (Cell* cell : cellLst)
        setBoradBorder(cell, createBorder(cell, kBorderSize));
    // A hole shows no tile; the outline draws its edge, and the flat frame behind the
    // cells, which would fill it, goes.
    bool anyHole = false;
    for (Cell* cell : cellLst) {
        const Item* item = cell ? cell->Item() : nullptr;
        if (!item || item->GetItemType() != ItemType::Blank) continue;
        anyHole = true;
        if (auto* tile = cell->gameObject()->GetComponent<engine::SpriteRenderer>())
            tile->SetEnabled(false);
    }
    // The frame is hidden only if a border container was found; without one no outline is drawn,
    // and the frame stays as the board's background.
    if (::Board* b = board.get(); b && anyHole && borders) {
        if (engine::SpriteRenderer* frame = b->borderSpr.get()) frame->SetEnabled(false);
    }
}

GameBorder* Level::createBorder(Cell* cell, float size) {
    if (!cell) return nullptr;
    // Looked up on first use and then kept. If the search fails, borders stays unset and the next
    // cell tries again.
    if (!borders) borders = FindBorders({cell});
    engine::Transform* container = borders.get();
    if (!container) return nullptr;
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* go = resources ? resources->getPrefab("Border/GameBorder (1)") : nullptr;
    if (!go) return nullptr;
    go->transform()->SetParent(container, true);
    // The cell's local position is reused under a different parent, so border and cell line up
    // only while the container and the cells' parent share the same placement and scale.
    go->transform()->localPosition = cell->transform()->localPosition;
    go->transform()->localRotation = engine::Quaternion::identity();
    go->transform()->localScale = {size, size, size};
    GameBorder* border = go->GetComponent<GameBorder>();
    if (!border) border = go->AddComponent<GameBorder>();
    border->master = cell;
    return border;
}

void Level::setBoradBorder(Cell* cell, GameBorder* gameBorder) {
    // createBorder returns null when the container or the prefab is missing; the cell then simply
    // gets no border.
    if (!cell || !gameBorder) return;
    const BorderNeighbourhood around = NeighbourhoodOf(*cell);
    gameBorder->Show(ComputeBorderPieces(around), around.hole);
}

engine::Transform* Level::FindBorders(const std::vector<Cell*>& cells) const {
    // The container is the child "Borders" of the board object, the parent of the
    // cells' parent.
    for (const Cell* cell : cells) {
        const engine::Transform* cellsParent = cell ? cell->transform()->parent() : nullptr;
        const engine::Transform* boardObject = cellsParent ? cellsParent->parent() : nullptr;
        // The first cell that has a grandparent decides the result, even when that object has no
        // such child.
        if (boardObject) return boardObject->Find("Borders");
    }
    return nullptr;
}
