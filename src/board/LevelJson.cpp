/*
 * Converts levels between JSON and LevelEditorData, and loads a folder of them into a map keyed by
 * level number. Reading goes from LoadFolder through FromText and FromJson to ReadWave, ReadPanels
 * and ReadPieces, which share one AssetReader. That reader adds to the caller's problem list, so a
 * bad field falls back to a default or drops its record while the rest of the level is still read.
 * Writing has two routes, ToJson for a JSON tree and ToShippedText for text laid out by hand with
 * one record per line; both write floats by their shortest text.
 */
#include "board/LevelJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <utility>

#include "board/EditorLevelMgr.h"
#include "engine/JsonText.h"
#include "engine/Resources.h"

namespace {

using nlohmann::json;
using Piece = LevelEditorData::ItemPiece;

// Shortest text that reads back as the same float ("2.2", not "2.2000000476837").
std::string FloatText(float value) {
    char buf[32];
    // The shortest form of a float needs well under 32 characters, so the conversion cannot run
    // out of room. to_chars writes no terminating zero, which is why the string is built from the
    // range up to res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// A short rendering of an offending JSON value for messages.
std::string ValueText(const json& value) {
    return engine::JsonValueText(value, 40);
}

std::string VectorText(engine::Vector3 v) {
    return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")";
}

// Names for messages, spelled exactly as the enumerators are. The switch has no default, so a
// compiler can warn when a new piece lacks a case; a value outside the cases falls through to "?".
const char* PieceName(Piece piece) {
    switch (piece) {
        case Piece::Empty:
            return "Empty";
        case Piece::GreenCube:
            return "GreenCube";
        case Piece::BlueCube:
            return "BlueCube";
        case Piece::RedCube:
            return "RedCube";
        case Piece::YellowCube:
            return "YellowCube";
        case Piece::Bomb:
            return "Bomb";
        case Piece::RocketColum:
            return "RocketColum";
        case Piece::RocketRow:
            return "RocketRow";
        case Piece::BallCube:
            return "BallCube";
        case Piece::Balloon:
            return "Balloon";
        case Piece::Plank:
            return "Plank";
        case Piece::Plank1:
            return "Plank1";
        case Piece::Plank2:
            return "Plank2";
        case Piece::Cockhorse:
            return "Cockhorse";
        case Piece::SteelBlock:
            return "SteelBlock";
        case Piece::Blank:
            return "Blank";
        case Piece::Shoes:
            return "Shoes";
        case Piece::Basket:
            return "Basket";
        case Piece::Pop:
            return "Pop";
        case Piece::MilkCarton:
            return "MilkCarton";
        case Piece::Dandelion:
            return "Dandelion";
        case Piece::RollingLog:
            return "RollingLog";
        case Piece::RollingLog2:
            return "RollingLog2";
        case Piece::RollingLog3:
            return "RollingLog3";
        case Piece::redPlank:
            return "redPlank";
        case Piece::greenPlank:
            return "greenPlank";
        case Piece::bluePlank:
            return "bluePlank";
        case Piece::yellowPlank:
            return "yellowPlank";
        case Piece::redBalloon:
            return "redBalloon";
        case Piece::greenBalloon:
            return "greenBalloon";
        case Piece::blueBalloon:
            return "blueBalloon";
        case Piece::yellowBalloon:
            return "yellowBalloon";
        case Piece::RamdonCube:
            return "RamdonCube";
        case Piece::RamdonColorPlank:
            return "RamdonColorPlank";
        case Piece::RamdonColorBalloon:
            return "RamdonColorBalloon";
    }
    return "?";
}

// Reads typed fields out of JSON objects and records what is wrong with them under one file name.
// It copies the file name but holds the problem list by reference, so the caller's vector must
// outlive the reader. The `path` arguments serve messages only; lookups go by `key`.
class AssetReader {
public:
    AssetReader(std::string_view file, std::vector<LevelProblem>& problems)
        : file_(file), problems_(problems) {}

    void Report(const std::string& field, std::string message) {
        problems_.push_back({file_, field, std::move(message)});
    }

    // Reports every key of `obj` that is not in `known`.
    void CheckKeys(const json& obj, const std::string& prefix,
                   std::initializer_list<std::string_view> known) {
        // An unknown key is reported and otherwise ignored, so it does not stop the fields beside
        // it from being read. The price is that each list of known keys has to grow along with the
        // fields that are read, or a valid field draws a report.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool found = false;
            for (std::string_view k : known)
                found = found || it.key() == k;
            if (found) continue;
            if (it.key() == "monsterId") {
                Report(prefix + it.key(),
                       "the monster id of each kind is fixed (1 to 6) and not authored; ignored");
            } else {
                Report(prefix + engine::ShortText(it.key()), "unknown field; ignored");
            }
        }
    }

    // Each Read* leaves `out` alone when the key is missing, and reports (leaving `out`
    // alone) when the value is unusable; `keeps` says what the field then holds.
    bool ReadInt(const json& obj, const char* key, const std::string& path, int& out,
                 const std::string& keeps) {
        // A missing key returns false without a report, so callers that require a field test for
        // it themselves with contains(). The type test is strict: 3.0 is stored as a
        // floating-point number and is refused, although its value is whole.
        auto it = obj.find(key);
        if (it == obj.end()) return false;
        if (!it->is_number_integer()) {
            Report(path, "must be an integer, not " + ValueText(*it) + "; " + keeps);
            return false;
        }
        // The parser stores non-negative integers as unsigned, so these are compared as unsigned
        // first. Read straight as signed, 18446744073709551615 would wrap to -1 and pass. With
        // this test 3000000000 is refused, since the largest value allowed is 2147483647.
        bool fits = it->is_number_unsigned()
                        ? it->get<std::uint64_t>() <=
                              static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                        : it->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) {
            Report(path, ValueText(*it) + " does not fit a 32-bit integer; " + keeps);
            return false;
        }
        out = static_cast<int>(it->get<std::int64_t>());
        return true;
    }

