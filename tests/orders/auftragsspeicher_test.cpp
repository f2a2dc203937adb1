#include "ordertestfiles.h"

#include "app/processobjects.h"
#include "base/exceptions.h"
#include "orders/auftragsspeicher.h"
#include "support/autodeletevorgabenimspeicher.h"
#include "support/tempbasedir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
        for (const TLYROrderAuftragsRef &ref : liste)
            numbers.append(liste.Speicher().Auftrag(ref)->AuftragsNr());
        return numbers;
    }

    TLYROrderAuftragsspeicher fStore;
    TAutodeleteVorgabenImSpeicher fVorgaben;
};

} // namespace

TEST_F(OrderStoreTest, MixedDirectoryGivesTheThreeTabs)
{
    SaveOrder(1002, LYROrderKaBsIstBestelltDFUE);
    SaveOrder(1003, LYROrderKaBsDFUEFehler);
    SaveOrder(1001, LYROrderKaBsWirdBestellt);
    SaveOrder(99, LYROrderKaBsNichtBestellen);
    // Overwritten by hand with a code the program does not know.
    WriteFile(
        QStringLiteral("order/1003.nio"),
        "<LYROrder><order-id>1003</order-id><orderdetails><Bestellstatus>20</Bestellstatus></orderdetails></LYROrder>");
    // Not order files: a lock, other extensions. A directory and a foreign file
    // under an order file's name (in any letter case) are damaged orders.
    WriteFile(QStringLiteral("order/1001.nio.lck"), "1\nx\ny\n");
    WriteFile(QStringLiteral("order/notizen.txt"), "x");
    WriteFile(QStringLiteral("order/1004.nia"), "x");
    WriteFile(QStringLiteral("order/nio"), "x");
    WriteFile(QStringLiteral("order/Kopie.NiO"), "x");
    QDir(Path(QStringLiteral("order"))).mkdir(QStringLiteral("alt.nio"));
    WriteFile(QStringLiteral("order/kaputt.nio"), QByteArray("\x00\x01 kein XML", 12));

    fStore.LoadAlleAuftraege();
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), (QList<qint32>{0, 0, 0, 99, 1001, 1002, 1003}));
    EXPECT_EQ(Numbers(fStore.AuftragListeZuBestellen), (QList<qint32>{0, 0, 0, 99, 1001}));
    EXPECT_EQ(fStore.AuftragListeZuBestellen.Auftrag(0)->AuftragsNrText(), QStringLiteral("Kopie.NiO"));
    EXPECT_EQ(fStore.AuftragListeZuBestellen.Auftrag(1)->AuftragsNrText(), QStringLiteral("alt.nio"));
    EXPECT_EQ(fStore.AuftragListeZuBestellen.Auftrag(2)->AuftragsNrText(), QStringLiteral("kaputt.nio"));
    EXPECT_EQ(fStore.AuftragListeZuBestellen.Auftrag(2)->Bestellstatusstring(), QStringLiteral("Datei beschädigt"));
    EXPECT_EQ(fStore.AuftragListeZuBestellen.Auftrag(3)->AuftragsNrText(), QStringLiteral("99"));
    EXPECT_EQ(Numbers(fStore.AuftragListeBestellt), (QList<qint32>{1002}));
    EXPECT_EQ(fStore.AuftragListeVorhanden.Count(), 0);
    EXPECT_EQ(fStore.OffenCaption(), QStringLiteral("Offen (5)"));
    EXPECT_EQ(fStore.BestelltCaption(), QStringLiteral("Bestellt (1)"));
    EXPECT_EQ(fStore.VorhandenCaption(), QStringLiteral("Vorhanden (0)"));
    EXPECT_EQ(fStore.AuftragListeAlleAuftraege.NichtBestellenMenge(), 4);
    EXPECT_EQ(fStore.AuftragListeAlleAuftraege.BestellbareAuftraege(), 4);
    EXPECT_EQ(fStore.AuftragListeAlleAuftraege.Auftrag(7), nullptr);
    // The damaged file is shown, never rewritten.
    EXPECT_EQ(ReadFile(QStringLiteral("order/kaputt.nio")), QByteArray("\x00\x01 kein XML", 12));
}

