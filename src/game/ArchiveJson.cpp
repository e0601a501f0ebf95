/*
 * Converts the player's Archive to JSON text and back. Writing goes field by field in a fixed
 * order; activity records, which several lists may share, are written once and the lists hold
 * indices into them, so loading can restore the sharing. Reading goes through Reader objects that
 * keep the first problem, with the path of its field, and turn later reads into no-ops. A field
 * missing from the file leaves the record's default in place, while a wrong one makes the whole
 * load return null. The records must be read before the lists that refer to them.
 */
#include "game/ArchiveJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// ---- writing -------------------------------------------------------------------

ordered_json PropListJson(const PropItemList& list) {
    // Starting from array() makes an empty list come out as [] instead of null.
    ordered_json out = ordered_json::array();
    for (const auto& entry : list) {
        if (entry) {
            // The library turns this into an object because each inner pair begins with a string.
            out.push_back({{"id", entry->id}, {"num", entry->num}});
        } else {
            // A null entry is written too, so the other entries keep their positions; ReadPropList
            // turns it back into a null pointer.
            out.push_back(nullptr);
        }
    }
    return out;
}

ordered_json ActivityPropsJson(const ActivityExcelProps& p) {
    ordered_json j;
    j["id"] = p.id;
    // Enums are stored by number, so renumbering the enumerators would change the meaning of
    // existing saves.
    j["type"] = static_cast<int>(p.type);
    j["goalTime"] = p.goalTime;
    j["goalType"] = static_cast<int>(p.goalType);
    j["goalNum"] = p.goalNum;
    j["rewardGold"] = p.rewardGold;
    j["propLists"] = PropListJson(p.propLists);
    j["titleNameId"] = p.titleNameId;
    // The key spellings are part of the save format and must match those in the reading functions.
    // A key changed on one side only counts as absent and quietly falls back to the default.
    j["acivityDesId"] = p.acivityDesId;
    return j;
}

ordered_json PropPropsJson(const PropItemExcelProps& p) {
    ordered_json j;
    j["id"] = p.id;
    j["type"] = p.type;
    j["useType"] = p.useType;
    j["price"] = p.price;
    j["propLists"] = PropListJson(p.propLists);
    j["rewardStageNum"] = p.rewardStageNum;
    j["rewardTime"] = p.rewardTime;
    j["prop_num"] = p.prop_num;
    j["imageId"] = p.imageId;
    j["nameId"] = p.nameId;
    return j;
}

ordered_json ActivityInfoJson(const ActivityInfo& a) {
    ordered_json j;
    j["type"] = static_cast<int>(a.type);
    j["FinishNum"] = a.FinishNum;
    // The whole reward entry is embedded, not just its id, so a load restores the offer as it
    // stood when saved.
    j["activityExcelProps"] = ActivityPropsJson(a.activityExcelProps);
    j["winningNum"] = a.winningNum;
    j["isCanGet"] = a.isCanGet;
    j["lastActivityId"] = a.lastActivityId;
    j["openAcitvityTime"] = a.openAcitvityTime;
    j["goalTypeNum"] = a.goalTypeNum;
    j["isTodayGet"] = a.isTodayGet;
    return j;
}

// ---- reading -------------------------------------------------------------------

// An integer JSON value within [lo, hi].
bool IntIn(const json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    // Fractional numbers are refused, even a whole one such as 3.0. `out` may already be written
    // when the range test fails, so use it only after a true result.
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        // The library keeps non-negative parsed integers as unsigned. Without this test
        // 9223372036854775808 would turn negative in the cast and could pass as a valid value.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
    } else {
        out = v.get<std::int64_t>();
    }
    return out >= lo && out <= hi;
}

// Reads fields of one JSON object into a record; the first problem stops it.
class Reader {
public:
    // Keeps a reference to the object and the pointer to the problem text, so both must outlive
    // the reader. `path` is put straight before field names, so a nested one must end with a dot;
    // `problem` may be null.
    Reader(const json& obj, std::string path, std::string* problem)
        : obj_(obj), path_(std::move(path)), problem_(problem) {}

