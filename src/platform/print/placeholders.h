#pragma once

#include <span>

#include "platform/print/layout.h"
#include "platform/print/report.h"

namespace korvint::print {

/// Fills the placeholders of a layout's texts from a report. What a value brings in is never looked at again.
class Placeholders {
public:
    /// The rows that a text speaks of: one, a group, or all.
    using Rows = std::span<const Row>;

    /// Fails when the layout names something that the report lacks, even in a line that is not printed.
    Placeholders(const Layout& layout, const Report& report);

    /// A field is that of the first of the rows.
    QString fill(const QString& text, Rows rows) const;
    /// The same with each field summed over the rows.
    QString fillWithSums(const QString& text, Rows rows) const;

private:
    Value valueOf(const QString& name, Rows rows) const;
    std::int64_t sumOf(const QString& field, Rows rows) const;
    qsizetype indexOf(const QString& field) const;

    const Layout& layout_;
    const Report& report_;
};

}  // namespace korvint::print
