/*
 * Checks how loosely typed table cells turn into ints, floats, bools, lists, pairs and vectors.
 * The scalar readers have no error channel and answer zero or false for input they can't use, so
 * their cases are tables that pair a cell with the expected value. The structured readers report
 * through an ok flag that the tests set to true before calling, and some also write to the shared
 * engine log, which LogCapture makes countable.
 */
#include "config/GameDataUtils.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

struct IntCase {
    CellValue cell;
    int expected;
};

class ReadIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadIntTest, ConvertsCell) {
    EXPECT_EQ(GameDataUtils::ReadInt(GetParam().cell), GetParam().expected)
        << "cell text \"" << GetParam().cell.Text() << "\"";
}

// Numeric cells round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
// Text is stricter: blanks around it and a sign are accepted, but a decimal point makes it zero,
// so "7.0" gives 0 while the number 2.6 gives 3. Values outside the int range become 0 instead of
// wrapping or clamping; "2147483648" is the first one too large.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadIntTest,
    ::testing::Values(IntCase{2.5, 2}, IntCase{3.5, 4}, IntCase{-2.5, -2}, IntCase{2.6, 3},
                      IntCase{7, 7}, IntCase{"7", 7}, IntCase{" -12\t", -12}, IntCase{"+5", 5},
                      IntCase{"7.0", 0}, IntCase{"1.5", 0}, IntCase{"", 0}, IntCase{"abc", 0},
                      IntCase{"1 2", 0}, IntCase{"-", 0}, IntCase{CellValue(), 0}, IntCase{true, 1},
                      IntCase{false, 0}, IntCase{3e10, 0}, IntCase{"2147483647", 2147483647},
                      IntCase{"2147483648", 0},
                      IntCase{"-2147483648", std::numeric_limits<int>::min()},
                      IntCase{std::numeric_limits<double>::quiet_NaN(), 0}));

struct FloatCase {
    CellValue cell;
    float expected;
};

class ReadFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ReadFloatTest, ConvertsCell) {
    EXPECT_FLOAT_EQ(GameDataUtils::ReadFloat(GetParam().cell), GetParam().expected)
        << "cell text \"" << GetParam().cell.Text() << "\"";
}

// Commas count as thousands separators, so "1,000.5" reads as 1000.5, but a leading comma spoils
// the text. 1e50 and 1e300 don't fit a float and become 0, not infinity. A true cell reads as 0
// here, whereas ReadInt turns it into 1.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadFloatTest,
    ::testing::Values(FloatCase{"abc", 0}, FloatCase{0.25, 0.25f}, FloatCase{"0.25", 0.25f},
                      FloatCase{"1,000.5", 1000.5f}, FloatCase{" -3.5e2 ", -350},
                      FloatCase{".5", 0.5f}, FloatCase{"5.", 5}, FloatCase{"", 0},
                      FloatCase{CellValue(), 0}, FloatCase{"1.5x", 0}, FloatCase{",5", 0},
                      FloatCase{"1e", 0}, FloatCase{"1e50", 0}, FloatCase{1e300, 0},
                      FloatCase{"nan", 0}, FloatCase{true, 0}, FloatCase{3, 3}));

// Text is compared exactly, without trimming or case folding: " 1" is false here although ReadInt
// accepts surrounding blanks.
TEST(ReadBool, TrueOnlyForOneOrLowerCaseTrueOrATrueCell) {
    EXPECT_TRUE(GameDataUtils::ReadBool("1"));
    EXPECT_TRUE(GameDataUtils::ReadBool("true"));
    EXPECT_TRUE(GameDataUtils::ReadBool(1));
    EXPECT_TRUE(GameDataUtils::ReadBool(true));
    EXPECT_FALSE(GameDataUtils::ReadBool("True"));
    EXPECT_FALSE(GameDataUtils::ReadBool("TRUE"));
    EXPECT_FALSE(GameDataUtils::ReadBool(" 1"));
    EXPECT_FALSE(GameDataUtils::ReadBool("0"));
    EXPECT_FALSE(GameDataUtils::ReadBool(false));
    EXPECT_FALSE(GameDataUtils::ReadBool(CellValue()));
}

