// The main window's operations on real order files: templates, editing only open
// orders, status entries on marked orders, hold back, delete, locked and damaged files.

#include "workflow/auftragsablauf.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "orders/orderfilelock.h"
#include "support/clirunner.h"
#include "support/demobasedir.h"
#include "support/scriptednoticesandquestions.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"
#include "workflow/bestellstatussetzen.h"

#include <QDir>
#include <QFile>

namespace {

// Any date saved later is greater, so the tests use this value to tell a kept date from a renewed
// one.
constexpr TDateTime kLetzteWoche = 46000.25;
using TAsked = TScriptedNoticesAndQuestions::TAsked;

// The fixture shares one order store and a scripted stub for notices and questions. It makes the
// TAuftragsablauf on first use. The edit callback records the values it is shown in gesehen,
// applies bearbeiten if set, and returns bestaetigen as the dialog's answer.
class AuftragsablaufTest : public TempBaseDirTest
{
protected:
    // Ordered last week, with a protocol, prism on the left and remote edging values.
    void SaveBestellt(qint32 aNummer, TLYROrderKundenAuftragBestellstatus aStatus = LYROrderKaBsIstBestelltDFUE) const
    {
        // The lambda adds the ordered date, a left lens with prism, a basis and a width, and a
        // protocol line dated kLetzteWoche.
        SaveOrder(aNummer, aStatus, [](TLYROrderKundenAuftrag &a) {
            a.SetBestelltAm(kLetzteWoche);
            a.SetLVorhanden(true);
            a.SetLSph(2.25);
            a.SetLPrisma(1.5);
            a.SetLBasis(90);
            a.SetScheibenBreite(52.5);
            a.AddToProtokoll(QStringLiteral("Bestellstatus umgestellt"), kLetzteWoche);
        });
    }

    TAuftragsablauf &Ablauf()
    {
        // The object is made on first use, so each test can write its order files beforehand.
        // AuftraegeNeuLaden then reads them into the lists.
        if (!fAblauf) {
            // The lambda stands for the edit dialog. An empty gesehen afterwards means no dialog
            // was opened.
            fAblauf = std::make_unique<TAuftragsablauf>(speicher, meldungen, [this](TLYROrderKundenAuftrag &a) {
                gesehen.emplace_back(a.Werte());
                if (bearbeiten)
                    bearbeiten(a);
                return bestaetigen;
            });
            fAblauf->AuftraegeNeuLaden();
        }
        return *fAblauf;
    }

    void Waehlen(TAuftragsTab aTab, qint32 aNummer)
    {
        Ablauf().SetAktiverTab(aTab);
        // This chooses the row holding aNummer. If no row holds it, the earlier choice stays, so
        // the ASSERT only catches a tab with nothing chosen.
        for (int i = 0; i < Ablauf().AktiveListe().Count(); ++i)
            if (Ablauf().AktiveListe().Auftrag(i)->AuftragsNr() == aNummer)
                Ablauf().SetGewaehlteZeile(i);
        ASSERT_NE(Ablauf().GewaehlterAuftrag(), nullptr);
    }

    static TLYROrderKundenauftragWerte Lesen(qint32 aNummer)
    {
        TLYROrderKundenAuftrag a;
        EXPECT_TRUE(a.LYRXmlLoadFromFile(aNummer));
        return a.Werte();
    }

    static QString LetzteZeile(const TLYROrderKundenauftragWerte &a)
    {
        // This takes the last protocol line after trimming and returns everything after its first
        // run of three spaces. A line "X   Gläser sind eingetroffen." yields "Gläser sind
        // eingetroffen.".
        return a.Protokoll().trimmed().section(u'\n', -1).section(QStringLiteral("   "), 1);
    }

    QList<qint32> Nummern(TAuftragsTab aTab)
    {
        QList<qint32> nummern;
        for (int i = 0; i < Ablauf().Liste(aTab).Count(); ++i)
            nummern.append(Ablauf().Liste(aTab).Auftrag(i)->AuftragsNr());
        return nummern;
    }

