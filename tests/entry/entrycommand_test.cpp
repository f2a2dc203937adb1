// lyrorder-cli entry on a copy of the demo base directory, as a separate process.

#include "base/nxzipwriter.h"
#include "entry/eingabefelder.h"
#include "orders/orderfilelock.h"
#include "support/clirunner.h"
#include "support/demobasedir.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include <QDate>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary directory holding a copy of the demo base directory, so orders
// saved, locks taken and ini files rewritten in one test never reach another.
class EntryCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // or half-copied base directory.
        ASSERT_TRUE(fDir.isValid());
        ASSERT_TRUE(CopyDemoBaseDir(fDir.path(), QStringLiteral(LYR_DEMO_CATALOGUE)));
    }

    CliResult Entry(const QStringList &aArgs)
    {
        // Each call starts a separate process as "entry <copy> ..." followed by the order and its
        // steps; for example, Entry({"1001"}) prints order 1001 of the copy.
        return RunCli(QStringList{QStringLiteral("entry"), fDir.path()} + aArgs);
    }
    // Maps an order number to its file in the copy; for example, 1001 becomes order/1001.nio below
    // the temporary directory.
    QString Auftrag(int aNummer) const { return fDir.filePath(QStringLiteral("order/%1.nio").arg(aNummer)); }

    // The printed line of a control.
    static QString Zeile(const CliResult &aErgebnis, const QString &aFeld)
    {
        // A printed line is the control's name, a tab, its text, a tab and its states, sometimes
        // followed by a further tab and a message. Matching the name together with the tab keeps
        // one name from matching a longer name that begins with it. If no line matches, the result
        // is an empty string, so a comparison fails with the output shown instead of crashing.
        for (const QString &zeile : aErgebnis.out.split(u'\n'))
            if (zeile.startsWith(aFeld + u'\t'))
                return zeile;
        return QString();
    }

    // QTemporaryDir removes the directory and everything the child processes wrote into it when
    // the fixture is destroyed.
    QTemporaryDir fDir;
};

} // namespace

TEST_F(EntryCommandTest, PrintsADemoOrderWithoutChangingIt)
{
    // The bytes read before the run are compared with the file afterwards, which shows that
    // printing an order without --save writes nothing.
    const QByteArray vorher = ReadFileBytes(Auftrag(1001));
    const CliResult r = Entry({QStringLiteral("1001")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    // A check box has an empty text column and shows "checked" in the state column, while an edit
    // field shows its formatted value.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("EdKommission\tSchneider, Anna\t\n"
                                                "ChkRGlasVorhanden\t\tchecked\n"
                                                "ChkLGlasVorhanden\t\tchecked\n"
                                                "EdSphR\t+1.25\t\n")))
        << r.out.toStdString();
    // Skipping empty parts drops the empty piece after the final newline, so the last 12 entries
    // really are the last 12 printed controls.
    const QStringList zeilen = r.out.split(u'\n', Qt::SkipEmptyParts);
    // The price labels, the minimum diameters, the panel's text and OK come last.
    QStringList schluss;
    for (const QString &zeile : zeilen.mid(zeilen.size() - 12))
        schluss << zeile.section(u'\t', 0, 0);
    EXPECT_EQ(schluss, QStringList({"PreisR", "PreisL", "lBeschRL", "lfarbeRL", "lOpt1RL", "lOpt2RL", "lOpt3RL",
                                    "labGesPreisRL", "LabMinDmR", "LabMinDmL", "LabBitteWaehlenSie", "BtnOK"}));
    EXPECT_EQ(Zeile(r, Felder::CbGlas), QStringLiteral("CbGlas\tGleitsicht Komfort 1.6\t"));
    EXPECT_EQ(Zeile(r, QStringLiteral("CbFassungstyp.items")),
              QStringLiteral("CbFassungstyp.items\t|Metall|Kunststoff|Nylor|Randlos"));
    // The value is printed even though the field is disabled. The run near the end of
    // BadStepsPrintTheUsage relies on this state when it tries to set the field.
    EXPECT_EQ(Zeile(r, Felder::edPDR3), QStringLiteral("edPDR3\t32.00\tdisabled"));
    EXPECT_EQ(Zeile(r, Felder::LabBitteWaehlenSie), QStringLiteral("LabBitteWaehlenSie\tAchtung...\thidden"));
    EXPECT_EQ(Zeile(r, Felder::BtnOK), QStringLiteral("BtnOK\t\t"));
    EXPECT_EQ(ReadFileBytes(Auftrag(1001)), vorher);
}

