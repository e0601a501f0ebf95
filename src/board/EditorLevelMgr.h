#pragma once

#include <map>
#include <memory>

#include "board/LevelData.h"
#include "board/LevelEditorData.h"
#include "board/items/ItemInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"

// The level registry: loads every level asset at creation, files it by the number in
// its name and translates a layout into the 8x8 grid description the board is built
// from. One per run; reached through getInst().
class EditorLevelMgr : public engine::Component {
public:
    static inline EditorLevelMgr* instance = nullptr;
    static EditorLevelMgr* getInst() { return instance; }

    static constexpr const char* LevelDataPath = "Data/LevelData/";

    std::map<int, std::shared_ptr<const LevelEditorData>> levelDataDic;

    void Awake() override;
    void OnDestroy() override;

    // Reloads every asset under LevelDataPath; problems with the assets are logged as
    // errors ("Level3.json: waveList[0].bossHp: ...") and bad assets are left out.
    void InitDataDictionary();

    // None (and an error in the log) when no asset has that number.
    std::shared_ptr<const LevelEditorData> getLevelData(int levelNum) const;

    // A fresh grid description of the layout of level `levelNum`; none (and an error
    // in the log) when the number has no asset.
    std::unique_ptr<LevelData> InitMap(int levelNum) const;
    // The same translation for a level held by the caller.
    static std::unique_ptr<LevelData> InitMap(const LevelEditorData& data);

    // The cell of an authoring position: (truncate(x - 0.5), truncate(z - 0.5)).
    static engine::Vector2 getStandePos(engine::Vector3 pos);
    // True when a cell from getStandePos lies on the 8x8 board.
    static bool IsOnBoard(engine::Vector2 cell);

    // What a placed piece becomes; the random kinds draw their colour (1 to 4) here.
    static ItemInfo GetItemInfo(LevelEditorData::ItemPiece piece);
};
