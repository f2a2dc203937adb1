// Saves one order of a base directory again and again, as a workstation does, each
// save with its backup; says on stderr which save failed and why.

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/exceptions.h"
#include "orders/kundenauftrag.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    SetBaseDirArgument(QString::fromLocal8Bit(argv[1]));
    TProcessObjects objects;
    const int nummer = QString::fromLocal8Bit(argv[2]).toInt();
    const int saves = QString::fromLocal8Bit(argv[3]).toInt();
    int failed = 0;
    for (int i = 1; i <= saves; ++i) {
        TLYROrderKundenAuftrag auftrag;
        auftrag.LYRXmlLoadFromFile(nummer);
        auftrag.SetKommentar(QStringLiteral("Speicherung %1").arg(i));
        try {
            if (auftrag.LYRXmlSaveToFile())
                continue;
            std::cerr << "Speicherung " << i << " nicht gespeichert\n";
        } catch (const std::exception &e) {
            std::cerr << "Speicherung " << i << ": " << ExceptionMessage(e).toStdString() << '\n';
        }
        ++failed;
    }
    return failed == 0 ? 0 : 1;
}
