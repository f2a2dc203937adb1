// The interchange built from customer orders on disk, in-process and by lyrorder-cli edifact.

#include "support/clirunner.h"
#include "edifact/edifactdateierstellen.h"
#include "edifact/edifactfixture.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "orders/dfuebatch.h"
#include "support/optikerzugangimspeicher.h"
#include "support/smtptestserver.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"

#include <QRegularExpression>
#include <functional>

namespace {

// Joins the lines with CRLF, ends the last one with CRLF too and encodes the result as Latin-1:
// {"A", "B"} gives the six bytes A, CR, LF, B, CR, LF.
QByteArray FileBytes(const QStringList &aLines)
{
    return (aLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// The order of the reference interchange as the order entry saves it.
void SetReferenceOrder(TLYROrderKundenAuftrag &a, qint32 aNummer)
{
    // PD and fitting height appear in tenths in the interchange: 32 becomes 320 and 31.5 becomes
    // 315, as the lens lines of OrderFieldsReachTheirSegments show.
    a.SetAuftragsNr(aNummer);
    a.SetKommission(QStringLiteral("Meier"));
    a.SetRVorhanden(true);
    a.SetLVorhanden(true);
    a.SetRSph(1.25);
    a.SetRCyl(0.5);
    a.SetRAchse(90);
    a.SetRAdd(2);
    a.SetLSph(1);
    a.SetLAdd(2);
    a.SetGlasEDV(QStringLiteral("ABC123"));
    a.SetRDM({65});
    a.SetLDM({65});
    a.SetVergEDV(QStringLiteral("X1"));
    a.SetRPd(32);
    a.SetLPd(31.5);
    a.SetRHoehe(22);
    a.SetLHoehe(22);
}

class EdifactDateiTest : public TempBaseDirTest
{
protected:
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        // The in-process builders take the number from fOptiker, while the command takes it from
        // the settings. Both must hold the same value for the command's file to match the
        // reference bytes.
        fOptiker.kdNr = QStringLiteral("D12345");
        // The command-line tool reads it from the shop's settings.
        IniG().SetOptiker_KdNr(fOptiker.kdNr);
    }

    TOptikerZugangImSpeicher fOptiker;

    // The orders of these tests are the reference order.
    void SaveOrder(qint32 aNummer, TLYROrderKundenAuftragBestellstatus aStatus,
                   const std::function<void(TLYROrderKundenAuftrag &)> &aChange = {}) const
    {
        // The reference values go in first and aChange runs after them, so a change overrides any
        // of them. This method hides the base SaveOrder of the same name.
        TempBaseDirTest::SaveOrder(aNummer, aStatus, [&](TLYROrderKundenAuftrag &a) {
            SetReferenceOrder(a, aNummer);
            if (aChange)
                aChange(a);
        });
    }

    // The lines of the interchange of the store's transmission batch.
    QStringList BatchLines() const
    {
        // Loads every order from disk into a new store, so the lines reflect what SaveOrder wrote.
        // Building at ReferenceTime keeps the date parts the same on every run.
        TLYROrderAuftragsspeicher speicher;
        speicher.LoadAlleAuftraege();
        TLYROrderKundenauftragListe batch(speicher);
        DfueBatchSammeln(speicher, batch);
        QStringList lines;
        EdifactAusAuftraegen(batch, fOptiker, ReferenceTime())->CreateEdifactData(lines);
        return lines;
    }

    // The line groups of the lenses of a single order.
    QStringList LensLines(const std::function<void(TLYROrderKundenAuftrag &)> &aChange) const
    {
        // Always saves order 1001, with the status that puts it into the transmission batch.
        SaveOrder(1001, LYROrderKaBsWirdBestellt, aChange);
        return LensGroupLines(BatchLines());
    }
};

} // namespace

TEST_F(EdifactDateiTest, OrderOnDiskGivesTheReferenceInterchangeWithoutHeldBackOrOrderedOnes)
{
    // Of these four statuses, only 1001's puts the order into the batch; the other three orders
    // stay out.
    SaveOrder(1000, LYROrderKaBsNichtBestellen);
    SaveOrder(1001, LYROrderKaBsWirdBestellt);
    SaveOrder(1002, LYROrderKaBsIstBestelltDFUE);
    SaveOrder(1003, LYROrderKaBsVorhanden);

    TLYROrderAuftragsspeicher speicher;
    speicher.LoadAlleAuftraege();
    TLYROrderKundenauftragListe batch(speicher);
    DfueBatchSammeln(speicher, batch);
    ASSERT_EQ(batch.Count(), 1);
    // The batch names the store's own order, not a copy.
    EXPECT_EQ(batch.Auftrag(0), speicher.Auftrag(1001));
    const QString file = LogDir() + QStringLiteral("/LYROrder.dat");
    // Written to the log directory and compared byte for byte, line ends included.
    EdifactDateiErstellen(file, batch, fOptiker, ReferenceTime());

    EXPECT_EQ(ReadFileBytes(file), FileBytes(ReferenceLines()));
}

TEST_F(EdifactDateiTest, BatchKeepsTheOpenListOrder)
{
    // Saved out of number order, with 1003 held back.
    for (qint32 n : {1004, 1001, 1003, 1002})
        SaveOrder(n, n == 1003 ? LYROrderKaBsNichtBestellen : LYROrderKaBsWirdBestellt);
    TLYROrderAuftragsspeicher speicher;
    speicher.LoadAlleAuftraege();
    TLYROrderKundenauftragListe batch(speicher);
    // The batch already holds the first entry of the full order list before collecting. The
    // expected numbers name each order once, in ascending order, without the held-back 1003.
    batch.Add(speicher.AuftragListeAlleAuftraege.Auftrag(0)->AuftragsRef());
    DfueBatchSammeln(speicher, batch);

    QList<qint32> nummern;
    for (const TLYROrderAuftragsRef &ref : batch)
        nummern += speicher.Auftrag(ref)->AuftragsNr();
    EXPECT_EQ(nummern, QList<qint32>({1001, 1002, 1004}));
}

// Every order field the maker reads, on both sides, lands in its place.
TEST_F(EdifactDateiTest, OrderFieldsReachTheirSegments)
{
    // Values arrive in fixed-point form: right sphere -0.25 as -25, prism 1.5 as 0150 with base
    // 270, and left sphere 1 and cylinder 0.5 as 100 and 50 with axis 10. Lengths are in tenths:
    // PD 32 as 320, height 24 as 240, box 50 by 30 as 500 and 300, distance between lenses 18 as
    // 180, vertex distance 12 as 120 and reading distance 40 as 400.
    const QStringList lines = LensLines([](TLYROrderKundenAuftrag &a) {
        a.SetKommission(QStringLiteral("Schulz"));
        a.SetGlasEDV(QStringLiteral("G16"));
        a.SetRSph(-0.25);
        a.SetRCyl(0);
        a.SetRAchse(0);
        a.SetRAdd(0);
        a.SetRPrisma(1.5);
        a.SetRBasis(270);
        a.SetLCyl(0.5);
        a.SetLAchse(10);
        a.SetLAdd(0);
        a.SetRDM({60, 65});
        a.SetLDM({70, 0, true});
        a.SetVergEDV(QStringLiteral("SET"));
        a.SetFarbEDV(QStringLiteral("BR"));
        a.SetOption1Edv(QStringLiteral("a03"));
        a.SetOption1Wert(3.5);
        a.SetOption2Edv(QStringLiteral("02"));
        a.SetOption3Edv(QStringLiteral("03"));
        a.SetRHoehe(24);
        a.SetLHoehe(23);
        a.SetHSA(12);
        a.SetFassungsvorneigung(8);
        a.SetFassungsscheibenwinkel(5);
        a.SetFertigrandung(true);
        a.SetScheibenBreite(50);
        a.SetScheibenHoehe(30);
        a.SetAZG(18);
        a.SetFassungstyp(LYRoFtRandlos);
        a.SetGlasPoliert(true);
        a.SetMindestranddicke(2);
        a.SetTracerdataNidek(QStringLiteral("0A0B"));
        a.SetProgression(18);
        a.SetInset(2.3);
        a.SetDesigntyp(QStringLiteral("ABCDEFGHIJKL"));
        a.SetReadDistance(40);
        a.SetGravur(QStringLiteral("LYRX"));
        a.SetKommentar(QStringLiteral("Eilt"));
        a.SetNotiz(QStringLiteral("intern"));
    });

    // Both lenses carry this same line, and the twelve-letter design type is cut to its first ten
    // letters.
    const QString idv = QStringLiteral("FTX+AAA+1++IDVLYR*18*22*ABCDEFGHIJ*400*LYR*'");
    // The right lens group comes first and then the left, each closed by the commission and the
    // order number. The internal note appears on no line, and option 3 appears only in the right
    // lens's DIV.
    EXPECT_EQ(lines, QStringList({
                         "LIN+1'",
                         "FTX+AAA+1++GLA*G16*R*6065*-25****SET**BR*a03*<",
                         ":DEZ*0150*270*0000*0*****<",
                         ":RED*2*320*0**0**180*0*300*500*240*0*<",
                         ":FAS*F    P    *R***0*<",
                         ":ILT*320*0*120*GRAD*80*50*240*350*****<'",
                         idv,
                         "FRM+NDK3D+0A0B<'",
                         "FTX+AAA+1++DIV***0**0***02*03*<'",
                         "FTX+AAA+1++KOM*Eilt<'",
                         "RFF+CR:Schulz*1001*'",
                         "LIN+2'",
                         "FTX+AAA+1++GLA*G16*L*70  E*100*50*10**SET**BR*a03*<",
                         ":DEZ*0000*0*0000*0*****<",
                         ":RED*2*315*0**0**180*0*300*500*230*0*<",
                         ":FAS*F    P    *R***0*<",
                         ":ILT*315*0*120*GRAD*80*50*230*350*****<'",
                         idv,
                         "FRM+NDK3D+0A0B<'",
                         "FTX+AAA+1++DIV***0**0***02**<'",
                         "FTX+AAA+1++KOM*Eilt<'",
                         "RFF+CR:Schulz*1001*'",
                     }));
}

// name labels the case in gtest's output through PrintTo, and change runs after Bare in the test.
struct TAusfuehrungCase
{
    const char *name;
    std::function<void(TLYROrderKundenAuftrag &)> change;
    QString red; // the RED component, empty when none is written
};

// gtest uses this for the parameter type, so failures print the case name instead of raw bytes.
void PrintTo(const TAusfuehrungCase &aCase, std::ostream *aOut)
{
    *aOut << aCase.name;
}

class EdifactAusfuehrung : public EdifactDateiTest, public ::testing::WithParamInterface<TAusfuehrungCase>
{
};

// Right lens only, without centration, box or edging data.
void Bare(TLYROrderKundenAuftrag &a)
{
    a.SetLVorhanden(false);
    a.SetRPd(0);
    a.SetLPd(0);
    a.SetRHoehe(0);
    a.SetLHoehe(0);
}

TEST_P(EdifactAusfuehrung, RedComponent)
{
    const QStringList lines = LensLines([](TLYROrderKundenAuftrag &a) {
        Bare(a);
        GetParam().change(a);
    });
    // At most one RED line is expected, so the filtered lines are compared with a list of zero or
    // one entries.
    const QStringList red = lines.filter(QRegularExpression(QStringLiteral("^:RED")));
    EXPECT_EQ(red, GetParam().red.isEmpty() ? QStringList() : QStringList{GetParam().red});
}

// The first RED field is 2 when remote edging is set and 1 otherwise. Values are in tenths: PD 30
// as 300, box width 48.5 as 485, box height 31 as 310, distance 17 as 170 and right height 20 as
// 200. A left PD or a left height alone yields a RED line of zeros, and with nothing set there is
// no RED line.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdifactAusfuehrung,
    // Without a PD the ILT component is left out and RED ends the segment.
    ::testing::Values(
        TAusfuehrungCase{"Nothing", [](TLYROrderKundenAuftrag &) {}, {}},
        TAusfuehrungCase{"RemoteEdgingAlone", [](TLYROrderKundenAuftrag &a) { a.SetFertigrandung(true); },
                         ":RED*2*0*0**0**0*0*0*0*0*0*<'"},
        TAusfuehrungCase{"RemoteEdgingWinsOverPd",
                         [](TLYROrderKundenAuftrag &a) {
                             a.SetFertigrandung(true);
                             a.SetRPd(30);
                         },
                         ":RED*2*300*0**0**0*0*0*0*0*0*<"},
        TAusfuehrungCase{"RightPd", [](TLYROrderKundenAuftrag &a) { a.SetRPd(30); }, ":RED*1*300*0**0**0*0*0*0*0*0*<"},
        // The left values count for the right lens too.
        TAusfuehrungCase{"LeftPd", [](TLYROrderKundenAuftrag &a) { a.SetLPd(30); }, ":RED*1*0*0**0**0*0*0*0*0*0*<'"},
        TAusfuehrungCase{"LeftHeight", [](TLYROrderKundenAuftrag &a) { a.SetLHoehe(20); },
                         ":RED*1*0*0**0**0*0*0*0*0*0*<'"},
        TAusfuehrungCase{"RightHeight", [](TLYROrderKundenAuftrag &a) { a.SetRHoehe(20); },
                         ":RED*1*0*0**0**0*0*0*0*200*0*<'"},
        TAusfuehrungCase{"BoxWidth", [](TLYROrderKundenAuftrag &a) { a.SetScheibenBreite(48.5); },
                         ":RED*1*0*0**0**0*0*0*485*0*0*<'"},
        TAusfuehrungCase{"BoxHeight", [](TLYROrderKundenAuftrag &a) { a.SetScheibenHoehe(31); },
                         ":RED*1*0*0**0**0*0*310*0*0*0*<'"},
        TAusfuehrungCase{"DistanceBetweenLenses", [](TLYROrderKundenAuftrag &a) { a.SetAZG(17); },
                         ":RED*1*0*0**0**170*0*0*0*0*0*<'"}));

