// lyrorder [BASISVERZEICHNIS]: the lens order program. Wiring only: the order of the
// start-up and of the shutdown lives here, the behaviour in the libraries.

#include "app/basedirchoice.h"
#include "app/directories.h"
#include "app/processobjects.h"
#include "app/programversion.h"
#include "app/singleinstance.h"
#include "app/ui/dialogbasedirquestions.h"
#include "app/ui/formkonfig.h"
#include "app/ui/formsplash.h"
#include "app/ui/infowindow.h"
#include "app/ui/startupreport.h"
#include "app/ui/windowplacementglue.h"
#include "catalogue/gpl6data.h"
#include "controls/dialognoticesandquestions.h"
#include "controls/programstyle.h"
#include "entry/ui/auftragdialoganzeige.h"
#include "orders/iniautodeletevorgaben.h"
#include "workflow/iniupdateeinstellungen.h"
#include "workflow/startupsequence.h"
#include "workflow/ui/downloadpage.h"
#include "workflow/ui/formhauptfenster.h"
#include "workflow/ui/newsupdatefrm.h"
#include "workflow/updatedownload.h"

#include <QApplication>
#include <QIcon>
#include <QStackedWidget>
#include <QTextStream>
#include <cstring>
#include <memory>

namespace {
// Also the source of the manual page, so the two say the same.
const char kHelp[] = "Aufruf: lyrorder [BASISVERZEICHNIS]\n"
                     "\n"
                     "LYR Glasbestellprogramm: Brillengläser beim Hersteller bestellen.\n"
                     "\n"
                     "Das Programm arbeitet im BASISVERZEICHNIS, dem gemeinsamen Verzeichnis der\n"
                     "Auftragsdaten aller Arbeitsplätze. Ohne BASISVERZEICHNIS öffnet es das für diesen\n"
                     "Benutzer gespeicherte (in ~/.config/lyrorder/basisverzeichnis.conf); beim ersten\n"
                     "Start fragt es danach und kann dabei ein neues Basisverzeichnis einrichten.\n"
                     "\n"
                     "Optionen:\n"
                     "  --help     diese Hilfe\n"
                     "  --version  die Version des Programms\n";

// --help and --version are answered before anything needs a display.
bool answeredOption(int argc, char **argv)
{
    if (argc != 2)
        return false;
    QTextStream out(stdout);
    if (std::strcmp(argv[1], "--version") == 0)
        out << "lyrorder " << ProgramVersion() << '\n';
    else if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
        out << QString::fromUtf8(kHelp);
    else
        return false;
    return true;
}

void bringToFront(QWidget &aWindow)
{
    aWindow.setWindowState(aWindow.windowState() & ~Qt::WindowMinimized);
    aWindow.show();
    aWindow.raise();
    aWindow.activateWindow();
}

// The menu entries of the main window that open other windows, and the update downloads
// with their page.
void connectWindows(TFormHauptfenster &aWindow, TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices)
{
    auto *downloadPage = new TDownloadPage(aDownload);
    downloadPage->setObjectName(QStringLiteral("Download"));
    aWindow.Notebook()->addWidget(downloadPage);
    // The page alone takes input meanwhile: its "Abbrechen" ends the download.
    QObject::connect(&aDownload, &TUpdateDownload::DownloadStarted, &aWindow,
                     [&aWindow, downloadPage] { aWindow.NurSeiteBedienbar(downloadPage); });
    QObject::connect(&aDownload, &TUpdateDownload::DownloadFinished, &aWindow,
                     [&aWindow] { aWindow.NurSeiteBedienbar(nullptr); });
    QObject::connect(&aDownload, &TUpdateDownload::EndProgram, &aWindow, &QWidget::close);

    aWindow.SetAuftragBearbeiten([&aWindow, &aNotices](TLYROrderKundenAuftrag &aAuftrag) {
        return AuftragImDialogBearbeiten(aAuftrag, aNotices, &aWindow);
    });
    QObject::connect(&aWindow, &TFormHauptfenster::UeberGewaehlt, &aWindow, [&aWindow] { ShowInfoWindow(&aWindow); });
    QObject::connect(&aWindow, &TFormHauptfenster::EinstellungenGewaehlt, &aWindow,
                     [&aWindow, &aNotices] { ShowKonfiguration(aNotices, &aWindow); });
    QObject::connect(&aWindow, &TFormHauptfenster::ProduktdatenUpdateGewaehlt, &aDownload,
                     &TUpdateDownload::Produktdaten);
    QObject::connect(&aWindow, &TFormHauptfenster::ProgrammUpdateGewaehlt, &aDownload, &TUpdateDownload::Programm);
    QObject::connect(&aWindow, &TFormHauptfenster::UpdatePruefenGewaehlt, &aWindow,
                     [&] { TNewsUpdateFrm::AufUpdatePruefen(aDownload, aNotices, &aWindow); });
    QObject::connect(&aWindow, &TFormHauptfenster::UpdateErinnerung, &aWindow, [&] {
        try {
            TNewsUpdateFrm::UpdateErinnerung(aDownload, aNotices, &aWindow);
        } catch (const std::exception &e) {
            aNotices.Warn(QString::fromUtf8(e.what()));
        }
    });
}
} // namespace

