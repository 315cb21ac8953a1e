#pragma once

#include "platform/base/code.h"
#include "platform/base/decimal.h"
#include "platform/forms/masks.h"

namespace korvint::forms {

/// A grid keeps no data: each column reaches the caller's rows through functions of the row number.
template <class Value>
using Cell = std::function<Value(int row)>;

struct GridColumn {
    /// As the width: the column takes the room that the others leave.
    static constexpr int stretch = 0;

    QString heading;
    int characters = stretch;
    Qt::Alignment alignment = Qt::AlignLeft;
    Cell<QString> shown;
    bool isHidden = false;  ///< kept in its place with its heading, but neither shown nor reached by the keys

    // Of a column that can be typed into.
    Mask mask;
    Cell<QString> typed;
    std::function<void(int row, const QString&)> store;

    // Of a column of check boxes.
    Cell<bool> marked;
    std::function<void(int row, bool)> mark;
    bool marksDeletion = false;  ///< a marked row is struck out
};

enum class Zero { Empty, Shown };

// Columns that only show.
GridColumn textColumn(const QString& heading, int characters, Cell<QString> text);
GridColumn amountColumn(const QString& heading, Cell<std::int64_t> amount, Zero zero = Zero::Empty);

// Columns that edit a value in place.
GridColumn textField(const QString& heading, int characters, int length, Cell<QString&> text);
GridColumn numberField(const QString& heading, int width, Cell<int&> number);
GridColumn decimalField(const QString& heading, int width, int decimals, Cell<Decimal&> number);
/// The mask "### ### ### ###": twelve positions, of which a minus sign takes one.
GridColumn amountField(const QString& heading, Cell<std::int64_t&> amount, Zero zero = Zero::Empty);
GridColumn markField(const QString& heading, Cell<bool> marked, std::function<void(int, bool)> mark);
GridColumn deletionField(const Cell<bool&>& deleted);

template <std::size_t N>
GridColumn codeField(const QString& heading, const Cell<Code<N>&>& code) {
    GridColumn column = textColumn(heading, N + 2, [code](int row) { return code(row).text(); });
    column.mask = textMask(N);
    column.typed = column.shown;
    column.store = [code](int row, const QString& text) { code(row) = Code<N>(text); };
    return column;
}

}  // namespace korvint::forms
