#pragma once

#include "model/workstation.h"

namespace korvint {

/// Writes a document or workbook into a new private temporary folder and hands it to the desktop's default program.
/// Where none can be started, a message says where the file is.
void showFile(const Workstation& workstation, const QString& name, const QByteArray& bytes);

}  // namespace korvint
