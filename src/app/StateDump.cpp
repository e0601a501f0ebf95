/*
 * Reads the running game's singletons and builds one JSON document from them, which can then be
 * written to disk as text. BuildStateDump is the hub: it fills the top-level keys in a fixed order
 * and hands the manager, cells, lanes, obstacle shots, HUD and editor to helpers, which return
 * their own piece or, for the lanes, add keys directly. The helpers expect game objects to be
 * missing and answer with null, 0, -1 or empty containers. Log text and the editor's level folder
 * go through MachinePaths and WithoutMachinePaths, so they show placeholders instead of this
 * machine's folders.
 */
#include "StateDump.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/ItemPanel.h"
#include "board/Level.h"
#include "board/LevelEditorMap.h"
#include "board/items/CubeItem.h"
#include "board/items/Item.h"
#include "engine/Application.h"
#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "guide/NoviceGuideMgr.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/BasketBullet.h"
#include "lane/BombBullet.h"
#include "lane/Boss.h"
#include "lane/BuffDataBase.h"
#include "lane/BullectSpawner.h"
#include "lane/DandelionBullet.h"
#include "lane/EntityBuff.h"
#include "lane/ItemShots.h"
#include "lane/MilkCartonBullet.h"
#include "lane/NormalBullet.h"
#include "lane/PopItemPanelBullet.h"
#include "lane/RocketBullet.h"
#include "lane/RollingLogBullet.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"
#include "lane/SelectObjManager.h"
#include "lane/SkillCardHand.h"
#include "types/ItemEnums.h"
#include "ui/GamePanel.h"
#include "ui/LanguageMgr.h"
#include "ui/ObstacleItem.h"
#include "ui/SkillCardItem.h"
#include "ui/SkillCardPanel.h"
#include "ui/UIMgr.h"

