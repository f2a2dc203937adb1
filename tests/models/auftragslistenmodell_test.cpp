// The order lists' answers to the list control: cells, counts, captions, marks kept in
// the orders, and the store's reload turned into a reset.

#include "models/auftragslistenmodell.h"
#include "models/auftragsspeichermeldungen.h"

#include "app/processobjects.h"
#include "base/datetime.h"
#include "listcore/nxlistsortedview.h"
#include "orders/auftragsspeicher.h"
#include "orders/kundenauftrag.h"
#include "support/tempbasedir.h"

#include <QDate>
#include <QSignalSpy>

namespace {

// Offen() builds a fresh model over the store's open list each time it is called.
class AuftragsListenModellTest : public TempBaseDirTest
{
protected:
    TAuftragsListenModell Offen() const
    {
        // The caption is read through the lambda on each call, so a model always shows the store's
        // current count.
        return TAuftragsListenModell(speicher.AuftragListeZuBestellen, [this] { return speicher.OffenCaption(); });
    }

    TLYROrderAuftragsspeicher speicher;
};

TEST_F(AuftragsListenModellTest, ColumnsAndCellsOfAnOrder)
{
    SaveOrder(1001, LYROrderKaBsIstBestelltTel, [](TLYROrderKundenAuftrag &a) {
        a.SetKommission(QStringLiteral("Müller, Anna"));
        // Noon on the 15th, yet the date cell holds only the day, 20240315.
        a.SetBestelltAm(DaysFromDate(QDate(2024, 3, 15)) + 0.5);
    });
    SaveOrder(1002);
    speicher.LoadAlleAuftraege();
    // Order 1001 is ordered by telephone, so it is row 0 of the ordered list, while 1002 stays
    // open.
    const TAuftragsListenModell bestellt(speicher.AuftragListeBestellt, [this] { return speicher.BestelltCaption(); });
    TLYROrderKundenAuftrag *auftrag = speicher.Auftrag(1001);
    const struct
    {
        int Spalte;
        QString Titel;
        QString Text;
        TnxListDataType Typ;
    } faelle[] = {
        {0, QStringLiteral("Kommission"), QStringLiteral("Müller, Anna"), cdtString},
        {1, QStringLiteral("Glas"), auftrag->GlasKomplettString(), cdtString},
        {2, QStringLiteral("Stärken Rechts"), QStringLiteral("R: ") + auftrag->RefraRechtsString(), cdtString},
        {3, QStringLiteral("Stärken Links"), QStringLiteral("L: ") + auftrag->RefraLinksString(), cdtString},
        {4, QStringLiteral("Bestellstatus"), QStringLiteral("ist bestellt (Tel)"), cdtString},
        {5, QStringLiteral("Bestellt am"), QStringLiteral("20240315"), cdtDate},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Spalte);
        QString titel;
        int breite = 0;
        // Spalte counts columns from 1 and Zelle from 0, hence the + 1.
        ASSERT_TRUE(TAuftragsListenModell::Spalte(fall.Spalte + 1, titel, breite));
        EXPECT_EQ(titel, fall.Titel);
        EXPECT_GT(breite, 0);
        QString text;
        TnxListDataType typ = cdtString;
        bestellt.Zelle(fall.Spalte, 0, text, typ);
        EXPECT_EQ(text, fall.Text);
        EXPECT_EQ(typ, fall.Typ);
    }
    QString titel;
    int breite = 0;
    // There are six columns, so 7 lies past the end.
    EXPECT_FALSE(TAuftragsListenModell::Spalte(7, titel, breite));
    // Not ordered yet: no date.
    QString datum = QStringLiteral("x");
    TnxListDataType typ = cdtString;
    // Row 0 of the open list is 1002, which has no order date, and the cell is cleared rather than
    // left as "x".
    Offen().Zelle(5, 0, datum, typ);
    EXPECT_TRUE(datum.isEmpty());
    EXPECT_EQ(bestellt.Caption(), QStringLiteral("Bestellt (1)"));
    EXPECT_EQ(Offen().Caption(), QStringLiteral("Offen (1)"));
}

TEST_F(AuftragsListenModellTest, MarksLiveInTheOrdersAndResetComesWithTheReload)
{
    SaveOrder(1001);
    SaveOrder(1002);
    // Created before the first load, so the spies see that load's reset as exactly one begin and
    // one end.
    TAuftragsspeicherMeldungen meldungen(speicher);
    QSignalSpy beginnt(&meldungen, &TAuftragsspeicherMeldungen::ResetBeginnt);
    QSignalSpy beendet(&meldungen, &TAuftragsspeicherMeldungen::ResetBeendet);
    speicher.LoadAlleAuftraege();
    EXPECT_EQ(beginnt.count(), 1);
    EXPECT_EQ(beendet.count(), 1);

    // This model still sees the third order after the later reload, so it reads the store's list
    // rather than a snapshot.
    const TAuftragsListenModell offen = Offen();
    EXPECT_EQ(offen.Anzahl(), 2);
    // SetMarkiert works on a const model because the mark is kept in the order object itself; row
    // 1 is 1002.
    offen.SetMarkiert(1, true);
    EXPECT_TRUE(speicher.Auftrag(1002)->Markiert());
    EXPECT_TRUE(offen.Markiert(1));
    EXPECT_FALSE(offen.Markiert(0));
    // A row past the end reads as unmarked.
    EXPECT_FALSE(offen.Markiert(5));

    SaveOrder(1003);
    speicher.LoadAlleAuftraege();
    EXPECT_EQ(beendet.count(), 2);
    EXPECT_EQ(offen.Anzahl(), 3);
    EXPECT_EQ(offen.Caption(), QStringLiteral("Offen (3)"));
}

