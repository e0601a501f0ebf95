/*
 * Parses JSON under a nesting limit and makes short texts for messages. ParseJsonText feeds the
 * parser's events through DepthCappedSax, which builds the document and stops the parse at the
 * first error or at one level too many, leaving the reason in message. JsonValueText works the
 * other way: Render writes a value until the limit is passed, and Shorten trims the result.
 */
#include "JsonText.h"

#include <string>

namespace engine {

namespace {

using nlohmann::json;

// Messages quote at most this much of the parser's text.
constexpr std::size_t kLongestParseMessage = 160;

// The limit must be at least 3, because limit - 3 is unsigned and would wrap.
std::string Shorten(std::string text, std::size_t limit) {
    if (text.size() > limit) text = text.substr(0, limit - 3) + "...";
    return text;
}

// These methods hide those of the base rather than override them; sax_parse is a template on the
// handler's type, so it calls these. Enter runs before the base adds a container, so one that is
// too deep is not built.
class DepthCappedSax : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    DepthCappedSax(json& doc, int maxDepth)
        : json_sax_dom_parser(doc, false), maxDepth_(maxDepth) {}

    std::string message;

    bool start_object(std::size_t size) {
        return Enter() && json_sax_dom_parser::start_object(size);
    }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const Exception& ex) {
        message = ex.what();
        // "[json.exception.parse_error.101] parse error at line 3, ..." → "parse error at ..."
        if (auto pos = message.find("] "); pos != std::string::npos) message.erase(0, pos + 2);
        message = Shorten(std::move(message), kLongestParseMessage);
        return false;
    }

private:
    bool Enter() {
        // With a maximum of 2, the third bracket of "[[[" raises the depth to 3 and ends the
        // parse.
        if (++depth_ <= maxDepth_) return true;
        message = "arrays and objects nest deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }

    int maxDepth_;
    int depth_ = 0;
};

// Output may run past the limit, which is how Shorten knows to cut it. Each container writes its
// bracket before going deeper, so the limit bounds the recursion too.
void Render(const json& value, std::string& out, std::size_t limit) {
    if (out.size() > limit) return;
    switch (value.type()) {
        case json::value_t::array: {
            out += '[';
            bool first = true;
            for (const json& e : value) {
                if (!first) out += ',';
                first = false;
                Render(e, out, limit);
                if (out.size() > limit) return;
            }
            out += ']';
            return;
        }
        case json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                Render(json(it.key()), out, limit);
                out += ':';
                Render(it.value(), out, limit);
                if (out.size() > limit) return;
            }
            out += '}';
            return;
        }
        case json::value_t::string: {
            const std::string& text = value.get_ref<const std::string&>();
            // One character beyond the limit is enough to show that the text was cut. The cut can
            // split a UTF-8 sequence, and the replace handler keeps dump from throwing on it.
            out += json(text.substr(0, limit + 1))
                       .dump(-1, ' ', false, json::error_handler_t::replace);
            return;
        }
        default:
            out += value.dump();
    }
}

}  // namespace

std::optional<json> ParseJsonText(std::string_view text, std::string* problem, int maxDepth) {
    json doc;
    DepthCappedSax sax(doc, maxDepth);
    if (!json::sax_parse(text, &sax) || sax.is_errored()) {
        // The caller may pass null for problem. A partly built document is dropped.
        if (problem) *problem = sax.message.empty() ? "not valid JSON" : sax.message;
        return std::nullopt;
    }
    return doc;
}

std::string ShortText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    return std::string(text.substr(0, limit - 3)) + "...";
}

std::string JsonValueText(const json& value, std::size_t limit) {
    std::string out;
    Render(value, out, limit);
    return Shorten(std::move(out), limit);
}

}  // namespace engine