TEST_F(EntryCommandTest, StepsAsAPersonTakesThem)
{
    // Steps run from left to right like a person's input. The sphere "-1,5x" is expected back as
    // -1.50, and the memo's newline is printed as '|'. The click clears the left lens, after which
    // the left sphere is hidden.
    const CliResult r = Entry({QStringLiteral("new"), QStringLiteral("--set"), QStringLiteral("EdSphR=-1,5x"),
                               // The list offers progressive lenses once there is an addition.
                               QStringLiteral("--set"), QStringLiteral("EdAddR=2"), QStringLiteral("--set"),
                               QStringLiteral("CbGlas=Gleitsicht Individual 1.5"), QStringLiteral("--set"),
                               QStringLiteral("MemoEigeneBemerkungen=Zeile 1\nZeile 2"), QStringLiteral("--click"),
                               Felder::ChkLGlasVorhanden});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(Zeile(r, Felder::EdSphR), QStringLiteral("EdSphR\t-1.50\t"));
    EXPECT_EQ(Zeile(r, Felder::EdSphL), QStringLiteral("EdSphL\t0.00\thidden"));
    EXPECT_EQ(Zeile(r, Felder::ChkLGlasVorhanden), QStringLiteral("ChkLGlasVorhanden\t\t"));
    // The lens code is filled in from the chosen lens name, without a --set of its own.
    EXPECT_EQ(Zeile(r, Felder::EdGlasEDV), QStringLiteral("EdGlasEDV\tG15I\t"));
    EXPECT_EQ(Zeile(r, Felder::MemoEigeneBemerkungen), QStringLiteral("MemoEigeneBemerkungen\tZeile 1|Zeile 2\t"));
    // The lens needs one of three coatings.
    EXPECT_EQ(Zeile(r, Felder::LabBitteWaehlenSie),
              QStringLiteral("LabBitteWaehlenSie\tBitte wählen Sie:|Premium-Entspiegelung|Superentspiegelung|"
                             "Superentspiegelung Blaulichtfilter|\t"));
    EXPECT_EQ(Zeile(r, Felder::EdVergEDV),
              QStringLiteral("EdVergEDV\t\tmarked\tBitte wählen Sie eine der geforderten Veredelungen"));
    // The OK button stays disabled while a required coating is missing. The coating field is
    // marked with the reason in a fourth column.
    EXPECT_EQ(Zeile(r, Felder::BtnOK), QStringLiteral("BtnOK\t\tdisabled"));
}