// What stands in the folder under an order file's name without being a regular file is
// listed as damaged, and reading it never blocks: a pipe, a link to another order, a
// link to nothing.
TEST_F(OrderStoreTest, EntriesThatAreNoRegularFilesAreDamagedOrders)
{
    SaveOrder(1, LYROrderKaBsWirdBestellt);
    const QString dir = Path(QStringLiteral("order"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir + QStringLiteral("/3.nio")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("1.nio"), dir + QStringLiteral("/4.nio")));
    ASSERT_TRUE(QFile::link(QStringLiteral("fehlt.nio"), dir + QStringLiteral("/5.nio")));

    fStore.LoadAlleAuftraege();
    ASSERT_EQ(fStore.AuftragListeAlleAuftraege.Count(), 4);
    const struct
    {
        const char *text;
        bool damaged;
    } expected[] = {{"1", false}, {"3.nio", true}, {"4.nio", true}, {"5.nio", true}};
    for (int i = 0; i < 4; ++i) {
        const TLYROrderKundenAuftrag *a = fStore.AuftragListeAlleAuftraege.Auftrag(i);
        EXPECT_EQ(a->AuftragsNrText(), QString::fromLatin1(expected[i].text)) << i;
        EXPECT_EQ(a->Beschaedigt(), expected[i].damaged) << i;
    }
}

// A file whose content names another number stands for neither: saving it must
// not create or overwrite the other number's file.
TEST_F(OrderStoreTest, NumberInTheFileNameCounts)
{
    WriteFile(QStringLiteral("order/5.nio"), "<LYROrder><order-id>7</order-id></LYROrder>");
    fStore.LoadAlleAuftraege();
    ASSERT_EQ(fStore.AuftragListeAlleAuftraege.Count(), 1);
    TLYROrderKundenAuftrag *a = fStore.AuftragListeAlleAuftraege.Auftrag(0);
    EXPECT_TRUE(a->Beschaedigt());
    EXPECT_EQ(a->AuftragsNr(), 5);
    EXPECT_EQ(a->AuftragsNrText(), QStringLiteral("5.nio"));
    EXPECT_THROW(a->LYRXmlSaveToFile(), EInOutError);
    fStore.LoadAlleAuftraege();
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), (QList<qint32>{5}));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("order/7.nio"))));
}

// Numbers and file names held across a reload find the new order objects; what
// another workstation deleted meanwhile is gone. Damaged files, several of them
// with number 0 and one next to order 1001, never stand for an order.
TEST_F(OrderStoreTest, HeldNumbersFindTheNewOrdersAfterAReload)
{
    SaveOrder(1001, LYROrderKaBsWirdBestellt);
    SaveOrder(1002, LYROrderKaBsIstBestelltDFUE);
    SaveOrder(1003, LYROrderKaBsWirdBestellt);
    WriteFile(QStringLiteral("order/01001.nio"), "<LYROrder><order-id>1001</order-id></LYROrder>");
    WriteFile(QStringLiteral("order/kaputt.nio"), "");
    WriteFile(QStringLiteral("order/2001.nio"), "");
    fStore.LoadAlleAuftraege();
    TLYROrderKundenauftragListe gehalten(fStore);
    gehalten.AddAuftraegeFromList(fStore.AuftragListeAlleAuftraege);

    QStringList notices;
    // Before the reload the old objects are still there; after it the new ones are.
    fStore.SetOnBeforeReload([&] { notices << QStringLiteral("vor: ") + fStore.Auftrag(1001)->Kommission(); });
    fStore.SetOnAfterReload([&] { notices << QStringLiteral("nach: ") + fStore.Auftrag(1001)->Kommission(); });
    SaveOrder(1001, LYROrderKaBsNichtBestellen,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Neu")); });
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("order/1003.nio"))));
    ASSERT_TRUE(fStore.LoadAlleAuftraege());
    EXPECT_EQ(notices, (QStringList{"vor: Kunde 1001", "nach: Neu"}));

    QStringList gefunden;
    for (int i = 0; i < gehalten.Count(); ++i) {
        const TLYROrderKundenAuftrag *a = gehalten.Auftrag(i);
        gefunden << (a ? a->AuftragsNrText() + u' ' + a->Kommission() : QStringLiteral("-"));
    }
    EXPECT_EQ(gefunden, (QStringList{"kaputt.nio ", "01001.nio ", "1001 Neu", "1002 Kunde 1002", "-", "2001.nio "}));

    const struct
    {
        TLYROrderAuftragsRef ref;
        const char *text; // AuftragsNrText of what is found; null for nothing
    } cases[] = {
        {{1001, {}}, "1001"},
        {{1003, {}}, nullptr},
        {{0, QStringLiteral("01001.nio")}, "01001.nio"},
        {{0, QStringLiteral("kaputt.nio")}, "kaputt.nio"},
        {{0, {}}, nullptr},
        {{2001, QStringLiteral("2001.nio")}, "2001.nio"},
        {{2001, {}}, nullptr},
        {{1003, QStringLiteral("1003.nio")}, nullptr},
    };
    for (const auto &c : cases) {
        const TLYROrderKundenAuftrag *a = fStore.Auftrag(c.ref);
        const QString ref = QString::number(c.ref.AuftragsNr) + u'|' + c.ref.DateiName;
        if (!c.text) {
            EXPECT_EQ(a, nullptr) << ref.toStdString();
            continue;
        }
        ASSERT_NE(a, nullptr) << ref.toStdString();
        EXPECT_EQ(a->AuftragsNrText(), QString::fromUtf8(c.text)) << ref.toStdString();
        EXPECT_EQ(a, fStore.Auftrag(a->AuftragsRef()));
    }
    EXPECT_EQ(fStore.Auftrag(1001)->Kommission(), QStringLiteral("Neu"));
    EXPECT_EQ(fStore.Auftrag(2001), nullptr);
    EXPECT_EQ(Numbers(fStore.AuftragListeZuBestellen), (QList<qint32>{0, 0, 1001, 2001}));
}

