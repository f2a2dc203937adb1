/*
 * Runs the two update downloads. Product data is fetched, extracted into DataDir() and imported as
 * an SF6 package. The program archive is fetched into TmpDir(), checked against its signature, and
 * unpacked, and then its installer is started. Produktdaten and Programm wrap the Laden functions
 * with questions and messages through TNoticesAndQuestions. Each Laden function brackets its work
 * with BeginDownload and a scope guard for FinishDownload, so fLaeuft and DownloadFinished are
 * reset on every return and every exception.
 */
#include "workflow/updatedownload.h"

#include "app/directories.h"
#include "base/exceptions.h"
#include "base/noticesandquestions.h"
#include "catalogue/gpl6data.h"
#include "catalogue/sf6import.h"
#include "workflow/updateeinstellungen.h"
#include "workflow/updatesignature.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace {

// The info text before any download, and the one a program download starts with.
const QString kBitteWarten = QStringLiteral("Bitte warten. Daten werden geladen...");

} // namespace

TUpdateDownload::TUpdateDownload(TUpdateEinstellungen &aEinstellungen, TNoticesAndQuestions &aNotices, QObject *aParent)
    : QObject(aParent)
    , fEinstellungen(aEinstellungen)
    , fNotices(aNotices)
    , fHttpClient(THttpClientSettings::MainWindow())
    , fDownloadinfo(kBitteWarten)
{
}

void TUpdateDownload::Produktdaten()
{
    // While a download runs, this command does nothing, not even the prompt.
    if (fLaeuft)
        return;
    fNotices.Inform(QStringLiteral("Stellen Sie eine Verbindung zum Internet her. Drücken Sie dann OK"));
    try {
        // Both pdNichtGeladen and pdKeinePaket end in the failure text, with the client's error
        // appended when it has one.
        fNotices.Inform(ProduktdatenLaden() == pdAktualisiert
                            ? QStringLiteral("Produktdaten wurden aktualisiert")
                            : MitGrund(QStringLiteral("Produktdaten konnten nicht aktualisiert werden.")));
    } catch (const std::exception &e) {
        fNotices.Warn(ExceptionMessage(e));
    }
}

TUpdateDownload::TProduktdatenErgebnis TUpdateDownload::ProduktdatenLaden()
{
    BeginDownload(QStringLiteral("Produktdaten werden aktualisiert. Bitte warten ..."));
    // The guard runs FinishDownload on every return and on any exception from the download or the
    // import.
    const auto finish = qScopeGuard([this] { FinishDownload(); });
    const int code = HttpDownloadAndExtract(
        fHttpClient, fEinstellungen.DataUrl(), DataDir(), [this](qint64 aBytes) { SetDownloadsize(aBytes); },
        QStringLiteral("*.*"));
    // A nonzero code from the download skips the import.
    if (code != 0)
        return pdNichtGeladen;
    return LoadSf6Package(Gpl6Data(), fEinstellungen.Sf6Datei()) ? pdAktualisiert : pdKeinePaket;
}

bool TUpdateDownload::Programm()
{
    if (fLaeuft)
        return false;
    if (!fNotices.ConfirmOkCancel(QStringLiteral("Hiermit wird die aktuelle Version von LYROrder aus dem Internet "
                                                 "geladen und installiert.\r\n\r\nStellen Sie eine Verbindung zum "
                                                 "Internet her und drücken dann OK")))
        return false;
    try {
        // Each failure case returns false without emitting EndProgram.
        switch (ProgrammupdateLaden()) {
        case puNichtGeladen:
            fNotices.Inform(MitGrund(QStringLiteral("Update-Datei konnte nicht geladen werden.")));
            return false;
        case puNichtGeprueft:
            fNotices.Inform(QStringLiteral("Update-Datei konnte nicht geprüft werden."));
            return false;
        case puBereit:
            break;
        }
        if (!StartInstaller()) {
            fNotices.Warn(QStringLiteral("Das Installationsprogramm \"%1\" konnte nicht gestartet werden.")
                              .arg(QDir::toNativeSeparators(TmpDir() + QLatin1Char('/') + InstallerName())));
            return false;
        }
    } catch (const std::exception &e) {
        fNotices.Warn(ExceptionMessage(e));
        return false;
    }
    // The program is asked to end only after the installer has started.
    emit EndProgram();
    return true;
}

