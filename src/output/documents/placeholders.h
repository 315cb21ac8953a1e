#pragma once

#include "output/documents/context.h"

namespace korvint {

/// A text in angle brackets in a template.
struct Placeholder {
    /// One that means the same in every document, such as "<npr>".
    Placeholder(const char* name) : name(name) {}
    Placeholder(QString name, QString text) : name(std::move(name)), text(std::move(text)) {}

    QString name;
    std::optional<QString> text;
};

/// In the order in which they stand in the template.
using Placeholders = std::vector<Placeholder>;

QString textOf(const Placeholder& placeholder, const DocumentContext& context);

/// A form's heading followed by the organization's details, "<npr>" to "<adress>"; before 2012 with their codes.
Placeholders withOrganizationDetails(Placeholders heading, Edition edition);

}  // namespace korvint
