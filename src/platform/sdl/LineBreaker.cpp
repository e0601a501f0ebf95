/*
 * Wraps UTF-8 text to a width limit, measuring with a function the caller supplies. BreakLines
 * cuts the text at newlines and gives each paragraph to a ParagraphBreaker, which turns it into
 * measured units of spaces, words and single CJK characters, fills lines greedily and backs up to
 * the last permitted break when a unit does not fit. Units hold byte offsets, so each line is a
 * slice of the paragraph with its inner spacing and any malformed bytes kept.
 */
#include "LineBreaker.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// Lies outside the IsCjk ranges, so bytes that cannot be decoded are treated as letters of a word.
constexpr char32_t kReplacement = 0xFFFD;

enum class UnitKind : std::uint8_t { Space, Word, Cjk };

// A piece that never breaks inside (unless a word is wider than a line).
struct Unit {
    UnitKind kind;
    std::size_t begin, end;  // byte range in the paragraph
    float width;
    bool noStart;  // may not begin a line
    bool noEnd;    // may not end a line
};

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Lays out one paragraph. It holds a view of the text and references to the measuring function and
// the output list, so all three must outlive it.
class ParagraphBreaker {
public:
    ParagraphBreaker(std::string_view text, float maxWidth, const MeasureText& measure,
                     std::vector<std::string>& out)
        : text_(text), maxWidth_(maxWidth), measure_(measure), out_(out) {}

    void Run() {
        Split();
        // An empty paragraph still takes up one line.
        if (units_.empty()) {
            out_.emplace_back();
            return;
        }
        std::size_t start = 0;
        float width = 0;
        std::size_t k = 0;
        while (k < units_.size()) {
            const Unit& u = units_[k];
            if (k == start && u.kind == UnitKind::Space && wrapped_) {
                ++start;  // a wrapped line does not begin with the space it wrapped at
                ++k;
                continue;
            }
            // The first unit of a line is accepted even if it is too wide, so the loop moves on
            // when nothing fits.
            if (k == start || width + u.width <= maxWidth_ + kSlack) {
                // Words are split only at the start of a line. With a limit of 10 and characters 1
                // wide, "ab" and a 12-letter word first break at the space between them, then the
                // word is cut into 10 and 2.
                if (k == start && u.width > maxWidth_ + kSlack && u.kind == UnitKind::Word &&
                    SplitWord(k)) {
                    continue;  // unit k now fits; its rest follows as a new unit
                }
                width += u.width;
                ++k;
                continue;
            }
            if (u.kind == UnitKind::Space) {  // overflowing spaces just end the line
                width += u.width;
                ++k;
                continue;
            }
            // Looks back from the unit that does not fit. With a limit of 3 and characters 1 wide,
            // 中文字。 overflows at the full stop, which may not begin a line, so the break falls
            // before 字 and the lines are 中文 and 字。
            std::size_t b = k;
            while (b > start && !BreakAllowed(b))
                --b;
            if (b > start) {
                EmitLine(start, b);
                start = b;
                width = 0;
                // The units moved down are laid out again from the new start.
                k = start;
                continue;
            }
            if (u.noStart) {  // nothing can move down with it: let it hang
                width += u.width;
                ++k;
                continue;
            }
            EmitLine(start, k);  // the rules cannot be kept: break anyway
            start = k;
            width = 0;
        }
        EmitLine(start, units_.size());
    }

private:
    // Absorbs rounding in the summed widths, so text exactly as wide as the limit is not wrapped.
    static constexpr float kSlack = 1e-3f;

    void Split() {
        std::size_t pos = 0;
        while (pos < text_.size()) {
            const std::size_t begin = pos;
            const char32_t c = DecodeUtf8(text_, pos);
            if (IsSpace(c)) {
                while (pos < text_.size()) {
                    // Decodes ahead on a copy of pos, so the character that ends the run is left
                    // for the next unit.
                    std::size_t next = pos;
                    if (!IsSpace(DecodeUtf8(text_, next))) break;
                    pos = next;
                }
                Add(UnitKind::Space, begin, pos, false, false);
            } else if (IsCjk(c)) {
                Add(UnitKind::Cjk, begin, pos, IsNoLineStart(c), IsNoLineEnd(c));
            } else {
                char32_t last = c;
                while (pos < text_.size()) {
                    std::size_t next = pos;
                    char32_t d = DecodeUtf8(text_, next);
                    if (IsSpace(d) || IsCjk(d)) break;
                    last = d;
                    pos = next;
                }
                // Only the outer characters count, as the inside of a word is not a break point. A
                // comma between two CJK characters is a word of its own and may not begin a line;
                // in "abc," it is already attached.
                Add(UnitKind::Word, begin, pos, IsNoLineStart(c), IsNoLineEnd(last));
            }
        }
    }

