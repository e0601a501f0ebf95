/*
 * Builds a config in memory by feeding literal sheet rows to the tables of a GameExcelCfg, and
 * hands the caller sole ownership of it. Cells are matched to fields by position, so a value moved
 * within a row lands in a different field. Repeated calls build separate objects, so a test may
 * change the one it holds.
 */
#pragma once

#include <memory>

#include "config/GameExcelCfg.h"

// A small asset with a record or two in every table, built through the sheet-row
// readers the import uses.
inline std::unique_ptr<GameExcelCfg> MakeSampleConfig() {
    auto cfg = std::make_unique<GameExcelCfg>();
    cfg->itemPropsData.ReadData({1, "Red", "红", 1, "cube", 1, 6, 0, 1, 3, 1, 0});
    cfg->itemPropsData.ReadData({501, "Plank", "木板", 1, "", 0, 3, 0, 2, 0, 1, 1});
    // The thirteenth cell, past the twelve item columns, is isAffectItemDown, here 1.
    cfg->itemPanelPropsData.ReadData({2001, "Pop", "泡泡", 1, "", 0, 5, 0, 1, 0, 1, 0, 1});
    cfg->monsterPropsData.ReadData({1, "Orc", "兽人", 100, 1.5, 5, "", "orc"});
    cfg->bossPropsData.ReadData({101, "King", "国王", 5000, 0.5, 50, "", "king"});
    cfg->buffPropsData.ReadData({1001, "Slow", "减速", "slow", 0.5, 3, 2, 1});
    cfg->bossSkillCardPropsData.ReadData({1, "Rocket", 20, "", "lane"});
    cfg->gameDetailPropsData.ReadData({1, "engry_MaxNum", "体力上限", 5, ""});
    cfg->gameDetailPropsData.ReadData({2, "engry_CDTime", "体力恢复", 30, ""});
    cfg->propItemExcelPropsData.ReadData({1, 0, 0, 100, "", 0, 0, 0, 1, 301});
    cfg->propItemExcelPropsData.ReadData({6, 3, 1, 0, "1-1|2-2", 2, 0.5, 0, 6, 306});
    cfg->activityExcelPropsData.ReadData({1, 1, 0, 0, 1, 50, "1-1", 101, 102});
    // Type 2 is a quest: goalTime 30, goalType 6, goalNum 20, rewardGold 80, with an empty prop
    // list cell.
    cfg->activityExcelPropsData.ReadData({2, 2, 30, 6, 20, 80, "", 103, 104});
    cfg->activityExcelPropsData.ReadData({3, 2, 30, 4, 5, 80, "2-1", 103, 104});
    cfg->activityExcelPropsData.ReadData({4, 3, 0, 0, 0, 10, "", 105, 106});
    cfg->activityExcelPropsData.ReadData({5, 9, 0, 0, 0, 200, "3-1", 107, 108});
    cfg->activityExcelPropsData.ReadData({6, 7, 0, 0, 0, 1, "", 0, 0});
    cfg->languageData.ReadData({1, "开始 d%", "Start d%"});
    cfg->guideData.ReadData({1, 1, "", "", "11#12"});
    cfg->guideData.ReadData({2, 7, "", "", ""});
    return cfg;
}
