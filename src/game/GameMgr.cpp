// Start-up, the save copy, levels, lives, the score and the rating prompt.
#include "game/GameMgr.h"

#include <algorithm>
#include <cmath>

#include "board/EditorLevelMgr.h"
#include "board/LevelEditorData.h"
#include "config/GameDataUtils.h"
#include "config/GameDetailProps.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/ArchiveFields.h"
#include "game/ArchiveJson.h"
#include "game/ArchiveMgr.h"
#include "game/GameScreens.h"
#include "types/PropType.h"

namespace {
constexpr const char* kLoadingScene = "Loading";
constexpr const char* kStartScene = "Start";
// The guide scripts run on the layouts 1 to 6: levels played on them are the tutorial.
constexpr int kLastTutorialLayout = 6;
constexpr int kStartEngry = 5;
// Used by clearSave, LoadUpdateSave and IsNewDayEvent, so a new game and a new day grant the same
// number.
constexpr int kAdRevivesPerDay = 3;
constexpr int kAdPropsPerDay = 2;

// Copies each field a field list hands it from the first record to the second. The
// collections are copied whole: both sides then hold the same activity records.
struct CopyFields {
    // One T stands for both sides, so a field whose type differs between the two records does not
    // compile.
    template <class T>
    void Value(const char*, const T& from, T& to) {
        to = from;
    }
    template <class Fields, class T>
    void Record(const char*, Fields, const T& from, T& to) {
        to = from;
    }
    template <class Fields, class T>
    void List(const char*, Fields, const T& from, T& to) {
        to = from;
    }
    template <class Fields, class T>
    void Shared(const char*, Fields, const T& from, T& to) {
        // Copies the pointers, not the records: a later change to an activity shows on both sides.
        // BeginPlayAside has to work around this.
        to = from;
    }
};

// The values a play aside leaves live: energy with its refill clock, and the sound.
template <class From, class To>
void CopyLiveFields(const From& from, To& to) {
    to.engryNum = from.engryNum;
    to.lastFreeFishTime = from.lastFreeFishTime;
    to.isMusic = from.isMusic;
    to.isSound = from.isSound;
}
}  // namespace

GameMgr::~GameMgr() {
    if (instance_.get() == this) instance_.reset();
}

GameMgr* GameMgr::getInst() {
    return instance_.get();
}

void GameMgr::Awake() {
    // The newest manager takes the instance over; the destructor's check then lets an older one go
    // without clearing it.
    instance_ = this;
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    // The save manager belongs to the first scene, beside this manager; one made
    // there without it brings it along, so the save is read before the first frame.
    if (!ArchiveMgr::getInst() && engine::SceneManager::activeSceneName() == kLoadingScene) {
        gameObject()->AddComponent<ArchiveMgr>();
    }
}

void GameMgr::Start() {
    ArchiveMgr* archives = ArchiveMgr::getInst();
    // Leaving here keeps saveLoaded_ false, so a later save() does not put this manager's starting
    // values over a record.
    if (!archives || !archives->curArchive) {
        engine::Log::Warning("GameMgr: no save manager; the start-up is skipped");
        return;
    }
    // Goes first: the start-up in GameInit works with the level and the energy that this loads.
    loadSave();
    GameInit();
}

void GameMgr::Update() {
    gameClock_ += engine::Time::deltaTime;
    // A scene load destroys every timer with "TimerRoot"; the pending cooldown goes on.
    if (engryCdPending_ && !engryCdTimer) ArmEngryCdTimer();
}

// ---- start-up and the save ---------------------------------------------------------

bool GameMgr::AsyncLoadScene(std::string_view sceneName, std::function<void()> loadeEvent) {
    // False tells the caller that no load began and its callback will not run; GameInit relies on
    // this to finish the start-up itself.
    if (!engine::SceneManager::HasScene(sceneName)) {
        engine::Log::Error("GameMgr: there is no scene \"" + std::string(sceneName) + "\" to load");
        return false;
    }
    // loadeEvent is not moved here, because the engine load below still needs it when the screens
    // decline.
    if (GameScreens::Get().AsyncLoadScene(sceneName, loadeEvent)) return true;
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!op) return false;
    if (loadeEvent) {
        op->completed = [done = std::move(loadeEvent)](engine::AsyncOperation&) { done(); };
    }
    return true;
}