    void Add(UnitKind kind, std::size_t begin, std::size_t end, bool noStart, bool noEnd) {
        units_.push_back(
            {kind, begin, end, measure_(text_.substr(begin, end - begin)), noStart, noEnd});
    }

    // A break before unit b (with units before it on the line).
    bool BreakAllowed(std::size_t b) const {
        const Unit& before = units_[b - 1];
        const Unit& after = units_[b];
        // A space on either side permits the break whatever the punctuation rules say.
        if (after.kind == UnitKind::Space || before.kind == UnitKind::Space) return true;
        return !after.noStart && !before.noEnd;
    }

    // Cuts the word at k after as many letters as fit on a line (at least one).
    bool SplitWord(std::size_t k) {
        // A copy, because the insert below may move the units. Run's own reference is stale after
        // a split for the same reason, so it fetches the unit again.
        Unit u = units_[k];
        std::size_t pos = u.begin, cut = u.begin;
        float width = 0;
        while (pos < u.end) {
            std::size_t next = pos;
            DecodeUtf8(text_, next);
            float w = measure_(text_.substr(pos, next - pos));
            // The first letter is taken even if it is wider than the line, so a split never leaves
            // an empty head.
            if (cut > u.begin && width + w > maxWidth_ + kSlack) break;
            width += w;
            pos = next;
            cut = next;
        }
        // No cut is made for a single letter, or when the letters measured one by one fit although
        // the whole word measured wider; Run then places the word whole.
        if (cut >= u.end) return false;
        Unit head = u, tail = u;
        head.end = cut;
        head.width = width;
        // With noEnd cleared here and noStart cleared on the tail, BreakAllowed accepts a break at
        // the cut.
        head.noEnd = false;
        tail.begin = cut;
        tail.noStart = false;
        tail.width = measure_(text_.substr(tail.begin, tail.end - tail.begin));
        units_[k] = head;
        units_.insert(units_.begin() + static_cast<std::ptrdiff_t>(k) + 1, tail);
        return true;
    }

    void EmitLine(std::size_t first, std::size_t last) {
        // Trailing spaces are dropped, so a line of nothing but spaces comes out empty.
        while (last > first && units_[last - 1].kind == UnitKind::Space)
            --last;
        std::string line;
        if (last > first) {
            line.assign(
                text_.substr(units_[first].begin, units_[last - 1].end - units_[first].begin));
        }
        out_.push_back(std::move(line));
        wrapped_ = true;
    }

    std::string_view text_;
    float maxWidth_;
    const MeasureText& measure_;
    std::vector<std::string>& out_;
    std::vector<Unit> units_;
    bool wrapped_ = false;
};

bool InList(char32_t c, std::u32string_view list) {
    return list.find(c) != std::u32string_view::npos;
}

}  // namespace

// Needs pos < s.size() and moves it on by at least one byte, which the calling loops rely on to
// end. A malformed or cut-off sequence uses up only its first byte, and decoding resumes at the
// next. For 中 (E4 B8 AD) the value grows from 4 to 0x138 to 0x4E2D and pos moves by 3.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    int extra;
    char32_t c;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + static_cast<std::size_t>(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

// A character accepted here becomes a unit of its own, so lines can break beside it without a
// space. The punctuation at the end lies outside the ranges and would otherwise be joined into
// words.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||    // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||    // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF) ||  // supplementary ideographs
           c == 0x201C || c == 0x201D || c == 0x2018 || c == 0x2019 ||  // curly quotes
           c == 0x2026 || c == 0x2014 || c == 0x00B7;  // ellipsis, em dash, middle dot
}

bool IsNoLineStart(char32_t c) {
    static constexpr std::u32string_view kList =
        U"，。！？、；：）」』”’》〉】〕］｝〗〙〛〞…‥·・ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォ"
        U"ッャュョヮヵヶ"
        U"．！？：；）］｝｠｡､％"
        U",.!?;:)]}%";
    return InList(c, kList);
}

bool IsNoLineEnd(char32_t c) {
    static constexpr std::u32string_view kList = U"（「『“‘《〈【〔［｛〖〘〚〝｟([{";
    return InList(c, kList);
}

std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Runs once more than there are newlines: "a\n" gives "a" and an empty line, and empty text
    // gives one empty line.
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // Without a positive limit, paragraphs pass through unmeasured and keep their trailing
        // spaces.
        if (maxWidth <= 0) {
            lines.emplace_back(para);
        } else {
            ParagraphBreaker(para, maxWidth, measure, lines).Run();
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace platform::sdl