    bool ReadFloat(const json& obj, const char* key, const std::string& path, float& out,
                   const std::string& keeps) {
        auto it = obj.find(key);
        if (it == obj.end()) return false;
        return FloatValue(*it, path, out, keeps);
    }

    // Kept apart from ReadFloat because the elements of a vector have no key to look up;
    // ReadVector calls it for each of them with an indexed path such as "position[1]".
    bool FloatValue(const json& value, const std::string& path, float& out,
                    const std::string& keeps) {
        if (!value.is_number()) {
            Report(path, "must be a number, not " + ValueText(value) + "; " + keeps);
            return false;
        }
        float f = static_cast<float>(value.get<double>());
        // Tested after narrowing to float: 1e300 is finite as a double but not as a float, and an
        // infinite value would spread into later arithmetic.
        if (!std::isfinite(f)) {
            Report(path, ValueText(value) + " is too large; " + keeps);
            return false;
        }
        out = f;
        return true;
    }

    bool ReadVector(const json& obj, const char* key, const std::string& path, engine::Vector3& out,
                    const std::string& keeps) {
        auto it = obj.find(key);
        if (it == obj.end()) return false;
        if (!it->is_array() || it->size() != 3) {
            Report(path, "must be an array of three numbers [x, y, z], not " + ValueText(*it) +
                             "; " + keeps);
            return false;
        }
        // The parts are gathered here and copied to `out` only when all three are usable. For [1,
        // "a", 3] the second element is reported and `out` keeps its whole former value, not a mix
        // of old and new.
        float v[3];
        for (std::size_t i = 0; i < 3; ++i) {
            if (!FloatValue((*it)[i], path + "[" + std::to_string(i) + "]", v[i], keeps))
                return false;
        }
        out = {v[0], v[1], v[2]};
        return true;
    }