namespace app {

using nlohmann::ordered_json;

namespace {
// Returns JSON null when there is no manager, so a reader can tell that case from a manager whose
// fields are all 0. ordered_json keeps keys in insertion order, so moving an assignment changes
// the text of the dump.
ordered_json DumpGameMgr(const GameMgr* mgr) {
    if (!mgr) return nullptr;
    ordered_json g;
    g["isStart"] = mgr->isStart;
    g["isCanTouch"] = mgr->isCanTouch;
    g["curLifeNum"] = mgr->curLifeNum;
    g["curLevel"] = mgr->curLevel;
    g["curWaveNum"] = mgr->curWaveNum;
    g["cellScaleFactor"] = mgr->cellScaleFactor;
    g["curGuideFinishLevel"] = mgr->curGuideFinishLevel;
    const NoviceGuideMgr* guide = NoviceGuideMgr::getInst();
    // Without a guide the step is an empty string and the waiting flag is false; both keys are
    // present either way.
    g["guideStep"] = guide ? guide->curStepName : std::string();
    g["guideWaitingClick"] = guide && guide->IsWaitingClick();
    // Started as an explicit object because a default ordered_json is null: with no obstacles the
    // dump shows {} and not null. The object() and array() starts further down do the same for
    // their maps and lists.
    ordered_json obstacles = ordered_json::object();
    for (const auto& [type, n] : mgr->obstacleCounts)
        obstacles[ToString(type)] = n;
    g["obstacleCounts"] = obstacles;
    ordered_json quests = ordered_json::object();
    for (const auto& [type, n] : mgr->questGoalCounts) {
        // JSON keys are strings, so the enum is written as its number in text: a type of value 3
        // with a count of 12 becomes "3": 12.
        quests[std::to_string(static_cast<int>(type))] = n;
    }
    g["questGoalCounts"] = quests;
    // What the save keeps. Wall-clock stamps are left out so a seed replays to the
    // same dump.
    g["loginNum"] = mgr->loginNum;
    g["curMaxLevel"] = mgr->curMaxLevel;
    g["engryNum"] = mgr->engryNum;
    g["engryMaxNum"] = mgr->engryMaxNum;
    g["engryCdTimeLeft"] = mgr->EngryCdTimeLeft();
    g["gold"] = mgr->gold;
    g["CurAllScore"] = mgr->CurAllScore;
    g["curTodayAdBuyEngryTime"] = mgr->curTodayAdBuyEngryTime;
    g["curTodayAdBuyLifeTime"] = mgr->curTodayAdBuyLifeTime;
    g["curTodayAdBuyPropsTime"] = mgr->curTodayAdBuyPropsTime;
    // The language the screens show (0 Chinese, 1 English; -1 before it is chosen).
    const LanguageMgr* language = LanguageMgr::getInst();
    g["languageId"] = language ? language->languageId : -1;
    ordered_json bag = ordered_json::object();
    for (const auto& [id, info] : mgr->propDic)
        bag[std::to_string(id)] = info.num;
    g["propDic"] = bag;
    ordered_json boosts = ordered_json::array();
    for (const UseStagePropInfo& buff : mgr->useStagePropInfoList) {
        boosts.push_back({{"propId", buff.propId},
                          {"type", buff.propItemExcelProps.type},
                          {"rewardTime", buff.propItemExcelProps.rewardTime}});
    }
    g["useStagePropInfoList"] = boosts;
    ordered_json activities = ordered_json::array();
    for (const auto& info : mgr->activityInfos) {
        // Null entries are dropped, not written as null, so a position in this array need not
        // match the index in activityInfos.
        if (!info) continue;
        activities.push_back({{"type", static_cast<int>(info->type)},
                              {"recordId", info->activityExcelProps.id},
                              {"FinishNum", info->FinishNum},
                              {"winningNum", info->winningNum},
                              {"goalTypeNum", info->goalTypeNum},
                              {"isCanGet", info->isCanGet},
                              {"isTodayGet", info->isTodayGet}});
    }
    g["activityInfos"] = activities;
    // Only the queue's length is dumped, not what waits in it.
    g["curActivityInfoQueue"] = mgr->curActivityInfoQueue.size();
    return g;
}

// Needs a non-null cell; BuildStateDump tests it before the call. A cell without an item gets
// "item": null, while a missing panel is written as the name of ItemPanelType::None, so both keys
// exist for each cell dumped.
ordered_json DumpCell(const Cell* cell) {
    ordered_json c;
    c["x"] = cell->X;
    c["y"] = cell->Y;
    if (const Item* item = cell->Item()) {
        ordered_json i;
        i["itemType"] = ToString(item->GetItemType());
        i["itemColor"] = ToString(item->GetItemColor());
        i["itemSkillType"] = ToString(item->GetItemSkillType());
        i["clean_time"] = item->clean_time;
        i["combine"] = item->GetisCombineItem();
        // The sprite state is read through CubeItem, so for other items the "hint" key is absent
        // rather than empty.
        if (const auto* cube = dynamic_cast<const CubeItem*>(item))
            i["hint"] = ToString(cube->itemSpriteState);
        c["item"] = i;
    } else {
        c["item"] = nullptr;
    }
    const ItemPanel* panel = cell->ItemPanel();
    c["panel"] = ToString(panel ? panel->GetItemPanelType() : ItemPanelType::None);
    return c;
}

// Two plain numbers in braces become a JSON array, so the result is [x, y]; z is dropped.
ordered_json DumpPoint(engine::Vector3 p) {
    return {p.x, p.y};
}

// The attacker a shot flies at: its lane (-1 for a boss) and where it is.
ordered_json DumpTarget(const AttackerBase* target) {
    if (!target) return nullptr;
    ordered_json t;
    // The cast decides the kind: a target that is not an Attacker is labelled "Boss", so a further
    // subclass of AttackerBase would need its own case here. An Attacker without a lane also gets
    // lane -1, so "kind" and not the lane tells the two apart.
    const auto* attacker = dynamic_cast<const Attacker*>(target);
    const RunWayItem* lane = attacker ? attacker->runWayItem.get() : nullptr;
    t["kind"] = attacker ? "Attacker" : "Boss";
    t["lane"] = lane ? lane->runWayId : -1;
    t["hp"] = target->hp;
    t["at"] = DumpPoint(target->transform()->position());
    return t;
}

// The obstacle shots in flight, in the order they were fired, with their targets.
ordered_json DumpItemShots() {
    ordered_json shots = ordered_json::array();
    for (const ShotRecord* record : ShotRecord::InFlight()) {
        const ItemBulletBase* shot = record->shot.get();
        // A record whose shot is gone, or whose object is already being destroyed, does not count
        // as in flight. The shot is tested first, so the object is looked at only for records that
        // still have one.
        if (!shot || record->gameObject()->IsDestroying()) continue;
        ordered_json s;
        s["kind"] = record->kind;
        s["at"] = DumpPoint(shot->transform()->position());
        s["isMove"] = shot->isMove;
        // The form of "target" depends on the shot's class: an object or null for the three that
        // aim at one attacker, a lane object for the carton, an array of riders for the log. A
        // shot of another class gets no "target" key, so a reader must allow for all of these.
        if (const auto* net = dynamic_cast<const BasketBullet*>(shot)) {
            s["target"] = DumpTarget(net->target.get());
        } else if (const auto* bubble = dynamic_cast<const PopItemPanelBullet*>(shot)) {
            s["target"] = DumpTarget(bubble->target.get());
        } else if (const auto* seed = dynamic_cast<const DandelionBullet*>(shot)) {
            s["target"] = DumpTarget(seed->target.get());
        } else if (const auto* carton = dynamic_cast<const MilkCartonBullet*>(shot)) {
            const RunWayItem* lane = carton->runWayItem.get();
            s["target"] = {{"lane", lane ? lane->runWayId : -1},
                           {"at", DumpPoint(carton->targetPos)},
                           {"isCanHurt", carton->isCanHurt},
                           {"deadAttacker", carton->deadAttacker}};
        } else if (dynamic_cast<const RollingLogBullet*>(shot)) {
            // What rides on the log: attackers being carried within its span.
            ordered_json riders = ordered_json::array();
            const auto* box = shot->GetComponent<engine::Collider2D>();
            const RunWayPanel* panel = RunWayPanel::getInst();
            // Without a collider or a lane panel the log simply has no riders; the empty array is
            // still written.
            if (box && panel) {
                const engine::Bounds2D span = box->bounds();
                // The span is widened by 0.5 at each end, and both ends count: for a box from x =
                // 2 to x = 5 a rolling attacker at 1.5 or 5.5 rides, one at 5.6 does not. Only x
                // is compared, so isRolling is what keeps out attackers that merely stand within
                // the log's width.
                auto rides = [&span](const AttackerBase* a) {
                    const float x = a->transform()->position().x;
                    return a->isRolling && x >= span.min.x - 0.5f && x <= span.max.x + 0.5f;
                };
                for (const Attacker* a : panel->allAttackers)
                    if (a && rides(a)) riders.push_back(DumpTarget(a));
                for (const Boss* b : panel->allBosss)
                    if (b && rides(b)) riders.push_back(DumpTarget(b));
            }
            s["target"] = riders;
        }
        shots.push_back(s);
    }
    return shots;
}

// The HUD as shown: the top bar's texts, the obstacle counters in row order and the
// hand's stacks in row order (kind, count, the ball colours oldest first). None
// without a HUD.
ordered_json DumpHud() {
    UIMgr* ui = UIMgr::getInst();
    // dynamic_cast passes null through, so a missing UI manager, a missing panel and a panel of
    // another class all lead to the null result below.
    auto* hud = ui ? dynamic_cast<::GamePanel*>(ui->GamePanel()) : nullptr;
    if (!hud) return nullptr;
    ordered_json h;
    h["lifeNumTxt"] = hud->lifeNumTxt ? hud->lifeNumTxt->text : "";
    h["waveNumTxt"] = hud->waveNumTxt ? hud->waveNumTxt->text : "";
    ordered_json obstacles = ordered_json::array();
    // The order comes from obstacleOrder and the numbers from obstacleShowDic. A type without an
    // item in the map is skipped, so the array can be shorter than obstacleOrder.
    for (ItemType type : hud->obstacleOrder) {
        auto found = hud->obstacleShowDic.find(type);
        const ObstacleItem* item =
            found != hud->obstacleShowDic.end() ? found->second.get() : nullptr;
        if (item) obstacles.push_back({{"itemType", ToString(type)}, {"num", item->obstacleNum}});
    }
    h["obstacles"] = obstacles;
    h["obstacleScore"] = hud->GetObstacleScore();
    ordered_json hand = ordered_json::array();
    // Without a card panel "hand" is an empty array and "skillCardScore" is left out.
    if (const SkillCardPanel* panel = hud->skillCardPanel.get()) {
        for (const SkillCardItem* stack : panel->Stacks()) {
            ordered_json colours = ordered_json::array();
            for (const BallCombineInfo& info : stack->ballCombineInfos)
                colours.push_back(ToString(info.ballEffectColor));
            hand.push_back({{"kind", ToString(stack->skillCardType)},
                            {"count", stack->cardNum},
                            {"ballColors", colours}});
        }
        h["skillCardScore"] = panel->GetCurSkillCardScore();
    }
    h["hand"] = hand;
    return h;
}

// Shared by lane attackers and bosses, so both have the same keys. It takes a reference, unlike
// DumpTarget, so the callers must test their pointers first.
ordered_json DumpFighter(const AttackerBase& a) {
    const engine::Vector3 at = a.transform()->position();
    ordered_json buffs = ordered_json::array();
    if (const EntityBuff* holder = a.entityBuff.get()) {
        for (const auto& buff : holder->buffs) {
            // A finished buff can still sit in the holder's list; filtering it here leaves the ids
            // of buffs still running. An id appears twice when two running buffs carry it.
            if (buff && !buff->IsFinish()) buffs.push_back(buff->buffID);
        }
    }
    return {{"id", a.id},
            {"x", at.x},
            {"y", at.y},
            {"hp", a.hp},
            {"defense", a.defense},
            {"moveSpeed", a.moveSpeed},
            {"buffs", buffs}};
}

// The lane field: each lane front first, the bosses, the bullets and the skill
// cards' shots in flight.
void DumpLanes(ordered_json& d) {
    // Adds its keys to the caller's document instead of returning one value. Each key is written
    // even when the lane panel, the bullet spawner or the card container is missing. Without a
    // panel curWaveType is 0, the same number as a wave type whose enum value is 0.
    const RunWayPanel* panel = RunWayPanel::getInst();
    d["curWaveType"] = panel ? static_cast<int>(panel->CurWaveTyp()) : 0;
    d["maxWaveCount"] = panel ? panel->MaxWaveCount() : 0;
    ordered_json lanes = ordered_json::array();
    ordered_json bosses = ordered_json::array();
    if (panel) {
        for (const RunWayItem* lane : panel->runWayList) {
            if (!lane) continue;
            ordered_json l;
            l["runWayId"] = lane->runWayId;
            // A lane without a spawner stays in the list with zeros and no attackers. A barrierHp
            // of 0 can therefore mean a missing spawner as well as a barrier with nothing left.
            const AttackerSpawner* spawner = lane->attackerSpawner.get();
            l["barrierHp"] = spawner ? spawner->CurLanganHp() : 0;
            l["spawned"] = spawner ? spawner->spawnedNum : 0;
            ordered_json attackers = ordered_json::array();
            if (spawner) {
                for (const Attacker* a : spawner->attackList) {
                    if (a) attackers.push_back(DumpFighter(*a));
                }
            }
            l["attackers"] = attackers;
            lanes.push_back(l);
        }
        for (const Boss* b : panel->allBosss) {
            if (b) bosses.push_back(DumpFighter(*b));
        }
    }
    d["lanes"] = lanes;
    d["bosses"] = bosses;
    ordered_json bullets = ordered_json::array();
    if (const BullectSpawner* spawner = BullectSpawner::getInst()) {
        for (const NormalBullet* b : spawner->curBulletList) {
            if (!b) continue;
            const engine::Vector3 at = b->transform()->position();
            // A bullet without a target lane is still listed, with lane -1.
            const RunWayItem* lane = b->targetRunWay.get();
            bullets.push_back({{"kind", "NormalBullet"},
                               {"lane", lane ? lane->runWayId : -1},
                               {"x", at.x},
                               {"y", at.y}});
        }
    }
    d["bullets"] = bullets;
    // The skill cards' shots in flight.
    ordered_json shots = ordered_json::array();
    if (SelectObjManager* container = SelectObjManager::Instance()) {
        engine::Transform* parent = container->skillDragParent.get();
        // The parent is tested in the loop condition, so the body does not run without one. Shots
        // are found as children of this transform and listed in child order; children without a
        // SpecialBulletBase are passed over.
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            engine::GameObject* go = parent->GetChild(i)->gameObject();
            const auto* shot = go->GetComponent<SpecialBulletBase>();
            if (!shot || go->IsDestroying()) continue;
            const engine::Vector3 p = go->transform()->position();
            // Rocket is tested before bomb and the rest count as "ball", so a new kind of shot
            // shows up as a ball until it gets a test of its own here.
            const char* what = go->GetComponent<RocketBullet>() ? "rocket"
                               : go->GetComponent<BombBullet>() ? "bomb"
                                                                : "ball";
            ordered_json entry = {
                {"shot", what}, {"card", ToString(shot->GetBulletType())}, {"x", p.x}, {"y", p.y}};
            if (const auto* rocket = go->GetComponent<RocketBullet>())
                entry["dir"] = {rocket->dic.x, rocket->dic.y};
            shots.push_back(entry);
        }
    }
    d["shots"] = shots;
}

// Goes from manager to level to board and returns null at the first one missing. The pointer is
// borrowed from the level, so callers must not delete it or keep it beyond the level's life.
Board* CurrentBoard(const GameMgr* mgr) {
    if (!mgr) return nullptr;
    Level* level = mgr->level.get();
    return level ? level->board.get() : nullptr;
}
}  // namespace

