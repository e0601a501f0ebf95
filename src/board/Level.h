#pragma once

#include <memory>
#include <vector>

#include "board/LevelData.h"
#include "board/items/ItemInfo.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class Board;
class Cell;
class FallManager;
class GameBorder;
class ImageLibrary;
class Item;
class ParticleLibrary;
struct PropItemExcelProps;

// The level controller of the game scene: on its first frame it turns the running
// level number into a populated board (layout, multi-cell obstacles, cell panels,
// the props the player took along), switches the falls on and hands over to the
// lanes. It registers itself as GameMgr.level, through which the rest of the game
// reaches the board and the fall controller.
class Level : public engine::Component {
public:
    static constexpr const char* kLevelEditorScene = "LevelEditor";
    static constexpr float kBorderSize = 1.082f;
    // Layouts 1 to 6 are the tutorial's boards.
    static constexpr int kFirstUnguidedLayout = 7;

    // Set in the scene.
    engine::Ref<::Board> board;
    engine::Ref<::FallManager> FallManager;
    engine::Ref<::ParticleLibrary> ParticleLibrary;
    engine::Ref<::ImageLibrary> ImageLibrary;
    // The scene object "Borders" holding the border pieces; found on first use.
    engine::Ref<engine::Transform> borders;
    // The number of the level data whose layout fills the board.
    int LevelNoo = 0;
    // The layout of the running level; the falls draw their refills from it.
    std::unique_ptr<LevelData> _levelData;
    // True between StartFalls and StopFalls.
    bool isFall = false;

    void Awake() override;
    // The level start; in the level editor scene it waits one second first.
    void Start() override;

    // Creates the 64 empty cells.
    void PrepareBoard();
    // Fills the board from the layout of level data `levelNo`. Without such level data
    // (logged) the board starts empty and the falls fill it with random cubes.
    void PrepareLevel(int levelNo);
    // Checks the multi-cell obstacles of the layout and clears the cells they cover.
    // An obstacle that would reach past the board edge is logged and its cell
    // cleared, since its parts cannot be built. Returns the same layout.
    std::unique_ptr<LevelData> CheckLevelData(std::unique_ptr<LevelData> levelData);
    // A new item in `cell`, under the board's item layer, placed at the cell; none
    // (the cell is left as it is) when the factory makes nothing.
    Item* CreatItem(const ItemInfo& info, Cell* cell);

    // Places the board props the player took into the level (GameMgr.curLvUseProp),
    // in list order.
    void UseProps();
    // Places the board props a running boost of type 5 grants: each entry of its
    // prop list `num` times.
    void UseBoostProps(const PropItemExcelProps& boost);
    // Places one board prop (1 rocket, 2 bomb, 3 blue colour ball) on a random colour
    // cube; logs "************ cell == null" and places nothing when no cube is hit.
    // Other ids are not board props: logged, nothing placed.
    void StartAutoUseProp(int id);
    // A random cell holding a colour cube: up to 64 draws of a row and then a column;
    // none when every draw misses.
    Cell* GetRandomCell();
    // Replaces the item of `cell` (the old one goes without a hit) by a new item made
    // under the cell itself.
    void ChangeCellItem(Cell* cell, const ItemInfo& info);

    // Hands the board and the layout to the fall controller and switches it on/off.
    void StartFalls();
    void StopFalls();

    // One frame after the board fill: the border pass over `cellLst`.
    engine::Coroutine startCreateCor(std::vector<Cell*> cellLst);
    // A border piece for `cell` under the container "Borders"; none without one.
    GameBorder* createBorder(Cell* cell, float size);
    // Shows the pieces that outline `cell` and its neighbours' holes.
    void setBoradBorder(Cell* cell, GameBorder* gameBorder);

private:
    // The level start proper: layout number, factory, board, layout, falls, lanes.
    void LevelStart();
    engine::Coroutine gameStart();
    // Builds the further parts of the multi-cell obstacle anchored in `anchorCell` and
    // its controller.
    void CreateCombineParts(const ItemInfo& info, Cell* anchorCell, Item* anchor);
    engine::Transform* FindBorders(const std::vector<Cell*>& cells) const;
};
