// Writes on a full disk: every kind of file the program keeps stays whole, no
// temporary file is left, and the message names the full disk.

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/exceptions.h"
#include "base/nxzipwriter.h"
#include "orders/kundenauftrag.h"
#include "orders/geloeschteauftraege.h"
#include "orders/kundenauftragdatei.h"
#include "support/clirunner.h"
#include "support/smalldisk.h"
#include "support/testfiles.h"
#include "support/updateservertest.h"
#include "workflow/auftragsablauf.h"
#include "workflow/dfueprotokollablage.h"
#include "workflow/iniupdateeinstellungen.h"
#include "workflow/updatedownload.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every failing write in the cases below must produce text that contains this. The check is a
// substring match, so any wording may surround it.
const QString kFullDisk = QStringLiteral("Auf dem Laufwerk ist kein Platz mehr frei");

// Bytes that no archive packs smaller, more than the most free space a case leaves.
QByteArray Incompressible(qsizetype aSize)
{
    QByteArray bytes(aSize, Qt::Uninitialized);
    // Each byte is a random capital letter, so the contents differ from call to call and from run
    // to run.
    for (char &c : bytes)
        c = char('A' + QRandomGenerator::global()->bounded(26));
    return bytes;
}

// Puts the test's base directory on a small mounted disk, so that a filler file can leave an exact
// amount of free space.
class FullDiskTest : public UpdateServerTest
{
protected:
    void SetUp() override
    {
        if (!TSmallDisk::CanMount())
            GTEST_SKIP() << "Mounting a small tmpfs needs root; the full-disk tests run in CI as root.";
        ASSERT_TRUE(fDir.isValid());
        // The 2 MiB disk is mounted on the directory before the base setup runs, so everything the
        // base prepares already lives on the small disk.
        ASSERT_TRUE(fDisk.Mount(fDir.path(), 2 * 1024 * 1024)) << fDisk.Error().toStdString();
        UpdateServerTest::SetUp();
    }

    void TearDown() override
    {
        // The filler is removed before the base teardown, and the disk is unmounted only after it,
        // so the base teardown still sees the mounted directory with its space free.
        fDisk.RemoveFiller();
        UpdateServerTest::TearDown();
        fDisk.Unmount();
    }

    // The base directory's files without the filler.
    QMap<QString, QByteArray> Kept() const
    {
        // A snapshot of names and contents. Dropping the filler keeps the before and after
        // comparisons independent of how much space was reserved.
        QMap<QString, QByteArray> files = Files();
        files.remove(TSmallDisk::FillerName());
        return files;
    }

    TSmallDisk fDisk;
};

// What a write says when it fails: the exception's text, or nothing when it did not fail.
QString Failure(const std::function<void()> &aWrite)
{
    // Only std::exception is turned into text; anything else propagates and fails the test. An
    // empty result means the write went through, and the caller's contains check then rejects it.
    try {
        aWrite();
    } catch (const std::exception &e) {
        return ExceptionMessage(e);
    }
    return {};
}

} // namespace

