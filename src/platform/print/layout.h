#pragma once

#include <QPageLayout>
#include <QStringList>

#include <vector>

namespace korvint::print {

/// A report layout; docs/formats.md describes its file. Each of its texts may hold placeholders.
struct Layout {
    enum class Style { Title, Subtitle, Text };
    struct Paragraph {
        Style style;
        QString text;
    };

    /// Amounts stand on the right, hide their zeros and are summed in the totals.
    enum class Kind { Left, Center, Right, Amount };
    struct Column {
        Kind kind;
        int width;  ///< its share of the page
        QString heading;
        QString cell;
    };

    /// A run of rows with the same key. An empty heading or total is left out.
    struct Group {
        QString key;
        QString heading;
        QString total;
    };

    QString path;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int points = 9;
    std::vector<Paragraph> above;
    std::vector<Column> columns;
    std::vector<Group> groups;  ///< the outermost first
    std::vector<QStringList> closingRows;
    QString total;
    std::vector<Paragraph> below;

    /// Throws the failure that names the layout's file.
    [[noreturn]] void fail(const QString& fault) const;
};

/// Fails when the file is missing or is no layout.
Layout readLayout(const QString& path);

}  // namespace korvint::print
