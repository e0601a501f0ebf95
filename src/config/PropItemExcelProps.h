#pragma once

#include <optional>
#include <vector>

#include "config/CellValue.h"
#include "config/PropItemInfo.h"
#include "config/TableData.h"

// One prop. Props 1, 2 and 3 are the rocket, bomb and colour ball bought for gold.
struct PropItemExcelProps {
    int id = 0;
    int type = 0;     // applied at once: 2 energy; 3, 4, 5 timed boosts
    int useType = 0;  // 0: granted props go into the stock; else applied at once by type
    float price = 0;
    PropItemList propLists;    // copies share the entries
    float rewardStageNum = 0;  // reward multiplier of type 3
    float rewardTime = 0;      // duration of a timed boost, hours
    int prop_num = 0;          // energy per granted unit (type 2)
    int imageId = 0;           // icon: sprite "props/" + imageId
    int nameId = 0;            // text id of the name

    PropItemExcelProps getCopyInfo() const { return *this; }
};

inline int PropItemExcelPropsKey(const PropItemExcelProps& r) {
    return r.id;
}

class PropItemExcelPropsData : public TableData<PropItemExcelProps, PropItemExcelPropsKey> {
public:
    // Appends the record of one sheet row. False (and nothing appended) when the prop
    // list holds a non-integer, which stops the import.
    bool ReadData(const Row& row);
    std::optional<PropItemExcelProps> getData(int id) const;
    std::vector<PropItemExcelProps> getDataLst() const;
};
