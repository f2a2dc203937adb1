// Several workstations adding to the month's backup archive and to the archive of
// deleted orders, or restoring from it, at the same time: no entry is lost, no order
// goes unarchived or comes back twice.

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/datetime.h"
#include "orders/kundenauftrag.h"
#include "support/clirunner.h"
#include "support/qtprinters.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Number of workstations run at the same time in each test.
constexpr int kProcesses = 3;

class ArchivesTest : public TempBaseDirTest
{
protected:
    // The entries of every month's backup archive.
    QList<std::pair<QString, QByteArray>> BackupEntries() const
    {
        QList<std::pair<QString, QByteArray>> entries;
        const QStringList archives =
            QDir(Path(QStringLiteral("LOG"))).entryList({QStringLiteral("LYROrderBak_*.zip")}, QDir::Files);
        // Entries are gathered from every month's archive, so the counts do not depend on the
        // month in which a save landed.
        for (const QString &archive : archives)
            entries += ZipEntries(Path(QStringLiteral("LOG/") + archive));
        return entries;
    }
};

} // namespace

TEST_F(ArchivesTest, SavesFromSeveralProcessesLoseNoBackup)
{
    constexpr int kSaves = 40;
    // Each process saves its own order, 1001, 1002 or 1003, which is saved once here first.
    for (int n = 1; n <= kProcesses; ++n)
        SaveOrder(1000 + n);
    // Held through unique_ptr because QProcess is a QObject and can be neither copied nor moved
    // into the vector.
    std::vector<std::unique_ptr<QProcess>> savers;
    for (int n = 1; n <= kProcesses; ++n) {
        savers.push_back(std::make_unique<QProcess>());
        // Arguments: the base directory, the order number and the number of saves.
        savers.back()->start(QStringLiteral(LYR_ORDERSAVER_PATH),
                             {fDir.path(), QString::number(1000 + n), QString::number(kSaves)});
    }
    for (const auto &saver : savers) {
        // Each process gets two minutes for all of its saves.
        ASSERT_TRUE(saver->waitForFinished(120000)) << "the saves did not end";
        EXPECT_EQ(saver->exitCode(), 0) << saver->readAllStandardError().toStdString();
    }

    const auto entries = BackupEntries();
    for (int n = 1; n <= kProcesses; ++n) {
        // An order's backup entries are named after its number followed by a dash.
        const QString prefix = QString::number(1000 + n) + u'-';
        QByteArray all;
        int count = 0;
        for (const auto &[name, content] : entries) {
            if (name.startsWith(prefix)) {
                all += content;
                ++count;
            }
        }
        // 41 entries: the saver's 40 and the one left by the SaveOrder above.
        EXPECT_EQ(count, kSaves + 1) << prefix.toStdString();
        // Each save is found by its marker text, so no save was overwritten by another.
        for (int i = 1; i <= kSaves; ++i)
            EXPECT_TRUE(all.contains(QStringLiteral(">Speicherung %1<").arg(i).toUtf8())) << prefix.toStdString() << i;
    }
}

TEST_F(ArchivesTest, CleanUpsStartingTogetherDeleteOnlyArchivedOrders)
{
    constexpr int kOrders = 60;
    // Weekday 0 with an age of 90 days makes all 60 orders, ordered 400 days ago, due at once.
    IniG().SetVorgabe_AutodeleteWochentag(0);
    IniG().SetVorgabe_AutodeleteAbAlter(90);
    QMap<QString, QByteArray> orders;
    for (int n = 2001; n < 2001 + kOrders; ++n) {
        SaveOrder(n, LYROrderKaBsIstBestelltDFUE, [](TLYROrderKundenAuftrag &a) {
            a.SetErstelltAm(NowDays() - 400);
            a.SetBestelltAm(NowDays() - 400);
        });
        const QString name = QString::number(n) + QStringLiteral(".nio");
        // The file's bytes before the clean-up, to compare with its archive entry afterwards.
        orders.insert(name, ReadFile(QStringLiteral("order/") + name));
    }

    QStringList deleted;
    // Each run prints the numbers it deleted, one per line; together the runs must name every
    // order once.
    for (const CliResult &r : RunCliTogether(QList<QStringList>(kProcesses, {"orders", fDir.path(), "cleanup"}))) {
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        for (const QString &n : r.out.split(u'\n', Qt::SkipEmptyParts))
            deleted.append(n + QStringLiteral(".nio"));
    }

    QMap<QString, QByteArray> archived;
    for (const auto &[name, content] : ZipEntries(Path(QStringLiteral("LOG/LYROrderDelfiles.zip")))) {
        // An order archived twice fails here.
        EXPECT_FALSE(archived.contains(name)) << name.toStdString();
        archived.insert(name, content);
    }
    deleted.sort();
    // The sorted names must equal the map's keys, which are sorted the same way, so no order is
    // missed or deleted by two runs.
    EXPECT_EQ(deleted, QStringList(orders.keys()));
    for (auto order = orders.cbegin(); order != orders.cend(); ++order) {
        // Only an order gone from the folder must be in the archive, byte for byte as it was
        // saved.
        if (QFileInfo::exists(Path(QStringLiteral("order/") + order.key())))
            continue;
        EXPECT_EQ(archived.value(order.key()), order.value()) << order.key().toStdString();
    }
}

TEST_F(ArchivesTest, RestoresStartingTogetherPutTheOrderBackOnce)
{
    SaveOrder(1001);
    {
        TLYROrderKundenAuftrag a;
        ASSERT_TRUE(a.LYRXmlLoadFromFile(1001));
        // Deleting the loaded order puts it into the archive of deleted orders.
        ASSERT_TRUE(a.LYRXmlDoDeleteFile());
    }
    // The archive's bytes before the restores, to show afterwards that restoring leaves the
    // archive untouched.
    const QByteArray archiv = ReadFile(QStringLiteral("LOG/LYROrderDelfiles.zip"));
    int wiederhergestellt = 0;
    for (const CliResult &r :
         RunCliTogether(QList<QStringList>(kProcesses, {"orders", fDir.path(), "restore", "1001"}))) {
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // The one run that restores says so; every other run finds order 1001 already present.
        if (r.out == QStringLiteral("1001\tDer Auftrag 1001 wurde als offener Auftrag wiederhergestellt.\n"))
            ++wiederhergestellt;
        else
            EXPECT_EQ(r.out, QStringLiteral("1001\tDer Auftrag 1001 wurde bereits wiederhergestellt: Er ist als "
                                            "Auftrag 1001 vorhanden.\n"));
    }
    EXPECT_EQ(wiederhergestellt, 1);
    // The folder holds only the order file, with no second copy or lock left behind.
    EXPECT_EQ(QDir(OrderDir()).entryList(QDir::Files), QStringList{"1001.nio"});
    TLYROrderKundenAuftrag wieder;
    ASSERT_TRUE(wieder.LYRXmlLoadFromFile(1001));
    EXPECT_EQ(wieder.Kommission(), QStringLiteral("Kunde 1001"));
    // The order's log records a single restore.
    EXPECT_EQ(wieder.Protokoll().count(QStringLiteral("Wiederhergestellt")), 1);
    EXPECT_EQ(ReadFile(QStringLiteral("LOG/LYROrderDelfiles.zip")), archiv);
}
