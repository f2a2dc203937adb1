#pragma once
// Small file helpers shared by the test suites.

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

QByteArray ReadFileBytes(const QString &path);
void WriteFileBytes(const QString &path, const QByteArray &bytes);
// Entry names and contents of a ZIP archive, in archive order; none when it does not exist.
QList<std::pair<QString, QByteArray>> ZipEntries(const QString &zipFileName);
