/*
 * Finds a sheet by name without regard to case and makes it the active one, or throws with the
 * template's path in the message.
 */
#include "platform/excel/workbook.h"

#include "platform/base/failure.h"
#include "platform/files/paths.h"

namespace korvint::excel {

Workbook::Workbook(QString origin, std::vector<Sheet> sheets, int active)
    : origin_(std::move(origin)), sheets_(std::move(sheets)), active_(active) {}

Sheet& Workbook::select(const QString& name) {
    for (int place = 0; place < std::ssize(sheets_); ++place) {
        if (sheets_[place].name().compare(name, Qt::CaseInsensitive) != 0) continue;
        // Set only on a match, so a failed search leaves the active sheet as it was.
        active_ = place;
        return active();
    }
    throw Failure("В шаблоне " + shownPath(origin_) + " нет листа «" + name + "». Восстановите шаблон из копии.");
}

}  // namespace korvint::excel