const char* LevelResultName() {
    const GameMgr* mgr = GameMgr::getInst();
    // A missing manager is treated like the None outcome. With no default case, a compiler that
    // warns about switches can point out a newly added outcome; at run time such a value leaves
    // the switch and reads "none".
    switch (mgr ? mgr->levelOutcome : GameMgr::LevelOutcome::None) {
        case GameMgr::LevelOutcome::Running:
            return "running";
        case GameMgr::LevelOutcome::Won:
            return "won";
        case GameMgr::LevelOutcome::Lost:
            return "lost";
        case GameMgr::LevelOutcome::None:
            break;
    }
    return "none";
}

// --- The level editor: the layout as edited, its undo depth and its problems ---
namespace {
// Needs a session that has a model, because s.model is dereferenced at once; BuildStateDump checks
// this. Validate runs afresh here, so the listed problems belong to the layout as it stands at the
// dump.
ordered_json DumpEditor(const LevelEditorMap::Session& s) {
    const std::vector<std::pair<std::string, const char*>> machinePaths = MachinePaths();
    ordered_json e;
    const LevelEditModel& model = *s.model;
    const LevelEditorData& data = model.data();
    e["level"] = model.levelNum();
    e["file"] = model.FileName();
    // The folder gets the same placeholders as the log lines, so the same layout does not dump
    // differently just because the game is installed elsewhere.
    e["levelDir"] = WithoutMachinePaths(s.levelDir.string(), machinePaths);
    e["levelDirIs"] = s.levelDirWhy;
    e["brush"] = LevelEditModel::NameOf(s.brush);
    e["trying"] = s.trying;
    e["undo"] = model.undoDepth();
    e["redo"] = model.redoDepth();
    e["unsaved"] = model.dirty();
    e["saves"] = s.saves;
    e["message"] = s.message;
    e["maxAttackers"] = data.maxAttackers;
    e["levelDifficulty"] = static_cast<int>(data.levelDifficulty);
    e["waveCount"] = data.waveList.size();
    e["pieceCount"] = data.itemPiece.size();
    e["panelCount"] = data.itemPanels.size();
    // Every cell, Y 0..7 outer, X 0..7 inner: the piece covering it ("." for none),
    // the anchor of a multi-cell piece, and "+Pop" for a pop panel under it.
    ordered_json layout = ordered_json::array();
    for (int y = 0; y < LevelJson::kBoardSize; ++y) {
        for (int x = 0; x < LevelJson::kBoardSize; ++x) {
            const LevelEditModel::CellView v = model.At(x, y);
            ordered_json c;
            c["x"] = x;
            c["y"] = y;
            // Named by the same NameOf as the brush above, so a cell and the brush that paints it
            // can be matched by text.
            c["piece"] = v.piece == LevelEditorData::ItemPiece::Empty
                             ? std::string(".")
                             : LevelEditModel::NameOf({false, v.piece, {}});
            // Only the cells beside the anchor get this key. For a piece anchored at (3, 4) that
            // also covers (4, 4), the cell (4, 4) has "partOf": [3, 4] and the cell (3, 4) has
            // none.
            if (v.piece != LevelEditorData::ItemPiece::Empty && !v.anchor)
                c["partOf"] = {v.anchorX, v.anchorY};
            // A key of its own next to "piece", so a cell whose piece is "." can still show its
            // panel.
            if (v.panel) c["panel"] = "Pop";
            layout.push_back(std::move(c));
        }
    }
    e["layout"] = std::move(layout);
    ordered_json problems = ordered_json::array();
    for (const LevelProblem& p : model.Validate())
        problems.push_back(p.ToString());
    e["problems"] = std::move(problems);
    return e;
}
}  // namespace

