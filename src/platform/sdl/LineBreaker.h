#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

// Width of a piece of text in whatever unit the caller lays out in (pixels).
using MeasureText = std::function<float(std::string_view utf8)>;

// Breaks UTF-8 text into lines no wider than maxWidth. Newlines always break.
// Latin text breaks at spaces (a word longer than a line is cut between letters);
// Chinese and Japanese text may break between any two characters, except that no
// line starts with closing punctuation ("，。！？、；：）」』”’" and the like,
// pulled onto the next line together with the character before it, or left
// hanging past the edge when nothing can move) and no line ends with opening
// punctuation ("（「『“‘《"). Spaces at the ends of wrapped lines are dropped.
// maxWidth <= 0 only splits at newlines.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const MeasureText& measure);

// Unicode classes the breaker uses; exposed for tests.
bool IsCjk(char32_t c);
bool IsNoLineStart(char32_t c);
bool IsNoLineEnd(char32_t c);

// Decodes one code point at `pos` and advances it; invalid bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace platform::sdl
