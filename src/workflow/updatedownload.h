#pragma once
// The main window's two update downloads without the window: new catalogue data and
// the program installer, with the texts and the byte count of its "Download" page.

#include "workflow/httpclient.h"

#include <QObject>
#include <QString>

class TNoticesAndQuestions;
class TUpdateEinstellungen;

class TUpdateDownload : public QObject
{
    Q_OBJECT

public:
    enum TProduktdatenErgebnis { pdAktualisiert = 0, pdNichtGeladen = 1, pdKeinePaket = 2 };
    enum TProgrammupdateErgebnis { puBereit, puNichtGeladen, puNichtGeprueft };

    // aEinstellungen gives the addresses, the key and the package when they are needed;
    // it must outlive the downloads.
    TUpdateDownload(TUpdateEinstellungen &aEinstellungen, TNoticesAndQuestions &aNotices, QObject *aParent = nullptr);

    TUpdateEinstellungen &Einstellungen() const { return fEinstellungen; }

    // "Produktdaten": asks for the connection, loads and imports, tells the result;
    // an error of the archive, a file or the import is shown instead.
    void Produktdaten();
    // Downloads the data archive into DataDir() and imports the catalogue package anew.
    // Raises when the archive cannot be read or written or the import fails.
    TProduktdatenErgebnis ProduktdatenLaden();

    // "Programm": asks, loads and checks the program archive, starts its installer and
    // asks the program to end (EndProgram). True when the installer was started.
    bool Programm();
    // Downloads the program archive and its signature (the archive's address + ".sig");
    // only an archive signed by the preset's key is unpacked into TmpDir(). Raises when
    // TmpDir() cannot be created or the archive cannot be unpacked.
    TProgrammupdateErgebnis ProgrammupdateLaden();

    // Ends the running download, which then fails and leaves everything as it was.
    void Abbrechen();
    // The limits of the downloads (time, size), for tests.
    THttpClientSettings &HttpSettings() { return fHttpClient.Settings; }

    // True while a download runs; a second one is not started then.
    bool Laeuft() const { return fLaeuft; }
    QString Downloadinfo() const { return fDownloadinfo; }
    qint64 Downloadsize() const { return fDownloadsize; }

    // The program archive's installer, at its top level.
    static QString InstallerName() { return QStringLiteral("setup_LYROrder"); }

signals:
    // The main window disables itself and shows its "Download" page until DownloadFinished.
    void DownloadStarted();
    // Also after a failure or an error.
    void DownloadFinished();
    void DownloadinfoChanged(const QString &aText);
    void DownloadsizeChanged(qint64 aBytes);
    // The installer runs: the program must end now.
    void EndProgram();

private:
    void BeginDownload(const QString &aInfo);
    void FinishDownload();
    void SetDownloadinfo(const QString &aText);
    void SetDownloadsize(qint64 aBytes);
    bool StartInstaller() const;
    // aText, and why the last download failed when this side knows it.
    QString MitGrund(const QString &aText) const;

    TUpdateEinstellungen &fEinstellungen;
    TNoticesAndQuestions &fNotices;
    THttpClient fHttpClient;
    bool fLaeuft = false;
    QString fDownloadinfo;
    qint64 fDownloadsize = 0;
};
