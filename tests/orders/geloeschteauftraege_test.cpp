// The archive of deleted orders read back and restored from: damaged, missing and
// foreign archives and entries, a taken number, a second restore of the same order.

#include "orders/geloeschteauftraege.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/exceptions.h"
#include "base/nxzipwriter.h"
#include "orders/kundenauftrag.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

// Builds on the temporary base directory of TempBaseDirTest. The helpers delete, read and restore
// orders the way the program does, so each test only arranges files and then checks what the
// archive and the order directory hold.
class GeloeschteAuftraegeTest : public TempBaseDirTest
{
protected:
    // Restores are checked against the bytes of this file, to show that a restore never rewrites
    // or shrinks the archive.
    QString Archiv() const { return Path(QStringLiteral("LOG/LYROrderDelfiles.zip")); }

    void Loeschen(qint32 aNummer) const
    {
        // A fresh order object is used for each deletion, so nothing from an earlier load or save
        // carries over into it.
        TLYROrderKundenAuftrag a;
        // ASSERT_TRUE in a void helper ends only the helper on failure, not the calling test; the
        // test then fails on its own later checks.
        ASSERT_TRUE(a.LYRXmlLoadFromFile(aNummer));
        ASSERT_TRUE(a.LYRXmlDoDeleteFile());
    }

    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros can only be used in
    // functions returning void; on a failed load the values are still returned and compared.
    static TLYROrderKundenauftragWerte Lesen(qint32 aNummer)
    {
        TLYROrderKundenAuftrag a;
        EXPECT_TRUE(a.LYRXmlLoadFromFile(aNummer)) << aNummer;
        return a.Werte();
    }

    QStringList Auftragsdateien() const
    {
        // Only *.nio files, sorted by name, so the result can be compared with a literal list such
        // as {"1001.nio", "1041.nio"}.
        return QDir(OrderDir()).entryList({QStringLiteral("*.nio")}, QDir::Files, QDir::Name);
    }

    // The message of what Wiederherstellen raised; empty when it did not.
    static QString Fehler(const QString &aEintrag)
    {
        try {
            TGeloeschteAuftraege::Wiederherstellen(aEintrag);
        } catch (const EInOutError &e) {
            return ExceptionMessage(e);
        }
        return {};
    }
};

} // namespace

// Deleting 1001 and then 1002 gives two entries in the order they were archived, each entry named
// after the file it came from.
TEST_F(GeloeschteAuftraegeTest, ListsWhatTheDeletionArchived)
{
    SaveOrder(1001, LYROrderKaBsIstBestelltDFUE,
              [](TLYROrderKundenAuftrag &a) { a.SetGlasName(QStringLiteral("Gleitsicht 1.6")); });
    SaveOrder(1002);
    // Two seconds of slack on either side allow for the clock's resolution and for how the
    // deletion time is stored.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-2);
    Loeschen(1001);
    Loeschen(1002);
    const QList<TGeloeschterAuftrag> liste = TGeloeschteAuftraege::Lesen();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].Eintrag, QStringLiteral("1001.nio"));
    EXPECT_EQ(liste[0].AuftragsNr, 1001);
    EXPECT_EQ(liste[0].Kommission, QStringLiteral("Kunde 1001"));
    EXPECT_EQ(liste[0].Glas, QStringLiteral("Gleitsicht 1.6"));
    EXPECT_TRUE(liste[0].Wiederherstellbar());
    // The time of the deletion, not of the order's last save.
    EXPECT_GE(liste[1].GeloeschtAm, vorher);
    EXPECT_LE(liste[1].GeloeschtAm, QDateTime::currentDateTime().addSecs(2));

    EXPECT_TRUE(liste[0].Passt(QStringLiteral("kunde 1001")));
    EXPECT_TRUE(liste[0].Passt(QStringLiteral("GLEITSICHT")));
    // Order 1002 was saved without a lens name, so only its commission could match, and it does
    // not hold "Gleitsicht".
    EXPECT_FALSE(liste[1].Passt(QStringLiteral("Gleitsicht")));
    // A blank search text matches every entry.
    EXPECT_TRUE(liste[1].Passt(QStringLiteral("  ")));
}

