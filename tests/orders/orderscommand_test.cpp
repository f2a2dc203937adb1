// lyrorder-cli orders, run as a separate process on a temporary base directory.

#include "support/clirunner.h"
#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "support/tempbasedir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class OrdersCommandTest : public TempBaseDirTest
{
protected:
    CliResult Run(const QStringList &args) const
    {
        return RunCli(QStringList{QStringLiteral("orders"), fDir.path()} + args);
    }
};

} // namespace

TEST_F(OrdersCommandTest, ListShowAndCleanup)
{
    TLYROrderKundenAuftrag a;
    a.SetAuftragsNr(1001);
    a.SetKommission(QStringLiteral("Müller\tAnna"));
    a.SetRVorhanden(true);
    a.SetRSph(1.25);
    a.SetRPd(32);
    a.SetGlasEDV(QStringLiteral("GL16"));
    a.SetGlasName(QStringLiteral("Gleitsicht"));
    ASSERT_TRUE(a.LYRXmlSaveToFile());
    TLYROrderKundenAuftrag b;
    b.SetAuftragsNr(1002);
    b.SetBestellStatus(LYROrderKaBsVorhanden);
    b.SetErstelltAm(NowDays() - 400);
    b.SetBestelltAm(NowDays() - 399);
    ASSERT_TRUE(b.LYRXmlSaveToFile());

    const CliResult list = Run({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.out, QStringLiteral("1001\twird bestellt\tMüller Anna\tGleitsicht(GL16) \tR: Sph:+1.25 Bas: PD:+32.0\tL: \n"
                                       "1002\tvorhanden\t\t() \tR: \tL: \n"
                                       "Offen (1), Bestellt (0), Vorhanden (1)\n"));

    const CliResult show = Run({"show", "1001"});
    EXPECT_EQ(show.exitCode, 0);
    EXPECT_EQ(show.out, a.GetXmlString() + u'\n');
    EXPECT_EQ(Run({"show", "77"}).exitCode, 1);
    EXPECT_EQ(Run({"show", "x"}).exitCode, 2);
    EXPECT_EQ(Run({"frobnicate"}).exitCode, 2);

    const CliResult cleanup = Run({"cleanup"});
    EXPECT_EQ(cleanup.exitCode, 0) << cleanup.err.toStdString();
    EXPECT_EQ(cleanup.out, QStringLiteral("1002\n"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("order/1002.nio"))));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("order/1001.nio"))));
}
