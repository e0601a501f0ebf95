#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/LevelEditorData.h"

// One thing wrong with a level asset. `file` is the asset's file name inside its
// folder ("Level3.json"), empty for a problem of the folder as a whole; `field` names
// the JSON field ("waveList[1].maxSpawnDelay", "itemPiece[12].position"), or
// "(document)" / "(name)" / "(folder)" for the asset as a whole.
struct LevelProblem {
    std::string file;
    std::string field;
    std::string message;

    // "FILE: FIELD: MESSAGE"
    std::string ToString() const;
    bool operator==(const LevelProblem&) const = default;
};

// The level assets of one folder, filed by level number, and what was wrong with them.
struct LevelFolder {
    std::map<int, std::shared_ptr<const LevelEditorData>> levels;
    std::vector<LevelProblem> problems;
    int assetCount = 0;  // asset files read, filed or not
};

// Level assets as JSON.
//
// An asset is one object with the `LevelEditorData` fields under their own names:
//   "editorName" string, "tileSize" [x, y, z], "width" int, "length" int,
//   "maxAttackers" int, "waveList" [wave...], "levelDifficulty" int (1 to 4),
//   "itemPanels" [panel...], "itemPiece" [piece...]
// a wave: "moveSpeedFactor", "minSpawnDelay", "maxSpawnDelay", "minRandomRoadTime",
//   "maxRandomRoadTime" numbers, "waveType" int (1 normal, 2 boss), "bossId" int,
//   "bossHp" int, "monsterCount" [six ints];
// a panel: "itemPanelType" int (0 empty, 1 border = pop panel), a piece:
//   "itemPieceType" int (an ItemPiece value); both also "type" int (0 panel, 1 piece),
//   "position", "rotation", "scale" [x, y, z], "itemLayer" int, "itemTag" string.
// Enumerations are stored as their numbers. A missing field takes its default (a
// missing "waveList" is one default wave); a panel or piece needs its kind and its
// position, the rest default to type by list, rotation 0, scale 1, layer 0, tag "".
//
// Reading never gives up on a whole asset for a bad field, so one typo does not lose
// a level: a field of the wrong type, an unknown enumeration value or an out-of-range
// number is reported and the field keeps its default; a bad pair of spawn delays
// falls back to both defaults; a panel or piece that is unreadable, of an unknown
// kind, or placed (or, for multi-cell obstacles, reaching) outside the 8x8 board is
// reported and dropped, so nothing is ever written outside the grid. Unknown keys are
// reported and ignored. Only an asset that is not a JSON object is skipped whole; the
// folder loader also skips assets whose name has no digits and the second asset of
// a number already taken.
class LevelJson {
public:
    static constexpr int kBoardSize = 8;
    // Larger counts are authoring slips (and would overflow the wave totals).
    static constexpr int kMaxMonsterCount = 1000;

    // Reads one asset. None (with a problem) only when `doc` is not an object.
    static std::optional<LevelEditorData> FromJson(const nlohmann::json& doc, std::string_view file,
                                                   std::vector<LevelProblem>& problems);
    // Parses and reads one asset's text; a JSON syntax error is a "(document)" problem.
    static std::optional<LevelEditorData> FromText(std::string_view text, std::string_view file,
                                                   std::vector<LevelProblem>& problems);

    // The cells a multi-cell obstacle covers besides its anchor, as (dx, dy); none for
    // any other piece.
    static std::vector<std::pair<int, int>> CoveredOffsets(LevelEditorData::ItemPiece piece);

    // The asset in the format above, every field written, keys in field order.
    static nlohmann::ordered_json ToJson(const LevelEditorData& data);

    // The asset as the shipped level files lay it out: one top-level field a line,
    // one wave, panel or piece a line, ", " and ": " between items; vectors with their
    // whole numbers as integers ("[1, 0, 8]"), wave numbers with a decimal point
    // ("7.0") except a zero ("0"). A shipped file read and written again is unchanged.
    static std::string ToShippedText(const LevelEditorData& data);

    // The level number of an asset name: every non-digit deleted, the rest read as a
    // decimal number ("Level_007" is 7). None when no digit is left or it is too big.
    static std::optional<int> LevelNumberOfName(std::string_view name);

    // Reads every asset under the resource folder (engine::Resources) and files it
    // under the number of its name. Assets that are not ".json" files are left out.
    static LevelFolder LoadFolder(std::string_view resourceFolder);
};
