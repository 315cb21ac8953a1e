#pragma once

#include <QDate>

#include "model/period_tables.h"

namespace korvint {

/// The chosen period with everything that captions and documents say about it. Texts keep their trailing blanks.
struct CurrentPeriod {
    Period period;
    QString r_god;                            ///< year
    QString r_godr;                           ///< the year of the day after the period's end
    QString r_nkv;                            ///< name, as wide as it is stored
    QString r_shapka0, r_shapka1, r_shapka3;  ///< the legal heading of the forms
    QString r_nmes, r_nmesr;                  ///< the last day in words, in two spellings
    QString r_nmesrr;                         ///< the day after it in words
    QString datot;                            ///< the last day as 2016.09.30
    QString ndatot;                           ///< the date under the signatures
    QString r_kedi, r_edi;                    ///< unit of measure: code and name
    bool pr_last = false;                     ///< this is the newest period
    FormSet formSet;

    Edition edition() const { return period.edition(); }
    /// The year, two blanks and the name: how most captions begin.
    QString caption() const { return r_god + "  " + r_nkv; }
    QString banner() const;
};

/// Everything but the form set, which needs the period's tables.
CurrentPeriod describePeriod(const PeriodRow& row, Period newest, QDate today);

FormSet formSetOf(const PeriodTables& tables);

}  // namespace korvint