    bool ok() const { return ok_; }
    // Only the first failure writes its text; later ones leave it alone. It returns false so that
    // callers can fail and return in one statement. A typical text is: field
    // "activityRecords[2].gold": must be an integer.
    bool Fail(const std::string& key, const std::string& what) {
        if (ok_ && problem_) *problem_ = "field \"" + path_ + key + "\": " + what;
        ok_ = false;
        return false;
    }
    // The field, or none when absent (or after a problem).
    const json* Field(const char* key) {
        // This is what lets callers list many reads and test ok() once at the end: after a failure
        // each field looks absent and its output stays as it was.
        if (!ok_) return nullptr;
        auto it = obj_.find(key);
        // Points into the document, so it is valid only while that lives unchanged. A field
        // holding null is found, not absent; the callers decide what null means.
        return it == obj_.end() ? nullptr : &*it;
    }
    std::string Path(const char* key) const { return path_ + key; }
    std::string* Sink() const { return problem_; }
    // A nested reader has already described the problem.
    bool MarkFailed() {
        // Fail would not do here: this reader's ok_ is still true, so it would overwrite the more
        // exact text of the nested reader.
        ok_ = false;
        return false;
    }

    // The accepted range follows the type of `out`: 3000000000 fits the 64-bit openAcitvityTime
    // but is out of range for the int gold. An absent field or a failure leaves `out` unchanged.
    template <class Int>
    void ReadInt(const char* key, Int& out) {
        const json* v = Field(key);
        if (!v) return;
        if (!v->is_number_integer()) {
            Fail(key, "must be an integer");
            return;
        }
        std::int64_t value = 0;
        if (!IntIn(*v, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), value)) {
            Fail(key, "is out of range");
            return;
        }
        out = static_cast<Int>(value);
    }
    template <class Enum>
    void ReadEnum(const char* key, Enum& out) {
        // Starts from the current value, so an absent or refused field writes the same enumerator
        // back.
        std::int32_t raw = static_cast<std::int32_t>(out);
        ReadInt(key, raw);
        out = static_cast<Enum>(raw);
    }
    // Whole numbers are accepted as well, so 5 and 5.0 read alike.
    void ReadFloat(const char* key, float& out) {
        const json* v = Field(key);
        if (!v) return;
        if (!v->is_number()) {
            Fail(key, "must be a number");
            return;
        }
        double d = v->get<double>();
        // Tested as a double, because converting a value beyond float's range, such as 1e39, is
        // undefined.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Fail(key, "is out of range");
            return;
        }
        out = static_cast<float>(d);
    }
    // Strict: 0 and 1 are not taken for false and true.
    void ReadBool(const char* key, bool& out) {
        const json* v = Field(key);
        if (!v) return;
        if (!v->is_boolean()) {
            Fail(key, "must be true or false");
            return;
        }
        out = v->get<bool>();
    }
    // A text, or null for none.
    void ReadString(const char* key, std::string& out) {
        const json* v = Field(key);
        if (!v) return;
        if (v->is_null()) {
            // Counterpart of ToJson, which writes an empty lastEvaluateDate as null.
            out.clear();
        } else if (v->is_string()) {
            out = v->get<std::string>();
        } else {
            Fail(key, "must be a text or null");
        }
    }
    // An array, or null for an empty collection; none when absent or wrong.
    const json* Array(const char* key) {
        // None can mean absent, null or of the wrong type, and only the last is a failure. Callers
        // must test ok() afterwards to tell an empty collection from a bad one.
        const json* v = Field(key);
        if (!v || v->is_null()) return nullptr;
        if (!v->is_array()) {
            Fail(key, "must be a list");
            return nullptr;
        }
        return v;
    }
    // An object nested in this one; none when absent or wrong.
    const json* Object(const char* key) {
        const json* v = Field(key);
        if (!v) return nullptr;
        // Unlike in Array, null is an error here; only a missing field is accepted.
        if (!v->is_object()) {
            Fail(key, "must be an object");
            return nullptr;
        }
        return v;
    }

