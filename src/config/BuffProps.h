#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/BuffCfg.h"
#include "config/CellValue.h"
#include "config/TableData.h"

// One buff as stored in the table. It is never handed out as it is: lookups turn it
// into a BuffCfg.
struct BuffProps {
    int id = 0;
    std::string nameEng;
    std::string nameChs;
    std::string effect;
    float number = 0;    // the buff's parameter
    float buffTime = 0;  // duration, seconds
    BuffOverlap buffOverlapType{};
    BuffCalculateType buffCalculateType{};
};

inline int BuffPropsKey(const BuffProps& r) {
    return r.id;
}

class BuffPropsData : public TableData<BuffProps, BuffPropsKey> {
public:
    // Appends the record of one sheet row; always succeeds.
    bool ReadData(const Row& row);
    // A new BuffCfg made from the first record with this id.
    std::optional<BuffCfg> getData(int id) const;
    std::vector<BuffCfg> getDataLst() const;

    // buffID = id, buffOverlap, buffCalculate, maxLimit = buffTime, numData = number;
    // the other fields stay 0.
    static BuffCfg MakeBuffCfg(const BuffProps& props);
};