void GameMgr::loadSave() {
    ArchiveMgr* archives = ArchiveMgr::getInst();
    Archive* acv = archives ? archives->curArchive.get() : nullptr;
    GameScreens& screens = GameScreens::Get();
    if (!acv) {
        engine::Log::Error("GameMgr: there is no save record; a new game starts");
        clearSave(true);
        screens.SetLanguageId(-1);
    } else {
        // 1 marks a record that has not been played yet. clearSave(true) sets 1 again and the
        // increment below makes it 2, so a record saved with that number takes the copy branch.
        loginNum = acv->loginNum;
        if (loginNum == 1) {
            clearSave(true);
            screens.SetLanguageId(-1);
        } else {
            CopyFields copy;
            ArchiveManagerFields(copy, *acv, *this);
            screens.SetLanguageId(acv->languageId);
        }
    }
    // Must come before the increment and the daily update, so both start from values already
    // brought into range.
    MendLoadedValues();
    loginNum += 1;
    // From here on save() may write this manager's values into the record.
    saveLoaded_ = true;
    LoadUpdateSave();
    LoadGameDetailData();
}

void GameMgr::MendLoadedValues() {
    // Clamps to the nearer end: -3 becomes 0, and a number above kLargestCount becomes
    // kLargestCount.
    auto count = [](const std::string& name, int& value) {
        if (value >= 0 && value <= kLargestCount) return;
        engine::Log::Warning("GameMgr: the save's " + name + " " + std::to_string(value) +
                             " is not a count from 0 to " + std::to_string(kLargestCount) +
                             "; it is taken as " + (value < 0 ? "0" : "the largest"));
        value = value < 0 ? 0 : kLargestCount;
    };
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    auto stamp = [now](const std::string& name, std::int64_t& value) {
        // Zero is let through unchanged and without a warning, though it is not tested as a date.
        if (value == 0 || GameDataUtils::IsTimestamp(value)) return;
        engine::Log::Warning("GameMgr: the save's " + name + " " + std::to_string(value) +
                             " is not a date between the years 1 and 9999; it is taken as now");
        value = now;
    };
    count("loginNum", loginNum);
    count("curMaxLevel", curMaxLevel);
    count("curLevel", curLevel);
    count("engryNum", engryNum);
    count("gold", gold);
    count("curTodayAdBuyEngryTime", curTodayAdBuyEngryTime);
    count("curTodayAdBuyLifeTime", curTodayAdBuyLifeTime);
    count("curTodayAdBuyPropsTime", curTodayAdBuyPropsTime);
    stamp("lastOffLineTime", lastOffLineTime);
    stamp("lastFreeFishTime", lastFreeFishTime);
    for (auto& [id, prop] : propDic)
        count("propDic." + std::to_string(id) + ".num", prop.num);
    for (UseStagePropInfo& boost : useStagePropInfoList)
        stamp("useStagePropInfoList openBuffTime", boost.openBuffTime);
    auto activity = [&](ActivityInfo& info) {
        count("activity FinishNum", info.FinishNum);
        count("activity winningNum", info.winningNum);
        count("activity goalTypeNum", info.goalTypeNum);
        stamp("activity openAcitvityTime", info.openAcitvityTime);
    };
    for (const auto& info : activityInfos)
        if (info) activity(*info);
    // A record held by both lists is visited twice; the second visit finds its counts already in
    // range and leaves them.
    for (const auto& info : curActivityInfoQueue)
        if (info) activity(*info);
}

void GameMgr::save(Archive& acv) {
    // Before the load the members hold only their starting values, which would wipe the player's
    // record.
    if (!saveLoaded_) {
        engine::Log::Warning(
            "GameMgr: the save was not loaded yet; the record is kept as it was read");
        return;
    }
    CopyFields copy;
    // During a play aside the members hold the aside's values, so the player's own come from the
    // put-aside record.
    if (aside_) {
        ArchiveManagerFields(copy, *aside_, acv);
        // After the full copy, so the present energy and sound settings win over the older ones in
        // aside_.
        CopyLiveFields(*this, acv);
    } else {
        ArchiveManagerFields(copy, *this, acv);
    }
    // Set after the copy, which could otherwise put older values over these two.
    acv.lastOffLineTime = GameDataUtils::getCurDayTotalSeconds();
    acv.languageId = GameScreens::Get().GetLanguageId();
}

