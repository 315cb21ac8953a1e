#pragma once

#include <map>

#include "platform/excel/style.h"
#include "platform/excel/xml_element.h"

namespace korvint::excel {

/// The `<Styles>` of a template. Each takes what it does not say from its parent, or else from "Default".
class TemplateStyles {
public:
    explicit TemplateStyles(const XmlElement& styles);

    Style normal() const { return find("Default").value_or(Style{}); }
    /// The style that a column, row or cell names.
    std::optional<Style> of(const XmlElement& element) const { return find(element.attribute("StyleID")); }

private:
    std::optional<Style> find(const QString& id) const;

    std::map<QString, Style> styles_;
};

}  // namespace korvint::excel
