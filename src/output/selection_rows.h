#pragma once

#include <QStringList>

#include "model/forms.h"

// What the selections and the line data hand to the workbooks and printouts: the rows of `fxx` and its fellows.
namespace korvint {

/// What a list says about an organization.
struct ListedOrganization {
    OrgKey key;
    QString noysl;  ///< register number
    QString npr;    ///< name
    Code<2> kotr;   ///< activity

    QString title() const { return noysl.trimmed() + ' ' + npr.trimmed(); }
};

/// A line of one of forms 1 to 5.
struct NamedLine {
    Form kform = Form::Balance;
    LineCode kstr;
    QString nstr;

    /// What tells it from every other line, and orders the lines.
    std::pair<Form, LineCode> id() const { return {kform, kstr}; }
    QString formDigit() const { return QString::number(formNumber(kform)); }
    /// "ф.1 стр.300"
    QString label() const { return "ф." + formDigit() + " стр." + kstr.padded(); }
};

/// One line of one organization. `sums` are the list's columns from left to right, not the stored order.
struct SelectionRow {
    ListedOrganization organization;
    NamedLine line;
    Amounts sums{};
};

struct PeriodSelectionRow : SelectionRow {
    Period period;
    QString nkv;  ///< the period's name
};

/// One organization's balance-total change or innovation-fund statement.
struct StatementRow {
    ListedOrganization organization;
    Code<2> kypr;  ///< department
    QString nypr;  ///< its name, at the ministry
    Amounts sums{};
};

/// An organization's balance-sheet total, and in a comparison the amount that should have equalled it.
struct BalanceTotal {
    ListedOrganization organization;
    Amount sumn = 0;
    Amount sum1 = 0;
};

/// How the balance-total change statements agree with last year's annual reports. The lists of members and of new
/// organizations are ordered by key; the two comparison lists as the analysis was asked.
struct BalanceAnalysis {
    struct Summary {
        Amount sum1 = 0;   ///< column 1 of all the statements
        Amount sum12 = 0;  ///< column 12 of all the statements
        Amount sum2 = 0;   ///< the differences of `f05gii`
        Amount sum3 = 0;   ///< the differences of `unconfirmed`
    };

    /// Last year's totals that column 1 of the statement does not repeat.
    std::vector<BalanceTotal> f05gii;
    /// The other way round: each column 1 of a statement that is not last year's total.
    std::vector<BalanceTotal> unconfirmed;
    std::vector<BalanceTotal> f05g_vh;        ///< last year's members that are gone
    std::vector<BalanceTotal> f05_newvh;      ///< new members of last year's organizations
    std::vector<ListedOrganization> f05_new;  ///< new organizations
    Summary f05v;
};

}  // namespace korvint
