/*
 * Converts the configuration from JSON and back, with the field lists in cfgfields driving both
 * directions. On reading, Load finds and parses the asset, FromJson takes it container by
 * container through AssetReader, and a FieldReader visits the fields of each record. Problems are
 * collected rather than stopping the work, and a single one means that no configuration is
 * returned; unknown names just cause warnings. On writing, ToJson runs the same field lists with a
 * FieldWriter, and ToText lays the result out with one record per line.
 */
#include "GameExcelCfgJson.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

#include "config/GameExcelCfgFields.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// --- Reading ---

class FieldReader {
public:
    // The object and the problem list are held by reference and must outlive the reader. `where`
    // names the record in messages and `path` is the prefix for nested fields, so a bad id inside
    // "itemProps." is reported as "itemProps.id".
    FieldReader(const json& obj, std::string where, std::string path,
                std::vector<std::string>& problems)
        : obj_(obj), where_(std::move(where)), path_(std::move(path)), problems_(problems) {}

    void Int(const char* key, int& out) {
        // On any problem `out` keeps the value it had.
        if (const json* v = Find(key)) ReadInt(*v, Name(key), out);
    }
    void Float(const char* key, float& out) {
        const json* v = Find(key);
        if (!v) return;
        // Integers count as numbers too, so 5 is as good as 5.0 here.
        if (!v->is_number()) return Problem(Name(key), "must be a number");
        double d = v->get<double>();
        // Checked before the cast, because converting a double beyond the float range is undefined
        // behaviour. 1e39 is rejected, since FLT_MAX is about 3.4e38.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
            return Problem(Name(key), "must be a number within the float range");
        }
        out = static_cast<float>(d);
    }
    void Text(const char* key, std::string& out) {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_string()) return Problem(Name(key), "must be a string");
        out = v->get<std::string>();
    }
    template <class E>
    void Enum(const char* key, E& out) {
        // Starts from the current value, so a failed read leaves the enum unchanged. The number is
        // not checked against the enumerators; code that switches on it must cope with others.
        int value = static_cast<int>(out);
        Int(key, value);
        out = static_cast<E>(value);
    }
    void PropList(const char* key, PropItemList& out) {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_array()) {
            return Problem(Name(key), "must be an array of {\"id\": int, \"num\": int}");
        }
        // Cleared after the type check, so a value that is no array leaves the old list in place.
        out.clear();
        for (std::size_t i = 0; i < v->size(); ++i) {
            const json& e = (*v)[i];
            std::string name = Name(key) + "[" + std::to_string(i) + "]";
            if (!e.is_object()) {
                Problem(name, "must be an object {\"id\": int, \"num\": int}");
                // The entry is left out and the rest are still checked. The shortened list does no
                // harm, because the recorded problem makes FromJson drop the whole configuration.
                continue;
            }
            auto info = std::make_shared<PropItemInfo>();
            // The index goes into the path, so a bad number in the third entry is reported as
            // "propLists[2].num".
            FieldReader sub(e, where_, name + ".", problems_);
            sub.Int("id", info->id);
            sub.Int("num", info->num);
            sub.WarnUnknown({"id", "num"});
            out.push_back(std::move(info));
        }
    }
    void IntList(const char* key, std::vector<int>& out) {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_array()) return Problem(Name(key), "must be an array of integers");
        out.clear();
        for (std::size_t i = 0; i < v->size(); ++i) {
            int value = 0;
            // A bad element is reported and stored as 0, which keeps later elements at their
            // positions.
            ReadInt((*v)[i], Name(key) + "[" + std::to_string(i) + "]", value);
            out.push_back(value);
        }
    }
    void TextPair(const char* key, std::vector<std::string>& out) {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_array() || v->size() != 2) {
            return Problem(Name(key), "must be an array of exactly two strings (Chinese, English)");
        }
        out.clear();
        for (std::size_t i = 0; i < 2; ++i) {
            const json& e = (*v)[i];
            if (!e.is_string()) {
                Problem(Name(key) + "[" + std::to_string(i) + "]", "must be a string");
                // An empty string holds the place, so the second language does not slide into the
                // first slot.
                out.emplace_back();
                continue;
            }
            out.push_back(e.get<std::string>());
        }
    }
    // `fields` is the field list of the inner record, run on a reader of its own that shares the
    // problem list.
    template <class R, class Fields>
    void Nested(const char* key, R& record, Fields fields) {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_object()) return Problem(Name(key), "must be an object");
        FieldReader sub(*v, where_, Name(key) + ".", problems_);
        fields(sub, record);
        // Has to follow the field list, since the reader learns the known keys while the fields
        // are read.
        sub.WarnUnknownOfReadKeys();
    }

    // Sheet-only columns have no key in the asset.
    void UnreadColumns(int) {}

    // Logs a warning for every key of the object that no field read.
    void WarnUnknownOfReadKeys() { WarnUnknown(readKeys_); }

