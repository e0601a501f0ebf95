/*
 * Turns an .xlsx workbook, which is a zip archive of XML parts, into rows of cell values. Open
 * unpacks the archive into memory, closes it, and then follows the relationship parts from the
 * package to the workbook and on to its sheets and shared strings. ReadSheet parses one sheet's
 * XML from those kept parts on each call and replaces shared-string indexes with the texts Open
 * gathered, so it needs nothing from disk. Both report failure as an empty optional with the
 * reason in `error`.
 */
#include "XlsxReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include <zip.h>
#include <pugixml.hpp>

namespace {

constexpr const char* kOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// Compared with the end of a relationship type, so the namespace in front of it may differ;
// kOfficeDocument is compared whole.
constexpr std::string_view kWorksheetType = "/worksheet";
constexpr std::string_view kSharedStringsType = "/sharedStrings";

// Element names without their namespace prefix ("x:row" is "row").
std::string_view LocalName(const pugi::xml_node& node) {
    // The view points into the parsed document and is valid only while that document lives.
    std::string_view name = node.name();
    std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The first child element with this local name, or a null node. A null pugixml node has no
// children and yields empty strings, so calls can be chained without a check at each level.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node c : node.children()) {
        if (c.type() == pugi::node_element && LocalName(c) == name) return c;
    }
    return {};
}

// The attribute by name, or by its name after a namespace prefix.
pugi::xml_attribute Attr(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_attribute a : node.attributes()) {
        std::string_view n = a.name();
        std::size_t colon = n.find(':');
        if (n == name || (colon != std::string_view::npos && n.substr(colon + 1) == name)) return a;
    }
    return {};
}

// Handles code points up to 0xFFFF, the most that four hex digits can give, so no four-byte form
// is needed. Example: 0xE9 takes the second branch and becomes the bytes C3 A9.
void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Spreadsheet texts write characters that XML cannot hold as "_xHHHH_".
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape is seven characters long, so its closing underscore sits at i + 6, and the
        // size test must come before that access.
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            unsigned cp = 0;
            auto res = std::from_chars(text.data() + i + 2, text.data() + i + 6, cp, 16);
            // All four characters must be hex digits; from_chars stops early at any other, and the
            // text is then copied unchanged.
            if (res.ec == std::errc() && res.ptr == text.data() + i + 6) {
                AppendUtf8(out, cp);
                // Together with the loop's ++i this steps past the whole escape, and decoded
                // output is not scanned again. "_x005F_x000D_" therefore gives the literal text
                // "_x000D_", not a carriage return.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a string item (<si> or <is>): its <t>, or its rich-text runs joined;
// phonetic runs (<rPh>) are not part of the text.
std::string StringItemText(const pugi::xml_node& item) {
    std::string text;
    for (pugi::xml_node c : item.children()) {
        if (c.type() != pugi::node_element) continue;
        if (LocalName(c) == "t") {
            text += c.text().get();
        } else if (LocalName(c) == "r") {
            if (pugi::xml_node t = Child(c, "t")) text += t.text().get();
        }
    }
    // Decoding comes after the runs are joined, so it sees the item as one text.
    return Unescape(text);
}

// A relationship target against the folder of the part that names it.
std::string ResolveTarget(std::string_view base, std::string_view target) {
    // A leading slash means the package root; entry names in the archive carry no such slash, so
    // it is dropped.
    if (!target.empty() && target.front() == '/') return std::string(target.substr(1));
    std::string path(base);
    std::size_t slash = path.find_last_of('/');
    path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // Each "../" drops one folder: with base "xl/workbook.xml" the folder "xl/" becomes empty, so
    // "../a.xml" gives "a.xml". Steps beyond the root stay at the root.
    while (target.substr(0, 3) == "../") {
        target.remove_prefix(3);
        if (!path.empty()) path.pop_back();
        std::size_t up = path.find_last_of('/');
        path = up == std::string::npos ? std::string() : path.substr(0, up + 1);
    }
    return path + std::string(target);
}

// The relationships of a part sit in a "_rels" folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels".
std::string RelsOf(std::string_view part) {
    std::size_t slash = part.find_last_of('/');
    std::string dir = slash == std::string_view::npos ? "" : std::string(part.substr(0, slash + 1));
    std::string file(slash == std::string_view::npos ? part : part.substr(slash + 1));
    return dir + "_rels/" + file + ".rels";
}

// By default pugixml drops text made only of white space. The extra flag keeps it where it is an
// element's sole content, so a cell text of one space survives.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

bool ParseXml(const std::string& text, pugi::xml_document& doc) {
    return static_cast<bool>(doc.load_buffer(text.data(), text.size(), kParseOptions));
}

// "BC12" → column 54 (from 0) and row 11 (from 0).
bool ParseRef(std::string_view ref, std::size_t& column, std::size_t& row) {
    std::size_t i = 0;
    std::size_t col = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') {
        // The letters are base-26 digits running from 1 to 26, without a zero: "BC" is 2 * 26 + 3
        // = 55, which the final subtraction turns into column 54.
        col = col * 26 + static_cast<std::size_t>(ref[i] - 'A' + 1);
        ++i;
        // 16384 (column XFD) is the last column of the format. Testing inside the loop also keeps
        // a long run of letters from overflowing `col`.
        if (col > 16384) return false;
    }
    std::size_t r = 0;
    auto res = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
    // Letters and a row number from 1 up are both required, with nothing after them. On failure
    // the output arguments keep their old values.
    if (i == 0 || res.ec != std::errc() || res.ptr != ref.data() + ref.size() || r == 0) {
        return false;
    }
    column = col - 1;
    row = r - 1;
    return true;
}

}  // namespace

