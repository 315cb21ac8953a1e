#pragma once

#include <QDate>

#include "model/keys.h"

namespace korvint {

/// The generations of the forms, each with its own lines, columns and documents.
enum class Edition { Before2008, From2008, From2012 };

/// A reporting period: from the start of a year to the end of one of its quarters.
struct Period {
    int god = 0;  ///< year
    int kv = 0;   ///< quarter, 1 to 4

    /// The period that ends with the quarter of this day.
    static Period containing(QDate day) { return {day.year(), (day.month() + 2) / 3}; }

    Edition edition() const;
    Stamp stamp() const;
    /// "B163" for the third quarter of 2016.
    QString directoryName() const;

    constexpr Period next() const { return kv == 4 ? Period{god + 1, 1} : Period{god, kv + 1}; }
    constexpr Period lastAnnual() const { return {god - 1, 4}; }
    constexpr Period sameLastYear() const { return {god - 1, kv}; }
    constexpr Period annualBeforeLast() const { return {god - 2, 4}; }

    /// The name that a new period gets: "январь-июнь", or "полугодие" before 2012.
    QString standardName() const;
    /// "30.06.": the last day, ready for a year to follow.
    QString endDayAndMonth() const;

    /// Whether the outputs multiply amounts by the line's subtract flag.
    bool usesSubtractFlag(Variant variant) const;
    /// Whether the blank of the ministry's own form 5 is offered: in annual reports, and from 2014 always.
    bool offersMinistryForm() const { return kv == 4 || god > 2013; }
    /// Whether amounts are in thousands of the rubles of 2016 and not in millions of the old ones.
    bool isRedenominated() const { return *this >= Period{2016, 3}; }

    friend constexpr auto operator<=>(const Period&, const Period&) = default;
};

}  // namespace korvint