private:
    void WarnUnknown(std::initializer_list<const char*> known) {
        WarnUnknown(std::vector<std::string>(known.begin(), known.end()));
    }
    void WarnUnknown(const std::vector<std::string>& known) {
        for (auto it = obj_.begin(); it != obj_.end(); ++it) {
            bool found = false;
            for (const std::string& k : known)
                found = found || k == it.key();
            if (!found) {
                engine::Log::Warning(where_ + ": unknown field \"" + path_ +
                                     engine::ShortText(it.key()) + "\" ignored");
            }
        }
    }

    std::string Name(const char* key) const { return path_ + key; }

    const json* Find(const char* key) {
        // Noted before the lookup, so a field that is present but of the wrong type is not also
        // warned about as unknown.
        readKeys_.emplace_back(key);
        auto it = obj_.find(key);
        if (it == obj_.end()) {
            // There are no optional fields: a missing key is a problem, not a default.
            Problem(Name(key), "is missing");
            return nullptr;
        }
        return &*it;
    }

    void ReadInt(const json& v, const std::string& name, int& out) {
        // A number written with a fraction or exponent is no integer to the JSON library, so 5.0
        // is refused.
        if (!v.is_number_integer()) return Problem(name, "must be an integer");
        // The library keeps unsigned and signed integers apart, and each is compared in its own
        // type. Read as signed, 18446744073709551615 would turn into -1 and pass the range check.
        bool inRange = v.is_number_unsigned()
                           ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                           : v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
        if (!inRange) {
            return Problem(name, "must be an integer between -2147483648 and 2147483647");
        }
        out = static_cast<int>(v.get<std::int64_t>());
    }

    // With the record's name in front, a message reads like: GameExcelInfo: monsterPropsData
    // record id 7: field "hp" must be an integer.
    void Problem(const std::string& field, const char* what) {
        problems_.push_back(where_ + ": field \"" + field + "\" " + what);
    }

    const json& obj_;
    std::string where_;
    std::string path_;
    std::vector<std::string>& problems_;
    // Keys asked for so far; WarnUnknownOfReadKeys treats all others as unknown.
    std::vector<std::string> readKeys_;
};

// The record's key when it is readable, for naming the record in messages.
using KeyPeek = std::function<std::optional<long long>(const json&)>;

// Reports nothing itself, since the field list reads the same key again and reports it there. The
// lambda keeps the bare pointer, so `key` must outlive it, as a string literal does.
KeyPeek PeekField(const char* key) {
    return [key](const json& rec) -> std::optional<long long> {
        auto it = rec.find(key);
        if (it == rec.end() || !it->is_number_integer()) return std::nullopt;
        // Wider than int, so a record whose id is 3000000000 can still be named by it in the
        // message that rejects it.
        return it->get<long long>();
    };
}

// For records whose id sits one level down: {"itemProps": {"id": 5}} gives 5.
KeyPeek PeekNested(const char* outer, const char* key) {
    KeyPeek inner = PeekField(key);
    return [outer, inner](const json& rec) -> std::optional<long long> {
        auto it = rec.find(outer);
        if (it == rec.end() || !it->is_object()) return std::nullopt;
        return inner(*it);
    };
}

// Reads one container per call and gathers their names, so WarnUnknownContainers must come after
// the last Container call.
class AssetReader {
public:
    AssetReader(const json& doc, std::string_view assetName, std::vector<std::string>& problems)
        : doc_(doc), asset_(assetName), problems_(problems) {}

