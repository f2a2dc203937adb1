#include "ordertestfiles.h"

#include "app/processobjects.h"
#include "orders/auftragsspeicher.h"
#include "support/tempbasedir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Tuesday noon.
TDateTime Now()
{
    return DaysFromDate(QDate(2024, 3, 5)) + 0.5;
}

// Created and ordered that many days before Now().
std::function<void(TLYROrderKundenAuftrag &)> Aged(double erstelltVorTagen, double bestelltVorTagen)
{
    return [=](TLYROrderKundenAuftrag &a) {
        a.SetErstelltAm(Now() - erstelltVorTagen);
        a.SetBestelltAm(Now() - bestelltVorTagen);
    };
}

class OrderStoreTest : public TempBaseDirTest
{
protected:
    static QList<qint32> Numbers(const TLYROrderKundenauftragListe &liste)
    {
        QList<qint32> numbers;
        for (const TLYROrderKundenAuftrag *a : liste)
            numbers.append(a->AuftragsNr());
        return numbers;
    }

    TLYROrderAuftragsspeicher fStore;
};

} // namespace

TEST_F(OrderStoreTest, MixedDirectoryGivesTheThreeTabs)
{
    SaveOrder(1002, LYROrderKaBsIstBestelltDFUE);
    SaveOrder(1003, LYROrderKaBsDFUEFehler);
    SaveOrder(1001, LYROrderKaBsWirdBestellt);
    SaveOrder(99, LYROrderKaBsNichtBestellen);
    // Overwritten by hand with a code the program does not know.
    WriteFile(QStringLiteral("order/1003.nio"),
              "<LYROrder><order-id>1003</order-id><orderdetails><Bestellstatus>20</Bestellstatus></orderdetails></LYROrder>");
    // Not order files: a lock, other extensions, a directory; a foreign file that is one.
    WriteFile(QStringLiteral("order/1001.nio.lck"), "1\nx\ny\n");
    WriteFile(QStringLiteral("order/notizen.txt"), "x");
    QDir(Path(QStringLiteral("order"))).mkdir(QStringLiteral("alt.nio"));
    WriteFile(QStringLiteral("order/kaputt.nio"), QByteArray("\x00\x01 kein XML", 12));

    fStore.LoadAlleAuftraege();
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), (QList<qint32>{0, 99, 1001, 1002, 1003}));
    EXPECT_EQ(Numbers(fStore.AuftragListeZuBestellen), (QList<qint32>{0, 99, 1001}));
    EXPECT_EQ(Numbers(fStore.AuftragListeBestellt), (QList<qint32>{1002}));
    EXPECT_EQ(fStore.AuftragListeVorhanden.Count(), 0);
    EXPECT_EQ(fStore.OffenCaption(), QStringLiteral("Offen (3)"));
    EXPECT_EQ(fStore.BestelltCaption(), QStringLiteral("Bestellt (1)"));
    EXPECT_EQ(fStore.VorhandenCaption(), QStringLiteral("Vorhanden (0)"));
    EXPECT_EQ(fStore.AuftragListeAlleAuftraege.NichtBestellenMenge(), 1);
    EXPECT_EQ(fStore.AuftragListeAlleAuftraege.BestellbareAuftraege(), 5);
    EXPECT_EQ(fStore.AuftragListeAlleAuftraege.Auftrag(5), nullptr);
    // The damaged file is shown, never rewritten.
    EXPECT_EQ(ReadFile(QStringLiteral("order/kaputt.nio")), QByteArray("\x00\x01 kein XML", 12));
}

TEST_F(OrderStoreTest, NumberInsideTheFileCounts)
{
    WriteFile(QStringLiteral("order/5.nio"), "<LYROrder><order-id>7</order-id></LYROrder>");
    fStore.LoadAlleAuftraege();
    ASSERT_EQ(fStore.AuftragListeAlleAuftraege.Count(), 1);
    TLYROrderKundenAuftrag *a = fStore.AuftragListeAlleAuftraege.Auftrag(0);
    EXPECT_EQ(a->AuftragsNr(), 7);
    ASSERT_TRUE(a->LYRXmlSaveToFile());
    fStore.LoadAlleAuftraege();
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), (QList<qint32>{7, 7}));
}

TEST_F(OrderStoreTest, MissingOrdersDirectoryGivesAnEmptyStore)
{
    ASSERT_TRUE(QDir(Path(QStringLiteral("order"))).removeRecursively());
    fStore.LoadAlleAuftraege();
    EXPECT_EQ(fStore.AuftragListeAlleAuftraege.Count(), 0);
}

TEST_F(OrderStoreTest, CleanUpDeletesOldOrderedAndArrivedOrdersOnly)
{
    IniG().SetVorgabe_AutodeleteAbAlter(90);
    SaveOrder(1, LYROrderKaBsIstBestelltDFUE, Aged(100, 91));  // old enough
    SaveOrder(2, LYROrderKaBsIstBestelltTel, Aged(100, 30));   // ordered recently
    SaveOrder(3, LYROrderKaBsVorhanden, Aged(95, 92));         // old enough
    SaveOrder(4, LYROrderKaBsVorhanden, Aged(50, 92));         // created recently
    SaveOrder(5, LYROrderKaBsWirdBestellt, Aged(200, 200));    // open: never
    SaveOrder(6, LYROrderKaBsNichtBestellen, Aged(200, 200));  // held back: never
    WriteFile(QStringLiteral("order/7.nio"),
              "<LYROrder><order-id>7</order-id><orderdetails><Bestellstatus>20</Bestellstatus>"
              "<ErstelltAm>200001010000</ErstelltAm><BestelltAm>200001010000</BestelltAm></orderdetails></LYROrder>");
    fStore.LoadAlleAuftraege();

    const struct
    {
        qint64 wochentag;
        bool runs;
    } days[] = {{2, false}, {3, true}};  // 2024-03-05 is a Tuesday: weekday 3
    // Weekday 2 (Monday) on a Tuesday: nothing happens, not even a text.
    QStringList texts;
    IniG().SetVorgabe_AutodeleteWochentag(days[0].wochentag);
    EXPECT_TRUE(fStore.AlteAuftraegeLoeschen([&texts](const QString &t) { texts << t; }, Now()).isEmpty());
    EXPECT_TRUE(texts.isEmpty());

    IniG().SetVorgabe_AutodeleteWochentag(days[1].wochentag);
    EXPECT_EQ(fStore.AlteAuftraegeLoeschen([&texts](const QString &t) { texts << t; }, Now()),
              (QList<qint32>{1, 3}));
    EXPECT_EQ(texts, (QStringList{"Lösche Aufträge, die älter sind als 90 Tage. Bitte warten...",
                                  "Aufträge erneut einlesen"}));
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), (QList<qint32>{2, 4, 5, 6, 7}));
    QStringList archived;
    for (const auto &entry : ZipEntries(Path(QStringLiteral("LOG/LYROrderDelfiles.zip"))))
        archived << entry.first;
    EXPECT_EQ(archived, (QStringList{"1.nio", "3.nio"}));

    // Every day with weekday 0; d = 0 takes every ordered and arrived order.
    IniG().SetVorgabe_AutodeleteWochentag(0);
    IniG().SetVorgabe_AutodeleteAbAlter(0);
    EXPECT_EQ(fStore.AlteAuftraegeLoeschen({}, Now()), (QList<qint32>{2, 4}));
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), (QList<qint32>{5, 6, 7}));
}
