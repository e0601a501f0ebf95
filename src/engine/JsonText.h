#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper nesting than any file of the game uses; it bounds the stack that walking a
// parsed document takes.
constexpr int kMaxJsonDepth = 64;

// Parses JSON text whose arrays and objects nest at most `maxDepth` deep. None
// otherwise, with a short reason in `problem` ("parse error at line 3, column 7: ...").
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* problem,
                                            int maxDepth = kMaxJsonDepth);

// A rendering of a JSON value for messages, cut to at most `limit` characters (the
// last three "..." when cut) without rendering more of the value than that.
std::string JsonValueText(const nlohmann::json& value, std::size_t limit = 40);

// A key or other text from a file, cut to at most `limit` characters for a message.
std::string ShortText(std::string_view text, std::size_t limit = 40);

}  // namespace engine