    bool ReadString(const json& obj, const char* key, const std::string& path, std::string& out,
                    const std::string& keeps) {
        auto it = obj.find(key);
        if (it == obj.end()) return false;
        if (!it->is_string()) {
            Report(path, "must be a string, not " + ValueText(*it) + "; " + keeps);
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // An enumeration stored as its number; `valid` tells the known values.
    template <class Enum>
    bool ReadEnum(const json& obj, const char* key, const std::string& path, Enum& out,
                  bool (*valid)(std::int64_t), const char* allowed, const std::string& keeps) {
        // Goes through ReadInt, so a wrong type or an oversized number is reported there and
        // `valid` sees just values that fit an int. The cast comes after that check, so `out`
        // never receives a number that `valid` rejects.
        int raw = 0;
        if (!ReadInt(obj, key, path, raw, keeps)) return false;
        if (!valid(raw)) {
            Report(path, "unknown value " + std::to_string(raw) + " (" + allowed + "); " + keeps);
            return false;
        }
        out = static_cast<Enum>(raw);
        return true;
    }

    const std::string& file() const { return file_; }

private:
    std::string file_;
    std::vector<LevelProblem>& problems_;
};

// The overload follows the argument's type, so Keeps(14) gives "keeps its default 14" and a float
// goes through FloatText. A plain double would be ambiguous between the two; pass a float, such as
// 0.5f.
std::string Keeps(int value) {
    return "keeps its default " + std::to_string(value);
}
std::string Keeps(float value) {
    return "keeps its default " + FloatText(value);
}

// Fills one wave, reporting under a path such as "waveList[2].bossHp". The messages say a bad
// field keeps its default, which holds only if `w` arrives freshly constructed, as FromJson passes
// it.
void ReadWave(AssetReader& r, const json& obj, const std::string& at, WaveInfo& w) {
    // An untouched wave supplies the defaults quoted in messages and restored below, so they
    // follow WaveInfo when its initial values change.
    const WaveInfo def;
    r.CheckKeys(obj, at + ".",
                {"moveSpeedFactor", "minSpawnDelay", "maxSpawnDelay", "minRandomRoadTime",
                 "maxRandomRoadTime", "waveType", "bossId", "bossHp", "monsterCount"});

    // A scratch value shared by the float fields. Reading into it first lets the range be checked
    // before the wave is changed, and it is used only after ReadFloat has returned true.
    float f = 0;
    if (r.ReadFloat(obj, "moveSpeedFactor", at + ".moveSpeedFactor", f,
                    Keeps(def.moveSpeedFactor))) {
        if (f > 0) {
            w.moveSpeedFactor = f;
        } else {
            r.Report(at + ".moveSpeedFactor",
                     FloatText(f) +
                         " must be above 0, or the attackers never walk and the wave "
                         "never ends; " +
                         Keeps(def.moveSpeedFactor));
        }
    }
    // Pairs each key with its member so that the four times share one rule: zero is allowed, a
    // negative value is not. The speed factor stays out of the table because it must be above
    // zero.
    const std::pair<const char*, float WaveInfo::*> nonNegative[] = {
        {"minSpawnDelay", &WaveInfo::minSpawnDelay},
        {"maxSpawnDelay", &WaveInfo::maxSpawnDelay},
        {"minRandomRoadTime", &WaveInfo::minRandomRoadTime},
        {"maxRandomRoadTime", &WaveInfo::maxRandomRoadTime},
    };
    for (const auto& [key, member] : nonNegative) {
        std::string path = at + "." + key;
        if (!r.ReadFloat(obj, key, path, f, Keeps(def.*member))) continue;
        if (f >= 0) {
            w.*member = f;
        } else {
            r.Report(path, FloatText(f) + " seconds cannot be negative; " + Keeps(def.*member));
        }
    }
    // Checked once both delays are in place, because one authored value can clash with the other's
    // default. Both are reset together, since resetting just one could leave the pair out of order
    // still. Equal delays pass.
    if (w.maxSpawnDelay < w.minSpawnDelay) {
        r.Report(at + ".maxSpawnDelay",
                 FloatText(w.maxSpawnDelay) + " is below minSpawnDelay " +
                     FloatText(w.minSpawnDelay) + "; both delays keep their defaults " +
                     FloatText(def.minSpawnDelay) + " and " + FloatText(def.maxSpawnDelay));
        w.minSpawnDelay = def.minSpawnDelay;
        w.maxSpawnDelay = def.maxSpawnDelay;
    }

    r.ReadEnum(obj, "waveType", at + ".waveType", w.waveType, &LevelEditorData::IsWaveType,
               "1 normal, 2 boss", "keeps its default 1 (normal)");
    r.ReadInt(obj, "bossId", at + ".bossId", w.bossId, Keeps(def.bossId));
    r.ReadInt(obj, "bossHp", at + ".bossHp", w.bossHp, Keeps(def.bossHp));

    if (auto it = obj.find("monsterCount"); it != obj.end()) {
        const std::string path = at + ".monsterCount";
        // The length must match exactly, because the position in the array is what names the
        // attacker kind: index 0 is kind 1 and index 5 is kind 6. A shorter or longer array is
        // refused whole.
        if (!it->is_array() || it->size() != WaveInfo::kMonsterKinds) {
            r.Report(path, "must be an array of six counts (one per attacker kind 1 to 6), not " +
                               ValueText(*it) + "; keeps its default of no attackers");
        } else {
            for (int i = 0; i < WaveInfo::kMonsterKinds; ++i) {
                std::string ipath = path + "[" + std::to_string(i) + "]";
                // ReadInt looks values up by key and array elements have none, so each is wrapped
                // in a small object under "v". Its type and 32-bit checks then apply here too,
                // while `ipath` makes the message name the element, such as "monsterCount[2]".
                json holder = json::object();
                holder["v"] = (*it)[static_cast<std::size_t>(i)];
                int count = 0;
                // A refused count skips just its own slot, which stays at the default, so the
                // other kinds of the wave keep their numbers.
                if (!r.ReadInt(holder, "v", ipath, count, "counts as 0")) continue;
                if (count < 0) {
                    r.Report(ipath,
                             std::to_string(count) + " attackers cannot be negative; counts as 0");
                } else if (count > LevelJson::kMaxMonsterCount) {
                    r.Report(ipath, std::to_string(count) + " attackers is more than " +
                                        std::to_string(LevelJson::kMaxMonsterCount) +
                                        "; counts as 0");
                } else {
                    w.monsterCount[static_cast<std::size_t>(i)] = count;
                }
            }
        }
    }

    // These checks compare fields with each other, so they run after all of them are read. They
    // report and change nothing: the wave stays in the list as read. Counts refused above are
    // already left out, so a normal wave whose counts were all refused is also reported as having
    // no attackers.
    if (w.waveType == LevelEditorData::WaveType::Boss) {
        if (w.bossId <= 0)
            r.Report(at + ".bossId", "a boss wave needs the id of its boss (above 0), not " +
                                         std::to_string(w.bossId));
        if (w.bossHp <= 0)
            r.Report(at + ".bossHp", "a boss wave needs hit points for its boss (above 0), not " +
                                         std::to_string(w.bossHp));
        if (w.getAllCount() > 0)
            r.Report(at + ".monsterCount",
                     "a boss wave spawns only its boss; these attackers would never come");
    } else if (w.getAllCount() == 0) {
        r.Report(at + ".monsterCount", "a normal wave needs at least one attacker");
    }
}

// Holds the fields that panels and pieces share while a record is being read. The initial values
// are what an omitted field ends up with; `type` starts as Piece, and ReadPanels changes it before
// reading.
struct PlacedCommon {
    LevelItemBehaviour::ItemType type = LevelItemBehaviour::ItemType::Piece;
    engine::Vector3 position;
    engine::Vector3 rotation{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    int itemLayer = 0;
    std::string itemTag;
};

// Reads the fields shared by panels and pieces; false when the record must be dropped.
bool ReadPlaced(AssetReader& r, const json& obj, const std::string& at, PlacedCommon& out) {
    const std::string dropped = "dropped";
    // Position is the one required field here, as there is no sensible cell to fall back on. The
    // test comes first because ReadVector stays silent about a missing key.
    if (!obj.contains("position")) {
        r.Report(at + ".position", "missing; dropped");
        return false;
    }
    if (!r.ReadVector(obj, "position", at + ".position", out.position, dropped)) return false;
    // The results of this read and the four after it are ignored on purpose: a bad value leaves
    // the default in place and the record is kept. The message quotes out.type before the read, so
    // it shows 0 for panels and 1 for pieces.
    r.ReadEnum(obj, "type", at + ".type", out.type, &LevelEditorData::IsLevelItemType,
               "0 panel, 1 piece",
               "keeps " + std::to_string(static_cast<int>(out.type)) + " for its list");
    r.ReadVector(obj, "rotation", at + ".rotation", out.rotation, "keeps (0, 0, 0)");
    r.ReadVector(obj, "scale", at + ".scale", out.scale, "keeps (1, 1, 1)");
    r.ReadInt(obj, "itemLayer", at + ".itemLayer", out.itemLayer, "keeps 0");
    r.ReadString(obj, "itemTag", at + ".itemTag", out.itemTag, "keeps \"\"");

    // The board test comes last, so a record dropped for its cell has had the faults in its other
    // fields reported too, and the designer sees them in one pass.
    engine::Vector2 cell = EditorLevelMgr::getStandePos(out.position);
    if (!EditorLevelMgr::IsOnBoard(cell)) {
        r.Report(at + ".position", VectorText(out.position) + " maps to column " +
                                       FloatText(cell.x) + ", row " + FloatText(cell.y) +
                                       ", outside the 8x8 board (0 to 7); dropped");
        return false;
    }
    return true;
}

// Keeps the order of the list but not its indices: after a dropped record the later ones move up.
// Messages use the index in the JSON, so "itemPanels[3]" is the fourth entry of the file whatever
// was dropped before it.
std::vector<LevelEditorData::ItemSavePanel> ReadPanels(AssetReader& r, const json& list) {
    std::vector<LevelEditorData::ItemSavePanel> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& obj = list[i];
        const std::string at = "itemPanels[" + std::to_string(i) + "]";
        if (!obj.is_object()) {
            r.Report(at, "must be an object, not " + ValueText(obj) + "; dropped");
            continue;
        }
        r.CheckKeys(
            obj, at + ".",
            {"itemPanelType", "type", "position", "rotation", "scale", "itemLayer", "itemTag"});
        LevelEditorData::ItemPanel kind = LevelEditorData::ItemPanel::Empty;
        // A missing kind would otherwise be silent, because ReadEnum returns false without a
        // report when the key is absent.
        if (!obj.contains("itemPanelType")) {
            r.Report(at + ".itemPanelType", "missing; dropped");
            continue;
        }
        if (!r.ReadEnum(obj, "itemPanelType", at + ".itemPanelType", kind,
                        &LevelEditorData::IsItemPanel, "0 empty, 1 border", "dropped"))
            continue;
        PlacedCommon common;
        // Must be set before ReadPlaced, which leaves it alone when the record has no usable
        // "type"; otherwise such a panel would be stored as a piece.
        common.type = LevelItemBehaviour::ItemType::Panel;
        if (!ReadPlaced(r, obj, at, common)) continue;
        out.emplace_back(kind, common.type, common.position, common.rotation, common.scale,
                         common.itemLayer, std::move(common.itemTag));
    }
    return out;
}

// Works like ReadPanels, with one more test for pieces that cover several cells: the whole shape
// has to lie on the board, not just its anchor.
std::vector<LevelEditorData::ItemSavePiece> ReadPieces(AssetReader& r, const json& list) {
    std::vector<LevelEditorData::ItemSavePiece> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& obj = list[i];
        const std::string at = "itemPiece[" + std::to_string(i) + "]";
        if (!obj.is_object()) {
            r.Report(at, "must be an object, not " + ValueText(obj) + "; dropped");
            continue;
        }
        r.CheckKeys(
            obj, at + ".",
            {"itemPieceType", "type", "position", "rotation", "scale", "itemLayer", "itemTag"});
        Piece kind = Piece::Empty;
        if (!obj.contains("itemPieceType")) {
            r.Report(at + ".itemPieceType", "missing; dropped");
            continue;
        }
        if (!r.ReadEnum(obj, "itemPieceType", at + ".itemPieceType", kind,
                        &LevelEditorData::IsItemPiece, "not an ItemPiece value", "dropped"))
            continue;
        PlacedCommon common;
        if (!ReadPlaced(r, obj, at, common)) continue;
        engine::Vector2 anchor = EditorLevelMgr::getStandePos(common.position);
        bool fits = true;
        // ReadPlaced has already accepted the anchor, so just the extra cells are tested. A
        // RollingLog3 anchored at column 6 also covers columns 7 and 8; 8 is off the board, so the
        // piece is dropped. For a piece of one cell the loop does not run.
        for (auto [dx, dy] : LevelJson::CoveredOffsets(kind)) {
            engine::Vector2 part{anchor.x + static_cast<float>(dx),
                                 anchor.y + static_cast<float>(dy)};
            if (!EditorLevelMgr::IsOnBoard(part)) {
                r.Report(at + ".position",
                         std::string("a ") + PieceName(kind) + " anchored at column " +
                             FloatText(anchor.x) + ", row " + FloatText(anchor.y) +
                             " would cover column " + FloatText(part.x) + ", row " +
                             FloatText(part.y) + ", outside the board; dropped");
                fits = false;
                break;
            }
        }
        // The break above leaves only the loop over offsets, so this flag carries the result out
        // to the loop over records. The first cell off the board is enough, which gives one report
        // per piece.
        if (!fits) continue;
        out.emplace_back(kind, common.type, common.position, common.rotation, common.scale,
                         common.itemLayer, std::move(common.itemTag));
    }
    return out;
}

// Casting straight to double would expose the float's rounding error in the output. The double
// made from the text narrows back to the same float, so nothing is lost when the level is read
// again.
json FloatJson(float value) {
    // Written through its shortest text so authored values stay readable.
    return json(std::stod(FloatText(value)));
}

nlohmann::ordered_json VectorJson(engine::Vector3 v) {
    return nlohmann::ordered_json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)});
}

}  // namespace