TEST_F(EntryCommandTest, SavesOnlyWhatCanBeConfirmed)
{
    // The refraction is entered in minus-cylinder form. Saving converts it: the sphere -2 plus the
    // cylinder -1 gives -3, the cylinder becomes +1, and the axis becomes 20 + 90 = 110, as
    // checked in the new order's file below.
    const QStringList rezept{QStringLiteral("--set"), QStringLiteral("EdKommission=Neu"),
                             QStringLiteral("--set"), QStringLiteral("EdGlasEDV=e15"),
                             QStringLiteral("--set"), QStringLiteral("EdSphR=-2"),
                             QStringLiteral("--set"), QStringLiteral("EdCylR=-1"),
                             QStringLiteral("--set"), QStringLiteral("EdAchseR=20"),
                             QStringLiteral("--set"), QStringLiteral("CbDMR=70")};
    // Each case has a label for the failure output, the arguments after the base directory, the
    // expected exit code and error text, the last line printed, and the number of the order file
    // it must create. Zero means no file is expected.
    const struct
    {
        const char *fall;
        QStringList args;
        int exitCode;
        QString err;
        QString letzteZeile;
        int gespeichert;
    } faelle[] = {
        {"ohne --save", QStringList{QStringLiteral("new")} + rezept, 0, QString(), QStringLiteral("BtnOK\t\t"), 0},
        {"neu", QStringList{QStringLiteral("new")} + rezept + QStringList{QStringLiteral("--save")}, 0,
         QStringLiteral("Die Refraktionswerte wurden von Minus-Zylinder nach Plus-Zylinder umgerechnet.\n"),
         QStringLiteral("saved 1007"), 1007},
        // A template leaves the commission empty, which marks it.
        {"Vorlage",
         {QStringLiteral("template:1001"), QStringLiteral("--save")},
         1,
         QStringLiteral("Der Auftrag kann nicht gespeichert werden.\n"),
         QStringLiteral("BtnOK\t\tdisabled"),
         0},
        {"Vorlage mit Kommission",
         {QStringLiteral("template:1001"), QStringLiteral("--set"), QStringLiteral("EdKommission=Kopie"),
          QStringLiteral("--save")},
         0,
         QString(),
         QStringLiteral("saved 1008"),
         1008},
        {"geändert",
         {QStringLiteral("1002"), QStringLiteral("--set"), QStringLiteral("EdKommentar=Eilig"),
          QStringLiteral("--save")},
         0,
         QString(),
         QStringLiteral("saved 1002"),
         1002},
    };
    for (const auto &f : faelle) {
        const CliResult r = Entry(f.args);
        EXPECT_EQ(r.exitCode, f.exitCode) << f.fall << r.err.toStdString();
        EXPECT_EQ(r.err, f.err) << f.fall;
        const QStringList zeilen = r.out.split(u'\n', Qt::SkipEmptyParts);
        // A successful save ends the output with "saved N", while a run that does not save ends
        // with the OK button's line. The guard keeps last() from being called on an empty list.
        EXPECT_EQ(zeilen.isEmpty() ? QString() : zeilen.last(), f.letzteZeile) << f.fall;
        if (f.gespeichert) {
            EXPECT_TRUE(QFile::exists(Auftrag(f.gespeichert))) << f.fall;
        }
    }
    // Neither the run without --save nor the refused template may have created a file under the
    // next free number.
    EXPECT_FALSE(QFile::exists(Auftrag(1009)));
    const QByteArray neu = ReadFileBytes(Auftrag(1007));
    EXPECT_TRUE(neu.contains("<sphere>-3.00</sphere><cylinder><power>+1.00</power><axis>110</axis>"))
        << neu.toStdString();
    // Saving a new order adds a history note, which is also checked in its file.
    EXPECT_TRUE(neu.contains("Auftrag neu angelegt"));
    EXPECT_TRUE(ReadFileBytes(Auftrag(1002)).contains("<comment>Eilig</comment>"));
    EXPECT_TRUE(ReadFileBytes(Auftrag(1002)).contains("Auftrag bearbeitet"));
    EXPECT_TRUE(ReadFileBytes(Auftrag(1008)).contains("<kommision>Kopie</kommision>"));
    // The template's comment was meant for its own customer.
    EXPECT_TRUE(ReadFileBytes(Auftrag(1001)).contains("<comment>Bitte bis Freitag liefern.</comment>"));
    EXPECT_FALSE(ReadFileBytes(Auftrag(1008)).contains("Freitag"));
}