// Orders read beforehand stand for the folder in the next load only when it runs then:
// a load put off by a hold reads the folder as it is when the hold ends.
TEST_F(OrderStoreTest, OrdersReadBeforehandServeOnlyTheLoadThatRunsNow)
{
    SaveOrder(1001, LYROrderKaBsWirdBestellt);
    fStore.GelesenVorgeben(TLYROrderAuftragsspeicher::AuftraegeLesen(fStore.Katalog()));
    SaveOrder(1002, LYROrderKaBsWirdBestellt);
    ASSERT_TRUE(fStore.LoadAlleAuftraege());
    EXPECT_EQ(Numbers(fStore.AuftragListeZuBestellen), (QList<qint32>{1001}));

    fStore.GelesenVorgeben(TLYROrderAuftragsspeicher::AuftraegeLesen(fStore.Katalog()));
    {
        TLYROrderAuftragsspeicher::TReloadHold hold(fStore);
        EXPECT_FALSE(fStore.LoadAlleAuftraege());
        SaveOrder(1003, LYROrderKaBsWirdBestellt);
    }
    EXPECT_EQ(Numbers(fStore.AuftragListeZuBestellen), (QList<qint32>{1001, 1002, 1003}));
}

// The store reads its files a few at a time: every one of many is read whole as its own order,
// a damaged one among them and one of megabytes (which ends a batch early) included.
TEST_F(OrderStoreTest, ManyFilesAreEachReadAsTheirOwnOrder)
{
    constexpr int kAnzahl = 70;
    const QByteArray grosseNotiz(1536 * 1024, 'x');
    for (int nr = 1; nr <= kAnzahl; ++nr) {
        const QByteArray notiz = nr == 5 ? grosseNotiz : QByteArray::number(nr * 7);
        WriteFile(QStringLiteral("order/%1.nio").arg(nr), nr == 40 ? QByteArray("<LYROrder><order-id>40</order-id>")
                                                                   : "<LYROrder><order-id>" + QByteArray::number(nr)
                                                                         + "</order-id><memo>" + notiz
                                                                         + "</memo></LYROrder>");
    }
    fStore.LoadAlleAuftraege();
    ASSERT_EQ(fStore.AuftragListeAlleAuftraege.Count(), kAnzahl);
    for (int nr = 1; nr <= kAnzahl; ++nr) {
        const TLYROrderKundenAuftrag *auftrag = fStore.Auftrag(TLYROrderAuftragsRef{nr, QString()});
        if (nr == 40) {
            EXPECT_EQ(auftrag, nullptr);
            continue;
        }
        ASSERT_NE(auftrag, nullptr) << nr;
        EXPECT_EQ(auftrag->Notiz(), nr == 5 ? QString::fromLatin1(grosseNotiz) : QString::number(nr * 7)) << nr;
    }
    const TLYROrderKundenAuftrag *kaputt = fStore.Auftrag(TLYROrderAuftragsRef{40, QStringLiteral("40.nio")});
    ASSERT_NE(kaputt, nullptr);
    EXPECT_TRUE(kaputt->Beschaedigt());
}

TEST_F(OrderStoreTest, MissingOrdersDirectoryGivesAnEmptyStore)
{
    ASSERT_TRUE(QDir(Path(QStringLiteral("order"))).removeRecursively());
    fStore.LoadAlleAuftraege();
    EXPECT_EQ(fStore.AuftragListeAlleAuftraege.Count(), 0);
}

