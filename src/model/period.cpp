/*
 * Derives a period's edition, stamp, folder and names from its year and quarter. The quarter has
 * to be 1 to 4, or the lookups by `kv - 1` throw.
 */
#include "model/period.h"

namespace korvint {

Edition Period::edition() const {
    if (god >= 2012) return Edition::From2012;
    return god >= 2008 ? Edition::From2008 : Edition::Before2008;
}

Stamp Period::stamp() const {
    return {Code<4>(QString::number(god)), Code<1>(QString::number(kv))};
}

QString Period::directoryName() const {
    return 'B' + QString::number(god).right(2) + QString::number(kv);
}

QString Period::standardName() const {
    constexpr std::array months = {"январь-март", "январь-июнь", "январь-сентябрь", "январь-декабрь"};
    constexpr std::array quarters = {"1 квартал", "полугодие", "9 месяцев", "год"};
    return (edition() == Edition::From2012 ? months : quarters).at(kv - 1);
}

QString Period::endDayAndMonth() const {
    return std::array{"31.03.", "30.06.", "30.09.", "31.12."}.at(kv - 1);
}

bool Period::usesSubtractFlag(Variant variant) const {
    // Periods compare by year, then quarter: the fourth quarter of 2013 uses the flag at the
    // ministry but not at an enterprise.
    return *this >= (variant == Variant::Ministry ? Period{2013, 4} : Period{2014, 1});
}

}  // namespace korvint
