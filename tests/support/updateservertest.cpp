/*
 * Builds a base directory whose preset points every update URL at a local test server; tests then
 * place, withdraw or slow documents by writing files into the server's output directory. SetUp
 * writes the preset and then replaces the process objects with ones built on Gpl6DataHook.
 * TearDown stops the server before the base class tears down. The static helpers build archive and
 * package bytes in temporary directories and return them, and WaitForFile polls for the marker an
 * installer writes.
 */
#include "support/updateservertest.h"

#include "app/processobjects.h"
#include "base/nxzipwriter.h"
#include "catalogue/gpl6data.h"
#include "support/cataloguefixtures.h"
#include "support/testfiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

void UpdateServerTest::SetUp()
{
    TempBaseDirTest::SetUp();
    fServer = std::make_unique<THttpTestServer>();
    // Every URL lies below "/files/" on the test server, e.g. url(kNews) is the server's URL for
    // "/files/news.txt".
    const auto url = [this](const char *aName) { return fServer->Url(QStringLiteral("/files/") + aName); };
    // CRLF line ends and Latin-1 bytes; %5 is the public half of fKey, so a signature made with
    // fKey matches the key the preset names.
    WriteFile(QStringLiteral("LYROrderPreset.dat"),
              QStringLiteral("[Vorgabe]\r\nSF6=LYR-DE.ZIP\r\n"
                             "[UpdateUrl]\r\nNews=%1\r\nUpdate=%2\r\nData=%3\r\nProgramm=%4\r\n"
                             "[UpdateSchluessel]\r\nProgramm=%5\r\n")
                  .arg(url(kNews), url(kUpdateInfo), url(kDataArchive), url(kProgramArchive), fKey.PublicKey())
                  .toLatin1());
    // The data update imports into the process-wide catalogue.
    fObjects.reset();
    // Created after the preset file exists; the previous objects were released just before, so two
    // sets never live at once.
    fObjects = std::make_unique<TProcessObjects>(Gpl6DataHook());
}

void UpdateServerTest::InstallProgramAndCatalogue(const QDateTime &aModified) const
{
    // Both files get the same time stamp aModified, so the installed program and catalogue can be
    // made older or newer than what the server offers.
    WriteFile("programm", "ELF");
    SetModified(Path("programm"), aModified);
    WriteFile("Data/LYR-DE.ZIP", CataloguePackage("ALT15"));
    SetModified(Path("Data/LYR-DE.ZIP"), aModified);
}

void UpdateServerTest::TearDown()
{
    // The server is stopped before the base class tears down the base directory and the process
    // objects.
    fServer.reset();
    TempBaseDirTest::TearDown();
}

void UpdateServerTest::Trickle(const QString &aName, int aIntervalMs) const
{
    // The interval goes as decimal text into a side file named after the document plus ".trickle";
    // e.g. Trickle("setup.zip", 50) writes "50" to setup.zip.trickle.
    WriteFileBytes(fServer->OutDir() + QLatin1Char('/') + aName + QStringLiteral(".trickle"),
                   QByteArray::number(aIntervalMs));
}

void UpdateServerTest::Serve(const QString &aName, const QByteArray &aBytes) const
{
    WriteFileBytes(fServer->OutDir() + QLatin1Char('/') + aName, aBytes);
}

void UpdateServerTest::Withdraw(const QString &aName) const
{
    // QFile::remove only returns false for a file that is not there, so withdrawing twice does no
    // harm.
    QFile::remove(fServer->OutDir() + QLatin1Char('/') + aName);
}

void UpdateServerTest::ServeProgram(const QByteArray &aArchive, const QByteArray &aSignature) const
{
    Serve(kProgramArchive, aArchive);
    // An empty signature also removes any ".sig" left by an earlier call, so the archive is then
    // served unsigned.
    if (aSignature.isEmpty())
        Withdraw(QStringLiteral("%1.sig").arg(kProgramArchive));
    else
        Serve(QStringLiteral("%1.sig").arg(kProgramArchive), aSignature);
}

QByteArray UpdateServerTest::Zip(const QList<std::pair<QString, QByteArray>> &aMembers)
{
    // The archive goes to a file in a temporary directory, is read back, and the directory is
    // removed when dir leaves scope.
    const QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("archiv.zip"));
    TnxZipWriter archive(fileName);
    for (const auto &[name, content] : aMembers)
        archive.AddBytes(name, content);
    // The bytes are read from the file, so Commit must come first.
    archive.Commit();
    return ReadFileBytes(fileName);
}

QByteArray UpdateServerTest::CataloguePackage(const char *aLensCode)
{
    TSf6PackageBuilder package;
    // A maker head plus a single lens type line, so the package names exactly one lens.
    AddMakerHead(package);
    package.Add(QStringLiteral("LensType.Dat"), LensTypeLine(aLensCode, "Einstärken 1.5", emEinstaerken, emKunststoff));
    return ReadFileBytes(package.Write());
}

QByteArray UpdateServerTest::ProgramArchive(const QString &aMarkerFile)
{
    // The installer script writes its working directory to aMarkerFile, which shows whether and
    // where the update ran.
    return Zip({{QStringLiteral("setup_LYROrder"), QStringLiteral("#!/bin/sh\npwd > '%1'\n").arg(aMarkerFile).toUtf8()},
                {QStringLiteral("daten/liesmich.txt"), "Programmupdate"}});
}

QByteArray UpdateServerTest::WaitForFile(const QString &aFileName)
{
    // The installer runs on its own; a loaded machine may take a while to start it.
    QDeadlineTimer deadline(30000);
    // Polls every 20 ms until the file has content or 30 s have passed; an existing but empty file
    // still counts as not yet written.
    while (!deadline.hasExpired() && QFileInfo(aFileName).size() == 0)
        QThread::msleep(20);
    return ReadFileBytes(aFileName);
}