// Lists the cells a piece covers besides its anchor, as (column, row) steps from it. A Cockhorse
// anchored at (3, 4) also covers (4, 4), (3, 3) and (4, 3), a 2x2 block that reaches toward lower
// rows. An empty result means the piece covers just its anchor.
std::vector<std::pair<int, int>> LevelJson::CoveredOffsets(LevelEditorData::ItemPiece piece) {
    using Piece = LevelEditorData::ItemPiece;
    switch (piece) {
        case Piece::Cockhorse:
            return {{1, 0}, {0, -1}, {1, -1}};
        case Piece::RollingLog2:
            return {{1, 0}};
        case Piece::RollingLog3:
            return {{1, 0}, {2, 0}};
        default:
            return {};
    }
}

std::string LevelProblem::ToString() const {
    return file + ": " + field + ": " + message;
}

// Returns nothing only when the document is not an object. Otherwise a level comes back even if
// problems were added, so a caller who needs a faultless level has to look at `problems` as well.
// The list is appended to, not cleared.
std::optional<LevelEditorData> LevelJson::FromJson(const json& doc, std::string_view file,
                                                   std::vector<LevelProblem>& problems) {
    AssetReader r(file, problems);
    if (!doc.is_object()) {
        r.Report("(document)", "must be a JSON object holding the level's fields, not " +
                                   std::string(doc.type_name()) + "; asset skipped");
        return std::nullopt;
    }
    LevelEditorData data;
    r.CheckKeys(doc, "",
                {"editorName", "tileSize", "width", "length", "maxAttackers", "waveList",
                 "levelDifficulty", "itemPanels", "itemPiece"});

    r.ReadString(doc, "editorName", "editorName", data.editorName, "keeps \"\"");
    r.ReadVector(doc, "tileSize", "tileSize", data.tileSize, "keeps its default (2.2, 0, 2.2)");
    // The defaults named in these messages are typed by hand, here and for maxAttackers, and not
    // taken from `data`. Change them together with the initial values of LevelEditorData, or the
    // messages will be wrong.
    r.ReadInt(doc, "width", "width", data.width, Keeps(14));
    r.ReadInt(doc, "length", "length", data.length, Keeps(20));

    // Read into a local first, because ReadInt accepts any 32-bit integer, including 0 and
    // negatives. Those reach `data` only once the lower limit of 1 has been checked.
    int lives = data.maxAttackers;
    if (r.ReadInt(doc, "maxAttackers", "maxAttackers", lives, Keeps(5))) {
        if (lives >= 1) {
            data.maxAttackers = lives;
        } else {
            r.Report("maxAttackers", std::to_string(lives) +
                                         " lives would end the level at the first break-through; " +
                                         Keeps(5));
        }
    }

    // A missing or unusable list keeps the waves that LevelEditorData starts with. An array
    // replaces them, even when it is empty or all its entries are dropped.
    if (auto it = doc.find("waveList"); it != doc.end()) {
        if (!it->is_array()) {
            r.Report("waveList", "must be an array of waves, not " + ValueText(*it) +
                                     "; keeps its default of one default wave");
        } else {
            // Clearing first removes the default wave, which would otherwise play ahead of the
            // authored ones.
            data.waveList.clear();
            data.waveList.reserve(it->size());
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& w = (*it)[i];
                std::string at = "waveList[" + std::to_string(i) + "]";
                if (!w.is_object()) {
                    r.Report(at, "must be an object, not " + ValueText(w) + "; wave dropped");
                    continue;
                }
                WaveInfo wave;
                ReadWave(r, w, at, wave);
                data.waveList.push_back(wave);
            }
            if (data.waveList.empty())
                r.Report("waveList",
                         "no waves: the wave loop never ends, so the level can never be won");
        }
    }

    r.ReadEnum(doc, "levelDifficulty", "levelDifficulty", data.levelDifficulty,
               &LevelEditorData::IsLevelDifficulty, "1 easy, 2 normal, 3 hard, 4 super hard",
               "keeps its default 2 (normal)");

    if (auto it = doc.find("itemPanels"); it != doc.end()) {
        if (it->is_array()) {
            data.itemPanels = ReadPanels(r, *it);
        } else {
            r.Report("itemPanels",
                     "must be an array of panels, not " + ValueText(*it) + "; no panels");
        }
    }
    if (auto it = doc.find("itemPiece"); it != doc.end()) {
        if (it->is_array()) {
            data.itemPiece = ReadPieces(r, *it);
        } else {
            r.Report("itemPiece",
                     "must be an array of pieces, not " + ValueText(*it) + "; no pieces");
        }
    }
    return data;
}

