/*
 * Turns an XML document into a tree of elements and answers lookups by name on it. Parsing
 * recurses with one shared stream reader, and an error at any level ends the whole parse without a
 * tree. Lookups on the tree never fail: what is missing yields an empty element, an empty string
 * or the caller's fallback.
 */
#include "platform/excel/xml_element.h"

#include <algorithm>
#include <cmath>

namespace korvint::excel {
namespace {

constexpr int deepestNesting = 32;
constexpr double largestNumber = 1e7;

XmlElement readElement(QXmlStreamReader& reader, int depth) {
    XmlElement element{reader.name().toString(), reader.attributes()};
    // The raised error makes `atEnd` true, so the loops at this and every outer level stop, which
    // bounds the recursion.
    if (depth > deepestNesting) reader.raiseError();
    // A child's call consumes the child's own end tag, so the end tag seen here is this element's.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isCharacters()) element.text += reader.text();
        if (reader.isStartElement()) element.text += element.children.emplace_back(readElement(reader, depth + 1)).text;
    }
    return element;
}

}  // namespace

std::optional<XmlElement> XmlElement::parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement()) return std::nullopt;
    XmlElement root = readElement(reader, 0);
    if (reader.hasError()) return std::nullopt;
    return root;
}

const XmlElement& XmlElement::child(const char* childName) const {
    // Shared by all failed lookups, so calls can be chained through absent elements.
    static const XmlElement none;
    const std::vector found = all(childName);
    return found.empty() ? none : *found.front();
}

std::vector<const XmlElement*> XmlElement::all(const char* childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children) {
        if (element.name == QLatin1String(childName)) found.push_back(&element);
    }
    return found;
}

QString XmlElement::attribute(const char* attributeName) const {
    for (const QXmlStreamAttribute& candidate : attributes) {
        if (candidate.name() == QLatin1String(attributeName)) return candidate.value().toString();
    }
    return {};
}

double XmlElement::number(const char* attributeName, double otherwise) const {
    bool isNumber = false;
    const double value = attribute(attributeName).toDouble(&isNumber);
    // Text such as "inf" or "nan" converts but is not finite, so it yields `otherwise`, which is
    // itself not clamped.
    return isNumber && std::isfinite(value) ? std::clamp(value, 0.0, largestNumber) : otherwise;
}

int XmlElement::count(const char* attributeName, int otherwise) const {
    // The clamp keeps a parsed value within `int`; the fraction is cut: "2.9" gives 2, "-3" gives
    // 0.
    return static_cast<int>(number(attributeName, otherwise));
}

}  // namespace korvint::excel
