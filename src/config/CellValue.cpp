/*
 * Gives typed cells a common text form and makes reading past the end of a short row harmless.
 */
#include "CellValue.h"

#include <charconv>

std::string CellValue::Text() const {
    switch (kind_) {
        case Kind::Empty:
            return {};
        case Kind::Text:
            return text_;
        case Kind::Bool:
            return bool_ ? "True" : "False";
        case Kind::Number: {
            // The shortest form of a double fits well within 64 characters, so the result code
            // needs no check.
            char buf[64];
            auto res = std::to_chars(buf, buf + sizeof buf, number_);
            return std::string(buf, res.ptr);
        }
    }
    return {};
}

const CellValue& CellAt(const Row& row, std::size_t column) {
    // Static, so the returned reference stays valid after the call.
    static const CellValue empty;
    return column < row.size() ? row[column] : empty;
}
