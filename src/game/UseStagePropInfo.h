#pragma once

#include <cstdint>

#include "config/PropItemExcelProps.h"

// One running timed boost: the prop that started it, its table record as it was
// when received, and when it was received (game timestamp, seconds).
struct UseStagePropInfo {
    int propId = 0;
    PropItemExcelProps propItemExcelProps;
    std::int64_t openBuffTime = 0;

    // Seconds the boost lasts: rewardTime hours.
    double DurationSeconds() const {
        return static_cast<double>(propItemExcelProps.rewardTime) * 3600.0;
    }
    // Over once the elapsed seconds reach the duration.
    bool IsOver(std::int64_t now) const {
        return static_cast<double>(now - openBuffTime) >= DurationSeconds();
    }
};
