#pragma once

#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

namespace korvint::excel {

/// An XML element with everything in it. Names are taken without their namespaces.
struct XmlElement {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;  ///< that of its descendants too
    std::vector<XmlElement> children;

    /// The root element; nothing for what is not well-formed.
    static std::optional<XmlElement> parse(const QByteArray& document);

    bool has(const char* childName) const { return !child(childName).name.isEmpty(); }
    /// The first of that name, or an empty element.
    const XmlElement& child(const char* childName) const;
    std::vector<const XmlElement*> all(const char* childName) const;

    /// Empty when it is missing.
    QString attribute(const char* attributeName) const;
    /// `otherwise` stands for an attribute that is missing or no number.
    double number(const char* attributeName, double otherwise) const;
    int count(const char* attributeName, int otherwise) const;
    bool flag(const char* attributeName, bool otherwise) const { return count(attributeName, otherwise) != 0; }
};

}  // namespace korvint::excel
