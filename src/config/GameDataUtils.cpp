/*
 * Converts spreadsheet cells and short text formats into numbers, lists and vectors. List and
 * vector readers split the text into views and pass the pieces to ParseInteger or ParseFloat,
 * whose empty result lets each caller choose its own fallback. ReadInt and ReadFloat quietly fall
 * back to 0, while functions with an ok parameter log a value they can't parse and set the flag to
 * false. They don't set it to true, so the caller must do that first and may share one flag
 * between several cells.
 */
#include "GameDataUtils.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace {

bool IsSpace(char c) {
    // The range from tab to carriage return is contiguous in ASCII and covers newline, vertical
    // tab and form feed too.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits at every character of `separators`, keeping empty pieces.
std::vector<std::string_view> SplitAll(std::string_view s, std::string_view separators) {
    // The pieces are views into s, so the text behind it must outlive them.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (separators.find(s[i]) != std::string_view::npos) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when empty, so the result has at least one element and callers
    // may read parts[0] unchecked. "1-" gives "1" and "".
    parts.push_back(s.substr(start));
    return parts;
}

// Splits at every character of `separators`, dropping empty pieces.
std::vector<std::string_view> SplitNonEmpty(std::string_view s, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (std::string_view p : SplitAll(s, separators)) {
        if (!p.empty()) parts.push_back(p);
    }
    return parts;
}

// A decimal integer: optional white space, optional sign, digits, optional white space.
std::optional<int> ParseInteger(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches blank text as well as a sign with nothing after it.
    if (s.empty()) return std::nullopt;
    long long value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // One more than INT_MAX is let through because -2147483648 is a valid int; the range test
        // after the sign rejects a positive 2147483648. Testing at each digit also keeps long
        // digit strings from overflowing value.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// A decimal floating-point number: optional white space and sign, integer digits
// (with "," allowed between them), optional "." and fraction, optional exponent.
std::optional<float> ParseFloat(std::string_view text) {
    std::string_view s = Trim(text);
    // Collects a cleaned copy, because std::from_chars accepts neither a leading "+" nor commas
    // between digits.
    std::string plain;
    plain.reserve(s.size());
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') plain.push_back('-');
        ++i;
    }
    std::size_t digits = 0;
    // Commas are dropped wherever they follow a digit, without checking groups of three: "1,234"
    // gives 1234 and "1,2" gives 12. A leading comma ends the loop with no digits and fails below.
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == ',' && digits > 0))) {
        if (s[i] != ',') {
            plain.push_back(s[i]);
            ++digits;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        plain.push_back('.');
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            plain.push_back(s[i]);
            ++digits;
            ++i;
        }
    }
    // Digits on either side of the point are enough: ".5" and "5." pass, "." doesn't.
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++]);
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            plain.push_back(s[i]);
            ++expDigits;
            ++i;
        }
        if (expDigits == 0) return std::nullopt;
    }
    // Anything left over, such as a unit in "3kg", makes the whole text unreadable instead of
    // giving 3.
    if (i != s.size()) return std::nullopt;
    float value = 0;
    auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Also rejects numbers too large for a float, such as 1e50, which from_chars reports as out of
    // range.
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

void ReportBadValue(const char* parser, std::string_view text, bool* ok) {
    engine::Log::Error(std::string(parser) + ": cannot read \"" + std::string(text) + "\"");
    // ok may be null when the caller doesn't need to know; the error is logged either way.
    if (ok) *ok = false;
}

}  // namespace

int GameDataUtils::ReadInt(const CellValue& data) {
    switch (data.kind()) {
        case CellValue::Kind::Empty:
            return 0;
        case CellValue::Kind::Bool:
            return data.Bool() ? 1 : 0;
        case CellValue::Kind::Number: {
            double rounded = std::nearbyint(data.Number());  // halves to even
            // Written as a negated range test so that NaN, which fails every comparison, also
            // gives 0. It must come before the cast, as converting an out-of-range double to int
            // is undefined.
            if (!(rounded >= INT_MIN && rounded <= INT_MAX)) return 0;
            return static_cast<int>(rounded);
        }
        case CellValue::Kind::Text:
            // Text must be a whole number: the text "3.0" gives 0, though a numeric cell holding
            // 3.0 gives 3.
            return ParseInteger(data.Text()).value_or(0);
    }
    return 0;
}

float GameDataUtils::ReadFloat(const CellValue& data) {
    switch (data.kind()) {
        case CellValue::Kind::Empty:
            return 0;
        case CellValue::Kind::Number: {
            float value = static_cast<float>(data.Number());
            // Infinity and NaN become 0, so the result is finite.
            return std::isfinite(value) ? value : 0.0f;
        }
        case CellValue::Kind::Bool:
        case CellValue::Kind::Text:
            // A boolean arrives here as "True" or "False", which has no digits, so both give 0;
            // ReadInt gives 1 for true.
            return ParseFloat(data.Text()).value_or(0.0f);
    }
    return 0;
}

bool GameDataUtils::ReadBool(const CellValue& data) {
    if (data.kind() == CellValue::Kind::Bool) return data.Bool();
    std::string text = data.Text();
    // The match is exact and case-sensitive. A numeric cell 1 passes because its text is "1", but
    // the texts "True" and " 1" give false.
    return text == "1" || text == "true";
}

std::vector<std::string> GameDataUtils::ReadStringList(const CellValue& data) {
    // Kept in a local because the pieces are views into it; splitting the temporary directly would
    // leave them dangling.
    std::string text = data.Text();
    std::vector<std::string> list;
    for (std::string_view piece : SplitNonEmpty(text, "|"))
        list.emplace_back(piece);
    return list;
}