TEST_F(OrderStoreTest, CleanUpDeletesOldOrderedAndArrivedOrdersOnly)
{
    fVorgaben.abAlter = 90;
    SaveOrder(1, LYROrderKaBsIstBestelltDFUE, Aged(100, 91)); // old enough
    SaveOrder(2, LYROrderKaBsIstBestelltTel, Aged(100, 30));  // ordered recently
    SaveOrder(3, LYROrderKaBsVorhanden, Aged(95, 92));        // old enough
    SaveOrder(4, LYROrderKaBsVorhanden, Aged(50, 92));        // created recently
    SaveOrder(5, LYROrderKaBsWirdBestellt, Aged(200, 200));   // open: never
    SaveOrder(6, LYROrderKaBsNichtBestellen, Aged(200, 200)); // held back: never
    WriteFile(QStringLiteral("order/7.nio"),
              "<LYROrder><order-id>7</order-id><orderdetails><Bestellstatus>20</Bestellstatus>"
              "<ErstelltAm>200001010000</ErstelltAm><BestelltAm>200001010000</BestelltAm></orderdetails></LYROrder>");
    fStore.LoadAlleAuftraege();

    const struct
    {
        qint64 wochentag;
        bool runs;
    } days[] = {{2, false}, {3, true}}; // 2024-03-05 is a Tuesday: weekday 3
    // Weekday 2 (Monday) on a Tuesday: nothing happens, not even a text.
    QStringList texts;
    fVorgaben.wochentag = days[0].wochentag;
    EXPECT_TRUE(fStore
                    .AlteAuftraegeLoeschen(
                        fVorgaben, [&texts](const QString &t) { texts << t; }, Now())
                    .isEmpty());
    EXPECT_TRUE(texts.isEmpty());

    fVorgaben.wochentag = days[1].wochentag;
    EXPECT_EQ(fStore.AlteAuftraegeLoeschen(
                  fVorgaben, [&texts](const QString &t) { texts << t; }, Now()),
              (QList<qint32>{1, 3}));
    EXPECT_EQ(texts, (QStringList{"Lösche Aufträge, die älter sind als 90 Tage. Bitte warten...",
                                  "Aufträge erneut einlesen"}));
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), (QList<qint32>{2, 4, 5, 6, 7}));
    QStringList archived;
    for (const auto &entry : ZipEntries(Path(QStringLiteral("LOG/LYROrderDelfiles.zip"))))
        archived << entry.first;
    EXPECT_EQ(archived, (QStringList{"1.nio", "3.nio"}));

    // Every day with weekday 0; d = 0 takes every ordered and arrived order.
    fVorgaben.wochentag = 0;
    fVorgaben.abAlter = 0;
    EXPECT_EQ(fStore.AlteAuftraegeLoeschen(fVorgaben, {}, Now()), (QList<qint32>{2, 4}));
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), (QList<qint32>{5, 6, 7}));
}

// A clean-up or backup killed while the archive was written leaves the ZIP library's
// temporary file; the next clean-up removes it once stale and finds every order in
// the folder or in the archive.
TEST_F(OrderStoreTest, CleanUpAfterAKilledOneRemovesItsLitter)
{
    fVorgaben.wochentag = 0;
    fVorgaben.abAlter = 90;
    SaveOrder(815, LYROrderKaBsVorhanden, Aged(200, 200));
    TLYROrderKundenAuftrag frueher;
    ASSERT_TRUE(frueher.LYRXmlLoadFromFile(815));
    ASSERT_TRUE(frueher.LYRXmlDoDeleteFile());
    // The killed run had not got as far as removing order 1.
    SaveOrder(1, LYROrderKaBsIstBestelltDFUE, Aged(100, 91));
    SaveOrder(2, LYROrderKaBsWirdBestellt);

    const struct
    {
        const char *name;
        qint64 lastWrittenSecsAgo;
        bool removed;
    } planted[] = {
        {"LYROrderDelfiles.zip.Ab12Cd", 2 * 3600, true},
        {"LYROrderBak_202402.zip.Qw3Er9", 2 * 3600, true},
        // Being written right now by another workstation.
        {"LYROrderDelfiles.zip.Xy34Zw", 10, false},
        {"LYROrderBak_202403.zip.fresh1", 0, false},
        // Not the library's temporary files of these archives.
        {"LYROrderDelfiles.zip.tmp", 2 * 3600, false},
        {"Protokoll.zip.Ab12Cd", 2 * 3600, false},
    };
    const QByteArray partial("PK\x03\x04 abgebrochen");
    for (const auto &p : planted) {
        const QString file = Path(QStringLiteral("LOG/") + QString::fromLatin1(p.name));
        WriteFileBytes(file, partial);
        SetModified(file, QDateTime::currentDateTime().addSecs(-p.lastWrittenSecsAgo));
    }
    fStore.LoadAlleAuftraege();

    EXPECT_EQ(fStore.AlteAuftraegeLoeschen(fVorgaben, {}, Now()), QList<qint32>{1});

    for (const auto &p : planted)
        EXPECT_EQ(QFile::exists(Path(QStringLiteral("LOG/") + QString::fromLatin1(p.name))), !p.removed) << p.name;
    QStringList archived;
    for (const auto &entry : ZipEntries(Path(QStringLiteral("LOG/LYROrderDelfiles.zip"))))
        archived << entry.first;
    EXPECT_EQ(archived, (QStringList{"815.nio", "1.nio"}));
    EXPECT_EQ(Numbers(fStore.AuftragListeAlleAuftraege), QList<qint32>{2});
}