    TLYROrderAuftragsspeicher speicher;
    // Questions take the answers queued with Answer. Asked records each notice and question put,
    // with its kind and text.
    TScriptedNoticesAndQuestions meldungen;
    std::vector<TLYROrderKundenauftragWerte> gesehen;
    // bearbeiten is the change the dialog makes to the order; when empty, the dialog changes
    // nothing.
    std::function<void(TLYROrderKundenAuftrag &)> bearbeiten;
    // When false, the dialog reports a cancel, and the new order or edit is dropped.
    bool bestaetigen = true;

private:
    std::unique_ptr<TAuftragsablauf> fAblauf;
};

TEST_F(AuftragsablaufTest, TemplateCopiesTheLensesButNotCommissionProtocolDateOrNotes)
{
    SaveBestellt(1001);
    {
        TLYROrderKundenAuftrag vorlage;
        ASSERT_TRUE(vorlage.LYRXmlLoadFromFile(1001));
        // The comment and note are put on the template to show that they stay there and are not
        // copied.
        vorlage.SetKommentar(QStringLiteral("Kundin ruft an, Tel. 0171 2345678"));
        vorlage.SetNotiz(QStringLiteral("Zahlt bar"));
        ASSERT_TRUE(vorlage.LYRXmlSaveToFile());
    }
    Waehlen(tabBestellt, 1001);
    bearbeiten = [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Neukunde")); };
    const qint32 neu = Ablauf().NeuerAuftragMitVorlage();

    ASSERT_EQ(gesehen.size(), 1u);
    // The dialog sees an order that has no number yet, 0, and empty commission, protocol, comment
    // and note.
    EXPECT_EQ(gesehen[0].AuftragsNr(), 0);
    EXPECT_TRUE(gesehen[0].Kommission().isEmpty());
    EXPECT_TRUE(gesehen[0].Protokoll().isEmpty());
    EXPECT_TRUE(gesehen[0].Kommentar().isEmpty());
    EXPECT_TRUE(gesehen[0].Notiz().isEmpty());
    // The copy is saved under a number above the template's.
    ASSERT_GT(neu, 1001);
    const TLYROrderKundenauftragWerte kopie = Lesen(neu);
    const TLYROrderKundenauftragWerte vorlage = Lesen(1001);
    EXPECT_EQ(kopie.Kommission(), QStringLiteral("Neukunde"));
    EXPECT_EQ(kopie.BestellStatus(), LYROrderKaBsWirdBestellt);
    EXPECT_EQ(kopie.BestelltAm(), 0);
    EXPECT_TRUE(kopie.Protokoll().isEmpty());
    EXPECT_TRUE(kopie.Kommentar().isEmpty());
    EXPECT_TRUE(kopie.Notiz().isEmpty());
    EXPECT_EQ(vorlage.Notiz(), QStringLiteral("Zahlt bar"));
    // The lens values are compared member by member through pointers to the getters.
    for (auto wert : {&TLYROrderKundenauftragWerte::RSph, &TLYROrderKundenauftragWerte::LSph,
                      &TLYROrderKundenauftragWerte::LPrisma, &TLYROrderKundenauftragWerte::ScheibenBreite})
        EXPECT_EQ((kopie.*wert)(), (vorlage.*wert)());
    EXPECT_EQ(kopie.GlasEDV(), vorlage.GlasEDV());
    EXPECT_EQ(vorlage.BestelltAm(), kLetzteWoche);
    // The new order is chosen on its tab.
    EXPECT_EQ(Ablauf().AktiverTab(), tabZuBestellen);
    ASSERT_NE(Ablauf().GewaehlterAuftrag(), nullptr);
    EXPECT_EQ(Ablauf().GewaehlterAuftrag()->AuftragsNr(), neu);
}

TEST_F(AuftragsablaufTest, NewOrderNotConfirmedLeavesNoFile)
{
    SaveOrder(1001);
    bestaetigen = false;
    // An unconfirmed dialog makes NeuerAuftrag return 0 and writes no file.
    EXPECT_EQ(Ablauf().NeuerAuftrag(), 0);
    ASSERT_EQ(gesehen.size(), 1u);
    // A new order offers both lenses.
    EXPECT_TRUE(gesehen[0].RVorhanden() && gesehen[0].LVorhanden());
    EXPECT_EQ(Nummern(tabZuBestellen), QList<qint32>{1001});
}

// A new order whose file cannot be written is said to be unsaved, not shown as saved.
TEST_F(AuftragsablaufTest, ANewOrderThatCannotBeWrittenIsReported)
{
    SaveOrder(1001);
    // With the last number at 1001, the new order is meant to be 1002, whose file lock another
    // instance holds.
    IniG().SetVorgabe_LetzteAuftragsNr(1001);
    TLYROrderFileLock anderer(OrderFileName(1002));
    ASSERT_TRUE(anderer.TryLock());
    EXPECT_EQ(Ablauf().NeuerAuftrag(), 0);
    EXPECT_EQ(gesehen.size(), 1u);
    ASSERT_FALSE(meldungen.Asked().isEmpty());
    EXPECT_EQ(meldungen.Asked().last().Kind, TScriptedNoticesAndQuestions::Warning);
    EXPECT_TRUE(
        meldungen.Asked().last().Text.startsWith(QStringLiteral("Der Auftrag 1002 konnte nicht gespeichert werden")))
        << meldungen.Asked().last().Text.toStdString();
    // No file is left behind, and the open tab still shows only 1001.
    EXPECT_FALSE(QFile::exists(OrderFileName(1002)));
    EXPECT_EQ(Nummern(tabZuBestellen), QList<qint32>{1001});
}

TEST_F(AuftragsablaufTest, EditOnlyOnTheOpenTab)
{
    SaveOrder(1001);
    SaveBestellt(1002);
    bearbeiten = [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Geändert")); };
    // The bytes are kept to show that a refused edit leaves the file untouched.
    const QByteArray bestellt = ReadFileBytes(OrderFileName(1002));

    Waehlen(tabBestellt, 1002);
    // The edit switch is off on the ordered tab, and a direct call is refused without opening the
    // dialog.
    EXPECT_FALSE(Ablauf().Schalter().Aendern);
    EXPECT_FALSE(Ablauf().AuftragAendern());
    EXPECT_TRUE(gesehen.empty());
    EXPECT_EQ(ReadFileBytes(OrderFileName(1002)), bestellt);

    Waehlen(tabZuBestellen, 1001);
    EXPECT_TRUE(Ablauf().Schalter().Aendern);
    EXPECT_TRUE(Ablauf().AuftragAendern());
    EXPECT_EQ(Lesen(1001).Kommission(), QStringLiteral("Geändert"));
    // The change date moves past kLetzteWoche.
    EXPECT_GT(Lesen(1001).GeaendertAm(), kLetzteWoche);
    // No lock file remains after the save.
    EXPECT_FALSE(QFile::exists(OrderFileName(1001) + QStringLiteral(".lck")));
}

// The search tab: the chosen order stays while it is a hit, an open hit is edited
// there and the hits follow the edit, and the end of the search goes back to where
// the user was.
TEST_F(AuftragsablaufTest, SearchTabKeepsTheChoiceEditsOpenHitsAndGoesBack)
{
    SaveOrder(1001);
    SaveBestellt(1002);
    Waehlen(tabBestellt, 1002);

    // "kunde 100" matches both "Kunde 1001" and "Kunde 1002", ignoring case. The chosen 1002 stays
    // chosen as a hit.
    Ablauf().Suchen(QStringLiteral("kunde 100"));
    EXPECT_EQ(Ablauf().AktiverTab(), tabSuchen);
    EXPECT_EQ(Nummern(tabSuchen), (QList<qint32>{1001, 1002}));
    ASSERT_NE(Ablauf().GewaehlterAuftrag(), nullptr);
    EXPECT_EQ(Ablauf().GewaehlterAuftrag()->AuftragsNr(), 1002);
    // Ordered orders are not edited, also not from here.
    EXPECT_FALSE(Ablauf().AuftragAendern());
    EXPECT_TRUE(gesehen.empty());

    Ablauf().Suchen(QStringLiteral("KUNDE 1001"));
    EXPECT_EQ(Nummern(tabSuchen), QList<qint32>{1001});
    // 1002 is no longer a hit, so nothing is chosen.
    EXPECT_EQ(Ablauf().GewaehlterAuftrag(), nullptr);
    Ablauf().SetGewaehlteZeile(0);
    bearbeiten = [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Anna")); };
    EXPECT_TRUE(Ablauf().AuftragAendern());
    EXPECT_EQ(Lesen(1001).Kommission(), QStringLiteral("Anna"));
    // After the edit 1001 is named Anna and no longer matches, so the hits are refreshed to none
    // while the search tab stays.
    EXPECT_EQ(Nummern(tabSuchen), QList<qint32>());
    EXPECT_EQ(Ablauf().AktiverTab(), tabSuchen);

    // Blank text ends the search as an empty one does. The tab and choice from before the search
    // come back.
    Ablauf().Suchen(QStringLiteral("  "));
    EXPECT_FALSE(Ablauf().SucheAktiv());
    EXPECT_EQ(Ablauf().AktiverTab(), tabBestellt);
    ASSERT_NE(Ablauf().GewaehlterAuftrag(), nullptr);
    EXPECT_EQ(Ablauf().GewaehlterAuftrag()->AuftragsNr(), 1002);
}

// A hit chosen on the search tab is marked there, as a click marks it; back on the tab
// before, the marks are as they were.
TEST_F(AuftragsablaufTest, EndOfTheSearchRestoresTheMarks)
{
    SaveOrder(1001);
    SaveOrder(1002);
    Waehlen(tabZuBestellen, 1002);
    Ablauf().GewaehlterAuftrag()->SetMarkiert(true);

    Ablauf().Suchen(QStringLiteral("kunde 1001"));
    ASSERT_EQ(Ablauf().AktiveListe().Count(), 1);
    Ablauf().SetGewaehlteZeile(0);
    // This mark is on the hit, which is the same order object as 1001 on the open tab.
    Ablauf().GewaehlterAuftrag()->SetMarkiert(true);

    Ablauf().Suchen(QString());
    ASSERT_EQ(Ablauf().AktiverTab(), tabZuBestellen);
    QList<qint32> markiert;
    for (int i = 0; i < Ablauf().AktiveListe().Count(); ++i)
        if (Ablauf().AktiveListe().Auftrag(i)->Markiert())
            markiert.append(Ablauf().AktiveListe().Auftrag(i)->AuftragsNr());
    // Only 1002 is marked, so the mark made during the search is undone when the search ends.
    EXPECT_EQ(markiert, QList<qint32>{1002});
}

// Marks live in the loaded orders: a reload forgets them, and another store's orders of the
// same numbers are not marked here.
TEST_F(AuftragsablaufTest, MarksBelongToTheLoadedOrders)
{
    SaveOrder(1001);
    SaveOrder(1002);
    // A second store loads the same files and marks 1001 among its own orders. The state here must
    // not see that mark.
    TLYROrderAuftragsspeicher andere;
    andere.LoadAlleAuftraege();
    andere.Auftrag(1001)->SetMarkiert(true);
    Waehlen(tabZuBestellen, 1002);
    EXPECT_TRUE(Ablauf().Zustand().Markiert.isEmpty());

    Ablauf().GewaehlterAuftrag()->SetMarkiert(true);
    EXPECT_EQ(Ablauf().Zustand().Markiert, (QList<TLYROrderAuftragsRef>{{1002, QString()}}));
    // Reloading makes new order objects, so every mark is gone.
    Ablauf().AuftraegeNeuLaden();
    EXPECT_TRUE(Ablauf().Zustand().Markiert.isEmpty());
}

TEST_F(AuftragsablaufTest, EditCancelledKeepsFileAndShownValues)
{
    SaveOrder(1001);
    bearbeiten = [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Verworfen")); };
    bestaetigen = false;
    const QByteArray vorher = ReadFileBytes(OrderFileName(1001));
    Waehlen(tabZuBestellen, 1001);
    // The cancelled dialog leaves the file byte for byte, and the listed order keeps its
    // commission.
    EXPECT_FALSE(Ablauf().AuftragAendern());
    EXPECT_EQ(ReadFileBytes(OrderFileName(1001)), vorher);
    EXPECT_EQ(Ablauf().GewaehlterAuftrag()->Kommission(), QStringLiteral("Kunde 1001"));
}

// Marked orders of a tab through the context menu's status entries.
TEST_F(AuftragsablaufTest, StatusEntriesOnMarkedOrders)
{
    struct TFall
    {
        const char *Name;
        TAuftragsTab Tab;
        TStatusEintrag Eintrag;
        QList<bool> Antworten;
        TLYROrderKundenAuftragBestellstatus Status;
        QString Zeile;
        bool DatumBleibt;
        TAuftragsTab Ziel;
    };
    // This is the protocol line for a plain status change; %1 takes the new status name.
    const QString generiert = QStringLiteral("Bestellstatus umgestellt von \"ist bestellt (DFÜ)\" auf \"%1\"");
    const TFall faelle[] = {
        {"arrived",
         tabBestellt,
         seEingetroffen,
         {true},
         LYROrderKaBsVorhanden,
         QStringLiteral("Gläser sind eingetroffen."),
         true,
         tabVorhanden},
        {"back to open",
         tabBestellt,
         seWirdBestellt,
         {},
         LYROrderKaBsWirdBestellt,
         generiert.arg(QStringLiteral("wird bestellt")),
         false,
         tabZuBestellen},
        {"order again",
         tabBestellt,
         seErneutBestellen,
         {true},
         LYROrderKaBsWirdBestellt,
         QStringLiteral("Bestellstatus umgestellt auf \"wird bestellt\""),
         false,
         tabZuBestellen},
        {"by phone",
         tabZuBestellen,
         seTelefonischBestellt,
         {true},
         LYROrderKaBsIstBestelltTel,
         QStringLiteral("Bestellstatus umgestellt von \"wird bestellt\" auf \"ist bestellt (Tel)\""),
         false,
         tabBestellt},
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Each case starts from an empty order directory with four orders of the tab's starting
        // status.
        QDir(Path(QStringLiteral("order"))).removeRecursively();
        QDir(fDir.path()).mkpath(QStringLiteral("order"));
        const auto status = fall.Tab == tabBestellt ? LYROrderKaBsIstBestelltDFUE : LYROrderKaBsWirdBestellt;
        for (qint32 nummer : {1001, 1002, 1003, 1004}) {
            if (fall.Tab == tabBestellt)
                SaveBestellt(nummer);
            else
                SaveOrder(nummer);
        }
        TScriptedNoticesAndQuestions fragen;
        // This is a separate object with its own question stub and no edit callback, so Asked
        // counts only this case.
        TAuftragsablauf ablauf(speicher, fragen, {});
        ablauf.AuftraegeNeuLaden();
        ablauf.SetAktiverTab(fall.Tab);
        // Rows 0, 1 and 3 are marked, and the unmarked row must keep its status, as the check on
        // 1003 shows.
        for (int i : {0, 1, 3})
            ablauf.AktiveListe().Auftrag(i)->SetMarkiert(true);
        for (bool antwort : fall.Antworten)
            fragen.Answer(antwort);

        EXPECT_TRUE(ablauf.StatusEintragAusfuehren(fall.Eintrag));
        for (qint32 nummer : {1001, 1002, 1004}) {
            const TLYROrderKundenauftragWerte a = Lesen(nummer);
            EXPECT_EQ(a.BestellStatus(), fall.Status) << nummer;
            EXPECT_EQ(LetzteZeile(a), fall.Zeile) << nummer;
            // On the ordered tab the date stays only for "arrived" and is reset to 0 otherwise.
            // Ordering by phone from the open tab sets a new date.
            if (fall.Tab == tabBestellt)
                EXPECT_EQ(a.BestelltAm(), fall.DatumBleibt ? kLetzteWoche : 0) << nummer;
            else
                EXPECT_GT(a.BestelltAm(), kLetzteWoche) << nummer;
        }
        EXPECT_EQ(Lesen(1003).BestellStatus(), status);
        QList<qint32> ziel;
        for (int i = 0; i < ablauf.Liste(fall.Ziel).Count(); ++i)
            ziel.append(ablauf.Liste(fall.Ziel).Auftrag(i)->AuftragsNr());
        // The changed orders are found on the target tab in number order.
        EXPECT_EQ(ziel, (QList<qint32>{1001, 1002, 1004}));
        // One question is asked per queued answer; "back to open" asks none.
        EXPECT_EQ(fragen.Asked().size(), fall.Antworten.size());
    }
}

TEST_F(AuftragsablaufTest, StatusQuestionAnsweredNoChangesNothing)
{
    SaveBestellt(1001);
    const QByteArray vorher = ReadFileBytes(OrderFileName(1001));
    Waehlen(tabBestellt, 1001);
    Ablauf().GewaehlterAuftrag()->SetMarkiert(true);
    // The answer no makes the entry return false after asking the one question, and the file stays
    // unchanged.
    meldungen.Answer(false);
    EXPECT_FALSE(Ablauf().StatusEintragAusfuehren(seEingetroffen));
    EXPECT_EQ(meldungen.Asked(), (QList<TAsked>{{TScriptedNoticesAndQuestions::YesNo,
                                                 QStringLiteral("Sind die Gläser zu den markierten Aufträgen "
                                                                "eingetroffen?")}}));
    EXPECT_EQ(ReadFileBytes(OrderFileName(1001)), vorher);
}

TEST_F(AuftragsablaufTest, HoldBackAndReleaseWriteNoProtocolLine)
{
    SaveOrder(1001);
    const QString protokoll = Lesen(1001).Protokoll();
    Waehlen(tabZuBestellen, 1001);
    EXPECT_TRUE(Ablauf().Schalter().Zurueckstellen);
    EXPECT_FALSE(Ablauf().Schalter().ZurueckgestelltBild);

    // The same call toggles: the first hold-back sets "nicht bestellen", and the second sets "wird
    // bestellt" again.
    EXPECT_TRUE(Ablauf().AuftragZurueckstellen());
    EXPECT_EQ(Lesen(1001).BestellStatus(), LYROrderKaBsNichtBestellen);
    EXPECT_TRUE(Ablauf().Schalter().ZurueckgestelltBild);
    EXPECT_TRUE(Ablauf().AuftragZurueckstellen());
    EXPECT_EQ(Lesen(1001).BestellStatus(), LYROrderKaBsWirdBestellt);
    // Neither step adds a protocol line.
    EXPECT_EQ(Lesen(1001).Protokoll(), protokoll);
}

TEST_F(AuftragsablaufTest, DeleteAsksThenArchivesTheFile)
{
    SaveOrder(1001);
    const QByteArray datei = ReadFileBytes(OrderFileName(1001));
    Waehlen(tabZuBestellen, 1001);
    // The answer no keeps the file and returns false.
    meldungen.Answer(false);
    EXPECT_FALSE(Ablauf().AuftragLoeschen());
    EXPECT_TRUE(QFile::exists(OrderFileName(1001)));

    meldungen.Answer(true);
    EXPECT_TRUE(Ablauf().AuftragLoeschen());
    EXPECT_EQ(meldungen.Asked().last().Text, QStringLiteral("Soll der Kundenauftrag \"Kunde 1001\"wirklich gelöscht "
                                                            "werden?"));
    EXPECT_FALSE(QFile::exists(OrderFileName(1001)));
    // The deleted file goes into LYROrderDelfiles.zip in the log directory, under its file name.
    const auto archiv = ZipEntries(LogDir() + QStringLiteral("/LYROrderDelfiles.zip"));
    ASSERT_EQ(archiv.size(), 1);
    EXPECT_EQ(archiv[0].first, QStringLiteral("1001.nio"));
    // The open tab empties, and nothing stays chosen.
    EXPECT_EQ(Ablauf().AktiveListe().Count(), 0);
    EXPECT_EQ(Ablauf().GewaehlterAuftrag(), nullptr);
}

TEST_F(AuftragsablaufTest, RestoreReloadsAndChoosesTheOrder)
{
    SaveBestellt(1001);
    SaveOrder(1002);
    Waehlen(tabBestellt, 1001);
    meldungen.Answer(true);
    // 1001 was ordered when it was deleted.
    ASSERT_TRUE(Ablauf().AuftragLoeschen());
    // A search that would hide the restored order ends.
    Ablauf().Suchen(QStringLiteral("Kunde 1002"));

    // The order comes back as an open order, on the open tab, not on the tab it was deleted from.
    EXPECT_EQ(Ablauf().AuftragWiederherstellen(QStringLiteral("1001.nio")), 1001);
    EXPECT_FALSE(Ablauf().SucheAktiv());
    EXPECT_EQ(Ablauf().AktiverTab(), tabZuBestellen);
    ASSERT_NE(Ablauf().GewaehlterAuftrag(), nullptr);
    EXPECT_EQ(Ablauf().GewaehlterAuftrag()->AuftragsNr(), 1001);
    EXPECT_EQ(meldungen.Asked().last(),
              (TAsked{TScriptedNoticesAndQuestions::Info,
                      QStringLiteral("Der Auftrag 1001 wurde als offener Auftrag wiederhergestellt.")}));

    // An entry that is not there: said, nothing changes.
    EXPECT_EQ(Ablauf().AuftragWiederherstellen(QStringLiteral("1003.nio")), 0);
    EXPECT_EQ(meldungen.Asked().last().Kind, TScriptedNoticesAndQuestions::Warning);
    EXPECT_TRUE(meldungen.Asked().last().Text.contains(QStringLiteral("enthält den Eintrag \"1003.nio\" nicht")));
    // A failed restore leaves the earlier choice as it was.
    EXPECT_EQ(Ablauf().GewaehlterAuftrag()->AuftragsNr(), 1001);
}

// Another workstation holds the order: every operation leaves the file as it is and says so.
TEST_F(AuftragsablaufTest, LockedOrderIsRefused)
{
    SaveOrder(1001);
    const QByteArray vorher = ReadFileBytes(OrderFileName(1001));
    TLYROrderKundenAuftrag anderer;
    ASSERT_TRUE(anderer.LYRXmlLoadFromFile(1001));
    // A second instance takes the lock, as another workstation would.
    ASSERT_TRUE(anderer.LYRXmlLockFile());
    const QString gesperrt = QStringLiteral(
        "Der Auftrag 1001 wird gerade an einem anderen Arbeitsplatz bearbeitet und wurde nicht geändert.");
    // The edit reports the lock with its own message; the other actions share gesperrt.
    const struct
    {
        const char *Name;
        std::function<void()> Aktion;
        QString Meldung;
    } faelle[] = {
        {"edit", [this] { Ablauf().AuftragAendern(); },
         QStringLiteral("Der Auftrag wurde von einem anderen Benutzer gesperrt.")},
        {"hold back", [this] { Ablauf().AuftragZurueckstellen(); }, gesperrt},
        {"status", [this] { Ablauf().BestellstatusSetzen(LYROrderKaBsIstBestelltTel, 1001, false); }, gesperrt},
        {"delete",
         [this] {
             meldungen.Answer(true);
             Ablauf().AuftragLoeschen();
         },
         gesperrt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Waehlen(tabZuBestellen, 1001);
        fall.Aktion();
        EXPECT_EQ(meldungen.Asked().last(), (TAsked{TScriptedNoticesAndQuestions::Info, fall.Meldung}));
        EXPECT_EQ(ReadFileBytes(OrderFileName(1001)), vorher);
    }
    EXPECT_TRUE(gesehen.empty());
    anderer.LYRXmlUnlockfile();
}

TEST_F(AuftragsablaufTest, DamagedFileIsRefused)
{
    // The file is not a readable order, so each action refuses and names it as damaged.
    WriteFile(QStringLiteral("order/1001.nio"), "kein Auftrag");
    const QString meldung = QStringLiteral("Die Auftragsdatei \"1001.nio\" ist beschädigt. Sie wird weder geändert "
                                           "noch gelöscht, bis sie ersetzt oder repariert ist.");
    const struct
    {
        const char *Name;
        std::function<void()> Aktion;
    } faelle[] = {
        {"edit", [this] { Ablauf().AuftragAendern(); }},
        {"template", [this] { Ablauf().NeuerAuftragMitVorlage(); }},
        {"hold back", [this] { Ablauf().AuftragZurueckstellen(); }},
        {"delete", [this] { Ablauf().AuftragLoeschen(); }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Waehlen(tabZuBestellen, 1001);
        fall.Aktion();
        EXPECT_EQ(meldungen.Asked().last(), (TAsked{TScriptedNoticesAndQuestions::Info, meldung}));
        EXPECT_EQ(ReadFile(QStringLiteral("order/1001.nio")), QByteArray("kein Auftrag"));
    }
    // No action on the damaged file opened the dialog.
    EXPECT_TRUE(gesehen.empty());
}

} // namespace

namespace {

TEST_F(AuftragsablaufTest, OrderFormTakesTheMarkedOrdersOrElseTheChosenOne)
{
    for (qint32 nummer : {1001, 1002, 1003})
        SaveOrder(nummer);
    // 1004 is damaged, so it is left out of the form and listed in Beschaedigt.
    WriteFile(QStringLiteral("order/1004.nio"), "kein Auftrag");
    const struct
    {
        const char *Name;
        qint32 Gewaehlt; // 0: none
        QList<qint32> Markiert;
        bool Formular;
        QList<qint32> Gedruckt;
        QStringList Beschaedigt;
    } faelle[] = {
        {"nothing", 0, {}, false, {}, {}},
        {"chosen only", 1002, {}, true, {1002}, {}},
        {"marked, in list order, not the chosen one", 1002, {1003, 1001}, true, {1001, 1003}, {}},
        {"marked without a choice", 0, {1003}, true, {1003}, {}},
        {"damaged left out", 0, {1002, 1004}, true, {1002}, {QStringLiteral("1004.nio")}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Ablauf().SetAktiverTab(tabZuBestellen);
        for (int i = 0; i < Ablauf().AktiveListe().Count(); ++i) {
            TLYROrderKundenAuftrag *a = Ablauf().AktiveListe().Auftrag(i);
            // Marks are reset for every case, and the choice is set only when the case names one.
            a->SetMarkiert(fall.Markiert.contains(a->AuftragsNr()));
            if (a->AuftragsNr() == fall.Gewaehlt)
                Ablauf().SetGewaehlteZeile(i);
        }
        EXPECT_EQ(Ablauf().Schalter().Formular, fall.Formular);
        // Marked orders win over the chosen one and come in list order. With nothing marked, only
        // the chosen order is printed.
        const TFormularAuswahl auswahl = Ablauf().FormularAuswahl();
        QList<qint32> gedruckt;
        for (const TLYROrderKundenauftragWerte &a : auswahl.Auftraege)
            gedruckt.append(a.AuftragsNr());
        EXPECT_EQ(gedruckt, fall.Gedruckt);
        EXPECT_EQ(auswahl.Beschaedigt, fall.Beschaedigt);
    }
}

} // namespace

namespace {

// The list was read, then another workstation deleted, damaged or sent the order:
// the operation says so, changes nothing and shows the lists as the files are now.
TEST_F(AuftragsablaufTest, OrderChangedElsewhereAfterListingIsNotActedOn)
{
    // These are the three things another workstation does after the list was read: delete, damage
    // or send the order.
    const auto loeschen = [this] { ASSERT_TRUE(QFile::remove(Path(QStringLiteral("order/1001.nio")))); };
    const auto beschaedigen = [this] { WriteFile(QStringLiteral("order/1001.nio"), "kein Auftrag"); };
    const auto senden = [this] { SaveBestellt(1001); };
    const std::function<void()> zurueckstellen = [this] { EXPECT_FALSE(Ablauf().AuftragZurueckstellen()); };
    const std::function<void()> status = [this] {
        EXPECT_FALSE(Ablauf().BestellstatusSetzen(LYROrderKaBsIstBestelltTel, 1001, false));
    };
    // The marked path still returns true, yet its notice names the deleted order.
    const std::function<void()> markiertStatus = [this] {
        Ablauf().GewaehlterAuftrag()->SetMarkiert(true);
        meldungen.Answer(true);
        EXPECT_TRUE(Ablauf().StatusEintragAusfuehren(seTelefonischBestellt));
    };
    const std::function<void()> aendern = [this] { EXPECT_FALSE(Ablauf().AuftragAendern()); };
    const std::function<void()> loeschenKnopf = [this] {
        meldungen.Answer(true);
        EXPECT_FALSE(Ablauf().AuftragLoeschen());
    };
    const QString geloescht = QStringLiteral("Der Auftrag 1001 wurde an einem anderen Arbeitsplatz gelöscht.");
    const QString beschaedigt = QStringLiteral("Die Auftragsdatei \"1001.nio\" ist beschädigt. Sie wird weder "
                                               "geändert noch gelöscht, bis sie ersetzt oder repariert ist.");
    const QString gesendet = QStringLiteral("Der Auftrag 1001 ist nicht mehr offen: Er wurde inzwischen an einem "
                                            "anderen Arbeitsplatz auf \"ist bestellt (DFÜ)\" umgestellt und wird "
                                            "nicht mehr geändert.");
    const struct
    {
        const char *Name;
        std::function<void()> Anderswo;
        std::function<void()> Aktion;
        QString Meldung;
        QList<qint32> Offen; // the open tab afterwards
    } faelle[] = {
        {"deleted, hold back", loeschen, zurueckstellen, geloescht, {}},
        {"deleted, status", loeschen, status, geloescht, {}},
        {"deleted, marked status", loeschen, markiertStatus, geloescht, {}},
        {"deleted, edit", loeschen, aendern, geloescht, {}},
        {"deleted, delete", loeschen, loeschenKnopf, geloescht, {}},
        {"damaged, edit", beschaedigen, aendern, beschaedigt, {1001}},
        {"damaged, hold back", beschaedigen, zurueckstellen, beschaedigt, {1001}},
        {"damaged, status", beschaedigen, status, beschaedigt, {1001}},
        {"sent, edit", senden, aendern, gesendet, {}},
        {"sent, hold back", senden, zurueckstellen, gesendet, {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Each case starts with 1001 open and reloaded. Only then does the other workstation act.
        SaveOrder(1001);
        Ablauf().AuftraegeNeuLaden();
        Waehlen(tabZuBestellen, 1001);
        fall.Anderswo();
        // These are the files as the other workstation left them; the action must change neither
        // their content nor their set.
        const QMap<QString, QByteArray> danach = Files();
        fall.Aktion();
        EXPECT_EQ(meldungen.Asked().last(), (TAsked{TScriptedNoticesAndQuestions::Info, fall.Meldung}));
        EXPECT_EQ(Files().value(QStringLiteral("order/1001.nio")), danach.value(QStringLiteral("order/1001.nio")));
        EXPECT_EQ(Files().keys(), danach.keys());
        // A deleted or sent order leaves the open tab; a damaged file stays listed.
        EXPECT_EQ(Nummern(tabZuBestellen), fall.Offen);
        // The file is removed so that the next case's SaveOrder starts fresh.
        QFile::remove(Path(QStringLiteral("order/1001.nio")));
    }
    EXPECT_TRUE(gesehen.empty());
}

TEST_F(AuftragsablaufTest, EditThatCannotBeSavedSaysWhy)
{
    SaveOrder(1001);
    const QByteArray vorher = ReadFileBytes(OrderFileName(1001));
    Waehlen(tabZuBestellen, 1001);
    // Without the LOG directory the save fails, and the warning names the protocol directory.
    ASSERT_TRUE(QDir(Path(QStringLiteral("LOG"))).removeRecursively());
    bearbeiten = [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Geändert")); };
    EXPECT_FALSE(Ablauf().AuftragAendern());
    ASSERT_EQ(meldungen.Asked().size(), 1);
    EXPECT_EQ(meldungen.Asked().last().Kind, TScriptedNoticesAndQuestions::Warning);
    EXPECT_TRUE(meldungen.Asked().last().Text.contains(QStringLiteral("Protokollverzeichnis")))
        << meldungen.Asked().last().Text.toStdString();
    EXPECT_EQ(ReadFileBytes(OrderFileName(1001)), vorher);
    // A failed save leaves the file and the shown values as before.
    EXPECT_EQ(Ablauf().GewaehlterAuftrag()->Kommission(), QStringLiteral("Kunde 1001"));
}

// The transmission holds each order's lock from collecting to marking: the status
// change takes its own turn of that lock and leaves the caller's held.
TEST_F(AuftragsablaufTest, StatusChangeKeepsTheCallersLock)
{
    SaveOrder(1001);
    TLYROrderKundenAuftrag a;
    ASSERT_TRUE(a.LYRXmlLoadFromFile(1001));
    ASSERT_TRUE(a.LYRXmlLockFile());
    // The caller's lock is still held, yet the status change succeeds and is written.
    EXPECT_TRUE(BestellstatusSetzen(a, LYROrderKaBsIstBestelltDFUE));
    EXPECT_EQ(Lesen(1001).BestellStatus(), LYROrderKaBsIstBestelltDFUE);
    // The caller's lock is still held, and another instance is refused.
    EXPECT_TRUE(a.LYRXmlSelfLocked());
    TLYROrderKundenAuftrag anderer;
    ASSERT_TRUE(anderer.LYRXmlLoadFromFile(1001));
    EXPECT_FALSE(anderer.LYRXmlLockFile());
    a.LYRXmlUnlockfile();
    // Only after the caller's own unlock is the lock file gone.
    EXPECT_FALSE(QFile::exists(OrderFileName(1001) + QStringLiteral(".lck")));
}

// Another workstation edits the demo orders with lyrorder-cli entry, which checks
// them against the demo catalogue.
class AuftragsablaufArbeitsplatzTest : public AuftragsablaufTest
{
protected:
    void SetUp() override
    {
        // The demo base directory is copied before the base SetUp runs, so the fixture works on
        // it.
        ASSERT_TRUE(CopyDemoBaseDir(fDir.path(), QStringLiteral(LYR_DEMO_CATALOGUE)));
        AuftragsablaufTest::SetUp();
    }

    CliResult AndererArbeitsplatz(const QString &aKommission) const
    {
        // This runs lyrorder-cli entry on order 1001, setting EdKommission and saving as another
        // workstation would.
        return RunCli({QStringLiteral("entry"), fDir.path(), QStringLiteral("1001"), QStringLiteral("--set"),
                       QStringLiteral("EdKommission=") + aKommission, QStringLiteral("--save")});
    }
};

// Each operation reads the order again under its lock: what another workstation saved
// after the lists were read stays, together with the operation's own change.
TEST_F(AuftragsablaufArbeitsplatzTest, ChangeOfAnotherWorkstationSurvives)
{
    const QByteArray original = ReadFile(QStringLiteral("order/1001.nio"));
    const auto statusIst = [](TLYROrderKundenAuftragBestellstatus aStatus) {
        return [aStatus](const TLYROrderKundenauftragWerte &a) { EXPECT_EQ(a.BestellStatus(), aStatus); };
    };
    const struct
    {
        const char *Name;
        std::function<void()> Aktion;
        std::function<void(const TLYROrderKundenauftragWerte &)> Pruefen;
    } faelle[] = {
        {"hold back", [this] { EXPECT_TRUE(Ablauf().AuftragZurueckstellen()); }, statusIst(LYROrderKaBsNichtBestellen)},
        {"status", [this] { EXPECT_TRUE(Ablauf().BestellstatusSetzen(LYROrderKaBsIstBestelltTel, 1001, true)); },
         statusIst(LYROrderKaBsIstBestelltTel)},
        {"marked status",
         [this] {
             Ablauf().GewaehlterAuftrag()->SetMarkiert(true);
             meldungen.Answer(true);
             EXPECT_TRUE(Ablauf().StatusEintragAusfuehren(seTelefonischBestellt));
         },
         statusIst(LYROrderKaBsIstBestelltTel)},
        {"edit",
         [this] {
             bearbeiten = [](TLYROrderKundenAuftrag &a) { a.SetKommentar(QStringLiteral("Von hier")); };
             EXPECT_TRUE(Ablauf().AuftragAendern());
         },
         [](const TLYROrderKundenauftragWerte &a) { EXPECT_EQ(a.Kommentar(), QStringLiteral("Von hier")); }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Every case starts from the original file and a fresh reload.
        WriteFile(QStringLiteral("order/1001.nio"), original);
        Ablauf().AuftraegeNeuLaden();
        Waehlen(tabZuBestellen, 1001);
        // The CLI sets the commission to the case name after the list was read.
        const CliResult anderer = AndererArbeitsplatz(QString::fromUtf8(fall.Name));
        ASSERT_EQ(anderer.exitCode, 0) << anderer.err.toStdString();
        fall.Aktion();
        const TLYROrderKundenauftragWerte danach = Lesen(1001);
        // The other workstation's commission survives alongside the action's own change.
        EXPECT_EQ(danach.Kommission(), QString::fromUtf8(fall.Name));
        fall.Pruefen(danach);
    }
    // No Info notice was put, so no operation reported a conflict.
    for (const TAsked &gefragt : meldungen.Asked())
        EXPECT_NE(gefragt.Kind, TScriptedNoticesAndQuestions::Info) << gefragt.Text.toStdString();
}

// The entry locks the order again and releases its turn when the dialog closes: the
// order stays locked until the edit is saved, so another workstation that tries to
// save in between is refused and says so; no confirmed edit is lost silently.
TEST_F(AuftragsablaufArbeitsplatzTest, EditHoldsTheLockUntilItsSaveIsDone)
{
    CliResult anderer;
    bearbeiten = [&](TLYROrderKundenAuftrag &a) {
        // Inside the dialog the order is locked a second time and that turn is released. The other
        // workstation then tries to save while the edit still holds its own lock.
        ASSERT_TRUE(a.LYRXmlLockFile());
        a.SetKommentar(QStringLiteral("Von hier"));
        a.LYRXmlUnlockfile();
        anderer = AndererArbeitsplatz(QStringLiteral("Anderswo"));
    };
    Waehlen(tabZuBestellen, 1001);
    EXPECT_TRUE(Ablauf().AuftragAendern());
    // The other workstation fails with exit code 1 and the lock message. The edit from here is
    // saved, and no lock file remains.
    EXPECT_EQ(anderer.exitCode, 1);
    EXPECT_EQ(anderer.err, QStringLiteral("Der Auftrag wurde von einem anderen Benutzer gesperrt.\n"));
    EXPECT_EQ(Lesen(1001).Kommentar(), QStringLiteral("Von hier"));
    EXPECT_FALSE(QFile::exists(OrderFileName(1001) + QStringLiteral(".lck")));
}

} // namespace

namespace {

// What each action may do, by tab and chosen order: the window and its keys only follow this.
TEST_F(AuftragsablaufTest, ActionsAreEnabledOnlyWhereTheyCanAct)
{
    SaveOrder(1001);
    SaveOrder(1002, LYROrderKaBsNichtBestellen);
    SaveBestellt(1003);
    SaveOrder(1004, LYROrderKaBsVorhanden);
    WriteFile(QStringLiteral("order/1005.nio"), "kein Auftrag");
    // neu, neu mit Vorgabe, ändern, löschen, Status, erneut bestellen, zurückstellen, Stop-Bild, Formular
    using TSchalter = std::array<bool, 9>;
    // Each array follows the order of the German comment above. A case with dfue set has a
    // transmission running.
    const struct
    {
        const char *fall;
        TAuftragsTab tab;
        qint32 gewaehlt; // 0: none
        TSchalter schalter;
        // This window's transmission waits for the server.
        bool dfue = false;
    } faelle[] = {
        {"open tab, nothing chosen", tabZuBestellen, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"open order", tabZuBestellen, 1001, {1, 1, 1, 1, 1, 0, 1, 0, 1}},
        {"held back", tabZuBestellen, 1002, {1, 1, 1, 1, 1, 0, 1, 1, 1}},
        {"damaged", tabZuBestellen, 1005, {1, 1, 1, 1, 1, 0, 0, 0, 1}},
        {"ordered", tabBestellt, 1003, {1, 1, 0, 1, 1, 1, 0, 0, 1}},
        {"arrived", tabVorhanden, 1004, {1, 1, 0, 1, 1, 0, 0, 0, 1}},
        {"search hit, open", tabSuchen, 1001, {1, 1, 1, 1, 1, 0, 1, 0, 1}},
        {"search hit, ordered", tabSuchen, 1003, {1, 1, 0, 1, 1, 0, 0, 0, 1}},
        // Nothing changes an order meanwhile; the form only prints and the toggle stays in its place.
        {"transmission, open order", tabZuBestellen, 1001, {0, 0, 0, 0, 0, 0, 1, 0, 1}, true},
        {"transmission, ordered", tabBestellt, 1003, {0, 0, 0, 0, 0, 0, 0, 0, 1}, true},
        {"transmission, nothing chosen", tabZuBestellen, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
    };
    TAnsichtszustand veroeffentlicht;
    // Every published state is kept, so it can be compared with Zustand below.
    Ablauf().OnZustandGeaendert = [&](const TAnsichtszustand &aZustand) { veroeffentlicht = aZustand; };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // The transmission flag, search, tab and choice are reset in this order for each case, so
        // no case inherits the one before.
        Ablauf().DfueLaeuftSetzen(f.dfue);
        Ablauf().Suchen(f.tab == tabSuchen ? QStringLiteral("100") : QString());
        Ablauf().SetAktiverTab(f.tab);
        // -1 clears any choice before Waehlen picks the case's order.
        Ablauf().SetGewaehlteZeile(-1);
        if (f.gewaehlt != 0)
            Waehlen(f.tab, f.gewaehlt);
        const TAuftragsSchalter s = Ablauf().Schalter();
        EXPECT_EQ((TSchalter{s.Neu, s.NeuVorlage, s.Aendern, s.Loeschen, s.StatusMenue, s.ErneutBestellen,
                             s.Zurueckstellen, s.ZurueckgestelltBild, s.Formular}),
                  f.schalter);
        // The window draws what was published: the same, with the rest of what it offers.
        EXPECT_EQ(veroeffentlicht, Ablauf().Zustand());
        const TAuftragsSchalter &p = veroeffentlicht.Schalter;
        EXPECT_EQ(p, s);
        // With a transmission running these five switches are off and DfueLaeuft is on; without
        // one, it is the other way round.
        EXPECT_EQ((std::array<bool, 6>{p.StatusEintraege, p.ZurueckstellenFrei, p.Geloeschte, p.NeuLaden,
                                       p.Buttonleiste, veroeffentlicht.DfueLaeuft}),
                  (std::array<bool, 6>{!f.dfue, !f.dfue, !f.dfue, !f.dfue, !f.dfue, f.dfue}));
        // The text and image of the hold-back action follow ZurueckgestelltBild.
        EXPECT_EQ(p.ZurueckstellenText, p.ZurueckgestelltBild
                                            ? QStringLiteral("Auftrag wieder zur Bestellung &freigeben")
                                            : QStringLiteral("Auftrag &zurückstellen"));
        EXPECT_EQ(p.ZurueckstellenBild,
                  p.ZurueckgestelltBild ? QStringLiteral("auftragstop") : QStringLiteral("auftraggo"));
    }
}

} // namespace

namespace {

// Tabs, search and choice kept in step without a window: the list shows its orders by
// commission, as the window's list sorted by that column does, and every state
// published is recorded.
class AnsichtTest : public AuftragsablaufTest
{
protected:
    void SetUp() override
    {
        AuftragsablaufTest::SetUp();
        const auto kommission = [](const char *aName) {
            return [aName](TLYROrderKundenAuftrag &a) { a.SetKommission(QString::fromUtf8(aName)); };
        };
        SaveOrder(1001, LYROrderKaBsWirdBestellt, kommission("Zander Xq"));
        SaveOrder(1002, LYROrderKaBsWirdBestellt, kommission("Adler Xq"));
        SaveOrder(1003, LYROrderKaBsIstBestelltDFUE, kommission("Meier"));
        // This returns the row with the smallest commission, the row the window's sorted list
        // shows first, or -1 for an empty list. Among the open orders, "Adler Xq" comes before
        // "Zander Xq".
        Ablauf().ErsteZeile = [this](TAuftragsTab aTab) {
            const TLYROrderKundenauftragListe &liste = Ablauf().Liste(aTab);
            int erste = -1;
            for (int i = 0; i < liste.Count(); ++i)
                if (erste < 0 || liste.Auftrag(i)->Kommission() < liste.Auftrag(erste)->Kommission())
                    erste = i;
            return erste;
        };
        // Every published state is recorded, so Danach can check how many one action published.
        Ablauf().OnZustandGeaendert = [this](const TAnsichtszustand &aZustand) { zustaende.append(aZustand); };
    }

    int Zeile(TAuftragsTab aTab, qint32 aNummer) { return Nummern(aTab).indexOf(aNummer); }

    // The one state a user's action published.
    TAnsichtszustand Danach(const std::function<void()> &aAktion)
    {
        // Exactly one publication is expected per action. If none came, an empty state is returned
        // so the caller's checks fail instead of reading past the list.
        zustaende.clear();
        aAktion();
        EXPECT_EQ(zustaende.size(), 1);
        return zustaende.isEmpty() ? TAnsichtszustand{} : zustaende.last();
    }

    static TLYROrderAuftragsRef Ref(qint32 aNummer) { return {aNummer, QString()}; }

    QList<TAnsichtszustand> zustaende;
};

TEST_F(AnsichtTest, SearchShowsTheFirstHitShownAndEndsWhereTheUserWas)
{
    // The ordered tab holds only 1003, so it is chosen.
    TAnsichtszustand z = Danach([this] { Ablauf().TabWaehlen(tabBestellt); });
    EXPECT_EQ(z.Gewaehlt, Ref(1003));

    // "xq" matches both Xq orders. Adler, 1002, sorts first and is chosen, though 1001 comes first
    // in the store.
    z = Danach([this] { Ablauf().SucheEingeben(QStringLiteral("xq")); });
    EXPECT_EQ(z.AktiverTab, tabSuchen);
    EXPECT_TRUE(z.Tabs[tabSuchen].Sichtbar);
    EXPECT_EQ(z.Tabs[tabSuchen].Caption, QStringLiteral("Suche (2)"));
    EXPECT_EQ(z.Suchtext, QStringLiteral("xq"));
    // The first hit as the list shows it, not as the store holds it; marked alone, as a click marks.
    EXPECT_EQ(z.Gewaehlt, Ref(1002));
    EXPECT_EQ(z.GewaehlteZeile, Zeile(tabSuchen, 1002));
    EXPECT_EQ(z.Markiert, QList<TLYROrderAuftragsRef>{Ref(1002)});
    EXPECT_TRUE(z.Schalter.Aendern);

    // A chosen hit stays chosen while it is one.
    Ablauf().ZeileWaehlen(tabSuchen, Zeile(tabSuchen, 1001));
    // The chosen 1001 stays chosen as a hit, but once only Adler matches, 1002 is chosen.
    EXPECT_EQ(Danach([this] { Ablauf().SucheEingeben(QStringLiteral("XQ")); }).Gewaehlt, Ref(1001));
    EXPECT_EQ(Danach([this] { Ablauf().SucheEingeben(QStringLiteral("adler")); }).Gewaehlt, Ref(1002));
    // With no hits there is no row, and the actions that need an order are off.
    z = Danach([this] { Ablauf().SucheEingeben(QStringLiteral("niemand")); });
    EXPECT_EQ(z.Tabs[tabSuchen].Caption, QStringLiteral("Suche (0)"));
    EXPECT_EQ(z.GewaehlteZeile, -1);
    EXPECT_FALSE(z.Schalter.NeuVorlage || z.Schalter.Aendern || z.Schalter.Loeschen);

    // An empty search goes back to the ordered tab, and 1003 is chosen and marked alone.
    z = Danach([this] { Ablauf().SucheEingeben(QString()); });
    EXPECT_EQ(z.AktiverTab, tabBestellt);
    EXPECT_FALSE(z.Tabs[tabSuchen].Sichtbar);
    EXPECT_EQ(z.Gewaehlt, Ref(1003));
    EXPECT_EQ(z.GewaehlteZeile, Zeile(tabBestellt, 1003));
    EXPECT_EQ(z.Markiert, QList<TLYROrderAuftragsRef>{Ref(1003)});
    EXPECT_TRUE(z.Schalter.ErneutBestellen);
}

// A tab chosen chooses its first row shown; a click on a list that is not shown changes nothing.
TEST_F(AnsichtTest, ATabChosenChoosesItsFirstRowShown)
{
    // 1001 is chosen and marked; choosing the tab again should move both to its first row.
    Ablauf().ZeileWaehlen(tabZuBestellen, Zeile(tabZuBestellen, 1001));
    Ablauf().GewaehlterAuftrag()->SetMarkiert(true);
    TAnsichtszustand z = Danach([this] { Ablauf().TabWaehlen(tabZuBestellen); });
    EXPECT_EQ(z.Gewaehlt, Ref(1002));
    EXPECT_EQ(z.Markiert, QList<TLYROrderAuftragsRef>{Ref(1002)});

    zustaende.clear();
    // Row 0 of a tab that is not active publishes nothing.
    Ablauf().ZeileWaehlen(tabBestellt, 0);
    EXPECT_TRUE(zustaende.isEmpty());
    z = Danach([this] { Ablauf().ZeileWaehlen(tabZuBestellen, Zeile(tabZuBestellen, 1001)); });
    EXPECT_EQ(z.Gewaehlt, Ref(1001));
    // The list marked it too: the state tells, and the form prints both.
    Ablauf().GewaehlterAuftrag()->SetMarkiert(true);
    // MarkierungGeaendert publishes the list's own marking, so both orders count and the form
    // takes both.
    z = Danach([this] { Ablauf().MarkierungGeaendert(); });
    EXPECT_EQ(z.Markiert, (QList<TLYROrderAuftragsRef>{Ref(1001), Ref(1002)}));
    EXPECT_EQ(Ablauf().FormularAuswahl().Auftraege.size(), 2);
}

// Every reload is published, so the details show what the files hold now: the choice
// stays while its order is on the tab, and an order sent or deleted elsewhere leaves
// the details empty and the order actions disabled.
TEST_F(AnsichtTest, ReloadKeepsTheChoiceOrClearsAnOrderGoneFromTheTab)
{
    // The two changes made elsewhere: 1001 is sent, or its file is deleted.
    const std::function<void()> anderswo[] = {
        [this] { SaveOrder(1001, LYROrderKaBsIstBestelltDFUE); },
        [] { ASSERT_TRUE(QFile::remove(OrderFileName(1001))); },
    };
    for (const auto &aendern : anderswo) {
        Ablauf().TabWaehlen(tabZuBestellen);
        Ablauf().ZeileWaehlen(tabZuBestellen, Zeile(tabZuBestellen, 1001));
        TAnsichtszustand z = Danach([this] { Ablauf().AuftraegeNeuLaden(); });
        EXPECT_EQ(z.Gewaehlt, Ref(1001));
        EXPECT_TRUE(z.Schalter.Aendern);

        aendern();
        // As the transmission reloads: the store alone, not through an operation here.
        z = Danach([this] { speicher.LoadAlleAuftraege(); });
        // Only 1002 is left open, so the count is 1.
        EXPECT_EQ(z.Tabs[tabZuBestellen].Caption, QStringLiteral("Offen (1)"));
        EXPECT_EQ(z.GewaehlteZeile, -1);
        EXPECT_EQ(Ablauf().GewaehlterAuftrag(), nullptr);
        const TAuftragsSchalter &s = z.Schalter;
        EXPECT_FALSE(s.NeuVorlage || s.Aendern || s.Loeschen || s.StatusMenue || s.Zurueckstellen);
        // 1001 is written back as open under its old commission and reloaded, so the next change
        // starts as the first did.
        SaveOrder(1001, LYROrderKaBsWirdBestellt,
                  [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Zander Xq")); });
        Ablauf().AuftraegeNeuLaden();
    }
}

} // namespace