struct TFassungCase
{
    TLYROrderFassungstyp typ;
    bool poliert;
    QString fas; // the FAS component, empty when none is written
};

// Names the case by its frame type text, followed by poliert when the lens is polished.
void PrintTo(const TFassungCase &aCase, std::ostream *aOut)
{
    *aOut << FassungstypText(aCase.typ).toStdString() << (aCase.poliert ? " poliert" : "");
}

class EdifactFassung : public EdifactDateiTest, public ::testing::WithParamInterface<TFassungCase>
{
};

TEST_P(EdifactFassung, FasComponent)
{
    // Right lens only, with remote edging on, so that only the frame type and the polish vary.
    const QStringList lines = LensLines([](TLYROrderKundenAuftrag &a) {
        a.SetLVorhanden(false);
        a.SetFertigrandung(true);
        a.SetFassungstyp(GetParam().typ);
        a.SetGlasPoliert(GetParam().poliert);
    });
    const QStringList fas = lines.filter(QRegularExpression(QStringLiteral("^:FAS")));
    EXPECT_EQ(fas, GetParam().fas.isEmpty() ? QStringList() : QStringList{GetParam().fas});
}

// An undefined frame type writes no FAS line, even when polished. Metal and Cell write A with M or
// Z, Nylor writes G and rimless writes F, both of them with R. The P for polish shows only for
// those last two.
INSTANTIATE_TEST_SUITE_P(Cases, EdifactFassung,
                         ::testing::Values(TFassungCase{LYRoFtNichtDefiniert, true, {}},
                                           TFassungCase{LYRoFtMetall, false, ":FAS*A         *M***0*<"},
                                           TFassungCase{LYRoFtMetall, true, ":FAS*A         *M***0*<"},
                                           TFassungCase{LYRoFtCell, true, ":FAS*A         *Z***0*<"},
                                           TFassungCase{LYRoFtNylor, false, ":FAS*G         *R***0*<"},
                                           TFassungCase{LYRoFtNylor, true, ":FAS*G    P    *R***0*<"},
                                           TFassungCase{LYRoFtRandlos, false, ":FAS*F         *R***0*<"},
                                           TFassungCase{LYRoFtRandlos, true, ":FAS*F    P    *R***0*<"}));