private:
    const json& obj_;
    std::string path_;
    std::string* problem_;
    // Once false it stays false. Values read before the failure remain in the record, which is why
    // FromJson discards the whole archive.
    bool ok_ = true;
};

// Replaces the content of `out`; an absent or null list leaves it empty. The result equals r.ok(),
// so a caller may ignore it and test its reader later. After a failure `out` may hold the entries
// read so far.
bool ReadPropList(Reader& r, const char* key, PropItemList& out) {
    const json* list = r.Array(key);
    if (!r.ok()) return false;
    out.clear();
    if (!list) return true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (e.is_null()) {
            out.push_back(nullptr);
            continue;
        }
        if (!e.is_object()) return r.Fail(at.c_str(), "must be an object or null");
        auto entry = std::make_shared<PropItemInfo>();
        // The path grows with each level: a bad number in the second entry is reported as
        // activityRecords[0].activityExcelProps.propLists[1].num.
        Reader inner(e, r.Path(at.c_str()) + ".", r.Sink());
        inner.ReadInt("id", entry->id);
        inner.ReadInt("num", entry->num);
        if (!inner.ok()) return r.MarkFailed();
        out.push_back(std::move(entry));
    }
    return true;
}

bool ReadActivityProps(const json& j, const std::string& path, ActivityExcelProps& p,
                       std::string* problem) {
    Reader r(j, path, problem);
    r.ReadInt("id", p.id);
    r.ReadEnum("type", p.type);
    r.ReadInt("goalTime", p.goalTime);
    r.ReadEnum("goalType", p.goalType);
    r.ReadInt("goalNum", p.goalNum);
    r.ReadInt("rewardGold", p.rewardGold);
    // The result can be dropped, since a failure is recorded in `r` and comes out through r.ok()
    // below.
    ReadPropList(r, "propLists", p.propLists);
    r.ReadInt("titleNameId", p.titleNameId);
    r.ReadInt("acivityDesId", p.acivityDesId);
    return r.ok();
}

bool ReadPropProps(const json& j, const std::string& path, PropItemExcelProps& p,
                   std::string* problem) {
    Reader r(j, path, problem);
    r.ReadInt("id", p.id);
    r.ReadInt("type", p.type);
    r.ReadInt("useType", p.useType);
    r.ReadFloat("price", p.price);
    ReadPropList(r, "propLists", p.propLists);
    r.ReadFloat("rewardStageNum", p.rewardStageNum);
    r.ReadFloat("rewardTime", p.rewardTime);
    r.ReadInt("prop_num", p.prop_num);
    r.ReadInt("imageId", p.imageId);
    r.ReadInt("nameId", p.nameId);
    return r.ok();
}

bool ReadActivityInfo(const json& j, const std::string& path, ActivityInfo& a,
                      std::string* problem) {
    Reader r(j, path, problem);
    r.ReadEnum("type", a.type);
    r.ReadInt("FinishNum", a.FinishNum);
    if (const json* props = r.Object("activityExcelProps")) {
        // The nested function uses a reader of its own with the same problem text. `r` does not
        // learn of its failure, so false must be returned at once.
        if (!ReadActivityProps(*props, r.Path("activityExcelProps") + ".", a.activityExcelProps,
                               problem))
            return false;
    }
    r.ReadInt("winningNum", a.winningNum);
    r.ReadBool("isCanGet", a.isCanGet);
    r.ReadInt("lastActivityId", a.lastActivityId);
    r.ReadInt("openAcitvityTime", a.openAcitvityTime);
    r.ReadInt("goalTypeNum", a.goalTypeNum);
    r.ReadBool("isTodayGet", a.isTodayGet);
    return r.ok();
}

