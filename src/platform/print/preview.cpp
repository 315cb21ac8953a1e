/*
 * A dialog that shows finished pages and prints them. The view and the real print both draw
 * through paint, but on different printers: paper_ serves the view for as long as the dialog
 * lives, while print makes a new one each time and lets the user set it. Both go through setUp
 * first, so they share paper size and orientation.
 */
#include "platform/print/preview.h"

#include <QAbstractScrollArea>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>

#include "platform/forms/guard.h"
#include "platform/forms/messages.h"
#include "platform/print/painting.h"

namespace korvint::print {

Preview::Preview(Pages pages)
    : Dialog("Просмотр" + (pages.title.trimmed().isEmpty() ? "" : ": " + pages.title.simplified()), CloseBox::Shown),
      pages_(std::move(pages)),
      paper_(QPrinter::HighResolution) {
    paper_.setOutputFormat(QPrinter::PdfFormat);
    setUp(paper_, pages_);
    view_ = add(new QPrintPreviewWidget(&paper_));
    view_->setAccessibleName("Страницы");
    view_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(view_, &QPrintPreviewWidget::paintRequested,
            [this](QPrinter* paper) { forms::guarded([&] { paint(pages_, *paper); }); });

    addButton("Крупнее", [this] { view_->zoomIn(1.25); })->setShortcut(Qt::Key_Plus);
    addButton("Мельче", [this] { view_->zoomOut(1.25); })->setShortcut(Qt::Key_Minus);
    addButton(
        "Печать", [this] { print(); }, "Выбрать принтер и напечатать (Ctrl+P)")
        ->setShortcut(QKeySequence::Print);
    addButton("Выход", [this] { finish(); });
    if (auto* scrolled = view_->findChild<QAbstractScrollArea*>()) scrolled->setFocus();
    prefer(pages_.orientation == QPageLayout::Portrait ? 940 : 1280, 900);
}

// Left to QWidget's destructor, a child widget would outlive the members, paper_ among them.
Preview::~Preview() {
    delete view_;  // before the printer that it points to
}

void Preview::print() {
    // Without a printer the system's dialog has none to offer, and on Windows it may not open at all.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        return forms::inform("Принтер не установлен. Установите принтер и повторите печать.");
    }
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, pages_);
    QPrintDialog choice(&printer, this);
    choice.setMinMax(1, static_cast<int>(pages_.sheets.size()));
    // The dialog stores the chosen printer and page range in printer, where paint finds them.
    if (choice.exec() == Accepted) paint(pages_, printer);
}

}  // namespace korvint::print
