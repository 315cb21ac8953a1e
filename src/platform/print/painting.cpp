#include "platform/print/painting.h"

#include <QPainter>

#include "platform/files/paths.h"

namespace korvint::print {
namespace {

using Role = Band::Role;

/// How much of the room that a line leaves stands before it.
double shareBefore(Layout::Kind kind) {
    return kind == Layout::Kind::Left ? 0 : kind == Layout::Kind::Center ? 0.5 : 1;
}

void drawNarrowed(QPainter& painter, QPointF start, const QString& line, double factor) {
    painter.save();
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
            drawNarrowed(painter, {room.left(), baseline}, line, room.width() / (room.width() - spare));
        } else if (!line.isEmpty()) {
            painter.drawText(QPointF(room.left() + spare * shareBefore(box.kind), baseline), line);
        }
        baseline += metrics.lineSpacing();
    }
}

void drawStrip(QPainter& painter, const Strip& strip) {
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

[[noreturn]] void fail(const QPrinter& printer) {
    if (printer.outputFileName().isEmpty()) {
        throw Failure("Не удалось напечатать на принтере " + printer.printerName() + ". Проверьте принтер.");
    }
    throw Failure("Не удалось записать файл " + shownPath(printer.outputFileName()) + ". Выберите другую папку.");
}

}  // namespace

void setUp(QPrinter& printer, const Pages& pages) {
    printer.setDocName(pages.title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(pages.orientation);
    printer.setFullPage(true);
}

void paint(const Pages& pages, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) fail(printer);
    const QSizeF paper = printer.paperRect(QPrinter::DevicePixel).size();
    const double scale = std::min(paper.width() / pages.size.width(), paper.height() / pages.size.height());
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, 4));

    const QPageRanges ranges = printer.pageRanges();
    int printed = 0;
    for (int page = 0; page < std::ssize(pages.sheets); ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page + 1)) continue;
        if (printed++ > 0 && !printer.newPage()) fail(printer);
        for (const Strip& strip : pages.sheets[page]) drawStrip(painter, strip);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) fail(printer);
}

}  // namespace korvint::print