bool ReadUseStagePropInfo(const json& j, const std::string& path, UseStagePropInfo& b,
                          std::string* problem) {
    Reader r(j, path, problem);
    r.ReadInt("propId", b.propId);
    if (const json* props = r.Object("propItemExcelProps")) {
        // As in ReadActivityInfo, a nested failure is already described and must be passed on
        // directly.
        if (!ReadPropProps(*props, r.Path("propItemExcelProps") + ".", b.propItemExcelProps,
                           problem))
            return false;
    }
    r.ReadInt("openBuffTime", b.openBuffTime);
    return r.ok();
}

// A list of record indices into `records`; null entries stay none.
template <class Out>
bool ReadRecordRefs(Reader& r, const char* key,
                    const std::vector<std::shared_ptr<ActivityInfo>>& records, Out& out) {
    // Works for both the vector and the deque, as it needs only clear and push_back. Equal indices
    // yield the same shared pointer, which is how a queued record becomes the same object as the
    // one in activityInfos again.
    const json* list = r.Array(key);
    if (!r.ok()) return false;
    out.clear();
    if (!list) return true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (e.is_null()) {
            out.push_back(nullptr);
            continue;
        }
        std::int64_t at_index = 0;
        // With three records 0 to 2 are valid; with none the range is 0 to -1, so every index is
        // refused.
        if (!IntIn(e, 0, static_cast<std::int64_t>(records.size()) - 1, at_index)) {
            return r.Fail(at.c_str(), "must name an entry of activityRecords");
        }
        out.push_back(records[static_cast<std::size_t>(at_index)]);
    }
    return true;
}

}  // namespace

nlohmann::ordered_json ArchiveJson::ToJson(const Archive& a) {
    ordered_json j;
    j["version"] = kVersion;
    j["loginNum"] = a.loginNum;
    j["curMaxLevel"] = a.curMaxLevel;
    j["curLevel"] = a.curLevel;
    j["engryNum"] = a.engryNum;
    j["gold"] = a.gold;
    j["lastOffLineTime"] = a.lastOffLineTime;
    j["lastFreeFishTime"] = a.lastFreeFishTime;
    j["isMusic"] = a.isMusic;
    j["isSound"] = a.isSound;
    j["isFirstEvaluate"] = a.isFirstEvaluate;
    j["isCanAgainEvaluate"] = a.isCanAgainEvaluate;
    j["isTodayEvaluate"] = a.isTodayEvaluate;
    // Null stands for no date; ReadString turns it back into an empty text.
    if (a.lastEvaluateDate.empty()) {
        j["lastEvaluateDate"] = nullptr;
    } else {
        j["lastEvaluateDate"] = a.lastEvaluateDate;
    }
    j["curTodayAdBuyEngryTime"] = a.curTodayAdBuyEngryTime;
    j["curTodayAdBuyLifeTime"] = a.curTodayAdBuyLifeTime;
    j["curTodayAdBuyPropsTime"] = a.curTodayAdBuyPropsTime;

    // Starts as an object so that an empty bag is written as {} and not as null.
    ordered_json bag = ordered_json::object();
    for (const auto& [key, info] : a.propDic) {
        // JSON keys are texts, so prop 7 is stored under "7" and FromJson parses it back. The map
        // runs by ascending id, which keeps the order stable between saves.
        bag[std::to_string(key)] = {{"id", info.id}, {"num", info.num}};
    }
    j["propDic"] = bag;

    // Every activity record once, in order of first appearance.
    std::vector<const ActivityInfo*> records;
    // Keyed by address, not by content: two separate records with equal values stay two records.
    std::unordered_map<const ActivityInfo*, int> index;
    // Gives a record's index, adding it to `records` on first sight. With records A and B in
    // activityInfos and B in the queue, the lists become [0, 1] and [1], and `records` holds A and
    // B.
    auto refOf = [&](const std::shared_ptr<ActivityInfo>& rec) -> ordered_json {
        if (!rec) return nullptr;
        // For a record already known emplace changes nothing and returns the stored index, so the
        // size passed in counts only for a new one, whose position it will be.
        auto [it, added] = index.emplace(rec.get(), static_cast<int>(records.size()));
        if (added) records.push_back(rec.get());
        return it->second;
    };
    ordered_json list = ordered_json::array();
    for (const auto& rec : a.activityInfos)
        list.push_back(refOf(rec));
    ordered_json queue = ordered_json::array();
    for (const auto& rec : a.curActivityInfoQueue)
        queue.push_back(refOf(rec));
    // Built after both lists have gone through refOf, so a record found only in the queue is
    // written too.
    ordered_json recordJson = ordered_json::array();
    for (const ActivityInfo* rec : records)
        recordJson.push_back(ActivityInfoJson(*rec));
    j["activityRecords"] = recordJson;
    j["activityInfos"] = list;

    ordered_json buffs = ordered_json::array();
    for (const UseStagePropInfo& b : a.useStagePropInfoList) {
        ordered_json e;
        e["propId"] = b.propId;
        e["propItemExcelProps"] = PropPropsJson(b.propItemExcelProps);
        e["openBuffTime"] = b.openBuffTime;
        buffs.push_back(e);
    }
    j["useStagePropInfoList"] = buffs;
    j["curActivityInfoQueue"] = queue;
    j["curGuideFinishLevel"] = a.curGuideFinishLevel;
    j["languageId"] = a.languageId;
    return j;
}

