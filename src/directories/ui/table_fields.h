#pragma once

#include "platform/dbf/lazy_number.h"
#include "platform/dbf/table.h"
#include "platform/forms/dialog.h"
#include "platform/forms/fields.h"
#include "platform/forms/grid_column.h"

// Fields that take no more than the column behind them holds. An old table's columns may differ from a new one's in
// width, type and code page, so every limit comes from the table itself.
namespace korvint {

/// At most `length` characters, and fewer where the column is narrower. A missing column takes nothing.
forms::Mask textMaskOf(const dbf::Table& table, std::string_view name, int length = dbf::widestField);
/// The same for a number with at most so many positions before and after the point.
forms::Mask numberMaskOf(const dbf::Table& table, std::string_view name, int positions, int decimals);

/// What may be typed for a `Value` that is stored in the named column.
template <class Value>
forms::Mask maskOf(const dbf::Table& table, std::string_view name) {
    constexpr int positions = std::numeric_limits<int>::digits10;
    if constexpr (std::is_same_v<Value, QString>) {
        return textMaskOf(table, name);
    } else if constexpr (std::is_same_v<Value, int> || std::is_same_v<Value, dbf::LazyNumber>) {
        return numberMaskOf(table, name, positions, 0);
    } else if constexpr (std::is_same_v<Value, Decimal>) {
        return numberMaskOf(table, name, positions, Decimal::decimals);
    } else {
        return textMaskOf(table, name, Value::width);
    }
}

template <class Value>
QString typedText(const Value& value) {
    if constexpr (std::is_same_v<Value, QString>) {
        return value;
    } else if constexpr (std::is_same_v<Value, int>) {
        return QString::number(value);
    } else {
        return value.text();
    }
}

/// The value of a text that `maskOf` took.
template <class Value>
Value typedValue(const QString& text) {
    if constexpr (std::is_same_v<Value, int>) {
        return static_cast<int>(forms::maskedNumber(text));
    } else if constexpr (std::is_same_v<Value, dbf::LazyNumber>) {
        if (text.contains('*')) return Value(Failure("В числовом поле стоит звездочка. Введите число."));
        return typedValue<int>(text);
    } else if constexpr (std::is_same_v<Value, Decimal>) {
        return {forms::maskedNumber(text, Decimal::decimals)};
    } else {
        return Value(trimmedRight(text));
    }
}

/// A field that shows the value; disabled when the table lacks the column.
template <class Value>
forms::TextField* tableField(const dbf::Table& table, std::string_view name, const Value& value) {
    auto* field = new forms::TextField(typedText(value), maskOf<Value>(table, name));
    field->setEnabled(table.findColumn(name) != nullptr);
    field->setCursorPosition(0);
    return field;
}

/// Makes the columns of a grid over `rows`, which must outlive the grid.
template <class Row>
struct TableColumns {
    const dbf::Table& table;
    std::vector<Row>& rows;

    template <class Owner, class Value>
    forms::GridColumn operator()(const QString& heading, int characters, std::string_view name,
                                 Value Owner::*member) const {
        forms::GridColumn column = forms::textColumn(
            heading, characters, [&rows = rows, member](int row) { return typedText(rows[row].*member); });
        if (!std::is_same_v<Value, QString>) column.alignment = Qt::AlignHCenter;
        column.mask = maskOf<Value>(table, name);
        column.typed = column.shown;
        column.store = [&rows = rows, member](int row, const QString& text) {
            rows[row].*member = typedValue<Value>(text);
        };
        return column;
    }
};

/// Fixes the field's width, in characters.
forms::TextField* narrow(forms::TextField* field, int characters);

/// Adds a row of several widgets under one label, which names the first.
void addFieldRow(forms::Dialog& dialog, const QString& label, const std::vector<QWidget*>& widgets);

/// Gives a widget without a label of its own the name that a screen reader says.
template <class Widget>
Widget* named(const QString& name, Widget* widget) {
    widget->setAccessibleName(name);
    return widget;
}

}  // namespace korvint
