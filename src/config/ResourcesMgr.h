#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameExcelCfg.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// An audio clip: the resource path it was asked for and the sound file found for it.
struct AudioClip {
    std::string path;  // "ResAudio/..."
    std::filesystem::path file;
};

// The run-time access point to the configuration tables and the game's resource
// loading (UI templates, effect templates, sprites, audio clips). One instance, on
// a persistent object of the first scene; it loads the tables when it is created.
//
// Table getters hand out copies the caller owns (shallow: prop-list entries and a
// panel's item record are shared with the table). Without a loaded asset every
// getter logs "gameExcelCfg== null" and returns none.
class ResourcesMgr : public engine::Component {
public:
    ResourcesMgr();
    ~ResourcesMgr() override;

    static ResourcesMgr* getInst();

    void Awake() override;

    // Loads "Data/ExcelData/GameExcelInfo", keeps it and runs its InitData. A missing
    // or faulty asset leaves no tables (the problems are in the log).
    void InitAllCfg();
    // The loaded asset, or none.
    GameExcelCfg* gameExcelCfg() const { return gameExcelCfg_.get(); }

    std::optional<ItemProps> getItemProps(int id) const;
    std::optional<ItemPanelProps> getItemPanelProps(int id) const;
    std::optional<MonsterProps> getMonsterProps(int id) const;
    std::optional<MonsterProps> getBossProps(int id) const;
    std::optional<BossSkillCardProps> getBossSkillCardProps(int id) const;
    std::optional<BuffCfg> getBuffProps(int id) const;
    std::optional<GameDetailProps> getGameDetailProps(int id) const;
    std::optional<PropItemExcelProps> getPropItemProps(int id) const;
    std::optional<ActivityExcelProps> getActivityExcelPropsbyId(int id) const;
    std::optional<GuideInfo> getGuideInfo(int curLevel) const;
    std::vector<GuideInfo> getGuideInfoLst() const;

    // The asset's cached full lists (empty without an asset).
    const std::vector<ItemProps>& getItemPropsLst();
    const std::vector<ItemPanelProps>& getItemPanelPropsLst();
    const std::vector<MonsterProps>& getMonsterPropsLst();
    const std::vector<MonsterProps>& getBossPropsLst();
    const std::vector<BossSkillCardProps>& getBossSkillCardPropsLst();
    const std::vector<BuffCfg>& getBuffPropsLst();
    const std::vector<GameDetailProps>& getGameDetailPropsLst();
    const std::vector<PropItemExcelProps>& getPropItemExcelProps();
    const std::vector<ActivityExcelProps>& getActivityExcelProps();

    // The asset's language table itself.
    const LanguageData* GetLanguageData() const;

    // The shared activity list of a type; none for an unknown type ("没有这个活动列表")
    // or without an asset ("gameExcelCfg== null").
    std::vector<ActivityExcelProps>* getActivityPropsbyType(ActivityType type);
    // A uniformly random stage entry; none when the stage list is empty.
    std::optional<ActivityExcelProps> getRandomStageActivityProp();
    // A uniformly random daily-reward entry; none when that list is empty.
    std::optional<ActivityExcelProps> getActivityRewardProp();
    // The last win entry whose goalNum is `num`; an empty entry (all 0, no props) when
    // none matches.
    ActivityExcelProps getWinActivityPropByNum(int num);
    // The quest after quest `num`: the last entry with id num + 1 when num is not 0
    // and there is one, else the first quest (so the last quest wraps round to the
    // first). None when there are no quests.
    std::optional<ActivityExcelProps> getQuestActivityPropByNum(int num);

    // The clip for "ResAudio/" + audioName (an .ogg, .wav or .mp3 file, or the exact
    // file name). A cached answer, found or not, is returned at once; `cache` keeps
    // this answer. A missing clip logs the warning "找不到对应的音频！".
    std::optional<AudioClip> getAudio(std::string_view audioName, bool cache);

    // A new object from the template "Prefabs/UI/" + prefabName, under `parent` or,
    // without one, under the scene object "Canvas". None (logged by the engine) when
    // the template is not registered.
    engine::GameObject* getUI(std::string_view prefabName, engine::Transform* parent = nullptr,
                              bool worldPositionStays = false);
    // A new object from the template "Prefabs/" + path, under `parent` or, without
    // one, under this manager's object. None, without a log, when there is no such
    // template.
    engine::GameObject* getPrefab(std::string_view path, engine::Transform* parent = nullptr,
                                  bool worldPositionStays = false);
    // The sprite "Textures/" + path: its resource path, when an .svg or .png file for
    // it exists in the resource tree; none otherwise.
    std::optional<std::string> loadSprite(std::string_view path) const;
    // The template "Prefabs/" + path, not instantiated; none when not registered.
    const engine::Template* loadTransfromPrefab(std::string_view path) const;

private:
    // The asset, logging "gameExcelCfg== null" when there is none.
    GameExcelCfg* Cfg() const;
    std::optional<ActivityExcelProps> RandomEntry(ActivityType type, const char* listName);

    std::unique_ptr<GameExcelCfg> gameExcelCfg_;
    std::map<std::string, std::optional<AudioClip>, std::less<>> audioCache_;

    static inline engine::Ref<ResourcesMgr> instance_;
};
