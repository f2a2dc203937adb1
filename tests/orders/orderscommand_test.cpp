// lyrorder-cli orders, run as a separate process on a temporary base directory.

#include "support/clirunner.h"
#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "support/tempbasedir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Fixture whose Run starts the command-line tool on the temporary base directory in fDir. Each run
// is a new process, so calls share state only through the files there.
class OrdersCommandTest : public TempBaseDirTest
{
protected:
    CliResult Run(const QStringList &args) const
    {
        // Run({"show", "1001"}) runs: orders <dir> show 1001; the subcommand and the directory
        // always come first.
        return RunCli(QStringList{QStringLiteral("orders"), fDir.path()} + args);
    }
};

} // namespace

TEST_F(OrdersCommandTest, ListSearchShowAndCleanup)
{
    TLYROrderKundenAuftrag a;
    a.SetAuftragsNr(1001);
    // The tab inside Kommission must not split the list's tab-separated columns: the list prints
    // it as a space, while show keeps it raw in the XML.
    a.SetKommission(QStringLiteral("Müller\tAnna"));
    a.SetRVorhanden(true);
    a.SetRSph(1.25);
    a.SetRPd(32);
    a.SetGlasEDV(QStringLiteral("GL16"));
    a.SetGlasName(QStringLiteral("Gleitsicht"));
    ASSERT_TRUE(a.LYRXmlSaveToFile());
    // Order 1001 keeps its default status, which the list prints as "wird bestellt" and counts as
    // Offen. Order 1002 is vorhanden with dates 400 and 399 days back, and it is the one cleanup
    // removes below.
    TLYROrderKundenAuftrag b;
    b.SetAuftragsNr(1002);
    b.SetBestellStatus(LYROrderKaBsVorhanden);
    b.SetErstelltAm(NowDays() - 400);
    b.SetBestelltAm(NowDays() - 399);
    ASSERT_TRUE(b.LYRXmlSaveToFile());

    const CliResult list = Run({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // Empty fields keep their columns, as in 1002's row; the last line counts the orders per
    // status.
    EXPECT_EQ(list.out,
              QStringLiteral("1001\twird bestellt\tMüller Anna\tGleitsicht(GL16) \tR: Sph:+1.25 Bas: PD:+32.0\tL: \n"
                             "1002\tvorhanden\t\t() \tR: \tL: \n"
                             "Offen (1), Bestellt (0), Vorhanden (1)\n"));

    // The hits as the list prints them, in any letter case and umlaut spelling.
    const CliResult search = Run({"search", "MUELLER"});
    EXPECT_EQ(search.exitCode, 0) << search.err.toStdString();
    EXPECT_EQ(search.out, list.out.section(u'\n', 0, 0) + QStringLiteral("\nSuche (1)\n"));
    // Search text made of regular-expression characters matches no order here, and the output is
    // then only the count line.
    EXPECT_EQ(Run({"search", "(.*"}).out, QStringLiteral("Suche (0)\n"));
    const CliResult blank = Run({"search", "  "});
    // Text of only blanks counts as empty and is refused with exit code 2.
    EXPECT_EQ(blank.exitCode, 2);
    EXPECT_TRUE(blank.err.startsWith(QStringLiteral("Der Suchtext ist leer."))) << blank.err.toStdString();

    const CliResult show = Run({"show", "1001"});
    EXPECT_EQ(show.exitCode, 0);
    // show prints the order file's XML on one line, with the ü of the Kommission as a character
    // reference and numbers in fixed decimals such as +1.25 and 32.0. Only the right side's
    // refraction appears, since only RVorhanden was set.
    EXPECT_EQ(
        show.out,
        QStringLiteral(
            "<?xml version=\"1.0\"?><LYROrder><order-id>1001</order-id>"
            "<orderdetails><kommision>M&#252;ller\tAnna</kommision><Bestellstatus>0</Bestellstatus></orderdetails>"
            "<lens side=\"right\"><code>GL16</code><name>Gleitsicht</name>"
            "<diameter><right><elliptic>0</elliptic></right><left><elliptic>0</elliptic></left></diameter>"
            "<LO2>0</LO2><options1><value>0.0</value></options1><options2><value>0.0</value></options2>"
            "<options3><value>0.0</value></options3></lens>"
            "<refraction><right><sphere>+1.25</sphere><PD>32.0</PD></right></refraction>"
            "<Frame><RHoehe>0.0</RHoehe><LHoehe>0.0</LHoehe><FSW>0.0</FSW><FVN>0.0</FVN><HSA>0.0</HSA></Frame>"
            "<EKPreise><EKGlasR>0.00</EKGlasR><EKGlasL>0.00</EKGlasL><EKVergR>0.00</EKVergR>"
            "<EKVergL>0.00</EKVergL><EKFarbR>0.00</EKFarbR><EKFarbL>0.00</EKFarbL><EKOpt1R>0.00</EKOpt1R>"
            "<EKOpt1L>0.00</EKOpt1L><EKOpt2R>0.00</EKOpt2R><EKOpt2L>0.00</EKOpt2L><EKOpt3R>0.00</EKOpt3R>"
            "<EKOpt3L>0.00</EKOpt3L></EKPreise>"
            "<Tracer><Fertigrandung>0</Fertigrandung><PdR>32</PdR><PdL>0</PdL><HoeheR>0</HoeheR>"
            "<HoeheL>0</HoeheL><ScheibenBreite>0</ScheibenBreite><ScheibenHoehe>0</ScheibenHoehe><AZG>0</AZG>"
            "<FassungsTyp>0</FassungsTyp><Poliert>0</Poliert><Mindestranddicke>0</Mindestranddicke></Tracer>"
            "<Individual><Progression>0</Progression><Inset>0.0</Inset><ReadDistance>0.0</ReadDistance>"
            "</Individual></LYROrder>\n"));
    // Exit code 1 means an order that is not there; 2, as for the blank search, means an argument
    // that is no number or an unknown subcommand.
    EXPECT_EQ(Run({"show", "77"}).exitCode, 1);
    EXPECT_EQ(Run({"show", "x"}).exitCode, 2);
    EXPECT_EQ(Run({"frobnicate"}).exitCode, 2);

    const CliResult cleanup = Run({"cleanup"});
    EXPECT_EQ(cleanup.exitCode, 0) << cleanup.err.toStdString();
    // cleanup prints the number of each order it removes, one per line, and deletes its file
    // order/<number>.nio.
    EXPECT_EQ(cleanup.out, QStringLiteral("1002\n"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("order/1002.nio"))));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("order/1001.nio"))));
}

