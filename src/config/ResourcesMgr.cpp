/*
 * Gives the game one access point to the configuration tables and to sounds, prefabs and sprites.
 * Awake registers the manager and loads the configuration; until that succeeds, the table getters
 * log an error through Cfg and return an empty result. Single-record getters return values, while
 * list getters return references that callers must not keep beyond the loaded configuration. The
 * activity pickers build on getActivityPropsbyType and differ in what they return when nothing
 * matches. Asset getters do not need the configuration and work from resource paths.
 */
#include "ResourcesMgr.h"

#include "config/GameExcelCfgJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace {

// The list getters return references, so the empty fallback must outlive the call; there is one
// static list per record type.
template <class T>
const std::vector<T>& NoList() {
    static const std::vector<T> empty;
    return empty;
}

}  // namespace

ResourcesMgr::ResourcesMgr() {
    // The manager constructed last becomes the registered one, until another one's Awake takes
    // over.
    instance_ = this;
}

ResourcesMgr::~ResourcesMgr() {
    // Clears the registration only if it is still this object, so destroying an old manager does
    // not unregister its replacement.
    if (instance_.get() == this) instance_.reset();
}

ResourcesMgr* ResourcesMgr::getInst() {
    return instance_.get();
}

void ResourcesMgr::Awake() {
    instance_ = this;
    engine::Log::Info("ResourcesMgr+++++++++++加载资源InitAllCfg()");
    InitAllCfg();
}

void ResourcesMgr::InitAllCfg() {
    // Load leaves InitData to its caller, so it must run here before the tables are used. A failed
    // load leaves the pointer null, and a repeated call replaces the previous configuration
    // object.
    gameExcelCfg_ = GameExcelCfgJson::Load(GameExcelCfg::kAssetPath);
    if (gameExcelCfg_) gameExcelCfg_->InitData();
}

// Logs on every call while no configuration is loaded, so callers need only handle the null and
// not report it again.
GameExcelCfg* ResourcesMgr::Cfg() const {
    if (!gameExcelCfg_) engine::Log::Error("gameExcelCfg== null");
    return gameExcelCfg_.get();
}

std::optional<ItemProps> ResourcesMgr::getItemProps(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->getObstacleProps(id);
    return std::nullopt;
}
std::optional<ItemPanelProps> ResourcesMgr::getItemPanelProps(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->getItemPanelProps(id);
    return std::nullopt;
}
std::optional<MonsterProps> ResourcesMgr::getMonsterProps(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->getMonsterProps(id);
    return std::nullopt;
}
std::optional<MonsterProps> ResourcesMgr::getBossProps(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->getBossProps(id);
    return std::nullopt;
}
std::optional<BossSkillCardProps> ResourcesMgr::getBossSkillCardProps(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->GetBossSkillCardProps(id);
    return std::nullopt;
}
std::optional<BuffCfg> ResourcesMgr::getBuffProps(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->getBuffCfgProps(id);
    return std::nullopt;
}
std::optional<GameDetailProps> ResourcesMgr::getGameDetailProps(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->GetGameDetailProps(id);
    return std::nullopt;
}
std::optional<PropItemExcelProps> ResourcesMgr::getPropItemProps(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->GetPropItemProps(id);
    return std::nullopt;
}
std::optional<ActivityExcelProps> ResourcesMgr::getActivityExcelPropsbyId(int id) const {
    if (GameExcelCfg* c = Cfg()) return c->GetActivityExcelPropsbyId(id);
    return std::nullopt;
}
std::optional<GuideInfo> ResourcesMgr::getGuideInfo(int curLevel) const {
    if (GameExcelCfg* c = Cfg()) return c->getGuideInfo(curLevel);
    return std::nullopt;
}
std::vector<GuideInfo> ResourcesMgr::getGuideInfoLst() const {
    if (GameExcelCfg* c = Cfg()) return c->getGuideInfoLst();
    return {};
}

const std::vector<ItemProps>& ResourcesMgr::getItemPropsLst() {
    if (GameExcelCfg* c = Cfg()) return c->ItemPropsInfoLst();
    return NoList<ItemProps>();
}
const std::vector<ItemPanelProps>& ResourcesMgr::getItemPanelPropsLst() {
    if (GameExcelCfg* c = Cfg()) return c->ItemPanelPropsInfoLst();
    return NoList<ItemPanelProps>();
}
const std::vector<MonsterProps>& ResourcesMgr::getMonsterPropsLst() {
    if (GameExcelCfg* c = Cfg()) return c->MonsterPropsInfoLst();
    return NoList<MonsterProps>();
}
const std::vector<MonsterProps>& ResourcesMgr::getBossPropsLst() {
    if (GameExcelCfg* c = Cfg()) return c->BossPropsInfoLst();
    return NoList<MonsterProps>();
}
const std::vector<BossSkillCardProps>& ResourcesMgr::getBossSkillCardPropsLst() {
    if (GameExcelCfg* c = Cfg()) return c->BossSkillCardPropsLst();
    return NoList<BossSkillCardProps>();
}
const std::vector<BuffCfg>& ResourcesMgr::getBuffPropsLst() {
    if (GameExcelCfg* c = Cfg()) return c->BuffCfgPropsLst();
    return NoList<BuffCfg>();
}
const std::vector<GameDetailProps>& ResourcesMgr::getGameDetailPropsLst() {
    if (GameExcelCfg* c = Cfg()) return c->GameDetailPropsLst();
    return NoList<GameDetailProps>();
}
const std::vector<PropItemExcelProps>& ResourcesMgr::getPropItemExcelProps() {
    if (GameExcelCfg* c = Cfg()) return c->PropItemExcelPropsLst();
    return NoList<PropItemExcelProps>();
}
const std::vector<ActivityExcelProps>& ResourcesMgr::getActivityExcelProps() {
    if (GameExcelCfg* c = Cfg()) return c->ActivityExcelPropsLst();
    return NoList<ActivityExcelProps>();
}

