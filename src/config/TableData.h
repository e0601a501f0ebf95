#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

// Common part of the table containers: the records in sheet order and the scan by
// key shared by every getData. `KeyOf` extracts the lookup key of a record.
template <class Record, int (*KeyOf)(const Record&)>
class TableData {
public:
    std::vector<Record> allLst;

protected:
    // The first record with this key, or none after logging "错误日志》》》》" + key.
    const Record* FindFirst(int key) const {
        for (const Record& r : allLst) {
            if (KeyOf(r) == key) return &r;
        }
        engine::Log::Error("错误日志》》》》" + std::to_string(key));
        return nullptr;
    }
};