void GameMgr::BeginPlayAside() {
    // A second call keeps the values first put aside; taking them again would store the aside's
    // values as the player's.
    if (aside_) return;
    Archive live;
    CopyFields copy;
    ArchiveManagerFields(copy, *this, live);
    // Through the save file's form, so the activity records put aside are copies.
    std::string problem;
    // On failure aside_ stays empty: EndPlayAside then does nothing, save() copies the members,
    // and StartGame charges energy as usual.
    aside_ = ArchiveJson::FromJson(ArchiveJson::ToJson(live), &problem);
    if (!aside_) engine::Log::Error("GameMgr: the player's values cannot be put aside: " + problem);
}

void GameMgr::EndPlayAside() {
    if (!aside_) return;
    // Empties aside_ first, so a save() from here on takes the manager's own values again.
    std::unique_ptr<Archive> kept = std::move(aside_);
    // Goes before the restore, which would otherwise undo energy changes made meanwhile. With 3
    // put aside and 4 now, the kept record gets 4 and the restore brings 4 back.
    CopyLiveFields(*this, *kept);
    CopyFields copy;
    ArchiveManagerFields(copy, *kept, *this);
    UpdateEngryShow();
}

void GameMgr::clearSave(bool isAuto) {
    loginNum = isAuto ? 1 : 2;
    // 0 and 1 fit the test in Win, curLevel == curMaxLevel + 1, so the first win raises the
    // highest level.
    curMaxLevel = 0;
    curLevel = 1;
    engryNum = kStartEngry;
    curTodayAdBuyLifeTime = kAdRevivesPerDay;
    curTodayAdBuyPropsTime = kAdPropsPerDay;
    // The present value is also the fallback: without a usable table entry the counter stays as it
    // is.
    curTodayAdBuyEngryTime = GameDetailNumber(
        static_cast<int>(GameDetailData::shop_adBuyEngry_Maxtime), curTodayAdBuyEngryTime);
    propDic.clear();
    InitActivityInfo();
    curActivityInfoQueue.clear();
    curGuideFinishLevel.clear();
}

void GameMgr::LoadUpdateSave() {
    // On the same day the counters stay as loaded, so restarting the game does not refill them.
    if (!GameDataUtils::isNewDay()) return;
    isTodayEvaluate = false;
    curTodayAdBuyEngryTime = GameDetailNumber(
        static_cast<int>(GameDetailData::shop_adBuyEngry_Maxtime), curTodayAdBuyEngryTime);
    // Today's counters of ad revives and ad props start again each day too.
    curTodayAdBuyLifeTime = kAdRevivesPerDay;
    curTodayAdBuyPropsTime = kAdPropsPerDay;
    if (std::shared_ptr<ActivityInfo> daily = GetActivityInfobyType(ActivityType::ActivityReward)) {
        if (ResourcesMgr* resources = ResourcesMgr::getInst()) {
            // Without a reward record in the tables the earlier activityExcelProps stay, while the
            // two flags below are lowered either way.
            if (auto record = resources->getActivityRewardProp())
                daily->activityExcelProps = *record;
        }
        daily->isCanGet = false;
        daily->isTodayGet = false;
    }
}

void GameMgr::LoadGameDetailData() {
    // Each setting passes itself as the fallback, so a missing or unusable table entry leaves it
    // unchanged.
    engryMaxNum = GameDetailNumber(static_cast<int>(GameDetailData::engry_MaxNum), engryMaxNum);
    engryCDTime = GameDetailNumber(static_cast<int>(GameDetailData::engry_CDTime), engryCDTime);
    evaluateFirstLV =
        GameDetailNumber(static_cast<int>(GameDetailData::evaluate_FirstLV), evaluateFirstLV);
    evaluateAgainTimes =
        GameDetailNumber(static_cast<int>(GameDetailData::evaluate_AgainTimes), evaluateAgainTimes);
}

