#pragma once

#include <QByteArray>
#include <QString>

namespace korvint::excel {

/// A compound file ([MS-CFB], version 3) with one stream, which is filled up with zeros to whole sectors.
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);

}  // namespace korvint::excel
