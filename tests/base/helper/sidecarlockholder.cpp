// Takes the lock of one file with the given stale age and refresh interval, says
// so on stdout and holds it, refreshing it, until a line arrives on stdin.

#include "base/sidecarfilelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <iostream>
#include <string>
#include <sys/file.h>
#include <thread>

namespace {

// On a share this machine's file locks do not reach the other workstations: the
// holder gives its own up, so that only the refresh keeps the lock alive, as there.
void GiveUpFileLocks(const QString &aLockFile)
{
    const QString lockFile = QFileInfo(aLockFile).canonicalFilePath();
    const QFileInfoList handles =
        QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &handle : handles)
        if (handle.symLinkTarget() == lockFile)
            ::flock(handle.fileName().toInt(), LOCK_UN);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    TSidecarFileLock::SetTimes(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    TSidecarFileLock lock(QString::fromLocal8Bit(argv[1]));
    const bool locked = lock.TryLock();
    GiveUpFileLocks(lock.FileName() + QStringLiteral(".lck"));
    std::cout << (locked ? "gesperrt" : "nicht gesperrt") << std::endl;
    // The refresh runs in the event loop, as in the program; stdin only ends it.
    std::thread waiter([&app] {
        std::string line;
        std::getline(std::cin, line);
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    waiter.join();
    return locked ? 0 : 1;
}
