/*
 * Exercises the start of a level against the real configuration and level assets and checks the
 * resulting board: items, panels, cleared cells, placed props and outline pieces. Many tests draw
 * or list a layout, file it under one fixture number and run the board and level preparation
 * directly, without stepping a frame, so the falls cannot disturb what was built. Others set a
 * level number on the game manager and step frames, which runs the level's own start. Some call
 * the layout check or an item method alone. Tests that predict a random result reseed the shared
 * generator first, so the number and order of draws in the level code matter to them.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/EditorLevelMgr.h"
#include "board/FallManager.h"
#include "board/GameBorder.h"
#include "board/ItemPanel.h"
#include "board/Level.h"
#include "board/LevelData.h"
#include "board/LevelEditorData.h"
#include "board/items/CombineItem.h"
#include "board/items/CombineItemBase.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "scenes/GameScene.h"
#include "scenes/templates/BoardTemplates.h"
#include "support/EngineFixture.h"
#include "types/PropType.h"

namespace {

using engine::Vector3;
using Piece = LevelEditorData::ItemPiece;

// Random results are predicted by seeding, repeating the expected draws in the test, then seeding
// again before the code under test runs.
constexpr std::uint64_t kSeed = 424242;
// The number the fixture layouts are filed under.
constexpr int kFixture = 900;

// The game scene's level start: the real configuration and level assets, the
// managers that survive scene loads, and a scene with an unbuilt board, a fall
// controller and the level controller.
class LevelSetupTest : public testsupport::EngineFixture {
protected:
    // The asset root is set before ResourcesMgr is added, because the configuration is expected to
    // be there as soon as the component exists. If it is missing, the fatal assertion ends SetUp
    // and the test body does not run. The log is cleared last, so that lines written while the
    // scene is put together do not count in the tests' log checks.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        engine::Random::InitState(kSeed);
        scenes::RegisterGameTemplates();
        resources = Persistent("ResourcesMgr")->AddComponent<ResourcesMgr>();
        ASSERT_NE(resources->gameExcelCfg(), nullptr) << "configuration asset did not load";
        gm = Persistent("GameMgr")->AddComponent<GameMgr>();
        levels = Persistent("EditorLevelMgr")->AddComponent<EditorLevelMgr>();
        BuildScene();
        engine::Log::Clear();
    }
    // Objects made here outlive a scene load. The level editor scene test relies on this: it loads
    // another scene and goes on using the same game manager.
    static engine::GameObject* Persistent(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        engine::DontDestroyOnLoad(go);
        return go;
    }

    // Also serves as the builder of the registered level editor scene. It assigns the fixture's
    // pointers anew on each run, so after a scene load they refer to the new objects and no longer
    // to those of the scene before.
    void BuildScene() {
        engine::GameObject* settings = engine::GameObject::Create("Settings");
        images = settings->AddComponent<ImageLibrary>();
        particles = settings->AddComponent<ParticleLibrary>();
        engine::GameObject* go = engine::GameObject::Create("Board");
        board = go->AddComponent<Board>();
        board->CellTemplate = scenes::CellTemplate();
        board->CellsParent = engine::GameObject::Create("Cells", go->transform())->transform();
        board->ItemsParent = engine::GameObject::Create("Items", go->transform())->transform();
        board->ItemPanelParent = engine::GameObject::Create("Panels", go->transform())->transform();
        board->ParticlesParent =
            engine::GameObject::Create("Particles", go->transform())->transform();
        // The level is not given this object. The level start test expects level->borders to end
        // up at its transform without help from the fixture.
        bordersObject = engine::GameObject::Create("Borders", go->transform());
        falls = engine::GameObject::Create("FallManager")->AddComponent<FallManager>();
        level = engine::GameObject::Create("Level")->AddComponent<Level>();
        level->board = board;
        level->FallManager = falls;
        level->ImageLibrary = images;
        level->ParticleLibrary = particles;
    }

    // Authored positions are one higher than the cell coordinates and keep the row in z: cell (3,
    // 0) is written as Vector3{4, 0, 1}. Nothing stops two pieces from being added to one cell,
    // and the order of the calls is the order of the pieces.
    static void Add(LevelEditorData& data, Piece piece, int x, int y) {
        data.ItemPieces().emplace_back(piece, LevelItemBehaviour::ItemType::Piece,
                                       Vector3{x + 1.0f, 0, y + 1.0f}, Vector3{}, Vector3{1, 1, 1},
                                       0, "");
    }
    // The layout's Border panel is what becomes an ItemPanelType::Pop panel on the board.
    // Positions carry the same offset of one as the pieces do.
    static void AddPop(LevelEditorData& data, int x, int y) {
        data.ItemPanels().emplace_back(
            LevelEditorData::ItemPanel::Border, LevelItemBehaviour::ItemType::Panel,
            Vector3{x + 1.0f, 0, y + 1.0f}, Vector3{}, Vector3{1, 1, 1}, 0, "");
    }
    // A character that is not listed gives Piece::Empty instead of an error, so a typing mistake
    // in a picture shows up only through the checks on the board.
    static Piece PieceOf(char c) {
        switch (c) {
            case 'R':
                return Piece::RedCube;
            case 'G':
                return Piece::GreenCube;
            case 'B':
                return Piece::BlueCube;
            case 'Y':
                return Piece::YellowCube;
            case '?':
                return Piece::RamdonCube;
            case 's':
                return Piece::SteelBlock;
            case 'o':
                return Piece::Balloon;
            default:
                return Piece::Empty;
        }
    }
    // A layout from a picture of the board: the first string is the top row (Y 7);
    // '.' is a cell without a piece.
    static LevelEditorData Layout(const std::vector<std::string>& rows) {
        LevelEditorData data;
        data.name = "Fixture";
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            // Row 0 of the picture gives y 7 and row 7 gives y 0. A picture may have fewer or
            // shorter rows, but a ninth row would produce y -1. Pieces are appended from the top
            // row down and left to right, so one added after the picture comes later in the list.
            const int y = 7 - row;
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                if (rows[row][x] != '.') Add(data, PieceOf(rows[row][x]), x, y);
            }
        }
        return data;
    }

    // Files the layout and fills the board from it, as the level start does.
    void Build(LevelEditorData data) {
        // The order matters: the layout has to be on file before PrepareLevel looks up its number,
        // and the factory and the cells have to be ready before items are made for them. No frame
        // is stepped, so cells without a piece are still empty when the test looks at them. A
        // second call replaces the layout under the same number.
        levels->levelDataDic[kFixture] = std::make_shared<const LevelEditorData>(std::move(data));
        ItemFactory::Prepare(images, particles);
        level->PrepareBoard();
        level->PrepareLevel(kFixture);
    }

    // Usable only once the board has been prepared. Before that the cells are null, and ItemAt and
    // TypeAt would dereference a null pointer.
    Cell* At(int x, int y) const { return board->Cells[x][y]; }
    const Item* ItemAt(int x, int y) const { return At(x, y)->Item(); }
    ItemType TypeAt(int x, int y) const {
        const Item* item = ItemAt(x, y);
        return item ? item->GetItemType() : ItemType::None;
    }
    // An empty cell has the type None here, so CountOf(ItemType::None) would give the number of
    // cells without an item.
    int CountOf(ItemType type) const {
        int n = 0;
        for (Cell* c : board->GetAllCellList())
            n += TypeAt(c->X, c->Y) == type ? 1 : 0;
        return n;
    }
    // Compares the whole text and ignores the log level. The count covers the entries since the
    // log was last cleared.
    static int Lines(std::string_view text) {
        int n = 0;
        for (const auto& e : engine::Log::Entries())
            n += e.text == text ? 1 : 0;
        return n;
    }

    // None of these own their objects. The first three stay valid across scene loads; BuildScene
    // sets the other six.
    ResourcesMgr* resources = nullptr;
    GameMgr* gm = nullptr;
    EditorLevelMgr* levels = nullptr;
    ImageLibrary* images = nullptr;
    ParticleLibrary* particles = nullptr;
    Board* board = nullptr;
    engine::GameObject* bordersObject = nullptr;
    FallManager* falls = nullptr;
    Level* level = nullptr;
};

TEST_F(LevelSetupTest, TheLevelRegistersWithTheGameManager) {
    // No frame has been stepped yet, so the registration has to happen while the scene is being
    // built and cannot wait for the level's start.
    EXPECT_EQ(gm->level.get(), level);
}

TEST_F(LevelSetupTest, LayoutPiecesBecomeItemsAtTheirCells) {
    LevelEditorData data = Layout({
        "RGBY....",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "so.R....",
    });
    // Two pieces on one cell: the later one wins.
    Add(data, Piece::GreenCube, 3, 0);
    // One panel goes under a cube and the other into a cell without a piece, because a panel must
    // not depend on there being an item.
    AddPop(data, 3, 0);
    AddPop(data, 6, 6);
    Build(std::move(data));

    const struct {
        int x, y;
        ItemType type;
        ItemColor color;
    } expected[] = {
        {0, 7, ItemType::NormalColorCube, ItemColor::Red},
        {1, 7, ItemType::NormalColorCube, ItemColor::Green},
        {2, 7, ItemType::NormalColorCube, ItemColor::Blue},
        {3, 7, ItemType::NormalColorCube, ItemColor::Yellow},
        {0, 0, ItemType::SteelBlock, ItemColor::None},
        {1, 0, ItemType::Balloon, ItemColor::None},
        {3, 0, ItemType::NormalColorCube, ItemColor::Green},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(At(e.x, e.y)->ToString());
        const Item* item = ItemAt(e.x, e.y);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemType(), e.type);
        EXPECT_EQ(item->GetItemColor(), e.color);
        // The link is checked from both sides: the cell hands out the item, and the item names the
        // same cell.
        EXPECT_EQ(item->Cell(), At(e.x, e.y));
        EXPECT_EQ(item->transform()->parent(), board->ItemsParent.get());
        EXPECT_EQ(item->transform()->position(), At(e.x, e.y)->transform()->position());
    }
    // Cells without a piece stay empty until the falls run; the factory is not asked
    // for them.
    EXPECT_EQ(ItemAt(2, 0), nullptr);
    EXPECT_EQ(ItemAt(5, 5), nullptr);
    // Eight pieces were authored, but the red and the green cube share (3, 0), so seven items
    // remain. A leftover red cube would show up as an eighth child even though its cell no longer
    // refers to it.
    EXPECT_EQ(board->ItemsParent->childCount(), 7);
    EXPECT_FALSE(Logged(engine::LogLevel::Warning, "Can not create item"));

    // Panels lie in their cells, under the panel layer.
    int panels = 0;
    for (Cell* c : board->GetAllCellList())
        panels += c->HasItemPanel() ? 1 : 0;
    EXPECT_EQ(panels, 2);
    for (Cell* c : {At(3, 0), At(6, 6)}) {
        ItemPanel* panel = c->ItemPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetItemPanelType(), ItemPanelType::Pop);
        EXPECT_EQ(panel->Cell(), c);
        EXPECT_EQ(panel->transform()->parent(), board->ItemPanelParent.get());
        EXPECT_EQ(panel->transform()->position(), c->transform()->position());
    }
    // The layout is kept for the refills.
    ASSERT_NE(level->_levelData, nullptr);
    // GridData is indexed by column and then row, like Cells, so this is cell (3, 0), where the
    // later green cube also has to win in the data.
    EXPECT_EQ(level->_levelData->GridData[3][0].itemColor, ItemColor::Green);
}

// The three colours are drawn in advance from the same seed, and each piece is expected to get the
// draw that matches its place in the list.
TEST_F(LevelSetupTest, RandomPiecesDrawTheirColoursInPieceOrder) {
    engine::Random::InitState(kSeed);
    const ItemColor first = static_cast<ItemColor>(engine::Random::Range(1, 5));
    const ItemColor second = static_cast<ItemColor>(engine::Random::Range(1, 5));
    const ItemColor third = static_cast<ItemColor>(engine::Random::Range(1, 5));

    LevelEditorData data;
    // The list follows neither columns (4, 0, 7) nor rows (2, 6, 0). Drawing while walking the
    // grid would hand the colours out in a different order.
    Add(data, Piece::RamdonCube, 4, 2);
    Add(data, Piece::RamdonColorPlank, 0, 6);
    Add(data, Piece::RamdonColorBalloon, 7, 0);
    // Reseeding directly before the build means that its very first draw must be the first piece's
    // colour. Any extra draw earlier in the level start would shift all three.
    engine::Random::InitState(kSeed);
    Build(std::move(data));

    EXPECT_EQ(TypeAt(4, 2), ItemType::NormalColorCube);
    EXPECT_EQ(ItemAt(4, 2)->GetItemColor(), first);
    EXPECT_EQ(TypeAt(0, 6), ItemType::ColorPlank);
    EXPECT_EQ(ItemAt(0, 6)->GetItemColor(), second);
    EXPECT_EQ(TypeAt(7, 0), ItemType::ColorBalloon);
    EXPECT_EQ(ItemAt(7, 0)->GetItemColor(), third);
}

// The expected footprint of one obstacle. The anchor x, y is the cell the piece is authored on and
// equals cells[0]; a part's index in cells is also its expected combineId.
struct ObstacleCase {
    Piece piece;
    ItemType type;
    int x, y;
    // The cells of the parts in part order, the anchor first.
    std::vector<std::pair<int, int>> cells;
};

TEST_F(LevelSetupTest, MultiCellObstaclesCoverTheirCellsAndDropWhatWasUnderThem) {
    // The anchor of a Cockhorse is its top left cell: from (2, 4) it covers one column to the
    // right and one row down. The logs run to the right from their anchor.
    const std::vector<ObstacleCase> table = {
        {Piece::Cockhorse, ItemType::Cockhorse, 2, 4, {{2, 4}, {3, 4}, {2, 3}, {3, 3}}},
        {Piece::RollingLog3, ItemType::RollingLog3, 5, 6, {{5, 6}, {6, 6}, {7, 6}}},
        {Piece::RollingLog2, ItemType::RollingLog2, 0, 1, {{0, 1}, {1, 1}}},
    };
    LevelEditorData data;
    // Cubes authored under the obstacles, and a neighbour that stays.
    for (const ObstacleCase& c : table) {
        for (auto [x, y] : c.cells)
            Add(data, Piece::RedCube, x, y);
    }
    Add(data, Piece::BlueCube, 4, 3);
    // The obstacles come after the cubes so that on each anchor the later piece, the obstacle,
    // wins. The cubes on the remaining cells have to be cleared by the layout check.
    for (const ObstacleCase& c : table)
        Add(data, c.piece, c.x, c.y);
    Build(std::move(data));

    for (const ObstacleCase& c : table) {
        SCOPED_TRACE(ToString(c.type));
        const Item* anchor = ItemAt(c.x, c.y);
        ASSERT_NE(anchor, nullptr);
        // The parts are separate items joined by one controller, an object of its own beside them
        // under ItemsParent.
        CombineItemBase* controller = anchor->combineItemBase.get();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->gameObject()->name, std::string("CombineItem_") + ToString(c.type));
        EXPECT_EQ(controller->transform()->parent(), board->ItemsParent.get());
        ASSERT_EQ(controller->combineItems.size(), c.cells.size());
        // Part k must be the same item in three views: in its cell, in the controller's list at
        // index k, and by its own combineId.
        for (std::size_t k = 0; k < c.cells.size(); ++k) {
            const auto [x, y] = c.cells[k];
            const Item* part = ItemAt(x, y);
            ASSERT_NE(part, nullptr) << "part " << k;
            EXPECT_NE(dynamic_cast<const CombineItem*>(part), nullptr);
            EXPECT_EQ(part->GetItemType(), c.type);
            EXPECT_TRUE(part->GetisCombineItem());
            EXPECT_EQ(part->combineId, static_cast<int>(k));
            EXPECT_EQ(controller->combineItems[k].get(), part);
            EXPECT_EQ(part->transform()->position(), At(x, y)->transform()->position());
        }
    }
    // Nine cubes were authored beneath the obstacles (4 + 3 + 2). All of them are gone, and only
    // the neighbour at (4, 3) is left.
    EXPECT_EQ(CountOf(ItemType::NormalColorCube), 1);
    EXPECT_EQ(TypeAt(4, 3), ItemType::NormalColorCube);
    // The data under the obstacles is cleared as well.
    EXPECT_EQ(level->_levelData->GridData[3][3], ItemInfo{});
    EXPECT_EQ(level->_levelData->GridData[7][6], ItemInfo{});
}

TEST_F(LevelSetupTest, MultiCellObstaclesPastTheEdgeAreRefusedWithTheirErrorLine) {
    // Each anchor is itself on the board, but some part is not. RollingLog3 at column 6 would need
    // column 8, and the Cockhorse at (3, 0) would need row -1.
    const struct {
        ItemType type;
        int x, y;
        const char* error;
    } table[] = {
        {ItemType::RollingLog3, 6, 3, "RollingLog3障碍编辑在非法地带"},
        {ItemType::RollingLog3, 7, 3, "RollingLog3障碍编辑在非法地带"},
        {ItemType::RollingLog2, 7, 5, "RollingLog2障碍编辑在非法地带"},
        {ItemType::Cockhorse, 7, 4, "木马障碍编辑在非法地带"},
        {ItemType::Cockhorse, 3, 0, "木马障碍编辑在非法地带"},
    };
    // Two cells compare equal only with the same contents, so filling the grid with one cube value
    // lets the test count the untouched cells afterwards.
    const ItemInfo cube{ItemType::NormalColorCube, ItemColor::Red, ItemSkillType::None, false};
    for (const auto& c : table) {
        SCOPED_TRACE(std::string(ToString(c.type)) + " at " + std::to_string(c.x) + ":" +
                     std::to_string(c.y));
        engine::Log::Clear();
        auto data = std::make_unique<LevelData_Load>();
        data->InitGridData(8, 8);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y)
                data->GridData[x][y] = cube;
        }
        data->GridData[c.x][c.y] = {c.type, ItemColor::None, ItemSkillType::None, true};
        // Ownership moves into CheckLevelData and comes back with the result. The raw pointer is
        // kept only to show that the same object is returned, changed in place and not copied.
        LevelData* same = data.get();
        std::unique_ptr<LevelData> checked = level->CheckLevelData(std::move(data));
        EXPECT_EQ(checked.get(), same);
        // Two error lines are expected for each refusal: a fixed one for the kind of obstacle, and
        // one that gives the type and the cell.
        EXPECT_TRUE(Logged(engine::LogLevel::Error, c.error));
        EXPECT_TRUE(Logged(engine::LogLevel::Error, std::string(ToString(c.type)) + " at [" +
                                                        std::to_string(c.x) + ", " +
                                                        std::to_string(c.y) + "] reaches past"));
        // Its parts cannot be built, so the cell is emptied; nothing else changes.
        int cubes = 0;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y)
                cubes += checked->GridData[x][y] == cube ? 1 : 0;
        }
        EXPECT_EQ(checked->GridData[c.x][c.y], ItemInfo{});
        // Of 64 cells only the anchor changed. That includes the cells the obstacle could still
        // have covered, such as (7, 3) for RollingLog3 at (6, 3): a refused obstacle clears
        // nothing around it.
        EXPECT_EQ(cubes, 63);
    }
}

TEST_F(LevelSetupTest, MultiCellObstaclesAtTheLastFittingPlaceAreAccepted) {
    // The counterpart to the refused places: here the last part lies exactly on the edge.
    // RollingLog3 at column 5 ends in column 7, and the Cockhorse at (6, 1) ends at (7, 0). The
    // covered value counts the cells besides the anchor, which are the ones that must be emptied.
    const struct {
        ItemType type;
        int x, y;
        int covered;
    } table[] = {
        {ItemType::RollingLog3, 5, 0, 2},
        {ItemType::RollingLog2, 6, 7, 1},
        {ItemType::Cockhorse, 6, 1, 3},
    };
    const ItemInfo cube{ItemType::NormalColorCube, ItemColor::Yellow, ItemSkillType::None, false};
    for (const auto& c : table) {
        SCOPED_TRACE(ToString(c.type));
        engine::Log::Clear();
        auto data = std::make_unique<LevelData_Load>();
        data->InitGridData(8, 8);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y)
                data->GridData[x][y] = cube;
        }
        const ItemInfo anchor{c.type, ItemColor::None, ItemSkillType::None, true};
        data->GridData[c.x][c.y] = anchor;
        std::unique_ptr<LevelData> checked = level->CheckLevelData(std::move(data));
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
        // The anchor must come through unchanged, because it is the only record of the obstacle
        // from which its parts are built later.
        EXPECT_EQ(checked->GridData[c.x][c.y], anchor);
        int empty = 0;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y)
                empty += checked->GridData[x][y] == ItemInfo{} ? 1 : 0;
        }
        EXPECT_EQ(empty, c.covered);
    }
}

// The same refusal as in the CheckLevelData test, but through the whole build: the emptied anchor
// must leave neither parts nor a controller on the board.
TEST_F(LevelSetupTest, AnObstaclePastTheEdgeBuildsNothing) {
    LevelEditorData data;
    Add(data, Piece::Cockhorse, 7, 3);
    Add(data, Piece::RedCube, 6, 3);
    Build(std::move(data));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "木马障碍编辑在非法地带"));
    EXPECT_EQ(ItemAt(7, 3), nullptr);
    EXPECT_EQ(ItemAt(7, 2), nullptr);
    EXPECT_EQ(TypeAt(6, 3), ItemType::NormalColorCube);
    EXPECT_TRUE(
        board->ItemsParent->gameObject()->GetComponentsInChildren<CombineItemBase>().empty());
    // Controllers hang under ItemsParent too, so a single child means that the red cube is the
    // only thing made.
    EXPECT_EQ(board->ItemsParent->childCount(), 1);
}

// A checkerboard of cubes and steel blocks: the cubes lie where x + y is even.
const std::vector<std::string> kChecker = {
    "sRsGsBsY", "RsGsBsYs", "sRsGsBsY", "RsGsBsYs", "sRsGsBsY", "RsGsBsYs", "sRsGsBsY", "RsGsBsYs",
};

TEST_F(LevelSetupTest, ChosenPropsReplaceRandomCubes) {
    // The props are set before Build because they are placed while the level is being prepared.
    gm->curLvUseProp = {1, 2, 3};
    // With the factor at 3, the special items still have to come out at a world scale of 0.8
    // below.
    gm->cellScaleFactor = 3;
    Build(Layout(kChecker));

    EXPECT_EQ(CountOf(ItemType::SteelBlock), 32);
    // The checkerboard starts with 32 cubes. Three props leave 29 only if each one took a
    // different cube, and none of them may touch the 32 steel blocks.
    EXPECT_EQ(CountOf(ItemType::NormalColorCube), 29);
    EXPECT_EQ(CountOf(ItemType::SkillItem), 3);
    std::map<ItemSkillType, int> kinds;
    for (Cell* c : board->GetAllCellList()) {
        const Item* item = c->Item();
        if (!item || item->GetItemType() != ItemType::SkillItem) continue;
        SCOPED_TRACE(c->ToString());
        EXPECT_EQ((c->X + c->Y) % 2, 0) << "a prop landed where no cube was";
        ++kinds[item->GetItemSkillType()];
        // Items made by the level for a single cell hang under that cell, while the layout's items
        // hang under ItemsParent.
        EXPECT_EQ(item->transform()->parent(), c->transform());
        EXPECT_EQ(item->transform()->position(), c->transform()->position());
        // Special items have one size in the world wherever they are made.
        EXPECT_FLOAT_EQ(item->transform()->lossyScale().x, 0.8f);
        EXPECT_FLOAT_EQ(item->transform()->lossyScale().y, 0.8f);
        if (item->GetItemSkillType() == ItemSkillType::BallCube) {
            EXPECT_EQ(item->GetItemColor(), ItemColor::Blue);
        } else {
            EXPECT_EQ(item->GetItemColor(), ItemColor::None);
        }
    }
    EXPECT_EQ(kinds[ItemSkillType::Bomb], 1);
    EXPECT_EQ(kinds[ItemSkillType::BallCube], 1);
    // Prop 1 becomes a rocket of either direction, so only the sum of the two is fixed. A kind
    // that never appeared is read from the map as 0.
    EXPECT_EQ(kinds[ItemSkillType::RocketColum] + kinds[ItemSkillType::RocketRow], 1);
    // Replaced cubes are neither hit nor counted.
    EXPECT_TRUE(gm->obstacleCounts.empty());
    EXPECT_TRUE(gm->questGoalCounts.empty());
}

TEST_F(LevelSetupTest, PropsFindNoCubeWhenTheCubesRunOut) {
    LevelEditorData data = Layout({
        "ssssssss",
        "ssssssss",
        "ssssssss",
        "sssRssss",
        "ssssssss",
        "ssssssGs",
        "ssssssss",
        "ssssssss",
    });
    gm->curLvUseProp = {2, 2, 2};
    Build(std::move(data));
    const int placed = CountOf(ItemType::SkillItem);
    EXPECT_LE(placed, 2);
    // The number placed is left open and only the total is fixed: each of the three props either
    // takes a cube or logs that it found no cell. Both cubes taken gives 2 + 1, one taken gives 1
    // + 2.
    EXPECT_EQ(placed + Lines("************ cell == null"), 3);
    EXPECT_EQ(CountOf(ItemType::NormalColorCube), 2 - placed);
    // The picture has 64 cells and two cubes, so 62 steel blocks must still be there. Running out
    // of cubes must not make a prop take another kind of item.
    EXPECT_EQ(CountOf(ItemType::SteelBlock), 62);
}

TEST_F(LevelSetupTest, PropIdsOtherThanTheThreeBoardPropsPlaceNothing) {
    gm->curLvUseProp = {4, 0, 12};
    engine::Random::InitState(kSeed);
    // The checkerboard has no random pieces, so building it uses no draws of its own. If the props
    // use none either, the first draw after the build equals this value.
    const int nextDraw = engine::Random::Range(0, 1000);
    engine::Random::InitState(kSeed);
    Build(Layout(kChecker));
    EXPECT_EQ(CountOf(ItemType::SkillItem), 0);
    EXPECT_EQ(CountOf(ItemType::NormalColorCube), 32);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "prop 4 is not a board prop"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "prop 12 is not a board prop"));
    // No cell was drawn for them.
    EXPECT_EQ(engine::Random::Range(0, 1000), nextDraw);
}

TEST_F(LevelSetupTest, BoardPropBoostsPlaceTheirPropsCountTimes) {
    Build(Layout(kChecker));
    // The optional holds the test's own copy of the row, so its prop list can be replaced below
    // without changing the table. Only the type is taken from the configuration.
    std::optional<PropItemExcelProps> boost = resources->getPropItemProps(10);
    ASSERT_TRUE(boost.has_value());
    ASSERT_EQ(boost->type, PropType::PropBuff);
    // Two of prop 3 and one of prop 2, whatever the table says.
    boost->propLists = {std::make_shared<PropItemInfo>(PropItemInfo{3, 2}),
                        std::make_shared<PropItemInfo>(PropItemInfo{2, 1})};
    level->UseBoostProps(*boost);
    int balls = 0, bombs = 0;
    for (Cell* c : board->GetAllCellList()) {
        const Item* item = c->Item();
        if (!item || item->GetItemType() != ItemType::SkillItem) continue;
        balls += item->GetItemSkillType() == ItemSkillType::BallCube ? 1 : 0;
        bombs += item->GetItemSkillType() == ItemSkillType::Bomb ? 1 : 0;
    }
    EXPECT_EQ(balls, 2);
    EXPECT_EQ(bombs, 1);

    // A boost of another type places nothing.
    std::optional<PropItemExcelProps> scoreBoost = resources->getPropItemProps(6);
    ASSERT_TRUE(scoreBoost.has_value());
    ASSERT_NE(scoreBoost->type, PropType::PropBuff);
    scoreBoost->propLists = {std::make_shared<PropItemInfo>(PropItemInfo{2, 1})};
    level->UseBoostProps(*scoreBoost);
    // The three items from the first boost are still on the board. If the second boost had placed
    // its bomb, there would be four.
    EXPECT_EQ(CountOf(ItemType::SkillItem), 3);
}

TEST_F(LevelSetupTest, RandomCellDrawsTheRowFirstThenTheColumn) {
    // With cubes on all cells, the first cell drawn already qualifies, so no further draws get in
    // the way of the comparison.
    Build(Layout({"RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR",
                  "RRRRRRRR", "RRRRRRRR"}));
    // A seed whose first two draws differ, so the order shows.
    std::uint64_t seed = kSeed;
    int row = 0, column = 0;
    // If both draws were equal, for example row 4 and column 4, a swapped order would pass
    // unnoticed, so such seeds are skipped.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        row = engine::Random::Range(0, 8);
        column = engine::Random::Range(0, 8);
        if (row != column) break;
    }
    // The search has already used up two draws, so the generator is wound back for GetRandomCell
    // to see the same pair.
    engine::Random::InitState(seed);
    Cell* cell = level->GetRandomCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Y, row);
    EXPECT_EQ(cell->X, column);
}

TEST_F(LevelSetupTest, RandomCellIsNoneWithoutCubes) {
    // Steel, balloons and cells without an item all appear here, and none of them may be chosen.
    // The call must also come to an end when there is nothing to find.
    Build(Layout({"ssssssss", "oooooooo", "ssssssss", "oooooooo", "ssssssss", "oooooooo",
                  "ssssssss", "........"}));
    EXPECT_EQ(level->GetRandomCell(), nullptr);
}

TEST_F(LevelSetupTest, ChangeCellItemReplacesWithoutAHit) {
    Build(Layout(kChecker));
    Cell* cell = At(1, 0);
    ASSERT_EQ(TypeAt(1, 0), ItemType::SteelBlock);
    // Kept to look at the old item after the change. It is taken out of its cell at once and
    // marked for destruction, and no frame is stepped before it is read again.
    Item* old = cell->Item();
    level->ChangeCellItem(cell, {ItemType::SkillItem, ItemColor::None, ItemSkillType::Bomb, false});
    EXPECT_EQ(old->Cell(), nullptr);
    EXPECT_TRUE(old->gameObject()->IsDestroying());
    ASSERT_EQ(TypeAt(1, 0), ItemType::SkillItem);
    EXPECT_EQ(ItemAt(1, 0)->GetItemSkillType(), ItemSkillType::Bomb);
    EXPECT_EQ(ItemAt(1, 0)->transform()->parent(), cell->transform());
    EXPECT_TRUE(gm->obstacleCounts.empty());

    // Nothing made: the cell is left empty.
    level->ChangeCellItem(At(3, 0), {});
    EXPECT_EQ(ItemAt(3, 0), nullptr);
}

TEST_F(LevelSetupTest, CreatItemLeavesTheCellAloneWhenNothingIsMade) {
    Build(Layout(kChecker));
    const Item* before = ItemAt(2, 2);
    // Unlike ChangeCellItem, this must not remove the old item when nothing takes its place: the
    // result is null and the cell keeps what it had.
    EXPECT_EQ(level->CreatItem({}, At(2, 2)), nullptr);
    EXPECT_EQ(ItemAt(2, 2), before);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Can not create item: None"));
}

TEST_F(LevelSetupTest, TheLevelStartBuildsTheGuideLayoutAndSwitchesTheFallsOn) {
    // Level 15 plays on the layout its guide row names: its own.
    gm->curLevel = 15;
    // One frame is enough for the level's own start to run from curLevel to a finished board;
    // nothing is prepared by hand in this test.
    Step(1);
    // These lines are compared in full, including the wide punctuation, so changing the log text
    // in the level code breaks the test.
    EXPECT_EQ(Lines(">>>>>>>>>>>>>> 111111111111111111111"), 1);
    EXPECT_EQ(Lines(">>>>>>>>>当前关卡：15；；；>>>>>>>>>>>>读取关卡：15"), 1);
    EXPECT_EQ(level->LevelNoo, 15);

    // Layout 15: balloons of both kinds, sneakers, steel, a milk carton, holes and pop
    // panels.
    EXPECT_EQ(TypeAt(1, 6), ItemType::ColorBalloon);
    EXPECT_EQ(TypeAt(6, 6), ItemType::Shoes);
    EXPECT_EQ(TypeAt(3, 5), ItemType::Balloon);
    EXPECT_EQ(TypeAt(3, 4), ItemType::SteelBlock);
    EXPECT_EQ(TypeAt(0, 3), ItemType::Blank);
    EXPECT_EQ(TypeAt(6, 2), ItemType::MilkCarton);
    for (auto [x, y] : {std::pair{1, 4}, {6, 4}, {3, 1}, {4, 1}}) {
        EXPECT_TRUE(At(x, y)->HasItemPanel()) << x << ":" << y;
    }
    for (Cell* c : board->GetAllCellList())
        EXPECT_TRUE(c->HasItem()) << c->ToString();

    EXPECT_TRUE(level->isFall);
    EXPECT_TRUE(falls->_isActive);
    EXPECT_EQ(falls->_board.get(), board);
    // The fall manager works on the very object the level owns and not on a copy, so the level has
    // to keep it alive while the falls run.
    EXPECT_EQ(falls->_levelData, level->_levelData.get());
    // All eight filling cells lie in the top row of the eight columns.
    ASSERT_EQ(falls->_fillingCells.size(), 8u);
    for (const Cell* c : falls->_fillingCells)
        EXPECT_EQ(c->Y, 7);

    // One frame later every cell has its outline piece, laid out as the cells are.
    EXPECT_EQ(level->borders.get(), bordersObject->transform());
    // Fatal on purpose: the loop below asks for children 0 to 63 and must not run with fewer.
    ASSERT_EQ(bordersObject->transform()->childCount(), 64);
    for (int i = 0; i < 64; ++i) {
        const auto* piece =
            bordersObject->transform()->GetChild(i)->gameObject()->GetComponent<GameBorder>();
        ASSERT_NE(piece, nullptr);
        ASSERT_NE(piece->master, nullptr);
        // Borders and Cells are siblings under Board, so equal local positions put a piece on its
        // cell as long as both parents have the same transform.
        EXPECT_EQ(piece->transform()->localPosition, piece->master->transform()->localPosition);
        EXPECT_EQ(piece->transform()->localScale,
                  Vector3(Level::kBorderSize, Level::kBorderSize, Level::kBorderSize));
    }

    // Stopping has to reach both sides: the level's own flag and the fall manager's.
    level->StopFalls();
    EXPECT_FALSE(level->isFall);
    EXPECT_FALSE(falls->_isActive);
}

TEST_F(LevelSetupTest, WithoutALayoutTheBoardFillsWithRandomCubes) {
    // This number has neither a guide record nor a layout. Both lookups report an error, and the
    // level goes on with an empty grid.
    gm->curLevel = 999;
    Step(1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no guide record for level 999"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no layout numbered 999"));
    ASSERT_NE(level->_levelData, nullptr);
    for (const auto& column : level->_levelData->GridData) {
        for (const ItemInfo& info : column)
            EXPECT_EQ(info, ItemInfo{});
    }
    // The stored layout is empty, so all 64 cubes have to come from the falls. The frame count
    // leaves them time to fill the whole board.
    Step(600);
    EXPECT_EQ(CountOf(ItemType::NormalColorCube), 64);
}

TEST_F(LevelSetupTest, InTheLevelEditorSceneNothingIsBuiltDuringTheFirstSecond) {
    // The scene is built by the same function as the usual one, so only its name tells the level
    // that it is in the editor scene.
    engine::SceneManager::RegisterScene(Level::kLevelEditorScene, [this] { BuildScene(); });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Level::kLevelEditorScene));
    gm->curLevel = 1;
    // At sixty frames a second, 50 frames are about 0.83 seconds. The 15 that follow bring the
    // total to about 1.08 seconds, just past the wait.
    Step(50);
    EXPECT_EQ(board->Cells[0][0], nullptr);
    EXPECT_EQ(level->LevelNoo, 0);
    Step(15);
    ASSERT_NE(board->Cells[0][0], nullptr);
    EXPECT_EQ(level->LevelNoo, 1);
    EXPECT_TRUE(board->Cells[0][0]->HasItem());
}

}  // namespace

namespace {

// A tutorial board keeps its layout: the props the player took are not placed (they
// could replace a cube the guide points at); other boards get them.
TEST_F(LevelSetupTest, PropsAreNotPlacedOnTutorialBoards) {
    // Each pair holds a level number and the special items expected: none on the tutorial board of
    // level 2, all three on level 11.
    for (const auto& [levelNo, placed] : {std::pair{2, 0}, std::pair{11, 3}}) {
        SCOPED_TRACE(levelNo);
        gm->curLevel = levelNo;
        gm->curLvUseProp = {1, 2, 3};
        // The layout number is set by hand because PrepareLevel is called directly here. Level 2
        // uses layout 2, and level 11 uses layout 7.
        level->LevelNoo = levelNo == 2 ? 2 : 7;
        board->Prepare();
        level->PrepareLevel(level->LevelNoo);
        EXPECT_EQ(CountOf(ItemType::SkillItem), placed);
        // The items of this pass are destroyed and a frame is stepped, so that they are out of the
        // way before the next pass prepares the board again.
        for (Cell* c : board->GetAllCellList()) {
            if (Item* item = c->Item()) item->ReOrderDestory();
        }
        Step(1);
    }
    // At least one line is asked for and not exactly one, because the frame stepped in the loop
    // can also run the level's own start for the same layout.
    EXPECT_GT(Lines("Level: layout 2 is a tutorial board; no props are placed"), 0);
}

}  // namespace

namespace {

// Layout 7 has a 2x2 hole in the middle (columns 3-4, rows 3-4) and holes in its four
// corners. The outline's corner pieces turn round the middle hole's own corners in
// their inner form; the real cells keep the outer form; the hole shows no tile and the
// flat frame gives way.
TEST_F(LevelSetupTest, AroundAHoleTheOutlineCornersTakeTheirInnerForm) {
    gm->curLevel = 7;
    Step(2);
    ASSERT_EQ(TypeAt(3, 4), ItemType::Blank);
    ASSERT_EQ(TypeAt(0, 7), ItemType::Blank);
    // Looks a piece up by the cell it belongs to, so the test does not depend on the order of the
    // children. The result is null if no piece has that cell as its master.
    auto pieceOf = [&](int x, int y) -> const GameBorder* {
        for (int i = 0; i < bordersObject->transform()->childCount(); ++i) {
            const auto* piece =
                bordersObject->transform()->GetChild(i)->gameObject()->GetComponent<GameBorder>();
            if (piece && piece->master == At(x, y)) return piece;
        }
        return nullptr;
    };
    // An index outside the array throws through at() and does not read past the end. The pointer
    // can still be null, which is why the callers check it.
    auto corner = [](const GameBorder* piece, CornerBorderType type) {
        return piece->GO_CornerArrs.at(static_cast<std::size_t>(type)).get();
    };
    // True only if the inner child exists and is switched on. A corner without such a child counts
    // as having the outer form.
    auto inner = [](const engine::SpriteRenderer* outer) {
        const engine::Transform* t = outer->transform()->Find(GameBorder::kInnerCornerChild);
        return t && t->gameObject()->activeSelf();
    };
    // The hole's top-left corner, with real cells above, left and above-left.
    const GameBorder* hole = pieceOf(3, 4);
    ASSERT_NE(hole, nullptr);
    const engine::SpriteRenderer* holeCorner = corner(hole, CornerBorderType::CBT_LeftTop);
    ASSERT_NE(holeCorner, nullptr);
    EXPECT_TRUE(holeCorner->gameObject()->activeSelf());
    // Only the corner's own renderer is off. Its object stays active because the inner form is a
    // child of it.
    EXPECT_FALSE(holeCorner->enabled());
    EXPECT_TRUE(inner(holeCorner));
    // The top row's first real cell: the edge above it and the hole beside it.
    const GameBorder* edge = pieceOf(1, 7);
    ASSERT_NE(edge, nullptr);
    const engine::SpriteRenderer* edgeCorner = corner(edge, CornerBorderType::CBT_LeftTop);
    ASSERT_NE(edgeCorner, nullptr);
    EXPECT_TRUE(edgeCorner->gameObject()->activeSelf());
    EXPECT_TRUE(edgeCorner->enabled());
    EXPECT_FALSE(inner(edgeCorner));

    const auto* tile = At(3, 4)->gameObject()->GetComponent<engine::SpriteRenderer>();
    // A hole's cell may have no renderer at all or one that is switched off; either way no tile is
    // drawn.
    EXPECT_TRUE(tile == nullptr || !tile->enabled());
}

}  // namespace
