#pragma once

#include "model/workstation.h"

namespace korvint {

/// The text of "korvint.ini": lines of `name = value`, taken literally, and comments that start with ";".
class SettingsFile {
public:
    static QString pathIn(const Paths& paths);

    explicit SettingsFile(const QByteArray& bytes);

    /// Empty when the name is missing.
    QString value(const QString& name) const;
    /// Keeps every other line as it is.
    void setValue(const QString& name, const QString& value);
    QByteArray bytes() const;

private:
    qsizetype lineOf(const QString& name) const;

    QStringList lines_;
};

QString passwordSetting(Variant variant);

Settings readSettings(const Paths& paths, Variant variant);

}  // namespace korvint
