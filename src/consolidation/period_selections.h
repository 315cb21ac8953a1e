#pragma once

#include "consolidation/selection.h"

// The selections that set periods or lines side by side. Whatever a period's edition, its amounts stand in the columns
// of the 2012 edition; a column that an edition lacks is 0.
namespace korvint {

/// Where a period's amounts are read.
enum class Source { Reports, Ivs };

/// The periods that can be chosen, oldest first and each once.
std::vector<PeriodRow> distinctPeriods(const PeriodTables& tables);

/// The lines that give a column or row of a cross table: those of forms 1 and 2 and, but for the IVS, of form 4.
std::vector<NamedLine> usedLines(std::vector<NamedLine> fx4, Source source);

/// What a selection of these lines would need and is not there: a table, or the folder when it holds no table at all.
QStringList missingData(const PeriodTables& tables, Source source, std::span<const PeriodRow> f55,
                        std::span<const NamedLine> fx4);

/// One row for each organization and period in which the line has an amount, by organization and period. From the IVS
/// data sets, each row has the name that its own set gives the line.
std::vector<PeriodSelectionRow> lineByPeriods(const PeriodTables& tables, Source source, Chosen fx5,
                                              const NamedLine& line, std::span<const PeriodRow> f55);

/// The first amount of up to twelve lines as columns: one row for each organization that has stored any of them.
std::vector<SelectionRow> linesSideBySide(const PeriodTables& tables, Source source, Chosen fx5,
                                          std::span<const NamedLine> fx4);

/// The first amount of the lines in up to twelve periods as columns: one row for each organization and line with an
/// amount, by register number.
std::vector<SelectionRow> periodsSideBySide(const PeriodTables& tables, Chosen fx5, std::span<const NamedLine> fx4,
                                            std::span<const PeriodRow> f55);

}  // namespace korvint
