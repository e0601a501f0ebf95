#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ActivityExcelProps.h"
#include "config/PropItemExcelProps.h"
#include "config/PropItemInfo.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/ActivityInfo.h"
#include "game/Archive.h"
#include "game/UseStagePropInfo.h"
#include "types/ItemEnums.h"
#include "util/TimerTool.h"

class Level;
class Points;
class LevelEditorData;

// The game's central manager: one instance for the whole run, on an object that
// survives scene loads, reached through getInst(). It holds the player's progress
// in memory (levels, energy, gold, the bag of props, timed boosts, activities, the
// rating prompt, daily counters), copies it from and into the save record, runs the
// start-up, starts, wins and loses levels, counts lives, refills energy on a
// cooldown and scores a won level. Its public fields are read and written across
// the game.
//
// Times called "now" are game timestamps: local wall-clock seconds since year 1
// (GameDataUtils::getCurDayTotalSeconds).
class GameMgr : public engine::Component {
public:
    ~GameMgr() override;

    // The instance registered when it woke, or none when no manager exists.
    static GameMgr* getInst();

    void Awake() override;
    // The first frame: loadSave(), then GameInit(). Skipped (with a warning) when no
    // save manager runs, as in tools and board tests that only need the fields.
    void Start() override;
    void Update() override;

    // ---- start-up and the save ----

    // Loads `sceneName` behind the loading panel and then calls `loadeEvent` (may be
    // empty). Without a screen manager the engine loads it directly. False (logged)
    // when no scene of that name is registered; nothing is loaded then.
    bool AsyncLoadScene(std::string_view sceneName, std::function<void()> loadeEvent);
    // Copies the save manager's record into memory (a new game for a fresh record),
    // counts the launch, then the daily reset and the game-detail numbers.
    void loadSave();
    // Copies the live values into `acv`. Does nothing before the save was loaded, so
    // an early write cannot replace the player's progress with a blank game.
    void save(Archive& acv);
    // A new game; loginNum becomes 1 when `isAuto`, else 2.
    void clearSave(bool isAuto);
    // The daily reset, once per launch on the first launch of a calendar day.
    void LoadUpdateSave();
    void LoadGameDetailData();
    void InitActivityInfo();
    // Loads the start scene and finishes start-up there (in place when the game has
    // no start scene).
    void GameInit();
    bool HasLoadedSave() const { return saveLoaded_; }
    // A play that does not count (the editor's try): BeginPlayAside puts the player's
    // saved values aside, EndPlayAside puts them back, so the progress, the current
    // level, gold, the bag and the activities are as they were. No energy is spent
    // meanwhile (energy and its refill clock stay live, as do the sound settings), and
    // a save written meanwhile holds the values put aside.
    void BeginPlayAside();
    void EndPlayAside();
    bool IsPlayingAside() const { return aside_ != nullptr; }
    // True once the start-up has finished (the start scene is there, the offline
    // energy is credited and the cooldown runs).
    bool IsStartUpDone() const { return startUpDone_; }

    // ---- levels ----

    // True when a level may start now: energy left, or a running energy boost.
    bool CanStartLevel();
    // Starts level curLevel with the chosen props. Only props taken from the bag are
    // used (others are logged and dropped); on a tutorial board none is taken. False,
    // with nothing spent, when curLevel has no level data.
    bool StartGame(const std::vector<int>& _useProp);
    void Win();
    void openRevive();
    void GameOver();
    int getCurLevelAllScore();
    void AddLifeNum(int num);
    void ReduceLifeNum(int num);
    // The level play goes on with after the last authored level: the first level not
    // played on a tutorial board (the first level when every one is).
    int GetReplayLevel() const;
    // True when `level` is played on one of the tutorial layouts (1 to 6), where the
    // board places no props.
    bool IsTutorialBoard(int level) const;

    // ---- energy ----

    void ReduceEngry(int num);
    void AddEngry(int num);
    void UpdateEngryShow();
    // The cooldown loop: every second, starts the next refill timer when energy is
    // below the cap and none is pending.
    engine::Coroutine UpdateEngryCd();
    // Seconds of game time until the pending refill; 0 when none is pending.
    float EngryCdTimeLeft() const;

    // ---- gold, props and boosts ----

    void AddGold(int num);
    bool ReduceGold(int num);
    void AddProp(int id, int num);
    // False (logged "背包没有这个道具") when the bag has no such prop.
    bool ReduceProp(int id, int num);
    // The bag's count of a prop (0 when absent).
    int PropCount(int id) const;
    void NowUsePropToArchive(const PropItemExcelProps& prop);
    void UpdateBuffPropList();
    // Drops expired boosts first.
    bool HasActiveBuff(int type);

    // ---- board reports ----

    // Counts one quest event of that kind (questGoalCounts and the quest's progress).
    void AddQuestActivityGoalNum(AcitvityGoalType goalType);
    // Counts one destroyed obstacle of that kind (obstacleCounts and the HUD).
    void AddObstacleNum(ItemType _itemType);

