#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/Direction.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/GameObjectPool.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "lane/SkillCardHand.h"
#include "types/BallCombineInfo.h"
#include "types/ItemEnums.h"
#include "types/SkillCardType.h"

namespace engine {
class SpriteRenderer;
}
class Cell;
class FallManager;

// The 8 by 8 grid of cells, and the resolution of a tap on it. X is the column
// (0 at the left), Y the row (0 at the bottom; row 7 is where new items enter).
//
// A tap on a special item fires it, or fires the special items touching it as one
// combination; touch and the falls stay off until that resolution is over.
class Board : public engine::Component {
public:
    static constexpr int Rows = 8;
    static constexpr int Cols = 8;

    // Seconds of the special-item resolutions, counted from the tap.
    // A special item fired alone hits its area this long after its look starts.
    static constexpr float kSpecialHitDelay = 0.5f;
    // A combination's look starts this long after the tap (the gather runs meanwhile).
    static constexpr float kCombineLookDelay = 0.6f;
    // A ball conversion turns the cubes this long after its beams start.
    static constexpr float kConversionDelay = 1.0f;
    // Converted items fire one after another this far apart; a converted cell found
    // empty takes kConvertedSkipInterval instead.
    static constexpr float kConvertedFireInterval = 0.02f;
    static constexpr float kConvertedSkipInterval = 0.005f;
    // The falls resume this long after the last converted item fired.
    static constexpr float kConversionFallsDelay = 1.0f;

    // Instantiated once per cell; it carries a Cell and a box collider tagged
    // "CellCollider".
    engine::Template CellTemplate;
    engine::Ref<engine::SpriteRenderer> borderSpr;
    engine::Ref<engine::Transform> CellsParent;
    engine::Ref<engine::Transform> ItemsParent;
    engine::Ref<engine::Transform> ItemPanelParent;
    engine::Ref<engine::Transform> ParticlesParent;
    float scaleCell = 1;
    // Cells[X][Y]; none until Prepare.
    std::array<std::array<Cell*, Rows>, Cols> Cells{};
    std::array<ItemSkillType, 2> DefaultRocketArray{ItemSkillType::RocketColum,
                                                    ItemSkillType::RocketRow};
    engine::CoroutineHandle InvoExplodesPecialIE;
    engine::CoroutineHandle ExplodeBallChangeCellsIe;
    // Cards dealt while no hand is on screen, in dealing order.
    std::vector<DealtCard> pendingCards;

    // Builds the grid: frame, cells, their links and area lists.
    void Prepare();
    void PrepareBoards();
    void CreateCells();
    void PrepareCells();

    // A tap on a cell: resolved when the cell holds an item that is matchable and
    // not part of a multi-cell obstacle.
    void CellTapped(Cell* cell);

    // The cell xNum columns and yNum rows away in that direction (straight
    // directions use only their own distance); None gives the cell itself. None
    // when off the board, and (with an error line) for a value outside Direction.
    Cell* GetNeighbourWithDirection(const Cell* cell, Direction direction, int xNum,
                                    int yNum) const;
    std::vector<Cell*> GetColumnCellList(const Cell* cell) const;
    std::vector<Cell*> GetRowCellList(const Cell* cell) const;
    // Every cell holding a colour cube of that colour, X outer, Y inner; empty when
    // `cell` holds no item.
    std::vector<Cell*> GetColorsCellList(const Cell* cell, ItemColor affectColorType) const;
    std::vector<Cell*> GetAllCellList() const;
    // The cube in the cell belongs to a same-colour group of two or more.
    bool NormalColorItemCheckIsHaSame(Cell* cell) const;

    void Explore(Cell* cell);
    // Blasts the group of the tapped cube with the obstacles it touches; a big
    // group leaves a special item in the tapped cell and deals a card.
    void ExporeNormalColorItem(Cell* cell, ItemType type, ItemColor color);
    // Locks touch, fires the bullets, then hits every listed item.
    void ExplodeMatchingCells(const std::vector<Cell*>& cells);
    // A rocket kind drawn at even odds from DefaultRocketArray.
    ItemSkillType GetItemTypeRocket() const;
    static SkillCardType GetSkillCardTypeByItemType(ItemSkillType itemSkillType);