// The pointer leads into the loaded configuration, so it must not be kept across another
// InitAllCfg.
const LanguageData* ResourcesMgr::GetLanguageData() const {
    if (GameExcelCfg* c = Cfg()) return &c->languageData;
    return nullptr;
}

// Hands out the list itself, not a copy: changes made through the pointer are seen by later
// pickers. Null must be handled by the caller.
std::vector<ActivityExcelProps>* ResourcesMgr::getActivityPropsbyType(ActivityType type) {
    if (GameExcelCfg* c = Cfg()) return c->GetActivityListByType(type);
    return nullptr;
}

std::optional<ActivityExcelProps> ResourcesMgr::RandomEntry(ActivityType type,
                                                            const char* listName) {
    std::vector<ActivityExcelProps>* list = getActivityPropsbyType(type);
    if (!list) return std::nullopt;
    // An empty list must be caught before the draw, because there would be no valid index to pick.
    if (list->empty()) {
        engine::Log::Error(std::string("ResourcesMgr: the activity table has no ") + listName +
                           " entries");
        return std::nullopt;
    }
    // Relies on Range leaving out its upper bound: with three entries the index must be 0, 1 or 2.
    int index = engine::Random::Range(0, static_cast<int>(list->size()));
    return (*list)[static_cast<std::size_t>(index)];
}

std::optional<ActivityExcelProps> ResourcesMgr::getRandomStageActivityProp() {
    return RandomEntry(ActivityType::StageActivity, "StageActivity");
}

std::optional<ActivityExcelProps> ResourcesMgr::getActivityRewardProp() {
    return RandomEntry(ActivityType::ActivityReward, "ActivityReward");
}

// The loop runs to the end, so the last entry with a matching goalNum wins. Without a match, or
// without a list, the result is a default-constructed record, which the caller cannot tell apart
// by an optional.
ActivityExcelProps ResourcesMgr::getWinActivityPropByNum(int num) {
    const ActivityExcelProps* found = nullptr;
    if (std::vector<ActivityExcelProps>* list = getActivityPropsbyType(ActivityType::WinActivity)) {
        for (const ActivityExcelProps& a : *list) {
            if (a.goalNum == num) found = &a;
        }
    }
    return found ? *found : ActivityExcelProps{};
}

std::optional<ActivityExcelProps> ResourcesMgr::getQuestActivityPropByNum(int num) {
    std::vector<ActivityExcelProps>* list = getActivityPropsbyType(ActivityType::QuestActivity);
    if (!list) return std::nullopt;
    if (list->empty()) {
        engine::Log::Error("ResourcesMgr: the activity table has no QuestActivity entries");
        return std::nullopt;
    }
    // Quest numbers count from 0 while ids are matched one higher: num 2 looks for id 3. For num
    // 0, and for a number with no matching id, the first entry of the list is returned, whatever
    // its id.
    const ActivityExcelProps* found = nullptr;
    if (num != 0) {
        for (const ActivityExcelProps& a : *list) {
            if (a.id == num + 1) found = &a;
        }
    }
    return found ? *found : list->front();
}

std::optional<AudioClip> ResourcesMgr::getAudio(std::string_view audioName, bool cache) {
    std::string key = "ResAudio/" + std::string(audioName);
    // The cache is consulted even when `cache` is false; that flag only decides whether a new
    // result is stored.
    if (auto it = audioCache_.find(key); it != audioCache_.end()) return it->second;
    std::optional<AudioClip> clip;
    // The empty suffix lets a name that already carries its extension be found.
    if (auto file = engine::Resources::LocateWith(key, {".ogg", ".wav", ".mp3", ""}))
        clip = AudioClip{key, *file};
    // A miss is stored as well, so with caching on a missing sound is searched for and logged
    // once; later calls return the empty result from the lookup above, even if the file has
    // appeared since.
    if (cache) audioCache_.emplace(key, clip);
    if (!clip) engine::Log::Warning("找不到对应的音频！");
    return clip;
}

engine::GameObject* ResourcesMgr::getUI(std::string_view prefabName, engine::Transform* parent,
                                        bool worldPositionStays) {
    // Without a given parent the object named Canvas is used; if there is none, parent stays null
    // and is passed on as such.
    if (!parent) {
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) {
            parent = canvas->transform();
        }
    }
    return engine::Instantiate("Prefabs/UI/" + std::string(prefabName), parent, worldPositionStays);
}

engine::GameObject* ResourcesMgr::getPrefab(std::string_view path, engine::Transform* parent,
                                            bool worldPositionStays) {
    const engine::Template* tpl = loadTransfromPrefab(path);
    if (!tpl) return nullptr;
    // Unlike getUI, a missing parent here means the manager's own transform, so the new object
    // becomes its child.
    return engine::Instantiate(*tpl, parent ? parent : transform(), worldPositionStays);
}

// The files are probed just to confirm that the sprite exists. The result is the resource path
// without an extension: "props/5" gives "Textures/props/5", whether an .svg or a .png was found.
std::optional<std::string> ResourcesMgr::loadSprite(std::string_view path) const {
    std::string resourcePath = "Textures/" + std::string(path);
    if (!engine::Resources::LocateWith(resourcePath, {".svg", ".png"})) return std::nullopt;
    return resourcePath;
}

const engine::Template* ResourcesMgr::loadTransfromPrefab(std::string_view path) const {
    return engine::Resources::LoadTemplate("Prefabs/" + std::string(path));
}
