/*
 * Supplies random refill cubes and lets a level's two grids be sized and written by position.
 * InitGridData gives both grids the same shape, and both setters go through InGrid, which checks
 * and converts the position against GridData alone.
 */
#include "board/LevelData.h"

#include <string>

ItemInfo LevelData::GetRandomCubeItemType() {
    ItemInfo info;
    info.itemType = ItemType::NormalColorCube;
    info.itemColor = GetRandomItemTypeFromArray<ItemColor>(DefaultCubeArray);
    return info;
}

ItemInfo LevelData_Load::GetNextFillItemType() {
    return GetRandomCubeItemType();
}

void LevelData_Load::InitGridData(int cols, int rows) {
    // Negative sizes become zero, because the cast to size_t would turn -1 into a huge count.
    cols = cols < 0 ? 0 : cols;
    rows = rows < 0 ? 0 : rows;
    GridData.assign(static_cast<std::size_t>(cols),
                    std::vector<ItemInfo>(static_cast<std::size_t>(rows)));
    GridItemPanelData.assign(
        static_cast<std::size_t>(cols),
        std::vector<ItemPanelType>(static_cast<std::size_t>(rows), ItemPanelType::None));
}

bool LevelData_Load::InGrid(engine::Vector2 pos, int& x, int& y) const {
    // Compared as floats first so that huge or NaN positions never reach a cast.
    const float cols = static_cast<float>(GridData.size());
    const float rows = GridData.empty() ? 0.0f : static_cast<float>(GridData[0].size());
    // Truncation goes toward zero, so -0.5 becomes 0 and 7.9 becomes 7, while 8.0 is refused in a
    // grid of 8. NaN fails every comparison, and the negation turns that into a refusal.
    if (!(pos.x > -1.0f && pos.x < cols && pos.y > -1.0f && pos.y < rows)) {
        engine::Log::Error("LevelData: cell (" + std::to_string(pos.x) + ", " +
                           std::to_string(pos.y) + ") lies outside the grid");
        return false;
    }
    x = static_cast<int>(pos.x);
    y = static_cast<int>(pos.y);
    return true;
}

void LevelData_Load::SetGridData(engine::Vector2 pos, ItemInfo info) {
    int x = 0, y = 0;
    if (!InGrid(pos, x, y)) return;
    GridData[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = info;
}

void LevelData_Load::SetItemPanelData(engine::Vector2 pos, ItemPanelType itemPanelType) {
    int x = 0, y = 0;
    if (!InGrid(pos, x, y)) return;
    GridItemPanelData[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = itemPanelType;
}
