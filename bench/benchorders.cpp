#include "benchorders.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/datetime.h"
#include "orders/kundenauftrag.h"

#include <QDir>

void WriteBenchOrders(int aCount)
{
    const TLYROrderKundenAuftragBestellstatus statuses[] = {
        LYROrderKaBsWirdBestellt, LYROrderKaBsNichtBestellen, LYROrderKaBsIstBestelltDFUE,
        LYROrderKaBsIstBestelltFax, LYROrderKaBsIstBestelltTel, LYROrderKaBsVorhanden};
    for (int i = 0; i < aCount; ++i) {
        TLYROrderKundenAuftrag a;
        a.SetAuftragsNr(1001 + i);
        a.SetBestellStatus(statuses[i % 6]);
        a.SetKommission(QStringLiteral("Kundin Müller %1").arg(i));
        a.SetErstelltAm(NowDays() - i % 300);
        a.SetRVorhanden(true);
        a.SetLVorhanden(true);
        a.SetRSph(-1.25);
        a.SetRCyl(0.5);
        a.SetRAchse(90);
        a.SetLSph(-1.5);
        a.SetRPd(32);
        a.SetLPd(31.5);
        a.SetGlasEDV(QStringLiteral("G16"));
        a.SetGlasName(QStringLiteral("Gleitsicht Komfort 1.6"));
        a.SetVergName(QStringLiteral("Superentspiegelung"));
        a.SetVergEDV(QStringLiteral("SET"));
        a.SetRDMSlash(QStringLiteral("65"));
        a.SetLDMSlash(QStringLiteral("65"));
        a.SetKommentar(QStringLiteral("Bitte bis Freitag\r\nDanke & Gruß"));
        a.AddToProtokoll(QStringLiteral("Auftrag neu angelegt"));
        // The order file alone: the backups are not what is measured.
        a.LYRXmlSaveToFile(a.LYRXmlGetAuftragsFileName());
    }
}

TBenchOrdersDir::TBenchOrdersDir(int aCount)
{
    SetBaseDirArgument(fDir.path());
    QDir(fDir.path()).mkpath(QStringLiteral("order"));
    QDir(fDir.path()).mkpath(QStringLiteral("LOG"));
    fObjects = std::make_unique<TProcessObjects>();
    WriteBenchOrders(aCount);
}

TBenchOrdersDir::~TBenchOrdersDir()
{
    fObjects.reset();
    SetBaseDirArgument(QString());
}
