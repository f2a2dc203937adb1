// lyrorder [BASISVERZEICHNIS]: the lens order program. Wiring only: the order of the
// start-up and of the shutdown lives here, the behaviour in the libraries.

#include "app/directories.h"
#include "app/processobjects.h"
#include "app/singleinstance.h"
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
#include <QStackedWidget>
#include <memory>

namespace {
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
    QObject::connect(&aWindow, &TFormHauptfenster::UpdatePruefenGewaehlt, &aWindow, [&] {
        TNewsUpdateFrm::AufUpdatePruefen(aDownload, aNotices, &aWindow);
    });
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LYR Glasbestellprogramm"));
    ApplyProgramStyle();
    TDialogNoticesAndQuestions notices;

    // Nothing is created before the base directory is known to be there.
    SetBaseDirArgument(app.arguments().value(1));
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
    startup.KatalogLaden();
    // The main window reads the orders as it is made; the mail sender is its own.
    std::unique_ptr<TFormHauptfenster> hauptfenster;
    startup.AuftraegeLaden([&] { hauptfenster = std::make_unique<TFormHauptfenster>(notices); });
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