    // ---- rating prompt, daily counters ----

    void IsShowEvaluate();
    void reduceCurTodayAdBuyLifeTime();
    void reduceCurTodayAdBuyPropsTime();
    void IsNewDayEvent();
    bool IsNewDay() const { return isNewDay; }

    // ---- activities ----

    std::shared_ptr<ActivityInfo> GetActivityInfobyType(ActivityType type);
    void GetAcivityAward(const std::shared_ptr<ActivityInfo>& info);
    void ClearWinActivityData();
    void TodayFirstWinAcitvityReward();
    void CheckActivityIsCanGet(ActivityType type);
    // The quest's time has run out (now - openAcitvityTime >= goalTime minutes).
    bool QuestTimeIsUp(const ActivityInfo& info) const;
    // Queues a due reward; a record already waiting is not queued twice.
    void enqueueQueueActivityInfo(const std::shared_ptr<ActivityInfo>& info);
    // Opens the reward popup for the first queued record that is still due; none when
    // the queue is empty (logged) or no popup could open (the record stays queued).
    engine::Component* dequeueQueueActivityInfo();

    // ---- fields ----

    float cellScaleFactor = 3;
    float feibiaoSpeed = 2;
    float testDelay = 0.2f;
    bool isStartGuide = true;
    engine::Ref<Level> level;
    engine::Ref<Points> points;
    bool isStart = false;
    // How the level last started ended: "running" until it is won or lost.
    enum class LevelOutcome { None, Running, Won, Lost };
    LevelOutcome levelOutcome = LevelOutcome::None;
    bool isCanTouch = true;
    int curLifeNum = 0;
    int CurAllScore = 0;
    std::shared_ptr<const LevelEditorData> curlevelEditorData;
    // Prop ids the player took into the running level (placed on the board at start).
    std::vector<int> curLvUseProp;
    int curReliveAdTimeMultiply = 1;
    int curWaveNum = 0;
    int engryMaxNum = 5;
    int engryCDTime = 30;  // minutes per refilled point
    int evaluateFirstLV = 0;
    int evaluateAgainTimes = 0;
    int loginNum = 1;
    int curMaxLevel = 0;
    int curLevel = 1;
    int engryNum = 0;
    int gold = 0;
    std::int64_t lastOffLineTime = 0;
    // Start of the running refill interval (the last refill, or when energy last
    // dropped below the cap).
    std::int64_t lastFreeFishTime = 0;
    bool isMusic = true;
    bool isSound = true;
    bool isFirstEvaluate = false;
    bool isCanAgainEvaluate = true;
    bool isTodayEvaluate = false;
    std::string lastEvaluateDate;  // empty: never
    int curTodayAdBuyEngryTime = 0;
    int curTodayAdBuyLifeTime = 3;
    int curTodayAdBuyPropsTime = 2;
    std::map<int, PropItemInfo> propDic;
    std::vector<std::shared_ptr<ActivityInfo>> activityInfos;
    std::vector<UseStagePropInfo> useStagePropInfoList;
    std::deque<std::shared_ptr<ActivityInfo>> curActivityInfoQueue;
    std::vector<int> curGuideFinishLevel;
    engine::Ref<TimerTool> engryCdTimer;
    float CurResidueEngryCdTime = 0;  // seconds the next cooldown timer runs
    int stageLevelNum = 10;
    bool isNewDay = false;

    // Quest events and destroyed obstacles reported in the running level, by kind.
    std::map<AcitvityGoalType, int> questGoalCounts;
    std::map<ItemType, int> obstacleCounts;

private:
    // Runs once the start scene is there: offline refill, the cooldown loop, the
    // current level's data, the start screen.
    void OnStartSceneLoaded();
    void CreditOfflineEngry();
    // Opens the refill timer for the pending cooldown.
    void ArmEngryCdTimer();
    void OnEngryCdTimer();
    int GameDetailNumber(int id, int fallback) const;
    // Points curLevel at a level that exists.
    void KeepCurLevelPlayable();
    // Brings loaded counts into 0..kLargestCount and loaded timestamps that are no
    // date (before year 1, after year 9999) to now, each with a warning, before any
    // arithmetic on them.
    void MendLoadedValues();

    static inline engine::Ref<GameMgr> instance_;
    // The largest count a save may hold; counts above it are slips or tampering, and
    // sums of a few of them stay within an int.
    static constexpr int kLargestCount = 1'000'000'000;

    bool saveLoaded_ = false;
    // The player's values while a play aside runs.
    std::unique_ptr<Archive> aside_;
    bool startUpDone_ = false;
    engine::CoroutineHandle engryCdLoop_;
    // The pending cooldown, on the manager's own game clock, which (unlike the timer
    // under "TimerRoot") survives scene loads.
    double gameClock_ = 0;
    bool engryCdPending_ = false;
    double engryCdDue_ = 0;
};