int GameMgr::GameDetailNumber(int id, int fallback) const {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    if (!resources) {
        engine::Log::Error("GameMgr: no configuration tables; game detail " + std::to_string(id) +
                           " keeps " + std::to_string(fallback));
        return fallback;
    }
    std::optional<GameDetailProps> detail = resources->getGameDetailProps(id);
    if (!detail) return fallback;
    // A table number is checked before it becomes an int: 1e30 has no int.
    const double number = detail->number;
    // Written as a negated range so that NaN, which fails both comparisons, also takes the
    // fallback.
    if (!(number >= -kLargestCount && number <= kLargestCount)) {
        engine::Log::Warning(
            "GameMgr: game detail " + std::to_string(id) + " is " + std::to_string(number) +
            ", not a number from -" + std::to_string(kLargestCount) + " to " +
            std::to_string(kLargestCount) + "; it keeps " + std::to_string(fallback));
        return fallback;
    }
    // The cast drops the fraction: 2.9 becomes 2.
    return static_cast<int>(number);
}

void GameMgr::GameInit() {
    // The scene may finish loading after this manager is gone, so the callback goes through a Ref
    // and tests it, not a bare `this`.
    engine::Ref<GameMgr> self(this);
    bool loading = AsyncLoadScene(kStartScene, [self] {
        if (GameMgr* gm = self.get()) gm->OnStartSceneLoaded();
    });
    if (!loading) {
        engine::Log::Warning("GameMgr: the start-up finishes in the scene \"" +
                             engine::SceneManager::activeSceneName() + "\"");
        // No load began, so the callback will not come; the same steps run at once in the present
        // scene.
        OnStartSceneLoaded();
    }
}

void GameMgr::OnStartSceneLoaded() {
    CreditOfflineEngry();
    // A second start-up must not set a second countdown loop going beside the first.
    if (!IsRunning(engryCdLoop_)) engryCdLoop_ = StartCoroutine(UpdateEngryCd());
    // Before the lookup below, so curLevel names a level that has data whenever there are levels.
    KeepCurLevelPlayable();
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    curlevelEditorData = levels ? levels->getLevelData(curLevel) : nullptr;
    GameScreens::Get().OpenStartPanel();
    startUpDone_ = true;
}

// ---- levels --------------------------------------------------------------------------

int GameMgr::GetReplayLevel() const {
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    // Without levels the answer is 1. Otherwise it is the first level in the dictionary's order
    // that is not played on a tutorial board, or the very first when all are.
    if (!levels || levels->levelDataDic.empty()) return 1;
    for (const auto& [number, data] : levels->levelDataDic) {
        if (!IsTutorialBoard(number)) return number;
    }
    return levels->levelDataDic.begin()->first;
}

bool GameMgr::IsTutorialBoard(int level) const {
    // A guide entry can send a level to another layout. Level 20 with targetLevel 3 counts as a
    // tutorial, level 3 with targetLevel 12 does not, and a level without a guide goes by its own
    // number.
    int layout = level;
    if (ResourcesMgr* resources = ResourcesMgr::getInst()) {
        if (std::optional<GuideInfo> guide = resources->getGuideInfo(level))
            layout = guide->targetLevel;
    }
    return layout >= 1 && layout <= kLastTutorialLayout;
}

void GameMgr::KeepCurLevelPlayable() {
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    // Without a level manager nothing can be checked, so curLevel is kept.
    if (!levels || levels->levelDataDic.count(curLevel)) return;
    int replay = GetReplayLevel();
    engine::Log::Info("GameMgr: there is no level " + std::to_string(curLevel) +
                      "; play goes on from level " + std::to_string(replay));
    curLevel = replay;
}

bool GameMgr::CanStartLevel() {
    return engryNum > 0 || HasActiveBuff(PropType::EngryBuff);
}

