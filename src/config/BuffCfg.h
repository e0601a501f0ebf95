#pragma once

#include "types/BuffEnums.h"

// The configuration of a buff kind.
struct BuffCfg {
    int buffID = 0;
    BuffType buffType = BuffType::Null;
    BuffOverlap buffOverlap{};
    BuffCalculateType buffCalculate{};
    float frequencyTime = 0;  // period of a Frequency buff, seconds
    float maxLimit = 0;       // duration, seconds
    // The buff's parameter handed to its owner. Every buff comes from the buff table,
    // whose parameter column is a float, so it is held as one.
    float numData = 0;
    int maxLayer = 0;  // most layers an AddLayer buff may reach
    float layerPercent = 0;
};
