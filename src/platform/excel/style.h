#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace korvint::excel {

/// 0xRRGGBB
using Color = std::uint32_t;
constexpr Color lightGrey = 0xC0C0C0;

// Both are numbered as in a binary workbook.
enum class Horizontal { General, Left, Center, Right };
enum class Vertical { Top, Center, Bottom };

struct Font {
    QString name = "Arial";
    double size = 10;  ///< points
    bool bold = false;
    bool italic = false;

    friend bool operator==(const Font&, const Font&) = default;
};

/// Which sides of a cell have a thin line.
struct Borders {
    bool left = false, top = false, right = false, bottom = false;

    friend bool operator==(const Borders&, const Borders&) = default;
};

/// How a cell looks.
struct Style {
    Font font;
    Horizontal horizontal = Horizontal::General;
    Vertical vertical = Vertical::Bottom;
    bool wraps = false;
    bool shrinks = false;  ///< the text gets smaller where the cell is too narrow for it
    Borders borders;
    std::optional<Color> fill;
    QString numberFormat;  ///< such as "#,##0"; empty for the general one

    friend bool operator==(const Style&, const Style&) = default;
};

}  // namespace korvint::excel