bool GameMgr::StartGame(const std::vector<int>& _useProp) {
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    // Looked up before anything changes, so a refused start costs neither props nor energy.
    std::shared_ptr<const LevelEditorData> data = levels ? levels->getLevelData(curLevel) : nullptr;
    if (!data) {
        engine::Log::Error("GameMgr: level " + std::to_string(curLevel) +
                           " has no level data; it does not start");
        return false;
    }
    curLvUseProp.clear();
    // A tutorial board places no props (see Level): the chosen ones stay in the bag.
    if (IsTutorialBoard(curLevel)) {
        if (!_useProp.empty())
            engine::Log::Info("GameMgr: level " + std::to_string(curLevel) +
                              " is played on a tutorial board; the chosen props stay in the bag");
    } else {
        for (int id : _useProp) {
            // Takes one piece per entry, so an id listed twice uses up two. curLvUseProp ends up
            // with just the props that really left the bag.
            if (ReduceProp(id, 1)) {
                curLvUseProp.push_back(id);
            } else {
                engine::Log::Warning("GameMgr: prop " + std::to_string(id) +
                                     " is not in the bag; it is not taken into the level");
            }
        }
    }
    // openRevive stops the time at 0; a new level has to set it going again.
    engine::Time::timeScale = 1;
    GameScreens& screens = GameScreens::Get();
    screens.OpenGamePanel();
    // Zeroed before AddLifeNum below, which adds to it; lives left from the last level would
    // otherwise count on top.
    curLifeNum = 0;
    CurAllScore = 0;
    screens.UpdateClearObstacleShow();
    obstacleCounts.clear();
    questGoalCounts.clear();
    curlevelEditorData = data;
    AddLifeNum(data->maxAttackers);
    isStart = true;
    levelOutcome = LevelOutcome::Running;
    isCanTouch = true;
    // A play aside costs no energy.
    if (!aside_) ReduceEngry(1);
    return true;
}

void GameMgr::Win() {
    // Only a running level is won (a loss or a win earlier in the same frame ended it).
    if (!isStart) return;
    // Lowered before the rest, so another Win or an openRevive in the same frame returns at its
    // first check.
    isStart = false;
    levelOutcome = LevelOutcome::Won;
    AddQuestActivityGoalNum(AcitvityGoalType::Level);
    TodayFirstWinAcitvityReward();
    // curlevelEditorData still belongs to the level just won, so the difficulty points are those
    // of that level.
    CurAllScore = getCurLevelAllScore();
    // Only a win on the level right after the highest one raises it: with curMaxLevel 7, winning 8
    // makes it 8, and replaying 3 leaves 7.
    if (curLevel == curMaxLevel + 1) curMaxLevel = curLevel;
    curLevel += 1;
    // After the last level the next number has no data, and play moves to the replay level.
    KeepCurLevelPlayable();
    GameScreens::Get().OpenWinPopUps();
    if (std::shared_ptr<ActivityInfo> streak = GetActivityInfobyType(ActivityType::WinActivity))
        streak->winningNum += 1;
    // Runs after the streak and curMaxLevel have grown, since it compares both; the present win
    // counts.
    IsShowEvaluate();
}

void GameMgr::openRevive() {
    // Only a running level is lost: two attackers breaking through in one frame, or
    // a boss arriving after the last life, end it once.
    if (!isStart) return;
    engine::Time::timeScale = 0;
    isStart = false;
    levelOutcome = LevelOutcome::Lost;
    // The revive offer comes first; closing it shows the failure view.
    if (!GameScreens::Get().OpenReviewPopUps()) GameOver();
}

void GameMgr::GameOver() {
    // Done here and not in openRevive, so the win activity's data stays while the revive offer is
    // open.
    ClearWinActivityData();
    GameScreens::Get().OpenGameOverPopUps();
}

