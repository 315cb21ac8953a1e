#include "directories/ui/table_fields.h"

#include <algorithm>

namespace korvint {
namespace {

/// Of a binary integer, whose width counts bytes.
constexpr int integerPositions = 9;

bool isEmpty(const QString& text) {
    return text.isEmpty();
}

int wholePositions(const dbf::Column& column) {
    if (column.type == 'I') return integerPositions;
    return column.decimals > 0 ? column.width - column.decimals - 1 : column.width;
}

bool takesSpareRoom(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) && widget->maximumWidth() == QWIDGETSIZE_MAX;
}

}  // namespace

forms::Mask textMaskOf(const dbf::Table& table, std::string_view name, int length) {
    const dbf::Column* column = table.findColumn(name);
    if (!column) return isEmpty;
    if (column->isNumeric()) return numberMaskOf(table, name, length, 0);
    return [length = std::min(length, column->width), page = table.codePage()](const QString& text) {
        return text.size() <= length && isStorable(text, page);
    };
}

forms::Mask numberMaskOf(const dbf::Table& table, std::string_view name, int positions, int decimals) {
    const dbf::Column* column = table.findColumn(name);
    if (!column) return isEmpty;
    positions = std::min(positions, wholePositions(*column));
    decimals = std::min(decimals, column->decimals);
    return forms::numberMask(decimals > 0 ? positions + 1 + decimals : positions, decimals);
}

forms::TextField* narrow(forms::TextField* field, int characters) {
    field->setCharacters(characters + 1);
    field->setMaximumWidth(field->minimumWidth());
    return field;
}

void addFieldRow(forms::Dialog& dialog, const QString& label, const std::vector<QWidget*>& widgets) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    for (QWidget* widget : widgets) layout->addWidget(widget);
    if (std::ranges::none_of(widgets, takesSpareRoom)) layout->addStretch();
    row->setFocusProxy(named(label, widgets.front()));
    dialog.addField(label, row);
}

}  // namespace korvint