// Adds the parsing step in front of FromJson. Text that does not parse gives one problem under
// "(document)" and no level; the parser's own message is included in it.
std::optional<LevelEditorData> LevelJson::FromText(std::string_view text, std::string_view file,
                                                   std::vector<LevelProblem>& problems) {
    std::string problem;
    std::optional<json> doc = engine::ParseJsonText(text, &problem);
    if (!doc) {
        problems.push_back(
            {std::string(file), "(document)", "not valid JSON: " + problem + "; asset skipped"});
        return std::nullopt;
    }
    return FromJson(*doc, file, problems);
}

// The ordered type keeps keys in the order they are added, where plain json would sort them by
// name. The keys must match those FromJson and its helpers accept. The level's `name` is not
// written, since LoadFolder takes it from the file name.
nlohmann::ordered_json LevelJson::ToJson(const LevelEditorData& data) {
    using ojson = nlohmann::ordered_json;
    ojson doc = ojson::object();
    doc["editorName"] = data.editorName;
    doc["tileSize"] = VectorJson(data.tileSize);
    doc["width"] = data.width;
    doc["length"] = data.length;
    doc["maxAttackers"] = data.maxAttackers;
    ojson waves = ojson::array();
    for (const WaveInfo& w : data.waveList) {
        ojson o = ojson::object();
        o["moveSpeedFactor"] = FloatJson(w.moveSpeedFactor);
        o["minSpawnDelay"] = FloatJson(w.minSpawnDelay);
        o["maxSpawnDelay"] = FloatJson(w.maxSpawnDelay);
        o["minRandomRoadTime"] = FloatJson(w.minRandomRoadTime);
        o["maxRandomRoadTime"] = FloatJson(w.maxRandomRoadTime);
        // Enumerations are written as their numbers, which is the form ReadEnum expects.
        // Renumbering an enumerator would therefore change the meaning of levels already saved.
        o["waveType"] = static_cast<int>(w.waveType);
        o["bossId"] = w.bossId;
        o["bossHp"] = w.bossHp;
        o["monsterCount"] = w.monsterCount;
        waves.push_back(std::move(o));
    }
    doc["waveList"] = std::move(waves);
    doc["levelDifficulty"] = static_cast<int>(data.levelDifficulty);
    ojson panels = ojson::array();
    for (const auto& p : data.itemPanels) {
        ojson o = ojson::object();
        o["itemPanelType"] = static_cast<int>(p.itemPanelType());
        o["type"] = static_cast<int>(p.type());
        o["position"] = VectorJson(p.position());
        o["rotation"] = VectorJson(p.rotation());
        o["scale"] = VectorJson(p.scale());
        o["itemLayer"] = p.itemLayer();
        o["itemTag"] = p.itemTag();
        panels.push_back(std::move(o));
    }
    doc["itemPanels"] = std::move(panels);
    ojson pieces = ojson::array();
    for (const auto& p : data.itemPiece) {
        ojson o = ojson::object();
        o["itemPieceType"] = static_cast<int>(p.itemPieceType());
        o["type"] = static_cast<int>(p.type());
        o["position"] = VectorJson(p.position());
        o["rotation"] = VectorJson(p.rotation());
        o["scale"] = VectorJson(p.scale());
        o["itemLayer"] = p.itemLayer();
        o["itemTag"] = p.itemTag();
        pieces.push_back(std::move(o));
    }
    doc["itemPiece"] = std::move(pieces);
    return doc;
}

