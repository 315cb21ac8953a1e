/*
 * Turns the style elements of a template into `Style` values and keeps them by id. The constructor
 * reads them in document order and starts each from a copy of its parent, so a parent counts only
 * if it stands earlier; otherwise the style starts from `normal`. The read functions then replace
 * what the element states.
 */
#include "platform/excel/template_styles.h"

#include <QMap>

#include <algorithm>

namespace korvint::excel {
namespace {

void readFont(const XmlElement& element, Font& font) {
    if (const QString name = element.attribute("FontName"); !name.isEmpty()) font.name = name.left(31);
    // The lower bound also matters to the row height estimate, which divides by a letter width
    // derived from this size.
    font.size = std::clamp(element.number("Size", font.size), 1.0, 409.0);
    font.bold = element.flag("Bold", font.bold);
    font.italic = element.flag("Italic", font.italic);
}

void readAlignment(const XmlElement& element, Style& style) {
    static const QMap<QString, Horizontal> horizontals{{"Automatic", Horizontal::General},
                                                       {"Left", Horizontal::Left},
                                                       {"Center", Horizontal::Center},
                                                       {"Right", Horizontal::Right}};
    static const QMap<QString, Vertical> verticals{
        {"Top", Vertical::Top}, {"Center", Vertical::Center}, {"Bottom", Vertical::Bottom}};
    // A word that is not in the map leaves the inherited alignment, just as a missing attribute
    // does.
    style.horizontal = horizontals.value(element.attribute("Horizontal"), style.horizontal);
    style.vertical = verticals.value(element.attribute("Vertical"), style.vertical);
    style.wraps = element.flag("WrapText", style.wraps);
    style.shrinks = element.flag("ShrinkToFit", style.shrinks);
}

Borders readBorders(const XmlElement& element) {
    const auto has = [&](const char* side) {
        return std::ranges::any_of(element.all("Border"), [=](const XmlElement* border) {
            return border->attribute("Position") == side && border->attribute("LineStyle") != "None";
        });
    };
    return {has("Left"), has("Top"), has("Right"), has("Bottom")};
}

std::optional<Color> readFill(const XmlElement& element) {
    bool isColor = false;
    // "#C0C0C0" loses its first character and is read as hexadecimal 0xC0C0C0. Anything that is
    // not hexadecimal means no fill.
    const Color color = element.attribute("Color").mid(1, 6).toUInt(&isColor, 16);
    return isColor ? std::optional(color) : std::nullopt;
}

QString readNumberFormat(const XmlElement& element) {
    static const QMap<QString, QString> named{
        {"General", ""}, {"General Number", ""}, {"Fixed", "0.00"}, {"Standard", "#,##0.00"}, {"Percent", "0.00%"}};
    const QString format = element.attribute("Format");
    // A format that is not listed is taken to be a pattern already and passes through unchanged.
    return named.value(format, format);
}

Style readStyle(const XmlElement& element, Style style) {
    readFont(element.child("Font"), style.font);
    readAlignment(element.child("Alignment"), style);
    // Borders are replaced as a whole: an element that names only the left side drops the other
    // inherited ones. An "Interior" without a readable color likewise removes the inherited fill.
    if (element.has("Borders")) style.borders = readBorders(element.child("Borders"));
    if (element.has("Interior")) style.fill = readFill(element.child("Interior"));
    if (element.has("NumberFormat")) style.numberFormat = readNumberFormat(element.child("NumberFormat"));
    return style;
}

}  // namespace

TemplateStyles::TemplateStyles(const XmlElement& styles) {
    for (const XmlElement* element : styles.all("Style")) {
        // While "Default" itself is being read it is not in the map yet, so `normal` answers with
        // a plain `Style`.
        const Style style = readStyle(*element, find(element->attribute("Parent")).value_or(normal()));
        styles_[element->attribute("ID")] = style;
    }
}

std::optional<Style> TemplateStyles::find(const QString& id) const {
    const auto found = styles_.find(id);
    return found == styles_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace korvint::excel