TEST_F(FullDiskTest, NoWriteDestroysAFileOrLeavesATemporaryOne)
{
    // 20 KiB, more than the 8192 free bytes of the largest level, so every write in the cases
    // needs more room than the disk has left.
    const QByteArray big = Incompressible(20 * 1024);
    // Each case prepares its files while there is room, then tries a write that is too big. The
    // write step returns the text the user would see.
    const struct TCase
    {
        const char *name;
        std::function<void()> prepare; // the files as they are while there is room
        std::function<QString()> write;
    } cases[] = {
        {"order save with its backup", [&] { SaveOrder(1001); },
         [&] {
             return Failure([&] {
                 TLYROrderKundenAuftrag a;
                 a.LYRXmlLoadFromFile(1001);
                 a.SetKommentar(QString::fromLatin1(big));
                 // This save reports failure through its return value, so its error text is thrown
                 // to reach Failure.
                 if (!a.LYRXmlSaveToFile())
                     throw std::runtime_error(a.LYRXmlFehler().toStdString());
             });
         }},
        {"order file", [&] { SaveOrder(1002); },
         [&] {
             return Failure([&] {
                 TLYROrderKundenAuftrag a;
                 a.LYRXmlLoadFromFile(1002);
                 a.SetKommentar(QString::fromLatin1(big));
                 // This save is given the order's own file name and its return value is not
                 // checked, so only a thrown error yields a message.
                 a.LYRXmlSaveToFile(a.LYRXmlGetAuftragsFileName());
             });
         }},
        // The main window's operations report the cause, not another workstation.
        {"order held back in the main window", [&] { SaveOrder(1005); },
         [&] {
             TLYROrderAuftragsspeicher speicher;
             // The notices object collects what the workflow asks the user. The last question is
             // taken as the message, and when none was asked the result is an empty string.
             TAuftragsablauf ablauf(speicher, fNotices, {});
             ablauf.AuftraegeNeuLaden();
             ablauf.AuftragAuswaehlen(1005);
             ablauf.AuftragZurueckstellen();
             return fNotices.Asked().isEmpty() ? QString() : fNotices.Asked().last().Text;
         }},
        {"shared settings",
         [&] { WriteFile("LYROrderG.ini", "[Optiker]\r\nKdNr=4711\r\n[Liste]\r\nLang=" + big + "\r\n"); },
         [&] { return Failure([] { IniG().SetOptiker_KdNr(QStringLiteral("4712")); }); }},
        {"catalogue replaced by a data update",
         [&] {
             // The old package stays on disk while the served archive holds a 20 KiB replacement
             // under the same name.
             WriteFile("Data/LYR-DE.ZIP", CataloguePackage("ALT15"));
             Serve(kDataArchive, Zip({{"LYR-DE.ZIP", big}}));
         },
         [&] {
             TIniUpdateEinstellungen einstellungen;
             TUpdateDownload download(einstellungen, fNotices);
             // The product-data download reports its failure as a notice, not as an exception.
             download.Produktdaten();
             return fNotices.Asked().last().Text;
         }},
        {"archive of deleted orders",
         [&] {
             SaveOrder(1003);
             // The deleted-orders archive already holds one big member, and that archive must
             // survive adding order 1003.
             TnxZipWriter archive(Path("LOG/LYROrderDelfiles.zip"));
             archive.AddBytes("1000.nio", big);
             archive.Commit();
         },
         [&] {
             return Failure([&] {
                 TLYROrderKundenauftragDatei::InsLoeschArchiv(Path("order/1003.nio"), QStringLiteral("1003.nio"));
             });
         }},
        {"kept transmission protocols",
         [&] { WriteFile("LOG/LYROrderDFUE.log", QByteArray(56, '*') + "\r\nDFÜ-Bestellung vom Vortag\r\n"); },
         [&] {
             // Converting to hex doubles the 20 KiB into 40 KiB of text to append to the protocol
             // file.
             return Failure([&] { DfueProtokollAnhaengen({QString(56, u'*'), QString::fromLatin1(big.toHex())}); });
         }},
        {"order restored from the deleted ones",
         [&] {
             // The hex comment makes the order about 40 KiB, so restoring it cannot fit in any of
             // the free-space levels.
             SaveOrder(1006, LYROrderKaBsWirdBestellt,
                       [&](TLYROrderKundenAuftrag &a) { a.SetKommentar(QString::fromLatin1(big.toHex())); });
             ReserveOrderNumber(1006);
             TLYROrderKundenAuftrag a;
             a.LYRXmlLoadFromFile(1006);
             // The order is deleted while there is still room, so the write step restores it from
             // the deleted state.
             ASSERT_TRUE(a.LYRXmlDoDeleteFile());
         },
         [&] { return Failure([] { TGeloeschteAuftraege::Wiederherstellen(QStringLiteral("1006.nio")); }); }},
        // The form is painted by the tool, which has the fonts.
        {"printed form",
         [&] {
             SaveOrder(1004);
             // An existing PDF must survive a failed print byte for byte.
             WriteFile("formular.pdf", "%PDF alt");
         },
         [&] {
             // The form is produced by running the command-line tool, and its error output is the
             // message.
             return RunCli({"orders", fDir.path(), "form", "1004", "--pdf", Path("formular.pdf")}).err;
         }},
    };
    for (const TCase &c : cases) {
        // Prepare runs once per case, so each level starts from the files the previous level left
        // behind. The comparison below requires those files to be unchanged.
        c.prepare();
        // For example, with 8192 bytes free a 20480-byte write cannot complete.
        for (const qint64 free : {0, 4096, 8192}) {
            SCOPED_TRACE(std::string(c.name) + ", free bytes: " + std::to_string(free));
            const QMap<QString, QByteArray> before = Kept();
            // The filler is sized so that exactly this many bytes remain free.
            ASSERT_TRUE(fDisk.LeaveFree(free)) << fDisk.Error().toStdString();
            const QString message = c.write();
            // The space is freed right after the write, so the checks and the next level's
            // LeaveFree start from a disk with room.
            fDisk.RemoveFiller();
            EXPECT_TRUE(message.contains(kFullDisk)) << message.toStdString();
            // Byte for byte, and no file more: no temporary or lock file is left.
            EXPECT_EQ(Kept(), before);
        }
    }
}
