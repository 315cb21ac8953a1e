#pragma once

#include <QTabWidget>

#include "entry/report.h"
#include "platform/forms/grid.h"

namespace korvint {

/// The report's forms, a grid on a page for each. A page opens on the first amount of its first line.
class FormPages : public QTabWidget {
public:
    /// `onChange` runs when the user has changed an amount or a deletion mark.
    FormPages(Report& report, const std::function<void()>& onChange);

    /// Of the page shown.
    FormCursor& cursor() const { return report_.pages[currentIndex()].cursor; }
    forms::Grid& grid() const { return *static_cast<forms::Grid*>(currentWidget()); }

    /// Opens the page shown anew.
    void activate();

private:
    void turnBy(int pages);

    Report& report_;
};

}  // namespace korvint
