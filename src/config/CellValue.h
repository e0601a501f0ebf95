#pragma once

#include <string>
#include <string_view>
#include <vector>

// One spreadsheet cell as the workbook reader hands it over: a number, a text, a
// boolean or the empty-cell marker. The constructors are implicit so that a row
// can be written as a list of texts ({"1", "Rocket", "3"}) or of numbers.
class CellValue {
public:
    enum class Kind { Empty, Number, Text, Bool };

    CellValue() = default;
    CellValue(double number) : kind_(Kind::Number), number_(number) {}
    CellValue(int number) : kind_(Kind::Number), number_(number) {}
    CellValue(bool value) : kind_(Kind::Bool), bool_(value) {}
    CellValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    CellValue(const char* text) : kind_(Kind::Text), text_(text) {}
    CellValue(std::string_view text) : kind_(Kind::Text), text_(text) {}

    Kind kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == Kind::Empty; }
    double Number() const { return number_; }
    bool Bool() const { return bool_; }

    // The cell as text: the empty marker gives "", a number its shortest decimal form
    // that reads back to the same value (3, 0.5, 1e+20), a boolean "True" or "False".
    std::string Text() const;

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0;
    bool bool_ = false;
    std::string text_;
};

// One sheet row, addressed by column index from 0.
using Row = std::vector<CellValue>;

// The cell at `column`, or the empty marker when the row is shorter.
const CellValue& CellAt(const Row& row, std::size_t column);