    template <class Record, class Fields>
    void Container(const char* name, const char* listField, const KeyPeek& peek,
                   std::vector<Record>& out, Fields fields) {
        // Remembered before any check can return, so a broken container is not also reported as
        // unknown.
        known_.emplace_back(name);
        auto it = doc_.find(name);
        if (it == doc_.end()) {
            problems_.push_back(asset_ + ": container \"" + name + "\" is missing");
            return;
        }
        if (!it->is_object()) {
            problems_.push_back(asset_ + ": container \"" + name + "\" must be an object {\"" +
                                listField + "\": [...]}");
            return;
        }
        auto list = it->find(listField);
        if (list == it->end()) {
            problems_.push_back(asset_ + ": " + name + ": field \"" + listField + "\" is missing");
            return;
        }
        if (!list->is_array()) {
            problems_.push_back(asset_ + ": " + name + ": field \"" + listField +
                                "\" must be an array");
            return;
        }
        // Extra keys beside the list are tolerated with a warning; they have no effect on the
        // result.
        for (auto k = it->begin(); k != it->end(); ++k) {
            if (k.key() != listField) {
                engine::Log::Warning(asset_ + ": " + name + ": unknown field \"" +
                                     engine::ShortText(k.key()) + "\" ignored");
            }
        }
        out.clear();
        out.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& rec = (*list)[i];
            std::string where = asset_ + ": " + name + " record ";
            // Used just to name the record in messages. Without a readable key the position in the
            // array serves, counted from 0.
            std::optional<long long> key = rec.is_object() ? peek(rec) : std::nullopt;
            where += key ? "id " + std::to_string(*key) : "index " + std::to_string(i);
            if (!rec.is_object()) {
                problems_.push_back(where + ": must be an object");
                // Going on with the next record lets one load report the problems of the whole
                // table.
                continue;
            }
            Record r;
            FieldReader reader(rec, where, "", problems_);
            // The panel field list dereferences `r.itemProps` before the reader checks anything,
            // so a default-built record must already own its nested item.
            fields(reader, r);
            reader.WarnUnknownOfReadKeys();
            // A record with bad fields is added as well, holding defaults in their place; FromJson
            // discards it with everything else.
            out.push_back(std::move(r));
        }
    }

    void WarnUnknownContainers() {
        for (auto it = doc_.begin(); it != doc_.end(); ++it) {
            bool found = false;
            for (const std::string& k : known_)
                found = found || k == it.key();
            if (!found) {
                engine::Log::Warning(asset_ + ": unknown container \"" +
                                     engine::ShortText(it.key()) + "\" ignored");
            }
        }
    }

private:
    const json& doc_;
    std::string asset_;
    std::vector<std::string>& problems_;
    std::vector<std::string> known_;
};

// --- Writing ---

ordered_json FloatJson(float value) {
    // Written in the shortest form that reads back to the same float (0.1, not
    // 0.10000000149011612).
    char buf[32];
    // Without a precision argument to_chars picks the shortest digits that identify the float.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    double d = 0;
    // Reading those digits as a double gives the JSON library a value it prints just as briefly.
    // Passing the float directly would widen it and bring the extra digits back.
    std::from_chars(buf, res.ptr, d);
    return d;
}

class FieldWriter {
public:
    // Made an object at once, so a record without fields is written as {} and not as null. The
    // writer fills the caller's value, which must not be moved away until the field list has run.
    explicit FieldWriter(ordered_json& out) : out_(out) { out_ = ordered_json::object(); }

    // ordered_json keeps insertion order, so keys come out in the order of the field list.
    void Int(const char* key, int value) { out_[key] = value; }
    void Float(const char* key, float value) { out_[key] = FloatJson(value); }
    void Text(const char* key, const std::string& value) { out_[key] = value; }
    template <class E>
    void Enum(const char* key, E value) {
        out_[key] = static_cast<int>(value);
    }
    void PropList(const char* key, const PropItemList& list) {
        ordered_json arr = ordered_json::array();
        for (const auto& info : list) {
            ordered_json e = ordered_json::object();
            // A null entry is written as id 0, num 0, so the entries after it keep their
            // positions.
            e["id"] = info ? info->id : 0;
            e["num"] = info ? info->num : 0;
            arr.push_back(std::move(e));
        }
        out_[key] = std::move(arr);
    }
    void IntList(const char* key, const std::vector<int>& list) {
        ordered_json arr = ordered_json::array();
        for (int v : list)
            arr.push_back(v);
        out_[key] = std::move(arr);
    }
    void TextPair(const char* key, const std::vector<std::string>& list) {
        ordered_json arr = ordered_json::array();
        // Writes exactly two strings, as the reader demands: a missing one becomes "", further
        // ones are left out.
        for (std::size_t i = 0; i < 2; ++i)
            arr.push_back(i < list.size() ? list[i] : "");
        out_[key] = std::move(arr);
    }
    // Nothing is written, matching the reader, which expects no key for these columns.
    void UnreadColumns(int) {}
    template <class R, class Fields>
    void Nested(const char* key, const R& record, Fields fields) {
        ordered_json sub;
        FieldWriter w(sub);
        fields(w, record);
        out_[key] = std::move(sub);
    }

private:
    ordered_json& out_;
};

