#include "ordertestfiles.h"

#include "app/processobjects.h"
#include "base/exceptions.h"
#include "orders/kundenauftrag.h"
#include "orders/orderfilelock.h"
#include "support/tempbasedir.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>

namespace {

class OrderLockTest : public TempBaseDirTest
{
protected:
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        TLYROrderKundenAuftrag a;
        a.SetAuftragsNr(1001);
        a.SetKommission(QStringLiteral("Original"));
        ASSERT_TRUE(a.LYRXmlSaveToFile());
    }

    QString LockFile() const { return Path(QStringLiteral("order/1001.nio.lck")); }

    // A lock file as another workstation leaves it, last refreshed ageMs ago.
    void WriteForeignLock(qint64 ageMs) const
    {
        WriteFileBytes(LockFile(), "4242\nlyrorder\nandere-station\n");
        SetModified(LockFile(), QDateTime::currentDateTimeUtc().addMSecs(-ageMs));
    }
};

} // namespace

TEST_F(OrderLockTest, AnotherProcessKeepsWritersOutButNotReaders)
{
    TLockHolderProcess other(fDir.path(), 1001);
    ASSERT_TRUE(other.Locked());
    const QByteArray before = ReadFile(QStringLiteral("order/1001.nio"));

    TLYROrderKundenAuftrag a;
    a.LYRXmlLoadFromFile(1001);
    EXPECT_EQ(a.Kommission(), QStringLiteral("Original"));
    EXPECT_FALSE(a.LYRXmlLockFile());
    EXPECT_FALSE(a.LYRXmlSelfLocked());

    a.SetKommission(QStringLiteral("Überschrieben"));
    EXPECT_FALSE(a.LYRXmlSaveToFile());
    EXPECT_FALSE(a.LYRXmlDoDeleteFile());
    EXPECT_EQ(ReadFile(QStringLiteral("order/1001.nio")), before);

    other.Release();
    EXPECT_FALSE(QFile::exists(LockFile()));
    EXPECT_TRUE(a.LYRXmlLockFile());
    EXPECT_TRUE(a.LYRXmlSaveToFile());
    a.LYRXmlUnlockfile();
    EXPECT_FALSE(QFile::exists(LockFile()));
}

TEST_F(OrderLockTest, OwnLockLetsOwnSavesThroughAndKeepsTheOtherProcessOut)
{
    TLYROrderKundenAuftrag a;
    a.LYRXmlLoadFromFile(1001);
    ASSERT_TRUE(a.LYRXmlLockFile());
    a.SetKommission(QStringLiteral("Geändert"));
    EXPECT_TRUE(a.LYRXmlSaveToFile());
    EXPECT_TRUE(a.LYRXmlSelfLocked());

    TLockHolderProcess other(fDir.path(), 1001);
    EXPECT_FALSE(other.Locked());
    // A second object in this process is a second writer too.
    TLYROrderKundenAuftrag b;
    b.LYRXmlLoadFromFile(1001);
    EXPECT_EQ(b.Kommission(), QStringLiteral("Geändert"));
    EXPECT_FALSE(b.LYRXmlLockFile());
    a.LYRXmlUnlockfile();
}

TEST_F(OrderLockTest, LockOfACrashedProgramIsTakenOver)
{
    TLockHolderProcess crashed(fDir.path(), 1001);
    ASSERT_TRUE(crashed.Locked());
    crashed.Kill();
    ASSERT_TRUE(QFile::exists(LockFile()));

    TLYROrderKundenAuftrag a;
    a.LYRXmlLoadFromFile(1001);
    EXPECT_TRUE(a.LYRXmlLockFile());
    a.LYRXmlUnlockfile();
}

TEST_F(OrderLockTest, LockOfAnotherWorkstationHoldsUntilItIsNoLongerRefreshed)
{
    const struct
    {
        qint64 refreshedAgoMs;
        bool holds;
    } cases[] = {
        {10 * 1000, true},
        // Between two of the holder's refreshes.
        {45 * 1000, true},
        {90 * 1000, true},
        {TLYROrderFileLock::StaleAfterMs - 30 * 1000, true},
        {TLYROrderFileLock::StaleAfterMs + 60 * 1000, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refreshedAgoMs);
        TLYROrderKundenAuftrag a;
        a.LYRXmlLoadFromFile(1001);
        WriteForeignLock(c.refreshedAgoMs);
        EXPECT_EQ(a.LYRXmlLockFile(), !c.holds);
        a.LYRXmlUnlockfile();
    }
}

TEST_F(OrderLockTest, TheHoldersRefreshAdvancesTheLockFilesTime)
{
    TLYROrderFileLock lock(Path(QStringLiteral("order/1001.nio")));
    ASSERT_TRUE(lock.TryLock());
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-90);
    SetModified(LockFile(), longAgo);
    const QByteArray content = ReadFile(QStringLiteral("order/1001.nio.lck"));
    lock.Refresh();
    EXPECT_GT(QFileInfo(LockFile()).lastModified(), longAgo.addSecs(60));
    EXPECT_EQ(ReadFile(QStringLiteral("order/1001.nio.lck")), content);
    // The lock still keeps another process out.
    TLockHolderProcess other(fDir.path(), 1001);
    EXPECT_FALSE(other.Locked());
}

