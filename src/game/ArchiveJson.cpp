/*
 * Turns an Archive into JSON and back by running one field list, ArchiveFields, over either a
 * FieldWriter or a FieldReader. Both visitors offer the same four calls (Value, Record, List,
 * Shared), so a field added to the list is written and read alike. Nested objects get a visitor of
 * their own, while one state object per file travels down with them: the writer's gives shared
 * activity records their indexes, the reader's holds those records and the first problem. ToText
 * and FromText wrap ToJson and FromJson with the text form.
 */
#include "game/ArchiveJson.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/JsonText.h"
#include "game/ArchiveFields.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Where the shared activity records are written once; the lists holding them name
// them by index.
constexpr const char* kActivityRecords = "activityRecords";

// ---- writing -------------------------------------------------------------------

struct WriteState {
    // Points at the file's top object even while a nested one is being filled, so Shared reaches
    // the one record list from any depth.
    ordered_json* root;
    // Keyed by address, not by content: one record held by two lists gets one index, while two
    // equal but separate records get two.
    std::unordered_map<const ActivityInfo*, int> recordIndex;
};

// Writes the fields a field list hands it into one JSON object.
class FieldWriter {
public:
    FieldWriter(ordered_json& out, WriteState& state) : out_(out), state_(state) {}

    template <class T>
    void Value(const char* key, const T& x) {
        out_[key] = Json(x);
    }
    template <class Fields, class R>
    void Record(const char* key, Fields fields, const R& x) {
        out_[key] = ObjectJson(fields, x);
    }
    template <class Fields, class R>
    void List(const char* key, Fields fields, const std::vector<R>& list) {
        // Starts as an array, not as null, so an empty list is written as [].
        ordered_json out = ordered_json::array();
        for (const R& x : list)
            out.push_back(ObjectJson(fields, x));
        out_[key] = std::move(out);
    }
    // Each record goes into the file's record list the first time any list holds it.
    template <class Fields, class Container>
    void Shared(const char* key, Fields fields, const Container& list) {
        // Asking for the key creates it as null on first use; the next line makes it an array, so
        // the record list exists even when the lists naming it are empty.
        ordered_json& records = (*state_.root)[kActivityRecords];
        if (records.is_null()) records = ordered_json::array();
        ordered_json refs = ordered_json::array();
        for (const std::shared_ptr<ActivityInfo>& rec : list) {
            if (!rec) {
                // A null entry keeps its place in the list, so the entries after it do not move
                // up.
                refs.push_back(nullptr);
                continue;
            }
            // The size is taken before the push, so it is the position the new record is about to
            // get; emplace leaves a known record's index alone. Lists [A, B] and then [B, C] give
            // the references [0, 1] and [1, 2] and three stored records.
            auto [it, added] =
                state_.recordIndex.emplace(rec.get(), static_cast<int>(records.size()));
            if (added) records.push_back(ObjectJson(fields, *rec));
            refs.push_back(it->second);
        }
        // ordered_json keeps an object's members in a vector. When out_ is the root, adding this
        // key can move them, so the `records` reference must not be used from here on.
        out_[key] = std::move(refs);
    }

private:
    template <class Fields, class R>
    ordered_json ObjectJson(Fields fields, const R& x) {
        // Starting from an object makes a record without fields come out as {} and not as null.
        ordered_json out = ordered_json::object();
        FieldWriter sub(out, state_);
        fields(sub, x);
        return out;
    }

    template <class T>
    static ordered_json Json(const T& x) {
        // Enums go out as their numbers, so renumbering an enumerator changes what existing saves
        // mean.
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(x);
        } else {
            return x;  // numbers, flags, lists of numbers
        }
    }
    static ordered_json Json(const std::string& text) {
        // The reader turns null back into an empty text, so the round trip keeps the value.
        if (text.empty()) return nullptr;
        return text;
    }
    ordered_json Json(const PropItemList& list) {
        ordered_json out = ordered_json::array();
        for (const auto& entry : list) {
            if (entry) {
                out.push_back(ObjectJson(PropItemInfoFields, *entry));
            } else {
                out.push_back(nullptr);
            }
        }
        return out;
    }
    // JSON keys are texts, so prop id 12 is stored under "12"; the reader parses it back.
    ordered_json Json(const std::map<int, PropItemInfo>& bag) {
        ordered_json out = ordered_json::object();
        for (const auto& [id, info] : bag)
            out[std::to_string(id)] = ObjectJson(PropItemInfoFields, info);
        return out;
    }

    ordered_json& out_;
    WriteState& state_;
};