TEST_F(GeloeschteAuftraegeTest, RestoresAnOpenOrderUnderItsNumberAndLeavesTheArchive)
{
    SaveOrder(1001, LYROrderKaBsVorhanden);
    const QString protokoll = Lesen(1001).Protokoll();
    Loeschen(1001);
    // The counter was lowered since: the number must still not be handed out again.
    IniG().SetVorgabe_LetzteAuftragsNr(900);
    const QByteArray archiv = ReadFileBytes(Archiv());

    const TWiederherstellung ergebnis = TGeloeschteAuftraege::Wiederherstellen(QStringLiteral("1001.nio"));
    EXPECT_EQ(ergebnis.Art, TWiederherstellung::waUnterSeinerNummer);
    EXPECT_EQ(ergebnis.AuftragsNr, 1001);
    EXPECT_EQ(ergebnis.Meldung(), QStringLiteral("Der Auftrag 1001 wurde als offener Auftrag wiederhergestellt."));
    const TLYROrderKundenauftragWerte wieder = Lesen(1001);
    EXPECT_EQ(wieder.BestellStatus(), LYROrderKaBsWirdBestellt);
    EXPECT_EQ(wieder.Kommission(), QStringLiteral("Kunde 1001"));
    EXPECT_TRUE(wieder.Protokoll().startsWith(protokoll));
    EXPECT_TRUE(
        wieder.Protokoll().trimmed().endsWith(QStringLiteral("Wiederhergestellt aus den gelöschten Aufträgen")));
    EXPECT_EQ(ReadFileBytes(Archiv()), archiv);
    // The counter had been set to 900, yet the next number lies above 1001: the restore raised it
    // past the number it brought back.
    EXPECT_GT(NextOrderNumber(), 1001);

    // Restored already: nothing is written twice.
    const TWiederherstellung nochmal = TGeloeschteAuftraege::Wiederherstellen(QStringLiteral("1001.nio"));
    EXPECT_EQ(nochmal.Art, TWiederherstellung::waBereitsVorhanden);
    EXPECT_EQ(nochmal.AuftragsNr, 1001);
    EXPECT_EQ(nochmal.Meldung(),
              QStringLiteral("Der Auftrag 1001 wurde bereits wiederhergestellt: Er ist als Auftrag 1001 vorhanden."));
    // The second restore neither wrote a new file nor overwrote 1001.nio.
    EXPECT_EQ(Auftragsdateien(), QStringList{"1001.nio"});
}

