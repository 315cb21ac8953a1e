#pragma once

#include <QString>

#include <stdexcept>

namespace korvint {

/// The one kind of error. Its text is a Russian sentence for the user that names the file and says what to do.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString text() const { return QString::fromUtf8(what()); }
};

}  // namespace korvint