TEST_F(OrdersCommandTest, DeletedListsTheArchiveAndRestorePutsAnOrderBack)
{
    const CliResult leer = Run({"deleted"});
    EXPECT_EQ(leer.exitCode, 0) << leer.err.toStdString();
    EXPECT_EQ(leer.out, QStringLiteral("Gelöschte Aufträge (0)\n"));

    SaveOrder(1001, LYROrderKaBsIstBestelltDFUE,
              [](TLYROrderKundenAuftrag &a) { a.SetGlasName(QStringLiteral("Gleitsicht")); });
    {
        // Deleting through the order object puts it in the archive that the deleted command reads;
        // the block ends the object before the tool runs.
        TLYROrderKundenAuftrag a;
        ASSERT_TRUE(a.LYRXmlLoadFromFile(1001));
        ASSERT_TRUE(a.LYRXmlDoDeleteFile());
    }
    const CliResult deleted = Run({"deleted"});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err.toStdString();
    // Each archived order is one line of five tab-separated fields: file name, number, an
    // unchecked third field, Kommission and lens name.
    const QStringList felder = deleted.out.section(u'\n', 0, 0).split(u'\t');
    ASSERT_EQ(felder.size(), 5) << deleted.out.toStdString();
    EXPECT_EQ(felder[0], QStringLiteral("1001.nio"));
    EXPECT_EQ(felder[1], QStringLiteral("1001"));
    EXPECT_EQ(felder[3], QStringLiteral("Kunde 1001"));
    EXPECT_EQ(felder[4], QStringLiteral("Gleitsicht"));
    EXPECT_EQ(deleted.out.section(u'\n', 1), QStringLiteral("Gelöschte Aufträge (1)\n"));

    const CliResult unbekannt = Run({"restore", "1002"});
    EXPECT_EQ(unbekannt.exitCode, 1);
    // A number missing from the archive fails with exit code 1, and the message names that number.
    EXPECT_TRUE(unbekannt.err.contains(QStringLiteral("Unter den gelöschten Aufträgen ist keiner mit \"1002\".")))
        << unbekannt.err.toStdString();

    const CliResult restore = Run({"restore", "1001"});
    EXPECT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    // Although it was saved as ordered by DFÜ, the order comes back as open, which the list prints
    // as "wird bestellt".
    EXPECT_EQ(restore.out, QStringLiteral("1001\tDer Auftrag 1001 wurde als offener Auftrag wiederhergestellt.\n"));
    EXPECT_TRUE(Run({"list"}).out.startsWith(QStringLiteral("1001\twird bestellt\tKunde 1001\t")));
    // Restoring leaves the archive as it was, so the listing after restore equals the one before.
    EXPECT_EQ(Run({"deleted"}).out, deleted.out);
}