namespace {

CliResult RunEdifact(const QStringList &aArgs)
{
    // Puts the edifact subcommand in front of the given arguments.
    return RunCli(QStringList{QStringLiteral("edifact")} + aArgs);
}

} // namespace

TEST_F(EdifactDateiTest, CommandWritesTheSameFileAtTheSameInstantAndChangesNoOrder)
{
    SaveOrder(1000, LYROrderKaBsNichtBestellen);
    SaveOrder(1001, LYROrderKaBsWirdBestellt);
    // The order files are read before the runs so they can be compared byte for byte afterwards.
    const QByteArray held = ReadFile(QStringLiteral("order/1000.nio"));
    const QByteArray open = ReadFile(QStringLiteral("order/1001.nio"));

    // The directory may come first or last among the options. A twelve-digit --at fixes the time,
    // and this value yields exactly the reference interchange that the in-process builder makes at
    // ReferenceTime.
    const CliResult first = RunEdifact({fDir.path(), QStringLiteral("--at"), QStringLiteral("202403051407")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // One order in the batch and two lens groups, right and left.
    EXPECT_EQ(first.out, QStringLiteral("Aufträge: 1\nGlasgruppen: 2\n"));
    const QByteArray written = ReadFile(QStringLiteral("LOG/LYROrder.dat"));
    EXPECT_EQ(written, FileBytes(ReferenceLines()));

    // --out names a different file, and the second run's bytes equal the first's.
    const QString other = Path(QStringLiteral("zweite.dat"));
    const CliResult second = RunEdifact(
        {QStringLiteral("--out"), other, QStringLiteral("--at"), QStringLiteral("202403051407"), fDir.path()});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(ReadFileBytes(other), written);

    EXPECT_EQ(ReadFile(QStringLiteral("order/1000.nio")), held);
    EXPECT_EQ(ReadFile(QStringLiteral("order/1001.nio")), open);
}

TEST_F(EdifactDateiTest, CommandWithoutTimeUsesNowAndRefusesBadArguments)
{
    SaveOrder(1001, LYROrderKaBsWirdBestellt);
    // Minute-precision strings of fixed width compare the same way as the times they hold, so
    // before <= at <= after holds even when the minute changes during the run.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
    const CliResult now = RunEdifact({fDir.path()});
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
    ASSERT_EQ(now.exitCode, 0) << now.err.toStdString();
    // The UNH segment is the third CRLF-separated line of the file.
    const QString unh =
        QString::fromLatin1(ReadFile(QStringLiteral("LOG/LYROrder.dat"))).split(QStringLiteral("\r\n"))[2];
    // However long the run took, the time lies between the two readings.
    static const QRegularExpression form(QStringLiteral("^UNH\\+(\\d{12})\\+ORDERS:D:93A:UN:DEEY01'$"));
    const QString at = form.match(unh).captured(1);
    EXPECT_TRUE(!at.isEmpty() && before <= at && at <= after) << unh.toStdString();

    // Ten digits, month 13, --at without a value, an unknown option, no arguments and a missing
    // directory each end with exit code 2, unlike the exit code 1 for a refused order below.
    for (const QStringList &args : {QStringList{fDir.path(), "--at", "2024030514"},
                                    QStringList{fDir.path(), "--at", "202413051407"}, QStringList{fDir.path(), "--at"},
                                    QStringList{fDir.path(), "--frob"}, QStringList{}, QStringList{Path("fehlt")}})
        EXPECT_EQ(RunEdifact(args).exitCode, 2) << args.join(' ').toStdString();
}

// A stored value its interchange field cannot hold: neither command writes or sends
// anything, both say which order and field, and the order stays as it was.
TEST_F(EdifactDateiTest, CommandsRefuseAnOrderWithAValueItsFieldCannotHold)
{
    TSmtpTestServer server;
    // The mail settings point at the local test server, so any send by transmit would show up
    // among its commands.
    IniL().SetMail_SmtpLYRVorgabe(false);
    IniL().SetMail_SmtpHost(QStringLiteral("127.0.0.1"));
    IniL().SetMail_SMTPPort(server.Port());
    IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
    IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
    IniL().SetMail_Empfaenger(QStringLiteral("bestellung@lyr.test"));

    // A sphere of 1e17 lies far outside -99.99 to 99.99. The axis 2147483600, set with a cylinder
    // of 0.25 beside it, lies outside -999 to 999. The message prints the stored value, 1e+17 and
    // the full integer.
    const struct
    {
        std::function<void(TLYROrderKundenAuftrag &)> change;
        QString grund;
    } cases[] = {
        {[](TLYROrderKundenAuftrag &a) { a.SetRSph(1e17); },
         "Sphäre 1e+17 (rechtes Glas) liegt außerhalb von -99.99 bis 99.99"},
        {[](TLYROrderKundenAuftrag &a) {
             a.SetLCyl(0.25);
             a.SetLAchse(2147483600);
         },
         "Achse 2147483600 (linkes Glas) liegt außerhalb von -999 bis 999"},
    };
    for (const auto &c : cases) {
        // Each case overwrites order 1001 and records its bytes before both commands run.
        SaveOrder(1001, LYROrderKaBsWirdBestellt, c.change);
        const QByteArray stored = ReadFile(QStringLiteral("order/1001.nio"));
        for (const QStringList &args :
             {QStringList{"edifact", fDir.path()}, QStringList{"transmit", fDir.path(), "--yes"}}) {
            const CliResult r = RunCli(args);
            // Both building the file and sending end with exit code 1 and name the order number,
            // the field and the range on stderr.
            EXPECT_EQ(r.exitCode, 1) << args.first().toStdString();
            EXPECT_EQ(r.err, "Fehler: Auftrag 1001 kann nicht übertragen werden: " + c.grund + "\n")
                << args.first().toStdString();
        }
        // No interchange file is left behind, and the order file is unchanged.
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("LOG/LYROrder.dat"))));
        EXPECT_EQ(ReadFile(QStringLiteral("order/1001.nio")), stored);
    }
    // After all cases no SMTP command has reached the server.
    EXPECT_TRUE(server.Commands().isEmpty()) << server.Commands().join(' ').toStdString();
}
