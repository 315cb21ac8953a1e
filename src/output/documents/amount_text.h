#pragma once

#include "model/forms.h"

// Amounts as the printed forms write them.
namespace korvint {

/// "-1 234", but "- 123": the sign takes a position in the groups of three.
QString signedAmount(Amount amount);

/// "1 234", and "( 1 234)" for a negative amount.
QString bracketedAmount(Amount amount);

}  // namespace korvint