PropItemList GameDataUtils::ReadStringDic(const CellValue& data, bool* ok) {
    PropItemList list;
    std::string text = data.Text();
    if (text.empty()) return list;
    for (std::string_view piece : SplitNonEmpty(text, "|")) {
        std::vector<std::string_view> parts = SplitAll(piece, "-");
        // A piece must be exactly id and count: "5-10" gives id 5 and count 10. "5", "5-" and
        // "1-2-3" are logged and skipped, and the flag stays untouched.
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
            engine::Log::Error("shop表格id - num 填写有错");
            continue;
        }
        std::optional<int> id = ParseInteger(parts[0]);
        std::optional<int> num = ParseInteger(parts[1]);
        // A non-integer ends the reading, unlike a wrong shape. "1-5|2-x|3-4" returns just the
        // entry 1-5, with the flag set to false.
        if (!id || !num) {
            ReportBadValue("ReadStringDic", piece, ok);
            return list;
        }
        list.push_back(std::make_shared<PropItemInfo>(PropItemInfo{*id, *num}));
    }
    return list;
}

std::vector<int> GameDataUtils::ReadIntList(const CellValue& data) {
    return ReadIntListY(data, "#");
}

// Each character of separators splits by itself, so "#|" means either of the two and not the pair.
std::vector<int> GameDataUtils::ReadIntListY(const CellValue& data, std::string_view separators) {
    std::string text = data.Text();
    std::vector<int> list;
    for (std::string_view piece : SplitNonEmpty(text, separators)) {
        // An unreadable piece becomes 0 and isn't dropped, so later values keep their positions:
        // "1#x#3" gives 1, 0, 3. Empty pieces are dropped, so "1##3" gives 1, 3.
        list.push_back(ReadInt(CellValue(piece)));
    }
    return list;
}

std::vector<float> GameDataUtils::ReadFloatList(const CellValue& data) {
    std::string text = data.Text();
    std::vector<float> list;
    for (std::string_view piece : SplitNonEmpty(text, "|")) {
        // As in the integer lists, an unreadable piece counts as 0 and keeps its place.
        list.push_back(ReadFloat(CellValue(piece)));
    }
    return list;
}

std::vector<engine::Vector2> GameDataUtils::ReadVector2List(const CellValue& data, bool* ok) {
    std::string text = data.Text();
    std::vector<engine::Vector2> list;
    for (std::string_view piece : SplitNonEmpty(text, "|")) {
        std::vector<std::string_view> parts = SplitAll(piece, "-");
        std::optional<float> x = ParseFloat(parts[0]);
        // The second part may be missing, as in "3", which is then reported as unreadable. Parts
        // after the second are ignored: "1-2-3" gives (1, 2).
        std::optional<float> y = parts.size() >= 2 ? ParseFloat(parts[1]) : std::nullopt;
        // Since "-" is the separator, a coordinate can't carry a minus sign: "-1-2" starts with an
        // empty part and fails here. Vectors read before the bad piece are still returned.
        if (!x || !y) {
            ReportBadValue("ReadVector2List", piece, ok);
            return list;
        }
        list.emplace_back(*x, *y);
    }
    return list;
}

engine::Vector2 GameDataUtils::ReadVector2(const CellValue& data, bool* ok) {
    if (data.IsEmpty()) return {};
    std::string text = data.Text();
    std::vector<std::string_view> parts = SplitAll(text, "-");
    // A text without a separator gives the zero vector with no log and the flag unchanged, whereas
    // ReadVector2List reports it.
    if (parts.size() < 2) return {};
    std::optional<float> x = ParseFloat(parts[0]);
    std::optional<float> y = ParseFloat(parts[1]);
    if (!x || !y) {
        ReportBadValue("ReadVector2", text, ok);
        return {};
    }
    return {*x, *y};
}

namespace {
// Removes "(" and ")" and parses the first `count` comma-separated parts.
bool ParseVecParts(std::string_view str, std::size_t count, float* out) {
    std::string plain;
    plain.reserve(str.size());
    for (char c : str) {
        // Brackets are dropped wherever they stand. "(1, 2, 3)" becomes "1, 2, 3", and ParseFloat
        // trims the spaces later.
        if (c != '(' && c != ')') plain.push_back(c);
    }
    std::vector<std::string_view> parts = SplitAll(plain, ",");
    // Extra parts are allowed, so ParseVec2 reads "(1,2,3)" as (1, 2).
    if (parts.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<float> v = ParseFloat(parts[i]);
        // Earlier parts may already be in out by now; both callers discard the array on failure.
        if (!v) return false;
        out[i] = *v;
    }
    return true;
}
}  // namespace

engine::Vector3 GameDataUtils::ParseVec3(std::string_view str, bool* ok) {
    float v[3] = {0, 0, 0};
    if (!ParseVecParts(str, 3, v)) {
        ReportBadValue("ParseVec3", str, ok);
        // The same value that "(0,0,0)" gives, so a caller that must tell the two apart has to
        // pass ok.
        return {};
    }
    return {v[0], v[1], v[2]};
}

engine::Vector2 GameDataUtils::ParseVec2(std::string_view str, bool* ok) {
    float v[2] = {0, 0};
    if (!ParseVecParts(str, 2, v)) {
        ReportBadValue("ParseVec2", str, ok);
        return {};
    }
    return {v[0], v[1]};
}

void GameDataUtils::DebugErrorMessage(std::string_view str) {
    engine::Log::Error("错误日志》》》》" + std::string(str));
}
