#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "types/WaveType.h"

class LevelJson;
class WaveInfo;

// The authoring component on the level editor's templates. The level data records
// which of its two kinds each placed object was.
class LevelItemBehaviour {
public:
    enum class ItemType : std::int32_t { Panel = 0, Piece = 1 };
};

// One level asset ("Data/LevelData/LevelN"): the board layout as placed pieces and
// cell panels in the authoring space, the waves, the lives and the difficulty.
// Read-only at run time; the registry translates the layout into a grid.
class LevelEditorData {
public:
    enum class ItemPanel : std::int32_t { Empty = 0, Border = 1 };
    enum class LevelDifficulty : std::int32_t { Easy = 1, Normal = 2, Hard = 3, SuperHard = 4 };
    using WaveType = ::WaveType;
    enum class ItemPiece : std::int32_t {
        Empty = 0,
        GreenCube = 1,
        BlueCube = 2,
        RedCube = 3,
        YellowCube = 4,
        Bomb = 5,
        RocketColum = 6,
        RocketRow = 7,
        BallCube = 8,
        Balloon = 9,
        Plank = 10,
        Plank1 = 101,
        Plank2 = 102,
        Cockhorse = 11,
        SteelBlock = 13,
        Blank = 14,
        Shoes = 15,
        Basket = 17,
        Pop = 18,
        MilkCarton = 19,
        Dandelion = 20,
        RollingLog = 21,
        RollingLog2 = 22,
        RollingLog3 = 23,
        redPlank = 31,
        greenPlank = 32,
        bluePlank = 33,
        yellowPlank = 34,
        redBalloon = 41,
        greenBalloon = 42,
        blueBalloon = 43,
        yellowBalloon = 44,
        RamdonCube = 1001,
        RamdonColorPlank = 1002,
        RamdonColorBalloon = 1003,
    };

    // True for the values named above (12 and 16 are gaps, not pieces).
    static bool IsItemPiece(std::int64_t value);
    static bool IsItemPanel(std::int64_t value);
    static bool IsLevelDifficulty(std::int64_t value);
    static bool IsWaveType(std::int64_t value);
    static bool IsLevelItemType(std::int64_t value);

    // One placed cell panel.
    class ItemSavePanel {
    public:
        ItemSavePanel(ItemPanel itemPanelType, LevelItemBehaviour::ItemType type,
                      engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale,
                      int itemLayer, std::string itemTag);

        ItemPanel itemPanelType() const { return itemPanelType_; }
        LevelItemBehaviour::ItemType type() const { return type_; }
        // x and z locate the cell; y is ignored.
        engine::Vector3 position() const { return position_; }
        engine::Vector3 rotation() const { return rotation_; }
        engine::Vector3 scale() const { return scale_; }
        int itemLayer() const { return itemLayer_; }
        const std::string& itemTag() const { return itemTag_; }

    private:
        ItemPanel itemPanelType_;
        LevelItemBehaviour::ItemType type_;
        engine::Vector3 position_;
        engine::Vector3 rotation_;
        engine::Vector3 scale_;
        int itemLayer_;
        std::string itemTag_;
    };

    // One placed piece (cube, special item or obstacle).
    class ItemSavePiece {
    public:
        ItemSavePiece(ItemPiece itemPieceType, LevelItemBehaviour::ItemType type,
                      engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale,
                      int itemLayer, std::string itemTag);

        ItemPiece itemPieceType() const { return itemPieceType_; }
        LevelItemBehaviour::ItemType type() const { return type_; }
        engine::Vector3 position() const { return position_; }
        engine::Vector3 rotation() const { return rotation_; }
        engine::Vector3 scale() const { return scale_; }
        int itemLayer() const { return itemLayer_; }
        const std::string& itemTag() const { return itemTag_; }

    private:
        ItemPiece itemPieceType_;
        LevelItemBehaviour::ItemType type_;
        engine::Vector3 position_;
        engine::Vector3 rotation_;
        engine::Vector3 scale_;
        int itemLayer_;
        std::string itemTag_;
    };

    // Every field at its default: one default wave, no pieces, no panels.
    LevelEditorData();
    LevelEditorData(const LevelEditorData&);
    LevelEditorData(LevelEditorData&&) noexcept;
    LevelEditorData& operator=(const LevelEditorData&);
    LevelEditorData& operator=(LevelEditorData&&) noexcept;
    ~LevelEditorData();

    // The getter reports the asset's own name; the setter keeps the authored text.
    const std::string& EditorName() const { return name; }
    void EditorName(std::string value) { editorName = std::move(value); }

    std::vector<ItemSavePanel>& ItemPanels() { return itemPanels; }
    const std::vector<ItemSavePanel>& ItemPanels() const { return itemPanels; }
    std::vector<ItemSavePiece>& ItemPieces() { return itemPiece; }
    const std::vector<ItemSavePiece>& ItemPieces() const { return itemPiece; }

    // The asset's own name: its file name without extension ("Level3").
    std::string name;

    engine::Vector3 tileSize{2.2f, 0.0f, 2.2f};
    int width = 14;
    int length = 20;
    int maxAttackers = 5;
    std::vector<WaveInfo> waveList;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
    std::vector<ItemSavePanel> itemPanels;
    std::vector<ItemSavePiece> itemPiece;

private:
    friend class LevelJson;
    std::string editorName;
};

// One wave of attackers, in play order within `LevelEditorData::waveList`.
class WaveInfo {
public:
    static constexpr int kMonsterKinds = 6;

    float moveSpeedFactor = 5.0f;
    float minSpawnDelay = 1.5f;
    float maxSpawnDelay = 5.0f;
    float minRandomRoadTime = 0.0f;  // not used by the game
    float maxRandomRoadTime = 10.0f;
    LevelEditorData::WaveType waveType = LevelEditorData::WaveType::Normal;
    int bossId = 0;
    int bossHp = 0;
    std::array<int, kMonsterKinds> monsterCount{};

    // monsterCount[i] copies of the monster id of kind i, kinds in order.
    std::vector<int> getMonsterList() const;
    std::vector<int> getBossList() const;
    // The sum of the non-negative counts.
    int getAllCount() const;

private:
    std::array<int, kMonsterKinds> monsterId{1, 2, 3, 4, 5, 6};
};

// A monster id with a count; kept with the level data, read by nothing in the game.
struct W_MonsterInfo {
    int id = 0;
    int count = 0;
};