TEST_F(EntryCommandTest, ALockedOrderIsRefused)
{
    // This process holds the lock on 1001 while the child process tries to save it, so the child
    // must see the order as locked by another user.
    TLYROrderFileLock sperre(Auftrag(1001));
    ASSERT_TRUE(sperre.TryLock());
    const QByteArray vorher = ReadFileBytes(Auftrag(1001));
    const CliResult r = Entry({QStringLiteral("1001"), QStringLiteral("--save")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("Der Auftrag wurde von einem anderen Benutzer gesperrt.\n"));
    // The refusal happens before any control is printed, and the file stays byte for byte the
    // same.
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(ReadFileBytes(Auftrag(1001)), vorher);
}

TEST_F(EntryCommandTest, BadStepsPrintTheUsage)
{
    // The malformed steps are: an unknown control, a --set without "=", a --set with nothing after
    // it, a click on an edit field, a --set on a check box, a click on OK, an unknown option, and
    // an order that cannot be read. Each of them must print only the usage and exit with 2.
    const QList<QStringList> faelle{
        {QStringLiteral("1001"), QStringLiteral("--set"), QStringLiteral("EdUnbekannt=1")},
        {QStringLiteral("1001"), QStringLiteral("--set"), Felder::EdSphR},
        {QStringLiteral("1001"), QStringLiteral("--set")},
        {QStringLiteral("1001"), QStringLiteral("--click"), Felder::EdSphR},
        {QStringLiteral("1001"), QStringLiteral("--set"), QStringLiteral("ChkLo2=1")},
        {QStringLiteral("1001"), QStringLiteral("--click"), Felder::BtnOK},
        {QStringLiteral("1001"), QStringLiteral("--speichern")},
        {QStringLiteral("x1001")},
    };
    for (const QStringList &args : faelle) {
        const CliResult r = Entry(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Aufruf: lyrorder-cli entry BASEDIR ORDER"))) << r.err.toStdString();
        EXPECT_EQ(r.out, QString()) << args.join(u' ').toStdString();
    }
    // A control a person cannot reach stops the steps.
    const CliResult r = Entry({QStringLiteral("1001"), QStringLiteral("--set"), QStringLiteral("edPDR3=30")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("Das Feld edPDR3 ist ausgeblendet oder gesperrt.\n"));
}

TEST_F(EntryCommandTest, TracesTheDemoFrame)
{
    // The demo ini traces by simulation from a recorded frame, so this run needs no device. After
    // the trace, the box sizes come from that frame.
    const CliResult r = Entry({QStringLiteral("1001"), QStringLiteral("--click"), Felder::ChkFertigrandung,
                               QStringLiteral("--set"), QStringLiteral("CbFassungstyp=Metall"),
                               QStringLiteral("--click"), Felder::btnStartTracing});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(Zeile(r, Felder::edBoxBreite), QStringLiteral("edBoxBreite\t52.0\t"));
    EXPECT_EQ(Zeile(r, Felder::edBoxHoehe), QStringLiteral("edBoxHoehe\t38.0\t"));
    EXPECT_EQ(Zeile(r, Felder::EdAzg), QStringLiteral("EdAzg\t18.0\t"));
    EXPECT_EQ(Zeile(r, Felder::btnStartTracing), QStringLiteral("btnStartTracing\t\t"));
    // Once the trace has ended, the tracer log is hidden but still printed, with its lines joined
    // by '|'. The start button is enabled again.
    EXPECT_TRUE(Zeile(r, Felder::MemoTracerDialog).endsWith(QStringLiteral("\thidden"))) << r.out.toStdString();
    EXPECT_TRUE(Zeile(r, Felder::MemoTracerDialog).contains(QStringLiteral("|9    "))) << r.out.toStdString();
    EXPECT_EQ(Zeile(r, Felder::BtnOK), QStringLiteral("BtnOK\t\t"));
}

// Without a tracer the trace ends at once with the reason, and the steps go on, on a
// stored order as on a new one.
TEST_F(EntryCommandTest, WithoutATracerTheTraceEndsWithItsError)
{
    // The demo ini bytes are kept so that each case starts from the original file, not from the
    // previous case's edit.
    const QByteArray demo = ReadFileBytes(fDir.filePath(QStringLiteral("LYROrderL.ini")));
    const struct
    {
        const char *fall;
        QByteArray von;
        QByteArray nach;
        QString meldung;
    } faelle[] = {
        {"no device answers", "Simulation=Frames/Beispielfassung.txt\r\n", "",
         QStringLiteral("Fehler beim Tracevorgang: -999   Es ist kein Tracer verfügbar.")},
        {"no tracer set up", "Typ=10\r\n", "Typ=0\r\n",
         QStringLiteral("Der Tracer wurde nicht oder falsch konfiguriert")},
    };
    for (const auto &f : faelle) {
        // If the text to replace were missing, the ini would stay unchanged and the trace would
        // succeed. The assertion reports that directly instead of leaving only a confusing message
        // mismatch.
        ASSERT_TRUE(demo.contains(f.von)) << f.fall;
        // replace works in place, so it is called on a copy, and demo stays untouched for the next
        // case.
        WriteFileBytes(fDir.filePath(QStringLiteral("LYROrderL.ini")), QByteArray(demo).replace(f.von, f.nach));
        for (const char *auftrag : {"1001", "new"}) {
            // After the failed trace the --set must still be applied, and the run exits with 0.
            // The error reaches stderr and not the exit code.
            const CliResult r = Entry({QLatin1String(auftrag), QStringLiteral("--click"), Felder::ChkFertigrandung,
                                       QStringLiteral("--click"), Felder::btnStartTracing, QStringLiteral("--set"),
                                       QStringLiteral("EdKommentar=danach")});
            EXPECT_EQ(r.exitCode, 0) << f.fall << " " << auftrag << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.startsWith(f.meldung)) << f.fall << " " << auftrag << ": " << r.err.toStdString();
            EXPECT_EQ(Zeile(r, Felder::EdKommentar), QStringLiteral("EdKommentar\tdanach\t"))
                << f.fall << " " << auftrag;
        }
    }
}

// Two workstations save one order at once while the month's backup archive is big and
// slow to rewrite: each either saves on top of the other's change or is refused and
// says so; no change reported as saved is lost.
TEST_F(EntryCommandTest, TwoWorkstationsSavingOneOrderLoseNoChange)
{
    {
        // 24 MiB of seeded random bytes hardly compress, so rewriting the month's backup archive
        // takes long enough for the two saves to overlap. fillRange counts 32-bit words, so it
        // takes size / 4.
        QByteArray volumen(24 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(volumen.data()), volumen.size() / 4);
        // The braces destroy the writer after Commit, before any child process opens the archive.
        TnxZipWriter archiv(fDir.filePath(
            QStringLiteral("LOG/LYROrderBak_%1.zip").arg(QDate::currentDate().toString(QStringLiteral("yyyyMM")))));
        archiv.AddBytes(QStringLiteral("1001-20260101000000.niobak"), volumen);
        archiv.Commit();
    }
    // Each round uses texts with its own number, so a change left from an earlier round cannot
    // pass for this round's change.
    constexpr int kRunden = 4;
    for (int runde = 0; runde < kRunden; ++runde) {
        SCOPED_TRACE(runde);
        const QString kommission = QStringLiteral("Kunde %1").arg(runde);
        const QString kommentar = QStringLiteral("Kommentar %1").arg(runde);
        // The two processes run at the same time on order 1001. One sets the commission and the
        // other sets the comment.
        const QList<CliResult> r = RunCliTogether(
            {{QStringLiteral("entry"), fDir.path(), QStringLiteral("1001"), QStringLiteral("--set"),
              QStringLiteral("EdKommission=") + kommission, QStringLiteral("--save")},
             {QStringLiteral("entry"), fDir.path(), QStringLiteral("1001"), QStringLiteral("--set"),
              QStringLiteral("EdKommentar=") + kommentar, QStringLiteral("--save")}});
        const QByteArray datei = ReadFileBytes(Auftrag(1001));
        const QByteArray aenderung[] = {"<kommision>" + kommission.toUtf8() + "</kommision>",
                                        "<comment>" + kommentar.toUtf8() + "</comment>"};
        bool einerGespeichert = false;
        for (int i : {0, 1}) {
            // A run that reports "saved 1001" must find its own change in the file. If both runs
            // save, the file has to hold both changes, so the later save was made on top of the
            // earlier one.
            if (r[i].exitCode == 0) {
                einerGespeichert = true;
                EXPECT_TRUE(r[i].out.endsWith(QStringLiteral("saved 1001\n"))) << i;
                EXPECT_TRUE(datei.contains(aenderung[i])) << i << ": " << datei.toStdString();
            } else {
                // The only other accepted outcome is a refusal that says the order is locked, with
                // exit code 1.
                EXPECT_EQ(r[i].exitCode, 1) << i;
                EXPECT_EQ(r[i].err, QStringLiteral("Der Auftrag wurde von einem anderen Benutzer gesperrt.\n")) << i;
            }
        }
        EXPECT_TRUE(einerGespeichert);
    }
    // After all rounds no lock file may remain next to the order.
    EXPECT_FALSE(QFile::exists(Auftrag(1001) + QStringLiteral(".lck")));
}
