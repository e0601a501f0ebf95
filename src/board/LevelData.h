#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "board/items/ItemInfo.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "types/ItemEnums.h"

// The grid description of one level: what each cell holds when the level starts,
// and the source of the items that refill the board. The caller owns it.
class LevelData {
public:
    virtual ~LevelData() = default;

    // Indexed [X][Y]: X the column (0 at the left), Y the row (0 at the bottom).
    std::vector<std::vector<ItemInfo>> GridData;
    std::vector<std::vector<ItemPanelType>> GridItemPanelData;

    // The colours refills draw from, in this order.
    static constexpr std::array<ItemColor, 4> DefaultCubeArray{ItemColor::Yellow, ItemColor::Red,
                                                               ItemColor::Green, ItemColor::Blue};

    // The item to drop into an empty top cell.
    virtual ItemInfo GetNextFillItemType() = 0;
    virtual void Initialize() = 0;

    // The element at a uniform random index; the default value for an empty array.
    template <class T>
    static T GetRandomItemTypeFromArray(std::span<const T> itemTypeArray) {
        if (itemTypeArray.empty()) {
            engine::Log::Error("GetRandomItemTypeFromArray: empty array");
            return T{};
        }
        return itemTypeArray[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(itemTypeArray.size())))];
    }
    // A plain colour cube of a colour drawn from DefaultCubeArray.
    static ItemInfo GetRandomCubeItemType();
};

// The grid description built by the level registry from a level asset.
class LevelData_Load : public LevelData {
public:
    // Refills are always plain colour cubes of a random colour.
    ItemInfo GetNextFillItemType() override;
    void Initialize() override {}

    // Both grids [cols][rows], every entry zero.
    void InitGridData(int cols, int rows);
    // `pos` holds whole numbers (truncated); a cell outside the grid is logged and left.
    void SetGridData(engine::Vector2 pos, ItemInfo info);
    void SetItemPanelData(engine::Vector2 pos, ItemPanelType itemPanelType);

    // Kept for the level editor; the game never sets or calls it.
    std::function<void()> initCallBack;

private:
    bool InGrid(engine::Vector2 pos, int& x, int& y) const;
};