TEST(CellValueText, NumbersReadBackAsPlainDecimals) {
    EXPECT_EQ(CellValue(3).Text(), "3");
    EXPECT_EQ(CellValue(0.5).Text(), "0.5");
    EXPECT_EQ(CellValue(-12.25).Text(), "-12.25");
    EXPECT_EQ(CellValue().Text(), "");
}

TEST(ReadStringList, SplitsAtBarsAndDropsEmptyPieces) {
    // Empty pieces go, blanks stay: the third piece keeps its trailing space, and the final bar
    // adds no fourth one.
    EXPECT_EQ(GameDataUtils::ReadStringList("a|b||c |"),
              (std::vector<std::string>{"a", "b", "c "}));
    EXPECT_TRUE(GameDataUtils::ReadStringList(CellValue()).empty());
}

struct DicCase {
    CellValue cell;
    std::vector<std::pair<int, int>> expected;
    // How many error lines the malformed pairs should log. Such pairs are skipped and leave ok
    // true.
    std::size_t pairErrors;
};

class ReadStringDicTest : public ::testing::TestWithParam<DicCase> {};

TEST_P(ReadStringDicTest, ReadsPairsAndLogsMalformedOnes) {
    testsupport::LogCapture log;
    bool ok = true;
    PropItemList list = GameDataUtils::ReadStringDic(GetParam().cell, &ok);
    std::vector<std::pair<int, int>> got;
    for (const auto& p : list)
        got.emplace_back(p->id, p->num);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got, GetParam().expected);
    EXPECT_EQ(testsupport::LogCapture::CountContaining(engine::LogLevel::Error,
                                                       "shop表格id - num 填写有错"),
              GetParam().pairErrors);
}

// The hyphen is the separator, so a negative number can't be written: "1--3" counts as malformed
// and isn't read as 1 and -3. In "-3|4-" each piece lacks one side, which gives two errors. The
// numeric cell 5 has no hyphen at all and is one malformed pair.
INSTANTIATE_TEST_SUITE_P(Cells, ReadStringDicTest,
                         ::testing::Values(DicCase{"1-3|2-5", {{1, 3}, {2, 5}}, 0},
                                           DicCase{"1-3||2-5", {{1, 3}, {2, 5}}, 0},
                                           DicCase{"1-3|2", {{1, 3}}, 1}, DicCase{"1--3", {}, 1},
                                           DicCase{"-3|4-", {}, 2}, DicCase{"", {}, 0},
                                           DicCase{CellValue(), {}, 0},
                                           DicCase{" 7 - 2 ", {{7, 2}}, 0}, DicCase{5, {}, 1}));