std::optional<XlsxReader> XlsxReader::Open(const std::filesystem::path& path, std::string& error) {
    // With an error code, is_regular_file reports trouble by returning false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "file not found";
        return std::nullopt;
    }
    int code = 0;
    // From here until the archive is closed, each early return has to discard `zip` first.
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        error = std::string("not a readable workbook (") + zip_error_strerror(&ze) + ")";
        zip_error_fini(&ze);
        return std::nullopt;
    }
    XlsxReader reader;
    // A workbook's parts are a few hundred kilobytes; the sizes come from the file, so
    // a damaged or hostile one must not make us allocate whatever it claims.
    constexpr zip_uint64_t kMaxPartBytes = 64u << 20, kMaxWorkbookBytes = 256u << 20;
    zip_uint64_t total = 0;
    zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            continue;
        }
        std::string name = st.name;
        // Names ending in a slash are folder entries and hold no data.
        if (!name.empty() && name.back() == '/') continue;
        total += st.size;
        // Both limits are tested before the buffer is allocated. A huge size could wrap `total`
        // round, but the per-part test catches that entry by itself.
        if (st.size > kMaxPartBytes || total > kMaxWorkbookBytes) {
            error = "not a readable workbook (entry \"" + name + "\" says it holds " +
                    std::to_string(st.size) + " bytes; a workbook part may hold at most " +
                    std::to_string(kMaxPartBytes) + ", the whole workbook " +
                    std::to_string(kMaxWorkbookBytes) + ")";
            zip_discard(zip);
            return std::nullopt;
        }
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        std::string data(static_cast<std::size_t>(st.size), '\0');
        // A short read counts as damage, since the buffer was sized from the stated length.
        bool ok =
            file && zip_fread(file, data.data(), st.size) == static_cast<zip_int64_t>(st.size);
        if (file) zip_fclose(file);
        if (!ok) {
            error = "not a readable workbook (entry \"" + name + "\" is damaged)";
            zip_discard(zip);
            return std::nullopt;
        }
        reader.parts_.emplace(std::move(name), std::move(data));
    }
    // The parts are all in memory now. Discarding closes the archive without writing anything
    // back.
    zip_discard(zip);

    // The workbook part, as the package relationships name it.
    std::string workbookPart = "xl/workbook.xml";
    if (auto rels = reader.parts_.find("_rels/.rels"); rels != reader.parts_.end()) {
        pugi::xml_document doc;
        if (ParseXml(rels->second, doc)) {
            for (pugi::xml_node rel : Child(doc, "Relationships").children()) {
                if (std::string_view(Attr(rel, "Type").value()) == kOfficeDocument) {
                    workbookPart = ResolveTarget("", Attr(rel, "Target").value());
                }
            }
        }
    }
    auto workbook = reader.parts_.find(workbookPart);
    if (workbook == reader.parts_.end()) {
        error = "not a workbook (no part \"" + workbookPart + "\")";
        return std::nullopt;
    }
    pugi::xml_document wbDoc;
    if (!ParseXml(workbook->second, wbDoc)) {
        error = "not a readable workbook (\"" + workbookPart + "\" is not XML)";
        return std::nullopt;
    }

    std::unordered_map<std::string, std::string> targets;  // relationship id → part
    // Stays empty when the workbook names no shared strings, which is valid for a workbook that
    // uses none.
    std::string sharedPart;
    if (auto rels = reader.parts_.find(RelsOf(workbookPart)); rels != reader.parts_.end()) {
        pugi::xml_document doc;
        if (ParseXml(rels->second, doc)) {
            for (pugi::xml_node rel : Child(doc, "Relationships").children()) {
                std::string_view type = Attr(rel, "Type").value();
                std::string target = ResolveTarget(workbookPart, Attr(rel, "Target").value());
                if (type.ends_with(kSharedStringsType)) sharedPart = target;
                if (type.ends_with(kWorksheetType)) targets[Attr(rel, "Id").value()] = target;
            }
        }
    }

    pugi::xml_node sheets = Child(Child(wbDoc, "workbook"), "sheets");
    for (pugi::xml_node sheet : sheets.children()) {
        if (sheet.type() != pugi::node_element || LocalName(sheet) != "sheet") continue;
        std::string id;
        for (pugi::xml_attribute a : sheet.attributes()) {
            std::string_view n = a.name();
            // Looks for the prefixed attribute, usually "r:id", which holds the relationship id;
            // the plain "sheetId" beside it is a different number and does not match.
            if (n.size() > 3 && n.ends_with(":id")) id = a.value();
        }
        auto target = targets.find(id);
        reader.sheetNames_.emplace_back(Attr(sheet, "name").value());
        // sheetNames_ and sheetParts_ run in parallel, so a sheet without a worksheet target still
        // gets an entry, an empty one. Opening goes on, and the problem shows up only if that
        // sheet is read.
        reader.sheetParts_.push_back(target == targets.end() ? std::string() : target->second);
    }

    if (!sharedPart.empty()) {
        auto part = reader.parts_.find(sharedPart);
        pugi::xml_document doc;
        if (part == reader.parts_.end() || !ParseXml(part->second, doc)) {
            error = "not a readable workbook (shared strings \"" + sharedPart + "\" unreadable)";
            return std::nullopt;
        }
        for (pugi::xml_node si : Child(doc, "sst").children()) {
            if (si.type() == pugi::node_element && LocalName(si) == "si") {
                // Cells refer to these by position, so an item with empty text must keep its place
                // too.
                reader.sharedStrings_.push_back(StringItemText(si));
            }
        }
    }
    return reader;
}