// Indents with one tab per level, leaves non-ASCII characters unescaped and ends the text with a
// newline.
std::string ArchiveJson::ToText(const Archive& archive) {
    // Texts written by the game are valid UTF-8; replace anything else rather than fail.
    return ToJson(archive).dump(1, '\t', false, ordered_json::error_handler_t::replace) + "\n";
}

// Returns a complete archive or null, not a partly read one: the values go into a fresh object
// that is released on any early return. `problem` is written only on failure.
std::unique_ptr<Archive> ArchiveJson::FromJson(const nlohmann::json& doc, std::string* problem) {
    if (!doc.is_object()) {
        if (problem) *problem = "the file does not hold a save record";
        return nullptr;
    }
    auto a = std::make_unique<Archive>();
    Reader r(doc, "", problem);
    // A file without a version counts as current. Older versions take the same path, with fields
    // they lack left at their defaults; only newer ones are refused.
    int version = kVersion;
    r.ReadInt("version", version);
    if (r.ok() && version > kVersion) {
        r.Fail("version", "is " + std::to_string(version) + ", newer than this build reads (" +
                              std::to_string(kVersion) + ")");
    }
    r.ReadInt("loginNum", a->loginNum);
    r.ReadInt("curMaxLevel", a->curMaxLevel);
    r.ReadInt("curLevel", a->curLevel);
    r.ReadInt("engryNum", a->engryNum);
    r.ReadInt("gold", a->gold);
    r.ReadInt("lastOffLineTime", a->lastOffLineTime);
    r.ReadInt("lastFreeFishTime", a->lastFreeFishTime);
    r.ReadBool("isMusic", a->isMusic);
    r.ReadBool("isSound", a->isSound);
    r.ReadBool("isFirstEvaluate", a->isFirstEvaluate);
    r.ReadBool("isCanAgainEvaluate", a->isCanAgainEvaluate);
    r.ReadBool("isTodayEvaluate", a->isTodayEvaluate);
    r.ReadString("lastEvaluateDate", a->lastEvaluateDate);
    r.ReadInt("curTodayAdBuyEngryTime", a->curTodayAdBuyEngryTime);
    r.ReadInt("curTodayAdBuyLifeTime", a->curTodayAdBuyLifeTime);
    r.ReadInt("curTodayAdBuyPropsTime", a->curTodayAdBuyPropsTime);
    // One test covers all the reads above, since the first failure disables the rest.
    if (!r.ok()) return nullptr;

    if (const json* bag = r.Field("propDic"); bag && !bag->is_null()) {
        if (!bag->is_object()) {
            r.Fail("propDic", "must be an object of prop id to entry");
            return nullptr;
        }
        for (const auto& [key, value] : bag->items()) {
            std::string at = "propDic." + key;
            int id = 0;
            // The whole key must be a number that fits an int: "12a" stops before the end, "" and
            // " 5" do not parse, and an id too large gives an error code.
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (key.empty() || ec != std::errc() || end != key.data() + key.size()) {
                r.Fail(at.c_str(), "is not a prop id");
                return nullptr;
            }
            if (!value.is_object()) {
                r.Fail(at.c_str(), "must be an object");
                return nullptr;
            }
            PropItemInfo info;
            Reader inner(value, at + ".", problem);
            inner.ReadInt("id", info.id);
            inner.ReadInt("num", info.num);
            if (!inner.ok()) return nullptr;
            // Stored under the parsed key, which is read separately from the id inside the entry.
            // If two keys give the same number, such as "07" and "7", the later one replaces the
            // earlier.
            a->propDic[id] = info;
        }
    }

    // Holds the records only during loading. One that neither list refers to is released when this
    // function returns.
    std::vector<std::shared_ptr<ActivityInfo>> records;
    if (const json* list = r.Array("activityRecords")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string at = "activityRecords[" + std::to_string(i) + "]";
            const json& e = (*list)[i];
            // A null is refused here, although the lists of indices may hold nulls; ToJson writes
            // only real records.
            if (!e.is_object()) {
                r.Fail(at.c_str(), "must be an object");
                return nullptr;
            }
            auto rec = std::make_shared<ActivityInfo>();
            if (!ReadActivityInfo(e, at + ".", *rec, problem)) return nullptr;
            records.push_back(std::move(rec));
        }
    }
    // Array gives none for a wrong type as well as for an absent list, so the failure has to be
    // caught here before the indices are resolved.
    if (!r.ok()) return nullptr;
    if (!ReadRecordRefs(r, "activityInfos", records, a->activityInfos)) return nullptr;
    if (!ReadRecordRefs(r, "curActivityInfoQueue", records, a->curActivityInfoQueue))
        return nullptr;

    if (const json* list = r.Array("useStagePropInfoList")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string at = "useStagePropInfoList[" + std::to_string(i) + "]";
            const json& e = (*list)[i];
            if (!e.is_object()) {
                r.Fail(at.c_str(), "must be an object");
                return nullptr;
            }
            UseStagePropInfo buff;
            if (!ReadUseStagePropInfo(e, at + ".", buff, problem)) return nullptr;
            a->useStagePropInfoList.push_back(std::move(buff));
        }
    }
    // Catches a useStagePropInfoList of the wrong type, which skips the loop above just as an
    // absent one does.
    if (!r.ok()) return nullptr;

    if (const json* list = r.Array("curGuideFinishLevel")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::int64_t level = 0;
            // The entries have no key for ReadInt, so the range is checked directly; it makes the
            // cast to int below lossless.
            if (!IntIn((*list)[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                       level)) {
                std::string at = "curGuideFinishLevel[" + std::to_string(i) + "]";
                r.Fail(at.c_str(), "must be a level number");
                return nullptr;
            }
            a->curGuideFinishLevel.push_back(static_cast<int>(level));
        }
    }
    r.ReadInt("languageId", a->languageId);
    // Also covers a curGuideFinishLevel that is not a list, since that failure turns the
    // languageId read into a no-op.
    if (!r.ok()) return nullptr;
    return a;
}

std::unique_ptr<Archive> ArchiveJson::FromText(const std::string& text, std::string* problem) {
    // With exceptions off, malformed text yields a discarded value instead of a throw, so damage
    // is reported the same way as a wrong field: null and a problem text.
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        if (problem) *problem = "the file is not valid JSON (damaged or cut short)";
        return nullptr;
    }
    return FromJson(doc, problem);
}
