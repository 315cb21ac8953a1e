/*
 * Builds an .xlsx file from a template under a wait notice and hands the finished bytes to
 * showFile; the forms workbook is one use of that frame.
 */
#include "output/ui/show_workbook.h"

#include <QFileInfo>

#include "model/ui/show_file.h"
#include "output/forms_workbook.h"
#include "platform/files/paths.h"
#include "platform/forms/wait_window.h"

namespace korvint {
namespace {

QByteArray buildFile(const QString& templatePath, const std::function<void(excel::Workbook&)>& fill) {
    // Lives until the function returns, so the notice is gone before the file is shown.
    const forms::WaitWindow wait("Идет передача данных");
    excel::Workbook workbook = excel::readTemplate(templatePath);
    fill(workbook);
    return excel::toXlsx(workbook);
}

}  // namespace

void vexespr(const Workstation& workstation, const QString& templateName,
             const std::function<void(excel::Workbook&)>& fill) {
    const QByteArray file = buildFile(joinPath(workstation.paths.uw(), templateName), fill);
    // baseName stops at the first dot: "sprr.xlt" becomes "sprr.xlsx".
    showFile(workstation, QFileInfo(templateName).baseName() + ".xlsx", file);
}

void vexff_n(const Workstation& workstation, std::span<const FormCursor> cursors) {
    vexespr(workstation, formsTemplate,
            [&](excel::Workbook& workbook) { writeForms(workbook, DocumentContext(workstation), cursors); });
}

}  // namespace korvint
