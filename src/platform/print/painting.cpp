/*
 * Draws finished pages on a printer, in the preview or into a PDF file. paint chooses the way, and
 * both ways meet in paintOn, which scales the layout's units to the paper and draws the sheets
 * strip by strip. Nothing is measured anew except the width of lines that are not set to the left.
 * setUp has to come before paint, since the positions count from the corner of the paper and need
 * the full page mode. Failures leave as exceptions.
 */
#include "platform/print/painting.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"

namespace korvint::print {
namespace {

using Role = Band::Role;

/// How much of the room that a line leaves stands before it.
double shareBefore(Layout::Kind kind) {
    // With 200 units to spare, a left line starts at 0, a centred one at 100, and a right one or
    // an amount at 200.
    return kind == Layout::Kind::Left ? 0 : kind == Layout::Kind::Center ? 0.5 : 1;
}

void drawNarrowed(QPainter& painter, QPointF start, const QString& line, double factor) {
    painter.save();
    // Moving to the start before scaling keeps the line's left end in place; only its width
    // shrinks.
    painter.translate(start);
    painter.scale(factor, 1);
    painter.drawText(QPointF(), line);
    painter.restore();
}

void drawLines(QPainter& painter, const Box& box, const QRectF& room, const QFontMetricsF& metrics) {
    double baseline = room.top() + metrics.ascent();
    for (const QString& line : box.lines) {
        const double spare = box.kind == Layout::Kind::Left ? 0 : room.width() - metrics.horizontalAdvance(line);
        if (spare < 0) {
            // The divisor is the line's own width: in a room of 400 a line of 500 has -100 to
            // spare and is drawn at 400 / 500 = 0.8.
            drawNarrowed(painter, {room.left(), baseline}, line, room.width() / (room.width() - spare));
        } else if (!line.isEmpty()) {
            painter.drawText(QPointF(room.left() + spare * shareBefore(box.kind), baseline), line);
        }
        baseline += metrics.lineSpacing();
    }
}

void drawStrip(QPainter& painter, const Strip& strip) {
    // The same font metrics gave the strip its height in Ruler, so the lines fill it as measured.
    const QFontMetricsF metrics(strip.font);
    const bool isShaded = strip.role == Role::Headings || strip.role == Role::OuterGroup;
    painter.setFont(strip.font);
    painter.setBrush(isShaded ? QBrush(QColor(236, 236, 236)) : QBrush());
    for (const Box& box : strip.boxes) {
        const QRect frame(box.left, strip.top, box.width, strip.height);
        if (strip.role != Role::Title && strip.role != Role::Text) painter.drawRect(frame);
        drawLines(painter, box, frame.marginsRemoved(cellPadding), metrics);
    }
}

[[noreturn]] void failToPrint(const QPrinter& printer) {
    throw Failure("Не удалось напечатать на принтере " + printer.printerName() + ". Проверьте принтер.");
}

[[noreturn]] void failToWrite(const QString& path) {
    throw Failure("Не удалось записать файл " + shownPath(path) +
                  ". Проверьте свободное место на диске или выберите другую папку.");
}

/// Returns false when the device refuses a page.
bool paintOn(QPagedPaintDevice& device, QSizeF paper, const Pages& pages) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The smaller ratio keeps the proportions and fits the whole page on other paper too. At 1200
    // dots per inch a unit, 1/720 inch, becomes about 1.67 dots.
    const double scale = std::min(paper.width() / pages.size.width(), paper.height() / pages.size.height());
    painter.scale(scale, scale);
    // The pen is scaled with the rest: 4 units are 0.4 point on any device.
    painter.setPen(QPen(Qt::black, 4));

    const QPageRanges ranges = device.pageRanges();
    int printed = 0;
    for (int page = 0; page < std::ssize(pages.sheets); ++page) {
        // An empty range means all pages, and ranges count from 1.
        if (!ranges.isEmpty() && !ranges.contains(page + 1)) continue;
        // The painter starts with a page already open, so a new one is asked for only from the
        // second printed page on. For the range 3-4 page 3 goes on the open page and newPage is
        // called once.
        if (printed++ > 0 && !device.newPage()) return false;
        for (const Strip& strip : pages.sheets[page]) drawStrip(painter, strip);
    }
    // Ending the painter finishes the output, so its result counts as well.
    return painter.end();
}

/// The printer does not notice that its file was cut short, so the file is made in memory and written here. A file
/// that was there before stays unless the new one is written whole.
void paintIntoFile(const Pages& pages, const QPrinter& printer) {
    QBuffer memory;
    memory.open(QIODevice::WriteOnly);
    // The writer takes over the printer's settings, including the page range that paintOn reads
    // back from the device.
    QPdfWriter pdf(&memory);
    pdf.setTitle(printer.docName());
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setPageRanges(printer.pageRanges());
    const QString path = printer.outputFileName();
    if (!paintOn(pdf, pdf.pageLayout().fullRectPixels(pdf.resolution()).size(), pages)) failToWrite(path);

    QSaveFile file(path);
    const QByteArray& bytes = memory.data();
    const auto write = [&](const char* data, qint64 size) { return file.write(data, size); };
    // Unbuffered writing shows a full disk at the write itself. Without a successful commit
    // QSaveFile drops what it wrote.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(bytes.data(), bytes.size(), write) ||
        !file.commit()) {
        const bool isDiskFull = foundDiskFull();
        failToChange("записать файл", path, file.errorString(), isDiskFull);
    }
}

}  // namespace

void setUp(QPrinter& printer, const Pages& pages) {
    printer.setDocName(pages.title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(pages.orientation);
    // The pages carry their own margins, so the printer must not add its own to the origin.
    printer.setFullPage(true);
}

void paint(const Pages& pages, QPrinter& printer) {
    // A printer in PDF format without a file name, like the one behind the preview, is painted on
    // directly.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return paintIntoFile(pages, printer);
    }
    if (!paintOn(printer, printer.paperRect(QPrinter::DevicePixel).size(), pages)) failToPrint(printer);
    // A printer may take all the pages and still end in an error state.
    if (printer.printerState() == QPrinter::Error) failToPrint(printer);
}

}  // namespace korvint::print