ordered_json BuildStateDump(const DumpContext& context) {
    ordered_json d;
    d["frame"] = engine::Time::frameCount;
    d["gameTime"] = engine::Time::time;
    d["seed"] = context.seed;
    d["level"] = context.level;
    d["scene"] = engine::SceneManager::activeSceneName();
    GameMgr* mgr = GameMgr::getInst();
    d["result"] = LevelResultName();
    // Repeats the manager's value at the top level, where it reads 0 even when the "GameMgr" block
    // is null.
    d["curWaveNum"] = mgr ? mgr->curWaveNum : 0;
    d["GameMgr"] = DumpGameMgr(mgr);

    ordered_json cells = ordered_json::array();
    ordered_json cards = ordered_json::array();
    // Without a board both arrays stay empty, but their keys are still written below.
    if (Board* board = CurrentBoard(mgr)) {
        for (int y = 0; y < Board::Rows; ++y) {
            for (int x = 0; x < Board::Cols; ++x) {
                // A position without a cell is left out, so readers must go by each entry's x and
                // y and not compute them from its index.
                if (const Cell* cell = board->CellAt(x, y)) cells.push_back(DumpCell(cell));
            }
        }
        for (const auto& card : board->pendingCards)
            cards.push_back(static_cast<int>(card.type));
    }
    d["cells"] = cells;
    d["dealtCards"] = cards;
    DumpLanes(d);
    d["itemShots"] = DumpItemShots();
    d["hud"] = DumpHud();

    ordered_json screens = ordered_json::array();
    if (UIMgr* ui = UIMgr::getInst()) {
        for (const std::string& name : ui->OpenScreenNames())
            screens.push_back(name);
    }
    d["screens"] = screens;

    ordered_json log = ordered_json::array();
    // Fetched once for the whole log, since the folders are the same for each line.
    const std::vector<std::pair<std::string, const char*>> machinePaths = MachinePaths();
    for (const auto& e : engine::Log::Entries()) {
        const char* level = e.level == engine::LogLevel::Info      ? "info"
                            : e.level == engine::LogLevel::Warning ? "warning"
                                                                   : "error";
        log.push_back({{"level", level}, {"text", WithoutMachinePaths(e.text, machinePaths)}});
    }
    d["log"] = log;
    // The "editor" key exists only while an editor session with a model is open; its absence marks
    // an ordinary run.
    if (const LevelEditorMap::Session* editor = LevelEditorMap::session(); editor && editor->model)
        d["editor"] = DumpEditor(*editor);
    return d;
}

