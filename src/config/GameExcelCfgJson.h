#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/GameExcelCfg.h"

// Reads and writes the configuration asset as JSON.
//
// Format: one object whose keys are the stored containers in order ("itemPropsData",
// "itemPanelPropsData", "monsterPropsData", "bossPropsData", "buffPropsData",
// "bossSkillCardPropsData", "gameDetailPropsData", "propItemExcelPropsData",
// "activityExcelPropsData", "languageData", "guideData"). Each container is an object
// holding its list: {"allLst": [...]}, and "languageData" {"languageAllData": [...]}.
// Each record is an object keyed by its field names. Integer fields (and the
// enumerations, by value) are JSON integers, float fields any JSON number, text
// fields strings, prop lists arrays of {"id": int, "num": int}, int lists arrays of
// integers, "languageLst" an array of exactly two strings (Chinese, then English).
// An ItemPanelProps record is {"itemProps": {...an ItemProps...}, "isAffectItemDown":
// int}; a GameDetailProps record has no "effect"; a GuideInfo record holds
// "curLevel", "targetLevel" and "dialogMsgIdList".
//
// Every record is checked: a missing field or a value of the wrong type is a problem
// naming the container, the record and the field, e.g.
//   GameExcelInfo: itemPropsData record id 3: field "clean_time" must be an integer
// Any problem makes loading fail as a whole. Keys that the format does not know are
// ignored with a warning in the log.
class GameExcelCfgJson {
public:
    // Builds the asset from a parsed document. None when anything is wrong; every
    // problem found is appended to `problems`. `assetName` opens each message.
    static std::unique_ptr<GameExcelCfg> FromJson(const nlohmann::json& doc,
                                                  std::vector<std::string>& problems,
                                                  std::string_view assetName = "GameExcelInfo");

    // Loads the asset from a resource path (engine::Resources). None when the asset is
    // missing, unreadable or has problems; each problem is logged as an error and,
    // when `problems` is given, appended to it. InitData is left to the caller.
    static std::unique_ptr<GameExcelCfg> Load(std::string_view path = GameExcelCfg::kAssetPath,
                                              std::vector<std::string>* problems = nullptr);

    // The problems of the asset at `path`; empty when it loads cleanly.
    static std::vector<std::string> FindProblems(std::string_view path = GameExcelCfg::kAssetPath);

    // The stored containers in the format above, keys in stored order.
    static nlohmann::ordered_json ToJson(const GameExcelCfg& cfg);
    // The asset's file form: the containers on their own lines and each record on
    // one line, so a change to a record shows as a change to one line.
    static std::string ToText(const GameExcelCfg& cfg);
};
