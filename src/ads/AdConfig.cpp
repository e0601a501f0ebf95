/*
 * Turns the JSON text of the ad settings into an AdConfig, noting problems as it goes instead of
 * stopping at the first. Load fetches the text and hands it to Parse, which lets a Reader walk the
 * kFields table: for each row it finds the section, checks the value's form and stores it through
 * a member pointer. Problems go both to the log and to the problems list of the configuration
 * being built. Nothing is thrown for a missing asset, broken JSON or a missing field: the members
 * concerned keep their defaults.
 */
#include "ads/AdConfig.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// The form an identifier must have at its network.
enum class Form {
    Text,         // any text that is not empty
    Optional,     // a text, possibly empty or missing
    Digits,       // `size` decimal digits
    Letters,      // `size` letters
    LowerHex,     // `size` lower-case hexadecimal digits
    Placement,    // an upper-case word, "-", 7 decimal digits; `size` characters in all
};

// One row ties a JSON key to the member it fills, so a single loop in Reader::Read serves all the
// identifiers. `size` counts only for the forms that name it; Text and Optional rows carry 0,
// which Expected never looks at.
struct Field {
    const char* section;
    const char* key;
    std::string AdConfig::*member;
    Form form;
    std::size_t size;
};

// Keys must match the asset letter for letter, whatever their spelling. The member name may differ
// from the key: "userId" fills unionUserId. Row order is also the order in which problems are
// reported.
constexpr Field kFields[] = {
    {"EngineAdsSdk", "platform_id_android", &AdConfig::platform_id_android, Form::Digits, 7},
    {"EngineAdsSdk", "rewoardedId", &AdConfig::rewoardedId, Form::Letters, 13},
    {"EngineAdsSdk", "insertId", &AdConfig::insertId, Form::Letters, 5},
    {"EngineAdsSdk", "interstitialVideo", &AdConfig::interstitialVideo, Form::Letters, 17},
    {"EngineAdsSdk", "bannerAds", &AdConfig::bannerAds, Form::Letters, 9},
    {"VungleAdSdk", "appId", &AdConfig::appId, Form::LowerHex, 24},
    {"VungleAdSdk", "insertPlacementID", &AdConfig::insertPlacementID, Form::Placement, 25},
    {"VungleAdSdk", "rewardPlacementID", &AdConfig::rewardPlacementID, Form::Placement, 17},
    {"VungleAdSdk", "bannerPlacementID", &AdConfig::bannerPlacementID, Form::Placement, 25},
    {"UnionAdSdk", "rewardAdId_android", &AdConfig::rewardAdId_android, Form::Digits, 9},
    {"UnionAdSdk", "insertFull_android", &AdConfig::insertFull_android, Form::Digits, 9},
    {"UnionAdSdk", "insertAdId_android", &AdConfig::insertAdId_android, Form::Digits, 9},
    {"UnionAdSdk", "bannerAdId_android", &AdConfig::bannerAdId_android, Form::Digits, 9},
    {"UnionAdSdk", "insertAdId_ios", &AdConfig::insertAdId_ios, Form::Optional, 0},
    {"UnionAdSdk", "rewardAdId_ios", &AdConfig::rewardAdId_ios, Form::Optional, 0},
    {"UnionAdSdk", "userId", &AdConfig::unionUserId, Form::Text, 0},
    {"UnionAdSdk", "mediaExtra", &AdConfig::unionMediaExtra, Form::Text, 0},
};

