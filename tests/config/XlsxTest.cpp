/*
 * Writes small workbooks into a scratch folder with XlsxWriter, reads them back with XlsxReader
 * and compares the cells as strings that include their kind. The round trip runs once with shared
 * strings and once with inline ones. Further tests open missing or deliberately damaged files and
 * expect a fitting message, check that equal input gives equal bytes, and check that the writer
 * turns down unsuitable sheet names.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "config/XlsxReader.h"
#include "config/XlsxWriter.h"

namespace {

namespace fs = std::filesystem;

// A cell as "kind:text", so rows compare with their value kinds.
std::string Show(const CellValue& c) {
    // Indexed by the number of the kind, so the order must follow the enum, and a new kind needs
    // an entry here. With the prefix, the number 1 shows as "number:1" and the text "1" as
    // "text:1".
    static const char* kinds[] = {"empty", "number", "text", "bool"};
    return std::string(kinds[static_cast<int>(c.kind())]) + ":" + c.Text();
}

std::vector<std::vector<std::string>> Show(const std::vector<Row>& rows) {
    std::vector<std::vector<std::string>> out;
    for (const Row& row : rows) {
        // Added before looking at the cells, so a row without any still counts and the rows after
        // it keep their positions.
        out.emplace_back();
        for (const CellValue& c : row)
            out.back().push_back(Show(c));
    }
    return out;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every kind of cell, texts that XML and the spreadsheet escape must carry, an empty
// row and empty cells between values.
std::vector<Row> MixedRows() {
    // Some of these texts are chosen to break a careless writer. XML 1.0 does not allow the
    // character \x01, so it has to be escaped, and "_x0041_" looks like such an escape for "A", so
    // it must be escaped itself to come back unchanged. The last row starts with empty cells,
    // which tests that a value returns in its own column and does not slide left.
    return {
        {"id", "name", CellValue(), "note"},
        {1, 0.5, -3, 1e20, true, false},
        {},
        {" ", "  lead and trail  ", "a < b & \"c\" > d", "tab\there\nline", "bell\x01", "_x0041_"},
        {CellValue(), CellValue(), "彩色方块", "1-3|2-5", "311#312"},
    };
}

// The parameter selects how the writer stores text, and the reader must give the same rows for
// both ways.
class XlsxStrings : public ::testing::TestWithParam<XlsxWriter::Strings> {};

TEST_P(XlsxStrings, ReadsBackEveryCellKindInPlace) {
    ScratchDir dir;
    fs::path file = dir.path / "mixed.xlsx";
    std::string error;
    ASSERT_TRUE(XlsxWriter::Write(file, {{"Mixed", MixedRows(), 1}}, error, GetParam())) << error;
    auto book = XlsxReader::Open(file, error);
    ASSERT_TRUE(book) << error;
    EXPECT_EQ(book->SheetNames(), std::vector<std::string>{"Mixed"});
    auto rows = book->ReadSheet("Mixed", error);
    ASSERT_TRUE(rows) << error;
    // Trailing empty cells are not stored, so row 0 ends at "note" and row 2 is empty.
    EXPECT_EQ(Show(*rows), Show(MixedRows()));
}

INSTANTIATE_TEST_SUITE_P(SharedAndInline, XlsxStrings,
                         ::testing::Values(XlsxWriter::Strings::Shared,
                                           XlsxWriter::Strings::Inline));

TEST(Xlsx, SheetsAreFoundByNameOrPosition) {
    ScratchDir dir;
    fs::path file = dir.path / "two.xlsx";
    std::string error;
    ASSERT_TRUE(
        XlsxWriter::Write(file, {{"First", {{"a"}}, 0}, {"Second", {{"b"}, {2}}, 0}}, error));
    auto book = XlsxReader::Open(file, error);
    ASSERT_TRUE(book) << error;
    EXPECT_EQ(book->SheetNames(), (std::vector<std::string>{"First", "Second"}));
    auto second = book->ReadSheet("Second", error);
    ASSERT_TRUE(second);
    EXPECT_EQ(Show(*second), (std::vector<std::vector<std::string>>{{"text:b"}, {"number:2"}}));
    // The size_t selects the lookup by position, which counts from zero, so 0 is "First".
    auto first = book->ReadSheet(std::size_t{0}, error);
    ASSERT_TRUE(first);
    EXPECT_EQ(Show(*first), (std::vector<std::vector<std::string>>{{"text:a"}}));

    // An unknown name gives an empty result and an error that quotes the name, while the book
    // stays open.
    EXPECT_FALSE(book->ReadSheet("Third", error));
    EXPECT_EQ(error, "no sheet named \"Third\"");
}

TEST(Xlsx, MissingOrDamagedFilesAreErrors) {
    ScratchDir dir;
    std::string error;
    EXPECT_FALSE(XlsxReader::Open(dir.path / "none.xlsx", error));
    EXPECT_EQ(error, "file not found");

    // Plain text under an .xlsx name: the file exists, so this reaches the format check and not
    // the "file not found" case above.
    std::ofstream(dir.path / "text.xlsx") << "id,name\n1,Cube\n";
    EXPECT_FALSE(XlsxReader::Open(dir.path / "text.xlsx", error));
    EXPECT_NE(error.find("not a readable workbook"), std::string::npos) << error;

    // A workbook cut short loses its zip directory.
    std::string error2;
    ASSERT_TRUE(XlsxWriter::Write(dir.path / "ok.xlsx", {{"S", {{1}}, 0}}, error2));
    std::string bytes = Bytes(dir.path / "ok.xlsx");
    std::ofstream(dir.path / "cut.xlsx", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(XlsxReader::Open(dir.path / "cut.xlsx", error));
    EXPECT_NE(error.find("not a readable workbook"), std::string::npos) << error;

    // An entry whose directory record claims 2 GiB is refused before anything that
    // size is allocated.
    const std::size_t record = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(record, std::string::npos);
    std::string huge = bytes;
    const unsigned char claimed[4] = {0x00, 0x00, 0x00, 0x80};  // uncompressed size, LE
    // The size field starts 24 bytes into the record. Read with the lowest byte first, 00 00 00 80
    // is 0x80000000, the 2147483648 expected in the message. The replacement has the same length,
    // so no other offset in the file moves.
    huge.replace(record + 24, 4, reinterpret_cast<const char*>(claimed), 4);
    std::ofstream(dir.path / "huge.xlsx", std::ios::binary) << huge;
    EXPECT_FALSE(XlsxReader::Open(dir.path / "huge.xlsx", error));
    EXPECT_NE(error.find("says it holds 2147483648 bytes"), std::string::npos) << error;
}

TEST(Xlsx, TheSameSheetsGiveTheSameBytes) {
    ScratchDir dir;
    std::string error;
    // Equal bytes mean that nothing which varies between two writes, such as the current time in a
    // zip entry, may end up in the file.
    ASSERT_TRUE(XlsxWriter::Write(dir.path / "a.xlsx", {{"Mixed", MixedRows(), 1}}, error));
    ASSERT_TRUE(XlsxWriter::Write(dir.path / "b.xlsx", {{"Mixed", MixedRows(), 1}}, error));
    EXPECT_EQ(Bytes(dir.path / "a.xlsx"), Bytes(dir.path / "b.xlsx"));
}

TEST(Xlsx, RefusesSheetNamesSpreadsheetsReject) {
    ScratchDir dir;
    // An empty name, a slash, square brackets, and 35 characters where spreadsheets allow 31.
    for (const char* name : {"", "a/b", "[x]", "a name longer than thirty-one chars"}) {
        // Declared inside the loop so that a message left by one name cannot satisfy the check for
        // the next.
        std::string error;
        EXPECT_FALSE(XlsxWriter::Write(dir.path / "bad.xlsx", {{name, {{1}}, 0}}, error)) << name;
        EXPECT_NE(error.find("is not allowed"), std::string::npos) << error;
    }
    std::string error;
    // Each name is fine by itself. The pair is refused because a lookup by name could not tell the
    // two sheets apart.
    EXPECT_FALSE(XlsxWriter::Write(dir.path / "dup.xlsx", {{"A", {}, 0}, {"A", {}, 0}}, error));
    EXPECT_EQ(error, "two sheets are named \"A\"");
}

}  // namespace