TEST_F(OrderLockTest, UnsavedAndMissingOrders)
{
    TLYROrderKundenAuftrag neu;
    EXPECT_TRUE(neu.LYRXmlLockFile());
    EXPECT_FALSE(neu.LYRXmlSelfLocked());
    TLYROrderKundenAuftrag fehlt;
    fehlt.SetAuftragsNr(999);
    EXPECT_FALSE(fehlt.LYRXmlLockFile());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("order/999.nio.lck"))));
}

// A window edits a copy of the values while the order holds its lock: the copy
// carries no lock, so making and dropping it leaves the lock alone, and it tells
// every kind of edit from the stored order.
TEST_F(OrderLockTest, ValuesAreCopiedWithoutTheLock)
{
    TLYROrderKundenAuftrag a;
    a.LYRXmlLoadFromFile(1001);
    ASSERT_TRUE(a.LYRXmlLockFile());
    const std::function<void(TLYROrderKundenauftragWerte &)> edits[] = {
        [](TLYROrderKundenauftragWerte &w) { w.SetKommission(QStringLiteral("Geändert")); },
        [](TLYROrderKundenauftragWerte &w) { w.SetBestellStatus(LYROrderKaBsNichtBestellen); },
        [](TLYROrderKundenauftragWerte &w) { w.SetRSph(w.RSph() + 0.25); },
        [](TLYROrderKundenauftragWerte &w) { w.SetLDMSlash(QStringLiteral("60/65E")); },
        [](TLYROrderKundenauftragWerte &w) { w.SetFassungstyp(LYRoFtRandlos); },
        [](TLYROrderKundenauftragWerte &w) { w.SetNotiz(QStringLiteral("nur für uns")); },
    };
    for (const auto &edit : edits) {
        TLYROrderKundenauftragWerte kopie = a.Werte();
        EXPECT_TRUE(kopie == a.Werte());
        edit(kopie);
        EXPECT_FALSE(kopie == a.Werte());
    }
    EXPECT_EQ(a.Kommission(), QStringLiteral("Original"));
    EXPECT_TRUE(a.LYRXmlSelfLocked());
    EXPECT_TRUE(QFile::exists(LockFile()));
    TLockHolderProcess other(fDir.path(), 1001);
    EXPECT_FALSE(other.Locked());
}

// An operation locks the order and calls code that locks it again (the order entry,
// a status change): the inner release must leave the order locked until the
// operation's save is done.
TEST_F(OrderLockTest, NestedLocksAreReleasedOnlyByTheOutermostUnlock)
{
    TLYROrderKundenAuftrag a;
    a.LYRXmlLoadFromFile(1001);
    ASSERT_TRUE(a.LYRXmlLockFile());
    ASSERT_TRUE(a.LYRXmlLockFile());
    a.LYRXmlUnlockfile();
    EXPECT_TRUE(a.LYRXmlSelfLocked());
    EXPECT_FALSE(TLockHolderProcess(fDir.path(), 1001).Locked());

    // A status change or a save in between takes and gives back its own turn only.
    a.SetKommission(QStringLiteral("Geändert"));
    EXPECT_TRUE(a.LYRXmlSaveToFile());
    EXPECT_TRUE(a.LYRXmlSelfLocked());
    EXPECT_FALSE(TLockHolderProcess(fDir.path(), 1001).Locked());

    a.LYRXmlUnlockfile();
    EXPECT_FALSE(a.LYRXmlSelfLocked());
    EXPECT_FALSE(QFile::exists(LockFile()));
    EXPECT_TRUE(TLockHolderProcess(fDir.path(), 1001).Locked());
}

// Another workstation changed or deleted the order after this object read it: the
// save refuses, says why and leaves the file as the other one left it.
TEST_F(OrderLockTest, ASaveNeverUndoesWhatAnotherWorkstationDidSinceTheOrderWasRead)
{
    const struct
    {
        const char *Name;
        std::function<void()> Anderswo;
        const char *Grund;
    } faelle[] = {
        {"changed",
         [] {
             TLYROrderKundenAuftrag b;
             b.LYRXmlLoadFromFile(1001);
             b.SetKommission(QStringLiteral("Anderswo"));
             ASSERT_TRUE(b.LYRXmlSaveToFile());
         },
         "wurde inzwischen an einem anderen Arbeitsplatz geändert"},
        {"deleted", [this] { ASSERT_TRUE(QFile::remove(Path(QStringLiteral("order/1001.nio")))); },
         "Der Auftrag 1001 wurde an einem anderen Arbeitsplatz gelöscht."},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TLYROrderKundenAuftrag a;
        ASSERT_TRUE(a.LYRXmlLoadFromFile(1001));
        fall.Anderswo();
        const QMap<QString, QByteArray> danach = Files();
        a.SetNotiz(QStringLiteral("von hier"));
        try {
            a.LYRXmlSaveToFile();
            ADD_FAILURE() << "saved";
        } catch (const EInOutError &e) {
            const QString text = ExceptionMessage(e);
            EXPECT_TRUE(text.contains(QString::fromUtf8(fall.Grund))) << text.toStdString();
        }
        EXPECT_EQ(Files(), danach);
        // Read again, it is saved.
        if (a.LYRXmlRefresh()) {
            a.SetNotiz(QStringLiteral("von hier"));
            EXPECT_TRUE(a.LYRXmlSaveToFile());
            TLYROrderKundenAuftrag b;
            b.LYRXmlLoadFromFile(1001);
            EXPECT_EQ(b.Kommission(), QStringLiteral("Anderswo"));
            EXPECT_EQ(b.Notiz(), QStringLiteral("von hier"));
        }
    }
}
