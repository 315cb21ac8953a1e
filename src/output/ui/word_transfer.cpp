/*
 * Turns forms, statements and ministry forms into documents and shows them. Most entry points
 * build a DocumentContext, obtain a description from it and pass both to `show`, which renders
 * under the wait notice and opens the result. The e-mail package is the exception: it is returned
 * to the caller instead of shown.
 */
#include "output/ui/word_transfer.h"

#include "model/ui/form_set_warning.h"
#include "model/ui/show_file.h"
#include "output/documents/forms_before_2012.h"
#include "output/documents/forms_from_2012.h"
#include "output/documents/ministry_form.h"
#include "output/documents/renderers.h"
#include "platform/forms/wait_window.h"

namespace korvint {
namespace {

/// The wait window is gone before anything else is shown.
auto whileWaiting(const auto& work) {
    const forms::WaitWindow wait("Идет передача данных");
    return work();
}

void show(const Workstation& workstation, const DocumentContext& context, const DocumentDescription& description) {
    // The rendering is an argument of showFile, so it has finished, and the wait window has
    // closed, before showFile starts.
    showFile(workstation, description.fileName, whileWaiting([&] { return f__word(description, context); }));
}

}  // namespace

void vword(const Workstation& workstation, const FormCursor& cursor) {
    const DocumentContext context(workstation);
    show(workstation, context, describeForm(context, cursor));
}

void vword(const Workstation& workstation, Form statement, const Amounts& fx0) {
    const DocumentContext context(workstation);
    show(workstation, context, describeStatement(context, statement, fx0));
}

EmailPackage vword(const Workstation& workstation) {
    EmailPackage package = whileWaiting([&] { return emailPackage(workstation.read(), DocumentContext(workstation)); });
    // Checked after whileWaiting has returned, so the warning does not appear beneath the wait
    // window.
    if (package.r_sum > 1) warnOfDamagedFormSet(workstation);
    return package;
}

void showMinistryForm5(const Workstation& workstation) {
    // An older period keeps form 6, whose balances this form would print under the headings of two years.
    if (workstation.current.edition() != Edition::From2012) {
        // Thrown before anything is read or rendered.
        throw Failure("Форма 5 министерства составляется за отчетные периоды с 2012 года. Выберите такой период.");
    }
    const DocumentContext context = ministryFormContext(workstation);
    const FormCursor fxx = ministryFormTotals(workstation.read());
    show(workstation, context, p_pw6_nn(context, fxx));
}

void showMinistryForm6(const Workstation& workstation) {
    const DocumentContext context = ministryForm6Context(workstation);
    // The form is read for the key in the context's header, so the context must be built first.
    const FormCursor fxx = ministryForm6(workstation.read(), context.header.key);
    show(workstation, context, p_pw6(context, fxx));
}

void p_rp(const Workstation& workstation) {
    // No form is read: the description gives only a file name and a template, and its other fields
    // keep their defaults.
    show(workstation, DocumentContext(workstation), {.fileName = "Описание_функций.doc", .templateName = "3ff.dot"});
}

}  // namespace korvint
