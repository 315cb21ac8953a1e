/*
 * Builds a tab with a grid for each form of the report and moves between the tabs by key. The grid
 * columns hold references into the report's lines, so an edit changes the report at once and
 * nothing has to be copied back. The report must therefore outlive the pages, and its lines must
 * keep their number, as the row count is set once.
 */
#include "entry/ui/form_pages.h"

#include <QShortcut>
#include <QTabBar>

namespace korvint {
namespace {

std::vector<forms::GridColumn> lineColumns(ReportPage& page, const PageDescription& form, bool hasDeletionMarks) {
    // The columns outlive this function; what they capture by reference is the page's own data and
    // not a local copy.
    const std::vector<FormLine>& lines = page.cursor.lines;
    std::vector<forms::GridColumn> columns;
    if (hasDeletionMarks) columns.push_back(forms::deletionField([&](int row) -> bool& { return page.deleted[row]; }));
    columns.push_back(forms::textColumn("Наименование  строки", forms::GridColumn::stretch,
                                        [&](int row) { return lines[row].nstr; }));
    columns.push_back(forms::textColumn(
        form.codeHeading, 4, [&](int row) { return lines[row].isHeading() ? QString() : lines[row].kstr.text(); }));
    columns.back().alignment = Qt::AlignHCenter;
    return columns;
}

forms::Grid* newGrid(const QString& name, ReportPage& page, const PageDescription& form,
                     const EntryDescription& description) {
    std::vector<FormLine>& lines = page.cursor.lines;
    std::vector columns = lineColumns(page, form, description.hasDeletionMarks);
    // Headings follow the printed order, amounts their place in storage. If the order began with
    // 2, 0, the first column would take heading 0 and edit amounts[2], the second heading 1 and
    // amounts[0].
    for (int column = 0; const int place : layoutOf(form.form, description.edition).printedOrder) {
        const auto amount = [&lines, place](int row) -> Amount& { return lines[row].amounts[place]; };
        columns.push_back(forms::amountField(form.amountHeadings[column++], amount));
    }
    auto* grid = new forms::Grid(name, std::move(columns));
    grid->setBoldRows([&lines](int row) { return lines[row].pri == 1; });
    grid->wrapRows();
    grid->setRowCount(lines.size());
    return grid;
}

}  // namespace

FormPages::FormPages(Report& report, const std::function<void()>& onChange) : report_(report) {
    for (const PageDescription& form : report.description.pages) {
        const QString name = "Форма " + QString::number(formNumber(form.form));
        // count() is the number of tabs added so far, hence the index of this page; the report's
        // pages must stand in the order of their descriptions.
        ReportPage& page = report.pages[count()];
        forms::Grid* grid = newGrid(name, page, form, report.description);
        grid->setReadOnly(report.mode != EntryMode::Entry);
        // Lines that cannot be stored stay locked in entry mode as well.
        grid->setLockedRows([&lines = page.cursor.lines](int row) { return !isStorable(lines[row]); });
        grid->onChange = onChange;
        addTab(grid, name);
    }
    tabBar()->setFocusPolicy(Qt::NoFocus);
    // Connected after the loop, because adding the first tab already changes the current page.
    connect(this, &QTabWidget::currentChanged, this, &FormPages::activate);

    // A cell being edited would take these keys for itself.
    const auto turnsBy = [this](QKeySequence::StandardKey keys, int pages) {
        connect(new QShortcut(keys, this), &QShortcut::activated, [this, pages] { turnBy(pages); });
    };
    turnsBy(QKeySequence::NextChild, 1);
    turnsBy(QKeySequence::PreviousChild, -1);
}

void FormPages::activate() {
    const qsizetype amounts = report_.description.pages[currentIndex()].amountHeadings.size();
    // The amounts are the last columns. With a deletion mark, a name, a code and 4 amounts there
    // are 7 columns, and 7 - 4 = 3 is the first amount.
    grid().setCurrentCell(0, grid().model()->columnCount() - static_cast<int>(amounts));
    grid().setFocus();
}

void FormPages::turnBy(int pages) {
    // Must come before the page changes, since grid() then means another grid.
    grid().commitEdit();
    // Adding count() keeps the sum from going negative: of 5 pages, back from page 0 gives (0 - 1
    // + 5) % 5 = 4.
    setCurrentIndex((currentIndex() + pages + count()) % count());
}

}  // namespace korvint
