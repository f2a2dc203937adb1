#pragma once
// Small file helpers shared by the test suites.

#include <QByteArray>
#include <QString>

QByteArray ReadFileBytes(const QString &path);
void WriteFileBytes(const QString &path, const QByteArray &bytes);
