#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/CellValue.h"
#include "config/TableData.h"

// Skill-card strength in boss waves; `id` is a SkillCardType value.
struct BossSkillCardProps {
    int id = 0;
    std::string skillCardName;
    int Ad = 0;  // damage of each hit of the card's shots in a boss wave
    std::string des;
    std::string release_position;

    BossSkillCardProps getCopyInfo() const { return *this; }
};

inline int BossSkillCardPropsKey(const BossSkillCardProps& r) {
    return r.id;
}

class BossSkillCardPropsData : public TableData<BossSkillCardProps, BossSkillCardPropsKey> {
public:
    // Appends the record of one sheet row; always succeeds.
    bool ReadData(const Row& row);
    std::optional<BossSkillCardProps> getData(int id) const;
    std::vector<BossSkillCardProps> getDataLst() const;
};