// Adds difficulty points, board points and lives left, then applies the score buffs in list order.
// A Normal level with 12 obstacle points, 8 card points and 3 lives gives 80 + 12 + 8 + 3 = 103; a
// factor of 1.5 makes 154.5, rounded up to 155. A second buff would multiply the 155.
int GameMgr::getCurLevelAllScore() {
    int score = 0;
    // Without level data the difficulty part is 0.
    if (curlevelEditorData) {
        switch (curlevelEditorData->levelDifficulty) {
            case LevelEditorData::LevelDifficulty::Easy:
                score = 50;
                break;
            case LevelEditorData::LevelDifficulty::Normal:
                score = 80;
                break;
            case LevelEditorData::LevelDifficulty::Hard:
                score = 100;
                break;
            case LevelEditorData::LevelDifficulty::SuperHard:
                score = 150;
                break;
        }
    }
    const GameScreens& screens = GameScreens::Get();
    if (screens.HasGamePanel())
        score += screens.GetObstacleScore() + screens.GetCurSkillCardScore();
    score += curLifeNum;
    UpdateBuffPropList();
    for (const UseStagePropInfo& buff : useStagePropInfoList) {
        if (buff.propItemExcelProps.type != PropType::ScoreBuff) continue;
        // The table's factor can be anything: the score stays a count.
        const double boosted =
            std::ceil(static_cast<double>(buff.propItemExcelProps.rewardStageNum) *
                      static_cast<double>(score));
        // The range is tested on the double, since casting a value no int can hold is undefined. A
        // negative result or NaN gives 0, and one too large gives kLargestCount.
        score = boosted >= 0 && boosted <= kLargestCount ? static_cast<int>(boosted)
                : boosted > kLargestCount                ? kLargestCount
                                                         : 0;
    }
    return score;
}

void GameMgr::AddLifeNum(int num) {
    curLifeNum += num;
    GameScreens::Get().RefreshGamePanel();
}

void GameMgr::ReduceLifeNum(int num) {
    curLifeNum -= num;
    if (curLifeNum <= 0) {
        // Losing more lives than are left must not show a negative number: 2 - 5 gives -3, set to
        // 0 before the revive offer opens.
        curLifeNum = 0;
        openRevive();
    }
    GameScreens::Get().RefreshGamePanel();
}

// ---- board reports ---------------------------------------------------------------------

void GameMgr::AddObstacleNum(ItemType _itemType) {
    // A type not counted since StartGame emptied the map starts from 0, so its first report gives
    // 1.
    ++obstacleCounts[_itemType];
    GameScreens::Get().AddObstacleNum(_itemType);
}

// ---- rating prompt, daily counters ---------------------------------------------------

void GameMgr::IsShowEvaluate() {
    // Decides between the first prompt and a repeat. The first needs curMaxLevel above
    // evaluateFirstLV: with 10, it comes once level 11 is won. A repeat needs isCanAgainEvaluate,
    // no prompt yet today and a streak of at least evaluateAgainTimes wins.
    if (isFirstEvaluate && !isCanAgainEvaluate) return;
    const std::string today = GameDataUtils::getCurDayString();
    // The flag counts only for the date stored with it, so it also falls when midnight passes
    // during play, without a new load.
    if (isTodayEvaluate && lastEvaluateDate != today) isTodayEvaluate = false;
    if (isFirstEvaluate) {
        if (isTodayEvaluate) return;
        std::shared_ptr<ActivityInfo> streak = GetActivityInfobyType(ActivityType::WinActivity);
        if (!streak || streak->winningNum < evaluateAgainTimes) return;
        GameScreens::Get().OpenEvaluatePopups();
        isTodayEvaluate = true;
        lastEvaluateDate = today;
    } else if (curMaxLevel > evaluateFirstLV) {
        GameScreens::Get().OpenEvaluatePopups();
        // From now on the repeat rules apply; storing the date below blocks another prompt for the
        // rest of the day.
        isFirstEvaluate = true;
        isTodayEvaluate = true;
        lastEvaluateDate = today;
    }
}

void GameMgr::reduceCurTodayAdBuyLifeTime() {
    // Stops at 0, so an extra call cannot make the remaining count negative.
    curTodayAdBuyLifeTime = std::max(0, curTodayAdBuyLifeTime - 1);
}

void GameMgr::reduceCurTodayAdBuyPropsTime() {
    curTodayAdBuyPropsTime = std::max(0, curTodayAdBuyPropsTime - 1);
}

void GameMgr::IsNewDayEvent() {
    isNewDay = GameDataUtils::isNewDay();
    if (isNewDay) {
        engine::Log::Info("GameMgr: a new day; ad revives start again");
        // Resets the ad revives alone; the ad props and ad energy counters are renewed by
        // LoadUpdateSave when the save is loaded.
        curTodayAdBuyLifeTime = kAdRevivesPerDay;
    }
}
