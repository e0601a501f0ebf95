#pragma once

#include <optional>
#include <vector>

#include "config/ActivityExcelProps.h"
#include "config/BossSkillCardProps.h"
#include "config/BuffProps.h"
#include "config/GameDetailProps.h"
#include "config/GuideInfo.h"
#include "config/ItemPanelProps.h"
#include "config/ItemProps.h"
#include "config/LanguageInfo.h"
#include "config/MonsterProps.h"
#include "config/PropItemExcelProps.h"

// The configuration asset "Data/ExcelData/GameExcelInfo": every tuning table of the
// game. The stored containers come first, in their stored order; the rest is built
// at run time. Loaded once at start-up (GameExcelCfgJson) and read-only afterwards.
class GameExcelCfg {
public:
    static constexpr const char* kAssetPath = "Data/ExcelData/GameExcelInfo";

    ItemPropsData itemPropsData;
    ItemPanelPropsData itemPanelPropsData;
    MonsterPropsData monsterPropsData;
    MonsterPropsData bossPropsData;
    BuffPropsData buffPropsData;
    BossSkillCardPropsData bossSkillCardPropsData;
    GameDetailPropsData gameDetailPropsData;
    PropItemExcelPropsData propItemExcelPropsData;
    ActivityExcelPropsData activityExcelPropsData;
    LanguageData languageData;
    GuideData guideData;

    // The activities by type, filled by InitActivityExcelPropsCfg.
    std::vector<ActivityExcelProps> StageActivityPropsList;
    std::vector<ActivityExcelProps> WinActivityPropsList;
    std::vector<ActivityExcelProps> QuestActivityPropsList;
    std::vector<ActivityExcelProps> ActivityRewardPropsList;

    // Run once, right after the asset is loaded.
    void InitData();
    // Appends a copy of every activity to the list of its type; other types are
    // dropped. The lists are never cleared, so this runs once per loaded asset.
    void InitActivityExcelPropsCfg();
    // The shared list of that type; none, after logging "没有这个活动列表", for any
    // other type.
    std::vector<ActivityExcelProps>* GetActivityListByType(ActivityType type);

    // Full lists of copies, built on first use and afterwards the same list.
    const std::vector<ItemProps>& ItemPropsInfoLst();
    const std::vector<ItemPanelProps>& ItemPanelPropsInfoLst();
    const std::vector<MonsterProps>& MonsterPropsInfoLst();
    const std::vector<MonsterProps>& BossPropsInfoLst();
    const std::vector<BuffCfg>& BuffCfgPropsLst();
    const std::vector<BossSkillCardProps>& BossSkillCardPropsLst();
    const std::vector<GameDetailProps>& GameDetailPropsLst();
    const std::vector<PropItemExcelProps>& PropItemExcelPropsLst();
    const std::vector<ActivityExcelProps>& ActivityExcelPropsLst();

    // By-key lookups: a copy of the first matching record, or none after the error
    // log "错误日志》》》》" + key.
    std::optional<ItemProps> getObstacleProps(int id) const;
    std::optional<ItemPanelProps> getItemPanelProps(int id) const;
    std::optional<MonsterProps> getMonsterProps(int id) const;
    std::optional<MonsterProps> getBossProps(int id) const;
    std::optional<BuffCfg> getBuffCfgProps(int id) const;
    std::optional<BossSkillCardProps> GetBossSkillCardProps(int id) const;
    std::optional<GameDetailProps> GetGameDetailProps(int id) const;
    std::optional<PropItemExcelProps> GetPropItemProps(int id) const;
    std::optional<ActivityExcelProps> GetActivityExcelPropsbyId(int id) const;
    std::optional<GuideInfo> getGuideInfo(int id) const;

    // The stored text record itself; none (no log) for an unknown id.
    const LanguageInfo* getLanguageInfo(int id) const;
    // A new list of copies of every guide record on every call.
    std::vector<GuideInfo> getGuideInfoLst() const;

private:
    std::optional<std::vector<ItemProps>> itemPropsInfoLst;
    std::optional<std::vector<ItemPanelProps>> itemPanelPropsInfoLst;
    std::optional<std::vector<MonsterProps>> monsterPropsInfoLst;
    std::optional<std::vector<MonsterProps>> bossPropsInfoLst;
    std::optional<std::vector<BuffCfg>> buffCfgPropsLst;
    std::optional<std::vector<BossSkillCardProps>> bossSkillCardPropsLst;
    std::optional<std::vector<GameDetailProps>> gameDetailPropsLst;
    std::optional<std::vector<PropItemExcelProps>> propItemExcelPropsLst;
    std::optional<std::vector<ActivityExcelProps>> activityExcelPropsLst;
};
