#pragma once

#include "config/ActivityExcelProps.h"
#include "config/PropItemExcelProps.h"
#include "config/PropItemInfo.h"
#include "game/ActivityInfo.h"
#include "game/Archive.h"
#include "game/UseStagePropInfo.h"

// The field lists of the save record and of every record it holds, each in the
// order the save file has them and under the file's key. These lists are the only
// place a saved field is named: the save file's reading and writing and the game
// manager's copy all walk them, so a field added to a record is added here once.
//
// A list takes a visitor `v` and one or more records of the same shape (`r...`),
// and hands the visitor each field of all of them at once: the JSON reader and
// writer walk one record, the game manager's copy walks a source and a target.
// The visitor's calls:
//   v.Value(key, x...)           a number, flag, text, enum, list of numbers, reward
//                                list or the bag of props
//   v.Record(key, fields, x...)  a record nested by value, with its field list
//   v.List(key, fields, x...)    a list of records held by value
//   v.Shared(key, fields, x...)  a list of activity records that other lists may
//                                hold too (saved once, named by index)

inline constexpr auto PropItemInfoFields = [](auto& v, auto&... r) {
    v.Value("id", r.id...);
    v.Value("num", r.num...);
};

inline constexpr auto ActivityExcelPropsFields = [](auto& v, auto&... r) {
    v.Value("id", r.id...);
    v.Value("type", r.type...);
    v.Value("goalTime", r.goalTime...);
    v.Value("goalType", r.goalType...);
    v.Value("goalNum", r.goalNum...);
    v.Value("rewardGold", r.rewardGold...);
    v.Value("propLists", r.propLists...);
    v.Value("titleNameId", r.titleNameId...);
    v.Value("acivityDesId", r.acivityDesId...);
};

inline constexpr auto PropItemExcelPropsFields = [](auto& v, auto&... r) {
    v.Value("id", r.id...);
    v.Value("type", r.type...);
    v.Value("useType", r.useType...);
    v.Value("price", r.price...);
    v.Value("propLists", r.propLists...);
    v.Value("rewardStageNum", r.rewardStageNum...);
    v.Value("rewardTime", r.rewardTime...);
    v.Value("prop_num", r.prop_num...);
    v.Value("imageId", r.imageId...);
    v.Value("nameId", r.nameId...);
};

inline constexpr auto ActivityInfoFields = [](auto& v, auto&... r) {
    v.Value("type", r.type...);
    v.Value("FinishNum", r.FinishNum...);
    v.Record("activityExcelProps", ActivityExcelPropsFields, r.activityExcelProps...);
    v.Value("winningNum", r.winningNum...);
    v.Value("isCanGet", r.isCanGet...);
    v.Value("lastActivityId", r.lastActivityId...);
    v.Value("openAcitvityTime", r.openAcitvityTime...);
    v.Value("goalTypeNum", r.goalTypeNum...);
    v.Value("isTodayGet", r.isTodayGet...);
};

inline constexpr auto UseStagePropInfoFields = [](auto& v, auto&... r) {
    v.Value("propId", r.propId...);
    v.Record("propItemExcelProps", PropItemExcelPropsFields, r.propItemExcelProps...);
    v.Value("openBuffTime", r.openBuffTime...);
};

// Every field of the save record that the game manager keeps under the same name:
// all but the language, which the language manager keeps.
inline constexpr auto ArchiveManagerFields = [](auto& v, auto&... r) {
    v.Value("loginNum", r.loginNum...);
    v.Value("curMaxLevel", r.curMaxLevel...);
    v.Value("curLevel", r.curLevel...);
    v.Value("engryNum", r.engryNum...);
    v.Value("gold", r.gold...);
    v.Value("lastOffLineTime", r.lastOffLineTime...);
    v.Value("lastFreeFishTime", r.lastFreeFishTime...);
    v.Value("isMusic", r.isMusic...);
    v.Value("isSound", r.isSound...);
    v.Value("isFirstEvaluate", r.isFirstEvaluate...);
    v.Value("isCanAgainEvaluate", r.isCanAgainEvaluate...);
    v.Value("isTodayEvaluate", r.isTodayEvaluate...);
    v.Value("lastEvaluateDate", r.lastEvaluateDate...);
    v.Value("curTodayAdBuyEngryTime", r.curTodayAdBuyEngryTime...);
    v.Value("curTodayAdBuyLifeTime", r.curTodayAdBuyLifeTime...);
    v.Value("curTodayAdBuyPropsTime", r.curTodayAdBuyPropsTime...);
    v.Value("propDic", r.propDic...);
    v.Shared("activityInfos", ActivityInfoFields, r.activityInfos...);
    v.List("useStagePropInfoList", UseStagePropInfoFields, r.useStagePropInfoList...);
    v.Shared("curActivityInfoQueue", ActivityInfoFields, r.curActivityInfoQueue...);
    v.Value("curGuideFinishLevel", r.curGuideFinishLevel...);
};

inline constexpr auto ArchiveFields = [](auto& v, auto&... r) {
    ArchiveManagerFields(v, r...);
    v.Value("languageId", r.languageId...);
};