// ---- reading -------------------------------------------------------------------

// An integer JSON value within [lo, hi].
bool IntIn(const json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    // A number written as 3.0 is parsed as floating point and refused here, even though its value
    // is whole.
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        // Checked before the cast: 9223372036854775808 is one above the largest int64 and would
        // turn negative.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
    } else {
        out = v.get<std::int64_t>();
    }
    // `out` is already set when the range test fails, so a caller may use it only after true.
    return out >= lo && out <= hi;
}

// What the readers of one file share: the file, where the first problem goes, and
// the shared activity records once read.
struct ReadState {
    ReadState(const json& file, std::string* sink) : doc(file), problem(sink) {}

    // Held by reference: the document must outlive the state and the readers built on it.
    const json& doc;
    // May be null when the caller wants no reason; `ok` still records the failure.
    std::string* problem;
    bool ok = true;
    bool recordsRead = false;
    std::vector<std::shared_ptr<ActivityInfo>> records;
};

// Reads the fields a field list hands it from one JSON object. Strict about types,
// lenient about absence (the field keeps its value); null stands for an empty text
// or list. The first problem is kept and stops all further reading.
class FieldReader {
public:
    // `path` is empty at the root and otherwise ends in a dot, so path_ + key is the full name
    // shown in a problem.
    FieldReader(const json& obj, std::string path, ReadState& state)
        : obj_(obj), path_(std::move(path)), state_(state) {}

    bool ok() const { return state_.ok; }
    void Fail(const std::string& name, const std::string& what) {
        if (state_.ok && state_.problem) *state_.problem = "field \"" + name + "\": " + what;
        state_.ok = false;
    }

