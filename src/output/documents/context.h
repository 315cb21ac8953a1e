#pragma once

#include <QTime>

#include "model/workstation.h"

namespace korvint {

/// What a document says beside its figures. It is a copy, so a document that needs another header or unit of measure
/// changes nothing for the next one.
struct DocumentContext {
    explicit DocumentContext(const Workstation& workstation)
        : uw(workstation.paths.uw()), current(workstation.current), header(workstation.header) {}

    QString uw;  ///< the templates directory
    CurrentPeriod current;
    ReportHeader header;
    QTime time = QTime::currentTime();
};

}  // namespace korvint