TEST_F(GeloeschteAuftraegeTest, ATakenNumberGivesANewOneOnce)
{
    SaveOrder(1001);
    Loeschen(1001);
    // Another order was saved under the number meanwhile (a file copied back, say).
    SaveOrder(1001, LYROrderKaBsWirdBestellt,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Jemand anders")); });
    const QByteArray andere = ReadFileBytes(OrderFileName(1001));
    // With the counter at 1040, the new number is the counter plus one: 1041.
    IniG().SetVorgabe_LetzteAuftragsNr(1040);

    const TWiederherstellung ergebnis = TGeloeschteAuftraege::Wiederherstellen(QStringLiteral("1001.nio"));
    EXPECT_EQ(ergebnis.Art, TWiederherstellung::waUnterNeuerNummer);
    EXPECT_EQ(ergebnis.AuftragsNr, 1041);
    EXPECT_EQ(ergebnis.Meldung(), QStringLiteral("Die Auftragsnummer 1001 ist inzwischen vergeben. Der Auftrag wurde "
                                                 "als offener Auftrag unter der neuen Nummer 1041 wiederhergestellt."));
    // The foreign order saved under 1001 keeps its bytes exactly.
    EXPECT_EQ(ReadFileBytes(OrderFileName(1001)), andere);
    EXPECT_EQ(Lesen(1041).Kommission(), QStringLiteral("Kunde 1001"));
    EXPECT_TRUE(Lesen(1041).Protokoll().contains(QStringLiteral("(gelöscht als Auftrag 1001)")));

    // Restoring the same entry again finds the copy made as 1041 and gives that number, rather
    // than writing a 1042.
    EXPECT_EQ(TGeloeschteAuftraege::Wiederherstellen(QStringLiteral("1001.nio")).AuftragsNr, 1041);
    EXPECT_EQ(Auftragsdateien(), (QStringList{"1001.nio", "1041.nio"}));
}

TEST_F(GeloeschteAuftraegeTest, ANumberNamesItsLatestDeletion)
{
    SaveOrder(1001);
    Loeschen(1001);
    // A second order under the same number, deleted again, is archived beside the first as
    // 1001_2.nio.
    SaveOrder(1001, LYROrderKaBsWirdBestellt,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Zweiter")); });
    Loeschen(1001);
    const QList<TGeloeschterAuftrag> liste = TGeloeschteAuftraege::Lesen();
    // A bare number names the latest deletion of that number, an entry name names itself, and an
    // unknown number gives an empty string.
    EXPECT_EQ(TGeloeschteAuftraege::EintragZu(liste, QStringLiteral("1001")), QStringLiteral("1001_2.nio"));
    EXPECT_EQ(TGeloeschteAuftraege::EintragZu(liste, QStringLiteral("1001.nio")), QStringLiteral("1001.nio"));
    EXPECT_EQ(TGeloeschteAuftraege::EintragZu(liste, QStringLiteral("1002")), QString());
}

// Bad archives: each is said in German, and neither the archive nor the orders change.
TEST_F(GeloeschteAuftraegeTest, BadArchivesAreSaidAndLeftAsTheyAre)
{
    // Writes a fresh archive holding exactly the given entries; Commit finishes the zip file.
    const auto archivMit = [this](const QList<std::pair<QString, QByteArray>> &aEintraege) {
        TnxZipWriter zip(Archiv());
        for (const auto &[name, inhalt] : aEintraege)
            zip.AddBytes(name, inhalt);
        zip.Commit();
    };
    // Bytes of a real order file. The file itself is removed, so the order directory is empty and
    // only archives built from these bytes hold the order.
    const QByteArray auftrag = [this] {
        SaveOrder(1001);
        const QByteArray bytes = ReadFileBytes(OrderFileName(1001));
        QFile::remove(OrderFileName(1001));
        return bytes;
    }();
    const struct
    {
        const char *name;
        // Builds the archive for the case; for "missing" it does nothing, so no archive exists.
        std::function<void()> anlegen;
        // What Lesen gives: the entries' reasons ("" for an order); raises when null.
        QStringList gelesen;
        bool lesenFehler;
        const char *eintrag;
        // A part of the message that Fehler must contain; the entry name and wording come from the
        // restore.
        const char *fehler;
    } faelle[] = {
        {"missing", [] {}, {}, false, "1001.nio", "existiert nicht. Es gibt keine gelöschten Aufträge."},
        {"damaged",
         [this] { WriteFile(QStringLiteral("LOG/LYROrderDelfiles.zip"), "PK\x03\x04 kaputt"); },
         {},
         true,
         "1001.nio",
         "kann nicht gelesen werden und bleibt unverändert"},
        {"foreign entry",
         [&] {
             // The foreign entry is listed first with its reason, and the real order is still
             // listed with an empty reason.
             archivMit({{QStringLiteral("notiz.txt"), "Einkaufsliste"}, {QStringLiteral("1001.nio"), auftrag}});
         },
         {QStringLiteral("Der Eintrag ist keine Auftragsdatei."), QString()},
         false,
         "notiz.txt",
         "Der Eintrag \"notiz.txt\" kann nicht wiederhergestellt werden. Der Eintrag ist keine "
         "Auftragsdatei."},
        {"order cut short",
         [&] {
             // Half the bytes of a good file give an incomplete document, which is listed as not
             // being an order file.
             archivMit({{QStringLiteral("1001.nio"), auftrag.left(auftrag.size() / 2)}});
         },
         {QStringLiteral("Der Eintrag ist keine Auftragsdatei.")},
         false,
         "1001.nio",
         "keine Auftragsdatei"},
        {"no such entry",
         [&] {
             // A good archive: the failure lies only in the requested entry, 1002.nio.
             archivMit({{QStringLiteral("1001.nio"), auftrag}});
         },
         {QString()},
         false,
         "1002.nio",
         "enthält den Eintrag \"1002.nio\" nicht."},
    };
    for (const auto &fall : faelle) {
        // Each case starts without an archive; the "missing" case depends on this.
        QFile::remove(Archiv());
        fall.anlegen();
        // A snapshot of every file under the base directory, compared after the read and the
        // restore attempt.
        const QMap<QString, QByteArray> vorher = Files();
        if (fall.lesenFehler) {
            // A damaged archive makes Lesen raise instead of returning an empty list.
            EXPECT_THROW(TGeloeschteAuftraege::Lesen(), EInOutError) << fall.name;
        } else {
            QStringList gelesen;
            for (const TGeloeschterAuftrag &a : TGeloeschteAuftraege::Lesen())
                gelesen << a.Fehler;
            EXPECT_EQ(gelesen, fall.gelesen) << fall.name;
        }
        // Fehler is called a second time only to print the actual message when the check fails.
        EXPECT_TRUE(Fehler(QString::fromUtf8(fall.eintrag)).contains(QString::fromUtf8(fall.fehler)))
            << fall.name << ": " << Fehler(QString::fromUtf8(fall.eintrag)).toStdString();
        EXPECT_EQ(Files(), vorher) << fall.name;
    }
}