TUpdateDownload::TProgrammupdateErgebnis TUpdateDownload::ProgrammupdateLaden()
{
    // The page says what happens on every download, not only on the first.
    BeginDownload(kBitteWarten);
    const auto finish = qScopeGuard([this] { FinishDownload(); });
    const QString tmpDir = TmpDir();
    // An existing directory is used as it is; mkdir creates only the last level of the path.
    if (!QFileInfo(tmpDir).isDir() && !QDir().mkdir(tmpDir))
        throw EInOutError(
            QStringLiteral("Das Verzeichnis \"%1\" kann nicht angelegt werden.").arg(QDir::toNativeSeparators(tmpDir)));

    const QString url = fEinstellungen.ProgUrl();
    // Kept on disk while it arrives and is checked; removed whatever the outcome.
    QTemporaryFile archive(tmpDir + QStringLiteral("/.download-XXXXXX"));
    if (!archive.open())
        throw EInOutError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2")
                              .arg(QDir::toNativeSeparators(archive.fileTemplate()), archive.errorString()));
    if (HttpDownload(
            fHttpClient, url, [this](qint64 aBytes) { SetDownloadsize(aBytes); }, archive)
        != 0)
        return puNichtGeladen;
    // Nothing of an archive that is not the maker's is unpacked, let alone run.
    QByteArray signature;
    QBuffer signatureBuffer(&signature);
    signatureBuffer.open(QIODevice::WriteOnly);
    // The signature is fetched into memory from the archive's address plus ".sig"; a failed fetch
    // and a wrong signature both give puNichtGeprueft.
    if (HttpDownload(fHttpClient, url + QStringLiteral(".sig"), {}, signatureBuffer) != 0
        || !UpdateSignatureValid(archive, signature, fEinstellungen.ProgSchluessel()))
        return puNichtGeprueft;

    // Only this archive's installer may run, never one an earlier download left behind.
    const QFileInfo installer(tmpDir + QLatin1Char('/') + InstallerName());
    // isSymLink also catches a link that points nowhere, for which exists is false, so that link
    // is removed too.
    if ((installer.exists() || installer.isSymLink()) && !QFile::remove(installer.filePath()))
        throw EInOutError(QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden.")
                              .arg(QDir::toNativeSeparators(installer.filePath())));
    // The archive is closed before the extraction reads the file by its name.
    archive.close();
    ExtractDownloadedArchive(archive.fileName(), tmpDir, QStringLiteral("*.*"));
    return puBereit;
}

void TUpdateDownload::Abbrechen()
{
    // The running fetch then fails, and its Laden function returns through the scope guard.
    fHttpClient.Cancel();
}

QString TUpdateDownload::MitGrund(const QString &aText) const
{
    const QString grund = fHttpClient.ErrorText();
    // When ErrorText is "Zeitüberschreitung", the result is aText, a blank line, then
    // "Zeitüberschreitung.".
    return grund.isEmpty() ? aText : aText + QStringLiteral("\r\n\r\n") + grund + QLatin1Char('.');
}

bool TUpdateDownload::StartInstaller() const
{
    const QString tmpDir = TmpDir();
    QFile installer(tmpDir + QLatin1Char('/') + InstallerName());
    // Archives carry no execute permission; the verified installer gets it.
    if (!installer.exists()
        || !installer.setPermissions(installer.permissions() | QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        return false;
    // The installer itself, without a shell that would read its name.
    return QProcess::startDetached(installer.fileName(), {}, tmpDir);
}

void TUpdateDownload::BeginDownload(const QString &aInfo)
{
    // fLaeuft is set before the signal, so slots already see the download as running.
    fLaeuft = true;
    emit DownloadStarted();
    SetDownloadinfo(aInfo);
    // The byte count starts at zero for each download.
    SetDownloadsize(0);
}

void TUpdateDownload::FinishDownload()
{
    SetDownloadinfo(QString());
    // fLaeuft is cleared before DownloadFinished, so listeners may start the next download at
    // once.
    fLaeuft = false;
    emit DownloadFinished();
}

void TUpdateDownload::SetDownloadinfo(const QString &aText)
{
    fDownloadinfo = aText;
    emit DownloadinfoChanged(aText);
}

void TUpdateDownload::SetDownloadsize(qint64 aBytes)
{
    fDownloadsize = aBytes;
    emit DownloadsizeChanged(aBytes);
}