    template <class T>
    void Value(const char* key, T& out) {
        // After a problem Field returns none, so the remaining calls of a field list do nothing
        // and the list needs no checks of its own.
        if (const json* v = Field(key)) Read(*v, path_ + key, out);
    }
    template <class Fields, class R>
    void Record(const char* key, Fields fields, R& out) {
        const json* v = Field(key);
        if (!v) return;
        // Null is refused here, unlike for lists and texts: a record has no empty form.
        if (!v->is_object()) return Fail(path_ + key, "must be an object");
        ReadObject(*v, path_ + key, fields, out);
    }
    template <class Fields, class R>
    void List(const char* key, Fields fields, std::vector<R>& out) {
        const json* v = Field(key);
        if (!v) return;
        // Cleared only once the key is known to be there: a missing key keeps the old entries,
        // while null leaves the list empty.
        out.clear();
        if (!IsList(*v, path_ + key)) return;
        for (std::size_t i = 0; i < v->size() && ok(); ++i) {
            std::string name = Indexed(path_ + key, i);
            const json& e = (*v)[i];
            if (!e.is_object()) return Fail(name, "must be an object");
            // A fresh entry per element, so a field missing from one element cannot take over the
            // value of the one before.
            R x;
            ReadObject(e, name, fields, x);
            out.push_back(std::move(x));
        }
    }
    // Entries name a record of the file's record list by index; null entries stay none.
    template <class Fields, class Container>
    void Shared(const char* key, Fields fields, Container& out) {
        // Must come before Field, so that a problem in the record list also stops this list. It
        // looks the list up by key, so its position in the file does not matter.
        ReadRecords(fields);
        const json* v = Field(key);
        if (!v) return;
        out.clear();
        if (!IsList(*v, path_ + key)) return;
        // With no records this is -1, so the range 0 to -1 is empty and any index is refused.
        const auto last = static_cast<std::int64_t>(state_.records.size()) - 1;
        for (std::size_t i = 0; i < v->size(); ++i) {
            const json& e = (*v)[i];
            if (e.is_null()) {
                out.push_back(nullptr);
                continue;
            }
            std::int64_t at = 0;
            if (!IntIn(e, 0, last, at)) {
                return Fail(Indexed(path_ + key, i),
                            std::string("must name an entry of ") + kActivityRecords);
            }
            // Hands out the same shared_ptr for the same index, so a change made through one list
            // shows in the other.
            out.push_back(state_.records[static_cast<std::size_t>(at)]);
        }
    }

private:
    // The field, or none when absent (or after a problem).
    const json* Field(const char* key) const {
        if (!ok()) return nullptr;
        auto it = obj_.find(key);
        return it == obj_.end() ? nullptr : &*it;
    }
    static std::string Indexed(const std::string& name, std::size_t i) {
        return name + "[" + std::to_string(i) + "]";
    }
    // True for a list; null stands for an empty one; anything else is a problem.
    bool IsList(const json& v, const std::string& name) {
        if (v.is_array()) return true;
        if (!v.is_null()) Fail(name, "must be a list");
        return false;
    }
    template <class Fields, class R>
    void ReadObject(const json& obj, const std::string& name, Fields fields, R& out) {
        // The dot extends the name: a problem inside the third record starts with
        // "activityRecords[2].".
        FieldReader sub(obj, name + ".", state_);
        fields(sub, out);
    }
    // The file's record list, read once, before the first list that names its records.
    template <class Fields>
    void ReadRecords(Fields fields) {
        if (state_.recordsRead) return;
        // Set before the reading, so an absent or faulty list is not tried again by the next
        // shared list.
        state_.recordsRead = true;
        // The calling reader may stand inside a nested object, so the record list is looked up
        // through a reader on the whole document.
        FieldReader root(state_.doc, "", state_);
        const json* v = root.Field(kActivityRecords);
        if (!v || !IsList(*v, kActivityRecords)) return;
        for (std::size_t i = 0; i < v->size() && ok(); ++i) {
            std::string name = Indexed(kActivityRecords, i);
            const json& e = (*v)[i];
            if (!e.is_object()) return Fail(name, "must be an object");
            auto rec = std::make_shared<ActivityInfo>();
            ReadObject(e, name, fields, *rec);
            state_.records.push_back(std::move(rec));
        }
    }

