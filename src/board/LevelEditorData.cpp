/*
 * Tells whether raw numbers belong to the level data's enumerations, builds the saved panel and
 * piece records, and expands a wave's monster counts into a spawn list. The checks take 64-bit
 * values, so a number too large for an int is tested whole and not cut down first.
 */
#include "board/LevelEditorData.h"

#include <algorithm>
#include <iterator>
#include <utility>

bool LevelEditorData::IsItemPiece(std::int64_t value) {
    // The accepted values have gaps, for example at 12 and 16, so a range test would let wrong
    // numbers through. The search is linear and does not depend on their order.
    static constexpr std::int64_t kValues[] = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 101, 102, 11, 13,   14,   15,  17,
        18, 19, 20, 21, 22, 23, 31, 32, 33, 34, 41, 42,  43,  44, 1001, 1002, 1003};
    return std::find(std::begin(kValues), std::end(kValues), value) != std::end(kValues);
}

bool LevelEditorData::IsItemPanel(std::int64_t value) {
    return value == 0 || value == 1;
}

bool LevelEditorData::IsLevelDifficulty(std::int64_t value) {
    return value >= 1 && value <= 4;
}

bool LevelEditorData::IsWaveType(std::int64_t value) {
    return value == 1 || value == 2;
}

bool LevelEditorData::IsLevelItemType(std::int64_t value) {
    return value == 0 || value == 1;
}

LevelEditorData::ItemSavePanel::ItemSavePanel(ItemPanel itemPanelType,
                                              LevelItemBehaviour::ItemType type,
                                              engine::Vector3 position, engine::Vector3 rotation,
                                              engine::Vector3 scale, int itemLayer,
                                              std::string itemTag)
    : itemPanelType_(itemPanelType),
      type_(type),
      position_(position),
      rotation_(rotation),
      scale_(scale),
      itemLayer_(itemLayer),
      itemTag_(std::move(itemTag)) {}

LevelEditorData::ItemSavePiece::ItemSavePiece(ItemPiece itemPieceType,
                                              LevelItemBehaviour::ItemType type,
                                              engine::Vector3 position, engine::Vector3 rotation,
                                              engine::Vector3 scale, int itemLayer,
                                              std::string itemTag)
    : itemPieceType_(itemPieceType),
      type_(type),
      position_(position),
      rotation_(rotation),
      scale_(scale),
      itemLayer_(itemLayer),
      itemTag_(std::move(itemTag)) {}

LevelEditorData::LevelEditorData() : waveList(1) {}
LevelEditorData::LevelEditorData(const LevelEditorData&) = default;
LevelEditorData::LevelEditorData(LevelEditorData&&) noexcept = default;
LevelEditorData& LevelEditorData::operator=(const LevelEditorData&) = default;
LevelEditorData& LevelEditorData::operator=(LevelEditorData&&) noexcept = default;
LevelEditorData::~LevelEditorData() = default;

// Lists each monster id as often as its count says, kind by kind: a count of 2 followed by a count
// of 1 gives the first id twice, then the second id once. A zero or negative count adds nothing.
std::vector<int> WaveInfo::getMonsterList() const {
    std::vector<int> list;
    // getAllCount leaves out negative counts, so they cannot turn this cast into a huge
    // reservation.
    list.reserve(static_cast<std::size_t>(getAllCount()));
    for (int i = 0; i < kMonsterKinds; ++i) {
        for (int n = 0; n < monsterCount[i]; ++n)
            list.push_back(monsterId[i]);
    }
    return list;
}

std::vector<int> WaveInfo::getBossList() const {
    // The list has exactly one entry, whatever value bossId holds.
    return {bossId};
}

int WaveInfo::getAllCount() const {
    int total = 0;
    for (int count : monsterCount) {
        // Negative counts are ignored and not subtracted, in line with getMonsterList: 5 and -3
        // total 5.
        if (count > 0) total += count;
    }
    return total;
}
