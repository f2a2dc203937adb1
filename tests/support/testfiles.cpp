/*
 * Thin file helpers for tests. Each one reports a problem as a non-fatal gtest failure and returns
 * an empty or partial result, so the calling test keeps running and its later expectations still
 * show. ZipEntries reads archives through the program's own ZIP engine, passing the same fixed
 * string to the open call and to every entry read.
 */
#include "support/testfiles.h"

#include "base/nxzipengine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

QByteArray ReadFileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return f.readAll();
}

void WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    // Missing parent directories are created first, so a path deep below a fresh temporary
    // directory can be written in one call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return;
    }
    f.write(bytes);
}

void SetModified(const QString &path, const QDateTime &time)
{
    QFile f(path);
    // The file must be open before setFileTime can succeed; a failure in either step gives the
    // same message.
    if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(time, QFileDevice::FileModificationTime))
        ADD_FAILURE() << "cannot set the time of " << path.toStdString();
}

QList<std::pair<QString, QByteArray>> ZipEntries(const QString &zipFileName)
{
    QList<std::pair<QString, QByteArray>> entries;
    // A missing archive gives an empty list rather than a failure, so a test can expect that no
    // archive was written.
    if (!QFileInfo::exists(zipFileName))
        return entries;
    TnxZipEngine zip;
    zip.OpenFile(zipFileName, false, QStringLiteral("test"));
    for (int i = 0; i < zip.Count(); ++i)
        entries.append({zip.Name(i), zip.ReadAll(i, QStringLiteral("test"))});
    return entries;
}
