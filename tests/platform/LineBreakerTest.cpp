/*
 * Checks line breaking with a measure that counts each character as one unit, so widths in the
 * tests are character counts and need no font. One table fixes exact results for single rules; a
 * long paragraph is then broken at many widths to check the rules in general. FirstOf and LastOf
 * decode the characters on either side of a break for the punctuation checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/LineBreaker.h"

using platform::sdl::BreakLines;
using platform::sdl::DecodeUtf8;
using platform::sdl::IsNoLineEnd;
using platform::sdl::IsNoLineStart;
using Lines = std::vector<std::string>;

namespace {
// Every character one unit wide, whatever its script.
float CountCharacters(std::string_view s) {
    std::size_t pos = 0;
    float n = 0;
    while (pos < s.size()) {
        // DecodeUtf8 moves `pos` forward itself; the loop ends because even a broken byte advances
        // it.
        DecodeUtf8(s, pos);
        n += 1;
    }
    return n;
}

Lines Break(std::string_view text, float width) {
    return BreakLines(text, width, CountCharacters);
}

char32_t FirstOf(const std::string& s) {
    std::size_t pos = 0;
    return s.empty() ? 0 : DecodeUtf8(s, pos);
}
char32_t LastOf(const std::string& s) {
    std::size_t pos = 0;
    char32_t c = 0;
    // Decodes from the front, since a UTF-8 character can't be read starting from its last byte.
    while (pos < s.size())
        c = DecodeUtf8(s, pos);
    return c;
}
}  // namespace

// "Hi, there" is 9 wide, so at width 8 it breaks after the comma. In "你好！？" at width 2 neither
// mark may start a line, so "好" moves down with them and that line is 3 wide, over the limit.
TEST(LineBreakerTest, BreaksByTheRules) {
    struct Case {
        const char* text;
        float width;
        Lines expected;
    } cases[] = {
        {"hello world", 20, {"hello world"}},
        {"hello world", 5, {"hello", "world"}},
        {"aaa   bbb", 4, {"aaa", "bbb"}},           // spaces at the wrap vanish
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word wider than the line
        {"Hi, there friend", 8, {"Hi,", "there", "friend"}},
        {"你好世界再见", 4, {"你好世界", "再见"}},          // between any two ideographs
        {"你好世界，再见", 4, {"你好世", "界，再见"}},      // no line starts with "，"
        {"一二三四。」", 4, {"一二三", "四。」"}},          // nor with "。" or "」"
        {"价格（元）很贵", 3, {"价格", "（元）", "很贵"}},  // "（" never ends a line
        {"开始Start游戏", 5, {"开始", "Start", "游戏"}},    // Latin words stay whole
        {"你好！？", 2, {"你", "好！？"}},
        {"。。。。", 2, {"。。。。"}},  // nothing can move: it hangs
        {"a\nb", 10, {"a", "b"}},
        {"\n", 10, {"", ""}},
        {"", 10, {""}},
        {"a b c", 0, {"a b c"}},  // no width: no wrapping
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Break(c.text, c.width), c.expected) << c.text << " / " << c.width;
    }
}

TEST(LineBreakerTest, ALongChineseParagraphNeverStartsALineWithClosingPunctuation) {
    const std::string text =
        "每一个被消除的方块都会沿着它所在的列发射一颗子弹。六个方块留下火箭，七个或八个留下炸弹，"
        "九个以上留下彩球！特殊道具相邻时会组合（火箭加炸弹、炸弹加彩球），威力更大。“守住栅栏”，"
        "否则就会失去生命；生命用完，关卡失败？";
    for (int width = 3; width <= 20; ++width) {
        const Lines lines = Break(text, static_cast<float>(width));
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            joined += lines[i];
            // One character over is allowed, for punctuation that may not start the next line.
            EXPECT_LE(CountCharacters(lines[i]), width + 1)
                << "width " << width << ": " << lines[i];
            // The first line has no break before it and the last has none after it, so each is
            // exempt from one rule.
            if (i > 0) {
                EXPECT_FALSE(IsNoLineStart(FirstOf(lines[i])))
                    << "width " << width << " line " << i << ": " << lines[i];
            }
            if (i + 1 < lines.size()) {
                EXPECT_FALSE(IsNoLineEnd(LastOf(lines[i])))
                    << "width " << width << " line " << i << ": " << lines[i];
            }
        }
        // The paragraph has no spaces or newlines, which a break would drop, so the lines must
        // join up to exactly the same text.
        EXPECT_EQ(joined, text) << "width " << width;  // nothing lost or doubled
    }
}

TEST(LineBreakerTest, BrokenUtf8IsReadAsReplacementCharacters) {
    std::size_t pos = 0;
    const std::string bad = "\xE4\xBD";  // a cut three-byte sequence
    EXPECT_EQ(DecodeUtf8(bad, pos), U'\uFFFD');
    // Only the first byte is used up; the next call starts at the second.
    EXPECT_EQ(pos, 1u);
    // The literal is split because "cd" would otherwise be read as more hex digits. The bad byte
    // counts as one character and is kept unchanged in the line.
    EXPECT_EQ(Break("ab\xFF"
                    "cd",
                    10),
              (Lines{"ab\xFF"
                     "cd"}));
}
