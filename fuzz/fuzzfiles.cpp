/*
 * Keeps one scratch folder per process and writes each fuzz input into it as a named file,
 * aborting the run if either step fails.
 */
#include "fuzzfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

QString FuzzScratchDir()
{
    // A function-local static, created on the first call and removed at exit, so every file of a
    // run lands in one folder.
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort(); // nothing could be tested
    return dir.path();
}

QString WriteFuzzFile(const QString &aName, const QByteArray &aBytes)
{
    const QString path = FuzzScratchDir() + QLatin1Char('/') + aName;
    QFile file(path);
    // A short write would hand the target bytes other than the input, so it aborts like a failed
    // open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(aBytes) != aBytes.size())
        std::abort();
    return path;
}
