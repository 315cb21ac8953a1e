#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

#include "platform/excel/style.h"
#include "platform/excel/xls/bytes.h"

// What the sheets of a binary workbook refer to by number.
namespace korvint::excel {

class SharedStrings {
public:
    int numberOf(const QString& text);
    Bytes records() const;

private:
    QStringList texts_;
    QHash<QString, int> numbers_;
    int uses_ = 0;
};

class SharedStyles {
public:
    /// The number of the style of a cell that says nothing.
    static constexpr int normal = 15;

    int numberOf(const Style& style);
    /// The fonts, number formats and cell formats. A fill becomes the nearest colour of the standard palette.
    Bytes records() const;

private:
    std::vector<Style> styles_{Style{}};
};

}  // namespace korvint::excel
