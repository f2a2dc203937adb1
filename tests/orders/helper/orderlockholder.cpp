// Takes the lock of one order in a base directory, says so on stdout and holds it
// until a line arrives on stdin (or the process is killed, like a crashed program).

#include "app/directories.h"
#include "app/processobjects.h"
#include "orders/kundenauftrag.h"

#include <QCoreApplication>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    SetBaseDirArgument(QString::fromLocal8Bit(argv[1]));
    TProcessObjects objects;
    TLYROrderKundenAuftrag auftrag;
    auftrag.LYRXmlLoadFromFile(QString::fromLocal8Bit(argv[2]).toInt());
    const bool locked = auftrag.LYRXmlLockFile();
    std::cout << (locked ? "gesperrt" : "nicht gesperrt") << std::endl;
    std::string line;
    std::getline(std::cin, line);
    auftrag.LYRXmlUnlockfile();
    return locked ? 0 : 1;
}
