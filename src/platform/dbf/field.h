#pragma once

#include <string>
#include <string_view>

namespace korvint::dbf {

constexpr int widestField = 254;

/// A field as a layout declares it.
struct Field {
    std::string_view name;
    char type;
    int width;
    int decimals = 0;
    /// Older tables may lack it: it then reads as blank and is not written.
    bool isOptional = false;

    constexpr Field optional() const { return {name, type, width, decimals, true}; }
};

constexpr Field text(std::string_view name, int width) {
    return {name, 'C', width};
}

/// The width counts the sign and the point.
constexpr Field number(std::string_view name, int width, int decimals = 0) {
    return {name, 'N', width, decimals};
}

constexpr Field logical(std::string_view name) {
    return {name, 'L', 1};
}

/// A field as one table file really has it.
struct Column {
    std::string name;  ///< in small letters
    char type;
    int offset;  ///< within the record
    int width;
    int decimals;
    int nullBit = -1;  ///< its place among the record's null flags, if it has one

    bool isNumeric() const { return type == 'N' || type == 'F' || type == 'I'; }
    /// Views `name`: the result lives as long as the column.
    Field field() const { return {name, type, width, decimals}; }
};

}  // namespace korvint::dbf
