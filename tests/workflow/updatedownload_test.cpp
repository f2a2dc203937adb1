/*
 * Tests TUpdateDownload against a local update server, with scripted answers to its questions. A
 * data update downloads an archive, unpacks it into Data and imports the catalogue package. Each
 * failure leaves the catalogue in use and the files in Data as they were. A program update starts
 * an installer only from an archive whose signature checks against the key in the preset. The
 * transfer limits and cancelling leave no partial files. SetUp records the start, end and
 * program-end signals, the info texts and the byte counts in order, so the tests can compare the
 * sequence each run produced.
 */
#include "workflow/updatedownload.h"

#include "app/directories.h"
#include "catalogue/gpl6data.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/glas.h"
#include "catalogue/sf6import.h"
#include "app/processobjects.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"
#include "support/updateservertest.h"
#include "workflow/iniupdateeinstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>

namespace {

using TAsked = TScriptedNoticesAndQuestions::TAsked;
using enum TScriptedNoticesAndQuestions::TKind;

// The notice shown before a data update downloads anything.
const QString kVerbinden = QStringLiteral("Stellen Sie eine Verbindung zum Internet her. Drücken Sie dann OK");
// The OkCancel question before a program update. Tests answer it through fNotices.Answer.
const QString kProgrammFrage = QStringLiteral(
    "Hiermit wird die aktuelle Version von LYROrder aus dem Internet geladen und installiert.\r\n\r\n"
    "Stellen Sie eine Verbindung zum Internet her und drücken dann OK");

class UpdateDownloadTest : public UpdateServerTest
{
protected:
    void SetUp() override
    {
        UpdateServerTest::SetUp();
        // These connections belong to the object created with the fixture. The limits test
        // replaces fDownload, and its new objects record no events.
        QObject::connect(fDownload.get(), &TUpdateDownload::DownloadStarted, [this] { fEvents << "Beginn"; });
        QObject::connect(fDownload.get(), &TUpdateDownload::DownloadFinished, [this] { fEvents << "Ende"; });
        QObject::connect(fDownload.get(), &TUpdateDownload::EndProgram, [this] { fEvents << "Programmende"; });
        QObject::connect(fDownload.get(), &TUpdateDownload::DownloadinfoChanged,
                         [this](const QString &aText) { fInfos << aText; });
        QObject::connect(fDownload.get(), &TUpdateDownload::DownloadsizeChanged,
                         [this](qint64 aBytes) { fSizes << aBytes; });
    }

    bool HasLens(const char *aCode) const
    {
        return Gpl6Data().Glasliste().GlasObjectByEdvCode(QString::fromLatin1(aCode), 1) != nullptr;
    }

