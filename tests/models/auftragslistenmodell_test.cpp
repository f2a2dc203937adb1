// The order lists' answers to the list control: cells, counts, captions, marks kept in
// the orders, and the store's reload turned into a reset.

#include "models/auftragslistenmodell.h"
#include "models/auftragsspeichermeldungen.h"

#include "app/processobjects.h"
#include "base/datetime.h"
#include "orders/auftragsspeicher.h"
#include "orders/kundenauftrag.h"
#include "support/tempbasedir.h"

#include <QDate>
#include <QSignalSpy>

namespace {

class AuftragsListenModellTest : public TempBaseDirTest
{
protected:
    TAuftragsListenModell Offen() const
    {
        return TAuftragsListenModell(speicher.AuftragListeZuBestellen, [this] { return speicher.OffenCaption(); });
    }

    TLYROrderAuftragsspeicher speicher;
};

TEST_F(AuftragsListenModellTest, ColumnsAndCellsOfAnOrder)
{
    SaveOrder(1001, LYROrderKaBsIstBestelltTel, [](TLYROrderKundenAuftrag &a) {
        a.SetKommission(QStringLiteral("Müller, Anna"));
        a.SetBestelltAm(DaysFromDate(QDate(2024, 3, 15)) + 0.5);
    });
    SaveOrder(1002);
    speicher.LoadAlleAuftraege();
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
    EXPECT_FALSE(TAuftragsListenModell::Spalte(7, titel, breite));
    // Not ordered yet: no date.
    QString datum = QStringLiteral("x");
    TnxListDataType typ = cdtString;
    Offen().Zelle(5, 0, datum, typ);
    EXPECT_TRUE(datum.isEmpty());
    EXPECT_EQ(bestellt.Caption(), QStringLiteral("Bestellt (1)"));
    EXPECT_EQ(Offen().Caption(), QStringLiteral("Offen (1)"));
}

TEST_F(AuftragsListenModellTest, MarksLiveInTheOrdersAndResetComesWithTheReload)
{
    SaveOrder(1001);
    SaveOrder(1002);
    TAuftragsspeicherMeldungen meldungen(speicher);
    QSignalSpy beginnt(&meldungen, &TAuftragsspeicherMeldungen::ResetBeginnt);
    QSignalSpy beendet(&meldungen, &TAuftragsspeicherMeldungen::ResetBeendet);
    speicher.LoadAlleAuftraege();
    EXPECT_EQ(beginnt.count(), 1);
    EXPECT_EQ(beendet.count(), 1);

    const TAuftragsListenModell offen = Offen();
    EXPECT_EQ(offen.Anzahl(), 2);
    offen.SetMarkiert(1, true);
    EXPECT_TRUE(speicher.Auftrag(1002)->Markiert());
    EXPECT_TRUE(offen.Markiert(1));
    EXPECT_FALSE(offen.Markiert(0));
    EXPECT_FALSE(offen.Markiert(5));

    SaveOrder(1003);
    speicher.LoadAlleAuftraege();
    EXPECT_EQ(beendet.count(), 2);
    EXPECT_EQ(offen.Anzahl(), 3);
    EXPECT_EQ(offen.Caption(), QStringLiteral("Offen (3)"));
}

} // namespace
