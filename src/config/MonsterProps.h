#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/CellValue.h"
#include "config/TableData.h"

// One attacker or boss kind.
struct MonsterProps {
    int id = 0;
    std::string nameEng;
    std::string nameChs;  // shown on the health bar
    int hp = 0;
    float speed = 0;  // the attacker moves at speed × 0.01 × the wave's speed factor
    int defense = 0;  // shield taken off before health
    std::string des;
    std::string iconPath;  // look of the attacker or boss; empty: none loaded

    MonsterProps getCopyInfo() const { return *this; }
};

inline int MonsterPropsKey(const MonsterProps& r) {
    return r.id;
}

// Holds either the attacker sheet or the boss sheet (same columns).
class MonsterPropsData : public TableData<MonsterProps, MonsterPropsKey> {
public:
    // Appends the record of one sheet row; always succeeds.
    bool ReadData(const Row& row);
    std::optional<MonsterProps> getData(int id) const;
    std::vector<MonsterProps> getDataLst() const;
};
