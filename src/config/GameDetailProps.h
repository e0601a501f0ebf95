#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/CellValue.h"
#include "config/TableData.h"

// The ids of the game constants.
enum class GameDetailData {
    engry_MaxNum = 1,
    engry_CDTime = 2,
    evaluate_FirstLV = 3,
    evaluate_AgainTimes = 4,
    shop_buyEngry_gold = 5,
    shop_adBuyEngry_Maxtime = 6,
    buy_min_num = 101,
    rocket_cost = 102,
    bomb_cost = 103,
    colorball_cost = 104,
};

// One game constant; `id` is a GameDetailData value.
struct GameDetailProps {
    int id = 0;
    std::string nameEng;
    std::string nameChs;
    std::string effect;  // has no column: always empty
    float number = 0;    // the constant; callers truncate where they need an integer
    std::string des;

    // Every field but `effect`.
    GameDetailProps getCopyInfo() const;
};

inline int GameDetailPropsKey(const GameDetailProps& r) {
    return r.id;
}

class GameDetailPropsData : public TableData<GameDetailProps, GameDetailPropsKey> {
public:
    // Appends the record of one sheet row (columns id, nameEng, nameChs, number, des);
    // always succeeds.
    bool ReadData(const Row& row);
    std::optional<GameDetailProps> getData(int id) const;
    std::vector<GameDetailProps> getDataLst() const;
};