    template <std::integral Int>
    void Read(const json& v, const std::string& name, Int& out) {
        if (!v.is_number_integer()) return Fail(name, "must be an integer");
        std::int64_t value = 0;
        // The limits are those of the target type: 3000000000 is a valid int64 but out of range
        // for a 32-bit int.
        if (!IntIn(v, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), value)) {
            return Fail(name, "is out of range");
        }
        out = static_cast<Int>(value);
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(const json& v, const std::string& name, Enum& out) {
        // Starts from the present value, so a failed read puts back what was there.
        auto raw = static_cast<std::underlying_type_t<Enum>>(out);
        Read(v, name, raw);
        out = static_cast<Enum>(raw);
    }
    void Read(const json& v, const std::string& name, bool& out) {
        if (!v.is_boolean()) return Fail(name, "must be true or false");
        out = v.get<bool>();
    }
    void Read(const json& v, const std::string& name, float& out) {
        if (!v.is_number()) return Fail(name, "must be a number");
        double d = v.get<double>();
        // Tested while still a double, because converting a value beyond float's range is
        // undefined. 1e39 is refused here.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            return Fail(name, "is out of range");
        }
        out = static_cast<float>(d);
    }
    void Read(const json& v, const std::string& name, std::string& out) {
        if (v.is_null()) {
            out.clear();
        } else if (v.is_string()) {
            out = v.get<std::string>();
        } else {
            Fail(name, "must be a text or null");
        }
    }
    void Read(const json& v, const std::string& name, std::vector<int>& out) {
        out.clear();
        if (!IsList(v, name)) return;
        for (std::size_t i = 0; i < v.size() && ok(); ++i) {
            int x = 0;
            Read(v[i], Indexed(name, i), x);
            out.push_back(x);
        }
    }
    void Read(const json& v, const std::string& name, PropItemList& out) {
        out.clear();
        if (!IsList(v, name)) return;
        for (std::size_t i = 0; i < v.size() && ok(); ++i) {
            const json& e = v[i];
            if (e.is_null()) {
                out.push_back(nullptr);
                continue;
            }
            if (!e.is_object()) return Fail(Indexed(name, i), "must be an object or null");
            auto entry = std::make_shared<PropItemInfo>();
            ReadObject(e, Indexed(name, i), PropItemInfoFields, *entry);
            out.push_back(std::move(entry));
        }
    }
    // The bag: an object of prop id (in decimal) to entry.
    void Read(const json& v, const std::string& name, std::map<int, PropItemInfo>& out) {
        out.clear();
        if (v.is_null()) return;
        if (!v.is_object()) return Fail(name, "must be an object of prop id to entry");
        for (const auto& [key, value] : v.items()) {
            std::string at = name + "." + engine::ShortText(key);
            int id = 0;
            // from_chars skips no spaces and stops at the first character that is not part of the
            // number. For "12a" it yields 12 with `end` on the "a", so the comparison with the
            // key's end refuses it.
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (key.empty() || ec != std::errc() || end != key.data() + key.size()) {
                return Fail(at, "is not a prop id");
            }
            if (!value.is_object()) return Fail(at, "must be an object");
            PropItemInfo info;
            ReadObject(value, at, PropItemInfoFields, info);
            // Leaves before a half-read entry is stored in the bag.
            if (!ok()) return;
            // Keys such as "7" and "007" give the same id; the one visited later replaces the
            // other.
            out[id] = info;
        }
    }

    const json& obj_;
    std::string path_;
    ReadState& state_;
};

}  // namespace

nlohmann::ordered_json ArchiveJson::ToJson(const Archive& a) {
    ordered_json j = ordered_json::object();
    // ordered_json keeps insertion order, so the version stands first in the file.
    j["version"] = kVersion;
    WriteState state{&j, {}};
    FieldWriter w(j, state);
    ArchiveFields(w, a);
    return j;
}

// Indents by one tab per level, leaves non-ASCII text unescaped and ends with a newline.
std::string ArchiveJson::ToText(const Archive& archive) {
    // Texts written by the game are valid UTF-8; replace anything else rather than fail.
    return ToJson(archive).dump(1, '\t', false, ordered_json::error_handler_t::replace) + "\n";
}

std::unique_ptr<Archive> ArchiveJson::FromJson(const nlohmann::json& doc, std::string* problem) {
    if (!doc.is_object()) {
        if (problem) *problem = "the file does not hold a save record";
        return nullptr;
    }
    // Starts with a new record's values, which is what fields absent from the file keep.
    auto a = std::make_unique<Archive>();
    ReadState state(doc, problem);
    FieldReader r(doc, "", state);
    // A file without a version counts as the current one. Older numbers pass as well; with
    // kVersion at 1, a 2 is refused.
    int version = kVersion;
    r.Value("version", version);
    if (r.ok() && version > kVersion) {
        r.Fail("version", "is " + std::to_string(version) + ", newer than this build reads (" +
                              std::to_string(kVersion) + ")");
    }
    // Runs even after a version problem; each read then does nothing and the version message stays
    // the one reported.
    ArchiveFields(r, *a);
    // The half-filled record is dropped, so a caller gets a whole record or none.
    if (!r.ok()) return nullptr;
    return a;
}

std::unique_ptr<Archive> ArchiveJson::FromText(const std::string& text, std::string* problem) {
    std::string why;
    std::optional<json> doc = engine::ParseJsonText(text, &why);
    if (!doc) {
        if (problem) *problem = "the file is not valid JSON (damaged or cut short): " + why;
        return nullptr;
    }
    return FromJson(*doc, problem);
}