// True for an empty text, so callers check the length themselves. The cast matters because the
// <cctype> tests are undefined for negative values, which a plain char can hold for non-ASCII
// bytes.
bool AllOf(std::string_view text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

int IsLowerHex(int c) {
    return std::isdigit(c) || (c >= 'a' && c <= 'f');
}

// Empty when `value` has the form; otherwise what was expected.
std::string Expected(const Field& field, std::string_view value) {
    const std::string n = std::to_string(field.size);
    switch (field.form) {
        case Form::Optional:
            return {};
        case Form::Text:
            return value.empty() ? "a text that is not empty" : "";
        case Form::Digits:
            return value.size() == field.size && AllOf(value, [](int c) { return std::isdigit(c); })
                       ? ""
                       : n + " decimal digits";
        case Form::Letters:
            return value.size() == field.size && AllOf(value, [](int c) { return std::isalpha(c); })
                       ? ""
                       : n + " letters";
        case Form::LowerHex:
            return value.size() == field.size && AllOf(value, IsLowerHex)
                       ? ""
                       : n + " lower-case hexadecimal digits";
        // The size fixes the length of the word: 25 characters less the dash and 7 digits leaves
        // 17 letters, and 17 leaves 9. The search takes the first dash, so a second one falls into
        // the digit part and is refused there.
        case Form::Placement: {
            const std::size_t dash = value.find('-');
            const bool ok = value.size() == field.size && dash != std::string_view::npos &&
                            dash > 0 && value.size() - dash - 1 == 7 &&
                            AllOf(value.substr(0, dash), [](int c) { return std::isupper(c); }) &&
                            AllOf(value.substr(dash + 1), [](int c) { return std::isdigit(c); });
            return ok ? "" : "an upper-case word, \"-\" and 7 decimal digits, " + n +
                                 " characters in all";
        }
    }
    return {};
}

// Overwrites `out` only when the key holds a number or a boolean. A missing key, a text or a null
// leaves the default from AdConfig in place, and no problem is recorded.
template <class T>
void ReadValue(const nlohmann::json& section, const char* key, T& out) {
    auto it = section.find(key);
    if (it != section.end() && (it->is_number() || it->is_boolean())) out = it->get<T>();
}

// Writes straight into the caller's AdConfig, which must outlive it. The section cache holds plain
// pointers into the JSON document, so one Reader serves one document, and that document must stay
// alive and unchanged while it is read.
class Reader {
public:
    Reader(AdConfig& config, std::string_view file) : config_(config), file_(file) {}

    void Problem(const std::string& where, const std::string& what) {
        const std::string line = file_ + ": " + where + ": " + what;
        config_.problems.push_back(line);
        engine::Log::Warning(line);
    }

    // The named section of the file; an empty one (logged once) when it is not an object.
    const nlohmann::json& Section(const nlohmann::json& root, const std::string& name) {
        static const nlohmann::json empty = nlohmann::json::object();
        // The cache is what keeps a section of the wrong type from being reported again for each
        // of its fields.
        if (auto known = sections_.find(name); known != sections_.end()) return *known->second;
        const nlohmann::json* section = &empty;
        // An absent section is not reported itself; its fields are. Without "VungleAdSdk", for
        // example, Read adds four "missing" problems, one for each of its rows.
        if (auto it = root.find(name); it != root.end()) {
            if (it->is_object()) {
                section = &*it;
            } else {
                Problem(name, "not an object");
            }
        }
        sections_[name] = section;
        return *section;
    }

    void Read(const nlohmann::json& root) {
        for (const Field& field : kFields) {
            const nlohmann::json& section = Section(root, field.section);
            const std::string where = std::string(field.section) + "." + field.key;
            auto it = section.find(field.key);
            if (it == section.end()) {
                if (field.form != Form::Optional) Problem(where, "missing");
                continue;
            }
            if (!it->is_string()) {
                Problem(where, "not a text: " + engine::JsonValueText(*it));
                continue;
            }
            const std::string value = it->get<std::string>();
            if (std::string expected = Expected(field, value); !expected.empty()) {
                // A value of the wrong form is reported but still stored below, so a changed
                // identifier format at a network gives a warning and not an empty identifier. Only
                // a missing or non-text value leaves the member untouched.
                Problem(where, "expected " + expected + ", got \"" + engine::ShortText(value) +
                                   "\"");
            }
            config_.*field.member = value;
        }
        ReadValue(Section(root, "EngineAdsSdk"), "testMode", config_.testMode);
        const nlohmann::json& local = Section(root, "Local");
        ReadValue(local, "loadSeconds", config_.localLoadSeconds);
        ReadValue(local, "showSeconds", config_.localShowSeconds);
    }

private:
    AdConfig& config_;
    std::string file_;
    std::map<std::string, const nlohmann::json*> sections_;
};

}  // namespace

// Broken JSON and a root that is not an object each give one problem under "(file)" and a
// configuration of defaults. The root check comes first because Read looks its sections up by
// name.
AdConfig AdConfig::Parse(std::string_view text, std::string_view file) {
    AdConfig config;
    Reader reader(config, file);
    std::string problem;
    std::optional<nlohmann::json> json = engine::ParseJsonText(text, &problem);
    if (!json) {
        reader.Problem("(file)", "invalid JSON: " + problem);
    } else if (!json->is_object()) {
        reader.Problem("(file)", "not an object");
    } else {
        reader.Read(*json);
    }
    return config;
}

// The asset is looked up without its extension; ".json" is added only for the messages. A missing
// asset is logged as an error, while problems inside the file are warnings.
AdConfig AdConfig::Load(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("AdConfig: no ad settings at " + file);
        AdConfig config;
        config.problems.push_back(file + ": missing");
        return config;
    }
    return Parse(*text, file);
}
