/*
 * Gathers the state of a run from the engine's and the game's global objects into one JSON tree
 * and writes it to disk. BuildStateDump puts the tree together, with helpers for the manager and
 * for a single cell, and WriteStateDump turns it into text. ordered_json keeps keys in the order
 * they are assigned, so moving an assignment changes the text of the dump. A missing manager gives
 * null and a missing board gives empty lists, which keeps the top-level keys the same in each
 * dump.
 */
#include "StateDump.h"

#include <fstream>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/ItemPanel.h"
#include "board/Level.h"
#include "board/items/Item.h"
#include "board/items/ItemEnums.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "lane/SkillCardPanel.h"

namespace app {

using nlohmann::ordered_json;

namespace {
ordered_json DumpGameMgr(const GameMgr* mgr) {
    // Returning nullptr makes a JSON null, so the "GameMgr" key is present even without a manager.
    if (!mgr) return nullptr;
    ordered_json g;
    g["isStart"] = mgr->isStart;
    g["isCanTouch"] = mgr->isCanTouch;
    g["curLifeNum"] = mgr->curLifeNum;
    g["curLevel"] = mgr->curLevel;
    g["curWaveNum"] = mgr->curWaveNum;
    g["cellScaleFactor"] = mgr->cellScaleFactor;
    // Starts as an explicit object: a default-made ordered_json is null, so with no obstacles the
    // dump would say null instead of {}. The other maps and lists below start the same way.
    ordered_json obstacles = ordered_json::object();
    for (const auto& [type, n] : mgr->obstacleCounts)
        obstacles[ToString(type)] = n;
    g["obstacleCounts"] = obstacles;
    ordered_json quests = ordered_json::object();
    for (const auto& [type, n] : mgr->questGoalCounts) {
        // JSON object keys are text, so the enum value is written as its number in a string: a
        // type with value 3 gets the key "3".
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
        // Empty slots are left out, so an entry's place in the array need not be its index in
        // activityInfos; "type" tells which one it is.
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
    // Only the length of the queue goes in, not its entries.
    g["curActivityInfoQueue"] = mgr->curActivityInfoQueue.size();
    return g;
}

// The cell is used without a test, so the caller must not pass null. An empty cell still gets an
// "item" key, with the value null.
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
        c["item"] = i;
    } else {
        c["item"] = nullptr;
    }
    const ItemPanel* panel = cell->ItemPanel();
    // A cell without a panel reads the same as one whose panel has type None.
    c["panel"] = ToString(panel ? panel->GetItemPanelType() : ItemPanelType::None);
    return c;
}

// Follows manager, level and board, and gives null at the first one that is missing, for example
// before a level is loaded.
Board* CurrentBoard(const GameMgr* mgr) {
    if (!mgr) return nullptr;
    Level* level = mgr->level.get();
    return level ? level->board.get() : nullptr;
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
    d["GameMgr"] = DumpGameMgr(mgr);

    // Both lists are made before the board is looked up, so without a board they are written as []
    // and not left out.
    ordered_json cells = ordered_json::array();
    ordered_json cards = ordered_json::array();
    if (Board* board = CurrentBoard(mgr)) {
        for (int y = 0; y < Board::Rows; ++y) {
            for (int x = 0; x < Board::Cols; ++x) {
                // A slot without a cell adds no entry, so readers should find a cell by its "x"
                // and "y" and not by its position in the list.
                if (const Cell* cell = board->CellAt(x, y)) cells.push_back(DumpCell(cell));
            }
        }
        // Board::DealSkillCard keeps cards here while there is no hand panel. They come first in
        // "dealtCards", followed by those the panel holds.
        for (const auto& card : board->pendingCards)
            cards.push_back(static_cast<int>(card.type));
    }
    if (SkillCardPanel* hand = SkillCardPanel::getInst()) {
        for (const auto& card : hand->dealtCards)
            cards.push_back(static_cast<int>(card.type));
    }
    d["cells"] = cells;
    d["dealtCards"] = cards;

    ordered_json log = ordered_json::array();
    for (const auto& e : engine::Log::Entries()) {
        // Any level other than Info and Warning is written as "error".
        const char* level = e.level == engine::LogLevel::Info      ? "info"
                            : e.level == engine::LogLevel::Warning ? "warning"
                                                                   : "error";
        log.push_back({{"level", level}, {"text", e.text}});
    }
    d["log"] = log;
    return d;
}

bool WriteStateDump(const std::string& path, const DumpContext& context) {
    // Binary mode keeps the line ends as plain "\n" on each platform, so dumps can be compared
    // byte by byte; trunc replaces an earlier dump.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("cannot write the dump " + path);
        return false;
    }
    // Invalid UTF-8 in a log line must not abort the dump.
    out << BuildStateDump(context).dump(2, ' ', false,
                                        nlohmann::ordered_json::error_handler_t::replace)
        << "\n";
    return static_cast<bool>(out);
}

}  // namespace app