// The hits of a search are picked from all orders in order rather than sorted: for every
// column that must be the order sorting them gives, also after an order changed and after
// a reload. Equal commissions and statuses test the order among equal cells.
TEST_F(AuftragsListenModellTest, HitsPickedFromAllOrdersInOrderAreTheSortedHits)
{
    // Five commissions against four statuses pair them differently from row to row; one name
    // appears in three spellings, so equal cells sort among each other.
    const char *kommissionen[] = {"Müller, Anna", "Mueller, Bernd", "Schmidt, Eva", "Müller, Anna", "MÜLLER, anna"};
    const TLYROrderKundenAuftragBestellstatus status[] = {LYROrderKaBsWirdBestellt, LYROrderKaBsIstBestelltDFUE,
                                                          LYROrderKaBsVorhanden, LYROrderKaBsIstBestelltTel};
    for (int i = 0; i < 12; ++i)
        SaveOrder(1001 + i, status[i % 4], [&](TLYROrderKundenAuftrag &a) {
            a.SetKommission(QString::fromUtf8(kommissionen[i % 5]));
            a.SetGlasEDV(i % 3 ? QStringLiteral("E15") : QStringLiteral("G16"));
            a.SetRVorhanden(true);
            // The sphere takes the four values 0, -0.25, -0.5 and -0.75, repeating in step with
            // the status.
            a.SetRSph(-0.25 * (i % 4));
            if (status[i % 4] != LYROrderKaBsWirdBestellt)
                a.SetBestelltAm(DaysFromDate(QDate(2024, 3, 1 + i % 3)) + 0.5);
        });
    speicher.LoadAlleAuftraege();
    // Built with true, unlike Offen(); the last check shows that Offen() declines to order its
    // rows.
    TAuftragsListenModell treffer(
        speicher.AuftragListeSuchen, [this] { return speicher.SuchenCaption(); }, true);
    const auto vergleichen = [&](const char *aWann) {
        // The sort index counts columns from 1, as Spalte does, so the cell column is sortIndex -
        // 1; index 0 is compared as well.
        for (int sortIndex = 0; sortIndex <= TAuftragsListenModell::SpaltenAnzahl; ++sortIndex) {
            TnxListSortedView sortiert;
            sortiert.Rebuild(treffer.Anzahl(), sortIndex,
                             [&](int aZeile, QString &aText, TnxListDataType &aTyp, quint32 &) {
                                 treffer.Zelle(sortIndex - 1, aZeile, aText, aTyp);
                             });
            TnxListSortedView gepickt;
            // Ordnen fills the view by picking hits from all orders, and it must match, row for
            // row, the view built from the cells.
            ASSERT_TRUE(treffer.Ordnen(sortIndex, gepickt)) << aWann;
            ASSERT_EQ(gepickt.Count(), sortiert.Count()) << aWann;
            for (int i = 0; i < sortiert.Count(); ++i)
                EXPECT_EQ(gepickt.DataRow(i), sortiert.DataRow(i))
                    << aWann << ", sort index " << sortIndex << ", row " << i;
        }
    };
    speicher.Suchen(QStringLiteral("müller"));
    // Of the 12 orders, i % 5 gives Schmidt only at i = 2 and 7, so 10 hits means the three
    // "Mueller, Bernd" orders match "müller" too.
    ASSERT_EQ(treffer.Anzahl(), 10);
    vergleichen("search");
    // Typed on, the search looks only among the last hits.
    speicher.Suchen(QStringLiteral("müller, anna"));
    // Only i % 5 in 0, 3 and 4 remains: i = 0, 3, 4, 5, 8, 9, 10, seven hits.
    ASSERT_EQ(treffer.Anzahl(), 7);
    vergleichen("search typed on");
    // Taken back, it has the earlier hits again.
    speicher.Suchen(QStringLiteral("müller"));
    ASSERT_EQ(treffer.Anzahl(), 10);
    vergleichen("search taken back");
    // Saved orders change their cells: a new commission and a new status.
    speicher.Auftrag(1001)->SetKommission(QStringLiteral("Müller, Zora"));
    // Both orders are changed and saved without a reload, so the next search must order them by
    // their new cells.
    speicher.Auftrag(1001)->LYRXmlSaveToFile(speicher.Auftrag(1001)->LYRXmlGetAuftragsFileName());
    speicher.Auftrag(1004)->SetBestellStatus(LYROrderKaBsVorhanden);
    speicher.Auftrag(1004)->LYRXmlSaveToFile(speicher.Auftrag(1004)->LYRXmlGetAuftragsFileName());
    speicher.Suchen(QStringLiteral("müller"));
    vergleichen("orders changed");
    // After the reload this order is among the hits without a new search, 11 in all.
    SaveOrder(1000 + 13, LYROrderKaBsWirdBestellt,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Aaa Müller")); });
    speicher.LoadAlleAuftraege();
    ASSERT_EQ(treffer.Anzahl(), 11);
    vergleichen("reload");

    // Other lists are left to the list control.
    TnxListSortedView view;
    EXPECT_FALSE(Offen().Ordnen(1, view));
}

} // namespace
