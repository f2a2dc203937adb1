#pragma once
// Small file helpers shared by the test suites.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

QByteArray ReadFileBytes(const QString &path);
void WriteFileBytes(const QString &path, const QByteArray &bytes);
// Sets the file's last modification time.
void SetModified(const QString &path, const QDateTime &time);
// Entry names and contents of a ZIP archive, in archive order; none when it does not exist.
QList<std::pair<QString, QByteArray>> ZipEntries(const QString &zipFileName);