int main(int argc, char **argv)
{
    if (answeredOption(argc, argv))
        return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LYR Glasbestellprogramm"));
    // The desktop finds the menu entry's name and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lyr.lyrorder"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/programm/lyrorder.svg")));
    ApplyProgramStyle();
    TDialogNoticesAndQuestions notices;

    // Without an argument, the base directory stored for this user, or the user's choice.
    TDialogBaseDirQuestions baseDirQuestions;
    const QString baseDir =
        TBaseDirChoice(TUserBaseDirFile(), baseDirQuestions, notices).Determine(app.arguments().value(1));
    if (baseDir.isEmpty())
        return 1;
    // Nothing is created before the base directory is known to be there.
    SetBaseDirArgument(baseDir);
    if (const QString fehler = TStartupSequence::BaseDirFehler(BaseDir()); !fehler.isEmpty()) {
        notices.Warn(fehler);
        return 1;
    }
    TSingleInstance instance(BaseDir());
    if (!instance.Claim())
        return 0;

    TProcessObjects objects(Gpl6DataHook());
    auto splash = std::make_unique<TFormSplash>(TFormSplash::Startup);
    splash->Centre();
    splash->show();
    QApplication::processEvents();
    // The settings are read through these whenever the core needs them.
    const TIniAutodeleteVorgaben autodelete;
    TIniUpdateEinstellungen updateEinstellungen;
    TStartupSequence startup(notices, autodelete, [&splash](const QString &text) {
        if (splash)
            splash->SetInfotext(text);
    });
    if (!startup.Verzeichnis())
        return 1;
    // The order files are read while the catalogue is imported; the orders ask the
    // catalogue for nothing until the main window shows them.
    TLYROrderAuftragsspeicher::TAuftraege gelesen;
    startup.KatalogLaden([&gelesen] { gelesen = TLYROrderAuftragsspeicher::AuftraegeLesen(Gpl6DataVorhanden()); });
    // The main window takes the orders as it is made; the mail sender is its own.
    std::unique_ptr<TFormHauptfenster> hauptfenster;
    startup.AuftraegeLaden([&] { hauptfenster = std::make_unique<TFormHauptfenster>(notices, std::move(gelesen)); });
    startup.AlteAuftraegeLoeschen(hauptfenster->Speicher());
    RestoreWindowPlacement(*hauptfenster);
    auto download = std::make_unique<TUpdateDownload>(updateEinstellungen, notices);
    connectWindows(*hauptfenster, *download, notices);
    QObject::connect(&instance, &TSingleInstance::RaiseRequested, hauptfenster.get(),
                     [&hauptfenster] { bringToFront(*hauptfenster); });
    if (qEnvironmentVariableIsSet("LYR_REPORT_FIRST_PAINT"))
        ReportFirstPaint(*hauptfenster);

    splash.reset();
    hauptfenster->show();
    const int result = app.exec();

    // The main window records where it was and goes, then what its pages follow; the
    // process-wide objects go last.
    try {
        SaveWindowPlacement(*hauptfenster);
    } catch (const std::exception &e) {
        notices.Warn(QString::fromUtf8(e.what()));
    }
    hauptfenster.reset();
    download.reset();
    return result;
}
