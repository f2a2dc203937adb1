// Takes the lock of one file with the given stale age and refresh interval, says
// so on stdout and holds it, refreshing it, until a line arrives on stdin.

#include "base/sidecarfilelock.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    TSidecarFileLock::SetTimes(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    TSidecarFileLock lock(QString::fromLocal8Bit(argv[1]));
    const bool locked = lock.TryLock();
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