// Names must match exactly, including case; the first match in workbook order is read.
std::optional<std::vector<Row>> XlsxReader::ReadSheet(std::string_view name,
                                                      std::string& error) const {
    for (std::size_t i = 0; i < sheetNames_.size(); ++i) {
        if (sheetNames_[i] == name) return ReadSheet(i, error);
    }
    error = "no sheet named \"" + std::string(name) + "\"";
    return std::nullopt;
}

std::optional<std::vector<Row>> XlsxReader::ReadSheet(std::size_t index, std::string& error) const {
    if (index >= sheetNames_.size()) {
        // `index` counts from 0 but the message counts from 1: index 3 in a workbook of three
        // sheets reports sheet 4.
        error = "the workbook has no sheet " + std::to_string(index + 1);
        return std::nullopt;
    }
    const std::string& sheetName = sheetNames_[index];
    auto part = parts_.find(sheetParts_[index]);
    pugi::xml_document doc;
    if (part == parts_.end() || !ParseXml(part->second, doc)) {
        error = "sheet \"" + sheetName + "\" is unreadable";
        return std::nullopt;
    }
    // The index in `rows` is the sheet's row number minus 1. Rows the file leaves out become empty
    // entries: rows 1 and 4 alone give four entries, the middle two empty.
    std::vector<Row> rows;
    std::size_t nextRow = 0;
    for (pugi::xml_node rowNode : Child(Child(doc, "worksheet"), "sheetData").children()) {
        if (rowNode.type() != pugi::node_element || LocalName(rowNode) != "row") continue;
        // A row without a number follows the one before it.
        std::size_t r = nextRow;
        if (pugi::xml_attribute attr = Attr(rowNode, "r")) {
            std::size_t value = 0;
            std::string_view text = attr.value();
            auto res = std::from_chars(text.data(), text.data() + text.size(), value);
            // 1048576 is the last row of the format; the bound also limits how far one row number
            // can make `rows` grow.
            if (res.ec != std::errc() || value == 0 || value > 1048576) {
                error = "sheet \"" + sheetName + "\" has a bad row number \"" + std::string(text) +
                        "\"";
                return std::nullopt;
            }
            r = value - 1;
        }
        nextRow = r + 1;
        if (rows.size() <= r) rows.resize(r + 1);
        // The reference stays valid through the cell loop because `rows` is resized only between
        // rows.
        Row& row = rows[r];
        std::size_t nextColumn = 0;
        for (pugi::xml_node c : rowNode.children()) {
            if (c.type() != pugi::node_element || LocalName(c) != "c") continue;
            std::size_t column = nextColumn;
            if (pugi::xml_attribute ref = Attr(c, "r")) {
                std::size_t refRow = 0;
                if (!ParseRef(ref.value(), column, refRow)) {
                    error = "sheet \"" + sheetName + "\" has a bad cell reference \"" +
                            std::string(ref.value()) + "\"";
                    return std::nullopt;
                }
            }
            // Advanced before empty cells are skipped, so a following cell without a reference
            // still lands in the right column.
            nextColumn = column + 1;
            std::string_view type = Attr(c, "t").value();
            pugi::xml_node v = Child(c, "v");
            CellValue value;
            if (type == "inlineStr") {
                if (pugi::xml_node is = Child(c, "is")) value = CellValue(StringItemText(is));
            } else if (!v) {
                // No value: an empty (perhaps only formatted) cell.
            } else if (type == "s") {
                std::size_t idx = 0;
                std::string_view text = v.text().get();
                auto res = std::from_chars(text.data(), text.data() + text.size(), idx);
                // The index must lie within the strings Open loaded; with none loaded, any
                // shared-string cell fails here.
                if (res.ec != std::errc() || idx >= sharedStrings_.size()) {
                    error = "sheet \"" + sheetName + "\" cell " + Attr(c, "r").value() +
                            " names a missing shared string";
                    return std::nullopt;
                }
                value = CellValue(sharedStrings_[idx]);
            } else if (type == "b") {
                // Only "1" is true; any other content gives false.
                value = CellValue(std::string_view(v.text().get()) == "1");
            } else if (type == "str" || type == "e" || type == "d") {
                // Formula texts, error codes and ISO dates are kept as text, not interpreted.
                value = CellValue(Unescape(v.text().get()));
            } else {
                std::string_view text = v.text().get();
                double number = 0;
                // from_chars ignores the locale, so the decimal separator is always a point. The
                // whole text must be consumed, so "12a" or an empty value is refused.
                auto res = std::from_chars(text.data(), text.data() + text.size(), number);
                if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
                    error = "sheet \"" + sheetName + "\" cell " + Attr(c, "r").value() +
                            " holds a bad number \"" + std::string(text) + "\"";
                    return std::nullopt;
                }
                value = CellValue(number);
            }
            // Empty cells do not lengthen the row, so it ends at its last filled cell. With only A
            // and D filled it has four entries, B and C being default values; callers must allow
            // for short rows.
            if (value.IsEmpty()) continue;
            if (row.size() <= column) row.resize(column + 1);
            row[column] = std::move(value);
        }
    }
    return rows;
}
