/*
 * Writes negative amounts in two printed notations, both built on `groupedDigits`.
 */
#include "output/documents/amount_text.h"

namespace korvint {

QString signedAmount(Amount amount) {
    // -123456 has six digits, so its sign would open a new group and stands apart; -1234 has four,
    // and the sign joins the 1.
    const bool signStandsAlone = amount < 0 && QString::number(-amount).size() % 3 == 0;
    return signStandsAlone ? "- " + groupedDigits(-amount) : groupedDigits(amount);
}

QString bracketedAmount(Amount amount) {
    return amount < 0 ? "( " + groupedDigits(-amount) + ")" : groupedDigits(amount);
}

}  // namespace korvint