    // Fires one bullet per colour cube of the list. With no spawner in the scene
    // nothing flies, and touch returns at once as in a boss wave.
    void FireBullets(const std::vector<Cell*>& cells);
    // Deals one card into the hand, or keeps it in pendingCards while there is none.
    void DealSkillCard(SkillCardType type, std::optional<BallCombineInfo> info);

    // A tap on a special item: switches touch and the falls off, then fires the item
    // alone or, with special items touching it, their combination.
    void ExploreSkillItem(Cell* cell);
    // None: the item in `cell` fires alone. Rocket_Rocket, Rocket_Bomb, Bomb_Bomb and
    // Ball_Ball: a combined blast (CombineSkill). Rocket_Ball and Bomb_Ball: a ball
    // conversion (CombineSkill2) of the ball in `ballCell`. `cellCombinSkills` is the
    // sorted group (none when firing alone).
    void ExplodeSpecial(Cell* cell, const std::vector<Cell*>* cellCombinSkills,
                        SkillCardType skillCardType, Cell* ballCell);
    // Deals the combination's card, gathers the group into `cell`, plays the look after
    // kCombineLookDelay and hits the combination's area kSpecialHitDelay later.
    void CombineSkill(Cell* cell, SkillCardType sillType,
                      const std::vector<Cell*>& cellCombinSkills);
    // Deals the card, gathers the group, beams from the tapped cell to every cube of
    // the ball's colour after kCombineLookDelay, turns them into bombs (Bomb_Ball) or
    // rockets of one random direction (Rocket_Ball) kConversionDelay later and fires
    // them one by one. Without a cube of the ball's colour nothing is converted: the
    // group is still consumed and the card dealt (with effectNum 0).
    void CombineSkill2(Cell* cell, SkillCardType sillType, Cell* combineCell,
                       const std::vector<Cell*>& cellCombinSkills);
    // Every member of the group but `cell` flies to the tapped item and is hit there.
    void SkillItemsGather(Cell* cell, const std::vector<Cell*>& cellCombinSkills);
    // After `invokeTime` seconds: bullets for the colour cubes of the list, then one hit
    // on the item of every listed cell that still holds one.
    void ExplodeEveryone(std::vector<Cell*> effectiveCellsRegion, float invokeTime);
    // The two conversion sequences: the cubes turn after kConversionDelay and the tapped
    // item goes; then the converted items fire.
    engine::Coroutine InvoExplodesPecial(std::vector<Cell*> cells, ItemSkillType changeType,
                                         engine::Ref<engine::Transform> ballcell);
    engine::Coroutine ExplodeBallChangeCells(std::vector<Cell*> cells);
    // Switches the fall controller on.
    void InvoStartFalls();

    // Sorts a group of special items by kind (balls, bombs, rockets; search order kept
    // among equals) and returns the combination its first two members make; None for
    // fewer than two special items.
    static SkillCardType GetCombineSkillType(std::vector<Cell*>& group);

    Cell* CellAt(int x, int y) const;

    // Leaves a burst of the particle template at `at` under ParticlesParent. A burst
    // that has played out switches itself off and is used again by a later burst of
    // the same template; a template that is not a one-shot particle burst is
    // instantiated every time.
    engine::GameObject* PlayBurst(const std::string& particleTemplate, engine::Vector3 at);
    // The pool of one burst template, none before its first burst.
    const engine::GameObjectPool* BurstPool(const std::string& particleTemplate) const;

private:
    engine::Coroutine ExplodeEveryoneAfter(std::vector<Cell*> area, float invokeTime);
    // Touch on and falls on: the special resolution is over.
    void EndSpecialResolution();
    // Bullets for the colour cubes of an area hit. With a bullet spawner it brings touch
    // and the falls back when its bullets are gone; without one, touch and the falls
    // come back once the last area hit of the resolution has landed.
    void FireSpecialBullets(const std::vector<Cell*>& cells);
    ::FallManager* Falls() const;

    // Area hits scheduled and not landed yet, and ball conversions still firing.
    int pendingSpecialHits_ = 0;
    int runningConversions_ = 0;
    std::map<std::string, engine::GameObjectPool, std::less<>> burstPools_;
};
