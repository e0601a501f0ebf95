#include "XlsxWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include <zip.h>

namespace {

constexpr const char* kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPackageRelNs =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
// 1980-01-01 00:00, the first moment a zip timestamp can hold.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// XML text with the spreadsheet escape "_xHHHH_" for control characters, and for an
// underscore that would otherwise read as the start of such an escape.
void AppendEscaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
            case '&':
                out += "&amp;";
                continue;
            case '<':
                out += "&lt;";
                continue;
            case '>':
                out += "&gt;";
                continue;
            case '"':
                out += "&quot;";
                continue;
            default:
                break;
        }
        bool looksEscaped = c == '_' && i + 6 < text.size() && text[i + 1] == 'x' &&
                            IsHex(text[i + 2]) && IsHex(text[i + 3]) && IsHex(text[i + 4]) &&
                            IsHex(text[i + 5]) && text[i + 6] == '_';
        if ((u < 0x20 && c != '\t' && c != '\n') || looksEscaped) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "_x%04X_", u);
            out += buf;
            continue;
        }
        out += c;
    }
}

std::string ColumnName(std::size_t column) {
    std::string name;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

std::string NumberText(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

bool CheckName(const std::string& name, std::string& error) {
    if (name.empty() || name.size() > 31 || name.find_first_of("[]:*?/\\") != std::string::npos) {
        error = "sheet name \"" + name + "\" is not allowed (1 to 31 characters, none of []:*?/\\)";
        return false;
    }
    return true;
}

class SharedStrings {
public:
    std::size_t Index(const std::string& text) {
        auto [it, added] = index_.try_emplace(text, texts_.size());
        if (added) texts_.push_back(&it->first);
        ++count_;
        return it->second;
    }
    std::string Xml() const {
        std::string out = kXmlHead;
        out += std::string("<sst xmlns=\"") + kMainNs + "\" count=\"" + std::to_string(count_) +
               "\" uniqueCount=\"" + std::to_string(texts_.size()) + "\">";
        for (const std::string* t : texts_) {
            out += "<si><t xml:space=\"preserve\">";
            AppendEscaped(out, *t);
            out += "</t></si>";
        }
        out += "</sst>";
        return out;
    }

private:
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<const std::string*> texts_;
    std::size_t count_ = 0;
};

bool SheetXml(const XlsxSheet& sheet, SharedStrings* shared, std::string& out, std::string& error) {
    std::size_t columns = 0;
    for (const Row& row : sheet.rows)
        columns = std::max(columns, row.size());
    out = kXmlHead;
    out += std::string("<worksheet xmlns=\"") + kMainNs + "\" xmlns:r=\"" + kRelNs + "\">";
    std::string last = ColumnName(columns == 0 ? 0 : columns - 1) +
                       std::to_string(sheet.rows.empty() ? 1 : sheet.rows.size());
    out += "<dimension ref=\"A1:" + last + "\"/>";
    out += "<sheetViews><sheetView workbookViewId=\"0\">";
    if (sheet.headerRows > 0) {
        std::string top = "A" + std::to_string(sheet.headerRows + 1);
        out += "<pane ySplit=\"" + std::to_string(sheet.headerRows) + "\" topLeftCell=\"" + top +
               "\" activePane=\"bottomLeft\" state=\"frozen\"/>";
    }
    out += "</sheetView></sheetViews>";
    out += "<sheetFormatPr defaultRowHeight=\"15\"/>";
    if (columns > 0) {
        out += "<cols><col min=\"1\" max=\"" + std::to_string(columns) +
               "\" width=\"18\" customWidth=\"1\"/></cols>";
    }
    out += "<sheetData>";
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const Row& row = sheet.rows[r];
        std::string rowRef = std::to_string(r + 1);
        out += "<row r=\"" + rowRef + "\">";
        const char* style = r < sheet.headerRows ? " s=\"1\"" : "";
        for (std::size_t c = 0; c < row.size(); ++c) {
            const CellValue& cell = row[c];
            if (cell.IsEmpty()) continue;
            std::string ref = ColumnName(c) + rowRef;
            out += "<c r=\"" + ref + "\"" + style;
            switch (cell.kind()) {
                case CellValue::Kind::Number:
                    if (!std::isfinite(cell.Number())) {
                        error = "sheet \"" + sheet.name + "\" cell " + ref +
                                ": a number cell must be finite";
                        return false;
                    }
                    out += "><v>" + NumberText(cell.Number()) + "</v></c>";
                    break;
                case CellValue::Kind::Bool:
                    out += std::string(" t=\"b\"><v>") + (cell.Bool() ? "1" : "0") + "</v></c>";
                    break;
                case CellValue::Kind::Text:
                    if (shared) {
                        out += " t=\"s\"><v>" + std::to_string(shared->Index(cell.Text())) +
                               "</v></c>";
                    } else {
                        out += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
                        AppendEscaped(out, cell.Text());
                        out += "</t></is></c>";
                    }
                    break;
                case CellValue::Kind::Empty:
                    break;
            }
        }
        out += "</row>";
    }
    out += "</sheetData></worksheet>";
    return true;
}

std::string StylesXml() {
    std::string out = kXmlHead;
    out += std::string("<styleSheet xmlns=\"") + kMainNs + "\">";
    out +=
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
        "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border>"
        "</borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
        "xfId=\"0\"/><xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
        "applyFont=\"1\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
        "</cellStyles></styleSheet>";
    return out;
}

struct Part {
    std::string name;
    std::string data;
};

std::vector<Part> BuildParts(const std::vector<XlsxSheet>& sheets, XlsxWriter::Strings strings,
                             std::string& error, bool& ok) {
    ok = false;
    std::vector<Part> parts;
    SharedStrings shared;
    SharedStrings* sharedPtr = strings == XlsxWriter::Strings::Shared ? &shared : nullptr;

    std::string types = kXmlHead;
    types +=
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    types += std::string("<Override PartName=\"/xl/workbook.xml\" ContentType=\"") + kContentType +
             "sheet.main+xml\"/>";
    std::string workbook = kXmlHead;
    workbook +=
        std::string("<workbook xmlns=\"") + kMainNs + "\" xmlns:r=\"" + kRelNs + "\"><sheets>";
    std::string rels = kXmlHead;
    rels += std::string("<Relationships xmlns=\"") + kPackageRelNs + "\">";
    std::vector<Part> sheetParts;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const XlsxSheet& sheet = sheets[i];
        if (!CheckName(sheet.name, error)) return {};
        for (std::size_t j = 0; j < i; ++j) {
            if (sheets[j].name == sheet.name) {
                error = "two sheets are named \"" + sheet.name + "\"";
                return {};
            }
        }
        std::string n = std::to_string(i + 1);
        std::string file = "worksheets/sheet" + n + ".xml";
        types += "<Override PartName=\"/xl/" + file + "\" ContentType=\"" + kContentType +
                 "worksheet+xml\"/>";
        workbook += "<sheet name=\"";
        AppendEscaped(workbook, sheet.name);
        workbook += "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + kRelNs + "/worksheet\" Target=\"" +
                file + "\"/>";
        Part part{"xl/" + file, {}};
        if (!SheetXml(sheet, sharedPtr, part.data, error)) return {};
        sheetParts.push_back(std::move(part));
    }
    std::string stylesId = "rId" + std::to_string(sheets.size() + 1);
    std::string stringsId = "rId" + std::to_string(sheets.size() + 2);
    types += std::string("<Override PartName=\"/xl/styles.xml\" ContentType=\"") + kContentType +
             "styles+xml\"/>";
    rels += "<Relationship Id=\"" + stylesId + "\" Type=\"" + kRelNs +
            "/styles\" Target=\"styles.xml\"/>";
    if (sharedPtr) {
        types += std::string("<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"") +
                 kContentType + "sharedStrings+xml\"/>";
        rels += "<Relationship Id=\"" + stringsId + "\" Type=\"" + kRelNs +
                "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    }
    types += "</Types>";
    workbook += "</sheets></workbook>";
    rels += "</Relationships>";

    parts.push_back({"[Content_Types].xml", std::move(types)});
    parts.push_back({"_rels/.rels", std::string(kXmlHead) + "<Relationships xmlns=\"" +
                                        kPackageRelNs + "\"><Relationship Id=\"rId1\" Type=\"" +
                                        kRelNs + "/officeDocument\" Target=\"xl/workbook.xml\"/>" +
                                        "</Relationships>"});
    parts.push_back({"xl/workbook.xml", std::move(workbook)});
    parts.push_back({"xl/_rels/workbook.xml.rels", std::move(rels)});
    for (Part& p : sheetParts)
        parts.push_back(std::move(p));
    parts.push_back({"xl/styles.xml", StylesXml()});
    if (sharedPtr) parts.push_back({"xl/sharedStrings.xml", shared.Xml()});
    ok = true;
    return parts;
}

}  // namespace

bool XlsxWriter::Write(const std::filesystem::path& path, const std::vector<XlsxSheet>& sheets,
                       std::string& error, Strings strings) {
    if (sheets.empty()) {
        error = "a workbook needs at least one sheet";
        return false;
    }
    bool ok = false;
    // The zip reads the contents when it is closed, so they live until then.
    std::vector<Part> parts = BuildParts(sheets, strings, error, ok);
    if (!ok) return false;

    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        error = std::string("cannot write: ") + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return false;
    }
    for (const Part& part : parts) {
        zip_source_t* src = zip_source_buffer(zip, part.data.data(), part.data.size(), 0);
        zip_int64_t idx = src ? zip_file_add(zip, part.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            if (src) zip_source_free(src);
            error = std::string("cannot write: ") + zip_strerror(zip);
            zip_discard(zip);
            return false;
        }
        auto index = static_cast<zip_uint64_t>(idx);
        if (zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) != 0 ||
            zip_file_set_dostime(zip, index, kDosTime, kDosDate, 0) != 0) {
            error = std::string("cannot write: ") + zip_strerror(zip);
            zip_discard(zip);
            return false;
        }
    }
    if (zip_close(zip) != 0) {
        error = std::string("cannot write: ") + zip_strerror(zip);
        zip_discard(zip);
        return false;
    }
    return true;
}
