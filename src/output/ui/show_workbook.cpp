#include "output/ui/show_workbook.h"

#include <QFileInfo>

#include "model/ui/show_file.h"
#include "platform/files/paths.h"
#include "platform/forms/wait_window.h"

namespace korvint {
namespace {

QByteArray buildFile(const QString& templatePath, const std::function<void(excel::Workbook&)>& fill) {
    const forms::WaitWindow wait("Идет передача данных");
    excel::Workbook workbook = excel::readTemplate(templatePath);
    fill(workbook);
    return excel::toXlsx(workbook);
}

}  // namespace

void vexespr(const Workstation& workstation, const QString& templateName,
             const std::function<void(excel::Workbook&)>& fill) {
    const QByteArray file = buildFile(joinPath(workstation.paths.uw(), templateName), fill);
    showFile(workstation, QFileInfo(templateName).baseName() + ".xlsx", file);
}

}  // namespace korvint