// Builds the shape that AssetReader::Container expects: an object with the record array under
// `listField`, records in table order.
template <class Record, class Fields>
ordered_json WriteContainer(const char* listField, const std::vector<Record>& list, Fields fields) {
    ordered_json arr = ordered_json::array();
    for (const Record& r : list) {
        ordered_json rec;
        FieldWriter w(rec);
        fields(w, r);
        arr.push_back(std::move(rec));
    }
    ordered_json container = ordered_json::object();
    container[listField] = std::move(arr);
    return container;
}

// Wraps a field-list template so it can be passed as a callable.
#define CS_FIELDS(fn) [](auto& v, auto& r) { cfgfields::fn(v, r); }

// Keeps what follows the last slash, so "Data/ExcelData/GameExcelInfo" becomes "GameExcelInfo"; a
// path without a slash is used whole.
std::string AssetName(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::unique_ptr<GameExcelCfg> GameExcelCfgJson::FromJson(const json& doc,
                                                         std::vector<std::string>& problems,
                                                         std::string_view assetName) {
    // Problems are appended to the caller's list, so success is judged by its growth and earlier
    // entries do not cause a failure.
    std::size_t before = problems.size();
    if (!doc.is_object()) {
        problems.push_back(std::string(assetName) + ": the asset must be a JSON object");
        return nullptr;
    }
    auto cfg = std::make_unique<GameExcelCfg>();
    AssetReader r(doc, assetName, problems);
    // Container and list names must match those in ToJson, or written text will not load again.
    r.Container("itemPropsData", "allLst", PeekField("id"), cfg->itemPropsData.allLst,
                CS_FIELDS(ItemPropsFields));
    r.Container("itemPanelPropsData", "allLst", PeekNested("itemProps", "id"),
                cfg->itemPanelPropsData.allLst, CS_FIELDS(ItemPanelPropsFields));
    r.Container("monsterPropsData", "allLst", PeekField("id"), cfg->monsterPropsData.allLst,
                CS_FIELDS(MonsterPropsFields));
    r.Container("bossPropsData", "allLst", PeekField("id"), cfg->bossPropsData.allLst,
                CS_FIELDS(MonsterPropsFields));
    r.Container("buffPropsData", "allLst", PeekField("id"), cfg->buffPropsData.allLst,
                CS_FIELDS(BuffPropsFields));
    r.Container("bossSkillCardPropsData", "allLst", PeekField("id"),
                cfg->bossSkillCardPropsData.allLst, CS_FIELDS(BossSkillCardPropsFields));
    r.Container("gameDetailPropsData", "allLst", PeekField("id"), cfg->gameDetailPropsData.allLst,
                CS_FIELDS(GameDetailPropsFields));
    r.Container("propItemExcelPropsData", "allLst", PeekField("id"),
                cfg->propItemExcelPropsData.allLst, CS_FIELDS(PropItemExcelPropsFields));
    r.Container("activityExcelPropsData", "allLst", PeekField("id"),
                cfg->activityExcelPropsData.allLst, CS_FIELDS(ActivityExcelPropsFields));
    // This container differs from the others: its list is "languageAllData" and its key "Id" has a
    // capital letter.
    r.Container("languageData", "languageAllData", PeekField("Id"),
                cfg->languageData.languageAllData, CS_FIELDS(LanguageInfoFields));
    r.Container("guideData", "allLst", PeekField("curLevel"), cfg->guideData.allLst,
                CS_FIELDS(GuideInfoFields));
    r.WarnUnknownContainers();
    // All or nothing: one bad field in one record rejects the whole asset. On success the per-type
    // activity lists are still empty, because InitData is left to the caller.
    if (problems.size() != before) return nullptr;
    return cfg;
}

// `problems` may be null; the messages are logged either way.
std::unique_ptr<GameExcelCfg> GameExcelCfgJson::Load(std::string_view path,
                                                     std::vector<std::string>* problems) {
    std::vector<std::string> found;
    std::unique_ptr<GameExcelCfg> cfg;
    std::string name = AssetName(path);
    // Locating first lets a missing asset be told apart from one that exists but cannot be read as
    // JSON.
    if (!engine::Resources::Locate(path)) {
        found.push_back(name + ": asset \"" + std::string(path) + "\" not found under " +
                        engine::Resources::Root().string());
    } else if (std::optional<json> doc = engine::Resources::LoadJson(path)) {
        cfg = FromJson(*doc, found, name);
    } else {
        found.push_back(name + ": asset \"" + std::string(path) + "\" could not be read as JSON");
    }
    for (const std::string& p : found)
        engine::Log::Error(p);
    if (!cfg) {
        // The summary goes to the log alone and is not added to the caller's list.
        engine::Log::Error(name + ": loading \"" + std::string(path) + "\" failed with " +
                           std::to_string(found.size()) + " problem(s)");
    }
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    return cfg;
}

// Does a full load, logging included, and throws the configuration away. An empty result means
// that the asset loads.
std::vector<std::string> GameExcelCfgJson::FindProblems(std::string_view path) {
    std::vector<std::string> problems;
    Load(path, &problems);
    return problems;
}

// Writes the stored tables alone; the per-type activity lists and the cached lists can be rebuilt
// from them.
ordered_json GameExcelCfgJson::ToJson(const GameExcelCfg& cfg) {
    ordered_json doc = ordered_json::object();
    doc["itemPropsData"] =
        WriteContainer("allLst", cfg.itemPropsData.allLst, CS_FIELDS(ItemPropsFields));
    doc["itemPanelPropsData"] =
        WriteContainer("allLst", cfg.itemPanelPropsData.allLst, CS_FIELDS(ItemPanelPropsFields));
    doc["monsterPropsData"] =
        WriteContainer("allLst", cfg.monsterPropsData.allLst, CS_FIELDS(MonsterPropsFields));
    doc["bossPropsData"] =
        WriteContainer("allLst", cfg.bossPropsData.allLst, CS_FIELDS(MonsterPropsFields));
    doc["buffPropsData"] =
        WriteContainer("allLst", cfg.buffPropsData.allLst, CS_FIELDS(BuffPropsFields));
    doc["bossSkillCardPropsData"] = WriteContainer("allLst", cfg.bossSkillCardPropsData.allLst,
                                                   CS_FIELDS(BossSkillCardPropsFields));
    doc["gameDetailPropsData"] =
        WriteContainer("allLst", cfg.gameDetailPropsData.allLst, CS_FIELDS(GameDetailPropsFields));
    doc["propItemExcelPropsData"] = WriteContainer("allLst", cfg.propItemExcelPropsData.allLst,
                                                   CS_FIELDS(PropItemExcelPropsFields));
    doc["activityExcelPropsData"] = WriteContainer("allLst", cfg.activityExcelPropsData.allLst,
                                                   CS_FIELDS(ActivityExcelPropsFields));
    doc["languageData"] = WriteContainer("languageAllData", cfg.languageData.languageAllData,
                                         CS_FIELDS(LanguageInfoFields));
    doc["guideData"] = WriteContainer("allLst", cfg.guideData.allLst, CS_FIELDS(GuideInfoFields));
    return doc;
}
#undef CS_FIELDS

namespace {

// One value on one line: ", " between items and ": " after keys.
void WriteCompact(const ordered_json& v, std::string& out) {
    if (v.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            // Dumping the key as a JSON string adds the quotes and escapes. The replace handler
            // substitutes invalid UTF-8, where the default would throw.
            out +=
                ordered_json(it.key()).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
            out += ": ";
            WriteCompact(it.value(), out);
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            WriteCompact(v[i], out);
        }
        out += ']';
    } else {
        // Indent -1 keeps the value on one line, and the `false` leaves non-ASCII text such as
        // Chinese unescaped.
        out += v.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    }
}

}  // namespace

std::string GameExcelCfgJson::ToText(const GameExcelCfg& cfg) {
    ordered_json doc = ToJson(cfg);
    std::string out = "{\n";
    std::size_t c = 0;
    for (auto container = doc.begin(); container != doc.end(); ++container, ++c) {
        // Container and list names are written without escaping, which works because ToJson uses
        // fixed plain names.
        out += "  \"" + container.key() + "\": {\n";
        for (auto list = container->begin(); list != container->end(); ++list) {
            out += "    \"" + list.key() + "\": [";
            // An empty list closes on the same line, as in "allLst": [].
            if (list->empty()) {
                out += "]\n";
                continue;
            }
            out += '\n';
            for (std::size_t i = 0; i < list->size(); ++i) {
                out += "      ";
                WriteCompact((*list)[i], out);
                out += i + 1 < list->size() ? ",\n" : "\n";
            }
            // No comma follows a list, because WriteContainer puts exactly one into each
            // container. A second list would need a separator here.
            out += "    ]\n";
        }
        // The counter `c` finds the last container, since JSON allows no comma after it.
        out += c + 1 < doc.size() ? "  },\n" : "  }\n";
    }
    out += "}\n";
    return out;
}
