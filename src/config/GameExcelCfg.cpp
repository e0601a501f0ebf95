/*
 * Serves the loaded tables in three ways: activities sorted into one list per type, full lists
 * cached on first request, and lookups by id passed on to the table concerned. InitData must run
 * after the tables are filled, because the per-type lists are empty until then. The cached lists
 * are snapshots, so a table changed after the first request no longer matches its list.
 */
#include "GameExcelCfg.h"

#include "engine/Log.h"

void GameExcelCfg::InitData() {
    InitActivityExcelPropsCfg();
}

void GameExcelCfg::InitActivityExcelPropsCfg() {
    // getDataLst yields copies, so moving the records out leaves the table intact for lookups by
    // id.
    for (ActivityExcelProps& p : activityExcelPropsData.getDataLst()) {
        switch (p.type) {
            case ActivityType::WinActivity:
                WinActivityPropsList.push_back(std::move(p));
                break;
            case ActivityType::QuestActivity:
                QuestActivityPropsList.push_back(std::move(p));
                break;
            case ActivityType::ActivityReward:
                ActivityRewardPropsList.push_back(std::move(p));
                break;
            case ActivityType::StageActivity:
                StageActivityPropsList.push_back(std::move(p));
                break;
            // The JSON reader accepts any int as a type, so unlisted values can get here. Such a
            // record joins no per-type list but stays in the table.
            default:
                break;
        }
    }
}

// Returns the member list itself, so edits through the pointer are seen by all callers. A known
// type without activities gives an empty list, not null.
std::vector<ActivityExcelProps>* GameExcelCfg::GetActivityListByType(ActivityType type) {
    switch (type) {
        case ActivityType::WinActivity:
            return &WinActivityPropsList;
        case ActivityType::QuestActivity:
            return &QuestActivityPropsList;
        case ActivityType::ActivityReward:
            return &ActivityRewardPropsList;
        case ActivityType::StageActivity:
            return &StageActivityPropsList;
    }
    // Reached when the value matches none of the four cases; callers have to be ready for null.
    engine::Log::Error("没有这个活动列表");
    return nullptr;
}

namespace {
template <class List, class Build>
const List& Cached(std::optional<List>& cache, Build build) {
    // The optional tells "not built yet" from "built but empty", so an empty table is not copied
    // again on each call. The cache is not replaced once set, which keeps returned references
    // valid as long as the configuration lives.
    if (!cache) cache = build();
    return *cache;
}
}  // namespace

const std::vector<ItemProps>& GameExcelCfg::ItemPropsInfoLst() {
    return Cached(itemPropsInfoLst, [&] { return itemPropsData.getDataLst(); });
}
const std::vector<ItemPanelProps>& GameExcelCfg::ItemPanelPropsInfoLst() {
    return Cached(itemPanelPropsInfoLst, [&] { return itemPanelPropsData.getDataLst(); });
}
const std::vector<MonsterProps>& GameExcelCfg::MonsterPropsInfoLst() {
    return Cached(monsterPropsInfoLst, [&] { return monsterPropsData.getDataLst(); });
}
// Bosses share the monster record type but have their own table and cache.
const std::vector<MonsterProps>& GameExcelCfg::BossPropsInfoLst() {
    return Cached(bossPropsInfoLst, [&] { return bossPropsData.getDataLst(); });
}
const std::vector<BuffCfg>& GameExcelCfg::BuffCfgPropsLst() {
    return Cached(buffCfgPropsLst, [&] { return buffPropsData.getDataLst(); });
}
const std::vector<BossSkillCardProps>& GameExcelCfg::BossSkillCardPropsLst() {
    return Cached(bossSkillCardPropsLst, [&] { return bossSkillCardPropsData.getDataLst(); });
}
const std::vector<GameDetailProps>& GameExcelCfg::GameDetailPropsLst() {
    return Cached(gameDetailPropsLst, [&] { return gameDetailPropsData.getDataLst(); });
}
const std::vector<PropItemExcelProps>& GameExcelCfg::PropItemExcelPropsLst() {
    return Cached(propItemExcelPropsLst, [&] { return propItemExcelPropsData.getDataLst(); });
}
// Holds all activities, including those whose type has no list of its own.
const std::vector<ActivityExcelProps>& GameExcelCfg::ActivityExcelPropsLst() {
    return Cached(activityExcelPropsLst, [&] { return activityExcelPropsData.getDataLst(); });
}

std::optional<ItemProps> GameExcelCfg::getObstacleProps(int id) const {
    return itemPropsData.getData(id);
}
std::optional<ItemPanelProps> GameExcelCfg::getItemPanelProps(int id) const {
    return itemPanelPropsData.getData(id);
}
std::optional<MonsterProps> GameExcelCfg::getMonsterProps(int id) const {
    return monsterPropsData.getData(id);
}
// Searches the boss table alone, so the same id may mean another record in getMonsterProps.
std::optional<MonsterProps> GameExcelCfg::getBossProps(int id) const {
    return bossPropsData.getData(id);
}
std::optional<BuffCfg> GameExcelCfg::getBuffCfgProps(int id) const {
    return buffPropsData.getData(id);
}
std::optional<BossSkillCardProps> GameExcelCfg::GetBossSkillCardProps(int id) const {
    return bossSkillCardPropsData.getData(id);
}
std::optional<GameDetailProps> GameExcelCfg::GetGameDetailProps(int id) const {
    return gameDetailPropsData.getData(id);
}
std::optional<PropItemExcelProps> GameExcelCfg::GetPropItemProps(int id) const {
    return propItemExcelPropsData.getData(id);
}
std::optional<ActivityExcelProps> GameExcelCfg::GetActivityExcelPropsbyId(int id) const {
    return activityExcelPropsData.getData(id);
}
std::optional<GuideInfo> GameExcelCfg::getGuideInfo(int id) const {
    return guideData.getData(id);
}

// Points into the language table instead of copying, so the pointer must not outlive the
// configuration or a change to that table.
const LanguageInfo* GameExcelCfg::getLanguageInfo(int id) const {
    return languageData.getConfigByID(id);
}

std::vector<GuideInfo> GameExcelCfg::getGuideInfoLst() const {
    return guideData.getDataLst();
}
