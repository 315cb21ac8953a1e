#pragma once

#include "model/form_cursor.h"

namespace korvint {

/// Computes the total of the line in this row from the cursor's amounts as they stand; nothing is recomputed in
/// cascade. False when the line is no total. Fails, and changes nothing, when a result does not fit its field.
bool computeTotal(FormCursor& cursor, int row, Period period);

/// The computed amounts, if each fits its field; a failure that names the `subject` otherwise.
Amounts checkedTotal(const Amounts& total, const QString& subject);

}  // namespace korvint