    TIniUpdateEinstellungen fEinstellungen;
    // This is held by unique_ptr so a test can swap in a fresh object with default limits and no
    // leftover connections.
    std::unique_ptr<TUpdateDownload> fDownload = std::make_unique<TUpdateDownload>(fEinstellungen, fNotices);
    QStringList fEvents;
    QStringList fInfos;
    QList<qint64> fSizes;
};

TEST_F(UpdateDownloadTest, DataUpdateUnpacksImportsAndCountsTheBytes)
{
    // Besides the package, the archive holds a nested file that must overwrite an older copy. A
    // file of the user's own in Data must be left alone.
    const QByteArray archive = Zip({{"LYR-DE.ZIP", CataloguePackage("NEU15")}, {"sub/tief/info.txt", "unten"}});
    Serve(kDataArchive, archive);
    WriteFile("Data/eigene.txt", "bleibt");
    WriteFile("Data/sub/tief/info.txt", "alt");

    fDownload->Produktdaten();

    EXPECT_EQ(fNotices.Asked(), (QList<TAsked>{{Info, kVerbinden}, {Info, "Produktdaten wurden aktualisiert"}}));
    EXPECT_TRUE(HasLens("NEU15"));
    EXPECT_EQ(ReadFile("Data/sub/tief/info.txt"), "unten");
    EXPECT_EQ(ReadFile("Data/eigene.txt"), "bleibt");
    EXPECT_EQ(fEvents, (QStringList{"Beginn", "Ende"}));
    // The info text is set when the transfer starts and cleared when it ends.
    EXPECT_EQ(fInfos, (QStringList{"Produktdaten werden aktualisiert. Bitte warten ...", ""}));
    ASSERT_GE(fSizes.size(), 2);
    // Byte counts start at 0 and end at the archive's full size.
    EXPECT_EQ(fSizes.first(), 0);
    EXPECT_EQ(fSizes.last(), archive.size());
    EXPECT_EQ(fDownload->Downloadsize(), archive.size());
    EXPECT_FALSE(fDownload->Laeuft());
}

TEST_F(UpdateDownloadTest, DataUpdateFailuresKeepTheCatalogue)
{
    const QByteArray package = CataloguePackage("NEU15");
    const QString nichtAktualisiert = QStringLiteral("Produktdaten konnten nicht aktualisiert werden.");
    const struct TCase
    {
        const char *name;
        QByteArray archive; // none: the server has no such document
        bool packageInstalled;
        TScriptedNoticesAndQuestions::TKind kind;
        QString text; // the error's own text when empty
        // The sorted names of the entries left directly in Data after the update.
        QStringList dataFilesAfter;
    } cases[] = {
        {"not on the server", {}, true, Info, nichtAktualisiert, {"LYR-DE.ZIP"}},
        {"no catalogue package after unpacking",
         Zip({{"anderes.txt", "x"}}),
         false,
         Info,
         nichtAktualisiert,
         {"anderes.txt"}},
        {"not an archive", "kein Archiv", true, Warning, {}, {"LYR-DE.ZIP"}},
        {"a member leaves the data directory",
         Zip({{"LYR-DE.ZIP", package}, {"../aussen.txt", "x"}}),
         true,
         Warning,
         {},
         {"LYR-DE.ZIP"}},
        {"a damaged package", Zip({{"LYR-DE.ZIP", "kaputt"}}), true, Warning, {}, {"LYR-DE.ZIP"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh Data directory with ALT15 written and loaded.
        QDir(Path("Data")).removeRecursively();
        QDir().mkpath(Path("Data"));
        // The catalogue in use, which a failed update must leave as it is.
        WriteFile("Data/LYR-DE.ZIP", CataloguePackage("ALT15"));
        ASSERT_TRUE(LoadSf6Package(Gpl6Data(), Path("Data/LYR-DE.ZIP")));
        // In this case the package is removed, so that after unpacking an archive without it, no
        // LYR-DE.ZIP exists.
        if (!c.packageInstalled)
            QFile::remove(Path("Data/LYR-DE.ZIP"));
        if (c.archive.isEmpty())
            Withdraw(kDataArchive);
        else
            Serve(kDataArchive, c.archive);
        const qsizetype before = fNotices.Asked().size();
        fEvents.clear();

        fDownload->Produktdaten();

        // Only the notices this case produced are compared.
        const QList<TAsked> asked = fNotices.Asked().mid(before);
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked[0], (TAsked{Info, kVerbinden}));
        EXPECT_EQ(asked[1].Kind, c.kind);
        // An empty expected text means the case only requires that some message was given.
        if (!c.text.isEmpty())
            EXPECT_EQ(asked[1].Text, c.text);
        else
            EXPECT_FALSE(asked[1].Text.isEmpty());
        EXPECT_TRUE(HasLens("ALT15"));
        EXPECT_FALSE(HasLens("NEU15"));
        EXPECT_EQ(QDir(Path("Data")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), c.dataFilesAfter);
        // "../aussen.txt" would land in the base directory if it were extracted as named. This
        // checks that nothing was written there.
        EXPECT_FALSE(QFileInfo::exists(Path("aussen.txt")));
        // The main window is back in every case.
        EXPECT_EQ(fEvents, (QStringList{"Beginn", "Ende"}));
        EXPECT_FALSE(fDownload->Laeuft());
    }
}

TEST_F(UpdateDownloadTest, OnlyASignedProgramArchiveStartsItsInstaller)
{
    const QString marker = Path("installiert");
    const QByteArray archive = ProgramArchive(marker);
    const QByteArray unsigniert = ProgramArchive(Path("unsigniert"));
    // A second key that the preset never trusts.
    const TSigningKey fremd;
    const QString nichtGeprueft = QStringLiteral("Update-Datei konnte nicht geprüft werden.");
    const struct TCase
    {
        const char *name;
        QByteArray archive;
        QByteArray signature;
        bool presetHasKey;
        QList<TAsked> after;
    } cases[] = {
        {"no signature", unsigniert, {}, true, {{Info, nichtGeprueft}}},
        {"signed by another key", unsigniert, fremd.Sign(unsigniert), true, {{Info, nichtGeprueft}}},
        {"the signature of another archive", unsigniert, fKey.Sign(archive), true, {{Info, nichtGeprueft}}},
        {"a signature that is no signature", unsigniert, "<html>404</html>", true, {{Info, nichtGeprueft}}},
        {"the preset trusts no key", unsigniert, fKey.Sign(unsigniert), false, {{Info, nichtGeprueft}}},
        {"no archive on the server", {}, {}, true, {{Info, "Update-Datei konnte nicht geladen werden."}}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.archive.isEmpty())
            Withdraw(kProgramArchive);
        else
            ServeProgram(c.archive, c.signature);
        // In the "trusts no key" case, the preset's key is written as empty.
        IniPreset().WriteRaw("UpdateSchluessel", "Programm", c.presetHasKey ? fKey.PublicKey() : QString());
        const qsizetype before = fNotices.Asked().size();
        fEvents.clear();
        fNotices.Answer(true);

        EXPECT_FALSE(fDownload->Programm());

        EXPECT_EQ(fNotices.Asked().mid(before), (QList<TAsked>{{OkCancel, kProgrammFrage}} + c.after));
        EXPECT_EQ(fEvents, (QStringList{"Beginn", "Ende"}));
        // Nothing of the archive was written, so nothing of it can have run.
        EXPECT_TRUE(QDir(TmpDir()).isEmpty());
    }
    // The trusted key is written again after the loop, whatever the last case set.
    IniPreset().WriteRaw("UpdateSchluessel", "Programm", fKey.PublicKey());

    ServeProgram(archive, fKey.Sign(archive));
    fNotices.Answer(true);
    fEvents.clear();
    EXPECT_TRUE(fDownload->Programm());
    // Started in its own folder, the program asked to end.
    EXPECT_EQ(WaitForFile(marker).trimmed(), QFileInfo(TmpDir()).canonicalFilePath().toUtf8());
    EXPECT_EQ(fEvents, (QStringList{"Beginn", "Ende", "Programmende"}));
    // The archive's data file is unpacked under tmp/daten.
    EXPECT_EQ(ReadFile("tmp/daten/liesmich.txt"), "Programmupdate");
    // No installer from the rejected archives ever ran, so its marker does not exist.
    EXPECT_FALSE(QFileInfo::exists(Path("unsigniert")));
}

TEST_F(UpdateDownloadTest, ProgramUpdateRunsNoInstallerButTheArchivesOwn)
{
    const struct TCase
    {
        const char *name;
        std::function<void()> prepare;
        QString warning;
        bool requested;
    } cases[] = {
        {"cancelled", {}, {}, false},
        {"an installer left from earlier, none in the archive",
         [this] {
             QDir().mkpath(Path("tmp"));
             // An executable installer left over in tmp that would create "alt" if it were
             // started.
             WriteFile("tmp/setup_LYROrder", QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(Path("alt")).toUtf8());
             QFile(Path("tmp/setup_LYROrder")).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             const QByteArray ohne = Zip({{"liesmich.txt", "x"}});
             ServeProgram(ohne, fKey.Sign(ohne));
         },
         QStringLiteral("Das Installationsprogramm \"%1/tmp/setup_LYROrder\" konnte nicht gestartet werden."), true},
        {"the temporary directory cannot be created", [this] { WriteFile("tmp", "eine Datei"); },
         QStringLiteral("Das Verzeichnis \"%1/tmp\" kann nicht angelegt werden."), true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        fEvents.clear();
        if (c.prepare)
            c.prepare();
        const qsizetype before = fNotices.Asked().size();
        fNotices.Answer(c.requested);

        EXPECT_FALSE(fDownload->Programm());

        QList<TAsked> expected{{OkCancel, kProgrammFrage}};
        if (!c.warning.isEmpty())
            expected.append({Warning, c.warning.arg(QDir::toNativeSeparators(fDir.path()))});
        EXPECT_EQ(fNotices.Asked().mid(before), expected);
        EXPECT_EQ(fEvents, (c.requested ? QStringList{"Beginn", "Ende"} : QStringList{}));
        // Only the installer of the archive just checked could have been started.
        EXPECT_FALSE(QFileInfo::exists(Path("tmp/setup_LYROrder")));
        // tmp may be a file or a directory depending on the case, so both removals are tried.
        QFile::remove(Path("tmp"));
        QDir(Path("tmp")).removeRecursively();
    }
}

TEST_F(UpdateDownloadTest, LimitsAndCancelLeaveTheOldFilesAndNothingPartial)
{
    const QByteArray neu = Zip({{"LYR-DE.ZIP", CataloguePackage("NEU15")}});
    // The notice joins this prefix with each case's reason.
    const QString nichtAktualisiert = QStringLiteral("Produktdaten konnten nicht aktualisiert werden.\r\n\r\n");
    const struct TCase
    {
        const char *name;
        int trickleMs;
        std::function<void()> prepare;
        QString reason;
    } cases[] = {
        {"too large", 0, [this] { fDownload->HttpSettings().MaxBytes = 100; },
         "Der Download ist größer als 100 Bytes."},
        {"steady but too slow", 20, [this] { fDownload->HttpSettings().TotalLimitMs = 300; },
         "Zeitüberschreitung: der Download dauerte länger als 0.3 Sekunden."},
        {"cancelled", 20,
         [this] {
             // Using fDownload as the context ties this connection to the object it cancels.
             QObject::connect(fDownload.get(), &TUpdateDownload::DownloadsizeChanged, fDownload.get(),
                              [this](qint64 aBytes) {
                                  if (aBytes > 0)
                                      fDownload->Abbrechen();
                              });
         },
         "Der Download wurde abgebrochen."},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, so limits and connections from an earlier case do not
        // carry over.
        fDownload = std::make_unique<TUpdateDownload>(fEinstellungen, fNotices);
        WriteFile("Data/LYR-DE.ZIP", CataloguePackage("ALT15"));
        ASSERT_TRUE(LoadSf6Package(Gpl6Data(), Path("Data/LYR-DE.ZIP")));
        Serve(kDataArchive, neu);
        if (c.trickleMs > 0)
            Trickle(kDataArchive, c.trickleMs);
        c.prepare();
        const qsizetype before = fNotices.Asked().size();

        fDownload->Produktdaten();

        EXPECT_EQ(fNotices.Asked().mid(before),
                  (QList<TAsked>{{Info, kVerbinden}, {Info, nichtAktualisiert + c.reason}}));
        EXPECT_TRUE(HasLens("ALT15"));
        EXPECT_EQ(ReadFile("Data/LYR-DE.ZIP"), CataloguePackage("ALT15"));
        // Hidden entries are listed too, so a partial or temporary file left behind would show up.
        EXPECT_EQ(QDir(Path("Data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"LYR-DE.ZIP"});
        EXPECT_FALSE(fDownload->Laeuft());
    }
}

TEST_F(UpdateDownloadTest, ProgramArchiveIsKeptOnDiskWhileItArrivesAndRemovedAfterwards)
{
    const QByteArray archive = ProgramArchive(Path("installiert"));
    ServeProgram(archive, fKey.Sign(archive));
    QList<qint64> received;
    QList<qint64> onDisk;
    QObject::connect(fDownload.get(), &TUpdateDownload::DownloadsizeChanged, [&](qint64 aBytes) {
        // The initial report of 0 bytes comes before any file exists.
        if (aBytes == 0)
            return;
        received.append(aBytes);
        const QString tmpDir = QFileInfo(TmpDir()).canonicalFilePath() + QLatin1Char('/');
        // The file may have no name yet; the process's open files show it all the same.
        qint64 size = 0;
        // Linux lists the process's open files as symlinks under /proc/self/fd. This also finds a
        // file that has no name in the directory.
        for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
            if (fd.symLinkTarget().startsWith(tmpDir))
                size += fd.size();
        onDisk.append(size);
    });

    // The archive loads completely and is reported as ready.
    ASSERT_EQ(fDownload->ProgrammupdateLaden(), TUpdateDownload::puBereit);

    ASSERT_FALSE(received.isEmpty());
    // Each reported count equals the bytes on disk at that moment, so the data is written as it
    // arrives rather than being held in memory.
    EXPECT_EQ(onDisk, received);
    EXPECT_EQ(received.last(), archive.size());
    // Only the archive's own files are left.
    EXPECT_EQ(QDir(TmpDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"daten", "setup_LYROrder"}));
}

} // namespace