std::vector<std::pair<std::string, const char*>> MachinePaths() {
    // Longest first, so a folder inside another is named by its own placeholder.
    std::vector<std::pair<std::string, const char*>> paths = {
        {engine::Application::persistentDataPath().string(), "DATA_DIR"},
        {engine::Resources::Root().string(), "ASSETS_DIR"},
    };
    const std::vector<std::filesystem::path> roots = engine::Resources::SearchRoots();
    // With more than one search root the first is taken as the overlay. With a single root there
    // is none, and the entry is left out.
    if (roots.size() > 1) paths.emplace_back(roots.front().string(), "ASSETS_OVERLAY");
    // Drops relative and empty paths. An empty one would match at each position in
    // WithoutMachinePaths, whose loop would then never end; a relative one such as "assets" could
    // replace ordinary words in a message.
    std::erase_if(paths,
                  [](const auto& p) { return !std::filesystem::path(p.first).is_absolute(); });
    // With "/g" and "/g/save" in the list, the text "/g/save/a" must meet the longer path first;
    // the other way round "/g" would be replaced and "/g/save" no longer found.
    std::sort(paths.begin(), paths.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return paths;
}

// Works on its own copy of the text and applies the paths in the order given, so it relies on the
// order set by MachinePaths. The match is plain text and case-sensitive.
std::string WithoutMachinePaths(std::string text,
                                const std::vector<std::pair<std::string, const char*>>& paths) {
    for (const auto& [path, name] : paths) {
        // The search resumes behind the inserted placeholder, so inserted text is not scanned
        // again for the same path. With "/a/b" as DATA_DIR, "x /a/b/c" matches at 2, becomes "x
        // DATA_DIR/c", and the search goes on at 2 + 8 = 10.
        for (std::size_t at = text.find(path); at != std::string::npos;
             at = text.find(path, at + std::strlen(name)))
            text.replace(at, path.size(), name);
    }
    return text;
}

// The dump is built before the file is opened, so the error logged for a failed open is not part
// of it.
bool WriteStateDump(const std::string& path, const DumpContext& context) {
    return WriteDumpFile(path, BuildStateDump(context));
}

bool WriteDumpFile(const std::string& path, const nlohmann::ordered_json& dump) {
    // An existing file is emptied on opening, so no old text remains behind a shorter dump. Binary
    // mode keeps "\n" as one byte on each platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("cannot write the dump " + path);
        return false;
    }
    // Invalid UTF-8 in a log line must not abort the dump.
    out << dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return static_cast<bool>(out);
}

}  // namespace app
