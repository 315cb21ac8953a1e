/*
 * Builds the column descriptions that a grid shows and edits. An editable column with text starts
 * as a display column, and `editable` then adds the mask, the editing text and the store function.
 * No factory reads a row itself: the lambdas keep copies of the caller's functions and call them
 * with a row number later, so whatever those functions refer to must outlive the column.
 */
#include "platform/forms/grid_column.h"

namespace korvint::forms {
namespace {

// The column's width and the typing mask both derive from this. The sign takes a position, so 12
// digits fit a positive amount and 11 a negative one.
constexpr int amountPositions = 12;

GridColumn rightAlignedColumn(const QString& heading, int characters, Cell<QString> text) {
    return {heading, characters, Qt::AlignRight, std::move(text)};
}

// Expects a column whose `shown` is already set, because the editor opens with that same text.
GridColumn editable(GridColumn column, Mask mask, std::function<void(int, const QString&)> store) {
    column.mask = std::move(mask);
    column.typed = column.shown;
    column.store = std::move(store);
    return column;
}

}  // namespace

GridColumn textColumn(const QString& heading, int characters, Cell<QString> text) {
    return {heading, characters, Qt::AlignLeft, std::move(text)};
}

// `amount` is called twice for a row whose text is not left empty, so it should be cheap and free
// of side effects.
GridColumn amountColumn(const QString& heading, Cell<std::int64_t> amount, Zero zero) {
    return rightAlignedColumn(heading, amountPositions + 2, [amount = std::move(amount), zero](int row) {
        return amount(row) == 0 && zero == Zero::Empty ? QString() : groupedDigits(amount(row));
    });
}

// `text` is copied into the display column first and moved into the store function only
// afterwards; the two must not change places.
GridColumn textField(const QString& heading, int characters, int length, Cell<QString&> text) {
    GridColumn column = textColumn(heading, characters, text);
    return editable(std::move(column), textMask(length),
                    [text = std::move(text)](int row, const QString& typed) { text(row) = trimmedRight(typed); });
}

// Keep `width` at nine or less, since the parsed value is narrowed to int: 999999999 fits, ten
// digits may not.
GridColumn numberField(const QString& heading, int width, Cell<int&> number) {
    GridColumn column =
        rightAlignedColumn(heading, width + 1, [number](int row) { return QString::number(number(row)); });
    return editable(std::move(column), numberMask(width), [number = std::move(number)](int row, const QString& typed) {
        number(row) = static_cast<int>(maskedNumber(typed));
    });
}

GridColumn decimalField(const QString& heading, int width, int decimals, Cell<Decimal&> number) {
    GridColumn column = rightAlignedColumn(heading, width, [number](int row) { return number(row).text(); });
    return editable(std::move(column), numberMask(width, decimals),
                    [number = std::move(number)](int row, const QString& typed) {
                        // `decimals` limits only what can be typed. The value is parsed at the
                        // scale of `Decimal::decimals`, so the stored units do not depend on the
                        // field's precision.
                        number(row) = {maskedNumber(typed, Decimal::decimals)};
                    });
}

// Editing may open with blanks between the digits, as both the mask and `maskedNumber` drop them.
// With `Zero::Empty` a zero opens as an empty text, which is stored as 0 again.
GridColumn amountField(const QString& heading, Cell<std::int64_t&> amount, Zero zero) {
    GridColumn column = amountColumn(heading, amount, zero);
    return editable(std::move(column), numberMask(amountPositions),
                    [amount = std::move(amount)](int row, const QString& typed) { amount(row) = maskedNumber(typed); });
}

// Without `shown` and `store` the cell has no text and refuses text edits; the check box is all
// there is.
GridColumn markField(const QString& heading, Cell<bool> marked, std::function<void(int, bool)> mark) {
    return {.heading = heading, .characters = 2, .marked = std::move(marked), .mark = std::move(mark)};
}

GridColumn deletionField(const Cell<bool&>& deleted) {
    GridColumn column = markField("Удал.", deleted, [deleted](int row, bool value) { deleted(row) = value; });
    // `GridModel::fontOf` calls `marked` of such a column without testing it, so the flag belongs
    // only on a column that has one.
    column.marksDeletion = true;
    return column;
}

}  // namespace korvint::forms
