#include "workflow/startupsequence.h"

#include "app/directories.h"
#include "base/noticesandquestions.h"
#include "catalogue/gpl6data.h"
#include "catalogue/sf6import.h"
#include "orders/auftragsspeicher.h"

#include <QDir>
#include <QFileInfo>
#include <future>

QString TStartupSequence::BaseDirFehler(const QString &aBaseDir)
{
    const QFileInfo info(aBaseDir);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.exists())
        return QStringLiteral("Das Basisverzeichnis \"%1\" wurde nicht gefunden.\n"
                              "Das Programm wird beendet.")
            .arg(shown);
    if (!info.isDir())
        return QStringLiteral("\"%1\" ist kein Verzeichnis.\nDas Programm wird beendet.").arg(shown);
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("Auf das Basisverzeichnis \"%1\" kann nicht zugegriffen werden.\n"
                              "Das Programm wird beendet.")
            .arg(shown);
    return {};
}

TStartupSequence::TStartupSequence(TNoticesAndQuestions &aNotices, const TAutodeleteVorgaben &aAutodelete,
                                   TProgress aProgress)
    : fNotices(aNotices), fAutodelete(aAutodelete), fProgress(std::move(aProgress))
{
}

bool TStartupSequence::Run(TLYROrderAuftragsspeicher &aSpeicher, TDateTime aNow)
{
    if (!Verzeichnis())
        return false;
    TLYROrderAuftragsspeicher::TAuftraege gelesen;
    KatalogLaden([&aSpeicher, &gelesen] { gelesen = TLYROrderAuftragsspeicher::AuftraegeLesen(aSpeicher.Katalog()); });
    AuftraegeLaden([&aSpeicher, &gelesen] {
        aSpeicher.GelesenVorgeben(std::move(gelesen));
        aSpeicher.LoadAlleAuftraege();
    });
    AlteAuftraegeLoeschen(aSpeicher, aNow);
    return true;
}

bool TStartupSequence::Verzeichnis()
{
    Progress(QStringLiteral("Initialisieren"));
    // Relative directory settings starting with "." are relative to the base directory.
    if (QDir::setCurrent(BaseDir()))
        return true;
    const QString fehler = BaseDirFehler(BaseDir());
    fNotices.Warn(!fehler.isEmpty() ? fehler
                                    : QStringLiteral("Das Basisverzeichnis \"%1\" kann nicht geöffnet werden.")
                                          .arg(QDir::toNativeSeparators(BaseDir())));
    return false;
}

void TStartupSequence::AuftraegeLaden(const std::function<void()> &aLaden)
{
    Progress(QStringLiteral("Aufträge werden importiert"));
    Progress(QStringLiteral("Aufträge einlesen"));
    aLaden();
}

void TStartupSequence::AlteAuftraegeLoeschen(TLYROrderAuftragsspeicher &aSpeicher, TDateTime aNow)
{
    try {
        aSpeicher.AlteAuftraegeLoeschen(
            fAutodelete, [this](const QString &text) { Progress(text); }, aNow);
    } catch (const std::exception &) {
        // The clean-up is bookkeeping: what it could not do waits for the next start.
    }
}

void TStartupSequence::Progress(const QString &aText) const
{
    if (fProgress)
        fProgress(aText);
}

void TStartupSequence::KatalogLaden(const std::function<void()> &aNebenher)
{
    Progress(QStringLiteral("Datenbank laden"));
    // Where the threads meet. The settings and the catalogue's root are looked up here,
    // so the import's thread reads nothing this thread may change meanwhile; from then
    // on only that thread touches the catalogue, until get() has returned, which also
    // hands over all it wrote. aNebenher keeps to its own objects meanwhile. Should
    // aNebenher throw, the future waits for the import as it goes: no thread outlives
    // this call.
    std::future<bool> einlesen;
    try {
        const QString datei = SF6PackageFile();
        Tgpl6Dataobject &katalog = Gpl6Data();
        einlesen = std::async(std::launch::async, [&katalog, datei] { return LoadSf6Package(katalog, datei); });
    } catch (const std::exception &) {
        // No thread to be had (or no name of the package): the import runs, or fails,
        // here below, after aNebenher.
    }
    if (aNebenher)
        aNebenher();
    try {
        fKatalogGeladen = einlesen.valid() ? einlesen.get() : LoadSf6Package(Gpl6Data(), SF6PackageFile());
    } catch (const std::exception &) {
        fKatalogGeladen = false;
    }
    if (!fKatalogGeladen)
        fNotices.Inform(QStringLiteral("Glasdaten konnten nicht geladen werden"));
}
