/*
 * Derives the installation's directories from the data root, so that a new `u00` moves all of
 * them, and runs changes to the current period.
 */
#include "model/workstation.h"

#include "platform/files/paths.h"

namespace korvint {

QString Paths::installation() const {
    return joinPath(u00, "korv");
}

QString Paths::us() const {
    return joinPath(installation(), "dbf");
}

QString Paths::uk() const {
    return joinPath(installation(), "progs");
}

QString Paths::ur() const {
    return joinPath(installation(), "reps");
}

QString Paths::uw() const {
    return joinPath(installation(), "vwo");
}

void Workstation::commit(const std::function<void(PeriodChange&)>& operation) const {
    PeriodChange change(data(), current.period);
    // An exception thrown by the operation skips the commit below.
    operation(change);
    change.commit();
}

}  // namespace korvint