// A pair with the right shape but a non-integer part is treated harder than a malformed one: it
// clears ok and ends the reading. Here 1-3 is kept, 2-x stops the loop and 4-5 is never reached.
TEST(ReadStringDic, NonIntegerInsideAPairStopsReading) {
    testsupport::LogCapture log;
    bool ok = true;
    PropItemList list = GameDataUtils::ReadStringDic("1-3|2-x|4-5", &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_TRUE(engine::Log::Contains("2-x"));
}

// Empty pieces are dropped, but unreadable ones stay as 0, so "3#x" still has two entries and the
// later positions don't shift. The second argument of ReadIntListY is a set of separator
// characters: "1,2;;3" is cut at commas and at semicolons alike.
TEST(ReadIntList, SplitsAtHashesAndKeepsBadPiecesAsZero) {
    EXPECT_EQ(GameDataUtils::ReadIntList("3#5##8"), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(GameDataUtils::ReadIntList("3#x"), (std::vector<int>{3, 0}));
    EXPECT_EQ(GameDataUtils::ReadIntList(7), (std::vector<int>{7}));
    EXPECT_TRUE(GameDataUtils::ReadIntList(CellValue()).empty());
    EXPECT_EQ(GameDataUtils::ReadIntListY("1,2;;3", ",;"), (std::vector<int>{1, 2, 3}));
}

TEST(ReadFloatList, SplitsAtBars) {
    EXPECT_EQ(GameDataUtils::ReadFloatList("0.5|2||x"), (std::vector<float>{0.5f, 2, 0}));
}

TEST(ReadVector2List, ReadsPairsAndStopsOnABadOne) {
    testsupport::LogCapture log;
    bool ok = true;
    auto list = GameDataUtils::ReadVector2List("1-2||3.5-4", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(list, (std::vector<engine::Vector2>{{1, 2}, {3.5f, 4}}));
    for (const char* bad : {"1", "1-a", "1-2|-3"}) {
        // Set again on each pass, because the previous bad text left it false and a wrongly
        // accepted one would then go unnoticed.
        ok = true;
        GameDataUtils::ReadVector2List(bad, &ok);
        EXPECT_FALSE(ok) << bad;
    }
}

// A missing second part isn't a failure: "3" gives (0, 0) and ok stays true. Surplus parts are
// ignored, so "1.5-2-9" gives (1.5, 2). A part that isn't a number does clear ok.
TEST(ReadVector2, EmptyOrSinglePartIsZeroAndBadPartsFail) {
    testsupport::LogCapture log;
    bool ok = true;
    EXPECT_EQ(GameDataUtils::ReadVector2(CellValue(), &ok), engine::Vector2(0, 0));
    EXPECT_EQ(GameDataUtils::ReadVector2("3", &ok), engine::Vector2(0, 0));
    EXPECT_EQ(GameDataUtils::ReadVector2("1.5-2-9", &ok), engine::Vector2(1.5f, 2));
    EXPECT_TRUE(ok);
    GameDataUtils::ReadVector2("a-2", &ok);
    EXPECT_FALSE(ok);
}

// The brackets are optional and a blank after a comma is fine, but the number of components must
// suffice. Unlike ReadVector2, an empty text is a failure here.
TEST(ParseVec, BracketsAndCommas) {
    testsupport::LogCapture log;
    bool ok = true;
    EXPECT_EQ(GameDataUtils::ParseVec3("(1,2,3)", &ok), engine::Vector3(1, 2, 3));
    EXPECT_EQ(GameDataUtils::ParseVec3("(1.5, 2, 0)", &ok), engine::Vector3(1.5f, 2, 0));
    EXPECT_EQ(GameDataUtils::ParseVec2("1,2", &ok), engine::Vector2(1, 2));
    EXPECT_TRUE(ok);
    for (const char* bad : {"(1,2)", "(1,x,3)", ""}) {
        ok = true;
        GameDataUtils::ParseVec3(bad, &ok);
        EXPECT_FALSE(ok) << bad;
    }
    ok = true;
    GameDataUtils::ParseVec2("(1)", &ok);
    EXPECT_FALSE(ok);
}

// The copy is shallow: adding to it leaves the source at one entry, yet both lists point to the
// same PropItemInfo, so a change made to an entry through one list shows in the other.
TEST(GetCopyList, NewListSameElements) {
    PropItemList list = {std::make_shared<PropItemInfo>(PropItemInfo{1, 2})};
    PropItemList copy = GameDataUtils::getCopyList(list);
    copy.push_back(std::make_shared<PropItemInfo>());
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(copy[0].get(), list[0].get());
}

TEST(DebugErrorMessage, LogsWithThePrefix) {
    testsupport::LogCapture log;
    GameDataUtils::DebugErrorMessage("abc");
    EXPECT_EQ(
        testsupport::LogCapture::CountContaining(engine::LogLevel::Error, "错误日志》》》》abc"),
        1u);
}

}  // namespace