namespace {
// A vector element: whole numbers without a decimal point.
std::string VectorElementText(float v) {
    // The size limit keeps the cast to long long in range; larger values and fractions go to
    // FloatText. So 3.0 gives "3", 2.2 gives "2.2", and negative zero gives "0" because the
    // integer has no sign to keep.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9f)
        return std::to_string(static_cast<long long>(v));
    return FloatText(v);
}

// A wave number: "0", "7.0", "1.5".
std::string WaveNumberText(float v) {
    if (v == 0) return "0";
    std::string t = FloatText(v);
    // Adds ".0" only to plain digits. Text with a point or an exponent, such as "1e+10", already
    // reads as a floating-point number, and the search for "n" or "i" leaves "nan" and "inf"
    // without a suffix.
    if (t.find_first_of(".eE") == std::string::npos && t.find_first_of("ni") == std::string::npos)
        t += ".0";
    return t;
}

std::string ShippedVector(engine::Vector3 v) {
    return "[" + VectorElementText(v.x) + ", " + VectorElementText(v.y) + ", " +
           VectorElementText(v.z) + "]";
}

// Lets the JSON library add the quotes and escapes. Non-ASCII characters are written as they are,
// and the replace handler substitutes invalid UTF-8, where the default handler would throw in the
// middle of a save.
std::string Quoted(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Panels and pieces share these accessors but name their kind differently, so the caller passes
// the kind's key and number. The result is one JSON object on a single line, with its fields in
// the same order as in ToJson.
template <class Placed>
std::string ShippedPlaced(const char* kindKey, int kind, const Placed& p) {
    return std::string("{\"") + kindKey + "\": " + std::to_string(kind) +
           ", \"type\": " + std::to_string(static_cast<int>(p.type())) +
           ", \"position\": " + ShippedVector(p.position()) +
           ", \"rotation\": " + ShippedVector(p.rotation()) +
           ", \"scale\": " + ShippedVector(p.scale()) +
           ", \"itemLayer\": " + std::to_string(p.itemLayer()) +
           ", \"itemTag\": " + Quoted(p.itemTag()) + "}";
}

// "[\n    a,\n    b\n  ]", or "[]" when empty.
std::string ShippedList(const std::vector<std::string>& items) {
    // Each item is indented by four spaces and the closing bracket by two, to sit inside the
    // top-level object. The last item gets no comma, as JSON does not allow a trailing one.
    if (items.empty()) return "[]";
    std::string out = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += "    " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return out + "  ]";
}
}  // namespace

// Builds the JSON by joining strings, because the layout mixes one field per line with one record
// per line, which dump() does not offer. Nothing checks the result here, so a field added by hand
// needs its comma and quotes right, and the same key in ToJson and in the reader.
std::string LevelJson::ToShippedText(const LevelEditorData& data) {
    std::vector<std::string> waves, panels, pieces;
    for (const WaveInfo& w : data.waveList) {
        // An empty string marks the first count, so the separator goes only between numbers: "0,
        // 3, 0, 0, 0, 0".
        std::string counts;
        for (int c : w.monsterCount)
            counts += (counts.empty() ? "" : ", ") + std::to_string(c);
        waves.push_back("{\"moveSpeedFactor\": " + WaveNumberText(w.moveSpeedFactor) +
                        ", \"minSpawnDelay\": " + WaveNumberText(w.minSpawnDelay) +
                        ", \"maxSpawnDelay\": " + WaveNumberText(w.maxSpawnDelay) +
                        ", \"minRandomRoadTime\": " + WaveNumberText(w.minRandomRoadTime) +
                        ", \"maxRandomRoadTime\": " + WaveNumberText(w.maxRandomRoadTime) +
                        ", \"waveType\": " + std::to_string(static_cast<int>(w.waveType)) +
                        ", \"bossId\": " + std::to_string(w.bossId) + ", \"bossHp\": " +
                        std::to_string(w.bossHp) + ", \"monsterCount\": [" + counts + "]}");
    }
    for (const auto& p : data.itemPanels)
        panels.push_back(ShippedPlaced("itemPanelType", static_cast<int>(p.itemPanelType()), p));
    for (const auto& p : data.itemPiece)
        pieces.push_back(ShippedPlaced("itemPieceType", static_cast<int>(p.itemPieceType()), p));
    std::string out = "{\n";
    out += "  \"editorName\": " + Quoted(data.editorName) + ",\n";
    out += "  \"tileSize\": " + ShippedVector(data.tileSize) + ",\n";
    out += "  \"width\": " + std::to_string(data.width) + ",\n";
    out += "  \"length\": " + std::to_string(data.length) + ",\n";
    out += "  \"maxAttackers\": " + std::to_string(data.maxAttackers) + ",\n";
    out += "  \"waveList\": " + ShippedList(waves) + ",\n";
    out +=
        "  \"levelDifficulty\": " + std::to_string(static_cast<int>(data.levelDifficulty)) + ",\n";
    out += "  \"itemPanels\": " + ShippedList(panels) + ",\n";
    // The last field, so it ends without a comma; a field added after it must bring one here.
    out += "  \"itemPiece\": " + ShippedList(pieces) + "\n";
    out += "}\n";
    return out;
}

// Joins all digits of the name, wherever they stand, into one number: "Level12" gives 12, but
// "Level1_v2" also gives 12. Leading zeros do not matter, so "007" is 7. There is no result when
// the name has no digits or the number does not fit an int.
std::optional<int> LevelJson::LevelNumberOfName(std::string_view name) {
    std::string digits;
    for (char c : name) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    if (digits.empty()) return std::nullopt;
    int value = 0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports an overflow through `ec` and leaves `value` at 0, so without this test a
    // name with too many digits would pass as level 0.
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Loads what it can and returns a result in every case; one bad asset does not stop the others.
// Problems about the folder itself carry an empty file name, and those about an asset carry its
// name with ".json".
LevelFolder LevelJson::LoadFolder(std::string_view resourceFolder) {
    namespace fs = std::filesystem;
    LevelFolder out;
    if (!engine::Resources::FolderExists(resourceFolder)) {
        out.problems.push_back({"", "(folder)",
                                "level folder \"" + std::string(resourceFolder) +
                                    "\" not found under " + engine::Resources::Root().string()});
        return out;
    }
    // Remembers which file claimed a number, so that a clash can be reported with the name of the
    // file that holds it.
    std::map<int, std::string> fileOfNumber;
    std::set<std::string> seen;
    for (const engine::AssetEntry& entry : engine::Resources::LoadAll(resourceFolder)) {
        // One entry per file; only the ".json" ones are level assets.
        const std::string file = entry.name + ".json";
        const std::string path = entry.path + ".json";
        auto located = engine::Resources::Locate(path);
        // The order of the tests matters: the path enters `seen` only after the file has been
        // found under the expected name, and a second entry with the same path is then skipped.
        if (!located || located->filename().string() != file || !seen.insert(path).second) continue;
        // Counted before reading, so a folder whose assets are all broken is not reported below as
        // having none.
        ++out.assetCount;

        auto text = engine::Resources::LoadText(path);
        if (!text) {
            out.problems.push_back({file, "(document)", "cannot be read; asset skipped"});
            continue;
        }
        // The text is parsed before the name is judged, so an asset with a bad name still has the
        // problems of its content listed.
        auto data = FromText(*text, file, out.problems);
        std::optional<int> number = LevelNumberOfName(entry.name);
        if (!number) {
            bool hasDigit = entry.name.find_first_of("0123456789") != std::string::npos;
            out.problems.push_back(
                {file, "(name)",
                 hasDigit
                     ? "the digits of the name are too large for a level number; asset skipped"
                     : "the name has no digits, so the asset has no level number; asset skipped"});
            continue;
        }
        // FromText has already reported why. Leaving before the number is claimed means an
        // unreadable asset does not block another file with the same number.
        if (!data) continue;
        // The first asset to load keeps the number, so the order of LoadAll decides between two
        // files that share one.
        if (auto taken = fileOfNumber.find(*number); taken != fileOfNumber.end()) {
            out.problems.push_back({file, "(name)",
                                    "level number " + std::to_string(*number) +
                                        " is already taken by " + taken->second +
                                        "; asset skipped"});
            continue;
        }
        data->name = entry.name;
        fileOfNumber.emplace(*number, file);
        // Stored as shared and constant, so holders of the pointer can share one level without
        // changing it for each other.
        out.levels.emplace(*number, std::make_shared<const LevelEditorData>(std::move(*data)));
    }

    if (out.assetCount == 0) {
        // Also covers a folder that has entries but no ".json" files, since those were skipped
        // before being counted.
        out.problems.push_back({"", "(folder)", "no level assets (.json files) found"});
    } else if (!out.levels.empty() && out.levels.rbegin()->first >= 1) {
        // Play runs through the numbers in order: a gap stops it there.
        std::string missing;
        int count = 0;
        // The map is sorted, so its last key is the highest level. With levels 1, 2 and 5 loaded,
        // the loop finds 3 and 4 and the message reads "no asset for level 3, 4 (levels run from 1
        // to 5)". Skipped assets count as gaps too.
        for (int n = 1; n < out.levels.rbegin()->first; ++n) {
            if (out.levels.count(n)) continue;
            // Counting goes on past 20 while the text stops growing, so the test after the loop
            // knows whether to add the dots. Exactly 20 gaps are listed in full.
            if (++count <= 20) missing += (missing.empty() ? "" : ", ") + std::to_string(n);
        }
        if (count > 20) missing += ", ...";
        if (count > 0) {
            out.problems.push_back({"", "(folder)",
                                    "no asset for level " + missing + " (levels run from 1 to " +
                                        std::to_string(out.levels.rbegin()->first) + ")"});
        }
    }
    return out;
}
